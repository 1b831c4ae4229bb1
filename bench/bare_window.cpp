// bare_window: the floor of a Qt Widgets start-up here: an application object and one window the
// size of the program's splash window, shown; the process ends after its first paint.
// Built twice: empty (bare_window), and with one line of text (bare_window_text), which adds the
// first use of the font system that any window showing text pays.

#include "ui/first_paint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstdlib>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(939, 636); // the splash window: 14085 x 9540 twips at 15 twips a pixel
    window.setWindowTitle("bare window");
#ifdef BARE_WINDOW_TEXT
    QLabel text("bare window", &window);
    text.move(20, 20);
#endif
    ui::afterFirstPaint(&window, [] { std::_Exit(0); });
    window.show();
    return QApplication::exec();
}
