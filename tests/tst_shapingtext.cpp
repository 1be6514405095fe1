/*
 * Tests buildShapingText, which writes the instruction text of the decrease/increase page. It is
 * checked against whole expected texts and against the six distribution fields it leaves in the
 * shared calc state. Each case sets the mode flags, side count and mode strings, fills calc from a
 * ShapingInput, and compares the text character for character. text() first runs computeShaping to
 * learn what every other field should hold, then restores calc and builds, so after building,
 * every field but those six must match what computeShaping alone leaves. Further tests cover a
 * zero change, repeated builds, and a sweep over small inputs that checks the totals each line
 * reports.
 */
#include "core/calcstate.h"
#include "core/shaping.h"
#include "core/texts.h"
#include "support/planchecks.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// buildFor maps these onto buildShapingText's two flags, and selectMode onto the calc flags.
enum Mode { OneSide, Herringbone, TwoSides };

// The shaping tab's rows and stitch change, the chart tab's (which normally
// follow them) and the every-second-row toggle.
struct ShapingInput
{
    // One of Mode, kept as int so zeroShapingChangeKeepsPane can fetch it from an int column.
    int mode;
    double rows;
    double stitches;
    // Chart values. following() copies the shaping values into them; the cases where they differ
    // show that the header count and the choice between the rows case and the per-row case read
    // the chart values.
    double chartRows;
    double chartStitches;
    // Stored in calc.flagEvery2Rows as 1 or 0. In the cases it halves the rows shown in the
    // header, e.g. 10 rows become 5.
    bool everySecondRow;
};

// The six distribution values the text builder rewrites.
struct LeftState
{
    // Compared exactly after each build. In every rows-case row of text_data, rowCount and
    // rowTotal both end at the header's row count, e.g. 30 and 30 for 30 rows.
    double changeCount;
    double step;
    double remainder;
    double rowCount;
    double rowTotal;
    // In the cases that print a text, this ends at the stitch error the text reports, e.g. 4 for a
    // chart change of 24 against 20, and at 0 where no stitch error line appears.
    double changeTotal;
};

// Chart values follow the shaping values, as they normally do; the every-second-row toggle
// defaults to off.
ShapingInput following(int mode, double rows, double stitches, bool everySecondRow = false)
{
    return {mode, rows, stitches, rows, stitches, everySecondRow};
}

// The mode flags, the side count and the mode strings as the mode's radio
// button sets them.
void selectMode(int mode)
{
    // Only the chosen mode's flag is non-zero; 77 is written as the set value and 0 as unset.
    calc.modeOneSide = mode == OneSide ? 77 : 0;
    calc.modeHerringbone = mode == Herringbone ? 77 : 0;
    calc.modeTwoSides = mode == TwoSides ? 77 : 0;
    // One side counts one side; herringbone and two sides both count two.
    calc.sidesCount = mode == OneSide ? 1 : 2;
    if (mode == OneSide)
        setOneSideModeTexts();
    else if (mode == Herringbone)
        setHerringboneModeTexts();
    else
        setTwoSidesModeTexts();
}

// Leaves the six distribution fields as they were, so text() can fill them with Sentinel
// afterwards.
void applyInput(const ShapingInput &input)
{
    selectMode(input.mode);
    calc.shapeRows = input.rows;
    calc.shapeDelta = input.stitches;
    calc.chartRows = input.chartRows;
    calc.chartDelta = input.chartStitches;
    // The bool becomes 1 or 0, the form calc stores it in.
    calc.flagEvery2Rows = input.everySecondRow ? 1 : 0;
}

// The first flag is one side and the second two sides; herringbone is the case where both are
// false. No value means the pane is left unchanged, as zeroShapingChangeKeepsPane expects.
std::optional<QString> buildFor(int mode)
{
    return buildShapingText(mode == OneSide, mode == TwoSides);
}

// Untouched by any run, so a field that neither the distribution nor the
// text writes shows it.
const double Sentinel = -7;

// Decodes the literal as UTF-8, which keeps the Cyrillic expected texts short to write.
QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

