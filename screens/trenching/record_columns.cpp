/*
 * Finds rows of the column table by text: an input column by its header name, and a chosen
 * column's word as 0 or 1, each trimmed and compared ignoring letter case.
 */
#include "screens/trenching/record_columns.h"

#include "core/numbers.h"

#include <algorithm>

namespace screens::record {
std::optional<InputColumn> inputColumnNamed(std::string_view name) {
    const std::string_view bare = core::trimmed(name);
    // Names are unique, which columnTableHoldsTogether checks, so at most one input row matches.
    for (const Column* c : kInputColumns)
        if (core::sameIgnoringCase(c->name, bare))
            return c->input;
    return std::nullopt;
}

std::optional<int> chosenWord(const Column& column, std::string_view cell) {
    const std::string_view word = core::trimmed(cell);
    if (core::sameIgnoringCase(word, column.choice.first))
        return 0;
    if (core::sameIgnoringCase(word, column.choice.second))
        return 1;
    return std::nullopt;
}

} // namespace screens::record
