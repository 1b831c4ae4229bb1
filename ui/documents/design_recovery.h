#pragma once
// Recovery after a crash, for the documents: every change of a design that differs from its file is
// written a moment later to this run's recovery files (recovery.h), and removed once it no longer
// differs or its window closes; at the start, the designs that runs which ended without closing them
// left behind are offered with one question.

#include "screens/framework/control.h"
#include "ui/documents/recovery.h"

#include <QObject>
#include <QString>

#include <array>
#include <memory>

namespace ui {

class App;
class DesignFiles;
struct DocumentPrompts;

class DesignRecovery : public QObject {
    Q_OBJECT
  public:
    DesignRecovery(App& app, DesignFiles& files, const DocumentPrompts& prompts);
    ~DesignRecovery() override;

    /// Writes every change of a design to a recovery file in `folder` (see recovery.h). Until then
    /// nothing is written.
    void enable(const QString& folder);
    const RecoveryStore* store() const { return writer_ ? &writer_->store() : nullptr; }
    /// Waits until the recovery files are as the last change asked (they are written on a thread).
    void flush() {
        if (writer_)
            writer_->flush();
    }
    /// The window's design may now differ from its file, or no longer does: its recovery file is
    /// written a moment later, or removed.
    void follow(screens::WindowId window);
    /// Offers, with one question, the designs that runs which ended without closing them left behind,
    /// and does as answered to exactly those: Restore opens each in its window as unsaved changes
    /// (one after another in the same window, after its save question; one declined stays on disk),
    /// Discard removes them, Later keeps them all for the next start. True when some were restored.
    bool offer();

  private:
    static std::size_t index(screens::WindowId id) { return static_cast<std::size_t>(id); }
    void scheduleWrite(screens::WindowId window);
    void writeDue();
    void keepInThisRun(screens::WindowId window, const LeftDesign& left);

    App& app_;
    DesignFiles& files_;
    const DocumentPrompts& prompts_;
    std::unique_ptr<RecoveryWriter> writer_;
    std::array<bool, screens::kWindowCount> due_{};
    bool scheduled_ = false;
};

} // namespace ui
