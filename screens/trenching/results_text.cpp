/*
 * Builds a window's Copy Results text: the caption, " - " and the file name when one is given,
 * then one line per table column of this window, in table order.
 */
#include "screens/trenching/results_text.h"

#include "screens/accessibility.h"
#include "screens/trenching/design_record.h"
#include "screens/trenching/record_columns.h"

namespace screens::record {

std::string resultsText(const WindowState& window, std::string_view fileName) {
    const WindowDef& def = window.def();
    std::string text(def.caption);
    if (!fileName.empty())
        text.append(" - ").append(fileName);
    text += "\n";
    const trenching::DesignerPanel* designer =
        def.id == WindowId::designWindow ? designerOnScreen(window) : nullptr;
    for (const Column& column : kColumns) {
        if (column.window != def.id)
            continue;
        const int id = controlOf(column, designer);
        if (id == trenching::kNoControl || !window.onScreen(id))
            continue;
        const ControlDef& c = window.control(id);
        const std::string& shown = window[id].text;
        // An uncaptioned control still showing its defined text has not been written, so it is
        // skipped along with empty ones.
        if (shown.empty() || (c.caption.empty() && shown == c.text))
            continue;
        text += c.caption.empty() ? shown : accessibleName(c) + ": " + shown;
        text += "\n";
    }
    return text;
}

} // namespace screens::record
