#pragma once
// A plot's design record: its inputs and results named by the record's columns (record_columns.h),
// read from the design window's state; and what the window keeps beyond what it shows, read by
// meaning. The batch designer, design files and the tests read one record instead of the labels.
// Typing a record into the window and pressing through the design is in record_presses.h.

#include "core/runoff.h"
#include "screens/framework/session.h"
#include "screens/framework/window_state.h"
#include "screens/trenching/designer_panel.h"
#include "screens/trenching/record_columns.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace screens::record {

/// A plot's inputs by column; an absent one keeps the window's text, a present one is typed as it is
/// (an empty text too).
struct RecordInputs {
    std::array<std::optional<std::string>, kInputColumnCount> cells;

    const std::optional<std::string>& operator[](InputColumn c) const { return cells[static_cast<int>(c)]; }
    std::optional<std::string>& operator[](InputColumn c) { return cells[static_cast<int>(c)]; }
    bool operator==(const RecordInputs&) const = default;
};

/// A plot's results: the figures the window shows, its advice and status, and, when the record comes
/// from designing it, the messages shown on the way and why it has no result.
struct RecordResults {
    std::array<std::string, kFigureCount> figures; // an empty text: the window shows none
    std::string advice;
    std::string status; // the status line, when it says more than the next press
    std::vector<std::string> warnings;
    std::string error; // empty when the plot was designed

    bool failed() const { return !error.empty(); }
    const std::string& operator[](Figure f) const { return figures[static_cast<int>(f)]; }
    bool operator==(const RecordResults&) const = default;
};

/// Joins the messages shown on the way to a result.
inline constexpr std::string_view kMessageSeparator = " | ";

/// The design window's memory by meaning: what it keeps in its memory slots and in its hidden value
/// holders (the controls firstKeptValue and secondKeptValue, which stay as the controls showing it).
struct DesignMemory {
    /// The designer in use: the one whose panel's widths are filled in; none before a trench type.
    const trenching::DesignerPanel* designer = nullptr;
    /// The soil the shown runoff was estimated for; none before an estimate.
    std::optional<core::SoilClass> soil;
    /// The watershed texts the shown runoff was estimated from.
    std::string estimatedRainfall, estimatedSlope, estimatedCn2;
    /// The fit interval (m) the last staggered trapezoidal OPTION 2 chose, kept for its second
    /// Calculate; none before it.
    std::optional<double> fitIntervalM;
    /// The depth (cm) the last continuous rectangular OPTION 1 chose, kept for OPTION 3.
    std::optional<double> optionOneDepthCm;
};

/// The memory of a state of the design window.
DesignMemory memoryOf(const WindowState& designWindow);

/// The runoff on screen was estimated from watershed texts other than the fields show now.
bool runoffFromOtherInputs(const WindowState& designWindow);

/// The designer whose work the window shows: the one whose layout drawing is up, or whose input
/// panel is (told from its twin by the top-width field a trapezoid shows); none on the watershed page.
/// Not the designer in use (`memoryOf(...).designer`), which stays after Back.
const trenching::DesignerPanel* designerOnScreen(const WindowState& designWindow);

/// The designer's results stand: its result panel is up, or its drawing (which hides the panel), and
/// a horizontal interval is written.
bool resultsStand(const WindowState& designWindow, const trenching::DesignerPanel& p);

/// Fit to plantation was used: its panel is up, or an OPTION has filled a cell beside the one
/// Calculate fills (Back and REFRESH PAGE set them all to 0).
bool fitToPlantationUsed(const WindowState& designWindow, const trenching::DesignerPanel& p);

struct DesignRecord {
    RecordInputs inputs;
    RecordResults results;
};

/// The record a state of the design window shows: the watershed fields, the soil of the shown
/// runoff, the trench of the designer in use and its panel's fields (those it shows); the runoff
/// figures and those of the designer in use, the advice while its panel is open, the status line when
/// on screen and not a prompt for the next press. The plot's name is no part of the window.
DesignRecord readRecord(const WindowState& designWindow);

/// The results of the designer `p` as the window shows them, into `r` (figures, advice and status).
void readResults(const WindowState& designWindow, const trenching::DesignerPanel& p, RecordResults& r);

/// The control a row of the table names on designer `p`: its own control, or the field or label of
/// `p`'s panels; kNoControl when that panel has none, or when there is no designer.
int controlOf(const Column& c, const trenching::DesignerPanel* p);

/// The field a typed column goes to on designer `p` (kNoControl when its panel has none), and the
/// label a figure is read from.
int fieldOf(const Column& c, const trenching::DesignerPanel& p);
int labelOf(const Column& c, const trenching::DesignerPanel& p);

/// The soil, layout and section a record chooses (0 or 1 each, the column's first or second word);
/// an absent one takes the first, the window's own first button.
struct Choices {
    int soil = 0;
    int layout = 0;
    int section = 0;
};

/// The record's choices, or why a chosen word is neither of its column's ("soil "blue" is neither
/// black nor other").
std::optional<Choices> choicesOf(const RecordInputs& inputs, std::string& why);

/// The designer the choices open and the trench button that opens it.
struct Variant {
    const trenching::DesignerPanel& panel;
    int trenchButton;
};
const Variant& variantOf(const Choices& c);

/// The word a chosen input gives: 0 for the first, also when the input is absent; nothing for a word
/// that is neither of the column's two.
std::optional<int> choiceOf(const RecordInputs& inputs, InputColumn column);

/// Types the record's inputs into the session's design window (open, as freshly opened) and presses
/// through the design as the batch designer does, each press a transaction; the results, and every message
/// shown on the way, in order. A record whose chosen words are not the columns' is not typed: its
/// results hold the error, and the window stays as opened.
RecordResults designInSession(Session& session, const RecordInputs& inputs,
                              std::vector<Message>* shown = nullptr);

} // namespace screens::record
