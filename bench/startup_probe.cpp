// startup_probe: the program's start-up path as ui/main.cpp runs it, ending after the first paint
// of its first window, the splash.

#include "ui/app.h"
#include "ui/first_paint.h"
#include "ui/fonts.h"
#include "ui/window_host.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Contour Trenching");
    QApplication::setApplicationVersion(TRENCH_VERSION);
    ui::registerShippedFonts();
    ui::App app;
    app.start();
    // The process lives exactly to the first painted window; its peak memory is the peak up to it.
    ui::afterFirstPaint(app.host(screens::WindowId::splashWindow), [] { std::_Exit(0); });
    return QApplication::exec();
}
