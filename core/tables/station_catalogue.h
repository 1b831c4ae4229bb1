#pragma once
// The rainfall station catalogue: for 21 states and one group of four-year stations, the one-day
// maximum rainfall of a two-year return period, in whole millimetres. Built into the program.

#include "core/outcome.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace core {

struct StationEntry {
    std::string_view name; // compared exactly, with case
    /// Absent only for Karnataka's empty list entry.
    std::optional<std::int16_t> rainfallMm;
};

struct StationGroup {
    std::string_view name;                   // as the state list shows it
    std::span<const StationEntry> listed;    // the station list's entries, in display order
    std::span<const StationEntry> typedOnly; // known to the lookup, not offered by the list
};

inline constexpr std::size_t kStationGroupCount = 22;
inline constexpr std::string_view kSelectState = "Select State";
inline constexpr std::string_view kSelectStation = "Select Station";

/// The 22 groups in the order of the state list.
std::span<const StationGroup> stationCatalogue();

/// The state list's entries: the group names in order.
std::vector<std::string_view> stateListEntries();

/// A group's station list entries in display order, duplicates and the empty entry included.
std::vector<std::string_view> stationListEntries(std::size_t group);

/// The group whose name equals the state list's text exactly, or nothing.
std::optional<std::size_t> groupNamed(std::string_view stateText);

/// The rainfall of the first entry of the group (listed entries first, then typed-only ones)
/// whose name equals the station text exactly; nothing when no name matches or the entry has no
/// value.
std::optional<std::int16_t> findRainfallMm(std::size_t group, std::string_view stationText);

/// The controls of the rainfall block a prompt can send the focus to.
enum class StationField { StateList, SlopeField };
using StationPrompt = Prompt<StationField>;

/// SUBMIT's check: no state chosen while the state list still shows its start text.
std::optional<StationPrompt> checkStateChoice(std::string_view stateText);

/// Determine's check, made on the station list on screen before any lookup: no station chosen
/// while that list still shows its start text. The closing steps then take the focus to the slope.
std::optional<StationPrompt> checkStationChoice(std::string_view stationText);

} // namespace core
