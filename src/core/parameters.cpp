#include "core/parameters.h"

#include "core/calcstate.h"
#include "core/truncation.h"

namespace {

// The sample tab treats only a zero divisor as missing.
double divideUnlessZero(double numerator, double divisor)
{
    return divisor != 0 ? numerator / divisor : 0.0;
}

// The shaping tab treats a divisor that is not positive as missing.
double divideIfPositive(double numerator, double divisor)
{
    return divisor > 0 ? numerator / divisor : 0.0;
}

// Sample tab results. Each has one formula, shared by every input it depends
// on; a product is formed in full before it is divided.

void updateStitchesPer10Cm()
{
    calc.stitchesPer10Cm = divideUnlessZero(calc.swatchStitches * 10, calc.swatchWidthCm);
}

void updateRowsPer10Cm()
{
    calc.rowsPer10Cm = divideUnlessZero(calc.swatchRows * 10, calc.swatchHeightCm);
}

void updateStitchesForSize()
{
    calc.stitchesForSize =
        divideUnlessZero(calc.sizeCmInput * calc.swatchStitches, calc.swatchWidthCm);
}

void updateRowsForSize()
{
    calc.rowsForSize = divideUnlessZero(calc.sizeCmInput * calc.swatchRows, calc.swatchHeightCm);
}

void updateCmForStitches()
{
    calc.cmForStitches =
        divideUnlessZero(calc.stitchesInput * calc.swatchWidthCm, calc.swatchStitches);
}

void updateCmForRows()
{
    calc.cmForRows = divideUnlessZero(calc.rowsInput * calc.swatchHeightCm, calc.swatchRows);
}

void updateConvStitches()
{
    calc.convStitches =
        divideUnlessZero(calc.givenStitches * (calc.swatchStitches * calc.givenSampleWidthCm),
                         calc.givenSampleStitches * calc.swatchWidthCm);
}

void updateConvWidthCm()
{
    calc.convWidthCm =
        divideUnlessZero(calc.givenStitches * calc.givenSampleWidthCm, calc.givenSampleStitches);
}

void updateConvRows()
{
    calc.convRows = divideUnlessZero(calc.givenRows * (calc.swatchRows * calc.givenSampleHeightCm),
                                     calc.givenSampleRows * calc.swatchHeightCm);
}

void updateConvLengthCm()
{
    calc.convLengthCm =
        divideUnlessZero(calc.givenRows * calc.givenSampleHeightCm, calc.givenSampleRows);
}

void updateResultWidthCm()
{
    calc.resultWidthCm =
        divideUnlessZero((calc.swatchStitches * calc.givenSampleWidthCm) * calc.givenSizeCm,
                         calc.givenSampleStitches * calc.swatchWidthCm);
}

void updateResultLengthCm()
{
    calc.resultLengthCm =
        divideUnlessZero((calc.swatchRows * calc.givenSampleHeightCm) * calc.givenSizeCm,
                         calc.givenSampleRows * calc.swatchHeightCm);
}

// The knitted sample's stitch gauge changed. Its density per 10 cm also
// becomes the shaping tab's stitch density.
void updateFromSwatchStitchGauge()
{
    updateStitchesPer10Cm();
    calc.shapeStitchDensity = calc.stitchesPer10Cm;
    calc.shapeStitchDensityBase = 10;
    updateStitchesForSize();
    updateCmForStitches();
    updateConvStitches();
    updateResultWidthCm();
}

// The knitted sample's row gauge changed. Its density per 10 cm also becomes
// the shaping tab's row density.
void updateFromSwatchRowGauge()
{
    updateRowsPer10Cm();
    calc.shapeRowDensity = calc.rowsPer10Cm;
    calc.shapeRowDensityBase = 10;
    updateRowsForSize();
    updateCmForRows();
    updateConvRows();
    updateResultLengthCm();
}

void updateFromGivenStitchGauge()
{
    updateConvStitches();
    updateResultWidthCm();
    updateConvWidthCm();
}

void updateFromGivenRowGauge()
{
    updateConvRows();
    updateResultLengthCm();
    updateConvLengthCm();
}

// The change is the difference of the two counts; it is known only when both
// counts are given, or when they are equal.
void updateDeltaFromCounts()
{
    const double start = calc.shapeStartStitches;
    const double end = calc.shapeEndStitches;
    if (start == end)
        calc.shapeDelta = 0;
    if (start > 0 && end > 0)
        calc.shapeDelta = start > end ? start - end : end - start;
}

// A new change moves the end count away from the start count in the direction
// the two counts already point: down for a decrease, up for an increase.
void updateEndCountFromDelta(double delta)
{
    const double start = calc.shapeStartStitches;
    const double end = calc.shapeEndStitches;
    if (start > 0 && start > end) {
        // An end count that was never given is not derived.
        calc.shapeEndStitches = end > 0 ? start - delta : 0;
    } else if (start > 0) {
        calc.shapeEndStitches = start + delta;
    } else {
        calc.shapeStartStitches = 0;
    }
}

// Stitches for a width in cm at the shaping tab's stitch density.
double stitchesForWidth(double widthCm)
{
    if (!(calc.shapeStitchDensity > 0))
        return 0;
    return divideIfPositive(widthCm * calc.shapeStitchDensity, calc.shapeStitchDensityBase);
}

// Width in cm of a stitch count at the shaping tab's stitch density.
double widthForStitches(double stitches)
{
    return divideIfPositive(calc.shapeStitchDensityBase * stitches, calc.shapeStitchDensity);
}

// Rows for a length in cm at the shaping tab's row density.
double rowsForLength(double lengthCm)
{
    return divideIfPositive(lengthCm * calc.shapeRowDensity, calc.shapeRowDensityBase);
}

// Length in cm of a row count at the shaping tab's row density.
double lengthForRows(double rows)
{
    return divideIfPositive(calc.shapeRowDensityBase * rows, calc.shapeRowDensity);
}

// A count given while there was no gauge: its size is not known, which the
// size's 0 says, not a size of 0.
bool givenWithoutGauge(double count, double sizeCm)
{
    return count > 0 && sizeCm == 0;
}

// A stitch count and its width after the stitch density or its base changed.
// A count given without a gauge stays, and its width is worked out from it (0
// while there is still no gauge). Any other count follows its width, or is 0
// when the density cannot be used.
void updateStitchCountForDensity(double &count, double &widthCm, bool densityUsable)
{
    if (givenWithoutGauge(count, widthCm))
        widthCm = widthForStitches(count);
    else if (densityUsable)
        count = (widthCm * calc.shapeStitchDensity) / calc.shapeStitchDensityBase;
    else
        count = 0;
}

void updateStitchCountsForDensity(bool densityUsable)
{
    updateStitchCountForDensity(calc.shapeStartStitches, calc.shapeStartCm, densityUsable);
    updateStitchCountForDensity(calc.shapeEndStitches, calc.shapeEndCm, densityUsable);
}

// The rows after the row density or its base changed, as a stitch count after
// the stitch density.
void updateRowsForDensity()
{
    if (givenWithoutGauge(calc.shapeRows, calc.shapeRowsCm))
        calc.shapeRowsCm = lengthForRows(calc.shapeRows);
    else
        calc.shapeRows = rowsForLength(calc.shapeRowsCm);
}

void setShapingMode(int sides, int oneSide, int herringbone, int twoSides)
{
    calc.sidesCount = sides;
    calc.modeOneSide = oneSide;
    calc.modeHerringbone = herringbone;
    calc.modeTwoSides = twoSides;
}

void setTransitionMode(int secondStitches, int add, int remove)
{
    calc.modeTrans2Stitches = secondStitches;
    calc.modeTransAdd = add;
    calc.modeTransRemove = remove;
}

} // namespace

