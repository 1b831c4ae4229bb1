#include "ui/app.h"

#include "screens/framework/windows.h"
#include "screens/keyboard.h"
#include "screens/shell/splash_controls.h"
#include "ui/documents/documents.h"
#include "ui/message_box.h"
#include "ui/print_service.h"
#include "ui/program_icon.h"
#include "ui/window_host.h"

#include <QApplication>

namespace ui {

App::App() : documents_(std::make_unique<Documents>(*this)) {
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(programIcon()); // windows and message boxes alike
}

App::~App() {
    // The documents go after their windows (the menus call on them), recovery files left in place:
    // only closing a window removes its file.
    for (std::unique_ptr<WindowHost>& h : hosts_)
        h.reset();
}

void App::start() {
    followSession();
}

void App::press(screens::WindowId window, int control) {
    const screens::ClickOutcome outcome = session_.click(window, control);
    if (outcome.status != screens::ClickOutcome::Status::Done)
        return;
    followSession(outcome.requests.open);
    documents_->changed(window);
    WindowHost* stillThere = host(window);
    showMessages(stillThere, outcome.messages);
    // The print shows the whole client area, also what a window too small for it has scrolled away.
    if (stillThere && outcome.requests.print) {
        if (const auto failure = printWindowImage(*stillThere->clientArea()))
            showMessages(stillThere, {{std::string(screens::kPrintTitle), failure->toStdString()}});
    }
    // The focus moves once the boxes are closed, to the control the press named.
    if (WindowHost* h = host(window); h && outcome.focus)
        h->focusControl(*outcome.focus);
}

void App::returnIn(screens::WindowId window, int control) {
    const screens::WindowState* state = session_.window(window);
    if (!state)
        return;
    const screens::ReturnKey key = screens::returnKeyIn(*state, control);
    switch (key.effect) {
    case screens::ReturnKey::Effect::Press: press(window, key.control); break;
    case screens::ReturnKey::Effect::Focus:
        if (WindowHost* h = host(window))
            h->focusControl(key.control);
        break;
    case screens::ReturnKey::Effect::Nothing: break;
    }
}

void App::showMessages(WindowHost* over, const std::vector<screens::Message>& messages) {
    for (const screens::Message& m : messages)
        showMessage(over, QString::fromStdString(m.title), QString::fromStdString(m.text));
    // The keyboard goes back to the window the boxes stood over, even where no window manager
    // hands the activation back when a box closes: else keys reach no window at all.
    if (over && !messages.empty() && !over->isActiveWindow())
        over->activateWindow();
}

void App::followSession(const std::vector<screens::WindowId>& toRaise) {
    for (int i = 0; i < screens::kWindowCount; ++i) {
        const auto id = static_cast<screens::WindowId>(i);
        std::unique_ptr<WindowHost>& h = hosts_[index(id)];
        const screens::WindowState* state = session_.window(id);
        if (!state && h) {
            // The window may be closing from its own event handler: it goes once that has returned.
            h->hide();
            h.release()->deleteLater();
            documents_->hostGone(id);
        }
        if (state && !h) {
            h = std::make_unique<WindowHost>(
                *state, [this, id](int control) { press(id, control); },
                [this, id](int control, std::string text) {
                    session_.type(id, control, std::move(text));
                    documents_->changed(id);
                },
                [this, id] { closeByUser(id); });
            h->setReturnHandler([this, id](int control) { returnIn(id, control); });
            h->sync(*state);
            documents_->hostMade(id, *h);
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

void App::closeByUser(screens::WindowId id) {
    if (!documents_->files().mayClose(id))
        return; // cancelled: the window stays as it is
    session_.close(id);
    followSession();
}

void App::openWindow(screens::WindowId id) {
    const std::vector<screens::Message> failed = session_.open(id);
    followSession({id});
    showMessages(host(id), failed);
}

bool App::openFromCommandLine(const QString& path) {
    // A design opened from outside starts past the splash, as its CONTINUE leads: with the choice
    // page behind it.
    if (session_.isOpen(screens::WindowId::splashWindow)) {
        session_.click(screens::WindowId::splashWindow, screens::splash::continueButton);
        followSession();
    }
    return documents_->files().openFile(path, nullptr);
}

} // namespace ui
