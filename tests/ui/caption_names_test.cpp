// The name a screen reader gives a field, a list or a value label of the design and pit windows is
// the caption painted beside it: a caption with exactly that text stands on the control's panel, on
// its row and to its left. The controls whose names deliberately say more, or other, than the
// picture shows are listed below with the reason; a listed control whose caption comes to match its
// name is reported too, so the list stays exact.

#include "screens/framework/windows.h"
#include "screens/pit/pit_controls.h"
#include "screens/trenching/controls.h"
#include "tests/support/app_windows.h"
#include "ui/backgrounds.h"

#include <QtTest>

#include <set>

namespace {

struct NamedByOtherMeans {
    std::vector<int> controls;
    const char* why;
};

// Controls of the design window whose names are not a caption painted beside them.
std::vector<NamedByOtherMeans> designWindowExceptions() {
    using namespace screens::trenching; // the station lists' macro names them unqualified
    namespace tr = screens::trenching;
    return {
        {{tr::continuousTopWidthCm, tr::continuousBottomWidthCm, tr::staggeredTopWidthCm,
          tr::staggeredBottomWidthCm},
         "a trapezoid's widths are read by the width caption and the Top and Bottom labels"},
        {{tr::continuousCostPerHectareRs, tr::staggeredCostPerHectareRs},
         "the cost per hectare is captioned by a label of the table"},
        {{tr::fitOption1AreaPercent, tr::fitOption2AreaPercent, tr::fitOption3AreaPercent,
          tr::fitOption4AreaPercent},
         "painted as the option and a % after the value"},
        {{tr::continuousDesiredValue, tr::staggeredDesiredValue, tr::continuousRedesignChoice,
          tr::staggeredRedesignChoice},
         "the redesign panel paints a longer request"},
        {{tr::harvestSlopePercent, tr::surfaceAreaPercent, tr::runoffHarvestedCm, tr::waterHarvestedL},
         "the harvest summary paints \" =\" before the value and the unit after it"},
        {{tr::firstKeptValue, tr::secondKeptValue}, "hidden value holders, nothing is painted beside them"},
        {{tr::stateList}, "the state list stands under the station block's heading"},
        {LOOKUP_STATION_LISTS_IN_STATE_ORDER, "the station lists stand under the station block's heading"},
        {{tr::runoffPotentialList, tr::soilTypeList, tr::infiltrationRateList},
         "the finder's lists are named by the text they start with"},
    };
}

// Controls of the pit window whose names are not a caption painted beside them.
std::vector<NamedByOtherMeans> pitWindowExceptions() {
    namespace pit = screens::pit;
    return {
        {{pit::totalPits, pit::volumePerPitM3, pit::totalVolumeM3, pit::costRs},
         "captioned by the result labels the estimate writes"},
        {{pit::drawnPlantSpacingM, pit::drawnRowSpacingM, pit::effectiveDepthCm, pit::drawnPitWidthCm,
          pit::drawnPlotLengthM, pit::drawnPlotWidthM, pit::pitsPerHectare, pit::costPerHectareRs},
         "the drawing paints its own wording, the unit apart from the caption"},
    };
}

// The layout drawings place their captions from their value cells; they are not captions of a list.
bool isLayoutDrawing(screens::WindowId window, int panel) {
    namespace tr = screens::trenching;
    return window == screens::WindowId::designWindow &&
           (panel == tr::continuousRectangularDrawing || panel == tr::continuousTrapezoidalDrawing ||
            panel == tr::staggeredRectangularDrawing || panel == tr::staggeredTrapezoidalDrawing);
}

QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QString nameOf(const screens::ControlDef& c) {
    return qs(c.caption);
}

bool namesByCaption(const screens::ControlDef& c) {
    using screens::Kind;
    return (c.kind == Kind::Field || c.kind == Kind::List || c.kind == Kind::Label) && !c.caption.empty();
}

// A caption painted on the control's panel with exactly its name, on its row (overlapping it from top
// to bottom) and ending at or before its left edge.
bool captionStandsBeside(const screens::WindowDef& window, int id) {
    const screens::ControlDef& c = window.controls[static_cast<std::size_t>(id)];
    if (c.parent == screens::kOnWindow)
        return false;
    const screens::ControlDef& panel = window.controls[static_cast<std::size_t>(c.parent)];
    const QRectF place = support::placeOf(c);
    const QString name = nameOf(c);
    for (const ui::Caption& caption : ui::pictureCaptions(window.id, c.parent, support::sizeOf(panel)))
        if (caption.text == name && caption.box.top() < place.bottom() &&
            caption.box.bottom() > place.top() && caption.box.right() <= place.left())
            return true;
    return false;
}

void checkCaptionsBesideNamedControls(const screens::WindowDef& window,
                                      const std::vector<NamedByOtherMeans>& exceptions) {
    std::set<int> excepted;
    for (const NamedByOtherMeans& group : exceptions)
        for (const int id : group.controls) {
            excepted.insert(id);
            QVERIFY2(
                !captionStandsBeside(window, id),
                qPrintable(QStringLiteral("%1 (\"%2\") is listed as named otherwise (%3), yet its caption "
                                          "now stands beside it: take it off the list")
                               .arg(qs(window.controls[static_cast<std::size_t>(id)].ident))
                               .arg(nameOf(window.controls[static_cast<std::size_t>(id)]))
                               .arg(QString::fromUtf8(group.why))));
        }
    int checked = 0;
    for (std::size_t i = 0; i < window.controls.size(); ++i) {
        const screens::ControlDef& c = window.controls[i];
        const int id = static_cast<int>(i);
        if (!namesByCaption(c) || excepted.count(id) || isLayoutDrawing(window.id, c.parent))
            continue;
        ++checked;
        QVERIFY2(
            captionStandsBeside(window, id),
            qPrintable(QStringLiteral("%1 is named \"%2\", but no caption with that text is painted on its "
                                      "panel on its row, left of it")
                           .arg(qs(c.ident))
                           .arg(nameOf(c))));
    }
    QVERIFY2(checked > 0, "no named control was checked");
}

} // namespace

class CaptionNamesTest : public QObject {
    Q_OBJECT

  private slots:
    void designWindowNamesArePaintedBesideTheirControls() {
        checkCaptionsBesideNamedControls(screens::designWindow().def, designWindowExceptions());
    }

    void pitWindowNamesArePaintedBesideTheirControls() {
        checkCaptionsBesideNamedControls(screens::pitWindow().def, pitWindowExceptions());
    }
};

QTEST_MAIN(CaptionNamesTest)
#include "caption_names_test.moc"
