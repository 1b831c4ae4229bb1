#pragma once
// Internal to core's tools: the checks that turn a zero divisor or a result that is not finite into
// a DesignRefusal. Inside a tool a failed check unwinds to guarded(), which returns the refusal.

#include "core/designers/design_types.h"
#include "core/numbers.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace core::guard {

struct Stop {
    DesignRefusal refusal;
};

/// Ends the computation; the refusal names the input field at fault when one input is the cause.
[[noreturn]] inline void refuse(DesignRefusal::Reason reason, std::string_view quantity,
                                std::optional<DesignField> field = std::nullopt) {
    throw Stop{DesignRefusal{reason, std::string(quantity), field}};
}

/// x itself when it is above zero; a refusal naming the quantity (and its field) otherwise.
inline double aboveZero(double x, std::string_view quantity,
                        std::optional<DesignField> field = std::nullopt) {
    if (!(x > 0))
        refuse(DesignRefusal::Reason::NotAboveZero, quantity, field);
    return x;
}

/// The estimated runoff, when there is any to trap; a refusal that says how to get some otherwise.
inline double runoffAboveZero(double runoffCm) {
    if (!(runoffCm > 0))
        refuse(DesignRefusal::Reason::NoRunoff, "estimated runoff");
    return runoffCm;
}

/// Refuses a negative x, naming its field; zero passes.
inline void notNegative(double x, std::string_view quantity, DesignField field) {
    if (x < 0)
        refuse(DesignRefusal::Reason::Negative, quantity, field);
}

inline double finite(double x, std::string_view quantity) {
    if (!std::isfinite(x))
        refuse(DesignRefusal::Reason::NotComputable, quantity);
    return x;
}

/// x rounded to the decimals its field shows, with the number a later step reads back.
inline DisplayedNumber shown(double x, int decimals, std::string_view quantity) {
    const std::optional<DisplayedNumber> d = displayed(roundN(finite(x, quantity), decimals));
    if (!d)
        refuse(DesignRefusal::Reason::NotComputable, quantity);
    return *d;
}

/// The number's own text (no rounding), with the number read back.
inline DisplayedNumber asText(double x, std::string_view quantity) {
    const std::optional<DisplayedNumber> d = displayed(finite(x, quantity));
    if (!d)
        refuse(DesignRefusal::Reason::NotComputable, quantity);
    return *d;
}

/// The inputs no design can be built on, each refused naming its field, in the order of the panel:
/// the percentage, the trench and the plot, then `layoutChecks` for the fields only the layout's
/// panel has (the staggered gap and trench length), then the cost and the slope. A width or depth of
/// zero or below would give an interval of zero or below, or, both negative, a positive one from a
/// trench that cannot exist; a negative cost or slope would give a negative cost or drop, while
/// zero is allowed.
template <typename LayoutChecks> void checkDesignInputs(const TrenchInputs& in, LayoutChecks layoutChecks) {
    using F = DesignField;
    aboveZero(in.percentage, "percentage of runoff to be trapped", F::Percentage);
    if (in.section == TrenchSection::Rectangular) {
        aboveZero(in.widthCm, "trench width", F::Width);
    } else {
        // A trench without a bottom (a V) is still a trench; one without any width is not.
        notNegative(in.topWidthCm, "top width", F::TopWidth);
        notNegative(in.bottomWidthCm, "bottom width", F::BottomWidth);
        aboveZero(in.topWidthCm + in.bottomWidthCm, "top width", F::TopWidth);
    }
    aboveZero(in.depthCm, "trench depth", F::Depth);
    aboveZero(in.plotWidthM, "plot width", F::PlotWidth);
    aboveZero(in.plotLengthM, "plot length", F::PlotLength);
    layoutChecks();
    notNegative(in.costRsPerM3, "cost of earthwork", F::Cost);
    notNegative(in.slopePercent, "slope", F::Slope);
}

/// The result, or the refusal unwound to the caller's guarded().
template <typename T> T orStop(OrRefusal<T> outcome) {
    if (const DesignRefusal* refusal = std::get_if<DesignRefusal>(&outcome))
        throw Stop{*refusal};
    return std::get<T>(std::move(outcome));
}

template <typename Compute> auto guarded(Compute compute) -> OrRefusal<decltype(compute())> {
    try {
        return compute();
    } catch (const Stop& stop) {
        return stop.refusal;
    }
}

} // namespace core::guard
