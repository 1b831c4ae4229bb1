#pragma once
// The fit-to-plantation options read their values through a reader (core/fit_reads.h). In tests the
// reader is a table of the numbers a worked example gives; it records what the option asked for, in
// order, and a value the table does not hold stands for a text that is not a number: asking for it
// ends the option, as the screen's refusal would.

#include "core/designers/fit_reads.h"
#include "core/designers/staggered_design.h"

#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

namespace support {

/// Thrown when an option asks for a value its table does not hold.
struct NotANumberAsked {
    core::FitInput input;
};

inline const char* inputName(core::FitInput input) {
    using core::FitInput;
    switch (input) {
    case FitInput::RowSpacing: return "RowSpacing";
    case FitInput::SoilDepth: return "SoilDepth";
    case FitInput::Slope: return "Slope";
    case FitInput::Runoff: return "Runoff";
    case FitInput::Percentage: return "Percentage";
    case FitInput::Width: return "Width";
    case FitInput::TopWidth: return "TopWidth";
    case FitInput::BottomWidth: return "BottomWidth";
    case FitInput::Depth: return "Depth";
    case FitInput::PlotWidth: return "PlotWidth";
    case FitInput::PlotLength: return "PlotLength";
    case FitInput::Cost: return "Cost";
    case FitInput::Gap: return "Gap";
    case FitInput::TrenchLength: return "TrenchLength";
    case FitInput::ShownInterval: return "ShownInterval";
    case FitInput::ShownVolume: return "ShownVolume";
    case FitInput::ShownTrenchLength: break;
    }
    return "ShownTrenchLength";
}

/// The values an option finds, by input.
class FitTable {
  public:
    FitTable& set(core::FitInput input, double x) {
        values_[input] = x;
        return *this;
    }
    /// The input's text is not a number.
    FitTable& notANumber(core::FitInput input) {
        values_.erase(input);
        return *this;
    }

    /// A reader over the table; every value asked for is recorded in asked(), which lives on with
    /// the reader's copies.
    core::FitReader reader() const {
        auto values = values_;
        auto asked = asked_;
        return [values, asked](core::FitInput input) {
            asked->push_back(input);
            const auto found = values.find(input);
            if (found == values.end())
                throw NotANumberAsked{input};
            return found->second;
        };
    }
    const std::vector<core::FitInput>& asked() const { return *asked_; }

  private:
    std::map<core::FitInput, double> values_;
    std::shared_ptr<std::vector<core::FitInput>> asked_ = std::make_shared<std::vector<core::FitInput>>();
};

/// The staggered panel's fields of `in` (the width fields of its section), the row spacing and the
/// displayed interval.
inline FitTable staggeredTable(const core::StaggeredInputs& in, double rowSpacingM,
                               std::optional<double> shownIntervalM = std::nullopt) {
    using core::FitInput;
    FitTable t;
    t.set(FitInput::Percentage, in.percentage)
        .set(FitInput::Gap, in.gapM)
        .set(FitInput::Depth, in.depthCm)
        .set(FitInput::PlotWidth, in.plotWidthM)
        .set(FitInput::PlotLength, in.plotLengthM)
        .set(FitInput::Cost, in.costRsPerM3)
        .set(FitInput::Slope, in.slopePercent)
        .set(FitInput::TrenchLength, in.trenchLengthM)
        .set(FitInput::Runoff, in.runoffCm)
        .set(FitInput::SoilDepth, in.soilDepthCm)
        .set(FitInput::RowSpacing, rowSpacingM);
    if (in.section == core::TrenchSection::Rectangular) {
        t.set(FitInput::Width, in.widthCm);
    } else {
        t.set(FitInput::TopWidth, in.topWidthCm).set(FitInput::BottomWidth, in.bottomWidthCm);
    }
    if (shownIntervalM)
        t.set(FitInput::ShownInterval, *shownIntervalM);
    return t;
}

} // namespace support

namespace core {
// Names the input in test failures.
inline void PrintTo(FitInput input, std::ostream* out) {
    *out << support::inputName(input);
}
} // namespace core
