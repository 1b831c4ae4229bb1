/*
 * Turns a window's state into a design file's JSON text, and reads such text back into a
 * DesignFile that is later put on a window. Writing takes every control's text and visibility and
 * every memory slot, and, for the design window only, the record's named inputs and results.
 * Reading checks the format and version, finds the window, then reads the header, inputs, results
 * and state in that order. It stops at the first fault by throwing Unreadable, which
 * readDesignFile turns into the one sentence it returns. Nothing reaches a window until
 * restoreDesign or applyDesignFile is given the finished DesignFile.
 */
#include "screens/documents/design_file.h"

#include "screens/trenching/record_presses.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace screens {
namespace {

using Json = nlohmann::ordered_json;

/// A file that cannot be opened; its text is the message the user reads.
struct Unreadable {
    // The sentence readDesignFile returns in place of a file.
    std::string why;
};

[[noreturn]] void unreadable(std::string why) {
    throw Unreadable{std::move(why)};
}

// What a plot's name, being a file's name, cannot hold; safePlotName() mends what plotNameFault() finds.
bool isFolderSeparator(char c) {
    return c == '/' || c == '\\';
}
bool isControlCharacter(char c) {
    const auto u = static_cast<unsigned char>(c);
    // Bytes below 0x20 and the byte 0x7F count; every byte of a multi-byte UTF-8 character is 0x80
    // or above, so such characters pass.
    return u < 0x20 || u == 0x7F;
}
bool isDotsAlone(std::string_view name) {
    // True for ".", ".." or "..."; false for the empty name, which stays allowed.
    return !name.empty() && name.find_first_not_of('.') == std::string_view::npos;
}

// Finds a key or refuses the file, naming the missing part by `what`; the reference returned
// points into `object`.
const Json& member(const Json& object, const char* key, std::string_view what) {
    const auto at = object.find(key);
    if (at == object.end())
        unreadable("The file is damaged: it has no " + std::string(what) + ".");
    return *at;
}

std::string stringMember(const Json& object, const char* key, std::string_view what) {
    const Json& value = member(object, key, what);
    if (!value.is_string())
        unreadable("The file is damaged: its " + std::string(what) + " is not a text.");
    return value.get<std::string>();
}

/// The header's texts are optional for a file written by another program; when present they are texts.
std::string optionalString(const Json& object, const char* key, std::string_view what) {
    // An absent key gives the empty text, but a present one that is not a string still refuses the
    // file.
    return object.contains(key) ? stringMember(object, key, what) : std::string();
}

void checkFormat(const Json& file) {
    // The format name is checked first, so a foreign JSON file is called foreign rather than
    // damaged.
    if (!file.is_object() || !file.contains("format") || file["format"] != kDesignFormat)
        unreadable("The file is not a design of this program.");
    const Json& version = member(file, "version", "format version");
    if (!version.is_number_integer())
        unreadable("The file is damaged: its format version is not a whole number.");
    // For example, version 2 read by a program whose kDesignFormatVersion is 1 gives the
    // newer-version sentence naming both numbers; a version of 0 or less is called damaged
    // instead.
    if (version.get<long long>() > kDesignFormatVersion)
        unreadable("The file was saved by a newer version of the program (design format " +
                   std::to_string(version.get<long long>()) + "); this version reads format " +
                   std::to_string(kDesignFormatVersion) + " and older.");
    if (version.get<long long>() < 1)
        unreadable("The file is damaged: its format version is not one this program wrote.");
}

WindowId windowOf(const Json& file) {
    // The window key must be a string naming a window that windowNamed knows.
    const std::string name = stringMember(file, "window", "window");
    const auto window = windowNamed(name);
    if (!window)
        unreadable("The file belongs to no window of this program (\"" + name + "\").");
    return *window;
}

// A text no field could hold refuses the file, whichever part of it holds the text.
void checkFitsAField(const std::string& text, const std::string& name) {
    // Counts UTF-16 units, not bytes: 20000 four-byte characters make 40000 units and are refused,
    // while 30000 two-byte characters (60000 bytes) make 30000 units and fit.
    if (const std::size_t length = fieldLength(text); length > kLongestFieldText)
        unreadable("The file holds a text of " + std::to_string(length) + " characters for " + name +
                   "; a field takes at most " + std::to_string(kLongestFieldText) + ".");
}

SavedControl savedControl(const Json& entry, const std::string& name) {
    if (!entry.is_object())
        unreadable("The file is damaged: the control " + name + " is not described.");
    SavedControl c;
    // Both keys are required: the text must be a string that fits a field, and the visibility must
    // be a JSON boolean, not 0 or 1.
    c.text = stringMember(entry, "text", "text of " + name);
    checkFitsAField(c.text, name);
    const Json& shown = member(entry, "visible", "visibility of " + name);
    if (!shown.is_boolean())
        unreadable("The file is damaged: the visibility of " + name + " is not true or false.");
    c.shown = shown.get<bool>();
    return c;
}

void readState(const Json& state, const WindowDef& def, DesignFile& out) {
    // Set before any check; if a check throws, `out` is dropped along with it.
    out.hasState = true;
    if (!state.is_object())
        unreadable("The file is damaged: its window state is not described.");
    const Json& controls = member(state, "controls", "controls");
    if (!controls.is_object())
        unreadable("The file is damaged: its controls are not described.");
    // An unknown control name refuses the whole file rather than being skipped. Controls the file
    // leaves out get no entry in out.controls.
    for (const auto& [name, entry] : controls.items()) {
        const auto id = findControl(def, name);
        if (!id)
            unreadable("The file names a control the window " + std::string(def.ident) +
                       " does not have: " + name + ".");
        out.controls[*id] = savedControl(entry, name);
    }
    // Memory is optional; when it is absent, out.memory stays empty.
    if (!state.contains("memory"))
        return;
    // A file of an older version of the window keeps fewer slots; the rest stay empty.
    const Json& memory = state["memory"];
    // More entries than the window has slots refuse the file. Fewer are allowed: 2 entries for a
    // window with 3 slots fill slots 0 and 1.
    if (!memory.is_array() || memory.size() > static_cast<std::size_t>(def.memorySlots))
        unreadable("The file is damaged: what the window keeps beyond its controls does not fit it.");
    for (const Json& kept : memory) {
        if (!kept.is_string())
            unreadable("The file is damaged: what the window keeps beyond its controls is not text.");
        out.memory.push_back(kept.get<std::string>());
    }
}

// --- the named inputs and results -----------------------------------------------------------------

// A named value's text: a text as it is, a number as JSON writes it ("125", "12.5").
std::string namedText(const Json& value, const std::string& name, std::string_view what) {
    std::string text;
    if (value.is_string())
        text = value.get<std::string>();
    else if (value.is_number())
        text = value.dump();
    else
        unreadable("The file is damaged: its " + std::string(what) + " " + name +
                   " is neither a text nor a number.");
    // The length check applies to numbers as well as texts, after they are turned into text.
    checkFitsAField(text, name);
    return text;
}

void checkPlotName(const std::string& name) {
    if (const auto fault = plotNameFault(name))
        unreadable(*fault);
}

void readInputs(const Json& inputs, DesignFile& out) {
    if (!inputs.is_object())
        unreadable("The file is damaged: its inputs are not described.");
    // Needs out.window to be set already; readDesignFile calls this only after it has found the
    // window.
    if (out.window != WindowId::designWindow)
        unreadable("The file holds named inputs, which only the design window has.");
    for (const auto& [name, value] : inputs.items()) {
        const auto column = record::inputColumnNamed(name);
        if (!column)
            unreadable("The file names an input the design window does not have: " + name + ".");
        // An input already filled refuses the file rather than being overwritten.
        if (out.inputs[*column])
            unreadable("The file names the input " + std::string(record::columnOf(*column).name) + " twice.");
        out.inputs[*column] = namedText(value, name, "input");
    }
    std::string why;
    // choicesOf judges the inputs as a whole and, when they fail, fills `why` with the reason.
    if (!record::choicesOf(out.inputs, why))
        unreadable("The file's inputs cannot be designed: " + why + ".");
    // The plot column names the plot when the file names none of its own.
    if (const auto& plot = out.inputs[record::InputColumn::Plot]; plot && out.header.plotName.empty()) {
        // Checked before it is taken, so a plot column holding a folder part refuses the file.
        checkPlotName(*plot);
        out.header.plotName = *plot;
    }
}

// The result a name gives, a figure or the advice, status, warnings or error; never the plot.
const record::Column* resultNamed(std::string_view name) {
    // A linear search in which the first matching column wins.
    for (const record::Column* c : record::kOutputColumns)
        if (c->name == name && c->role != record::Role::Name)
            return c;
    return nullptr;
}

void readResults(const Json& results, DesignFile& out) {
    if (!results.is_object())
        unreadable("The file is damaged: its results are not described.");
    if (out.window != WindowId::designWindow)
        unreadable("The file holds named results, which only the design window has.");
    for (const auto& [name, value] : results.items()) {
        const record::Column* c = resultNamed(name);
        if (!c)
            unreadable("The file names a result the design window does not have: " + name + ".");
        // A null result is skipped, so a figure that was saved as null for an empty text reads
        // back empty.
        if (value.is_null())
            continue;
        std::string text = namedText(value, name, "result");
        switch (c->role) {
        case record::Role::Shown:
            out.results.figures[static_cast<std::size_t>(*c->figure)] = std::move(text);
            break;
        case record::Role::Advice: out.results.advice = std::move(text); break;
        case record::Role::Status: out.results.status = std::move(text); break;
        // Warnings read back as one entry, because writing joined them into a single text.
        case record::Role::Warnings: out.results.warnings = {std::move(text)}; break;
        case record::Role::Error: out.results.error = std::move(text); break;
        default: break;
        }
    }
}

// A figure that is a number is written as a JSON number when JSON writes it back with the very digits
// the window shows; any other text is a string, and an empty one null, as the batch's JSON lines have it.
Json figureValue(const std::string& text) {
    // For example, "12.5" parses and dumps as "12.5", so it is written as the number 12.5. "12.50"
    // dumps as "12.5", so it stays a string and keeps the trailing zero the window shows.
    if (text.empty())
        return nullptr;
    // With exceptions off, a text that is not JSON gives a discarded value, which is_number
    // rejects, instead of throwing.
    const Json number = Json::parse(text, nullptr, false);
    if (number.is_number() && number.dump() == text)
        return number;
    return text;
}

Json textOrNull(const std::string& text) {
    return text.empty() ? Json(nullptr) : Json(text);
}

Json inputsJson(const record::RecordInputs& inputs) {
    Json out = Json::object();
    for (const record::Column* c : record::kInputColumns)
        if (const auto& cell = inputs[*c->input]; cell && c->role != record::Role::Name)
            out[std::string(c->name)] = *cell;
    return out;
}

Json resultsJson(const record::RecordResults& shown, const record::RecordResults* run) {
    Json out = Json::object();
    for (const record::Column* c : record::kOutputColumns) {
        const std::string name(c->name);
        switch (c->role) {
        // Shown figures, advice and status always come from the window; warnings and error are
        // written only when a run is given, otherwise their keys are absent rather than null.
        case record::Role::Shown: out[name] = figureValue(shown[*c->figure]); break;
        case record::Role::Advice: out[name] = textOrNull(shown.advice); break;
        case record::Role::Status: out[name] = textOrNull(shown.status); break;
        case record::Role::Warnings:
            if (run) {
                std::string joined;
                for (const auto& w : run->warnings)
                    record::appendJoined(joined, w);
                out[name] = textOrNull(joined);
            }
            break;
        case record::Role::Error:
            if (run)
                out[name] = textOrNull(run->error);
            break;
        default: break;
        }
    }
    return out;
}

} // namespace

