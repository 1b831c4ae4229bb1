#include "ui/app.h"

#include "screens/windows.h"
#include "ui/print_service.h"
#include "ui/window_host.h"

#include <QApplication>
#include <QMessageBox>

namespace ui {

App::App() {
    QApplication::setQuitOnLastWindowClosed(false);
}

App::~App() {
    for (WindowHost*& h : hosts_)
        delete h;
}

void App::start() {
    followSession();
}

void App::press(screens::WindowId window, int control) {
    const screens::ClickOutcome outcome = session_.click(window, control);
    if (outcome.status != screens::ClickOutcome::Status::Done)
        return;
    followSession(outcome.requests.open);
    WindowHost* stillThere = host(window);
    showMessages(stillThere, outcome.messages);
    if (stillThere && outcome.requests.print) {
        if (const auto failure = printWindowImage(*stillThere))
            showMessages(stillThere, {{std::string(screens::kPrintTitle), failure->toStdString()}});
    }
    if (stillThere && outcome.focus)
        stillThere->focusControl(*outcome.focus);
}

void App::showMessages(WindowHost* over, const std::vector<screens::Message>& messages) {
    for (const screens::Message& m : messages) {
        QMessageBox box(over);
        box.setWindowTitle(QString::fromStdString(m.title));
        box.setText(QString::fromStdString(m.text));
        box.setIcon(QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
    }
}

void App::followSession(const std::vector<screens::WindowId>& toRaise) {
    for (int i = 0; i < screens::kWindowCount; ++i) {
        const auto id = static_cast<screens::WindowId>(i);
        WindowHost*& h = hosts_[index(id)];
        const screens::WindowState* state = session_.window(id);
        if (!state && h) {
            h->hide();
            h->deleteLater();
            h = nullptr;
        }
        if (state && !h) {
            h = new WindowHost(
                *state, [this, id](int control) { press(id, control); },
                [this, id](int control, std::string text) { session_.type(id, control, std::move(text)); },
                [this, id] { closedByUser(id); });
            h->sync(*state);
            h->show();
        } else if (state) {
            h->sync(*state);
        }
    }
    for (screens::WindowId id : toRaise)
        if (WindowHost* h = host(id)) {
            h->raise();
            h->activateWindow();
        }
    if (!session_.anyOpen())
        QApplication::quit();
}

void App::closedByUser(screens::WindowId id) {
    session_.close(id);
    followSession();
}

} // namespace ui
