#pragma once
// The six windows of the program.

#include "screens/framework/session.h"

namespace screens {

const WindowBehaviour& splashWindow();
const WindowBehaviour& choicePage();
const WindowBehaviour& designWindow();
const WindowBehaviour& pitWindow();
const WindowBehaviour& technicalManualWindow();
const WindowBehaviour& operationalManualWindow();

/// Shown, titled kPrintTitle, when a print was asked for and no printer can take it.
inline constexpr std::string_view kPrintTitle = "Print Output";
inline constexpr std::string_view kNoPrinterText = "No printer is available; nothing was printed.";

} // namespace screens
