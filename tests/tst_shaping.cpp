/*
 * Checks computeShaping, which reads chartDelta, chartRows, the three mode flags and
 * flagEvery2Rows from the shared calc state and writes a distribution of changes over rows. init
 * clears the state, then presets every result field to a distinct negative value, so a field that
 * a run leaves alone shows up in a state comparison. completeRun compares the whole state after
 * full runs and earlyStopLeavesOtherFields covers zero and negative input.
 * gridCountsBeyondIntRange covers counts beyond the int range, and rerunGivesSamePlan checks that
 * a second run gives the same plan. selectMode is called before the inputs are set.
 */
#include "core/calcstate.h"
#include "core/shaping.h"

#include <QtTest>

#include <climits>

namespace {

// Test-only choice that selectMode turns into the three mode flags.
enum Mode { OneSide, Herringbone, TwoSides };

// The results of one complete distribution, in the order the table rows give
// them.
struct Distribution
{
    double changeTotal;
    // In the rows below, this equals changeTotal for one side and the rounded-up half for two
    // sides and herringbone: 9 gives 5 and 20 gives 10.
    double changeCount;
    // In the rows below, two sides take the halved count (9 gives 5), while herringbone and one
    // side keep changeTotal.
    int gridColumns;
    double rowTotal;
    // Halved, with rounding up, when the toggle stays on (30 gives 15, 1 stays 1); rowTotal and
    // gridRows keep the full count.
    double rowCount;
    int gridRows;
    // The rows expect 0 for one side, 2 for herringbone and 1 for two sides.
    int sideKind;
    int twoRowFits;
    int flagEvery2Rows;
    double step;
    double remainder;
    // In the rows below: 1 means rows are more and divide exactly, 2 means rows are more with a
    // remainder, 3 means changes are at least as many with no remainder, and 4 means changes are
    // more with a remainder.
    int distKind;
};

void selectMode(int mode)
{
    // 77 marks the selected mode and 0 the others, so exactly one flag is set. Only one side
    // counts as a single side.
    calc.modeOneSide = mode == OneSide ? 77 : 0;
    calc.modeHerringbone = mode == Herringbone ? 77 : 0;
    calc.modeTwoSides = mode == TwoSides ? 77 : 0;
    calc.sidesCount = mode == OneSide ? 1 : 2;
}

// Values no run could produce, so a field that a run leaves alone shows it.
void presetSentinels()
{
    // Each field gets a different value, so a failure message names the exact field.
    // flagEvery2Rows is left out because each test sets it.
    calc.changeTotal = -101;
    calc.changeCount = -102;
    calc.gridColumns = -103;
    calc.rowTotal = -104;
    calc.rowCount = -105;
    calc.gridRows = -106;
    calc.sideKind = -107;
    calc.twoRowFits = -108;
    calc.step = -109;
    calc.remainder = -110;
    calc.distKind = -111;
}

QString describeDifferences(const CalcState &expected)
{
    // Joins the fields that differ from the expected state into one failure message.
    return calc.differences(expected).join(QLatin1String("; "));
}

} // namespace

// Needed so that Distribution can be a QTest data column.
Q_DECLARE_METATYPE(Distribution)

class ShapingTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        calc = CalcState();
        resetCalculationState();
        // Runs last, so neither reset overwrites the preset values.
        presetSentinels();
    }

    void completeRun_data()
    {
        QTest::addColumn<double>("delta");
        QTest::addColumn<double>("rows");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("toggle");
        // Counts are rounded up first. In the first row, 12.3 becomes 13 changes and 29.99 becomes
        // 30 rows, and 30 = 2·13 + 4 gives step 2 and remainder 4.
        QTest::addColumn<Distribution>("expected");

        // changeTotal, changeCount, gridColumns, rowTotal, rowCount, gridRows,
        // sideKind, twoRowFits, flagEvery2Rows, step, remainder, distKind
        QTest::newRow("fractions count up")
            << 12.3 << 29.99 << int(OneSide) << 0
            << Distribution{13, 13, 13, 30, 30, 30, 0, 77, 0, 2, 4, 2};
        // Both 0.01 values round up to 1, so one change falls on one row.
        QTest::newRow("tiny fractions make one of each")
            << 0.01 << 0.01 << int(OneSide) << 0
            << Distribution{1, 1, 1, 1, 1, 1, 0, 77, 0, 1, 0, 3};
        // The changes fit, so an on toggle is cleared and the rows stay whole: 30 = 4·7 + 2.
        QTest::newRow("fits, toggle switched off")
            << 7.0 << 30.0 << int(OneSide) << 1
            << Distribution{7, 7, 7, 30, 30, 30, 0, 77, 0, 4, 2, 2};
        QTest::newRow("tie 15 over 30 fits")
            << 15.0 << 30.0 << int(OneSide) << 0
            << Distribution{15, 15, 15, 30, 30, 30, 0, 77, 0, 2, 0, 1};
        // 15 over 29 also counts as fitting and clears the toggle: 29 = 1·15 + 14.
        QTest::newRow("tie 15 over 29 fits")
            << 15.0 << 29.0 << int(OneSide) << 1
            << Distribution{15, 15, 15, 29, 29, 29, 0, 77, 0, 1, 14, 2};
        // The changes do not fit, so the toggle stays on and the rows halve to 15. The changes are
        // then the larger count: 16 = 1·15 + 1, kind 4.
        QTest::newRow("16 over 30, toggle on halves rows")
            << 16.0 << 30.0 << int(OneSide) << 1
            << Distribution{16, 16, 16, 30, 15, 30, 0, 0, 1, 1, 1, 4};
        QTest::newRow("20 over 30") << 20.0 << 30.0 << int(OneSide) << 0
                                    << Distribution{20, 20, 20, 30, 30, 30, 0, 0, 0, 1, 10, 2};
        QTest::newRow("20 over 30, toggle on")
            << 20.0 << 30.0 << int(OneSide) << 1
            << Distribution{20, 20, 20, 30, 15, 30, 0, 0, 1, 1, 5, 4};
        // Changes outnumber rows, so the step comes from the changes: 30 = 4·7 + 2.
        QTest::newRow("more changes than rows")
            << 30.0 << 7.0 << int(OneSide) << 0
            << Distribution{30, 30, 30, 7, 7, 7, 0, 0, 0, 4, 2, 4};
        QTest::newRow("equal counts take changes per row")
            << 10.0 << 10.0 << int(OneSide) << 0
            << Distribution{10, 10, 10, 10, 10, 10, 0, 0, 0, 1, 0, 3};
        QTest::newRow("1 over 1") << 1.0 << 1.0 << int(OneSide) << 0
                                  << Distribution{1, 1, 1, 1, 1, 1, 0, 77, 0, 1, 0, 3};
        // Halving 1 row still leaves 1, so 2 changes give step 2 and no remainder.
        QTest::newRow("2 over 1, halved row stays 1")
            << 2.0 << 1.0 << int(OneSide) << 1 << Distribution{2, 2, 2, 1, 1, 1, 0, 0, 1, 2, 0, 3};
        // Herringbone halves the changes to 5 but keeps 9 grid columns: 5 = 1·4 + 1.
        QTest::newRow("herringbone 9 over 4") << 9.0 << 4.0 << int(Herringbone) << 0
                                              << Distribution{9, 5, 9, 4, 4, 4, 2, 0, 0, 1, 1, 4};
        // Halving to 10 changes makes them fit in 30 rows, so the toggle is cleared: 30 = 3·10.
        QTest::newRow("herringbone halving makes it fit")
            << 20.0 << 30.0 << int(Herringbone) << 1
            << Distribution{20, 10, 20, 30, 30, 30, 2, 77, 0, 3, 0, 1};
        QTest::newRow("two sides 9 over 4")
            << 9.0 << 4.0 << int(TwoSides) << 0 << Distribution{9, 5, 5, 4, 4, 4, 1, 0, 0, 1, 1, 4};
        // The toggle halves the rows from 4 to 2 against 5 changes: 5 = 2·2 + 1.
        QTest::newRow("two sides 9 over 4, toggle on")
            << 9.0 << 4.0 << int(TwoSides) << 1 << Distribution{9, 5, 5, 4, 2, 4, 1, 0, 1, 2, 1, 4};
        // Half of 1 rounds up to 1, which fits 3 rows exactly.
        QTest::newRow("two sides, one stitch") << 1.0 << 3.0 << int(TwoSides) << 0
                                               << Distribution{1, 1, 1, 3, 3, 3, 1, 77, 0, 3, 0, 1};
        // 1999.99, the number fields' maximum, rounds up to 2000 on both sides.
        QTest::newRow("largest field values")
            << 1999.99 << 1999.99 << int(OneSide) << 0
            << Distribution{2000, 2000, 2000, 2000, 2000, 2000, 0, 0, 0, 1, 0, 3};
    }

    // Compares the whole state, so a run that writes anything beyond its
    // results fails as well.
    void completeRun()
    {
        QFETCH(double, delta);
        QFETCH(double, rows);
        QFETCH(int, mode);
        QFETCH(int, toggle);
        QFETCH(Distribution, expected);

        selectMode(mode);
        calc.chartDelta = delta;
        calc.chartRows = rows;
        calc.flagEvery2Rows = toggle;
        // The copy keeps every non-result field, the preset values included, so the comparison
        // also catches writes beyond the twelve results.
        CalcState expectedState = calc;
        expectedState.changeTotal = expected.changeTotal;
        expectedState.changeCount = expected.changeCount;
        expectedState.gridColumns = expected.gridColumns;
        expectedState.rowTotal = expected.rowTotal;
        expectedState.rowCount = expected.rowCount;
        expectedState.gridRows = expected.gridRows;
        expectedState.sideKind = expected.sideKind;
        expectedState.twoRowFits = expected.twoRowFits;
        expectedState.flagEvery2Rows = expected.flagEvery2Rows;
        expectedState.step = expected.step;
        expectedState.remainder = expected.remainder;
        expectedState.distKind = expected.distKind;

        computeShaping();
        QVERIFY2(calc == expectedState, qPrintable(describeDifferences(expectedState)));
        // Whatever the kind, the quotient and the remainder rebuild the larger
        // count from the smaller one.
        const double larger = qMax(calc.rowCount, calc.changeCount);
        const double smaller = qMin(calc.rowCount, calc.changeCount);
        // With the first row's numbers: 2·13 + 4 = 30, and 4 < 13.
        QCOMPARE(calc.step * smaller + calc.remainder, larger);
        QVERIFY(calc.remainder < smaller);
    }

    void earlyStopLeavesOtherFields_data()
    {
        QTest::addColumn<double>("delta");
        QTest::addColumn<double>("rows");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("stitchesWritten");

        // With no positive stitch count, only the three change fields are zeroed and the row
        // fields keep their preset values.
        QTest::newRow("no stitches") << 0.0 << 30.0 << int(OneSide) << false;
        QTest::newRow("negative stitches") << -2.5 << 30.0 << int(OneSide) << false;
        QTest::newRow("no stitches, no rows") << 0.0 << 0.0 << int(TwoSides) << false;
        // With stitches but no positive rows, the changes are written and the row fields are
        // zeroed.
        QTest::newRow("no rows") << 20.0 << 0.0 << int(OneSide) << true;
        QTest::newRow("negative rows") << 20.0 << -1.0 << int(OneSide) << true;
        // The stop comes before the sides are looked at, so nothing is halved.
        QTest::newRow("no rows, two sides") << 19.2 << 0.0 << int(TwoSides) << true;
        QTest::newRow("no rows, herringbone") << 19.2 << 0.0 << int(Herringbone) << true;
    }

    void earlyStopLeavesOtherFields()
    {
        QFETCH(double, delta);
        QFETCH(double, rows);
        QFETCH(int, mode);
        QFETCH(bool, stitchesWritten);

        selectMode(mode);
        calc.chartDelta = delta;
        calc.chartRows = rows;
        // An "on" toggle that a complete run with these counts would keep or
        // clear; an early stop must keep it.
        calc.flagEvery2Rows = 1;
        CalcState expectedState = calc;
        // 20 is also what 19.2 rounds up to, and the count is not halved for two sides or
        // herringbone.
        if (stitchesWritten) {
            expectedState.changeTotal = 20;
            expectedState.changeCount = 20;
            expectedState.gridColumns = 20;
            expectedState.rowTotal = 0;
            expectedState.rowCount = 0;
            expectedState.gridRows = 0;
        } else {
            expectedState.changeTotal = 0;
            expectedState.changeCount = 0;
            expectedState.gridColumns = 0;
        }

        computeShaping();
        QVERIFY2(calc == expectedState, qPrintable(describeDifferences(expectedState)));
    }

    // Counts no chart field can hold: the grid counts are bounded to the int
    // range instead of converting out of range.
    void gridCountsBeyondIntRange_data()
    {
        QTest::addColumn<double>("delta");
        QTest::addColumn<double>("rows");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("gridRows");

        const double infinity = qInf();
        // Both counts exceed INT_MAX, so both grid counts must be clamped to it.
        QTest::newRow("huge") << 1e300 << 3e9 << int(OneSide) << INT_MAX << INT_MAX;
        // Infinity must clamp to INT_MAX as well.
        QTest::newRow("infinite") << infinity << infinity << int(OneSide) << INT_MAX << INT_MAX;
        // Halving 5e9 still leaves 2.5e9, above INT_MAX.
        QTest::newRow("two sides") << 5e9 << 20.0 << int(TwoSides) << INT_MAX << 20;
        QTest::newRow("two sides, halved count fits")
            << 3e9 << 20.0 << int(TwoSides) << 1500000000 << 20;
        // Herringbone columns use the full count, so 3e9 is clamped even though its half would
        // fit.
        QTest::newRow("herringbone") << 3e9 << 1e10 << int(Herringbone) << INT_MAX << INT_MAX;
    }

    void gridCountsBeyondIntRange()
    {
        QFETCH(double, delta);
        QFETCH(double, rows);
        QFETCH(int, mode);

        selectMode(mode);
        calc.chartDelta = delta;
        calc.chartRows = rows;
        computeShaping();
        // QTEST fetches the named data column itself, so the expected counts need no QFETCH.
        QTEST(calc.gridColumns, "columns");
        QTEST(calc.gridRows, "gridRows");
    }

    // A second run after a run that cleared the toggle gives the same plan:
    // the run does not feed on its own earlier results.
    void rerunGivesSamePlan()
    {
        selectMode(TwoSides);
        calc.chartDelta = 16;
        calc.chartRows = 30;
        // 16 over 30 on two sides halves to 8 changes, which fit in 30 rows, so the first run
        // clears the toggle. The second run then starts with the toggle off.
        calc.flagEvery2Rows = 1;
        computeShaping();
        const CalcState first = calc;
        computeShaping();
        QVERIFY2(calc == first, qPrintable(describeDifferences(first)));
        QCOMPARE(calc.twoRowFits, 77);
        QCOMPARE(calc.flagEvery2Rows, 0);
    }
};

QTEST_GUILESS_MAIN(ShapingTest)
#include "tst_shaping.moc"
