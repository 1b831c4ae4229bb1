#pragma once
// A window's state as a design file: UTF-8 JSON with a format name and version, what saved it and
// when, the window it belongs to, the plot's name, the design's named inputs and results (the design
// record, for people and other programs), every control's text and visibility, and what the window
// keeps beyond its controls. A file may hold named inputs and no state: it opens by typing them into
// the design window and pressing through the design. Reading checks the whole file before anything
// changes, so a damaged or foreign file is refused with one sentence and leaves every window as it was.

#include "screens/framework/session.h"
#include "screens/trenching/design_record.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace screens {

inline constexpr std::string_view kDesignFormat = "contour-trenching-design";
inline constexpr int kDesignFormatVersion = 1;
/// The longest text a field takes, counted as the toolkit's text fields count it: in UTF-16 code
/// units, so a character outside the Basic Multilingual Plane counts twice.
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
/// window's table; the named inputs and results it holds, checked against the record's columns.
struct DesignFile {
    WindowId window{};
    DesignFileHeader header;
    bool hasState = false;                // when false, the window is designed from the inputs
    std::map<int, SavedControl> controls; // by control id; the controls the file names
    std::vector<std::string> memory;      // what the window keeps, by slot; an older file holds fewer
    record::RecordInputs inputs;          // the named inputs the file holds
    record::RecordResults results;        // the named results it holds, as saved; never put on a window
};

/// The file's text for a window's state, controls by their window ids in the table's order. For the
/// design window, the record it shows as named inputs and results, with the messages and the error of
/// the run that designed it when `run` is given.
std::string designFileText(const WindowState& w, const DesignFileHeader& header,
                           const record::RecordResults* run = nullptr);

/// Why a plot's name cannot stand in a design file, or nothing: the program offers it as the name of
/// the file, so it holds no folder part ('/' or '\\'), no control character, and is not dots alone.
std::optional<std::string> plotNameFault(std::string_view name);
/// The name with each folder separator and control character made '-', and a name of dots alone
/// made empty: one plotNameFault() finds nothing in. Saving writes the plot's name so.
std::string safePlotName(std::string_view name);

/// A text's length as the toolkit's text fields count it (UTF-16 code units) for its UTF-8 bytes.
std::size_t fieldLength(std::string_view utf8);

/// The size in bytes above which a file cannot be a design of this program: every control, kept
/// value and named column of the largest window at the longest text, each character written as a
/// JSON escape. Such a file is refused before it is read.
std::uintmax_t largestDesignFileBytes();

/// Reads a design file; when it cannot be opened, the reason, in one sentence for the user.
std::variant<DesignFile, std::string> readDesignFile(std::string_view text,
                                                     BehaviourLookup behaviours = behaviourOf);

/// Shows a design file's state in its window, opened afresh (its load step fills the lists) in place
/// of what it showed; returns the internal-error message when the load step fails. A file of named
/// inputs and no state is typed into the design window, opened afresh, and pressed through the
/// design; the messages its presses showed are returned, in order, and the window stays where the
/// design stopped.
std::vector<Message> restoreDesign(Session& session, const DesignFile& file);

/// Puts a read file's state onto a window freshly loaded by its load step (so its lists hold their
/// entries), as the state to show. A file without state puts nothing (restoreDesign designs it).
void applyDesignFile(const DesignFile& file, WindowState& fresh);

} // namespace screens
