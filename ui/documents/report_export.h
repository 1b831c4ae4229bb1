#pragma once
// The design report from a document window's File menu: Export Report as PDF… and Print Report….
// The pages themselves are the report's (ui/report/).

#include "screens/framework/control.h"
#include "ui/report/design_report.h"

namespace ui {

class App;
class DesignFiles;
struct DocumentPrompts;

class ReportExport {
  public:
    ReportExport(App& app, const DesignFiles& files, const DocumentPrompts& prompts)
        : app_(app), files_(files), prompts_(prompts) {}

    /// Export Report as PDF…: the window's design report to a PDF file the user names. False when
    /// cancelled or not written (the reason told).
    bool exportReport(screens::WindowId window);
    /// Print Report…: the same pages on a printer the user picks.
    void printReport(screens::WindowId window);

  private:
    report::ReportHeading reportHeading(screens::WindowId window) const;

    App& app_;
    const DesignFiles& files_;
    const DocumentPrompts& prompts_;
};

} // namespace ui
