// seed_from_script: writes the windows_fuzz input whose bytes decode to the steps of a scenario, so a
// worked example of the program (Submit, Calculate, the tools on the panels it shows) becomes a seed
// from which the fuzzer reaches the deep panels at once instead of guessing their order.
//
//   seed_from_script SCENARIO OUTPUT
//
// open, close, set and click lines become steps; expect and dump lines are skipped. A step the
// decoder cannot take (a text it never types, a field not on screen) is left out and reported, and
// the steps after it are encoded against the windows as the shortened sequence leaves them. At the
// end the bytes are decoded again and must give back exactly the steps kept.

#include "tests/support/random_actions.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

using namespace support;

struct Encoder {
    Session session;
    std::vector<std::uint8_t> bytes;
    std::vector<std::string> kept; // the steps encoded, as scenario lines

    void choice(std::size_t value, std::size_t n) {
        if (n > 256)
            bytes.push_back(static_cast<std::uint8_t>(value >> 8));
        bytes.push_back(static_cast<std::uint8_t>(value & 0xff));
    }

    void take(const Step& step) {
        kept.push_back(scriptLine(step));
        applyAndCheck(session, step);
    }
};

std::optional<WindowId> windowNamed(std::string_view name) {
    for (std::size_t i = 0; i < screens::kWindowCount; ++i)
        if (defOf(windowAt(i)).ident == name)
            return windowAt(i);
    return std::nullopt;
}

std::optional<ControlRef> controlNamed(std::string_view full) {
    const std::size_t dot = full.find('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    const auto w = windowNamed(full.substr(0, dot));
    if (!w)
        return std::nullopt;
    for (int id = 0; id < static_cast<int>(defOf(*w).controls.size()); ++id)
        if (controlName(*w, id) == full)
            return ControlRef{*w, id};
    return std::nullopt;
}

std::size_t indexOf(const std::vector<ControlRef>& refs, ControlRef at) {
    for (std::size_t i = 0; i < refs.size(); ++i)
        if (refs[i].window == at.window && refs[i].control == at.control)
            return i;
    return refs.size();
}

/// The text of a JSON string literal: quotes, backslashes, \t and \u00XX as scriptString writes them.
std::string unquoted(std::string_view literal) {
    std::string out;
    for (std::size_t i = 1; i + 1 < literal.size(); ++i) {
        if (literal[i] != '\\') {
            out += literal[i];
            continue;
        }
        const char e = literal[++i];
        if (e == 't')
            out += '\t';
        else if (e == 'u') {
            out += static_cast<char>(std::stoi(std::string(literal.substr(i + 1, 4)), nullptr, 16));
            i += 4;
        } else
            out += e;
    }
    return out;
}

bool encodeOpenOrClose(Encoder& e, bool open, std::string_view name) {
    const auto w = windowNamed(name);
    if (!w)
        return false;
    e.choice(open ? 0 : 1, 20);
    e.choice(static_cast<std::size_t>(*w), screens::kWindowCount);
    e.take({open ? Step::Kind::Open : Step::Kind::Close, *w, -1, {}});
    return true;
}

bool encodeType(Encoder& e, std::string_view name, const std::string& text) {
    const auto at = controlNamed(name);
    if (!at)
        return false;
    const std::vector<ControlRef> typable = typableControls(e.session);
    const std::size_t field = indexOf(typable, *at);
    if (field == typable.size())
        return false;
    const std::vector<std::string>& texts = interestingTexts();
    const std::vector<std::string>& entries = (*e.session.window(at->window))[at->control].items;
    const auto typed = std::find(texts.begin(), texts.end(), text);
    const auto entry = std::find(entries.begin(), entries.end(), text);
    if (typed == texts.end() && entry == entries.end())
        return false;
    const std::size_t pick = typed != texts.end()
                                 ? static_cast<std::size_t>(typed - texts.begin())
                                 : texts.size() + static_cast<std::size_t>(entry - entries.begin());
    e.choice(2, 20);
    e.choice(field, typable.size());
    e.choice(pick, texts.size() + entries.size());
    e.take({Step::Kind::Type, at->window, at->control, text});
    return true;
}

bool encodeClick(Encoder& e, std::string_view name) {
    const auto at = controlNamed(name);
    if (!at)
        return false;
    const std::vector<ControlRef> buttons = buttonsOnScreen(e.session);
    if (const std::size_t button = indexOf(buttons, *at); button < buttons.size()) {
        e.choice(8, 20);
        e.choice(button, buttons.size());
    } else { // not on screen, or no button: pressed as any control
        e.choice(18, 20);
        e.choice(static_cast<std::size_t>(at->window), screens::kWindowCount);
        const std::size_t count = defOf(at->window).controls.size();
        e.choice(static_cast<std::size_t>(at->control) + 1, count + 2);
    }
    e.take({Step::Kind::Click, at->window, at->control, {}});
    return true;
}

/// Encodes one scenario line; false when it is a step the decoder cannot take.
bool encodeLine(Encoder& e, const std::string& line) {
    std::istringstream in(line);
    std::string command, target;
    in >> command >> target;
    if (command == "open" || command == "close")
        return encodeOpenOrClose(e, command == "open", target);
    if (command == "click")
        return encodeClick(e, target);
    if (command == "set") {
        const std::size_t quote = line.find('"');
        return quote != std::string::npos && encodeType(e, target, unquoted(line.substr(quote)));
    }
    return true; // expectations and dumps are no steps
}

bool decodesBack(const Encoder& e) {
    ByteChooser choices(std::span<const std::uint8_t>(e.bytes.data(), e.bytes.size()));
    Session fresh;
    const RunReport run = runSteps(choices, e.kept.size() + 1, fresh);
    return run.script == e.kept;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: seed_from_script SCENARIO OUTPUT\n");
        return 2;
    }
    std::ifstream scenario(argv[1]);
    if (!scenario) {
        std::fprintf(stderr, "seed_from_script: cannot read %s\n", argv[1]);
        return 2;
    }
    Encoder e;
    std::size_t left = 0;
    for (std::string line; std::getline(scenario, line);)
        if (!encodeLine(e, line)) {
            std::fprintf(stderr, "left out: %s\n", line.c_str());
            ++left;
        }
    if (!decodesBack(e)) {
        std::fprintf(stderr, "seed_from_script: the bytes do not decode to the steps kept\n");
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(e.bytes.data()), static_cast<std::streamsize>(e.bytes.size()));
    std::fprintf(stderr, "%zu steps in %zu bytes, %zu lines left out\n", e.kept.size(), e.bytes.size(), left);
    return out ? 0 : 1;
}
