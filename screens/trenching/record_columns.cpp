#include "screens/trenching/record_columns.h"

#include <algorithm>
#include <cctype>

namespace screens::record {
namespace {

std::string_view withoutBlanks(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

bool sameWord(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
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
