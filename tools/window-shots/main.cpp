// window-shots SCRIPT: drives the real program's windows from a scenario-like script and saves
// pictures of them, for looking at what a user sees. Commands, one a line:
//   open WINDOW | close WINDOW | set WINDOW.CONTROL "TEXT" | click WINDOW.CONTROL
//   shot WINDOW FILE.png        the window's client area as displayed
// Message boxes that a click raises are answered with OK and printed.

#include "screens/session.h"
#include "ui/app.h"
#include "ui/window_host.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

std::optional<std::pair<screens::WindowId, int>> target(const std::string& spelled) {
    const auto dot = spelled.find('.');
    const auto window = screens::windowNamed(spelled.substr(0, dot));
    if (!window || dot == std::string::npos)
        return std::nullopt;
    const auto control = screens::findControl(screens::behaviourOf(*window).def, spelled.substr(dot + 1));
    if (!control)
        return std::nullopt;
    return std::pair{*window, *control};
}

void answerMessageBoxes() {
    QTimer::singleShot(50, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            std::cout << "message: " << box->windowTitle().toStdString() << ": " << box->text().toStdString()
                      << '\n';
            box->accept();
        }
        answerMessageBoxes();
    });
}

bool run(ui::App& app, std::istream& script) {
    for (std::string line; std::getline(script, line);) {
        std::istringstream words(line);
        std::string verb, subject;
        words >> verb >> subject;
        if (verb.empty() || verb[0] == '#')
            continue;
        if (verb == "open" || verb == "close") {
            const auto w = screens::windowNamed(subject);
            if (!w)
                return std::cerr << "unknown window: " << line << '\n', false;
            verb == "open" ? app.session().open(*w) : app.session().close(*w);
            app.followSession();
        } else if (verb == "set" || verb == "click") {
            const auto t = target(subject);
            if (!t)
                return std::cerr << "unknown control: " << line << '\n', false;
            if (verb == "set") {
                std::string rest;
                std::getline(words, rest);
                const auto first = rest.find('"'), last = rest.rfind('"');
                app.session().type(t->first, t->second, rest.substr(first + 1, last - first - 1));
                app.followSession();
            } else {
                app.press(t->first, t->second);
            }
        } else if (verb == "shot") {
            const auto w = screens::windowNamed(subject);
            std::string file;
            words >> file;
            if (!w || !app.host(*w))
                return std::cerr << "window not open: " << line << '\n', false;
            QApplication::processEvents();
            app.host(*w)->grab().save(QString::fromStdString(file));
            std::cout << "saved " << file << '\n';
        }
        QApplication::processEvents();
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2)
        return std::cerr << "usage: window-shots SCRIPT\n", 2;
    std::ifstream script(argv[1]);
    ui::App app;
    app.start();
    answerMessageBoxes();
    return run(app, script) ? 0 : 1;
}