// Needed so both structs can serve as data-table columns read back with QFETCH.
Q_DECLARE_METATYPE(ShapingInput)
Q_DECLARE_METATYPE(LeftState)

class ShapingTextTest : public QObject
{
    Q_OBJECT

private slots:
    // Every test starts from default state with the one-side mode strings.
    void init()
    {
        calc = CalcState();
        resetCalculationState();
        setOneSideModeTexts();
    }

    // Restores the one-side strings so a herringbone or two-sides case doesn't leave its strings
    // for the next test.
    void cleanup() { setOneSideModeTexts(); }

    void text_data()
    {
        QTest::addColumn<ShapingInput>("input");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<LeftState>("left");

        // Each text opens with the builder's own blank, written as a piece
        // of its own before the first line.

        QTest::newRow("no rows") << following(OneSide, 0, 10) << u(" ")
                                 << LeftState{10, Sentinel, Sentinel, 0, 0, 10};
        // A zero row or stitch count gives only the leading blank. With zero rows, changeCount and
        // changeTotal keep the 10 stitches and the row fields become 0.
        QTest::newRow("no stitches") << following(OneSide, 30, 0) << u(" ")
                                     << LeftState{0, Sentinel, Sentinel, Sentinel, Sentinel, 0};
        QTest::newRow("herringbone, no rows") << following(Herringbone, 0, 10) << u(" ")
                                              << LeftState{10, Sentinel, Sentinel, 0, 0, 10};

        // 30 rows over 10 changes gives a change every 30 / 10 = 3 rows with 0 rows left, so no
        // spreading line follows.
        QTest::newRow("one side, 30 rows, 10 stitches")
            << following(OneSide, 30, 10)
            << u(" "
                 "   Требуется убавить (прибавить) 10 петель через 30 рядов. \n"
                 " -  10 раз убавлять (прибавлять) по 1 петле через каждые 3 ряда. "
                 "Остаток 0 рядов. \n")
            << LeftState{10, 3, 0, 30, 30, 0};

        // 30 / 20 truncates to every 1 row and leaves 30 − 20 = 10 rows, spread as 10 changes
        // every 2 rows and 10 every 1 row: 10·2 + 10·1 = 30.
        QTest::newRow("one side, 30 rows, 20 stitches")
            << following(OneSide, 30, 20)
            << u(" "
                 "   Требуется убавить (прибавить) 20 петель через 30 рядов. \n"
                 " -  20 раз убавлять (прибавлять) по 1 петле через каждые 1 ряда. "
                 "Остаток 10 рядов. \n"
                 " - Равномерное распределение остатка: \n"
                 "10 раз убавить (прибавить)  по 1 петле через каждые 2 ряда и 10 раз через "
                 "каждые 1 ряда. (Итого убрано (добавлено) 20 петель в 30 рядах). \n")
            << LeftState{20, 1, 10, 30, 30, 0};

        // 29.5 rows count as 30 and 12.3 stitches as 13. 30 / 13 is 2, leaving 30 − 26 = 4 rows,
        // spread as 4 changes every 3 rows and 9 every 2: 12 + 18 = 30.
        QTest::newRow("one side, fractions count up")
            << following(OneSide, 29.5, 12.3)
            << u(" "
                 "   Требуется убавить (прибавить) 13 петель через 30 рядов. \n"
                 " -  13 раз убавлять (прибавлять) по 1 петле через каждые 2 ряда. "
                 "Остаток 4 рядов. \n"
                 " - Равномерное распределение остатка: \n"
                 "4 раз убавить (прибавить)  по 1 петле через каждые 3 ряда и 9 раз через "
                 "каждые 2 ряда. (Итого убрано (добавлено) 13 петель в 30 рядах). \n")
            << LeftState{13, 2, 4, 30, 30, 0};

        // More stitches than rows takes the per-row case. 30 over 20 rows is 1 per row with 10
        // left, so 10 rows take 2 and 10 take 1. The variant uses 20 / 2 = 10 row pairs of 3 with
        // 0 left, so it gets no spreading line.
        QTest::newRow("one side, 20 rows, 30 stitches")
            << following(OneSide, 20, 30)
            << u(" "
                 "   Требуется убавить (прибавить) 30 петель через 20 рядов. \n"
                 " -  20 раз убавлять (прибавлять) по 1 петель   в каждом ряду. "
                 "Остаток 10 петель  . \n"
                 " - Равномерное распределение остатка: \n"
                 "10 раз убавить (прибавить)по 2 петель   и 10 раза по 1 петель  . "
                 "(Итого в 20 рядах убрано (добавлено) 30 петель). \n"
                 " - Другой вариант. При убавлении (прибавлении) петель  через 2 ряда : \n"
                 " -  10 раз убавлять (прибавлять) по 3 петель   после каждого 2-го ряда. "
                 "Остаток 0 петель  . \n")
            << LeftState{30, 3, 0, 10, 0, 0};

        // 30 over 30 rows leaves nothing, so no spreading line; every second row gives 15 pairs of
        // 2.
        QTest::newRow("one side, 30 rows, 30 stitches")
            << following(OneSide, 30, 30)
            << u(" "
                 "   Требуется убавить (прибавить) 30 петель через 30 рядов. \n"
                 " -  30 раз убавлять (прибавлять) по 1 петель   в каждом ряду. "
                 "Остаток 0 петель  . \n"
                 " - Другой вариант. При убавлении (прибавлении) петель  через 2 ряда : \n"
                 " -  15 раз убавлять (прибавлять) по 2 петель   после каждого 2-го ряда. "
                 "Остаток 0 петель  . \n")
            << LeftState{30, 2, 0, 15, 0, 0};

        // 1 per row leaves 2, spread as 2 rows of 2 and 3 of 1. For the variant, 5 rows round up
        // to 3 pairs; 7 / 3 = 2 leaves 1, giving 1 pair of 3 and 2 of 2. The 6 rows used against 5
        // asked give the row error of 1.
        QTest::newRow("one side, 5 rows, 7 stitches")
            << following(OneSide, 5, 7)
            << u(" "
                 "   Требуется убавить (прибавить) 7 петель через 5 рядов. \n"
                 " -  5 раз убавлять (прибавлять) по 1 петель   в каждом ряду. "
                 "Остаток 2 петель  . \n"
                 " - Равномерное распределение остатка: \n"
                 "2 раз убавить (прибавить)по 2 петель   и 3 раза по 1 петель  . "
                 "(Итого в 5 рядах убрано (добавлено) 7 петель). \n"
                 " - Другой вариант. При убавлении (прибавлении) петель  через 2 ряда : \n"
                 " -  3 раз убавлять (прибавлять) по 2 петель   после каждого 2-го ряда. "
                 "Остаток 1 петель  . \n"
                 " - Равномерное распределение остатка: \n"
                 " После каждого 2-го ряда 1 раз убавить (прибавить)по 3 петель   и 2 раза по "
                 "2 петель  . (Итого в 3x2 рядах убрано (добавлено) 7 петель). \n"
                 " Погрешность рядов: (+/-) 1 ряд. \n")
            << LeftState{7, 2, 1, 3, 1, 0};

        // Counts of a million and more are written with all their digits,
        // so the totals still add up.
        QTest::newRow("one side, 3 rows, 2000001 stitches")
            << following(OneSide, 3, 2000001)
            << u(" "
                 "   Требуется убавить (прибавить) 2000001 петель через 3 рядов. \n"
                 " -  3 раз убавлять (прибавлять) по 666667 петель   в каждом ряду. "
                 "Остаток 0 петель  . \n"
                 " - Другой вариант. При убавлении (прибавлении) петель  через 2 ряда : \n"
                 " -  2 раз убавлять (прибавлять) по 1000000 петель   после каждого 2-го ряда. "
                 "Остаток 1 петель  . \n"
                 " - Равномерное распределение остатка: \n"
                 " После каждого 2-го ряда 1 раз убавить (прибавить)по 1000001 петель   и 1 раза "
                 "по 1000000 петель  . (Итого в 2x2 рядах убрано (добавлено) 2000001 петель). \n"
                 " Погрешность рядов: (+/-) 1 ряд. \n")
            << LeftState{2000001, 1000000, 1, 2, 1, 0};

        QTest::newRow("one side, 1 row, 1 stitch")
            << following(OneSide, 1, 1)
            << u(" "
                 "   Требуется убавить (прибавить) 1 петель через 1 рядов. \n"
                 " -  1 раз убавлять (прибавлять) по 1 петель   в каждом ряду. "
                 "Остаток 0 петель  . \n")
            << LeftState{1, 1, 0, 1, 1, 0};

        // One row rounds up to one pair, which takes all 3 stitches; the 2 rows against 1 give the
        // row error of 1.
        QTest::newRow("one side, 1 row, 3 stitches")
            << following(OneSide, 1, 3)
            << u(" "
                 "   Требуется убавить (прибавить) 3 петель через 1 рядов. \n"
                 " -  1 раз убавлять (прибавлять) по 3 петель   в каждом ряду. "
                 "Остаток 0 петель  . \n"
                 " - Другой вариант. При убавлении (прибавлении) петель  через 2 ряда : \n"
                 " -  1 раз убавлять (прибавлять) по 3 петель   после каждого 2-го ряда. "
                 "Остаток 0 петель  . \n"
                 " Погрешность рядов: (+/-) 1 ряд. \n")
            << LeftState{3, 3, 0, 1, 1, 0};

        // Herringbone changes take 2 stitches each, so 20 stitches are 10 changes, written as "10
        // х2", and 30 / 10 gives every 3 rows.
        QTest::newRow("herringbone, 30 rows, 20 stitches")
            << following(Herringbone, 30, 20)
            << u(" "
                 "   Требуется убавить (прибавить) 10 х2  петель через 30 рядов. \n"
                 " -  10 раз убавлять (прибавлять) по 2 петли через каждые 3 ряда. "
                 "Остаток 0 рядов. \n")
            << LeftState{10, 3, 0, 30, 30, 0};

        // 31 rows over 10 changes leave 1 row, spread as 1 change every 4 rows and 9 every 3: 4 +
        // 27 = 31.
        QTest::newRow("herringbone, 31 rows, 20 stitches")
            << following(Herringbone, 31, 20)
            << u(" "
                 "   Требуется убавить (прибавить) 10 х2  петель через 31 рядов. \n"
                 " -  10 раз убавлять (прибавлять) по 2 петли через каждые 3 ряда. "
                 "Остаток 1 рядов. \n"
                 " - Равномерное распределение остатка: \n"
                 "1 раз убавить (прибавить)по 2 петли через каждые 4 ряда и 9 раз через "
                 "каждые 3 ряда. (Итого убрано (добавлено) 20 петель в 31 рядах). \n")
            << LeftState{10, 3, 1, 31, 31, 0};

        // 7 rows are fewer than 10 changes, so the per-row case applies. 7 rows of 2 leave 6,
        // spread as 3 rows of 4 and 4 of 2. The variant's 4 pairs of 4 leave 4, spread as 2 of 6
        // and 2 of 4; 8 rows against 7 give the row error of 1.
        QTest::newRow("herringbone, 7 rows, 20 stitches")
            << following(Herringbone, 7, 20)
            << u(" "
                 "   Требуется убавить (прибавить) 10 х2  петель через 7 рядов. \n"
                 " -  7 раз убавлять (прибавлять) по 2 петель в каждом ряду. "
                 "Остаток 6 петель. \n"
                 " - Равномерное распределение остатка: \n"
                 "3 раз убавить (прибавить)по 4 петель и 4 раза по 2 петель. "
                 "(Итого в 7 рядах убрано (добавлено) 20 петель). \n"
                 " - Другой вариант. При убавлении (прибавлении) петель  через 2 ряда : \n"
                 " -  4 раз убавлять (прибавлять) по 4 петель после каждого 2-го ряда. "
                 "Остаток 4 петель. \n"
                 " - Равномерное распределение остатка: \n"
                 " После каждого 2-го ряда 2 раз убавить (прибавить) по 6 петель и 2 раза по "
                 "4 петель. (Итого в 4x2 рядах убрано (добавлено) 20 петель). \n"
                 " Погрешность рядов: (+/-) 1 ряд. \n")
            << LeftState{10, 2, 2, 4, 1, 0};

        // One two-stitch change overshoots the single stitch asked for; the overshoot is reported
        // as a stitch error of 1 and left in changeTotal.
        QTest::newRow("herringbone, 1 row, 1 stitch")
            << following(Herringbone, 1, 1)
            << u(" "
                 "   Требуется убавить (прибавить) 1 х2  петель через 1 рядов. \n"
                 " -  1 раз убавлять (прибавлять) по 2 петель в каждом ряду. "
                 "Остаток 0 петель. \n"
                 " Погрешность петель: (+/-) 1 петля. \n")
            << LeftState{1, 1, 0, 1, 1, 1};

        // 15 stitches on two sides count as 8 per side, so 16 stitches are changed and the stitch
        // error is 1. 7 rows of 1 leave 1 per side, and the variant's 4 pairs cover 8 rows, one
        // more than asked.
        QTest::newRow("two sides, 7 rows, 15 stitches")
            << following(TwoSides, 7, 15)
            << u(" "
                 "   Требуется убавить (прибавить) 8 петель на двух сторонах через 7 рядов. \n"
                 " -  7 раз убавлять (прибавлять) по 1 петель с каждой стороны в каждом ряду. "
                 "Остаток 1 петель с каждой стороны. \n"
                 " - Равномерное распределение остатка: \n"
                 "1 раз убавить (прибавить)по 2 петель с каждой стороны и 6 раза по 1 петель "
                 "с каждой стороны. (Итого в 7 рядах убрано (добавлено) 16 петель). \n"
                 " - Другой вариант. При убавлении (прибавлении) петель  через 2 ряда : \n"
                 " -  4 раз убавлять (прибавлять) по 2 петель с каждой стороны после каждого "
                 "2-го ряда. Остаток 0 петель с каждой стороны. \n"
                 " Погрешность рядов: (+/-) 1 ряд. \n"
                 " Погрешность петель: (+/-) 1 петля. \n")
            << LeftState{8, 2, 0, 4, 1, 1};

        // The side phrase set off with blanks in the rows-case lines.
        QTest::newRow("two sides, 30 rows, 20 stitches")
            << following(TwoSides, 30, 20)
            << u(" "
                 "   Требуется убавить (прибавить) 10 петель на двух сторонах через 30 рядов. \n"
                 " -  10 раз убавлять (прибавлять) с каждой стороны по 1 петле через каждые 3 "
                 "ряда. Остаток 0 рядов. \n")
            << LeftState{10, 3, 0, 30, 30, 0};

        // The same spread as the herringbone 31-row case, with the side phrase added; the total
        // still counts all 20 stitches.
        QTest::newRow("two sides, 31 rows, 20 stitches")
            << following(TwoSides, 31, 20)
            << u(" "
                 "   Требуется убавить (прибавить) 10 петель на двух сторонах через 31 рядов. \n"
                 " -  10 раз убавлять (прибавлять) с каждой стороны по 1 петле через каждые 3 "
                 "ряда. Остаток 1 рядов. \n"
                 " - Равномерное распределение остатка: \n"
                 "1 раз убавить (прибавить) с каждой стороны по 1 петле через каждые 4 ряда и 9 "
                 "раз через каждые 3 ряда. (Итого убрано (добавлено) 20 петель в 31 рядах). \n")
            << LeftState{10, 3, 1, 31, 31, 0};

        // The header counts the chart's change, the lines the shaping tab's.
        QTest::newRow("chart change 24, shaping change 20")
            << ShapingInput{OneSide, 30, 20, 30, 24, false}
            << u(" "
                 "   Требуется убавить (прибавить) 24 петель через 30 рядов. \n"
                 " -  20 раз убавлять (прибавлять) по 1 петле через каждые 1 ряда. "
                 "Остаток 10 рядов. \n"
                 " - Равномерное распределение остатка: \n"
                 "10 раз убавить (прибавить)  по 1 петле через каждые 2 ряда и 10 раз через "
                 "каждые 1 ряда. (Итого убрано (добавлено) 20 петель в 30 рядах). \n"
                 " Погрешность петель: (+/-) 4 петля. \n")
            << LeftState{20, 1, 10, 30, 30, 4};

        // The toggle halves 10 rows to 5: 20 / 5 = 4 per row with nothing left. The variant's 3
        // pairs take 6 each, leaving 2. The row error is 10 − 3·2 = 4, measured against the rows
        // as entered.
        QTest::newRow("every second row, 10 rows, 20 stitches")
            << following(OneSide, 10, 20, true)
            << u(" "
                 "   Требуется убавить (прибавить) 20 петель через 5 рядов. \n"
                 " -  5 раз убавлять (прибавлять) по 4 петель   в каждом ряду. "
                 "Остаток 0 петель  . \n"
                 " - Другой вариант. При убавлении (прибавлении) петель  через 2 ряда : \n"
                 " -  3 раз убавлять (прибавлять) по 6 петель   после каждого 2-го ряда. "
                 "Остаток 2 петель  . \n"
                 " - Равномерное распределение остатка: \n"
                 " После каждого 2-го ряда 2 раз убавить (прибавить)по 7 петель   и 1 раза по "
                 "6 петель  . (Итого в 3x2 рядах убрано (добавлено) 20 петель). \n"
                 " Погрешность рядов: (+/-) 4 ряд. \n")
            << LeftState{20, 6, 2, 3, 4, 0};

        // The shaping tab's rows ask for the rows case, but the halved rows
        // are fewer than the changes: the per-row case is taken.
        QTest::newRow("every second row, 30 rows, 20 stitches")
            << following(OneSide, 30, 20, true)
            << u(" "
                 "   Требуется убавить (прибавить) 20 петель через 15 рядов. \n"
                 " -  15 раз убавлять (прибавлять) по 1 петель   в каждом ряду. "
                 "Остаток 5 петель  . \n"
                 " - Равномерное распределение остатка: \n"
                 "5 раз убавить (прибавить)по 2 петель   и 10 раза по 1 петель  . "
                 "(Итого в 15 рядах убрано (добавлено) 20 петель). \n"
                 " - Другой вариант. При убавлении (прибавлении) петель  через 2 ряда : \n"
                 " -  8 раз убавлять (прибавлять) по 2 петель   после каждого 2-го ряда. "
                 "Остаток 4 петель  . \n"
                 " - Равномерное распределение остатка: \n"
                 " После каждого 2-го ряда 4 раз убавить (прибавить)по 3 петель   и 4 раза по "
                 "2 петель  . (Итого в 8x2 рядах убрано (добавлено) 20 петель). \n"
                 " Погрешность рядов: (+/-) 14 ряд. \n")
            << LeftState{20, 2, 4, 8, 14, 0};

        // Both halvings at once: 20 rows show as 10, and 30 stitches as 15 two-stitch changes. The
        // variant's 5 pairs of 6 leave 0, and the row error is 20 − 5·2 = 10.
        QTest::newRow("herringbone, every second row, 20 rows, 30 stitches")
            << following(Herringbone, 20, 30, true)
            << u(" "
                 "   Требуется убавить (прибавить) 15 х2  петель через 10 рядов. \n"
                 " -  10 раз убавлять (прибавлять) по 2 петель в каждом ряду. "
                 "Остаток 10 петель. \n"
                 " - Равномерное распределение остатка: \n"
                 "5 раз убавить (прибавить)по 4 петель и 5 раза по 2 петель. "
                 "(Итого в 10 рядах убрано (добавлено) 30 петель). \n"
                 " - Другой вариант. При убавлении (прибавлении) петель  через 2 ряда : \n"
                 " -  5 раз убавлять (прибавлять) по 6 петель после каждого 2-го ряда. "
                 "Остаток 0 петель. \n"
                 " Погрешность рядов: (+/-) 10 ряд. \n")
            << LeftState{15, 3, 0, 5, 10, 0};

        // Chart rows above the changes while the shaping tab's rows are not:
        // the rows case is taken.
        QTest::newRow("chart rows above the changes")
            << ShapingInput{OneSide, 10, 20, 30, 20, false}
            << u(" "
                 "   Требуется убавить (прибавить) 20 петель через 30 рядов. \n"
                 " -  20 раз убавлять (прибавлять) по 1 петле через каждые 1 ряда. "
                 "Остаток 10 рядов. \n"
                 " - Равномерное распределение остатка: \n"
                 "10 раз убавить (прибавить)  по 1 петле через каждые 2 ряда и 10 раз через "
                 "каждые 1 ряда. (Итого убрано (добавлено) 20 петель в 30 рядах). \n")
            << LeftState{20, 1, 10, 30, 30, 0};

        // Chart rows below the changes while the shaping tab's are above.
        QTest::newRow("chart rows below the changes")
            << ShapingInput{OneSide, 30, 10, 5, 10, false}
            << u(" "
                 "   Требуется убавить (прибавить) 10 петель через 5 рядов. \n"
                 " -  5 раз убавлять (прибавлять) по 2 петель   в каждом ряду. "
                 "Остаток 0 петель  . \n"
                 " - Другой вариант. При убавлении (прибавлении) петель  через 2 ряда : \n"
                 " -  3 раз убавлять (прибавлять) по 3 петель   после каждого 2-го ряда. "
                 "Остаток 1 петель  . \n"
                 " - Равномерное распределение остатка: \n"
                 " После каждого 2-го ряда 1 раз убавить (прибавить)по 4 петель   и 2 раза по "
                 "3 петель  . (Итого в 3x2 рядах убрано (добавлено) 10 петель). \n"
                 " Погрешность рядов: (+/-) 1 ряд. \n")
            << LeftState{10, 3, 1, 3, 1, 0};
    }

