#pragma once
// Drops: a design file dragged onto any window of the program opens in its own window.

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace ui {

class WindowHost;

class DesignDrops : public QObject {
    Q_OBJECT
  public:
    /// `open` opens a dropped file, its messages over the window it was dropped on.
    explicit DesignDrops(std::function<void(const QString& path, QWidget* over)> open);

    /// The window, and each of its fields, takes dropped design files from now on.
    void accept(WindowHost& host);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void(const QString& path, QWidget* over)> open_;
};

} // namespace ui
