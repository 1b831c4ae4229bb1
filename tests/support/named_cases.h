#pragma once
// Tables of cases for parameterised tests. Each case carries its own name, which ends the name of
// its test and is all that prints of the case in the test listings and in failures. A case printed
// as its bytes would show the addresses of its texts and its padding, which change from one run and
// one build to the next, and so would the test names ctest registers.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace support {

/// The first member of a case: its name, letters, digits and underscores only (a test name).
/// Case is the case's own type: `struct FileCase : support::NamedCase<FileCase> { ... };`.
template <typename Case> struct NamedCase {
    const char* name;

    friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
};

/// The name generator for INSTANTIATE_TEST_SUITE_P over a table of named cases.
inline constexpr auto caseName = [](const auto& info) { return std::string(info.param.name); };

} // namespace support
