#pragma once
// The program's windows in the Qt tests: a window opened as the choice page opens it, and the places
// of controls as their tables give them, in twips.

#include "screens/framework/control.h"
#include "ui/app.h"

#include <QRectF>
#include <QSizeF>

namespace support {

/// The program past its splash, with the window opened as the choice page opens it and shown.
inline void openPastTheSplash(ui::App& app, screens::WindowId window) {
    app.start();
    app.session().open(window);
    app.followSession();
}

inline QSizeF sizeOf(const screens::ControlDef& c) {
    return QSizeF(c.place.width, c.place.height);
}

inline QRectF placeOf(const screens::ControlDef& c) {
    return QRectF(c.place.left, c.place.top, c.place.width, c.place.height);
}

} // namespace support
