// startup_probe: the program's start-up path as ui/main.cpp runs it, ending after the first paint
// of its first window, the splash.

#include "bench/first_paint.h"
#include "ui/app.h"
#include "ui/fonts.h"
#include "ui/window_host.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Contour Trenching");
    QApplication::setApplicationVersion(TRENCH_VERSION);
    ui::registerShippedFonts();
    ui::App app;
    app.start();
    bench::exitAfterFirstPaint(app.host(screens::WindowId::frmSplash));
    return QApplication::exec();
}
