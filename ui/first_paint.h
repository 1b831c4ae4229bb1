#pragma once
// Something to do once a window has been painted for the first time: the program's smoke-test
// start quits there, the start-up timings end the process there. Header only, so the bare reference
// windows of the timings can use it without the rest of the program.

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

namespace ui {

class AfterFirstPaint : public QObject {
  public:
    AfterFirstPaint(QWidget* window, std::function<void()> then) : QObject(window), then_(std::move(then)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The paint goes on; `then` waits until the event loop turns again, after the window's
        // backing store has been flushed to the screen.
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, this, then_);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> then_;
    bool seen_ = false;
};

/// Runs `then` once, when the event loop turns after the window's first paint.
inline void afterFirstPaint(QWidget* window, std::function<void()> then) {
    window->installEventFilter(new AfterFirstPaint(window, std::move(then)));
}

} // namespace ui
