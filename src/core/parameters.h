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

// Parameter ids of the shaping tab's number fields.
enum ShapingId {
    RowsId = 39,
    RowsCmId = 40,
    RowDensityId = 41,
    StartCountId = 42,
    EndCountId = 43,
    ChangeId = 44,
    StartCmId = 45,
    EndCmId = 46,
    StitchDensityId = 47,
    RowDensityBaseId = 48,
    StitchDensityBaseId = 49,
};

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
