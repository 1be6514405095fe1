#pragma once

// Parameter ids: 20 for the first number field, 20 + N for the field whose
// object name ends in _N; 200, 202 and 203 select the shaping mode, 204, 205
// and 206 the transition mode. Every other id does nothing.
//
// A number field's id is named after the value it stores, a mode's after the
// mode flag it turns on. The enumerators convert to the int that
// setParameter takes.
namespace Param {
enum Id : int {
    // The knitted sample and what is expressed at its gauge
    SwatchStitches = 20,
    SwatchRows = 22,
    SwatchWidthCm = 23,
    SwatchHeightCm = 24,
    SizeCmInput = 35,
    StitchesInput = 36,
    RowsInput = 37,
    // The given sample and the counts stated at its gauge
    GivenSampleStitches = 27,
    GivenSampleRows = 28,
    GivenSampleWidthCm = 29,
    GivenSampleHeightCm = 30,
    GivenStitches = 31,
    GivenRows = 32,
    GivenSizeCm = 33,

    // Pattern repeats
    PatternStitches = 25,
    PatternRepeat = 26,
    PatternExtra = 34,
    // Transition between two patterns
    Trans1Stitches = 38,
    Trans2Value = 52,

    // Decreases and increases
    ShapeRows = 39,
    ShapeRowsCm = 40,
    ShapeRowDensity = 41,
    ShapeStartStitches = 42,
    ShapeEndStitches = 43,
    ShapeDelta = 44,
    ShapeStartCm = 45,
    ShapeEndCm = 46,
    ShapeStitchDensity = 47,
    ShapeRowDensityBase = 48,
    ShapeStitchDensityBase = 49,

    // Chart
    ChartRows = 50,
    ChartDelta = 51,

    // Modes; the value that comes with them is ignored
    ModeOneSide = 200,
    ModeHerringbone = 202,
    ModeTwoSides = 203,
    ModeTrans2Stitches = 204,
    ModeTransAdd = 205,
    ModeTransRemove = 206,
};
} // namespace Param

// Stores one input of the calculation state by its parameter id and recomputes
// the values that follow directly from it. Returns 0 for every id.
int setParameter(double value, int id);

// What a value of the shaping tab leaves as it is when it is stored by
// setParameter(value, id, kept): values that the change it belongs to flows
// from, which converting back would overwrite with their own rounding.
enum Kept {
    KeepNothing = 0,
    // The value's counterpart is not converted from it: the rows keep their
    // length and the length its rows; a stitch count keeps its width and a
    // width its count.
    KeepCounterpart = 1,
    // A stitch count does not derive the change from the two counts.
    KeepChange = 2,
    // The change does not derive the end count from the start count.
    KeepEndCount = 4,
};

// setParameter, leaving alone what kept names; a combination of Kept flags.
int setParameter(double value, int id, int kept);

// Fits the pattern stitch count to whole pattern repeats once the extra
// stitches are set aside.
void computePatternRepeats();
