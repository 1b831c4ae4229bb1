#include "tools/trench-batch/plot_designer.h"

#include "screens/framework/session.h"
#include "screens/trenching/controls.h"
#include "screens/trenching/designer_panel.h"

#include <utility>

namespace tools::batch {
namespace {

using screens::ClickOutcome;
using screens::Session;
using screens::WindowId;
namespace tr = screens::trenching;

struct FieldOfColumn {
    InputColumn column;
    int control;
};

constexpr FieldOfColumn kWatershedFields[] = {
    {InputColumn::RainfallMm, tr::Text1},   {InputColumn::SlopePct, tr::Text4},
    {InputColumn::Cn2, tr::Text9},          {InputColumn::SoilDepthCm, tr::Text24},
    {InputColumn::PlotWidthM, tr::Text25},  {InputColumn::PlotLengthM, tr::Text26},
    {InputColumn::RowSpacingM, tr::Text28}, {InputColumn::PlantSpacingM, tr::Text27},
};

std::vector<FieldOfColumn> panelFields(const tr::DesignerPanel& p) {
    return {
        {InputColumn::PercentTrapped, p.fields.percentage},
        {InputColumn::WidthCm, p.fields.width},
        {InputColumn::TopWidthCm, p.fields.topWidth},
        {InputColumn::BottomWidthCm, p.fields.bottomWidth},
        {InputColumn::DepthCm, p.fields.depth},
        {InputColumn::CostRsPerM3, p.fields.cost},
        {InputColumn::GapM, p.fields.gap},
        {InputColumn::TrenchLengthM, p.fields.trenchLength},
    };
}

struct Variant {
    const tr::DesignerPanel& panel;
    int trenchButton;
};

// A choice cell: empty or left out takes the first choice, the window's own first button.
std::optional<int> choiceOf(const std::optional<std::string>& cell, std::string_view first,
                            std::string_view second) {
    if (!cell)
        return 0;
    const std::string value = trimmed(*cell);
    if (value == first)
        return 0;
    if (value == second)
        return 1;
    return std::nullopt;
}

std::string badChoice(std::string_view column, const std::string& value, std::string_view first,
                      std::string_view second) {
    return std::string(column) + " \"" + value + "\" is neither " + std::string(first) + " nor " +
           std::string(second);
}

std::string joined(const std::vector<std::string>& texts) {
    std::string all;
    for (const auto& t : texts) {
        if (!all.empty())
            all += kMessageSeparator;
        all += t;
    }
    return all;
}

class PlotRun {
  public:
    explicit PlotRun(PlotResult& result) : result_(result) {
        if (auto failure = session_.open(WindowId::Trenching); !failure.empty())
            result_.error = texts(failure);
    }

    bool ok() const { return !result_.failed(); }

    // Types the cells of the given fields that are on screen; a field the design hides is not typed.
    void typeFields(const PlotInputs& inputs, std::span<const FieldOfColumn> fields) {
        for (const auto& f : fields)
            if (f.control != tr::kNoControl && inputs[f.column] && window().onScreen(f.control))
                session_.type(WindowId::Trenching, f.control, *inputs[f.column]);
    }

    // A press that must bring up `next`: its messages are warnings when it does, the plot's error
    // when it does not.
    void press(int control, int next, std::string_view step) {
        if (!ok())
            return;
        const ClickOutcome outcome = session_.click(WindowId::Trenching, control);
        std::vector<std::string> shown;
        for (const auto& m : outcome.messages)
            shown.push_back(m.text);
        if (outcome.status == ClickOutcome::Status::Done && !outcome.refused && !outcome.failed &&
            window().onScreen(next)) {
            result_.warnings.insert(result_.warnings.end(), shown.begin(), shown.end());
            return;
        }
        result_.error = shown.empty()
                            ? "the window stopped at " + std::string(step) + " and showed no message"
                            : joined(shown);
    }

    const screens::WindowState& window() const { return *session_.window(WindowId::Trenching); }
    std::string textOf(int control) const { return window()[control].text; }

