#pragma once

// Parameter ids: 20 for the first number field, 20 + N for the field whose
// object name ends in _N; 200, 202 and 203 select the shaping mode, 204, 205
// and 206 the transition mode. Every other id does nothing.

// Parameter ids of the mode buttons.
enum ModeId {
    OneSideMode = 200,
    HerringboneMode = 202,
    TwoSidesMode = 203,
    Pattern2StitchesMode = 204,
    AddStitchesMode = 205,
    RemoveStitchesMode = 206,
};

// Stores one input of the calculation state by its parameter id and recomputes
// the values that follow directly from it. Returns 0 for every id.
int setParameter(double value, int id);

// What a value of the shaping tab leaves as it is when it is stored by
// setParameter(value, id, kept): values that the change it belongs to flows
// from, which converting back would overwrite with their own rounding.
enum Kept {
    KeepNothing = 0,
    // The rows (39) keep their length and the length (40) its rows; a stitch
    // count (42, 43) keeps its width and a width (45, 46) its count.
    KeepConverted = 1,
    // A stitch count (42, 43) does not derive the change from the two counts.
    KeepChange = 2,
    // The change (44) does not derive the end count from the start count.
    KeepEndCount = 4,
};

// setParameter, leaving alone what kept names; a combination of Kept flags.
int setParameter(double value, int id, int kept);

// Fits the pattern stitch count to whole pattern repeats once the extra
// stitches are set aside.
void computePatternRepeats();
