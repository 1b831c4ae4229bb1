#pragma once
// What a design report holds, read from a window's state: its tables of inputs and results (each
// figure the text the window shows, as the design wrote it), its notes, and the drawing. The pages
// are laid out and painted from this in design_report.cpp.

#include "screens/framework/window_state.h"

#include <optional>
#include <string>
#include <vector>

namespace ui::report {

struct Row {
    std::string label;
    std::string value; // the window's text, unchanged
    std::string unit;  // empty for a count or a number without a unit
};

struct Table {
    std::string title;
    std::vector<Row> rows;
};

/// The advice, status and warning texts, each under its heading.
struct Note {
    std::string title;
    std::string text;
};

/// A layout drawing: the panel of the window and the state whose value cells it shows.
struct Drawing {
    std::string title;
    int panel = -1;
    screens::WindowState state;
};

/// One part of the report under its heading: its tables side by side, two a line, then its notes,
/// then its drawing.
struct Section {
    std::string heading;
    std::vector<Table> tables;
    std::vector<Note> notes;
    std::optional<Drawing> drawing;
};

struct ReportContents {
    std::string title;   // "Contour Trench Design Report"
    std::string window;  // the window it was made from: "Design window"
    std::string subject; // what was designed: "Continuous contour trenches, rectangular cross section"
    std::vector<Section> sections;
};

/// The report of the design window or the pit window; for other windows, nothing.
std::optional<ReportContents> contentsOf(const screens::WindowState& window);

} // namespace ui::report
