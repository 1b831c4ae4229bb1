/*
 * Reads the result labels of the continuous panel back as numbers, refusing the press with a hint
 * of what to do when they hold none. Writes the core's new trench texts and the status line into
 * the panel.
 */
#include "screens/continuous_panel.h"

#include "screens/trenching_controls.h"

#include <string>

namespace screens {
using namespace trenching;

// The label has no caption of its own, so a text there that is not a number is named here.
double estimatedRunoffCm(const Action& a) {
    if (const auto q = core::num(a.text(Label11)))
        return *q;
    a.refuse("The estimated runoff is not a number: \"" + a.text(Label11) +
             "\". Estimate the runoff again on the watershed page.");
}

double calculatedResult(const Action& a, int label, std::string_view quantity) {
    // The caller passes the quantity's name, so one helper serves every result label, e.g. "The
    // depth shown is not a number".
    if (const auto x = core::num(a.text(label)))
        return *x;
    a.refuse("The " + std::string(quantity) + " shown is not a number: \"" + a.text(label) +
             "\". Press Calculate first.");
}

core::EmptyWidthFields emptyWidthFields(const Action& a) {
    return {a.isEmpty(Text2), a.isEmpty(Text22), a.isEmpty(Text23)};
}

void writeTrenchFields(Action& a, core::TrenchSection section, const core::TrenchFieldTexts& fields) {
    // Only fields for which the core gave a value are written; an absent value leaves that field's
    // text as it was.
    const auto write = [&](int id, const std::optional<core::DisplayedNumber>& value) {
        if (value)
            a.setText(id, value->text);
    };
    // The same width value lands in Text22 for a trapezoidal section and in Text2 for any other
    // section.
    write(section == core::TrenchSection::Trapezoidal ? Text22 : Text2, fields.width);
    write(Text23, fields.bottomWidth);
    write(Text3, fields.depth);
    write(Text8, fields.percentage);
}

void showStatus(Action& a, std::string_view text) {
    // The status label may be hidden, so it is shown along with each new text.
    a.show({Label155});
    a.setText(Label155, text);
}

} // namespace screens
