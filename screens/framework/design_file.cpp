/*
 * Turns a window's state into design-file JSON and back. Reading runs nested checks (format and
 * version, window, then each control and memory slot); each throws `Unreadable` carrying the
 * user's sentence at the first fault, and `readDesignFile` turns that into its string result.
 * Nothing reaches a window while reading. Only `applyDesignFile` then copies the checked state
 * onto a window its load step has just filled.
 */
#include "screens/framework/design_file.h"

#include <nlohmann/json.hpp>

namespace screens {
namespace {

using Json = nlohmann::ordered_json;

/// A file that cannot be opened; its text is the message the user reads.
struct Unreadable {
    std::string why;
};

// Throwing lets a check at any depth end the whole read at once; `readDesignFile` is where it is
// caught.
[[noreturn]] void unreadable(std::string why) {
    throw Unreadable{std::move(why)};
}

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
    return object.contains(key) ? stringMember(object, key, what) : std::string();
}

void checkFormat(const Json& file) {
    if (!file.is_object() || !file.contains("format") || file["format"] != kDesignFormat)
        unreadable("The file is not a design of this program.");
    const Json& version = member(file, "version", "format version");
    if (!version.is_number_integer())
        unreadable("The file is damaged: its format version is not a whole number.");
    // Accepted versions run from 1 to `kDesignFormatVersion`: with that at 1, a file of version 2
    // is called newer and one of version 0 damaged.
    if (version.get<long long>() > kDesignFormatVersion)
        unreadable("The file was saved by a newer version of the program (design format " +
                   std::to_string(version.get<long long>()) + "); this version reads format " +
                   std::to_string(kDesignFormatVersion) + " and older.");
    if (version.get<long long>() < 1)
        unreadable("The file is damaged: its format version is not one this program wrote.");
}

WindowId windowOf(const Json& file) {
    const std::string name = stringMember(file, "window", "window");
    const auto window = windowNamed(name);
    if (!window)
        unreadable("The file belongs to no window of this program (\"" + name + "\").");
    return *window;
}

SavedControl savedControl(const Json& entry, const std::string& name) {
    if (!entry.is_object())
        unreadable("The file is damaged: the control " + name + " is not described.");
    SavedControl c;
    c.text = stringMember(entry, "text", "text of " + name);
    // `size()` counts UTF-8 bytes, so a text of 32767 bytes passes and one of 32768 is refused.
    if (c.text.size() > kLongestFieldText)
        unreadable("The file holds a text of " + std::to_string(c.text.size()) + " characters for " + name +
                   "; a field takes at most " + std::to_string(kLongestFieldText) + ".");
    const Json& shown = member(entry, "visible", "visibility of " + name);
    if (!shown.is_boolean())
        unreadable("The file is damaged: the visibility of " + name + " is not true or false.");
    c.shown = shown.get<bool>();
    return c;
}

void readState(const Json& state, const WindowDef& def, DesignFile& out) {
    if (!state.is_object())
        unreadable("The file is damaged: its window state is not described.");
    const Json& controls = member(state, "controls", "controls");
    if (!controls.is_object())
        unreadable("The file is damaged: its controls are not described.");
    // Controls the file leaves out are not put in `out.controls`, so applying the file leaves them
    // as the load step set them.
    for (const auto& [name, entry] : controls.items()) {
        const auto id = findControl(def, name);
        if (!id)
            unreadable("The file names a control the window " + std::string(def.ident) +
                       " does not have: " + name + ".");
        out.controls[*id] = savedControl(entry, name);
    }
    // The memory array may be absent; when present it must hold exactly `memorySlots` texts, so an
    // array of 3 for a window of 2 slots is refused.
    if (!state.contains("memory"))
        return;
    const Json& memory = state["memory"];
    if (!memory.is_array() || memory.size() != static_cast<std::size_t>(def.memorySlots))
        unreadable("The file is damaged: what the window keeps beyond its controls does not fit it.");
    for (const Json& kept : memory) {
        if (!kept.is_string())
            unreadable("The file is damaged: what the window keeps beyond its controls is not text.");
        out.memory.push_back(kept.get<std::string>());
    }
}

} // namespace

std::string designFileText(const WindowState& w, const DesignFileHeader& header) {
    const WindowDef& def = w.def();
    Json controls = Json::object();
    // Keys are the display form of each window id, written in table order because the JSON type
    // keeps insertion order.
    for (int id = 0; id < w.size(); ++id)
        controls[displayName(def.controls[static_cast<std::size_t>(id)].ident)] =
            Json{{"text", w[id].text}, {"visible", w[id].shown}};
    Json memory = Json::array();
    for (int slot = 0; slot < def.memorySlots; ++slot)
        memory.push_back(w.remembered(slot));
    const Json file{{"format", kDesignFormat},
                    {"version", kDesignFormatVersion},
                    {"program", header.program},
                    {"saved", header.savedAt},
                    {"window", def.ident},
                    {"plot", header.plotName},
                    {"state", Json{{"controls", controls}, {"memory", memory}}}};
    // A text that is not valid UTF-8 (a field typed with another encoding) is kept as well as JSON
    // allows rather than losing the whole file.
    return file.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::variant<DesignFile, std::string> readDesignFile(std::string_view text, BehaviourLookup behaviours) {
    try {
        const Json file = Json::parse(text.begin(), text.end());
        checkFormat(file);
        DesignFile out;
        out.window = windowOf(file);
        out.header.program = optionalString(file, "program", "program");
        out.header.savedAt = optionalString(file, "saved", "saving time");
        out.header.plotName = optionalString(file, "plot", "plot name");
        // The window's table comes from the lookup passed in, so the control names and the memory
        // size are checked against whatever behaviours the caller supplies.
        readState(member(file, "state", "window state"), behaviours(out.window).def, out);
        return out;
    } catch (const Unreadable& u) {
        return u.why;
    } catch (const Json::parse_error&) {
        // `parse_error` derives from `Json::exception`, so it must be caught first to get its own
        // message.
        return std::string("The file is not a design of this program: it is not JSON text.");
    } catch (const Json::exception&) {
        // Any other library error, such as a type error from comparing the format member, ends
        // here as a damaged file.
        return std::string("The file is damaged: it cannot be read as a design.");
    }
}

// The ids and the memory count were checked against the table of `file.window`, so `fresh` must be
// a state of that window.
void applyDesignFile(const DesignFile& file, WindowState& fresh) {
    for (const auto& [id, saved] : file.controls) {
        fresh[id].text = saved.text;
        fresh[id].shown = saved.shown;
    }
    for (std::size_t slot = 0; slot < file.memory.size(); ++slot)
        fresh.remember(static_cast<int>(slot), file.memory[slot]);
}

} // namespace screens
