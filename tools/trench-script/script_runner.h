#pragma once
// Runs scenario scripts against the program's windows without a display.

#include <iosfwd>

namespace tools {

/// Reads commands from `in` until its end and writes one JSON object a line to `out`.
/// Returns 0 when every expectation held and every line was understood, 1 otherwise.
int runScript(std::istream& in, std::ostream& out);

} // namespace tools
