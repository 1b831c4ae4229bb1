#include "tools/trench-batch/columns.h"

namespace tools::batch {
namespace {

// A chosen column shows its two words: "soil (black|other)".
std::string helpEntry(const Column& c) {
    std::string entry(c.name);
    if (c.role == Role::Chosen)
        entry += " (" + std::string(c.choice.first) + "|" + std::string(c.choice.second) + ")";
    return entry;
}

} // namespace

std::optional<InputColumn> inputColumnNamed(std::string_view name) {
    for (const Column* c : kInputColumns)
        if (c->name == name)
            return c->input;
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
