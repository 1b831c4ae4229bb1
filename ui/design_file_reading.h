#pragma once
// Reading a design file's bytes from disk for the windows and the report command: a file larger than
// any design is refused before it is read, so a wrong file chosen (an image, a disk image) never
// fills the memory.

#include <QByteArray>
#include <QString>

#include <variant>

namespace ui {

/// The file's bytes, or why they cannot be read: the system's reason, or that the file is too large.
std::variant<QByteArray, QString> designFileBytes(const QString& path);

} // namespace ui
