// Fuzz target of the calculation core: any sequence of inputs through the
// parameter setter, any id and any value (NaN, infinities, huge and negative
// values included), then the shaping distribution, the transition plan and
// the three texts, with the invariants checked after each evaluation.
//
// The input is a list of records. The first byte of a record says what it
// does (its low three bits) and with what (the rest):
//   0-3  setParameter with a known id (the number fields and the modes)
//   4    setParameter with any id, taken from the next four bytes, leaving
//        alone what the rest of the first byte names (the Kept flags)
//   5    flip one of the chart's three toggles, as its button does
//   6    evaluate and check now
//   7    start over from a fresh window's state
// A value starts with a tag byte: a raw double (any bit pattern), a special
// value, a value a number field can hold, or a small whole number.
// Everything is evaluated and checked once more at the end.
//
// The structural invariants (modes, side count, no undefined behaviour) are
// checked always. The invariants of what the user sees (finite state, no
// "nan" or "inf" in a text, totals that add up, a staircase that ends at the
// chart's corner) are checked when every value so far is one that the field
// of its id can hold, as the window guarantees.

#include "core/calcstate.h"
#include "core/parameters.h"
#include "core/shaping.h"
#include "core/texts.h"
#include "core/transition.h"
#include "support/planchecks.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// Every id that names something, and 21, which no number field bears. In the
// order of their numbers: the saved corpus picks them by position.
const int knownIds[] = {
    Param::SwatchStitches,
    Param::SwatchRows,
    Param::SwatchWidthCm,
    Param::SwatchHeightCm,
    Param::PatternStitches,
    Param::PatternRepeat,
    Param::GivenSampleStitches,
    Param::GivenSampleRows,
    Param::GivenSampleWidthCm,
    Param::GivenSampleHeightCm,
    Param::GivenStitches,
    Param::GivenRows,
    Param::GivenSizeCm,
    Param::PatternExtra,
    Param::SizeCmInput,
    Param::StitchesInput,
    Param::RowsInput,
    Param::Trans1Stitches,
    Param::ShapeRows,
    Param::ShapeRowsCm,
    Param::ShapeRowDensity,
    Param::ShapeStartStitches,
    Param::ShapeEndStitches,
    Param::ShapeDelta,
    Param::ShapeStartCm,
    Param::ShapeEndCm,
    Param::ShapeStitchDensity,
    Param::ShapeRowDensityBase,
    Param::ShapeStitchDensityBase,
    Param::ChartRows,
    Param::ChartDelta,
    Param::Trans2Value,
    Param::ModeOneSide,
    Param::ModeHerringbone,
    Param::ModeTwoSides,
    Param::ModeTrans2Stitches,
    Param::ModeTransAdd,
    Param::ModeTransRemove,
    21,
};
const int knownIdCount = int(sizeof(knownIds) / sizeof(knownIds[0]));

const double specialValues[] = {
    0.0,
    -0.0,
    std::numeric_limits<double>::quiet_NaN(),
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
    DBL_MAX,
    -DBL_MAX,
    DBL_MIN,
    std::numeric_limits<double>::denorm_min(),
    2147483647.0,
    2147483648.0,
    -2147483648.0,
    -2147483649.0,
    4294967296.0,
    1e300,
    -1e300,
    1999.99,
    2000.0,
    2000.01,
    -1.0,
    0.5,
    0.005,
    0.01,
    1e-300,
};
const int specialValueCount = int(sizeof(specialValues) / sizeof(specialValues[0]));

// Reads the fuzzer's bytes; past the end every read gives zeros.
class Reader
{
public:
    Reader(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}

    bool atEnd() const { return m_offset >= m_size; }

    uint8_t byte() { return m_offset < m_size ? m_data[m_offset++] : 0; }