int setParameter(double value, int id)
{
    return setParameter(value, id, KeepNothing);
}

int setParameter(double value, int id, int kept)
{
    const bool convertCounterpart = !(kept & KeepCounterpart);
    switch (id) {
    // Knitted sample
    case Param::SwatchStitches:
        calc.swatchStitches = value;
        updateFromSwatchStitchGauge();
        break;
    case Param::SwatchWidthCm:
        calc.swatchWidthCm = value;
        updateFromSwatchStitchGauge();
        break;
    case Param::SwatchRows:
        calc.swatchRows = value;
        updateFromSwatchRowGauge();
        break;
    case Param::SwatchHeightCm:
        calc.swatchHeightCm = value;
        updateFromSwatchRowGauge();
        break;

    // Given sample and the counts stated at its gauge
    case Param::GivenSampleStitches:
        calc.givenSampleStitches = value;
        updateFromGivenStitchGauge();
        break;
    case Param::GivenSampleWidthCm:
        calc.givenSampleWidthCm = value;
        updateFromGivenStitchGauge();
        break;
    case Param::GivenSampleRows:
        calc.givenSampleRows = value;
        updateFromGivenRowGauge();
        break;
    case Param::GivenSampleHeightCm:
        calc.givenSampleHeightCm = value;
        updateFromGivenRowGauge();
        break;
    case Param::GivenStitches:
        calc.givenStitches = value;
        updateConvStitches();
        updateConvWidthCm();
        break;
    case Param::GivenRows:
        calc.givenRows = value;
        updateConvRows();
        updateConvLengthCm();
        break;
    case Param::GivenSizeCm:
        calc.givenSizeCm = value;
        updateResultWidthCm();
        updateResultLengthCm();
        break;

    // Sizes and counts to express at the knitted sample's gauge
    case Param::SizeCmInput:
        calc.sizeCmInput = value;
        updateStitchesForSize();
        updateRowsForSize();
        break;
    case Param::StitchesInput:
        calc.stitchesInput = value;
        updateCmForStitches();
        break;
    case Param::RowsInput:
        calc.rowsInput = value;
        updateCmForRows();
        break;

    // Pattern repeats
    case Param::PatternStitches:
        calc.patternStitches = value;
        computePatternRepeats();
        break;
    case Param::PatternRepeat:
        calc.patternRepeat = value;
        computePatternRepeats();
        break;
    case Param::PatternExtra:
        calc.patternExtra = value;
        computePatternRepeats();
        break;

    // Shaping rows, tied to their length by the row density
    case Param::ShapeRows:
        calc.shapeRows = value;
        calc.flagByChart = 0;
        if (convertCounterpart)
            calc.shapeRowsCm = lengthForRows(value);
        calc.chartRows = value;
        break;
    case Param::ShapeRowsCm:
        calc.shapeRowsCm = value;
        if (convertCounterpart)
            calc.shapeRows = rowsForLength(value);
        break;
    case Param::ShapeRowDensity:
        calc.shapeRowDensity = value;
        updateRowsForDensity();
        break;
    case Param::ShapeRowDensityBase:
        calc.shapeRowDensityBase = value;
        updateRowsForDensity();
        break;

    // Shaping stitch counts, tied to their widths by the stitch density
    case Param::ShapeStartStitches:
        calc.shapeStartStitches = value;
        if (convertCounterpart)
            calc.shapeStartCm = widthForStitches(value);
        if (!(kept & KeepChange))
            updateDeltaFromCounts();
        break;
    case Param::ShapeEndStitches:
        calc.shapeEndStitches = value;
        if (convertCounterpart)
            calc.shapeEndCm = widthForStitches(value);
        if (!(kept & KeepChange))
            updateDeltaFromCounts();
        break;
    case Param::ShapeDelta:
        calc.shapeDelta = value;
        calc.flagByChart = 0;
        if (!(kept & KeepEndCount))
            updateEndCountFromDelta(value);
        calc.chartDelta = value;
        break;
    case Param::ShapeStartCm:
        calc.shapeStartCm = value;
        if (convertCounterpart)
            calc.shapeStartStitches = stitchesForWidth(value);
        break;
    case Param::ShapeEndCm:
        calc.shapeEndCm = value;
        if (convertCounterpart)
            calc.shapeEndStitches = stitchesForWidth(value);
        break;
    case Param::ShapeStitchDensity:
        calc.shapeStitchDensity = value;
        updateStitchCountsForDensity(calc.shapeStitchDensityBase > 0);
        break;
    case Param::ShapeStitchDensityBase:
        calc.shapeStitchDensityBase = value;
        updateStitchCountsForDensity(calc.shapeStitchDensity > 0 && value > 0);
        break;

    // Stored only: the chart and the transition plan are worked out when they
    // are shown.
    case Param::ChartRows:
        calc.chartRows = value;
        break;
    case Param::ChartDelta:
        calc.chartDelta = value;
        break;
    case Param::Trans1Stitches:
        calc.trans1Stitches = value;
        break;
    case Param::Trans2Value:
        calc.trans2Value = value;
        break;

    // Shaping mode; the value is ignored
    case Param::ModeOneSide:
        setShapingMode(1, FlagOn, FlagOff, FlagOff);
        break;
    case Param::ModeHerringbone:
        setShapingMode(2, FlagOff, FlagOn, FlagOff);
        break;
    case Param::ModeTwoSides:
        setShapingMode(2, FlagOff, FlagOff, FlagOn);
        break;

    // Transition mode; the value is ignored
    case Param::ModeTrans2Stitches:
        setTransitionMode(FlagOn, FlagOff, FlagOff);
        break;
    case Param::ModeTransAdd:
        setTransitionMode(FlagOff, FlagOn, FlagOff);
        break;
    case Param::ModeTransRemove:
        setTransitionMode(FlagOff, FlagOff, FlagOn);
        break;

    default:
        // No input bears this id.
        break;
    }
    return 0;
}

void computePatternRepeats()
{
    // int conversion truncates toward zero, as does integer division below.
    const int repeat = truncateToInt(calc.patternRepeat);
    if (repeat == 0)
        return; // keep the last fit
    const int stitches = truncateToInt(calc.patternStitches);
    const int extra = truncateToInt(calc.patternExtra);
    // In 64 bits: the difference of two ints, and its quotient by -1, can
    // leave the int range.
    const long long toFit = static_cast<long long>(stitches) - extra;
    const long long count = toFit / repeat;
    const long long left = toFit - count * repeat;

    calc.repeatCount = boundToInt(count);
    calc.repeatRemainder = boundToInt(left);
    if (left != 0) {
        calc.adjustedDown = boundToInt(stitches - left);
        calc.adjustedUp = boundToInt(static_cast<long long>(repeat) + stitches - left);
    } else {
        calc.adjustedDown = 0;
        calc.adjustedUp = 0;
    }
}