    // The whole text, and every field the builder leaves: the six it
    // rewrites as listed, every other one as the distribution left it.
    void text()
    {
        QFETCH(ShapingInput, input);
        QFETCH(QString, expected);
        QFETCH(LeftState, left);

        applyInput(input);
        // Sentinel goes into the six rewritten fields before both runs, so a field the builder
        // should set but doesn't shows as -7 in the comparison.
        calc.changeCount = calc.step = calc.remainder = Sentinel;
        calc.rowCount = calc.rowTotal = calc.changeTotal = Sentinel;
        // computeShaping runs on calc and its result becomes the expected state; calc is then put
        // back, so the build starts from the same inputs.
        const CalcState before = calc;
        computeShaping();
        CalcState expectedState = calc;
        calc = before;

        const std::optional<QString> text = buildFor(input.mode);
        QVERIFY(text.has_value());
        // Prints both texts on failure, since a single blank of difference is hard to spot
        // otherwise.
        QVERIFY2(*text == expected, qPrintable(QStringLiteral("got:\n") + *text +
                                               QStringLiteral("\nexpected:\n") + expected));

        // Only these six fields may differ from what computeShaping alone leaves.
        expectedState.changeCount = left.changeCount;
        expectedState.step = left.step;
        expectedState.remainder = left.remainder;
        expectedState.rowCount = left.rowCount;
        expectedState.rowTotal = left.rowTotal;
        expectedState.changeTotal = left.changeTotal;
        // differences() lists the fields that don't match, joined into one failure message.
        QVERIFY2(calc == expectedState,
                 qPrintable(calc.differences(expectedState).join(QLatin1String("; "))));
    }

