#pragma once
// A window as data: one row per control, read alike by the Qt builder and the scenario driver.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace screens {

enum class Kind {
    Label,    // a text the program writes
    Field,    // a text box the user types into
    List,     // an editable drop-down list
    Button,   // a command button
    Panel,    // a picture box: its background carries captions, it holds other controls
    Document, // a container that holds a manual
};

/// Place and size in twips, relative to the parent (15 twips make one pixel at 100 %).
struct Twips {
    int left = 0, top = 0, width = 0, height = 0;
};

struct Font {
    std::string_view family = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;
    bool italic = false;
};

enum class Align { Left, Centre, Right };

/// 0xRRGGBB, or `kSystemColour` for the toolkit's own colour of that kind of control.
using Colour = std::int32_t;
inline constexpr Colour kSystemColour = -1;

inline constexpr int kOnWindow = -1;

struct ControlDef {
    std::string_view name;  // what code calls it: "continuousCostPerHectareRs"
    std::string_view ident; // its window id, as scenario files name it
    Kind kind = Kind::Label;
    int parent = kOnWindow; // index of the holding panel in the same table
    Twips place;
    std::string_view text; // caption of a button, start text of a field, label or list
    // The name of the control as the user reads it beside it (a field, a list, a value label), or
    // what a button or panel is for where its own text does not say: messages and screen readers
    // name it by this.
    std::string_view caption;
    std::string_view description; // a drawing: what it shows, for screen readers
    Font font;
    Colour ink = kSystemColour;
    Colour paper = kSystemColour;
    Align align = Align::Left;
    bool shown = true;      // visible at load, before the load step runs
    bool wrap = true;       // labels: wrap long texts
    bool stateOnly = false; // a value the window keeps for its own later actions: never displayed

    // Builder steps, so a table row reads like the description of the control.
    constexpr ControlDef& in(int panel) { return parent = panel, *this; }
    constexpr ControlDef& at(int l, int t, int w, int h) { return place = {l, t, w, h}, *this; }
    constexpr ControlDef& says(std::string_view s) { return text = s, *this; }
    constexpr ControlDef& named(std::string_view s) { return caption = s, *this; }
    constexpr ControlDef& described(std::string_view s) { return description = s, *this; }
    constexpr ControlDef& face(std::string_view family, double points, bool b = false, bool i = false) {
        return font = {family, points, b, i}, *this;
    }
    constexpr ControlDef& sans(double points, bool b = false, bool i = false) {
        return face("MS Sans Serif", points, b, i);
    }
    constexpr ControlDef& arial(double points, bool b = false, bool i = false) {
        return face("Arial", points, b, i);
    }
    constexpr ControlDef& colours(Colour fg, Colour bg) { return ink = fg, paper = bg, *this; }
    constexpr ControlDef& centred() { return align = Align::Centre, *this; }
    constexpr ControlDef& hidden() { return shown = false, *this; }
    constexpr ControlDef& oneLine() { return wrap = false, *this; }
    constexpr ControlDef& keptOutOfSight() { return stateOnly = true, *this; }
};

constexpr ControlDef make(Kind k) {
    ControlDef d;
    d.kind = k;
    return d;
}
constexpr ControlDef label() {
    return make(Kind::Label);
}
constexpr ControlDef field() {
    return make(Kind::Field);
}
constexpr ControlDef list() {
    return make(Kind::List);
}
constexpr ControlDef button() {
    return make(Kind::Button);
}
constexpr ControlDef panel() {
    return make(Kind::Panel);
}
constexpr ControlDef document() {
    return make(Kind::Document);
}

// Colours the windows use.
namespace colour {
inline constexpr Colour white = 0xFFFFFF;
inline constexpr Colour black = 0x000000;
inline constexpr Colour red = 0xFF0000;
inline constexpr Colour darkRed = 0x800000;
inline constexpr Colour yellow = 0xFFFF00;
inline constexpr Colour lightYellow = 0xFFFFC0;
inline constexpr Colour green = 0x00FF00;
inline constexpr Colour blue = 0x0000FF;
inline constexpr Colour navy = 0x000080;
inline constexpr Colour windowGrey = 0xF0F0F0;
} // namespace colour

/// The name the screens give a control: the identifier, with a trailing "_N" written "(N)".
std::string displayName(std::string_view ident);

/// The program's windows, in the order of WindowId. Each name is the window's value of WindowId and
/// the function that gives its behaviour (screens/framework/windows.h): a window added here is
/// counted and registered with nothing else to raise by hand.
#define SCREENS_WINDOWS(X)                                                                                   \
    X(splashWindow)                                                                                          \
    X(choicePage)                                                                                            \
    X(designWindow)                                                                                          \
    X(pitWindow)                                                                                             \
    X(technicalManualWindow)                                                                                 \
    X(operationalManualWindow)

#define SCREENS_WINDOW_ID(name) name,
enum class WindowId { SCREENS_WINDOWS(SCREENS_WINDOW_ID) };
#undef SCREENS_WINDOW_ID
#define SCREENS_COUNT_WINDOW(name) +1
inline constexpr int kWindowCount = 0 SCREENS_WINDOWS(SCREENS_COUNT_WINDOW);
#undef SCREENS_COUNT_WINDOW

enum class Frame { FixedDialog, Resizable };

struct WindowDef {
    WindowId id{};
    std::string_view ident{};              // the window id, as scenario files name it: "Trenching"
    std::string_view name{};               // what code and scripts may call it too: "designWindow"
    std::string_view caption{};            // the title bar
    int clientWidth = 0, clientHeight = 0; // twips
    Frame frame = Frame::Resizable;
    bool centred = false;
    int clientLeft = -1, clientTop = -1; // twips from the screen's corner, or -1: the system's choice
    std::span<const ControlDef> controls{};
    /// Texts the window keeps for its own later actions beyond what its controls show, by slot.
    int memorySlots = 0;
};

} // namespace screens

// A window's control table is written once, as an X-macro of rows `X(name, windowId, row)`: the
// name by meaning that code uses, the window id that scenario files and the program's older
// documents use, and the row. From it come the identifiers handlers use (an enum of the names) and
// the table the builder and the driver read, so the two cannot drift apart.
#define SCREENS_CONTROL_ID(name, ident, row) name,
#define SCREENS_CONTROL_ROW(name, ident, row) ::screens::withNames(row, #name, #ident),

namespace screens {
constexpr ControlDef withNames(ControlDef row, std::string_view name, std::string_view ident) {
    row.name = name;
    row.ident = ident;
    return row;
}
} // namespace screens
