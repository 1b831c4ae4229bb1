#pragma once
// A window's state as a design file: UTF-8 JSON with a format name and version, what saved it and
// when, the window it belongs to, the plot's name, every control's text and visibility, and what the
// window keeps beyond its controls. Reading checks the whole file before anything changes, so a
// damaged or foreign file is refused with one sentence and leaves every window as it was.

#include "screens/framework/session.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace screens {

inline constexpr std::string_view kDesignFormat = "contour-trenching-design";
inline constexpr int kDesignFormatVersion = 1;
/// The longest text a field takes, as the toolkit's text fields take it.
inline constexpr std::size_t kLongestFieldText = 32767;
/// Titles the one message a refused file shows.
inline constexpr std::string_view kOpenDesignTitle = "OPEN DESIGN";

/// Who saved a file, when, and for which plot.
struct DesignFileHeader {
    std::string program; // "contour-trenching 1.4.0"
    std::string savedAt; // ISO 8601, UTC: "2026-12-13T19:50:00Z"
    std::string plotName;
    bool operator==(const DesignFileHeader&) const = default;
};

/// A control as a file holds it.
struct SavedControl {
    std::string text;
    bool shown = true;
    bool operator==(const SavedControl&) const = default;
};

/// A design file as read: the window it belongs to and the state it holds, checked against that
/// window's table.
struct DesignFile {
    WindowId window{};
    DesignFileHeader header;
    std::map<int, SavedControl> controls; // by control id; the controls the file names
    std::vector<std::string> memory;      // one text a memory slot of the window
};

/// The file's text for a window's state, controls by their window ids in the table's order.
std::string designFileText(const WindowState& w, const DesignFileHeader& header);

/// Reads a design file; when it cannot be opened, the reason, in one sentence for the user.
std::variant<DesignFile, std::string> readDesignFile(std::string_view text,
                                                     BehaviourLookup behaviours = behaviourOf);

/// Puts a read file's state onto a window freshly loaded by its load step (so its lists hold their
/// entries), as the state to show.
void applyDesignFile(const DesignFile& file, WindowState& fresh);

} // namespace screens
