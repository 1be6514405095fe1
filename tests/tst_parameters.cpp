/*
 * Drives setParameter and computePatternRepeats, which work on the global calc, through tables of
 * whole CalcState values. Each row puts a before state into calc, stores one value under one
 * parameter id, and compares every field with the expected after state, naming any fields that
 * differ. started(), sampleTab(), shapingTab() and everyTabFilled() build those states, and
 * changed() applies a lambda to a copy. The rows cover the sample tab's gauge conversions, the
 * shaping tab's row, stitch and change rules, the keep flags, store-only ids, mode ids, unknown
 * ids and the pattern-repeat fit at the int limits. The last tests call setParameter in sequence,
 * field by field.
 */
#include "core/calcstate.h"
#include "core/parameters.h"

#include <QtTest>

#include <climits>

// Registers CalcState with the meta-type system so whole states can be table columns and be read
// back with QFETCH.
Q_DECLARE_METATYPE(CalcState)

namespace {

// The state right after start-up, built without disturbing the global state
// (the _data functions run outside init()).
CalcState started()
{
    // calc is saved and restored around the reset, so building table data never changes the state
    // a test function sees.
    const CalcState saved = calc;
    calc = CalcState();
    resetCalculationState();
    const CalcState result = calc;
    calc = saved;
    return result;
}

template <typename Change> CalcState changed(CalcState state, Change change)
{
    // The state arrives by value, so the caller's copy is untouched; the result differs from it
    // only in what the lambda writes.
    change(state);
    return state;
}

// A knitted sample of 22 stitches and 30 rows in 10 cm, a given sample of 20
// stitches and 25 rows in 10 cm, and the counts to convert. The results hold
// -1, so a result that a call does not recompute shows it.
CalcState sampleTab()
{
    // Example at this gauge: 22 stitches in 10 cm gives 22 per 10 cm, so 50 cm needs 50 * 22 / 10
    // = 110 stitches and 44 stitches cover 44 * 10 / 22 = 20 cm.
    return changed(started(), [](CalcState &s) {
        s.swatchStitches = 22;
        s.swatchWidthCm = 10;
        s.swatchRows = 30;
        s.swatchHeightCm = 10;
        s.givenSampleStitches = 20;
        s.givenSampleWidthCm = 10;
        s.givenSampleRows = 25;
        s.givenSampleHeightCm = 10;
        // The given sample is 20 stitches in 10 cm. At that gauge 100 given stitches span 100 * 10
        // / 20 = 50 cm, which at the knitted gauge is 50 * 22 / 10 = 110 stitches.
        s.givenStitches = 100;
        s.givenRows = 50;
        s.givenSizeCm = 50;
        s.sizeCmInput = 50;
        s.stitchesInput = 44;
        s.rowsInput = 60;
        s.stitchesPer10Cm = -1;
        s.rowsPer10Cm = -1;
        s.stitchesForSize = -1;
        s.rowsForSize = -1;
        s.cmForStitches = -1;
        s.cmForRows = -1;
        s.convStitches = -1;
        s.convWidthCm = -1;
        s.convRows = -1;
        s.convLengthCm = -1;
        s.resultWidthCm = -1;
        s.resultLengthCm = -1;
        // Densities that the knitted sample's gauge would overwrite.
        s.shapeStitchDensity = 7;
        // Bases other than 10 make it visible when a gauge call sets the shaping base to 10.
        s.shapeStitchDensityBase = 3;
        s.shapeRowDensity = 8;
        s.shapeRowDensityBase = 4;
    });
}

// What the sample tab's stitch-gauge ids give for the sample above.
void setStitchGaugeResults(CalcState &s)
{
    // Traced: 22 * 10 / 10 = 22 per 10 cm, handed to the shaping density with base 10; 50 cm needs
    // 110 stitches; 44 stitches cover 20 cm; 100 given stitches become 110; and a 50 cm given size
    // becomes 50 * 22 / 20 = 55 cm.
    s.stitchesPer10Cm = 22;
    s.shapeStitchDensity = 22;
    s.shapeStitchDensityBase = 10;
    s.stitchesForSize = 110;
    s.cmForStitches = 20;
    s.convStitches = 110;
    s.resultWidthCm = 55;
}

void setRowGaugeResults(CalcState &s)
{
    // Rows work the same way: 30 per 10 cm, 50 cm needs 150 rows, 60 rows cover 20 cm, 50 given
    // rows at 25 per 10 cm become 50 * 30 / 25 = 60, and a 50 cm given size becomes 60 cm.
    s.rowsPer10Cm = 30;
    s.shapeRowDensity = 30;
    s.shapeRowDensityBase = 10;
    s.rowsForSize = 150;
    s.cmForRows = 20;
    s.convRows = 60;
    s.resultLengthCm = 60;
}

// Shaping from 50 to 40 stitches over 60 rows, at 30 rows and 20 stitches per
// 10 cm, with the chart following the chart tab.
CalcState shapingTab()
{
    // The values agree at both densities: 60 rows at 30 per 10 cm are 20 cm, 50 and 40 stitches at
    // 20 per 10 cm are 25 and 20 cm, and the change is 50 - 40 = 10.
    return changed(started(), [](CalcState &s) {
        s.shapeRows = 60;
        s.shapeRowsCm = 20;
        s.shapeRowDensity = 30;
        s.shapeRowDensityBase = 10;
        s.shapeStartStitches = 50;
        s.shapeEndStitches = 40;
        s.shapeDelta = 10;
        s.shapeStartCm = 25;
        s.shapeEndCm = 20;
        s.shapeStitchDensity = 20;
        s.shapeStitchDensityBase = 10;
        s.chartRows = 60;
        s.chartDelta = 10;
        // flagByChart starts at 1, so rows can show which calls clear it.
        s.flagByChart = 1;
    });
}

// Every tab filled in and a fit already made, for calls that must change
// nothing.
CalcState everyTabFilled()
{
    // Only the fields copied below come from the sample tab; every other field keeps the shaping
    // tab's value.
    CalcState s = shapingTab();
    const CalcState sample = sampleTab();
    s.swatchStitches = sample.swatchStitches;
    s.swatchWidthCm = sample.swatchWidthCm;
    s.swatchRows = sample.swatchRows;
    s.swatchHeightCm = sample.swatchHeightCm;
    s.givenSampleStitches = sample.givenSampleStitches;
    s.givenStitches = sample.givenStitches;
    s.sizeCmInput = sample.sizeCmInput;
    s.stitchesPer10Cm = 22;
    s.convStitches = 110;
    // A fit of 100 stitches with repeat 8 and 5 extra: (100 - 5) / 8 = 11 repeats with remainder
    // 7, 5 + 11 * 8 = 93 down and 93 + 8 = 101 up, the same as patternRepeatFit's first row.
    s.patternStitches = 100;
    s.patternRepeat = 8;
    s.patternExtra = 5;
    s.repeatCount = 11;
    s.repeatRemainder = 7;
    s.adjustedDown = 93;
    s.adjustedUp = 101;
    s.trans1Stitches = 30;
    s.trans2Value = 16;
    // modeTwoSides is set and modeOneSide cleared with two sides, so the mode rows can show which
    // fields each mode id changes.
    s.modeTwoSides = 77;
    s.modeOneSide = 0;
    s.sidesCount = 2;
    s.flagEvery2Rows = 1;
    s.flagIncrease = 1;
    s.step = 3;
    s.gridRows = 61;
    return s;
}

void addSetterColumns()
{
    // The column order must match the order in which addSetterRow streams values and
    // verifySetterRow fetches them.
    QTest::addColumn<CalcState>("before");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("id");
    QTest::addColumn<CalcState>("after");
}

void addSetterRow(const char *tag, const CalcState &before, double value, int id,
                  const CalcState &after)
{
    // Values are streamed in the column order of addSetterColumns.
    QTest::newRow(tag) << before << value << id << after;
}

// Runs one row of a setter table and compares the whole state, so a call that
// writes a field it should leave alone fails as well.
void verifySetterRow()
{
    QFETCH(CalcState, before);
    QFETCH(double, value);
    QFETCH(int, id);
    QFETCH(CalcState, after);

    // calc is replaced whole, so nothing from init() or an earlier row leaks into the call.
    calc = before;
    // Every id, known or not, is expected to return 0.
    QCOMPARE(setParameter(value, id), 0);
    // Equality covers every field. On failure differences() lists the fields that do not match,
    // joined by semicolons.
    QVERIFY2(calc == after, qPrintable(calc.differences(after).join(QLatin1String("; "))));
}

} // namespace

class ParametersTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The table rows replace calc anyway, but knittedSampleReachesShapingTab, patternRepeatFit
        // and fitKeepsLastResultWithoutRepeat build directly on this start-up state.
        calc = CalcState();
        resetCalculationState();
    }

    void sampleTabConversions_data()
    {
        // Each row starts from sampleTab() with at most one input zeroed, so the expected state
        // shows exactly which -1 results one call rewrites.
        addSetterColumns();
        const CalcState sample = sampleTab();

        // The knitted sample's stitch gauge, also handed to the shaping tab.
        const CalcState noStitches = changed(sample, [](CalcState &s) { s.swatchStitches = 0; });
        // A field is zeroed in the before state and then typed in. The row expects the full set of
        // stitch-gauge results, so every result that depends on that field is recomputed.
        addSetterRow("SwatchStitches", noStitches, 22, Param::SwatchStitches,
                     changed(sample, setStitchGaugeResults));
        const CalcState noWidth = changed(sample, [](CalcState &s) { s.swatchWidthCm = 0; });
        addSetterRow("SwatchWidthCm", noWidth, 10, Param::SwatchWidthCm,
                     changed(sample, setStitchGaugeResults));
        // With width 0 no gauge can be formed. Every stitch result is expected to be 0, while the
        // shaping base is still set to 10.
        addSetterRow("SwatchStitches: width zero", noWidth, 22, Param::SwatchStitches,
                     changed(noWidth, [](CalcState &s) {
                         s.stitchesPer10Cm = 0;
                         s.shapeStitchDensity = 0;
                         s.shapeStitchDensityBase = 10;
                         s.stitchesForSize = 0;
                         s.cmForStitches = 0;
                         s.convStitches = 0;
                         s.resultWidthCm = 0;
                     }));
        // Storing 0 stitches gives the same zero results as a missing width. The after state
        // starts from noStitches because the call stores the 0.
        addSetterRow("SwatchStitches: zero", sample, 0, Param::SwatchStitches,
                     changed(noStitches, [](CalcState &s) {
                         s.stitchesPer10Cm = 0;
                         s.shapeStitchDensity = 0;
                         s.shapeStitchDensityBase = 10;
                         s.stitchesForSize = 0;
                         s.cmForStitches = 0;
                         s.convStitches = 0;
                         s.resultWidthCm = 0;
                     }));

        // The knitted sample's row gauge.
        const CalcState noRows = changed(sample, [](CalcState &s) { s.swatchRows = 0; });
        addSetterRow("SwatchRows", noRows, 30, Param::SwatchRows,
                     changed(sample, setRowGaugeResults));
        const CalcState noHeight = changed(sample, [](CalcState &s) { s.swatchHeightCm = 0; });
        addSetterRow("SwatchHeightCm", noHeight, 10, Param::SwatchHeightCm,
                     changed(sample, setRowGaugeResults));
        // The row gauge mirrors the stitch gauge: zeroing either the height or the rows zeroes
        // every row result and still sets the base to 10.
        addSetterRow("SwatchHeightCm: zero", sample, 0, Param::SwatchHeightCm,
                     changed(noHeight, [](CalcState &s) {
                         s.rowsPer10Cm = 0;
                         s.shapeRowDensity = 0;
                         s.shapeRowDensityBase = 10;
                         s.rowsForSize = 0;
                         s.cmForRows = 0;
                         s.convRows = 0;
                         s.resultLengthCm = 0;
                     }));
        addSetterRow("SwatchRows: zero", sample, 0, Param::SwatchRows,
                     changed(noRows, [](CalcState &s) {
                         s.rowsPer10Cm = 0;
                         s.shapeRowDensity = 0;
                         s.shapeRowDensityBase = 10;
                         s.rowsForSize = 0;
                         s.cmForRows = 0;
                         s.convRows = 0;
                         s.resultLengthCm = 0;
                     }));

        // The given sample's gauge.
        const CalcState givenStitchGauge = changed(sample, [](CalcState &s) {
            s.convStitches = 110;
            s.resultWidthCm = 55;
            s.convWidthCm = 50;
        });
        const CalcState noGivenStitches =
            changed(sample, [](CalcState &s) { s.givenSampleStitches = 0; });
        addSetterRow("GivenSampleStitches", noGivenStitches, 20, Param::GivenSampleStitches,
                     givenStitchGauge);
        addSetterRow("GivenSampleWidthCm",
                     changed(sample, [](CalcState &s) { s.givenSampleWidthCm = 0; }), 10,
                     Param::GivenSampleWidthCm, givenStitchGauge);
        addSetterRow("GivenSampleStitches: zero", sample, 0, Param::GivenSampleStitches,
                     changed(noGivenStitches, [](CalcState &s) {
                         s.convStitches = 0;
                         s.resultWidthCm = 0;
                         s.convWidthCm = 0;
                     }));
        // For rows, 50 given rows become 60 knitted rows covering 50 * 10 / 25 = 20 cm, and the 50
        // cm size becomes 60 cm long.
        const CalcState givenRowGauge = changed(sample, [](CalcState &s) {
            s.convRows = 60;
            s.resultLengthCm = 60;
            s.convLengthCm = 20;
        });
        const CalcState noGivenRows = changed(sample, [](CalcState &s) { s.givenSampleRows = 0; });
        addSetterRow("GivenSampleRows", noGivenRows, 25, Param::GivenSampleRows, givenRowGauge);
        addSetterRow("GivenSampleHeightCm",
                     changed(sample, [](CalcState &s) { s.givenSampleHeightCm = 0; }), 10,
                     Param::GivenSampleHeightCm, givenRowGauge);
        addSetterRow("GivenSampleRows: zero", sample, 0, Param::GivenSampleRows,
                     changed(noGivenRows, [](CalcState &s) {
                         s.convRows = 0;
                         s.resultLengthCm = 0;
                         s.convLengthCm = 0;
                     }));

        // Counts stated at the given gauge.
        addSetterRow("GivenStitches", sample, 100, Param::GivenStitches,
                     changed(sample, [](CalcState &s) {
                         s.convStitches = 110;
                         s.convWidthCm = 50;
                     }));
        addSetterRow("GivenStitches: no given stitch count", noGivenStitches, 100,
                     Param::GivenStitches, changed(noGivenStitches, [](CalcState &s) {
                         s.convStitches = 0;
                         s.convWidthCm = 0;
                     }));
        // Without the knitted width only the converted count is lost. The 50 cm width needs only
        // the given gauge.
        addSetterRow("GivenStitches: no knitted width", noWidth, 100, Param::GivenStitches,
                     changed(noWidth, [](CalcState &s) {
                         s.convStitches = 0;
                         s.convWidthCm = 50;
                     }));
        addSetterRow("GivenRows", sample, 50, Param::GivenRows, changed(sample, [](CalcState &s) {
                         s.convRows = 60;
                         s.convLengthCm = 20;
                     }));
        addSetterRow("GivenRows: no given row count", noGivenRows, 50, Param::GivenRows,
                     changed(noGivenRows, [](CalcState &s) {
                         s.convRows = 0;
                         s.convLengthCm = 0;
                     }));
        addSetterRow("GivenSizeCm", sample, 50, Param::GivenSizeCm,
                     changed(sample, [](CalcState &s) {
                         s.resultWidthCm = 55;
                         s.resultLengthCm = 60;
                     }));
        // A missing given stitch count zeroes the width, but the length, which depends only on
        // rows, is still 60.
        addSetterRow("GivenSizeCm: no given stitch count", noGivenStitches, 50, Param::GivenSizeCm,
                     changed(noGivenStitches, [](CalcState &s) {
                         s.resultWidthCm = 0;
                         s.resultLengthCm = 60;
                     }));

        // Sizes and counts at the knitted sample's gauge.
        addSetterRow("SizeCmInput", sample, 50, Param::SizeCmInput,
                     changed(sample, [](CalcState &s) {
                         s.stitchesForSize = 110;
                         s.rowsForSize = 150;
                     }));
        // Without the knitted width the stitch count drops to 0, but the rows still follow.
        addSetterRow("SizeCmInput: no knitted width", noWidth, 50, Param::SizeCmInput,
                     changed(noWidth, [](CalcState &s) {
                         s.stitchesForSize = 0;
                         s.rowsForSize = 150;
                     }));
        addSetterRow("StitchesInput", sample, 44, Param::StitchesInput,
                     changed(sample, [](CalcState &s) { s.cmForStitches = 20; }));
        addSetterRow("StitchesInput: no knitted stitches", noStitches, 44, Param::StitchesInput,
                     changed(noStitches, [](CalcState &s) { s.cmForStitches = 0; }));
        addSetterRow("RowsInput", sample, 60, Param::RowsInput,
                     changed(sample, [](CalcState &s) { s.cmForRows = 20; }));
        addSetterRow("RowsInput: no knitted rows", noRows, 60, Param::RowsInput,
                     changed(noRows, [](CalcState &s) { s.cmForRows = 0; }));
        // Only a zero divisor counts as missing on this tab.
        const CalcState negativeStitches =
            changed(sample, [](CalcState &s) { s.swatchStitches = -22; });
        // Traced: 44 * 10 / -22 = -20 cm.
        addSetterRow("StitchesInput: negative divisor divides", negativeStitches, 44,
                     Param::StitchesInput,
                     changed(negativeStitches, [](CalcState &s) { s.cmForStitches = -20; }));
    }

    void sampleTabConversions() { verifySetterRow(); }

    // Values for which only the stated grouping (the product formed in full,
    // then divided by the whole divisor) gives the exact double; any other
    // order of the operations is off in the last bit.
    void formulaGrouping_data()
    {
        addSetterColumns();
        // Each row sets only the fields it needs on top of the start-up state, so the whole-state
        // comparison also shows that nothing else is recomputed.
        const CalcState start = started();

        const CalcState narrowSample = changed(start, [](CalcState &s) { s.swatchWidthCm = 11.5; });
        // 620.54 * 10 / 11.5 = 539.6. It is stored both as stitches per 10 cm and as the shaping
        // density.
        addSetterRow("stitches per 10 cm", narrowSample, 620.54, Param::SwatchStitches,
                     changed(narrowSample, [](CalcState &s) {
                         s.swatchStitches = 620.54;
                         s.stitchesPer10Cm = 539.6;
                         s.shapeStitchDensity = 539.6;
                     }));
        const CalcState shortSample = changed(start, [](CalcState &s) { s.swatchHeightCm = 11.5; });
        addSetterRow("rows per 10 cm", shortSample, 620.54, Param::SwatchRows,
                     changed(shortSample, [](CalcState &s) {
                         s.swatchRows = 620.54;
                         s.rowsPer10Cm = 539.6;
                         s.shapeRowDensity = 539.6;
                     }));

        const CalcState stitchGauges = changed(start, [](CalcState &s) {
            s.swatchStitches = 62.3;
            s.swatchWidthCm = 117.6;
            s.givenSampleStitches = 3;
            s.givenSampleWidthCm = 378;
        });
        // 30 given stitches at 3 per 378 cm span 30 * 378 / 3 = 3780 cm, which at 62.3 per 117.6
        // cm is 3780 * 62.3 / 117.6 = 2002.5 stitches.
        addSetterRow("converted stitches", stitchGauges, 30, Param::GivenStitches,
                     changed(stitchGauges, [](CalcState &s) {
                         s.givenStitches = 30;
                         s.convStitches = 2002.5;
                         s.convWidthCm = 3780;
                     }));
        const CalcState rowGauges = changed(start, [](CalcState &s) {
            s.swatchRows = 62.3;
            s.swatchHeightCm = 117.6;
            s.givenSampleRows = 3;
            s.givenSampleHeightCm = 378;
        });
        addSetterRow("converted rows", rowGauges, 30, Param::GivenRows,
                     changed(rowGauges, [](CalcState &s) {
                         s.givenRows = 30;
                         s.convRows = 2002.5;
                         s.convLengthCm = 3780;
                     }));

        const CalcState sizeGauges = changed(start, [](CalcState &s) {
            s.swatchStitches = 38;
            s.swatchWidthCm = 38;
            s.givenSampleStitches = 27;
            s.givenSampleWidthCm = 87;
            s.swatchRows = 38;
            s.swatchHeightCm = 38;
            s.givenSampleRows = 27;
            s.givenSampleHeightCm = 87;
        });
        // The knitted gauge is 1 per cm both ways, so only the given gauge matters: 361.89 * 87 /
        // 27 = 1166.09, for both width and length.
        addSetterRow("resulting width and length", sizeGauges, 361.89, Param::GivenSizeCm,
                     changed(sizeGauges, [](CalcState &s) {
                         s.givenSizeCm = 361.89;
                         s.resultWidthCm = 1166.09;
                         s.resultLengthCm = 1166.09;
                     }));

        const CalcState rowDensity = changed(start, [](CalcState &s) {
            s.shapeRowDensity = 162;
            s.shapeRowDensityBase = 20;
        });
        // 107 cm at 162 rows per 20 cm: 107 * 162 / 20 = 866.7 rows.
        addSetterRow("rows from length", rowDensity, 107, Param::ShapeRowsCm,
                     changed(rowDensity, [](CalcState &s) {
                         s.shapeRowsCm = 107;
                         s.shapeRows = 866.7;
                     }));
        const CalcState stitchDensity = changed(start, [](CalcState &s) {
            s.shapeStitchDensity = 71.6;
            s.shapeStitchDensityBase = 30;
        });
        // 129 cm at 71.6 stitches per 30 cm: 129 * 71.6 / 30 = 307.88 stitches.
        addSetterRow("stitches from width", stitchDensity, 129, Param::ShapeStartCm,
                     changed(stitchDensity, [](CalcState &s) {
                         s.shapeStartCm = 129;
                         s.shapeStartStitches = 307.88;
                     }));
    }

    void formulaGrouping() { verifySetterRow(); }

    void shapingRows_data()
    {
        addSetterColumns();
        const CalcState shaping = shapingTab();

        // Typing rows takes them off the chart (flagByChart 0), gives 90 * 10 / 30 = 30 cm, and
        // copies 90 into the chart rows.
        addSetterRow("ShapeRows: rows give length and chart rows", shaping, 90, Param::ShapeRows,
                     changed(shaping, [](CalcState &s) {
                         s.shapeRows = 90;
                         s.flagByChart = 0;
                         s.shapeRowsCm = 30;
                         s.chartRows = 90;
                     }));
        const CalcState noRowDensity =
            changed(shaping, [](CalcState &s) { s.shapeRowDensity = 0; });
        // Without a row density the length is 0, yet the rows still reach the chart.
        addSetterRow("ShapeRows: no row density", noRowDensity, 90, Param::ShapeRows,
                     changed(noRowDensity, [](CalcState &s) {
                         s.shapeRows = 90;
                         s.flagByChart = 0;
                         s.shapeRowsCm = 0;
                         s.chartRows = 90;
                     }));
        // 30 cm at 30 rows per 10 cm gives 90 rows. Unlike ShapeRows, this leaves the chart rows
        // and flagByChart as they were.
        addSetterRow("ShapeRowsCm: length gives rows", shaping, 30, Param::ShapeRowsCm,
                     changed(shaping, [](CalcState &s) {
                         s.shapeRowsCm = 30;
                         s.shapeRows = 90;
                     }));
        const CalcState noRowBase =
            changed(shaping, [](CalcState &s) { s.shapeRowDensityBase = 0; });
        addSetterRow("ShapeRowsCm: no base", noRowBase, 30, Param::ShapeRowsCm,
                     changed(noRowBase, [](CalcState &s) {
                         s.shapeRowsCm = 30;
                         s.shapeRows = 0;
                     }));
        // Only a positive divisor counts on this tab.
        const CalcState negativeRowBase =
            changed(shaping, [](CalcState &s) { s.shapeRowDensityBase = -10; });
        // A base of -10 gives 0 rows, whereas on the sample tab a negative divisor still divides.
        addSetterRow("ShapeRowsCm: negative base", negativeRowBase, 30, Param::ShapeRowsCm,
                     changed(negativeRowBase, [](CalcState &s) {
                         s.shapeRowsCm = 30;
                         s.shapeRows = 0;
                     }));
        // The rows are recomputed from the length already held: 20 cm * 45 / 10 = 90.
        addSetterRow("ShapeRowDensity: density gives rows", shaping, 45, Param::ShapeRowDensity,
                     changed(shaping, [](CalcState &s) {
                         s.shapeRowDensity = 45;
                         s.shapeRows = 90;
                     }));
        addSetterRow("ShapeRowDensity: no base", noRowBase, 45, Param::ShapeRowDensity,
                     changed(noRowBase, [](CalcState &s) {
                         s.shapeRowDensity = 45;
                         s.shapeRows = 0;
                     }));
        // With base 5: 20 * 30 / 5 = 120 rows.
        addSetterRow("ShapeRowDensityBase: base gives rows", shaping, 5, Param::ShapeRowDensityBase,
                     changed(shaping, [](CalcState &s) {
                         s.shapeRowDensityBase = 5;
                         s.shapeRows = 120;
                     }));
        // A zero base leaves no way to form rows, so they become 0 while the length stays 20 cm.
        addSetterRow("ShapeRowDensityBase: zero base", shaping, 0, Param::ShapeRowDensityBase,
                     changed(shaping, [](CalcState &s) {
                         s.shapeRowDensityBase = 0;
                         s.shapeRows = 0;
                     }));
        // Rows given while there was no gauge have no length yet (0): they
        // stay, and their length is worked out from them.
        const CalcState rowsWithoutGauge = changed(shaping, [](CalcState &s) {
            s.shapeRowsCm = 0;
            s.shapeRowDensity = 0;
        });
        // Length 0 with 60 rows: the rows stay and the length becomes 60 * 10 / 30 = 20 cm.
        addSetterRow("ShapeRowDensity: rows given without a gauge stay", rowsWithoutGauge, 30,
                     Param::ShapeRowDensity, changed(rowsWithoutGauge, [](CalcState &s) {
                         s.shapeRowDensity = 30;
                         s.shapeRowsCm = 20;
                     }));
        addSetterRow("ShapeRowDensity: zero keeps rows given without a gauge", rowsWithoutGauge, 0,
                     Param::ShapeRowDensity, rowsWithoutGauge);
        const CalcState rowsWithoutBase = changed(shaping, [](CalcState &s) {
            s.shapeRowsCm = 0;
            s.shapeRowDensityBase = 0;
        });
        // 60 * 5 / 30 = 10 cm, and the 60 rows are kept.
        addSetterRow("ShapeRowDensityBase: rows given without a base stay", rowsWithoutBase, 5,
                     Param::ShapeRowDensityBase, changed(rowsWithoutBase, [](CalcState &s) {
                         s.shapeRowDensityBase = 5;
                         s.shapeRowsCm = 10;
                     }));
    }

    void shapingRows() { verifySetterRow(); }

    void shapingStitches_data()
    {
        addSetterColumns();
        const CalcState shaping = shapingTab();
        const CalcState noDensity =
            changed(shaping, [](CalcState &s) { s.shapeStitchDensity = 0; });
        const CalcState noBase =
            changed(shaping, [](CalcState &s) { s.shapeStitchDensityBase = 0; });

        // 60 stitches at 20 per 10 cm are 30 cm wide, and the change becomes 60 - 40 = 20.
        addSetterRow("ShapeStartStitches: start count gives width", shaping, 60,
                     Param::ShapeStartStitches, changed(shaping, [](CalcState &s) {
                         s.shapeStartStitches = 60;
                         s.shapeStartCm = 30;
                         s.shapeDelta = 20;
                     }));
        // Without a density the width drops to 0, but the change is still worked out from the two
        // counts.
        addSetterRow("ShapeStartStitches: no density", noDensity, 60, Param::ShapeStartStitches,
                     changed(noDensity, [](CalcState &s) {
                         s.shapeStartStitches = 60;
                         s.shapeStartCm = 0;
                         s.shapeDelta = 20;
                     }));
        // 30 stitches are 15 cm wide, and the change becomes 50 - 30 = 20.
        addSetterRow("ShapeEndStitches: end count gives width", shaping, 30,
                     Param::ShapeEndStitches, changed(shaping, [](CalcState &s) {
                         s.shapeEndStitches = 30;
                         s.shapeEndCm = 15;
                         s.shapeDelta = 20;
                     }));
        addSetterRow("ShapeEndStitches: no density", noDensity, 30, Param::ShapeEndStitches,
                     changed(noDensity, [](CalcState &s) {
                         s.shapeEndStitches = 30;
                         s.shapeEndCm = 0;
                         s.shapeDelta = 20;
                     }));

        // Widths drive counts the other way: 30 cm * 20 / 10 = 60 stitches. The change keeps 10
        // although the counts now differ by 20.
        addSetterRow("ShapeStartCm: start width gives count", shaping, 30, Param::ShapeStartCm,
                     changed(shaping, [](CalcState &s) {
                         s.shapeStartCm = 30;
                         s.shapeStartStitches = 60;
                     }));
        addSetterRow("ShapeStartCm: no density", noDensity, 30, Param::ShapeStartCm,
                     changed(noDensity, [](CalcState &s) {
                         s.shapeStartCm = 30;
                         s.shapeStartStitches = 0;
                     }));
        // A zero base has the same effect as a zero density: the count becomes 0.
        addSetterRow("ShapeStartCm: no base", noBase, 30, Param::ShapeStartCm,
                     changed(noBase, [](CalcState &s) {
                         s.shapeStartCm = 30;
                         s.shapeStartStitches = 0;
                     }));
        addSetterRow("ShapeEndCm: end width gives count", shaping, 15, Param::ShapeEndCm,
                     changed(shaping, [](CalcState &s) {
                         s.shapeEndCm = 15;
                         s.shapeEndStitches = 30;
                     }));
        addSetterRow("ShapeEndCm: no density", noDensity, 15, Param::ShapeEndCm,
                     changed(noDensity, [](CalcState &s) {
                         s.shapeEndCm = 15;
                         s.shapeEndStitches = 0;
                     }));
        addSetterRow("ShapeEndCm: no base", noBase, 15, Param::ShapeEndCm,
                     changed(noBase, [](CalcState &s) {
                         s.shapeEndCm = 15;
                         s.shapeEndStitches = 0;
                     }));

        // A new density rescales both counts; the change is left as it was.
        addSetterRow("ShapeStitchDensity: density rescales counts", shaping, 30,
                     Param::ShapeStitchDensity, changed(shaping, [](CalcState &s) {
                         // Each count follows its width: 25 cm * 30 / 10 = 75 and 20 cm * 30 / 10
                         // = 60. The change keeps 10 although the counts now differ by 15.
                         s.shapeStitchDensity = 30;
                         s.shapeStartStitches = 75;
                         s.shapeEndStitches = 60;
                     }));
        addSetterRow("ShapeStitchDensity: zero density", shaping, 0, Param::ShapeStitchDensity,
                     changed(shaping, [](CalcState &s) {
                         s.shapeStitchDensity = 0;
                         s.shapeStartStitches = 0;
                         s.shapeEndStitches = 0;
                     }));
        addSetterRow("ShapeStitchDensity: no base", noBase, 30, Param::ShapeStitchDensity,
                     changed(noBase, [](CalcState &s) {
                         s.shapeStitchDensity = 30;
                         s.shapeStartStitches = 0;
                         s.shapeEndStitches = 0;
                     }));
        // 25 * 20 / 5 = 100 and 20 * 20 / 5 = 80.
        addSetterRow("ShapeStitchDensityBase: base rescales counts", shaping, 5,
                     Param::ShapeStitchDensityBase, changed(shaping, [](CalcState &s) {
                         s.shapeStitchDensityBase = 5;
                         s.shapeStartStitches = 100;
                         s.shapeEndStitches = 80;
                     }));
        addSetterRow("ShapeStitchDensityBase: zero base", shaping, 0, Param::ShapeStitchDensityBase,
                     changed(shaping, [](CalcState &s) {
                         s.shapeStitchDensityBase = 0;
                         s.shapeStartStitches = 0;
                         s.shapeEndStitches = 0;
                     }));
        // The base is set to the 10 it already held, and both counts drop to 0 because the density
        // is 0.
        addSetterRow("ShapeStitchDensityBase: no density", noDensity, 10,
                     Param::ShapeStitchDensityBase, changed(noDensity, [](CalcState &s) {
                         s.shapeStartStitches = 0;
                         s.shapeEndStitches = 0;
                     }));

        // Counts given while there was no gauge have no width yet (0): they
        // stay, and their widths are worked out from them; a count whose
        // width is known follows its width.
        const CalcState countsWithoutGauge = changed(shaping, [](CalcState &s) {
            s.shapeStitchDensity = 0;
            s.shapeStartCm = 0;
            s.shapeEndCm = 0;
        });
        // Density 20 on counts 50 and 40 with widths of 0 must give back the whole shaping state,
        // with widths of 25 and 20 cm.
        addSetterRow("ShapeStitchDensity: counts given without a gauge stay", countsWithoutGauge,
                     20, Param::ShapeStitchDensity, shaping);
        addSetterRow("ShapeStitchDensity: zero keeps counts given without a gauge",
                     countsWithoutGauge, 0, Param::ShapeStitchDensity, countsWithoutGauge);
        const CalcState startWithoutWidth =
            changed(shaping, [](CalcState &s) { s.shapeStartCm = 0; });
        // The start count 50 has no width, so it stays and gets 50 * 10 / 40 = 12.5 cm. The end
        // count has its 20 cm width and becomes 20 * 40 / 10 = 80.
        addSetterRow("ShapeStitchDensity: a count without a width stays, one with a width follows",
                     startWithoutWidth, 40, Param::ShapeStitchDensity,
                     changed(startWithoutWidth, [](CalcState &s) {
                         s.shapeStitchDensity = 40;
                         s.shapeStartCm = 12.5;
                         s.shapeEndStitches = 80;
                     }));
        const CalcState countsWithoutBase = changed(countsWithoutGauge, [](CalcState &s) {
            s.shapeStitchDensity = 20;
            s.shapeStitchDensityBase = 0;
        });
        // Base 10 with density 20 keeps the counts 50 and 40 and restores the widths of 25 and 20
        // cm.
        addSetterRow("ShapeStitchDensityBase: counts given without a base stay", countsWithoutBase,
                     10, Param::ShapeStitchDensityBase, shaping);
    }

    void shapingStitches() { verifySetterRow(); }

    // Either stitch count sets the change to the difference of the two.
    void differenceRule_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<double>("delta");

        QTest::newRow("ShapeStartStitches: decrease")
            << int(Param::ShapeStartStitches) << 50.0 << 40.0 << 10.0;
        QTest::newRow("ShapeEndStitches: decrease")
            << int(Param::ShapeEndStitches) << 50.0 << 40.0 << 10.0;
        // The increase rows show that the change is the size of the difference: 40 to 50 and 50 to
        // 40 both give 10.
        QTest::newRow("ShapeStartStitches: increase")
            << int(Param::ShapeStartStitches) << 40.0 << 50.0 << 10.0;
        QTest::newRow("ShapeEndStitches: increase")
            << int(Param::ShapeEndStitches) << 40.0 << 50.0 << 10.0;
        QTest::newRow("ShapeEndStitches: equal counts")
            << int(Param::ShapeEndStitches) << 30.0 << 30.0 << 0.0;
        QTest::newRow("ShapeStartStitches: both zero")
            << int(Param::ShapeStartStitches) << 0.0 << 0.0 << 0.0;
        QTest::newRow("ShapeEndStitches: both zero")
            << int(Param::ShapeEndStitches) << 0.0 << 0.0 << 0.0;
        // With one count missing the change cannot be known: it stays.
        QTest::newRow("ShapeStartStitches: end missing")
            << int(Param::ShapeStartStitches) << 50.0 << 0.0 << 99.0;
        QTest::newRow("ShapeEndStitches: end cleared")
            << int(Param::ShapeEndStitches) << 50.0 << 0.0 << 99.0;
        QTest::newRow("ShapeEndStitches: start missing")
            << int(Param::ShapeEndStitches) << 0.0 << 30.0 << 99.0;
        QTest::newRow("ShapeStartStitches: end negative")
            << int(Param::ShapeStartStitches) << 50.0 << -20.0 << 99.0;
    }

    void differenceRule()
    {
        QFETCH(int, id);
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(double, delta);

        calc = shapingTab();
        // The test puts in 99, which no row computes, so a change that is kept shows up.
        calc.shapeDelta = 99;
        calc.shapeStartStitches = start;
        calc.shapeEndStitches = end;
        CalcState expected = calc;
        // At 20 stitches per 10 cm a count of n stitches is n / 2 cm wide.
        if (id == Param::ShapeStartStitches)
            expected.shapeStartCm = start / 2;
        else
            expected.shapeEndCm = end / 2;
        expected.shapeDelta = delta;

        // The id's own count is stored again with the value it already holds, so the row tests the
        // recomputation rather than a new value.
        QCOMPARE(setParameter(id == Param::ShapeStartStitches ? start : end, id), 0);
        QVERIFY2(calc == expected,
                 qPrintable(calc.differences(expected).join(QLatin1String("; "))));
    }

    // The change moves the end count by the new change, away from the start
    // count.
    void endCountRule_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<double>("delta");
        QTest::addColumn<double>("startAfter");
        QTest::addColumn<double>("endAfter");

        // Decrease: 50 - 6 = 44. Increase: 40 + 6 = 46. Equal counts count as an increase: 50 + 6
        // = 56.
        QTest::newRow("decrease") << 50.0 << 40.0 << 6.0 << 50.0 << 44.0;
        // An end of 0 stays 0, and a negative end becomes 0. A start of 0 leaves the end alone,
        // and a negative start becomes 0 and also leaves the end alone.
        QTest::newRow("end never given") << 50.0 << 0.0 << 6.0 << 50.0 << 0.0;
        QTest::newRow("negative end cleared") << 50.0 << -20.0 << 6.0 << 50.0 << 0.0;
        QTest::newRow("increase") << 40.0 << 50.0 << 6.0 << 40.0 << 46.0;
        QTest::newRow("equal counts increase") << 50.0 << 50.0 << 6.0 << 50.0 << 56.0;
        QTest::newRow("start never given") << 0.0 << 30.0 << 6.0 << 0.0 << 30.0;
        QTest::newRow("negative start cleared") << -5.0 << 30.0 << 6.0 << 0.0 << 30.0;
        // Nothing bounds the end at 0: 50 - 70 = -20. A zero change makes the end equal the start.
        QTest::newRow("end goes negative") << 50.0 << 40.0 << 70.0 << 50.0 << -20.0;
        QTest::newRow("zero change") << 50.0 << 40.0 << 0.0 << 50.0 << 50.0;
    }

    void endCountRule()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(double, delta);
        QFETCH(double, startAfter);
        QFETCH(double, endAfter);

        calc = shapingTab();
        calc.shapeStartStitches = start;
        calc.shapeEndStitches = end;
        // Widths that match neither count: the change must not recompute them.
        calc.shapeStartCm = -1;
        calc.shapeEndCm = -2;
        CalcState expected = calc;
        // The change is also copied to the chart's change and takes the chart off (flagByChart 0),
        // as ShapeRows does for rows.
        expected.shapeDelta = delta;
        expected.chartDelta = delta;
        expected.flagByChart = 0;
        expected.shapeStartStitches = startAfter;
        expected.shapeEndStitches = endAfter;

        QCOMPARE(setParameter(delta, Param::ShapeDelta), 0);
        QVERIFY2(calc == expected,
                 qPrintable(calc.differences(expected).join(QLatin1String("; "))));
    }

    // A value stored while the change flows from its partner leaves alone
    // what the flags name, and only that.
    void keptValues_data()
    {
        QTest::addColumn<CalcState>("before");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("kept");
        QTest::addColumn<CalcState>("after");
        const CalcState shaping = shapingTab();
        // all sets every flag. It is used only for an id that none of the flags concerns.
        const int all = KeepCounterpart | KeepChange | KeepEndCount;

        // KeepCounterpart leaves shapeRowsCm at 20, while the rows still reach the chart and clear
        // flagByChart.
        QTest::newRow("ShapeRows keeps its length")
            << shaping << 90.0 << int(Param::ShapeRows) << int(KeepCounterpart)
            << changed(shaping, [](CalcState &s) {
                   s.shapeRows = 90;
                   s.flagByChart = 0;
                   s.chartRows = 90;
               });
        QTest::newRow("ShapeRowsCm keeps its rows")
            << shaping << 30.0 << int(Param::ShapeRowsCm) << int(KeepCounterpart)
            << changed(shaping, [](CalcState &s) { s.shapeRowsCm = 30; });
        // KeepCounterpart and KeepChange are independent. Each leaves only its own field, and the
        // other result is still computed (60 - 40 = 20, 60 * 10 / 20 = 30 cm).
        QTest::newRow("ShapeStartStitches keeps its width, still gives the change")
            << shaping << 60.0 << int(Param::ShapeStartStitches) << int(KeepCounterpart)
            << changed(shaping, [](CalcState &s) {
                   s.shapeStartStitches = 60;
                   s.shapeDelta = 20;
               });
        QTest::newRow("ShapeStartStitches keeps the change, still gives its width")
            << shaping << 60.0 << int(Param::ShapeStartStitches) << int(KeepChange)
            << changed(shaping, [](CalcState &s) {
                   s.shapeStartStitches = 60;
                   s.shapeStartCm = 30;
               });
        QTest::newRow("ShapeEndStitches keeps both")
            << shaping << 30.0 << int(Param::ShapeEndStitches) << (KeepCounterpart | KeepChange)
            << changed(shaping, [](CalcState &s) { s.shapeEndStitches = 30; });
        // KeepEndCount leaves the end count at 40 instead of 50 - 6 = 44, while the chart change
        // and flagByChart still update.
        QTest::newRow("ShapeDelta keeps the end count")
            << shaping << 6.0 << int(Param::ShapeDelta) << int(KeepEndCount)
            << changed(shaping, [](CalcState &s) {
                   s.shapeDelta = 6;
                   s.flagByChart = 0;
                   s.chartDelta = 6;
               });
        QTest::newRow("ShapeStartCm keeps its count")
            << shaping << 30.0 << int(Param::ShapeStartCm) << int(KeepCounterpart)
            << changed(shaping, [](CalcState &s) { s.shapeStartCm = 30; });
        QTest::newRow("ShapeEndCm keeps its count")
            << shaping << 30.0 << int(Param::ShapeEndCm) << int(KeepCounterpart)
            << changed(shaping, [](CalcState &s) { s.shapeEndCm = 30; });
        // ShapeStitchDensity ignores every flag and rescales the counts to 25 * 40 / 10 = 100 and
        // 20 * 40 / 10 = 80, the same as without flags.
        QTest::newRow("flags of other ids do nothing")
            << shaping << 40.0 << int(Param::ShapeStitchDensity) << all
            << changed(shaping, [](CalcState &s) {
                   s.shapeStitchDensity = 40;
                   s.shapeStartStitches = 100;
                   s.shapeEndStitches = 80;
               });
        // KeepNothing gives the same state as the two-argument call in shapingStitches.
        QTest::newRow("no flags: as setParameter")
            << shaping << 60.0 << int(Param::ShapeStartStitches) << int(KeepNothing)
            << changed(shaping, [](CalcState &s) {
                   s.shapeStartStitches = 60;
                   s.shapeStartCm = 30;
                   s.shapeDelta = 20;
               });
    }

    void keptValues()
    {
        QFETCH(CalcState, before);
        QFETCH(double, value);
        QFETCH(int, id);
        QFETCH(int, kept);
        QFETCH(CalcState, after);

        calc = before;
        // The third argument carries the flags, and the call must still return 0.
        QCOMPARE(setParameter(value, id, kept), 0);
        QVERIFY2(calc == after, qPrintable(calc.differences(after).join(QLatin1String("; "))));
    }

    void storeOnlyIds_data()
    {
        addSetterColumns();
        const CalcState filled = everyTabFilled();

        // The chart's own fields leave the chart-driven toggle to their slots.
        addSetterRow("ChartRows", filled, 33, Param::ChartRows,
                     changed(filled, [](CalcState &s) { s.chartRows = 33; }));
        addSetterRow("ChartDelta", filled, 12.5, Param::ChartDelta,
                     changed(filled, [](CalcState &s) { s.chartDelta = 12.5; }));
        addSetterRow("Trans1Stitches", filled, 44, Param::Trans1Stitches,
                     changed(filled, [](CalcState &s) { s.trans1Stitches = 44; }));
        addSetterRow("Trans2Value", filled, 7, Param::Trans2Value,
                     changed(filled, [](CalcState &s) { s.trans2Value = 7; }));
    }

    void storeOnlyIds() { verifySetterRow(); }

    void patternIdsRunFit_data()
    {
        addSetterColumns();
        const CalcState filled = everyTabFilled();

        // Each pattern id reruns the fit with the stored inputs: 96 - 5 = 91 gives 11 repeats with
        // remainder 3, and down and up stay 93 and 101.
        addSetterRow("PatternStitches", filled, 96, Param::PatternStitches,
                     changed(filled, [](CalcState &s) {
                         s.patternStitches = 96;
                         s.repeatCount = 11;
                         s.repeatRemainder = 3;
                         s.adjustedDown = 93;
                         s.adjustedUp = 101;
                     }));
        // (100 - 5) / 10 = 9 with remainder 5, giving 5 + 90 = 95 down and 105 up.
        addSetterRow("PatternRepeat", filled, 10, Param::PatternRepeat,
                     changed(filled, [](CalcState &s) {
                         s.patternRepeat = 10;
                         s.repeatCount = 9;
                         s.repeatRemainder = 5;
                         s.adjustedDown = 95;
                         s.adjustedUp = 105;
                     }));
        // (100 - 4) / 8 = 12 exactly, so the remainder, down and up are all 0.
        addSetterRow("PatternExtra", filled, 4, Param::PatternExtra,
                     changed(filled, [](CalcState &s) {
                         s.patternExtra = 4;
                         s.repeatCount = 12;
                         s.repeatRemainder = 0;
                         s.adjustedDown = 0;
                         s.adjustedUp = 0;
                     }));
        // The repeat is stored even when the fit cannot use it.
        addSetterRow("PatternRepeat: zero keeps fit", filled, 0, Param::PatternRepeat,
                     changed(filled, [](CalcState &s) { s.patternRepeat = 0; }));
        // 0.5 truncates to a repeat of 0, so the earlier fit also stays.
        addSetterRow("PatternRepeat: below one keeps fit", filled, 0.5, Param::PatternRepeat,
                     changed(filled, [](CalcState &s) { s.patternRepeat = 0.5; }));
    }

    void patternIdsRunFit() { verifySetterRow(); }

    void modeIds_data()
    {
        addSetterColumns();
        const CalcState filled = everyTabFilled();
        // A transition state with modeTransAdd chosen. ModeTrans2Stitches is expected to turn it
        // back into the filled state.
        const CalcState transitionAdd = changed(filled, [](CalcState &s) {
            s.modeTrans2Stitches = 0;
            s.modeTransAdd = 77;
        });
        // Each side-mode lambda sets its own field to 77 and the other two to 0, with one side for
        // ModeOneSide and two sides for the others.
        const auto oneSide = [](CalcState &s) {
            s.sidesCount = 1;
            s.modeOneSide = 77;
            s.modeHerringbone = 0;
            s.modeTwoSides = 0;
        };
        const auto herringbone = [](CalcState &s) {
            s.sidesCount = 2;
            s.modeOneSide = 0;
            s.modeHerringbone = 77;
            s.modeTwoSides = 0;
        };
        const auto twoSides = [](CalcState &s) {
            s.sidesCount = 2;
            s.modeOneSide = 0;
            s.modeHerringbone = 0;
            s.modeTwoSides = 77;
        };

        // The value that comes with a mode id is ignored.
        addSetterRow("ModeOneSide", filled, 0, Param::ModeOneSide, changed(filled, oneSide));
        addSetterRow("ModeOneSide, odd value", filled, 1999.99, Param::ModeOneSide,
                     changed(filled, oneSide));
        addSetterRow("ModeHerringbone", filled, 0, Param::ModeHerringbone,
                     changed(filled, herringbone));
        addSetterRow("ModeHerringbone, odd value", filled, -3, Param::ModeHerringbone,
                     changed(filled, herringbone));
        // Starting from herringbone shows that ModeTwoSides also clears another mode's field, not
        // just sets its own.
        const CalcState herringboneChosen = changed(filled, herringbone);
        addSetterRow("ModeTwoSides", herringboneChosen, 0, Param::ModeTwoSides,
                     changed(filled, twoSides));
        addSetterRow("ModeTwoSides, odd value", herringboneChosen, 42, Param::ModeTwoSides,
                     changed(filled, twoSides));
        // The expected state is filled itself, so filled must already hold modeTrans2Stitches as
        // chosen and modeTransAdd as 0.
        addSetterRow("ModeTrans2Stitches", transitionAdd, 0, Param::ModeTrans2Stitches, filled);
        addSetterRow("ModeTrans2Stitches, odd value", transitionAdd, 5, Param::ModeTrans2Stitches,
                     filled);
        addSetterRow("ModeTransAdd", filled, 0, Param::ModeTransAdd, transitionAdd);
        // Choosing ModeTransRemove zeroes modeTrans2Stitches in the same way that ModeTransAdd
        // does.
        addSetterRow("ModeTransRemove", filled, 9, Param::ModeTransRemove,
                     changed(filled, [](CalcState &s) {
                         s.modeTrans2Stitches = 0;
                         s.modeTransRemove = 77;
                     }));
    }

    void modeIds() { verifySetterRow(); }

    void unknownIdsChangeNothing_data()
    {
        addSetterColumns();
        const CalcState filled = everyTabFilled();
        // Ids that name no field, around the known ones and at both ends of the int range, must
        // leave the filled state untouched.
        addSetterRow("21, no field", filled, 5, 21, filled);
        addSetterRow("19, below the fields", filled, 5, 19, filled);
        addSetterRow("0", filled, 5, 0, filled);
        addSetterRow("-1", filled, 5, -1, filled);
        addSetterRow("most negative", filled, 5, INT_MIN, filled);
        addSetterRow("53, above the fields", filled, 5, 53, filled);
        addSetterRow("199, below the modes", filled, 5, 199, filled);
        addSetterRow("201, between the modes", filled, 5, 201, filled);
        addSetterRow("207, above the modes", filled, 5, 207, filled);
        addSetterRow("largest", filled, 5, INT_MAX, filled);
    }

    void unknownIdsChangeNothing() { verifySetterRow(); }

    void returnsZeroForEveryId()
    {
        // Every unknown id in this range is included. calc may change along the way; only the
        // return value is checked, and init() resets calc before the next test.
        for (int id = -300; id <= 300; ++id)
            QCOMPARE(setParameter(12.5, id), 0);
    }

    // The knitted sample typed in field by field, as the sample tab does it.
    void knittedSampleReachesShapingTab()
    {
        // Width is typed before stitches, yet after the second call the gauge is already 22 per 10
        // cm and has reached the shaping tab.
        setParameter(10, Param::SwatchWidthCm);
        setParameter(22, Param::SwatchStitches);
        QCOMPARE(calc.stitchesPer10Cm, 22.0);
        QCOMPARE(calc.shapeStitchDensity, 22.0);
        QCOMPARE(calc.shapeStitchDensityBase, 10.0);
        // 50 * 22 / 10 = 110.
        setParameter(50, Param::SizeCmInput);
        QCOMPARE(calc.stitchesForSize, 110.0);

        // Here the given stitches come before the width, yet GivenStitches still converts: 100 at
        // 20 per 10 cm is 50 cm, which is 110 stitches at 22 per 10 cm.
        setParameter(20, Param::GivenSampleStitches);
        setParameter(10, Param::GivenSampleWidthCm);
        setParameter(100, Param::GivenStitches);
        QCOMPARE(calc.convStitches, 110.0);
        QCOMPARE(calc.convWidthCm, 50.0);
        // 50 * 22 / 20 = 55.
        setParameter(50, Param::GivenSizeCm);
        QCOMPARE(calc.resultWidthCm, 55.0);
        // No row inputs yet: the length stays 0 rather than failing.
        QCOMPARE(calc.resultLengthCm, 0.0);
    }

    void patternRepeatFit_data()
    {
        QTest::addColumn<double>("stitches");
        QTest::addColumn<double>("repeat");
        QTest::addColumn<double>("extra");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("remainder");
        QTest::addColumn<int>("down");
        QTest::addColumn<int>("up");

        // The rows expect count = (stitches - extra) / repeat, the remainder, down = extra + count
        // * repeat and up = down + repeat, with down and up 0 when the remainder is 0. Example:
        // 100, 8 and 5 give 11, 7, 93 and 101.
        QTest::newRow("remainder") << 100.0 << 8.0 << 5.0 << 11 << 7 << 93 << 101;
        QTest::newRow("fits exactly") << 96.0 << 8.0 << 0.0 << 12 << 0 << 0 << 0;
        // 5 / 8 is 0 with remainder 5, so down is 0 and up is 0 + 8 = 8.
        QTest::newRow("fewer stitches than a repeat") << 5.0 << 8.0 << 0.0 << 0 << 5 << 0 << 8;
        // Division truncates toward zero, so the remainder takes the sign of
        // the stitches left after the extra ones.
        QTest::newRow("more extra than stitches") << 10.0 << 3.0 << 15.0 << -1 << -2 << 12 << 15;
        // 100.9, 8.9 and 5.9 truncate to 100, 8 and 5, so the results match the first row.
        QTest::newRow("fractions truncate") << 100.9 << 8.9 << 5.9 << 11 << 7 << 93 << 101;
        // 5 - 5 = 0 leaves no repeat and no remainder, so every result is 0.
        QTest::newRow("only extra stitches") << 5.0 << 8.0 << 5.0 << 0 << 0 << 0 << 0;
        // Values no field can hold: each input is bounded to the int range
        // (NaN counts as 0), the arithmetic is done in 64 bits and each result
        // is bounded to the int range again.
        QTest::newRow("stitches beyond the int range")
            << 1e300 << 8.0 << 0.0 << 268435455 << 7 << 2147483640 << 2147483647;
        // In the row above, 1e300 is bounded to 2147483647. Divided by 8 that is 268435455 with
        // remainder 7 and down 2147483640, while up, 2147483648, is bounded to 2147483647. Here
        // NaN counts as 0, so every result is 0.
        QTest::newRow("NaN stitches") << qQNaN() << 8.0 << 0.0 << 0 << 0 << 0 << 0;
        // 2e9 - (-2e9) = 4e9 does not fit an int but is formed in 64 bits. Divided by 1 it is
        // bounded to 2147483647, with remainder 0.
        QTest::newRow("difference beyond the int range")
            << 2e9 << 1.0 << -2e9 << 2147483647 << 0 << 0 << 0;
        // -3e9 is bounded to -2147483648, and dividing by -1 gives 2147483648, which is bounded to
        // 2147483647.
        QTest::newRow("smallest int by minus one")
            << -3e9 << -1.0 << 0.0 << 2147483647 << 0 << 0 << 0;
        // 2147483000 - (-1000) = 2147484000 exceeds int only in the 64-bit step. Divided by 1000
        // that is 2147484 with remainder 0.
        QTest::newRow("stitches less extra beyond the int range")
            << 2147483000.0 << 1000.0 << -1000.0 << 2147484 << 0 << 0 << 0;
        // 2147483000 + 500 = 2147483500, and divided by 1000 that is 2147483 with remainder 500.
        // Then down = -500 + 2147483000 = 2147482500 and up = 2147483500, both within int.
        QTest::newRow("repeat plus stitches beyond the int range")
            << 2147483000.0 << 1000.0 << -500.0 << 2147483 << 500 << 2147482500 << 2147483500;
    }

    void patternRepeatFit()
    {
        QFETCH(double, stitches);
        QFETCH(double, repeat);
        QFETCH(double, extra);
        QFETCH(int, count);
        QFETCH(int, remainder);
        QFETCH(int, down);
        QFETCH(int, up);

        calc.patternStitches = stitches;
        calc.patternRepeat = repeat;
        calc.patternExtra = extra;
        // Negative starting values make any result the call does not write show up as a mismatch.
        calc.repeatCount = -91;
        calc.repeatRemainder = -92;
        calc.adjustedDown = -93;
        calc.adjustedUp = -94;
        // Called directly, without setParameter, so only the fit itself is tested.
        computePatternRepeats();
        QCOMPARE(calc.repeatCount, count);
        QCOMPARE(calc.repeatRemainder, remainder);
        QCOMPARE(calc.adjustedDown, down);
        QCOMPARE(calc.adjustedUp, up);
    }

    // A repeat that truncates to 0 cannot be fitted: the last fit stays.
    void fitKeepsLastResultWithoutRepeat_data()
    {
        QTest::addColumn<double>("repeat");
        QTest::newRow("zero") << 0.0;
        QTest::newRow("half") << 0.5;
        QTest::newRow("just below one") << 0.99;
    }

    void fitKeepsLastResultWithoutRepeat()
    {
        QFETCH(double, repeat);

        // A first fit of 11 repeats is built through setParameter, with the repeat typed last.
        setParameter(100, Param::PatternStitches);
        setParameter(5, Param::PatternExtra);
        setParameter(8, Param::PatternRepeat);
        const CalcState fitted = calc;
        QCOMPARE(fitted.repeatCount, 11);

        // The repeat is lowered first, so the stitch and extra changes that follow are stored,
        // while all four results must still equal the first fit.
        setParameter(repeat, Param::PatternRepeat);
        setParameter(96, Param::PatternStitches);
        setParameter(0, Param::PatternExtra);
        CalcState expected = fitted;
        expected.patternRepeat = repeat;
        expected.patternStitches = 96;
        expected.patternExtra = 0;
        QVERIFY2(calc == expected,
                 qPrintable(calc.differences(expected).join(QLatin1String("; "))));
    }
};

// QTEST_GUILESS_MAIN runs these tests under a QCoreApplication, since no widget is created.
QTEST_GUILESS_MAIN(ParametersTest)
#include "tst_parameters.moc"
