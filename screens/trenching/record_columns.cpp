#include "screens/trenching/record_columns.h"

#include <algorithm>
#include <cctype>

namespace screens::record {
namespace {

// Every plot's soil, layout and section pass here and through sameWord: plain loops, and the
// letter case is asked only of letters that differ.
std::string_view withoutBlanks(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool sameWord(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return x == y || std::tolower(x) == std::tolower(y);
    });
}

} // namespace

std::optional<InputColumn> inputColumnNamed(std::string_view name) {
    const std::string_view bare = withoutBlanks(name);
    for (const Column* c : kInputColumns)
        if (sameWord(c->name, bare))
            return c->input;
    return std::nullopt;
}

std::optional<int> chosenWord(const Column& column, std::string_view cell) {
    const std::string_view word = withoutBlanks(cell);
    if (sameWord(word, column.choice.first))
        return 0;
    if (sameWord(word, column.choice.second))
        return 1;
    return std::nullopt;
}

} // namespace screens::record
