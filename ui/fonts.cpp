#include "ui/fonts.h"

#include <QFont>
#include <QFontDatabase>

namespace ui {

QStringList registerShippedFonts() {
    static const char* const faces[] = {
        ":/fonts/LiberationSans-Regular.ttf",
        ":/fonts/LiberationSans-Bold.ttf",
        ":/fonts/LiberationSans-Italic.ttf",
        ":/fonts/LiberationSans-BoldItalic.ttf",
    };
    QStringList failed;
    for (const char* face : faces) {
        if (QFontDatabase::addApplicationFont(QString::fromLatin1(face)) < 0)
            failed << QString::fromLatin1(face);
    }
    // Arial is not shipped: its metric twin stands in for it wherever the system has no Arial of
    // its own to offer first.
    QFont::insertSubstitution(QStringLiteral("Arial"), QString::fromLatin1(kCaptionFamily));
    return failed;
}

} // namespace ui
