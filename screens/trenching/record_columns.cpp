#include "screens/trenching/record_columns.h"

#include "core/numbers.h"

#include <algorithm>
#include <cctype>

namespace screens::record {
namespace {

// Every plot's soil, layout and section pass here: a plain loop, and the letter case is asked only
// of letters that differ.
bool sameWord(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return x == y || std::tolower(x) == std::tolower(y);
    });
}

} // namespace

std::optional<InputColumn> inputColumnNamed(std::string_view name) {
    const std::string_view bare = core::trimmed(name);
    for (const Column* c : kInputColumns)
        if (sameWord(c->name, bare))
            return c->input;
    return std::nullopt;
}

std::optional<int> chosenWord(const Column& column, std::string_view cell) {
    const std::string_view word = core::trimmed(cell);
    if (sameWord(word, column.choice.first))
        return 0;
    if (sameWord(word, column.choice.second))
        return 1;
    return std::nullopt;
}

} // namespace screens::record
