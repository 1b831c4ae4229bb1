#pragma once
// Copy Results (Edit menu): a document window's fields as text on the clipboard.

#include "screens/framework/window_state.h"

#include <QString>

#include <string>

namespace ui {

class App;
class DesignFiles;

/// Copy Results: the window's fields as text, exactly as shown, in the order of the table of fields
/// (`screens::record::resultsText`).
std::string resultsText(const screens::WindowState& window, const QString& fileName);

class ResultsClipboard {
  public:
    ResultsClipboard(App& app, const DesignFiles& files) : app_(app), files_(files) {}

    /// Puts the window's results on the clipboard, under the name of its file (if it has one).
    void copyResults(screens::WindowId window) const;

  private:
    App& app_;
    const DesignFiles& files_;
};

} // namespace ui
