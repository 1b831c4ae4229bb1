#include "ui/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QResource>

namespace ui {
namespace {

// The faces are stored uncompressed in the program, so the font database can read them where they
// lie instead of inflating and copying a megabyte and a half at every start.
QByteArray faceData(const char* path) {
    const QResource resource(QString::fromLatin1(path));
    if (!resource.isValid())
        return {};
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
}

} // namespace

QStringList registerShippedFonts() {
    static const char* const faces[] = {
        ":/fonts/LiberationSans-Regular.ttf",
        ":/fonts/LiberationSans-Bold.ttf",
        ":/fonts/LiberationSans-Italic.ttf",
        ":/fonts/LiberationSans-BoldItalic.ttf",
    };
    QStringList failed;
    for (const char* face : faces) {
        if (QFontDatabase::addApplicationFontFromData(faceData(face)) < 0)
            failed << QString::fromLatin1(face);
    }
    // Arial is not shipped: its metric twin stands in for it wherever the system has no Arial of
    // its own to offer first.
    QFont::insertSubstitution(QStringLiteral("Arial"), QString::fromLatin1(kCaptionFamily));
    return failed;
}

} // namespace ui
