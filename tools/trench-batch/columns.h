#pragma once
// The batch designer's columns: the design record's table of named inputs and results
// (screens/trenching/record_columns.h), which the batch reads and writes by their header names, and
// what only the batch does with them: a header's slips, and the help text.

#include "screens/trenching/record_columns.h"

#include <optional>
#include <string>
#include <string_view>

namespace tools::batch {

// The table and its names, as the batch's own.
using screens::record::Choice;
using screens::record::chosenWord;
using screens::record::Column;
using screens::record::columnOf;
using screens::record::columnWith;
using screens::record::Direction;
using screens::record::Figure;
using screens::record::InputColumn;
using screens::record::inputColumnNamed;
using screens::record::isFigure;
using screens::record::kColumns;
using screens::record::kFigureColumns;
using screens::record::kFigureCount;
using screens::record::kFigureNames;
using screens::record::kInputColumnCount;
using screens::record::kInputColumnNames;
using screens::record::kInputColumns;
using screens::record::kOutputColumnCount;
using screens::record::kOutputColumnNames;
using screens::record::kOutputColumns;
using screens::record::reads;
using screens::record::Role;
using screens::record::writes;

/// The text without the blanks (spaces, tabs) around it: a cell as read.
std::string trimmed(std::string_view s);

/// The input column a header cell that names none most likely meant, so that a slip is not taken for
/// a column of the user's own: a name a slip or two of a key away (one on a short name, so that a
/// number of a headerless file is not taken for a misspelt "cn2"), the name with other blanks or
/// punctuation between its words ("Rainfall (mm)"), or without its unit ("rainfall", "depth").
std::optional<std::string_view> likelyMeant(std::string_view name);

/// "Input columns, by header name in any order: plot, ..., soil (black|other), ...", broken into
/// lines of at most `width` characters, for the help text.
std::string inputColumnsHelp(std::size_t width);

} // namespace tools::batch
