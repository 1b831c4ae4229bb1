#pragma once
// How the documents name a design window's design: in titles, questions, suggested file names and
// the header of the files they write.

#include "screens/documents/design_file.h"
#include "screens/framework/control.h"

#include <QString>

#include <string_view>

namespace ui {

/// The file type's suffix, without its dot.
inline constexpr char kDesignSuffix[] = "trench";

/// Whether a window is a document: the design window and the pit window.
bool isDocumentWindow(screens::WindowId id);

/// Text the screens hold (UTF-8) as Qt text.
QString utf8(std::string_view s);

/// The window's caption: "DESIGN WINDOW".
QString captionOf(screens::WindowId window);

/// The file name a window's new design is offered under, without its suffix: "design-window".
QString nameFromCaption(screens::WindowId window);

/// What a design is called in questions and in the recovery offer: its file, else its window.
QString designName(screens::WindowId window, const QString& path);

/// Who writes a design file now, for the file at `path`.
screens::DesignFileHeader headerFor(const QString& path);

} // namespace ui
