/*
 * Checks that buildPatternText turns the repeat-fit fields of the shared calc state into the
 * summary text, and that it only reads that state. Each data row sets the stitches, repeat and
 * extra stitches plus the fit results: count, remainder, and the lower and upper adjusted counts.
 * The test then snapshots the whole state, compares the built string with the expected one, and
 * requires the state to be unchanged afterwards. init clears the state before every row, so no row
 * can lean on values left by the one before.
 */
#include "core/calcstate.h"
#include "core/texts.h"

#include <QtTest>

// The fit results are set directly as the parameter setter leaves them for
// the given stitches, repeat and extra stitches.
class PatternTextTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Both resets run before every data row, so fields written for one row cannot reach the
        // next.
        calc = CalcState();
        resetCalculationState();
    }

    void text_data()
    {
        QTest::addColumn<double>("stitches");
        QTest::addColumn<double>("repeat");
        QTest::addColumn<double>("extra");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("remainder");
        QTest::addColumn<int>("down");
        QTest::addColumn<int>("up");
        QTest::addColumn<QString>("expected");

        // A single space, expected whenever the stitches or the repeat is zero, whatever the fit
        // fields hold.
        const QString blank = QStringLiteral(" ");
        // Expected whenever the repeat count is zero or negative, even when the remainder or
        // adjusted counts are nonzero.
        const QString checkCounts =
            QString::fromUtf8(" Количество раппортов - 0 \n Проверьте количество петель!");
        // The fit fields are nonzero here, so the text must depend on the zero stitches and not on
        // the fit.
        QTest::newRow("no stitches") << 0.0 << 12.0 << 2.0 << 5 << 3 << 1 << 2 << blank;
        QTest::newRow("no repeat") << 100.0 << 0.0 << 0.0 << 8 << 4 << 96 << 108 << blank;
        // Count 0 with remainder 10 still gives the check message rather than a remainder line.
        QTest::newRow("no whole repeat")
            << 10.0 << 12.0 << 0.0 << 0 << 10 << 0 << 12 << checkCounts;
        // With no remainder, only the count line appears; note the two spaces before the number.
        QTest::newRow("fits") << 96.0 << 12.0 << 0.0 << 8 << 0 << 0 << 0
                              << QString::fromUtf8(" Количество раппортов -  8");
        // The short text never carries the extra-stitches tail.
        QTest::newRow("fits with extra") << 98.0 << 12.0 << 2.0 << 8 << 0 << 0 << 0
                                         << QString::fromUtf8(" Количество раппортов -  8");
        // A remainder adds a second line with both adjusted counts: 8 repeats of 12 give 96 below,
        // and one more repeat gives 108 above.
        QTest::newRow("remainder, no extra")
            << 100.0 << 12.0 << 0.0 << 8 << 4 << 96 << 108
            << QString::fromUtf8(" Количество раппортов -  8"
                                 "   ( + 4 петель в остатке)\n"
                                 " Скорректированное количество петель -  96  или  108"
                                 ",  для равномерного размещения узора");
        // With 2 extra stitches, the count line gains the extra part, and each adjusted count
        // moves up by 2: 96 + 2 = 98 and 108 + 2 = 110.
        QTest::newRow("remainder with extra")
            << 100.0 << 12.0 << 2.0 << 8 << 2 << 98 << 110
            << QString::fromUtf8(" Количество раппортов -  8 (+ 2 петель)"
                                 "   ( + 2 петель в остатке)\n"
                                 " Скорректированное количество петель -  98  или  110"
                                 ",  для равномерного размещения узора");
        // More extra stitches than stitches leave no whole repeat: the fit's
        // negative count is never shown.
        QTest::newRow("more extra than stitches")
            << 10.0 << 3.0 << 15.0 << -1 << -2 << 12 << 15 << checkCounts;
        QTest::newRow("200 in repeats of 12 plus 250")
            << 200.0 << 12.0 << 250.0 << -4 << -2 << 202 << 214 << checkCounts;
        // A zero remainder does not rescue a negative count; the check message still wins.
        QTest::newRow("more extra than stitches, no remainder")
            << 10.0 << 5.0 << 20.0 << -2 << 0 << 0 << 0 << checkCounts;
    }

    void text()
    {
        QFETCH(double, stitches);
        QFETCH(double, repeat);
        QFETCH(double, extra);
        QFETCH(int, count);
        QFETCH(int, remainder);
        QFETCH(int, down);
        QFETCH(int, up);
        QFETCH(QString, expected);

        calc.patternStitches = stitches;
        calc.patternRepeat = repeat;
        calc.patternExtra = extra;
        calc.repeatCount = count;
        calc.repeatRemainder = remainder;
        calc.adjustedDown = down;
        calc.adjustedUp = up;
        // Snapshot of the full state, taken after all inputs are set, for the no-write check
        // below.
        const CalcState before = calc;

        QCOMPARE(buildPatternText(), expected);
        // On failure, the message lists each differing field, joined by "; ".
        QVERIFY2(calc == before, qPrintable(calc.differences(before).join(QLatin1String("; "))));
    }
};

// No widgets are built here, so the GUI-less test main is enough.
QTEST_GUILESS_MAIN(PatternTextTest)
#include "tst_patterntext.moc"
