#include "ui/design_file_reading.h"

#include "screens/documents/design_file.h"

#include <QFile>

namespace ui {

std::variant<QByteArray, QString> designFileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    const auto largest = static_cast<qint64>(screens::largestDesignFileBytes());
    const QString tooLarge = QStringLiteral("it is too large to be a design of this program");
    if (file.size() > largest)
        return tooLarge;
    // A file that grows while it is read (or reports no size) is read no further than the limit.
    QByteArray bytes = file.read(largest + 1);
    if (bytes.size() > largest)
        return tooLarge;
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    return bytes;
}

} // namespace ui
