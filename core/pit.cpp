#include "core/pit.h"

#include "core/designers/design_types.h"
#include "core/numbers.h"

#include <cmath>
#include <optional>

namespace core {
namespace {

/// What an empty field says, in the order the fields are tested.
constexpr struct {
    PitField field;
    std::string_view message;
} kEmptyMessages[] = {
    {PitField::RowSpacing, "PLEASE ENTER ROW TO ROW SPACING."},
    {PitField::PlantSpacing, "PLEASE ENTER PLANT TO PLANT SPACING."},
    {PitField::SoilDepth, "PLEASE ENTER SOIL DEPTH."},
    {PitField::PitLength, "PLEASE ENTER PIT LENGTH."},
    {PitField::PitWidth, "PLEASE ENTER PIT WIDTH."},
    {PitField::PitDepth, "PLEASE ENTER PIT DEPTH."},
    {PitField::EarthworkCost, "PLEASE ENTER COST OF EARTH WORK."},
    {PitField::PlotLength, "PLEASE ENTER PLOT LENGTH."},
    {PitField::PlotWidth, "PLEASE ENTER PLOT WIDTH."},
};

std::size_t at(PitField f) {
    return static_cast<std::size_t>(f);
}

PitInputs fromArray(const std::array<double, kPitFieldCount>& v) {
    using F = PitField;
    return {.rowSpacingM = v[at(F::RowSpacing)],
            .plantSpacingM = v[at(F::PlantSpacing)],
            .soilDepthCm = v[at(F::SoilDepth)],
            .pitLengthCm = v[at(F::PitLength)],
            .pitWidthCm = v[at(F::PitWidth)],
            .pitDepthCm = v[at(F::PitDepth)],
            .earthworkCostRsPerM3 = v[at(F::EarthworkCost)],
            .plotLengthM = v[at(F::PlotLength)],
            .plotWidthM = v[at(F::PlotWidth)]};
}

/// The value a label shows, read back as a number; nothing when its text would not read back as a
/// finite number (a value at the very top of the double range rounds up past it).
std::optional<double> readBack(double shownValue) {
    return num(text(shownValue));
}

/// Writes the text of an already rounded value into a label; false when it has none.
bool writeShown(std::string& label, double shownValue) {
    const std::optional<DisplayedNumber> d = displayed(shownValue);
    if (!d)
        return false;
    label = d->text;
    return true;
}

/// The pit is dug to its desired depth unless the soil is not deeper than that; then to the soil.
double effectiveDepthCm(double soilDepthCm, double pitDepthCm) {
    return soilDepthCm > pitDepthCm ? pitDepthCm : soilDepthCm;
}

/// Earth dug from one pit, in m³: length × width × depth / 1000000, sides in cm; 5 decimals.
double volumePerPitM3(double lengthCm, double widthCm, double depthCm) {
    return roundN(lengthCm * widthCm * depthCm / 1000000, 5);
}

/// A shown total spread over the plot, per hectare: total / (length × width) × 10000, in m².
double perHectare(double shownTotal, double plotAreaM2) {
    return shownTotal / plotAreaM2 * 10000;
}

} // namespace

PitCheck checkPitInputs(const PitTexts& texts) {
    for (const auto& check : kEmptyMessages)
        if (texts[at(check.field)].empty())
            return PitStop{check.message, kSubmitInformationTitle, check.field};

    std::array<double, kPitFieldCount> values{};
    for (int i = 0; i < kPitFieldCount; ++i) {
        const auto field = static_cast<PitField>(i);
        const std::optional<double> v = num(texts[static_cast<std::size_t>(i)]);
        if (!v)
            return NotANumber<PitField>{field};
        if (*v < 0)
            return Negative<PitField>{field};
        values[static_cast<std::size_t>(i)] = *v;
    }
    return fromArray(values);
}

PitOutcome estimatePits(const PitInputs& in) {
    PitResult r{};

    // Pits along a row and rows down the plot, each a whole count (ties to even: 12.5 gives 12).
    if (in.plantSpacingM == 0)
        return PitZeroDivisor{PitDivisor::PlantSpacing};
    if (in.rowSpacingM == 0)
        return PitZeroDivisor{PitDivisor::RowSpacing};
    r.pitsPerRow = roundN(in.plotWidthM / in.plantSpacingM, 0);
    r.rowCount = roundN(in.plotLengthM / in.rowSpacingM, 0);
    r.totalPits = r.rowCount * r.pitsPerRow;
    if (!std::isfinite(r.totalPits))
        return PitNotFinite{"total number of pits"};

    r.effectiveDepthCm = effectiveDepthCm(in.soilDepthCm, in.pitDepthCm);
    r.volumePerPitM3 = volumePerPitM3(in.pitLengthCm, in.pitWidthCm, r.effectiveDepthCm);
    if (!std::isfinite(r.volumePerPitM3))
        return PitNotFinite{"volume of earthwork per pit"};

    // Totals from the 5-decimal volume per pit, products in the order written.
    r.totalVolumeM3 = r.totalPits * r.volumePerPitM3;
    r.costRs = r.totalPits * r.volumePerPitM3 * in.earthworkCostRsPerM3;
    if (!std::isfinite(r.totalVolumeM3))
        return PitNotFinite{"total volume of earthwork"};
    if (!std::isfinite(r.costRs))
        return PitNotFinite{"cost of pit digging"};

    const double plotAreaM2 = in.plotLengthM * in.plotWidthM;
    if (in.plotLengthM == 0)
        return PitZeroDivisor{PitDivisor::PlotLength};
    if (in.plotWidthM == 0)
        return PitZeroDivisor{PitDivisor::PlotWidth};
    if (plotAreaM2 == 0)
        return PitZeroDivisor{PitDivisor::PlotArea};
    if (!std::isfinite(plotAreaM2))
        return PitNotFinite{"plot area"};

    // The per-hectare figures start from what the results list shows: the total of pits as
    // written, and the cost rounded to 2 decimals.
    const double shownCost = roundN(r.costRs, 2);
    const std::optional<double> pitsShown = readBack(r.totalPits);
    const std::optional<double> costShown = readBack(shownCost);
    if (!pitsShown)
        return PitNotFinite{"total number of pits"};
    if (!costShown)
        return PitNotFinite{"cost of pit digging"};
    r.pitsPerHectare = roundN(perHectare(*pitsShown, plotAreaM2), 0);
    r.costPerHectareRs = roundN(perHectare(*costShown, plotAreaM2), 2);
    if (!std::isfinite(r.pitsPerHectare))
        return PitNotFinite{"number of pits per hectare"};
    if (!std::isfinite(r.costPerHectareRs))
        return PitNotFinite{"cost per hectare"};

    r.depthNote = in.pitDepthCm > in.soilDepthCm;

    // Every label goes through displayed(): a value whose text would not read back refuses the
    // estimate, naming the result, or the field when the label shows a field's own value.
    PitLabels l;
    const struct {
        std::string* label;
        double shownValue;
        std::string_view quantity;
    } results[] = {
        {&l.totalPits, r.totalPits, "total number of pits"},
        {&l.volumePerPit, roundN(r.volumePerPitM3, 3), "volume of earthwork per pit"},
        {&l.totalVolume, roundN(r.totalVolumeM3, 2), "total volume of earthwork"},
        {&l.cost, shownCost, "cost of pit digging"},
        {&l.pitsPerHectare, r.pitsPerHectare, "number of pits per hectare"},
        {&l.costPerHectare, r.costPerHectareRs, "cost per hectare"},
    };
    for (const auto& result : results)
        if (!writeShown(*result.label, result.shownValue))
            return PitNotFinite{result.quantity};

    const PitField depthField = in.soilDepthCm > in.pitDepthCm ? PitField::PitDepth : PitField::SoilDepth;
    const struct {
        std::string* label;
        double value;
        PitField field;
    } echoes[] = {
        {&l.effectiveDepth, r.effectiveDepthCm, depthField},
        {&l.plotLength, in.plotLengthM, PitField::PlotLength},
        {&l.plotWidth, in.plotWidthM, PitField::PlotWidth},
        {&l.pitWidth, in.pitWidthCm, PitField::PitWidth},
        {&l.plantSpacing, in.plantSpacingM, PitField::PlantSpacing},
        {&l.rowSpacing, in.rowSpacingM, PitField::RowSpacing},
    };
    for (const auto& echo : echoes)
        if (!writeShown(*echo.label, roundN(echo.value, 2)))
            return PitInputTooLarge{echo.field};
    l.depthNote = r.depthNote ? std::string(kPitDepthNote) : std::string();
    return PitEstimate{r, l};
}

} // namespace core
