#include "ui/print_service.h"

#include "screens/framework/windows.h"

#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

namespace ui {

std::optional<QString> printWindowImage(QWidget& window) {
    const QString noPrinter = QString::fromUtf8(screens::kNoPrinterText.data(),
                                                static_cast<qsizetype>(screens::kNoPrinterText.size()));
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return noPrinter;

    // Taken at twice the screen's resolution so that the paper copy stays sharp.
    const qreal sharpness = 2.0;
    QPixmap image(window.size() * sharpness);
    image.setDevicePixelRatio(sharpness);
    window.render(&image);

    QPrinter printer(info, QPrinter::HighResolution);
    const QString title = window.window()->windowTitle();
    printer.setDocName(title.isEmpty() ? QStringLiteral("Window") : title);
    printer.setPageOrientation(window.width() > window.height() ? QPageLayout::Landscape
                                                                : QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&printer))
        return noPrinter;
    const QRect page = painter.viewport();
    QSize fitted = window.size();
    fitted.scale(page.size(), Qt::KeepAspectRatio);
    painter.drawPixmap(QRect(page.topLeft(), fitted), image);
    if (!painter.end())
        return noPrinter;
    return std::nullopt;
}

} // namespace ui
