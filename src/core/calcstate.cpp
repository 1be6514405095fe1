/*
 * Defines the one calculation state and the three shaping mode strings, which start with the
 * one-side texts. Equality and the field diff are both generated from LOVERTA_CALC_FIELDS, so a
 * field added to that list is compared and reported with no change here. resetCalculationState
 * keeps the pattern and transition inputs across a reset, and the mode string setters assign only
 * the three strings.
 */
#include "core/calcstate.h"

#include "core/rutext.h"

CalcState calc;

QString modeTextCount = ruText("1 петле");
QString modeTextSide = ruText(" ");
QString modeTextTimes2 = ruText(" ");

namespace {

// Full precision, so that a difference in the last bit shows.
QString fieldText(double value)
{
    // Seventeen significant digits tell any two different doubles apart, so 0.1 and the next
    // double above it print differently.
    return QString::number(value, 'g', 17);
}

QString fieldText(int value)
{
    return QString::number(value);
}

} // namespace

bool CalcState::operator==(const CalcState &other) const
{
// A NaN field compares unequal to itself, so a state holding NaN is not equal even to its own
// copy.
#define LOVERTA_COMPARE_FIELD(type, name)                                                          \
    if (name != other.name)                                                                        \
        return false;
    LOVERTA_CALC_FIELDS(LOVERTA_COMPARE_FIELD)
#undef LOVERTA_COMPARE_FIELD
    return true;
}

QStringList CalcState::differences(const CalcState &other) const
{
    QStringList found;
#define LOVERTA_DIFF_FIELD(type, name)                                                             \
    if (name != other.name)                                                                        \
        found << QStringLiteral(#name ": %1 != %2").arg(fieldText(name), fieldText(other.name));
    LOVERTA_CALC_FIELDS(LOVERTA_DIFF_FIELD)
#undef LOVERTA_DIFF_FIELD
    return found;
}

void resetCalculationState()
{
    // The copy is taken first because the assignment below wipes the five inputs that must
    // survive.
    const CalcState untouched = calc;
    calc = CalcState();
    calc.patternStitches = untouched.patternStitches;
    calc.patternRepeat = untouched.patternRepeat;
    calc.patternExtra = untouched.patternExtra;
    calc.trans1Stitches = untouched.trans1Stitches;
    calc.trans2Value = untouched.trans2Value;

    // These starting values make a reset state differ from CalcState(): both density bases are 10,
    // modeOneSide and modeTrans2Stitches are on, and sidesCount is 1.
    calc.shapeRowDensityBase = 10.0;
    calc.shapeStitchDensityBase = 10.0;
    calc.modeOneSide = FlagOn;
    calc.modeTrans2Stitches = FlagOn;
    calc.sidesCount = 1;
}

// The literals below are the exact texts the instructions insert: " " is one
// blank, never empty, and the letter in " х2 " is the Cyrillic ha.
void setOneSideModeTexts()
{
    modeTextCount = ruText("1 петле");
    modeTextSide = ruText(" ");
    modeTextTimes2 = ruText(" ");
}

void setHerringboneModeTexts()
{
    modeTextCount = ruText("2 петли");
    modeTextSide = ruText(" ");
    modeTextTimes2 = ruText(" х2 ");
}

void setTwoSidesModeTexts()
{
    modeTextCount = ruText("1 петле");
    modeTextSide = ruText("с каждой стороны");
    modeTextTimes2 = ruText(" х2 ");
}