  private:
    static std::string texts(const std::vector<screens::Message>& messages) {
        std::vector<std::string> all;
        for (const auto& m : messages)
            all.push_back(m.text);
        return joined(all);
    }

    Session session_;
    PlotResult& result_;
};

void readFigures(const PlotRun& run, const tr::DesignerPanel& p, PlotResult& r) {
    const tr::ResultLabels& l = p.results;
    const int labels[kFigureCount] = {
        tr::Label57,        tr::Label59,    tr::Label61, tr::Label63, tr::Label11, l.horizontalInterval,
        l.verticalInterval, l.trenchLength, l.count,     l.volume,    l.cost,      l.costPerHectare,
        tr::Label54,        tr::Label12,    tr::Label18};
    for (int i = 0; i < kFigureCount; ++i)
        r.figures[i] = run.textOf(labels[i]);
    if (run.window().onScreen(tr::Picture20))
        r.advice = run.textOf(tr::Label65);
}

} // namespace

std::string trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t");
    return std::string(s.substr(first, last - first + 1));
}

std::optional<InputColumn> inputColumnNamed(std::string_view name) {
    for (int i = 0; i < kInputColumnCount; ++i)
        if (kInputColumnNames[i] == name)
            return static_cast<InputColumn>(i);
    return std::nullopt;
}

PlotResult designPlot(const PlotInputs& inputs) {
    PlotResult result;
    const auto soil = choiceOf(inputs[InputColumn::Soil], "black", "other");
    const auto layout = choiceOf(inputs[InputColumn::Layout], "continuous", "staggered");
    const auto section = choiceOf(inputs[InputColumn::Section], "rectangular", "trapezoidal");
    if (!soil)
        result.error = badChoice("soil", *inputs[InputColumn::Soil], "black", "other");
    else if (!layout)
        result.error = badChoice("layout", *inputs[InputColumn::Layout], "continuous", "staggered");
    else if (!section)
        result.error = badChoice("section", *inputs[InputColumn::Section], "rectangular", "trapezoidal");
    if (result.failed())
        return result;

    const Variant variants[2][2] = {
        {{tr::kContinuousRectangular, tr::Command12}, {tr::kContinuousTrapezoidal, tr::Command19}},
        {{tr::kStaggeredRectangular, tr::Command13}, {tr::kStaggeredTrapezoidal, tr::Command20}},
    };
    const Variant& v = variants[*layout][*section];
    const tr::DesignerPanel& p = v.panel;

    PlotRun run(result);
    if (!run.ok())
        return result;
    run.typeFields(inputs, kWatershedFields);
    run.press(*soil == 0 ? tr::Command2 : tr::Command3, v.trenchButton, "the soil button");
    run.press(v.trenchButton, p.submit, "the trench button");
    if (run.ok())
        run.typeFields(inputs, panelFields(p));
    run.press(p.submit, p.calculate, "Submit");
    run.press(p.calculate, p.results.horizontalInterval, "Calculate");
    if (run.ok())
        readFigures(run, p, result);
    return result;
}

PlotInputs examplePlot() {
    PlotInputs example;
    PlotResult ignored;
    PlotRun run(ignored);
    if (!run.ok())
        return example;
    example[InputColumn::Plot] = "1";
    for (const auto& f : kWatershedFields)
        example[f.column] = run.textOf(f.control);
    example[InputColumn::Soil] = "black";
    example[InputColumn::Layout] = "continuous";
    example[InputColumn::Section] = "rectangular";
    const tr::DesignerPanel& p = tr::kContinuousRectangular;
    run.press(tr::Command2, tr::Command12, "the soil button");
    run.press(tr::Command12, p.submit, "the trench button");
    if (!run.ok())
        return example;
    for (const auto& f : panelFields(p))
        if (f.control != tr::kNoControl && run.window().onScreen(f.control))
            example[f.column] = run.textOf(f.control);
    return example;
}

} // namespace tools::batch
