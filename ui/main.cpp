// Contour trenching: starts at the splash window; the run ends when the last window is closed.

#include "ui/app.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Contour Trenching");
    QApplication::setApplicationVersion("1.1");
    ui::App app;
    app.start();
    return QApplication::exec();
}
