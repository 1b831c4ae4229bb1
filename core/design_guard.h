#pragma once
// Inside the designers' source files: checks that unwind a computation to the public function that
// was called, which returns the refusal instead of a result (see DesignRefusal).

#include "core/design_types.h"
#include "core/numbers.h"

#include <cmath>
#include <string>
#include <string_view>

namespace core::guard {

struct Stop {
    DesignRefusal refusal;
};

[[noreturn]] inline void refuse(DesignRefusal::Reason reason, std::string_view quantity) {
    throw Stop{DesignRefusal{reason, std::string(quantity)}};
}

/// x itself; stops when it is zero, negative or no number, as a divisor must not be.
inline double aboveZero(double x, std::string_view quantity) {
    if (!(x > 0))
        refuse(DesignRefusal::Reason::NotAboveZero, quantity);
    return x;
}

inline double finite(double x, std::string_view quantity) {
    if (!std::isfinite(x))
        refuse(DesignRefusal::Reason::NotComputable, quantity);
    return x;
}

/// x rounded to the decimals its label shows, with the number a later step reads back.
inline DisplayedNumber shown(double x, int decimals, std::string_view quantity) {
    const std::optional<DisplayedNumber> d = displayed(roundN(finite(x, quantity), decimals));
    if (!d)
        refuse(DesignRefusal::Reason::NotComputable, quantity);
    return *d;
}

/// x written unrounded, as a field shows it, with the number read back.
inline DisplayedNumber unrounded(double x, std::string_view quantity) {
    const std::optional<DisplayedNumber> d = displayed(finite(x, quantity));
    if (!d)
        refuse(DesignRefusal::Reason::NotComputable, quantity);
    return *d;
}

/// Runs a computation that may stop, giving its result or the refusal that stopped it.
template <typename Compute> auto guarded(Compute compute) -> OrRefusal<decltype(compute())> {
    try {
        return compute();
    } catch (const Stop& stop) {
        return stop.refusal;
    }
}

/// The result of a public function whose refusal is passed on to the caller's own guard.
template <typename T> T orStop(OrRefusal<T> outcome) {
    if (auto* refusal = std::get_if<DesignRefusal>(&outcome))
        throw Stop{std::move(*refusal)};
    return std::get<T>(std::move(outcome));
}

} // namespace core::guard
