#pragma once
// Reading the designers' answers in tests: the answer of a step expected to go through, the texts
// an action writes to the fields, and the figures a worked example states.

#include "core/designers/design_types.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

namespace support {

/// The answer of a step the test expects to go through. A refusal fails the test with its text;
/// reading the missing answer then throws, which ends the test there.
template <typename T> T accepted(const core::OrRefusal<T>& outcome) {
    if (const auto* refusal = std::get_if<core::DesignRefusal>(&outcome))
        ADD_FAILURE() << "refused: " << refusal->text();
    return std::get<T>(outcome);
}

/// What a field holds after an action that may leave it alone: kKept when it keeps its own text.
inline constexpr const char* kKept = "-";

inline std::string textOf(const std::optional<core::DisplayedNumber>& written) {
    return written ? written->text : kKept;
}

/// Checks a figure a worked example states; `stated` is null where the example states none.
inline void expectStated(const char* what, const char* stated, const core::DisplayedNumber& shown) {
    if (stated) {
        EXPECT_EQ(shown.text, stated) << what;
    }
}

} // namespace support
