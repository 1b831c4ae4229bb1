#include "ui/program_icon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace ui {

QIcon programIcon() {
    // Drawn here rather than left to the toolkit's SVG icon plugin, which a machine may lack.
    QSvgRenderer picture(QStringLiteral(":/icons/org.example.ContourTrenching.svg"));
    QIcon icon;
    if (!picture.isValid())
        return icon;
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        picture.render(&painter);
        painter.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace ui
