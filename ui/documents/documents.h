#pragma once
// The design window and the pit window as documents, owned by the App: one object a concern, wired
// together here. The files (DesignFiles) tell the recovery (DesignRecovery) when a design may differ
// from its file; drops open through the files; every concern asks the user through the one set of
// prompts kept here, which tests replace.

#include "ui/documents/design_drops.h"
#include "ui/documents/design_files.h"
#include "ui/documents/design_recovery.h"
#include "ui/documents/document_names.h"
#include "ui/documents/document_prompts.h"
#include "ui/documents/recent_files.h"
#include "ui/documents/report_export.h"
#include "ui/documents/results_clipboard.h"

namespace ui {

class App;
class WindowHost;

class Documents {
  public:
    explicit Documents(App& app);

    void setPrompts(DocumentPrompts prompts) { prompts_ = std::move(prompts); }
    DocumentPrompts& prompts() { return prompts_; }

    /// File name, changed state, New, Open, Save, Save As, the close question.
    DesignFiles& files() { return files_; }
    /// Open Recent.
    RecentFiles& recent() { return recent_; }
    /// Export Report as PDF…, Print Report….
    ReportExport& report() { return report_; }
    /// Copy Results.
    ResultsClipboard& clipboard() { return clipboard_; }
    /// Recovery files and the offer at the start.
    DesignRecovery& recovery() { return recovery_; }

    // --- followed by the App ------------------------------------------------------------------------
    /// A window's host was made: every window takes dropped design files; a document window gets its
    /// menus and title, and starts unchanged (or as opened).
    void hostMade(screens::WindowId window, WindowHost& host);
    /// A window's host goes: the design closed cleanly, its recovery file goes too.
    void hostGone(screens::WindowId window);
    /// A press or typing may have changed the window: its title mark and its recovery file follow.
    void changed(screens::WindowId window) { files_.changed(window); }

  private:
    App& app_;
    DocumentPrompts prompts_;
    RecentFiles recent_;
    DesignFiles files_;
    ReportExport report_;
    ResultsClipboard clipboard_;
    DesignRecovery recovery_;
    DesignDrops drops_;
};

} // namespace ui
