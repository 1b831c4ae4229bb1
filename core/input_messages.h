#pragma once
// The refusal of a value typed into a field, in one sentence that names the field by its caption
// and says what to enter instead. Every window words these alike.

#include <string>
#include <string_view>

namespace core {

/// What is wrong with a field's number.
enum class InputFault {
    NotAboveZero, // zero or below where only a positive value has a meaning
    Negative,     // below zero where zero is allowed
    TooLarge,     // so large that a result computed from it overflows or has no text
};

/// "The value in "Plot width (m)" must be above zero." and the like.
std::string inputFaultMessage(InputFault fault, std::string_view caption);

} // namespace core
