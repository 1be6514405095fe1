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

// Like setParameter, but a count or a size of the shaping tab is stored
// without converting it into its partner at the density: the rows (39) keep
// their length and the length (40) its rows, a stitch count (42, 43) keeps
// its width and still updates the change, a width (45, 46) keeps its count.
// Every other id does what setParameter does.
int setParameterKeepingPartner(double value, int id);

// Fits the pattern stitch count to whole pattern repeats once the extra
// stitches are set aside.
void computePatternRepeats();