    uint64_t bytes(int count)
    {
        uint64_t value = 0;
        for (int i = 0; i < count; ++i)
            value = (value << 8) | byte();
        return value;
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_offset = 0;
};

// The number fields of the patterns tab have no decimals and end at 2000;
// every other ends at 1999.99 with two decimals.
bool isPatternsField(int id)
{
    return id == Param::PatternStitches || id == Param::PatternRepeat ||
           id == Param::PatternExtra || id == Param::Trans1Stitches || id == Param::Trans2Value;
}

// The number fields' ids run from the first field's to the last field's, with
// 21 left out.
bool isNumberField(int id)
{
    return id == Param::SwatchStitches || (id >= Param::SwatchRows && id <= Param::Trans2Value);
}

// Whether a field of this id can hold the value: finite, within its range and
// already rounded to its decimals, as QDoubleSpinBox rounds.
bool fieldCanHold(int id, double value)
{
    if (!isNumberField(id))
        return true; // the value is ignored
    if (!std::isfinite(value) || value < 0)
        return false;
    if (isPatternsField(id))
        return value <= 2000 && value == std::round(value);
    return value <= 1999.99 && value == std::round(value * 100) / 100;
}

double readValue(Reader &in, int id)
{
    const uint8_t tag = in.byte();
    switch (tag % 4) {
    case 0: {
        const uint64_t bits = in.bytes(8);
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    case 1:
        return specialValues[(tag / 4) % specialValueCount];
    case 2: {
        const uint64_t raw = in.bytes(3);
        if (isPatternsField(id))
            return double(raw % 2001);
        return double(raw % 200000) / 100.0;
    }
    default:
        return double(int(in.byte()) - 16);
    }
}

// What a mode radio button does besides the setter: its mode strings.
void setModeTexts(int id)
{
    if (id == Param::ModeOneSide)
        setOneSideModeTexts();
    else if (id == Param::ModeHerringbone)
        setHerringboneModeTexts();
    else if (id == Param::ModeTwoSides)
        setTwoSidesModeTexts();
}

[[noreturn]] void fail(const QStringList &problems, const char *where)
{
    std::fprintf(stderr, "invariant broken %s:\n", where);
    for (const QString &problem : problems)
        std::fprintf(stderr, "  %s\n", problem.toUtf8().constData());
    std::abort();
}

void check(const QStringList &problems, const char *where)
{
    if (!problems.isEmpty())
        fail(problems, where);
}

// The distribution's own arithmetic: quotient at least 1, a remainder below
// the divisor, and quotient × divisor + remainder giving the dividend.
QStringList distributionProblems(const CalcState &state)
{
    if (state.gridColumns <= 0 || state.gridRows <= 0)
        return {};
    const bool rowsPerChange = state.distKind == 1 || state.distKind == 2;
    const double dividend = rowsPerChange ? state.rowCount : state.changeCount;
    const double divisor = rowsPerChange ? state.changeCount : state.rowCount;
    if (state.step < 1 || state.remainder < 0 || state.remainder >= divisor ||
        state.step * divisor + state.remainder != dividend)
        return {QStringLiteral("distribution kind %1: %2 = %3 x %4 + %5")
                    .arg(state.distKind)
                    .arg(dividend)
                    .arg(state.step)
                    .arg(divisor)
                    .arg(state.remainder)};
    return {};
}

void evaluate(bool fieldValues)
{
    check(planchecks::modeProblems(calc), "by the modes");

    computeShaping();
    if (fieldValues) {
        check(distributionProblems(calc), "in the distribution");
        check(planchecks::staircaseProblems(calc), "in the staircase");
    }

    // The window passes the checked states of the mode buttons, which follow
    // the mode flags.
    const bool oneSide = calc.modeOneSide == 77;
    const bool twoSides = !oneSide && calc.modeTwoSides == 77;
    const std::optional<QString> shapingText = buildShapingText(oneSide, twoSides);
    computeTransition();
    const QString patternText = buildPatternText();
    const QString transitionText = buildTransitionText();

    check(planchecks::modeProblems(calc), "after the texts");
    if (!fieldValues)
        return;
    check(planchecks::nonFiniteFields(calc), "in the state");
    QStringList shown;
    if (shapingText && planchecks::showsNanOrInf(*shapingText))
        shown << *shapingText;
    if (planchecks::showsNanOrInf(patternText))
        shown << patternText;
    if (planchecks::showsNanOrInf(transitionText))
        shown << transitionText;
    check(shown, "in a text");
    if (shapingText)
        check(planchecks::totalProblems(*shapingText), "in the shaping totals");
}

void startOver()
{
    calc = CalcState();
    resetCalculationState();
    setOneSideModeTexts();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    startOver();
    Reader in(data, size);
    bool fieldValues = true;
    while (!in.atEnd()) {
        const uint8_t op = in.byte();
        switch (op % 8) {
        case 0:
        case 1:
        case 2:
        case 3: {
            const int id = knownIds[((op / 8) * 4 + op % 8) % knownIdCount];
            const double value = readValue(in, id);
            fieldValues = fieldValues && fieldCanHold(id, value);
            setModeTexts(id);
            setParameter(value, id);
            break;
        }
        case 4: {
            const int id = int(uint32_t(in.bytes(4)));
            const double value = readValue(in, id);
            fieldValues = fieldValues && fieldCanHold(id, value);
            setModeTexts(id);
            setParameter(value, id, (op / 8) & (KeepCounterpart | KeepChange | KeepEndCount));
            break;
        }
        case 5: {
            int *toggles[] = {&calc.flagEvery2Rows, &calc.flagIncrease, &calc.flagByChart};
            int &toggle = *toggles[(op / 8) % 3];
            toggle = toggle == 0 ? 1 : 0;
            break;
        }
        case 6:
            evaluate(fieldValues);
            break;
        default:
            startOver();
            fieldValues = true;
            break;
        }
    }
    evaluate(fieldValues);
    return 0;
}
