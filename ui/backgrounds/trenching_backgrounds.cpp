// The design window's pictures: captions of the watershed page and the panels.

#include "ui/backgrounds.h"

namespace ui {

void paintTrenchingBackground(QPainter&, std::string_view, QSizeF) {}

} // namespace ui
