/*
 * Builds the one-sentence refusal for a field's number, quoting the field's caption and adding the
 * wording that matches the fault.
 */
#include "core/input_messages.h"

namespace core {

std::string inputFaultMessage(InputFault fault, std::string_view caption) {
    const std::string field = "The value in \"" + std::string(caption) + "\"";
    switch (fault) {
    case InputFault::NotAboveZero: return field + " must be above zero.";
    case InputFault::Negative: return field + " is negative; enter a positive number.";
    // TooLarge leaves the switch for the shared return below, which also answers any value outside
    // the three listed faults.
    case InputFault::TooLarge: break;
    }
    return field + " is too large to compute with; enter a smaller number.";
}

} // namespace core
