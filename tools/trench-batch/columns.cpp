#include "tools/trench-batch/columns.h"

#include "core/numbers.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace tools::batch {
namespace {

// A chosen column shows its two words: "soil (black|other)".
std::string helpEntry(const Column& c) {
    std::string entry(c.name);
    if (c.role == Role::Chosen)
        entry += " (" + std::string(c.choice.first) + "|" + std::string(c.choice.second) + ")";
    return entry;
}

std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> previous(b.size() + 1), current(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        previous[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j)
            current[j] =
                std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (a[i - 1] != b[j - 1])});
        std::swap(previous, current);
    }
    return previous[b.size()];
}

// The name in lower case with every run of other characters between its letters and digits made one
// underscore: "Rainfall (mm)" reads "rainfall_mm".
std::string asColumnWords(std::string_view name) {
    std::string words;
    bool gap = false;
    for (const unsigned char c : name) {
        if (!std::isalnum(c)) {
            gap = !words.empty();
            continue;
        }
        if (gap)
            words += '_';
        words += core::lowerAscii(static_cast<char>(c));
        gap = false;
    }
    return words;
}

// The name without its unit, the words from the first unit on: "rainfall" of rainfall_mm, "cost" of
// cost_rs_per_m3; empty for a name that has no unit.
std::string_view withoutUnit(std::string_view name) {
    constexpr std::string_view kUnits[] = {"mm", "cm", "m", "m3", "pct", "rs"};
    for (std::size_t at = name.find('_'); at != std::string_view::npos; at = name.find('_', at + 1)) {
        const std::string_view word = name.substr(at + 1, name.find('_', at + 1) - at - 1);
        if (std::find(std::begin(kUnits), std::end(kUnits), word) != std::end(kUnits))
            return name.substr(0, at);
    }
    return {};
}

} // namespace

std::string trimmed(std::string_view s) {
    return std::string(core::trimmed(s));
}

std::optional<std::string_view> likelyMeant(std::string_view name) {
    if (std::none_of(name.begin(), name.end(), [](unsigned char c) { return std::isalpha(c); }))
        return std::nullopt;
    const std::string low = core::lowerAscii(trimmed(name));
    const std::string words = asColumnWords(name);
    for (const Column* c : kInputColumns) {
        const std::size_t slips = c->name.size() < 6 ? 1 : 2;
        if (words == c->name || editDistance(low, c->name) <= slips)
            return c->name;
        if (const std::string_view stem = withoutUnit(c->name); !stem.empty() && words == stem)
            return c->name;
    }
    return std::nullopt;
}

std::string inputColumnsHelp(std::size_t width) {
    std::string text = "Input columns, by header name in any order:";
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < kInputColumns.size(); ++i) {
        const std::string entry = helpEntry(*kInputColumns[i]) + (i + 1 < kInputColumns.size() ? "," : ".");
        // Each entry goes on the line it fits on, or starts the next one.
        if (text.size() - lineStart + 1 + entry.size() <= width) {
            text += ' ';
        } else {
            text += '\n';
            lineStart = text.size();
        }
        text += entry;
    }
    return text;
}

} // namespace tools::batch