    // A shaping-tab change of 0 while the chart's is positive leaves the
    // pane as it is, in both branches, and leaves the change count at 0.
    void zeroShapingChangeKeepsPane_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<LeftState>("left");
        // The distribution still runs on the chart's 10 stitches over 30 rows: 30 / 10 = 3 for one
        // side, and 30 / 5 = 6 where the change counts per pair of stitches or per side.
        QTest::newRow("one side") << int(OneSide) << LeftState{0, 3, 0, 30, 30, 10};
        QTest::newRow("two sides") << int(TwoSides) << LeftState{0, 6, 0, 30, 30, 10};
        QTest::newRow("herringbone") << int(Herringbone) << LeftState{0, 6, 0, 30, 30, 10};
    }

    void zeroShapingChangeKeepsPane()
    {
        QFETCH(int, mode);
        QFETCH(LeftState, left);
        // The shaping change is 0 while the chart change is 10.
        applyInput({mode, 30, 0, 30, 10, false});

        // No value means the pane keeps its text; the fields are still checked as the distribution
        // left them.
        QVERIFY(!buildFor(mode).has_value());
        QCOMPARE(calc.changeCount, left.changeCount);
        QCOMPARE(calc.step, left.step);
        QCOMPARE(calc.remainder, left.remainder);
        QCOMPARE(calc.rowCount, left.rowCount);
        QCOMPARE(calc.rowTotal, left.rowTotal);
        QCOMPARE(calc.changeTotal, left.changeTotal);
    }

    // Each build starts from a fresh distribution, so a second build gives
    // the same text although the first rewrote the counts.
    void rebuildGivesSameText()
    {
        // 5 rows and 7 stitches reach both spreading lines and the row error, so the whole text is
        // built twice.
        applyInput(following(OneSide, 5, 7));
        const std::optional<QString> first = buildFor(OneSide);
        QVERIFY(first.has_value());
        QCOMPARE(buildFor(OneSide), first);
    }

    // For every small input, each "Итого" total equals the sum of the
    // distribution its line describes, and no line spreads over less than
    // one row or one stitch, nor shows a negative number.
    void totalsMatchTheirDistribution()
    {
        int totalsChecked = 0;

        for (int mode : {OneSide, Herringbone, TwoSides}) {
            for (bool everySecondRow : {false, true}) {
                for (int rows = 1; rows <= 40; ++rows) {
                    for (int stitches = 1; stitches <= 40; ++stitches) {
                        // Each input starts from default state, so nothing left by the previous
                        // build changes the next one.
                        calc = CalcState();
                        resetCalculationState();
                        // 3 modes, 2 toggle settings and 40 × 40 inputs give 9600 builds.
                        applyInput(following(mode, rows, stitches, everySecondRow));
                        const std::optional<QString> text = buildFor(mode);
                        const QString at = QStringLiteral("mode %1, toggle %2, %3 rows, %4 "
                                                          "stitches")
                                               .arg(mode)
                                               .arg(everySecondRow)
                                               .arg(rows)
                                               .arg(stitches);
                        QVERIFY2(text.has_value(), qPrintable(at));
                        // A minus right before a digit is a negative number; the " - " line
                        // markers have a blank after the minus and don't match.
                        QVERIFY2(!text->contains(QRegularExpression(QStringLiteral("-\\d"))),
                                 qPrintable(at + QStringLiteral(": negative number\n") + *text));
                        // Catches a step of zero rows or a per-change count of zero stitches.
                        QVERIFY2(!text->contains(u("каждые 0 ")) && !text->contains(u("по 0 ")),
                                 qPrintable(at + QStringLiteral(": zero quotient\n") + *text));

                        // Every total equals the sum of the distribution its
                        // line describes.
                        const QStringList problems = planchecks::totalProblems(*text);
                        QVERIFY2(problems.isEmpty(),
                                 qPrintable(at + QStringLiteral(": ") + problems.join('\n')));
                        // Counts the totals actually checked, for the guard below.
                        totalsChecked += text->count(u("Итого"));
                    }
                }
            }
        }
        // Fails if the sweep passes while checking almost no totals, for example if the total
        // lines stopped appearing.
        QVERIFY(totalsChecked > 1000);
    }
};

// Creates no GUI application; these tests build text only.
QTEST_GUILESS_MAIN(ShapingTextTest)
#include "tst_shapingtext.moc"
