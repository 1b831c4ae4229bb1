/*
 * Builds the text a screen reader announces for a window's controls. accessibleName gives a
 * control's caption or, for a captionless button, its trimmed text without access-key marks.
 * accessibleDescription gives a captioned label's current text, or a panel's description followed
 * by the captioned label values shown on it.
 */
#include "screens/accessibility.h"

#include "core/numbers.h"

namespace screens {
namespace {

// "&Print" is read "Print"; "&&" stands for one '&'.
std::string withoutAccessKey(std::string_view caption) {
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // An '&' makes the loop skip to the next character, so "&&" yields one '&' and "&Print"
        // yields "Print"; a trailing '&' has no next character and is kept.
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        out += caption[i];
    }
    return out;
}

bool isNamedValue(const ControlDef& c) {
    return c.kind == Kind::Label && !c.caption.empty();
}

// The named figures a panel shows right now, in table order: "Plot width (m): 100; ...".
std::string figuresOn(const WindowState& window, int panel) {
    std::string figures;
    for (int id = 0; id < window.size(); ++id) {
        const ControlDef& c = window.control(id);
        const std::string& text = window[id].text;
        // Labels that are blank or hidden are left out, so no "caption: " appears without a value.
        if (c.parent != panel || !isNamedValue(c) || text.empty() || !window.onScreen(id))
            continue;
        figures += (figures.empty() ? "" : "; ") + std::string(c.caption) + ": " + text;
    }
    return figures;
}

} // namespace

std::string accessibleName(const ControlDef& c) {
    if (!c.caption.empty())
        return std::string(c.caption);
    if (c.kind == Kind::Button)
        return std::string(core::trimmed(withoutAccessKey(c.text)));
    return {};
}

std::string accessibleDescription(const WindowState& window, int control) {
    const ControlDef& c = window.control(control);
    if (isNamedValue(c))
        return window[control].text;
    if (c.kind != Kind::Panel || c.description.empty())
        return {};
    const std::string figures = figuresOn(window, control);
    // With no figures on screen, only the description is returned, with no trailing ". ".
    return std::string(c.description) + (figures.empty() ? "" : ". " + figures);
}

} // namespace screens
