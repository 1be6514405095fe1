/*
 * Checks the shared calculation state calc and the three mode strings without any window.
 * resetCalculationState() must bring back the starting values while keeping the pattern and
 * transition inputs, and each mode setter must leave its own count, side and doubling texts.
 * init() clears calc before every test but leaves the mode strings alone, so the data-driven test
 * puts the one-side texts back itself.
 */
#include "core/calcstate.h"

#include <QtTest>

class CalcStateTest : public QObject
{
    Q_OBJECT

private slots:
    // A default-constructed state, not resetCalculationState(), so each test sees exactly what the
    // reset changes.
    void init() { calc = CalcState(); }

    void resetGivesStartingValues()
    {
        calc.swatchStitches = 22;
        calc.flagByChart = 1;
        calc.gridRows = 40;
        resetCalculationState();

        // The expected state differs from a default CalcState only in these five fields. On
        // failure the message lists every differing field, joined with semicolons.
        CalcState expected;
        expected.shapeRowDensityBase = 10.0;
        expected.shapeStitchDensityBase = 10.0;
        expected.modeOneSide = 77;
        expected.modeTrans2Stitches = 77;
        expected.sidesCount = 1;
        QVERIFY2(calc == expected,
                 qPrintable(calc.differences(expected).join(QLatin1String("; "))));
    }

    void resetKeepsPatternAndTransitionInputs()
    {
        calc.patternStitches = 100;
        calc.patternRepeat = 12;
        calc.patternExtra = 2;
        calc.trans1Stitches = 20;
        calc.trans2Value = 15;
        calc.repeatCount = 8;
        calc.transTo = 15;
        resetCalculationState();

        QCOMPARE(calc.patternStitches, 100.0);
        QCOMPARE(calc.patternRepeat, 12.0);
        QCOMPARE(calc.patternExtra, 2.0);
        QCOMPARE(calc.trans1Stitches, 20.0);
        QCOMPARE(calc.trans2Value, 15.0);
        // Unlike the inputs above, the repeat count and transTo are cleared by the reset.
        QCOMPARE(calc.repeatCount, 0);
        QCOMPARE(calc.transTo, 0.0);
    }

    void modeStringsStartAsOneSide()
    {
        // One blank, never empty, so the instructions keep a blank where the
        // side phrase is absent.
        QCOMPARE(modeTextCount, QString::fromUtf8("1 петле"));
        QCOMPARE(modeTextSide, QStringLiteral(" "));
        QCOMPARE(modeTextTimes2, QStringLiteral(" "));
    }

    void modeStringsPerMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("times2");
        QTest::newRow("herringbone") << 1 << QString::fromUtf8("2 петли") << QStringLiteral(" ")
                                     << QString::fromUtf8(" \u0445"
                                                          "2 ");
        QTest::newRow("two sides")
            << 2 << QString::fromUtf8("1 петле") << QString::fromUtf8("с каждой стороны")
            << QString::fromUtf8(" \u0445"
                                 "2 ");
        QTest::newRow("one side") << 0 << QString::fromUtf8("1 петле") << QStringLiteral(" ")
                                  << QStringLiteral(" ");
    }

    void modeStringsPerMode()
    {
        QFETCH(int, mode);
        QFETCH(QString, count);
        QFETCH(QString, side);
        QFETCH(QString, times2);
        // Mode 1 picks herringbone, 2 two sides and anything else one side, matching the data
        // rows.
        if (mode == 1)
            setHerringboneModeTexts();
        else if (mode == 2)
            setTwoSidesModeTexts();
        else
            setOneSideModeTexts();
        QCOMPARE(modeTextCount, count);
        QCOMPARE(modeTextSide, side);
        QCOMPARE(modeTextTimes2, times2);
        // The doubling mark uses the Cyrillic ha, not the Latin x.
        QVERIFY(!modeTextTimes2.contains(QLatin1Char('x')));
        // Puts the one-side texts back, since init() does not reset these strings and later rows
        // and tests expect them.
        setOneSideModeTexts();
    }
};

QTEST_GUILESS_MAIN(CalcStateTest)
#include "tst_calcstate.moc"
