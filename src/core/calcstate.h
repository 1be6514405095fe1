/*
 * Declares the calculation state through one X-macro list, LOVERTA_CALC_FIELDS, of typed field
 * names. The list is expanded here to declare each member with a zero initialiser. It is expanded
 * again in calcstate.cpp to build equality and the list of differing fields, so all three cover
 * the same fields in the same order. The program keeps a single global instance, calc, beside
 * three global mode strings that the instruction texts insert; the mode flags in the state and
 * those strings are set separately. A state is reset either by assigning CalcState() or through
 * resetCalculationState, which keeps some inputs.
 */
#pragma once

#include <QString>
#include <QStringList>

// Every input and result of the four calculating tabs. Quantities are doubles,
// flags and counts are ints. Mode flags hold 77 for on and 0 for off; the
// chart's three toggles hold 1 and 0.
#define LOVERTA_CALC_FIELDS(X)                                                                     \
    /* sample tab, inputs */                                                                       \
    X(double, swatchStitches)                                                                      \
    X(double, swatchWidthCm)                                                                       \
    X(double, swatchRows)                                                                          \
    X(double, swatchHeightCm)                                                                      \
    X(double, givenSampleStitches)                                                                 \
    X(double, givenSampleWidthCm)                                                                  \
    X(double, givenSampleRows)                                                                     \
    X(double, givenSampleHeightCm)                                                                 \
    X(double, givenStitches)                                                                       \
    X(double, givenRows)                                                                           \
    X(double, givenSizeCm)                                                                         \
    X(double, sizeCmInput)                                                                         \
    X(double, stitchesInput)                                                                       \
    X(double, rowsInput)                                                                           \
    /* sample tab, results */                                                                      \
    X(double, stitchesPer10Cm)                                                                     \
    X(double, rowsPer10Cm)                                                                         \
    X(double, stitchesForSize)                                                                     \
    X(double, rowsForSize)                                                                         \
    X(double, cmForStitches)                                                                       \
    X(double, cmForRows)                                                                           \
    X(double, convStitches)                                                                        \
    X(double, convWidthCm)                                                                         \
    X(double, convRows)                                                                            \
    X(double, convLengthCm)                                                                        \
    X(double, resultWidthCm)                                                                       \
    X(double, resultLengthCm)                                                                      \
    /* shaping tab, inputs */                                                                      \
    X(double, shapeRows)                                                                           \
    X(double, shapeRowsCm)                                                                         \
    X(double, shapeRowDensity)                                                                     \
    X(double, shapeRowDensityBase)                                                                 \
    X(double, shapeDelta)                                                                          \
    X(double, shapeStartStitches)                                                                  \
    X(double, shapeEndStitches)                                                                    \
    X(double, shapeStartCm)                                                                        \
    X(double, shapeEndCm)                                                                          \
    X(double, shapeStitchDensity)                                                                  \
    X(double, shapeStitchDensityBase)                                                              \
    /* shaping mode */                                                                             \
    X(int, modeOneSide)                                                                            \
    X(int, modeHerringbone)                                                                        \
    X(int, modeTwoSides)                                                                           \
    X(int, sidesCount)                                                                             \
    /* chart tab */                                                                                \
    X(double, chartRows)                                                                           \
    X(double, chartDelta)                                                                          \
    X(int, flagByChart)                                                                            \
    X(int, flagIncrease)                                                                           \
    X(int, flagEvery2Rows)                                                                         \
    /* shaping distribution */                                                                     \
    X(double, rowTotal)                                                                            \
    X(double, rowCount)                                                                            \
    X(double, changeTotal)                                                                         \
    X(double, changeCount)                                                                         \
    X(double, step)                                                                                \
    X(double, remainder)                                                                           \
    X(int, distKind)                                                                               \
    X(int, sideKind)                                                                               \
    X(int, twoRowFits)                                                                             \
    X(int, gridRows)                                                                               \
    X(int, gridColumns)                                                                            \
    /* patterns tab, repeats */                                                                    \
    X(double, patternStitches)                                                                     \
    X(double, patternRepeat)                                                                       \
    X(double, patternExtra)                                                                        \
    X(int, repeatCount)                                                                            \
    X(int, repeatRemainder)                                                                        \
    X(int, adjustedDown)                                                                           \
    X(int, adjustedUp)                                                                             \
    /* patterns tab, transitions */                                                                \
    X(double, trans1Stitches)                                                                      \
    X(double, trans2Value)                                                                         \
    X(int, modeTrans2Stitches)                                                                     \
    X(int, modeTransAdd)                                                                           \
    X(int, modeTransRemove)                                                                        \
    X(double, transFrom)                                                                           \
    X(double, transTo)                                                                             \
    X(double, transStep)                                                                           \
    X(double, transQuotient)                                                                       \
    X(double, transGroup)                                                                          \
    X(double, transRest)                                                                           \
    X(double, transRemainder)                                                                      \
    X(double, transTotal)

// Values of the mode flags and of twoRowFits.
constexpr int FlagOn = 77;
// FlagOff is the value every int field gets from default construction, so a fresh CalcState has
// every mode flag off, one-side mode included, until resetCalculationState turns it on. The
// fuzzer's evaluate tests modeOneSide and modeTwoSides against 77 exactly, so there a nonzero
// value other than FlagOn counts as off.
constexpr int FlagOff = 0;

// The calculation state. A default-constructed value is all zero, as static
// storage is before anything runs.
struct CalcState
{
// Every field, double or int, gets the default member initialiser 0, which makes CalcState() all
// zero. To add a field, add an X(type, name) line to the list. The type must support != and have a
// fieldText overload in calcstate.cpp, where only double and int exist, or differences() fails to
// compile.
#define LOVERTA_DECLARE_FIELD(type, name) type name = 0;
    // Members are laid out in list order, which is also the order in which differences() reports
    // them. Moving an entry changes that report order and the layout, but neither equality nor the
    // defaults.
    LOVERTA_CALC_FIELDS(LOVERTA_DECLARE_FIELD)
#undef LOVERTA_DECLARE_FIELD

    bool operator==(const CalcState &other) const;
    // Defined as the negation of ==, so the two always agree, NaN included: for a state s whose
    // swatchStitches is NaN, s == s is false and s != s is true.
    bool operator!=(const CalcState &other) const
    {
        return !(*this == other);
    }

    // Names and values of the fields in which this state differs from other,
    // for readable test failures.
    QStringList differences(const CalcState &other) const;
};

// The one calculation state of the program, alive for the whole run.
extern CalcState calc;

// The three shaping mode strings that the instruction texts insert: the
// stitch-count word, the side phrase and the doubling mark.
extern QString modeTextCount;
// The strings get their starting values through dynamic initialisation in calcstate.cpp, so code
// that runs in another file's static initialisers must not rely on them already holding the
// one-side texts.
extern QString modeTextSide;
// By mode, as the setters assign them: one-side and two-sides share the stitch-count word,
// herringbone and two-sides share the doubling mark, and only two-sides has a side phrase other
// than a single blank.
extern QString modeTextTimes2;

// Gives the calculation state its starting values. The pattern inputs and the
// transition inputs are left alone, and so are the mode strings.
void resetCalculationState();

// The mode strings of each shaping mode.
void setOneSideModeTexts();
// These change only the strings, never the mode flags in calc. The fuzzer mirrors a mode button by
// calling the matching setter before setParameter with the mode's id, and a caller switching modes
// needs both steps so that the texts and flags agree.
void setHerringboneModeTexts();
// Calling a setter again is harmless: each assigns fixed strings, so the result never depends on
// the mode set before.
void setTwoSidesModeTexts();
