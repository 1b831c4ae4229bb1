#pragma once
// Ends the process right after a window's first paint, for start-up timings: the time to the first
// painted window is the time the process lived, and its peak memory is the peak up to that paint.

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace bench {

class ExitAfterFirstPaint : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The paint goes on; the exit waits until the event loop turns again, after the window's
        // backing store has been flushed to the screen.
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] { std::_Exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool seen_ = false;
};

/// Watches the window for its first paint; the process exits after it.
inline void exitAfterFirstPaint(QWidget* window) {
    window->installEventFilter(new ExitAfterFirstPaint(window));
}

} // namespace bench
