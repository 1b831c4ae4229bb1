#include "ui/documents/design_recovery.h"

#include "screens/documents/design_file.h"
#include "ui/app.h"
#include "ui/documents/design_files.h"
#include "ui/documents/document_names.h"
#include "ui/documents/document_prompts.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

namespace ui {
namespace {

using screens::WindowId;

// How long after a change its recovery file is written.
constexpr int kRecoveryDelayMs = 200;

} // namespace

DesignRecovery::DesignRecovery(App& app, DesignFiles& files, const DocumentPrompts& prompts)
    : app_(app), files_(files), prompts_(prompts) {}

DesignRecovery::~DesignRecovery() = default;

void DesignRecovery::enable(const QString& folder) {
    writer_ = std::make_unique<RecoveryWriter>(folder);
}

void DesignRecovery::follow(WindowId window) {
    if (!writer_)
        return;
    if (files_.isModified(window)) {
        scheduleWrite(window);
    } else { // as saved, or gone: nothing to recover
        due_[index(window)] = false;
        writer_->remove(window);
    }
}

void DesignRecovery::scheduleWrite(WindowId window) {
    due_[index(window)] = true;
    if (scheduled_)
        return;
    // Written a moment after the change, once the window has been repainted: the writer's thread
    // would otherwise take the processor from the repaint, and the keys typed meanwhile make one
    // write. A crash within that moment loses the last change only.
    scheduled_ = true;
    QTimer::singleShot(kRecoveryDelayMs, this, &DesignRecovery::writeDue);
}

void DesignRecovery::writeDue() {
    scheduled_ = false;
    if (!writer_)
        return;
    for (int i = 0; i < screens::kWindowCount; ++i) {
        const auto window = static_cast<WindowId>(i);
        if (!due_[index(window)])
            continue;
        due_[index(window)] = false;
        const screens::WindowState* state = app_.session().window(window);
        if (!state || !files_.isModified(window))
            continue;
        // A copy of the state goes to the writer's thread, which makes the text and writes it.
        const QString& path = files_.filePath(window);
        writer_->write(window, *state, headerFor(path), path);
    }
}

bool DesignRecovery::offer() {
    if (!writer_)
        return false;
    // The runs stay held until the answer is carried out, so that a program starting meanwhile offers
    // none of these designs; a run that ends meanwhile is not among them and is left alone.
    const std::vector<LeftRun> runs = writer_->store().claimLeftBehind();
    std::vector<LeftDesign> left;
    for (const LeftRun& run : runs)
        for (LeftDesign& design : run.designs())
            left.push_back(std::move(design));
    if (left.empty())
        return false; // the empty folders go as their runs are let go
    QStringList names;
    for (const LeftDesign& d : left)
        if (!d.documentPath.isEmpty())
            names << QFileInfo(d.documentPath).fileName();
        else if (d.window)
            names << designName(*d.window, {});
        else
            names << QFileInfo(d.recoveryFile).fileName();
    switch (prompts_.restoreDesigns(nullptr, names)) {
    case RestoreAnswer::Later: return false;
    case RestoreAnswer::Discard:
        for (const LeftDesign& d : left)
            d.remove();
        return false;
    case RestoreAnswer::Restore: break;
    }
    // One after another: a second design for the same window asks first about the one shown. One
    // declined, or unreadable, stays where it is and is offered again at the next start.
    bool restored = false;
    for (const LeftDesign& d : left)
        if (const std::optional<WindowId> window =
                files_.restoreFile(d.recoveryFile, d.documentPath, nullptr)) {
            keepInThisRun(*window, d);
            restored = true;
        }
    return restored;
}

// A restored design is written by this run before the earlier run's copy goes: a crash in between
// leaves two copies of it, never none.
void DesignRecovery::keepInThisRun(WindowId window, const LeftDesign& left) {
    writer_->flush(); // what restoring asked of the writer (a removal, a write) is done first
    const screens::WindowState* state = app_.session().window(window);
    if (!state)
        return;
    const QString& path = files_.filePath(window);
    if (const QString failed =
            writer_->store().write(window, screens::designFileText(*state, headerFor(path)), path);
        !failed.isEmpty()) {
        std::fprintf(stderr, "contour-trenching: a restored design stays in %s: %s\n",
                     qPrintable(QDir::toNativeSeparators(left.recoveryFile)), qPrintable(failed));
        return;
    }
    due_[index(window)] = false;
    left.remove();
}

} // namespace ui
