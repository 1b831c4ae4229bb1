// The pit estimation window's pictures.

#include "ui/backgrounds.h"

namespace ui {

void paintPitBackground(QPainter&, std::string_view, QSizeF) {}

} // namespace ui