std::string designFileText(const WindowState& w, const DesignFileHeader& header,
                           const record::RecordResults* run) {
    const WindowDef& def = w.def();
    Json controls = Json::object();
    // Every control is written under its display name in the table's order, and every slot up to
    // def.memorySlots, so a saved file holds the window's whole state.
    for (int id = 0; id < w.size(); ++id)
        controls[displayName(def.controls[static_cast<std::size_t>(id)].ident)] =
            Json{{"text", w[id].text}, {"visible", w[id].shown}};
    Json memory = Json::array();
    for (int slot = 0; slot < def.memorySlots; ++slot)
        memory.push_back(w.remembered(slot));
    Json file{{"format", kDesignFormat},   {"version", kDesignFormatVersion},
              {"program", header.program}, {"saved", header.savedAt},
              {"window", def.ident},       {"plot", safePlotName(header.plotName)}};
    if (def.id == WindowId::designWindow) {
        // Only the design window has a record; readRecord takes it from the window as it is shown.
        const record::DesignRecord shown = record::readRecord(w);
        file["inputs"] = inputsJson(shown.inputs);
        file["results"] = resultsJson(shown.results, run);
    }
    // ordered_json keeps insertion order, so the state follows the inputs and results in the text.
    file["state"] = Json{{"controls", controls}, {"memory", memory}};
    // A text that is not valid UTF-8 (a field typed with another encoding) is kept as well as JSON
    // allows rather than losing the whole file.
    return file.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::variant<DesignFile, std::string> readDesignFile(std::string_view text, BehaviourLookup behaviours) {
    // Parse errors, the file's own faults and any other JSON error each become one sentence; none
    // of them reaches the caller as an exception.
    try {
        const Json file = Json::parse(text.begin(), text.end());
        checkFormat(file);
        DesignFile out;
        // A file of named inputs alone belongs to the design window, the one that has them.
        const bool inputsOnly = file.contains("inputs") && !file.contains("state");
        // When a window key is present, it is still read and checked, even in a file of inputs
        // alone.
        out.window = inputsOnly && !file.contains("window") ? WindowId::designWindow : windowOf(file);
        out.header.program = optionalString(file, "program", "program");
        out.header.savedAt = optionalString(file, "saved", "saving time");
        out.header.plotName = optionalString(file, "plot", "plot name");
        // The header's plot name is checked before the inputs, which take the plot column only
        // when this name is empty.
        checkPlotName(out.header.plotName);
        if (file.contains("inputs"))
            readInputs(file["inputs"], out);
        if (file.contains("results"))
            readResults(file["results"], out);
        // For a file of inputs alone no state is read and hasState stays false, so restoreDesign
        // designs the window from its inputs. Otherwise the state is checked against the table of
        // the window found above.
        if (!inputsOnly)
            readState(member(file, "state", "window state"), behaviours(out.window).def, out);
        return out;
    } catch (const Unreadable& u) {
        return u.why;
    } catch (const Json::parse_error&) {
        return std::string("The file is not a design of this program: it is not JSON text.");
    } catch (const Json::exception&) {
        return std::string("The file is damaged: it cannot be read as a design.");
    }
}

std::size_t fieldLength(std::string_view utf8) {
    std::size_t units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        // For example, "a", then "é", then one emoji take 1+2+4 bytes and count 1+1+2 = 4 units.
        if ((byte & 0xC0) != 0x80) // a character starts here; four bytes take a surrogate pair
            units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

std::uintmax_t largestDesignFileBytes() {
    // A text's UTF-16 unit is at most six bytes in the file (a "\uXXXX" escape); a kilobyte more an
    // entry covers its name, keys and layout, and 64 KiB the header.
    constexpr std::uintmax_t kEntryBytes = kLongestFieldText * 6 + 1024;
    std::uintmax_t entries = 0;
    for (int w = 0; w < kWindowCount; ++w) {
        const WindowDef& def = behaviourOf(static_cast<WindowId>(w)).def;
        // The largest single window counts, not the sum over windows, because a file holds one
        // window.
        entries = std::max<std::uintmax_t>(entries,
                                           def.controls.size() + static_cast<std::size_t>(def.memorySlots));
    }
    entries += 2 * record::kColumns.size(); // the named inputs and results beside the state
    // For example, 104 controls and slots plus 2 * 20 columns make 144 entries, a limit of 144 *
    // 197626 + 65536 bytes.
    return entries * kEntryBytes + 64 * 1024;
}

std::optional<std::string> plotNameFault(std::string_view name) {
    // The checks run in order and only the first fault found is reported; the empty name passes
    // every check.
    if (std::any_of(name.begin(), name.end(), isFolderSeparator))
        return "The file's plot name \"" + std::string(name) +
               "\" holds a folder part; a plot's name is a file's name and takes no '/' or '\\'.";
    if (std::any_of(name.begin(), name.end(), isControlCharacter))
        return std::string("The file's plot name holds a control character; a plot's name is a file's name.");
    if (isDotsAlone(name))
        return "The file's plot name \"" + std::string(name) +
               "\" is dots alone; a plot's name is a file's name.";
    return std::nullopt;
}

std::string safePlotName(std::string_view name) {
    std::string safe(name);
    // Each bad character becomes '-' in place, keeping the length: "a/b" becomes "a-b", and ".."
    // becomes empty.
    for (char& c : safe)
        if (isFolderSeparator(c) || isControlCharacter(c))
            c = '-';
    if (isDotsAlone(safe))
        safe.clear();
    return safe;
}

std::vector<Message> restoreDesign(Session& session, const DesignFile& file) {
    // A file with state opens the window afresh and applies the state inside the load. Without
    // state, the window opens afresh with nothing applied; a failure is returned, otherwise
    // designInSession types the inputs and collects the messages its presses show.
    if (file.hasState)
        return session.openAfresh(file.window, [&file](WindowState& fresh) { applyDesignFile(file, fresh); });
    if (auto failed = session.openAfresh(file.window, [](WindowState&) {}); !failed.empty())
        return failed;
    std::vector<Message> shown;
    record::designInSession(session, file.inputs, &shown);
    return shown;
}

void applyDesignFile(const DesignFile& file, WindowState& fresh) {
    // Only the controls the file names are written, and the others keep what the load step gave
    // them; the ids come from findControl on this window's table.
    for (const auto& [id, saved] : file.controls) {
        fresh[id].text = saved.text;
        fresh[id].shown = saved.shown;
    }
    // Slots beyond the file's count keep what the load left in them.
    for (std::size_t slot = 0; slot < file.memory.size(); ++slot)
        fresh.remember(static_cast<int>(slot), file.memory[slot]);
}

} // namespace screens
