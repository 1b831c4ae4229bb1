/*
 * Implements the continuous designer's plantation fit checks: the second Calculate's status texts
 * for rectangular and trapezoidal trenches, the rankings of the option cells, and OK's rescaling.
 * Most checks start from one text and let later findings overwrite it, so the order of the if
 * statements decides which message shows. The two rescale entry points run the private OrStop
 * helpers inside guarded, so refusals raised by aboveZero, finite and shown reach the caller as an
 * OrRefusal. ratioFigure and rescaleFactor are shared by both trench shapes.
 */
#include "core/designers/plantation_fit_checks.h"
#include "core/designers/tool_texts.h"

#include "core/design_limits.h"
#include "core/designers/design_guard.h"
#include "core/numbers.h"

#include <cmath>

namespace core {
namespace {
using namespace guard;

// Each check shows its own wording, so texts that differ only in their ending or spacing are kept
// as separate constants and must stay character for character.
constexpr std::string_view kCorrectDepthCalculate =
    "The soil depth is less then trench depth please correct trench depth and proceed.Click on calculate";
constexpr std::string_view kCorrectDepthOk =
    "The soil depth is less then trench depth please correct trench depth and proceed. Click OK";
constexpr std::string_view kFitAgain =
    "The proposed trench depth exceeds soil depth. Click on fit to plantation again.";
constexpr std::string_view kFitAgainSpaced =
    "The proposed trench depth exceeds soil depth. Click on fit to plantation again .";
constexpr std::string_view kTooWideClickOnOk =
    "The proposed trench width is too high hence it is not advisable to go for desired runoff harvest with "
    "this trench dimensions.Click on OK";
constexpr std::string_view kTooWideClickOk =
    "The proposed trench width is too high hence it is not advisable to go for desired runoff harvest with "
    "this trench dimensions.Click OK";
constexpr std::string_view kIntervalConstraintClick =
    "Horizontal interval constraint. Click on fit to plantation";
constexpr std::string_view kIntervalConstraintPress =
    "Horizontal interval constraint. Press fit to plantation";

// Ranking texts: rankTwoOptions picks one of the first three, and rankFourOptions picks one of the
// last five.
constexpr std::string_view kOption1Best =
    "COMPAREITVE BEST OPTION IS OPTION 1 FROM SURFACE AREA COVERED POINT OF VIEW";
constexpr std::string_view kOption2Best =
    "COMPAREITVE BEST OPTION IS OPTION 2 FROM SURFACE AREA COVERED POINT OF VIEW";
constexpr std::string_view kBothEqual = "BOTH OPTIONS ARE EQUAL FROM SURFACE AREA COVERED POINT OF VIEW";
constexpr std::string_view k2And4Lowest1Highest =
    "LOWEST SURFACE AREA COVERING OPTION IS OPTION 2 and 4. OPTION 1 HAS MAXIMUM SURFACE AREA COVERAGE, "
    "WHILE OPTION 3 IS INTERMEDIATE";
constexpr std::string_view k2And4Lowest3Highest =
    "LOWEST SURFACE AREA COVERING OPTION IS OPTION 2 and 4. OPTION 3 HAS MAXIMUM SURFACE AREA COVERAGE, "
    "WHILE OPTION 1 IS INTERMEDIATE";
constexpr std::string_view k2And4Lowest1And3Highest =
    "LOWEST SURFACE AREA COVERING OPTION IS OPTION 2 and 4. WHILE OPTION 1 AND 3 HAS MAXIMUM SURFACE AREA "
    "COVERAGE.";
constexpr std::string_view k4Lowest3Highest =
    "LOWEST SURFACE AREA COVERING OPTION IS OPTION  4. OPTION 3 HAS MAXIMUM SURFACE AREA COVERAGE, WHILE "
    "OPTION 1 and 2 ARE INTERMEDIATE";
constexpr std::string_view k2Lowest3Highest =
    "LOWEST SURFACE AREA COVERING OPTION IS OPTION  2. OPTION 3 HAS MAXIMUM SURFACE AREA COVERAGE, WHILE "
    "OPTION 1 and 4 ARE INTERMEDIATE";

// Texts for OK's rectangular status. The trapezoidal status also uses kPressCalculateStatus.
constexpr std::string_view kClickOnCalculate = "Click on calculate.";
constexpr std::string_view kDeeperThanSoilCalculate =
    "The proposed trench depth exceeds soil depth. Click on calculate.";
constexpr std::string_view kDeeperThanSoilFit =
    "The proposed trench depth exceeds soil depth. Click on fit to plantation.";
constexpr std::string_view kTooWideFit =
    "The proposed trench Width exceeds easily working limit. Click on fit to plantation.";
constexpr std::string_view kTooWideCalculate =
    "The proposed trench Width exceeds easily working limit. Click on calculate.";
constexpr std::string_view kIntervalBelowSpacing =
    "The proposed horizontal interval is less than plantation spacing. Click on calculate.";

// An interval just short of the row spacing, within 0.1 m of it.
bool justShortOfSpacing(double intervalM, double rowSpacingM) {
    // The interval is open at both ends, so an interval equal to the row spacing is not just
    // short. With r = 4 and a tolerance of 0.1, 3.95 counts, but 3.9 and 4 do not.
    return intervalM > rowSpacingM - limits::kRowSpacingToleranceM && intervalM < rowSpacingM;
}

// The present interval over the target one, from the sizing figure of the design before OK:
//   X = round2( round2(A/(t·100·Q))·(100/P) ),  A the section figure (W·D, or D·(T + B)).
double ratioFigure(double sectionFigure, double targetM, double runoffCm, double percentage) {
    // Each divisor is checked before dividing, so a zero target, runoff or percentage ends as a
    // named refusal. Only the percentage refusal points at its field.
    aboveZero(targetM, "target horizontal interval");
    runoffAboveZero(runoffCm);
    aboveZero(percentage, "percentage of runoff to be trapped", DesignField::Percentage);
    // The inner rounding is applied before scaling by 100/P. Example: A = 3000, t = 2, Q = 5 gives
    // 3000/1000 = 3, and with P = 50, X = 3·2 = 6.
    const double full = roundN(finite(sectionFigure / (targetM * 100 * runoffCm), "ratio of intervals"), 2);
    return roundN(finite(full * (100 / percentage), "ratio of intervals"), 2);
}

// The scale that brings the next interval to about r when the present one is shorter, else to r/2:
// the interval goes with the section, so with the square of a scale applied to every size.
double rescaleFactor(double displayedIntervalM, double rowSpacingM) {
    const double hi = aboveZero(displayedIntervalM, "horizontal interval");
    const double r = aboveZero(rowSpacingM, "row to row spacing", DesignField::RowSpacing);
    // Example: HI = 2 and r = 8 give k = √4 = 2, which doubles every size. HI = 8 and r = 4 give
    // √0.5/√2 = 0.5.
    const double k = std::sqrt(r / hi);
    return finite(hi < r ? k : k / std::sqrt(2.0), "scale of the trench");
}

OkRescale rectangularOkOrStop(double w, double d, double p, double q, double hi, double r, double s) {
    const double x = ratioFigure(w * d, okTargetIntervalM(r), q, p);
    const double k = rescaleFactor(hi, r);
    OkRescale out;
    out.depth = shown(k * d, 2, "trench depth");
    out.width = shown(k * w, 2, "trench width");
    // The checks below use the rounded sizes that will be written, not k·D and k·W.
    const double newD = out.depth.value;
    const double newW = out.width.value;
    // These are separate ifs, not else-ifs, so reordering them changes which text wins.
    if (newD <= limits::kWorkingDepthCm && newW <= limits::kRectangularWidthLimitCm)
        out.status = kClickOnCalculate;
    if (s < newD)
        out.status = kDeeperThanSoilCalculate;
    if (x > 1 && newW > limits::kOkWidthLimitCm)
        out.status = kTooWideFit;
    if (x == 1 && newW > limits::kOkWidthLimitCm)
        out.status = kTooWideCalculate;
    if (justShortOfSpacing(hi, r))
        out.status = kIntervalBelowSpacing;
    if (newD > s + limits::kDepthToleranceCm && r <= hi)
        out.status = kDeeperThanSoilFit;
    return out;
}

std::optional<std::string_view> trapezoidalOkStatus(double newTop, double newD, double x, double hi, double r,
                                                    double s) {
    std::optional<std::string_view> status;
    // This first finding survives only when none of the returns below fires. Otherwise the first
    // later condition that holds decides the text.
    if (newD > s + limits::kDepthToleranceCm)
        status = kDeeperThanSoilCalculate;
    if (justShortOfSpacing(hi, r))
        return kIntervalBelowSpacing;
    if (newD > s + limits::kDepthToleranceCm && r <= hi)
        return kFitAgain;
    if (x >= r && newTop > limits::kOkTopWidthLimitCm)
        return kTooWideFit;
    if (x < r && newTop > limits::kOkTopWidthLimitCm)
        return kTooWideCalculate;
    if (newD <= limits::kOkDepthLimitCm && newD <= s + limits::kDepthToleranceCm)
        return kPressCalculateStatus;
    return status;
}

OkRescale trapezoidalOkOrStop(double top, double bottom, double d, double p, double q, double hi, double r,
                              double s) {
    const double x = ratioFigure(d * (top + bottom), okTargetIntervalM(r), q, p);
    const double k = rescaleFactor(hi, r);
    OkRescale out;
    out.width = shown(k * top, 2, "top width");
    out.bottomWidth = shown(k * bottom, 2, "bottom width");
    out.depth = shown(k * d, 2, "trench depth");
    // The status is judged on the rounded top width and depth. The bottom width plays no part.
    out.status = trapezoidalOkStatus(out.width.value, out.depth.value, x, hi, r, s);
    return out;
}

} // namespace

FitCheck checkRectangularFit(double soilDepthCm, double depthCm, double widthCm, double displayedIntervalM,
                             double rowSpacingM) {
    // The test is strict, so a soil exactly as deep as the trench raises no depth finding.
    const bool deeperThanSoil = soilDepthCm < depthCm;
    const double hi = displayedIntervalM;
    // Starts with the correct-depth text when the trench is too deep, else with an empty text that
    // empties the status line. OK is not offered at this point.
    FitCheck check{deeperThanSoil ? kCorrectDepthCalculate : std::string_view{}, false};
    // The range is closed at r here, unlike justShortOfSpacing, so HI equal to r also asks to fit
    // again. In that case the width check is skipped.
    if (deeperThanSoil && hi > rowSpacingM - limits::kRowSpacingToleranceM && hi <= rowSpacingM) {
        check.status = kFitAgain;
    } else if (widthCm > limits::kRectangularWidthLimitCm) {
        check.status = kTooWideClickOnOk;
        check.offerOk = true;
    }
    // Applied last, so the interval constraint replaces any earlier text. An offerOk already set
    // to true by an earlier check stays true.
    if (hi < limits::kAdviceIntervalM)
        check.status = kIntervalConstraintClick;
    return check;
}

FitCheck checkTrapezoidalFit(double soilDepthCm, double depthCm, double topWidthCm, double displayedIntervalM,
                             double rowSpacingM) {
    const bool deeperThanSoil = soilDepthCm < depthCm;
    const double hi = displayedIntervalM;
    // Unlike the rectangular check, a too-deep trench offers OK from the start. The width check
    // comes first and so hides both fit-again texts.
    FitCheck check{deeperThanSoil ? kCorrectDepthOk : std::string_view{}, deeperThanSoil};
    if (topWidthCm > limits::kTopWidthLimitCm) {
        check.status = kTooWideClickOk;
        check.offerOk = true;
    } else if (deeperThanSoil && hi == rowSpacingM) {
        check.status = kFitAgain;
    } else if (deeperThanSoil && justShortOfSpacing(hi, rowSpacingM)) {
        check.status = kFitAgainSpaced;
    }
    if (hi < limits::kAdviceIntervalM)
        check.status = kIntervalConstraintPress;
    return check;
}

std::string_view rankTwoOptions(double a, double b) {
    // kBothEqual is reached only after both strict comparisons fail.
    if (a > b)
        return kOption1Best;
    if (b > a)
        return kOption2Best;
    return kBothEqual;
}

std::optional<std::string_view> rankFourOptions(double o1, double o2, double o3, double o4) {
    // Every row of the table needs option 4 strictly below options 1 and 3. The rows then split on
    // how 4 compares with 2 and how 1 compares with 3. For example, 5, 2, 4, 2 matches the first
    // row.
    const bool fourLowestOfOneAndThree = o4 < o3 && o4 < o1;
    if (o4 == o2 && fourLowestOfOneAndThree && o1 > o3)
        return k2And4Lowest1Highest;
    if (o4 == o2 && fourLowestOfOneAndThree && o1 < o3)
        return k2And4Lowest3Highest;
    if (o4 == o2 && fourLowestOfOneAndThree && o1 == o3)
        return k2And4Lowest1And3Highest;
    if (o4 < o2 && fourLowestOfOneAndThree && o1 < o3)
        return k4Lowest3Highest;
    if (o4 > o2 && fourLowestOfOneAndThree && o1 < o3)
        return k2Lowest3Highest;
    // Combinations outside the table give nothing, for example o4 < o2 with o1 ≥ o3.
    return std::nullopt;
}

double okTargetIntervalM(double rowSpacingM) {
    const double r = rowSpacingM;
    // The thresholds are tested from the top, so each spacing takes the largest divisor it
    // reaches. r = 12 gives 2, r = 10 gives 10/4 = 2.5, and r = 3 gives 3.
    if (r >= 12)
        return roundN(r / 6, 2);
    if (r >= 8)
        return roundN(r / 4, 2);
    if (r >= 4)
        return roundN(r / 2, 2);
    return roundN(r, 2);
}

OrRefusal<OkRescale> rescaleRectangularForPlantation(double widthCm, double depthCm, double percentage,
                                                     double runoffCm, double displayedIntervalM,
                                                     double rowSpacingM, double soilDepthCm) {
    return guarded([&] {
        return rectangularOkOrStop(widthCm, depthCm, percentage, runoffCm, displayedIntervalM, rowSpacingM,
                                   soilDepthCm);
    });
}

OrRefusal<OkRescale> rescaleTrapezoidalForPlantation(double topWidthCm, double bottomWidthCm, double depthCm,
                                                     double percentage, double runoffCm,
                                                     double displayedIntervalM, double rowSpacingM,
                                                     double soilDepthCm) {
    return guarded([&] {
        return trapezoidalOkOrStop(topWidthCm, bottomWidthCm, depthCm, percentage, runoffCm,
                                   displayedIntervalM, rowSpacingM, soilDepthCm);
    });
}

} // namespace core
