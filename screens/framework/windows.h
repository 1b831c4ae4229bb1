#pragma once
// The behaviours of the program's windows, one function a window of SCREENS_WINDOWS.

#include "screens/framework/session.h"

namespace screens {

#define SCREENS_WINDOW_BEHAVIOUR(name) const WindowBehaviour& name();
SCREENS_WINDOWS(SCREENS_WINDOW_BEHAVIOUR)
#undef SCREENS_WINDOW_BEHAVIOUR

/// Shown, titled kPrintTitle, when a print was asked for and no printer can take it.
inline constexpr std::string_view kPrintTitle = "Print Output";
inline constexpr std::string_view kNoPrinterText = "No printer is available; nothing was printed.";

} // namespace screens
