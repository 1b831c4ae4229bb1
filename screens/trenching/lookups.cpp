// The watershed page's three lookups: each press reads the lists' texts, asks core for the check
// and the lookup, and writes the result back.

#include "screens/trenching/lookups.h"
#include "screens/framework/checks.h"

#include "core/tables/curve_number_table.h"
#include "core/tables/soil_group_table.h"

#include <span>

namespace screens {
namespace {

void addEntries(Action& a, int list, std::span<const std::string_view> entries) {
    for (std::string_view e : entries)
        a.addItems(list, {e});
}

// --- rainfall station block ---------------------------------------------------------------------

void hideStationLists(Action& a, const StationControls& c) {
    for (int list : c.stationLists)
        a.hide({list});
}

/// The group whose station list is on the page. SUBMIT shows at most one at a time.
std::optional<std::size_t> groupOnScreen(const Action& a, const StationControls& c) {
    for (std::size_t g = 0; g < c.stationLists.size(); ++g)
        if (a.shown(c.stationLists[g]))
            return g;
    return std::nullopt;
}

int fieldOf(const StationControls& c, core::StationField f) {
    return f == core::StationField::StateList ? c.stateList : c.slope;
}

// --- curve-number block and soil-group finder ----------------------------------------------------

core::CoverSelection coverSelection(const Action& a, const CoverControls& c) {
    return {a.text(c.landUse), a.text(c.treatment), a.text(c.condition), a.text(c.soilGroup)};
}

int fieldOf(const CoverControls& c, core::CoverField f) {
    switch (f) {
    case core::CoverField::LandUse: return c.landUse;
    case core::CoverField::Treatment: return c.treatment;
    case core::CoverField::Condition: return c.condition;
    case core::CoverField::SoilGroup: return c.soilGroup;
    }
    return c.landUse;
}

core::SoilGroupSelection soilGroupSelection(const Action& a, const SoilFinderControls& c) {
    return {a.text(c.runoffPotential), a.text(c.soilType), a.text(c.infiltrationRate)};
}

int fieldOf(const SoilFinderControls& c, core::SoilFinderField f) {
    switch (f) {
    case core::SoilFinderField::RunoffPotential: return c.runoffPotential;
    case core::SoilFinderField::SoilType: return c.soilType;
    case core::SoilFinderField::InfiltrationRate: return c.infiltrationRate;
    }
    return c.runoffPotential;
}

} // namespace

void fillStateList(Action& a, const StationControls& c) {
    addEntries(a, c.stateList, core::stateListEntries());
}

void fillCoverLists(Action& a, const CoverControls& c) {
    addEntries(a, c.landUse, core::kLandUses);
    addEntries(a, c.treatment, core::kTreatments);
    addEntries(a, c.condition, core::kConditions);
    addEntries(a, c.soilGroup, core::kSoilGroups);
}

void fillSoilFinderLists(Action& a, const SoilFinderControls& c) {
    addEntries(a, c.runoffPotential, core::kRunoffPotentials);
    addEntries(a, c.soilType, core::kSoilTypes);
    addEntries(a, c.infiltrationRate, core::kInfiltrationRates);
}

void fillStationLists(Action& a, const StationControls& c) {
    for (std::size_t g = 0; g < c.stationLists.size(); ++g)
        addEntries(a, c.stationLists[g], core::stationListEntries(g));
    hideStationLists(a, c);
}

// All station lists lie at one place, so a SUBMIT hides the list an earlier SUBMIT showed: the list
// on the page is always the chosen state's, and Determine looks the choice up in its group.
void submitState(Action& a, const StationControls& c) {
    const std::string state = a.text(c.stateList);
    hideStationLists(a, c);
    if (const auto prompt = core::checkStateChoice(state)) {
        showPrompt(a, *prompt, [&](auto field) { return fieldOf(c, field); });
    } else if (const auto group = core::groupNamed(state)) {
        a.show({c.stationLists[*group]});
    }
    // A typed state that names no group still offers Determine, which then writes nothing.
    if (state == core::kSelectState)
        a.hide({c.determine});
    else
        a.show({c.determine});
    for (int list : c.stationLists)
        a.setText(list, core::kSelectStation);
}

void determineRainfall(Action& a, const StationControls& c) {
    if (const auto group = groupOnScreen(a, c)) {
        const std::string& station = a.text(c.stationLists[*group]);
        if (const auto prompt = core::checkStationChoice(station))
            a.message(prompt->text, prompt->title);
        else if (const auto mm = core::findRainfallMm(*group, station))
            a.set(c.rainfall, *mm);
    }
    // Closing steps, whatever was found: back to the idle block. The lists keep their texts until
    // the next SUBMIT.
    a.hide({c.determine});
    a.setText(c.stateList, core::kSelectState);
    hideStationLists(a, c);
    a.focus(c.slope);
}

// A missing choice is reported, and the press goes on: a rule that does not consult that list
// still gives its number.
void determineCurveNumber(Action& a, const CoverControls& c) {
    const core::CoverSelection chosen = coverSelection(a, c);
    if (const auto prompt = core::checkCoverSelection(chosen)) {
        showPrompt(a, *prompt, [&](auto field) { return fieldOf(c, field); });
    }
    if (const auto cn = core::findCurveNumber(chosen))
        a.set(c.curveNumber, *cn);
}

void findSoilGroup(Action& a, const SoilFinderControls& c) {
    const core::SoilGroupSelection chosen = soilGroupSelection(a, c);
    if (const auto prompt = core::checkSoilGroupSelection(chosen)) {
        showPrompt(a, *prompt, [&](auto field) { return fieldOf(c, field); });
    }
    if (const auto group = core::findSoilGroup(chosen))
        a.setText(c.soilGroup, *group);
}

void resetSoilFinderLists(Action& a, const SoilFinderControls& c) {
    a.setText(c.runoffPotential, core::kRunoffPotentialStart);
    a.setText(c.soilType, core::kSoilTypeStart);
    a.setText(c.infiltrationRate, core::kInfiltrationRateStart);
}

void refreshCoverLists(Action& a, const CoverControls& cover, const SoilFinderControls& finder) {
    for (int list : {cover.landUse, cover.treatment, cover.condition, cover.soilGroup})
        a.setText(list, core::kCoverSelect);
    resetSoilFinderLists(a, finder);
}

} // namespace screens
