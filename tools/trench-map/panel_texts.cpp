/*
 * Drives one design window to recover the texts a plot's design took. The constructor opens the
 * window once in a Session and keeps a pointer to its fresh state beside a working copy. Each read
 * restores the copy to that fresh state, types the plot's watershed-page cells, presses the soil
 * button and then the trench button picked by the plot's soil, layout and section, types the
 * trench-panel cells, and reads the fields back. A refused press ends the read with the texts
 * gathered up to that point.
 */
#include "tools/trench-map/panel_texts.h"

#include "screens/trenching/controls.h"
#include "screens/trenching/design_record.h"
#include "screens/trenching/designer_panel.h"
#include "screens/trenching/record_presses.h"

#include <optional>
#include <utility>

namespace tools::map {
namespace {

namespace tr = screens::trenching;
using batch::Column;
using batch::InputColumn;
using screens::record::choiceOf;
using screens::record::onTrenchPanel;
using screens::record::onWatershedPage;

} // namespace

// `fresh` points into the session's own window and is never changed; every typing and press goes
// to `working`, which stays empty when the window could not be opened.
struct PanelReader::Window {
    screens::Session session;
    const screens::WindowState* fresh = nullptr;
    std::optional<screens::WindowState> working;
    const screens::WindowBehaviour& behaviour = screens::behaviourOf(screens::WindowId::designWindow);

    // A press on the working state; false when the window refuses it or it reaches beyond the window.
    bool press(int control) {
        // Checks that the control is on screen before building an Action, and turns any exception
        // from the window's click into a refusal, so a plot the window rejects never throws out of
        // read.
        if (!working->onScreen(control))
            return false;
        screens::Action action(*working);
        try {
            behaviour.click(action, control);
        } catch (...) {
            return false;
        }
        return true;
    }

    // Writes only the columns `where` accepts, and only a cell the plot filled, into a field the
    // panel has and shows; an empty cell leaves the window's own start text in place.
    void type(const batch::PlotInputs& inputs, const tr::DesignerPanel& p, bool (*where)(const Column&)) {
        for (const Column* c : batch::kInputColumns) {
            if (!where(*c))
                continue;
            const int field = screens::record::fieldOf(*c, p);
            const auto& cell = inputs[*c->input];
            if (field != tr::kNoControl && cell && working->onScreen(field))
                (*working)[field].text = *cell;
        }
    }
};

PanelReader::PanelReader() : window_(std::make_unique<Window>()) {
    // Only an empty result from open counts as success; on any other result `working` stays unset
    // and every read returns the plot's cells alone.
    if (window_->session.open(screens::WindowId::designWindow).empty()) {
        window_->fresh = window_->session.window(screens::WindowId::designWindow);
        window_->working.emplace(*window_->fresh);
        window_->working->noteWrites();
    }
}

PanelReader::~PanelReader() = default;

InputTexts PanelReader::read(const batch::PlotInputs& inputs) {
    InputTexts texts;
    // Starts from the plot's own cells, with blanks as empty text, so that every early return
    // below still yields a full set of texts.
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = inputs.cells[i].value_or("");
    const auto soil = choiceOf(inputs, InputColumn::Soil);
    const auto layout = choiceOf(inputs, InputColumn::Layout);
    const auto section = choiceOf(inputs, InputColumn::Section);
    for (const auto& [column, choice] :
         {std::pair{InputColumn::Soil, soil}, std::pair{InputColumn::Layout, layout},
          std::pair{InputColumn::Section, section}}) {
        // A chosen column is shown as a word: choice 0 takes the column's first word, any other
        // choice its second.
        const Column& c = batch::columnOf(column);
        if (choice)
            texts[static_cast<std::size_t>(column)] =
                std::string(*choice == 0 ? c.choice.first : c.choice.second);
    }
    Window& w = *window_;
    // Without an open window, or with any of the three choices unknown, no variant can be picked
    // and no buttons pressed.
    if (!w.working || !soil || !layout || !section)
        return texts;
    // Each plot starts again from the fresh state, so no typing or press from the previous plot
    // carries over.
    w.working->restore(*w.fresh);
    const screens::record::Variant& v = screens::record::variantOf({*soil, *layout, *section});
    // The watershed page as typed: a trench panel's opening may rewrite its soil depth for its own
    // steps (60 cm as just above 60).
    w.type(inputs, v.panel, onWatershedPage);
    // Read back before the presses below, which leave the watershed page.
    for (const Column* c : batch::kInputColumns)
        if (onWatershedPage(*c))
            texts[static_cast<std::size_t>(*c->input)] = std::as_const(*w.working)[c->control].text;
    // Soil choice 0 presses the black-soil button and any other choice presses the other-soil
    // button; the trench button only exists once a soil has been chosen.
    if (!w.press(*soil == 0 ? tr::blackSoilButton : tr::otherSoilButton) || !w.press(v.trenchButton))
        return texts;
    // The trench panel as opened, with the plot's cells typed over; a field the trench does not show
    // is not used.
    w.type(inputs, v.panel, onTrenchPanel);
    for (const Column* c : batch::kInputColumns) {
        if (!onTrenchPanel(*c))
            continue;
        const int field = screens::record::fieldOf(*c, v.panel);
        const bool used = field != tr::kNoControl && w.working->onScreen(field);
        // A field the trench does not show gives empty text, replacing whatever the plot's cell
        // held.
        texts[static_cast<std::size_t>(*c->input)] =
            used ? std::as_const(*w.working)[field].text : std::string();
    }
    return texts;
}

} // namespace tools::map
