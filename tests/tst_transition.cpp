/*
 * Tests computeTransition, which plans the change from a first pattern's stitch count to a second
 * one, and buildTransitionText, which turns that plan into instructions or a message.
 * setTransitionMode picks the mode through three flags of the shared calc, the inputs are
 * trans1Stitches and trans2Value, and the plan is written into the trans fields. plan() checks row
 * by row which of those fields each path writes; two loops check the stitch arithmetic of every
 * allowed plan up to 60 stitches; text() compares the built text with strings assembled by the
 * helpers below.
 */
#include "core/calcstate.h"
#include "core/texts.h"
#include "core/transition.h"

#include <QtTest>

namespace {

enum TransitionMode { SecondCount, AddStitches, RemoveStitches };

void setTransitionMode(int mode)
{
    // Exactly one of the three flags gets 77 and the other two get 0, so each row runs with a
    // single mode.
    calc.modeTrans2Stitches = mode == SecondCount ? 77 : 0;
    calc.modeTransAdd = mode == AddStitches ? 77 : 0;
    calc.modeTransRemove = mode == RemoveStitches ? 77 : 0;
}

// A value no run of the plan can produce, to show which fields a run writes.
const double Untouched = -999;

void fillPlanWithSentinels()
{
    // Every plan field gets the sentinel, so after a run any field still at -999 was not written
    // by it.
    calc.transFrom = Untouched;
    calc.transTo = Untouched;
    calc.transStep = Untouched;
    calc.transQuotient = Untouched;
    calc.transGroup = Untouched;
    calc.transRest = Untouched;
    calc.transRemainder = Untouched;
    calc.transTotal = Untouched;
}

const char *const TooLarge = "  Слишком большая разница! ";
const char *const CheckCounts = "  Проверьте количество петель!";

QString n(double value)
{
    // The 'g' format with six significant digits prints whole counts without a decimal point, as
    // 20.
    return QString::number(value, 'g', 6);
}

QString decreaseText(const QString &head, double first, double second, double times, double rest,
                     double result)
{
    // Arguments in order: the head line, the two stitch numbers knitted together (q+1 and q+2),
    // how many times, the plain rest and the result; for 20 to 15 they are 3, 4, 5, 0, 15.
    return head + QString::fromUtf8("\n  Каждую ") + n(first) + QString::fromUtf8(" и ") +
           n(second) + QString::fromUtf8(" петли провязать вместе ") + n(times) +
           QString::fromUtf8(" раза. \n  Остаток вязать ") + n(rest) +
           QString::fromUtf8("  петель. \n  Результат: ") + n(result) +
           QString::fromUtf8("  петель. ");
}

QString increaseText(const QString &head, double knit, double added, double times, double rest,
                     double result)
{
    // For an increase: after q knitted stitches the q+1-th is added, group times, then the rest
    // and the result; 10 to 13 gives 3, 4, 3, 1, 13.
    return head + QString::fromUtf8("\n  Провязав ") + n(knit) + QString::fromUtf8(" петли, ") +
           n(added) + QString::fromUtf8("-ю прибавить  ") + n(times) +
           QString::fromUtf8(" раз. \n  Остаток вязать ") + n(rest) +
           QString::fromUtf8("  петель. \n  Результат: ") + n(result) +
           QString::fromUtf8("  петель. ");
}

QString decreasingHead(double stitches)
{
    return QString::fromUtf8("  Количество убавляемых петель 2-й вязки: ") + n(stitches);
}

QString increasingHead(double stitches)
{
    return QString::fromUtf8("  Количество прибавляемых петель 2-й вязки: ") + n(stitches);
}

QString secondCountHead(double stitches)
{
    return QString::fromUtf8("  Количество петель 2-й вязки: ") + n(stitches);
}

} // namespace

class TransitionTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The default CalcState is put back and then resetCalculationState runs, so every row
        // starts from the same state whatever an earlier row computed.
        calc = CalcState();
        resetCalculationState();
    }

    // What the plan writes on each path; fields it does not reach keep the
    // sentinel.
    void plan_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("result");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("changing");
        QTest::addColumn<double>("quotient");
        QTest::addColumn<double>("group");
        QTest::addColumn<double>("rest");
        QTest::addColumn<double>("remainder");
        QTest::addColumn<double>("total");

        // After the inputs come the return value, then from, to, step, quotient, group, rest,
        // remainder and total; u marks a field the run must leave at the sentinel. In these rows a
        // refused plan returns 77, and a finished plan or a skipped one returns 0.
        const double u = Untouched;
        // clang-format off
        QTest::newRow("first zero") << int(SecondCount) << 0.0 << 15.0 << 0 << u << u << u << u << u << u << u << u;
        // A zero input writes nothing, not even from and to.
        QTest::newRow("value zero, add") << int(AddStitches) << 20.0 << 0.0 << 0 << u << u << u << u << u << u << u << u;
        QTest::newRow("equal, second count") << int(SecondCount) << 20.0 << 20.0 << 0 << 20.0 << 20.0 << u << u << u << u << u << u;
        // Only the second pattern's own count can equal the first and leave
        // nothing to plan: adding as many stitches as there are doubles them,
        // removing them all leaves none.
        QTest::newRow("add 10 to 10") << int(AddStitches) << 10.0 << 10.0 << 0 << 10.0 << 20.0 << 10.0 << 1.0 << 10.0 << 0.0 << 0.0 << 20.0;
        QTest::newRow("remove 20 of 20") << int(RemoveStitches) << 20.0 << 20.0 << 77 << 20.0 << 0.0 << 20.0 << u << u << u << u << u;
        // Refused rows write only from, to and step: removing 25 of 20 gives to = -5 and step 25.
        QTest::newRow("remove more than there is") << int(RemoveStitches) << 20.0 << 25.0 << 77 << 20.0 << -5.0 << 25.0 << u << u << u << u << u;
        // 20 to 9 is refused because 20 is more than twice 9; 20 to 10 further down is exactly
        // twice and is planned.
        QTest::newRow("decrease ratio above 2") << int(SecondCount) << 20.0 << 9.0 << 77 << 20.0 << 9.0 << 11.0 << u << u << u << u << u;
        // In remove mode the value is the number removed: 11 of 20 leaves 9, the same refused
        // ratio as 20 to 9.
        QTest::newRow("remove, ratio above 2") << int(RemoveStitches) << 20.0 << 11.0 << 77 << 20.0 << 9.0 << 11.0 << u << u << u << u << u;
        QTest::newRow("increase ratio above 2") << int(SecondCount) << 10.0 << 21.0 << 77 << 10.0 << 21.0 << 11.0 << u << u << u << u << u;
        QTest::newRow("add, ratio above 2") << int(AddStitches) << 10.0 << 11.0 << 77 << 10.0 << 21.0 << 11.0 << u << u << u << u << u;
        // The step 5 goes into 20 four times, so each of the 5 groups takes q+2 = 4 stitches with
        // q = 2 and rest 0, and knits them down to 3, giving 15; decrease rows leave remainder and
        // total at the sentinel.
        QTest::newRow("decrease 20 to 15") << int(SecondCount) << 20.0 << 15.0 << 0 << 20.0 << 15.0 << 5.0 << 2.0 << 5.0 << 0.0 << u << u;
        QTest::newRow("decrease ratio exactly 2") << int(SecondCount) << 20.0 << 10.0 << 0 << 20.0 << 10.0 << 10.0 << 0.0 << 10.0 << 0.0 << u << u;
        // The step 3 goes into 7 twice, so q = 0: three groups of 2 stitches knitted to 1 each,
        // plus a rest of 1, give 4.
        QTest::newRow("remove 3 of 7") << int(RemoveStitches) << 7.0 << 3.0 << 0 << 7.0 << 4.0 << 3.0 << 0.0 << 3.0 << 1.0 << u << u;
        // The step 3 goes into 10 three times, so q = 3 and rest = 10 - 9 = 1; each of the 3
        // groups gains a stitch, 3 × 4 + 1 = 13. Only increase paths write remainder and total.
        QTest::newRow("increase 10 to 13") << int(SecondCount) << 10.0 << 13.0 << 0 << 10.0 << 13.0 << 3.0 << 3.0 << 3.0 << 1.0 << 1.0 << 13.0;
        QTest::newRow("add 5 to 10") << int(AddStitches) << 10.0 << 5.0 << 0 << 10.0 << 15.0 << 5.0 << 2.0 << 5.0 << 0.0 << 0.0 << 15.0;
        QTest::newRow("increase ratio exactly 2") << int(SecondCount) << 10.0 << 20.0 << 0 << 10.0 << 20.0 << 10.0 << 1.0 << 10.0 << 0.0 << 0.0 << 20.0;
        QTest::newRow("add 10 to 11") << int(AddStitches) << 11.0 << 10.0 << 0 << 11.0 << 21.0 << 10.0 << 1.0 << 10.0 << 1.0 << 1.0 << 21.0;
        // A large rest: every group still takes q stitches, the rest is r.
        QTest::newRow("add 16 to 30") << int(AddStitches) << 30.0 << 16.0 << 0 << 30.0 << 46.0 << 16.0 << 1.0 << 16.0 << 14.0 << 14.0 << 46.0;
        QTest::newRow("increase 30 to 46") << int(SecondCount) << 30.0 << 46.0 << 0 << 30.0 << 46.0 << 16.0 << 1.0 << 16.0 << 14.0 << 14.0 << 46.0;
        // Differences no field can hold: the int of the difference is bounded
        // to the int range, and its size is taken in 64 bits.
        QTest::newRow("difference above the int range") << int(SecondCount) << 4e9 << 1.0 << 77 << 4e9 << 1.0 << 2147483647.0 << u << u << u << u << u;
        QTest::newRow("difference below the int range") << int(SecondCount) << 1.0 << 3e9 << 77 << 1.0 << 3e9 << 2147483648.0 << u << u << u << u << u;
        // clang-format on
    }

    void plan()
    {
        QFETCH(int, mode);
        QFETCH(double, first);
        QFETCH(double, value);
        QFETCH(int, result);

        setTransitionMode(mode);
        calc.trans1Stitches = first;
        calc.trans2Value = value;
        fillPlanWithSentinels();
        // The copy is taken after the inputs and the sentinels and before the run, so a run that
        // writes any field other than the eight plan fields also fails.
        CalcState expected = calc;
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(double, changing);
        QFETCH(double, quotient);
        QFETCH(double, group);
        QFETCH(double, rest);
        QFETCH(double, remainder);
        QFETCH(double, total);
        expected.transFrom = from;
        expected.transTo = to;
        expected.transStep = changing;
        expected.transQuotient = quotient;
        expected.transGroup = group;
        expected.transRest = rest;
        expected.transRemainder = remainder;
        expected.transTotal = total;

        QCOMPARE(computeTransition(), result);
        // The == compares the whole CalcState; on failure, differences names each field that does
        // not match.
        QVERIFY2(calc == expected,
                 qPrintable(calc.differences(expected).join(QLatin1String("; "))));
    }

    // Every increase plan knits all stitches of the first pattern: the
    // groups of q stitches and the plain rest add up to it, and the added
    // stitches bring the count to the second pattern's.
    void increaseUsesEveryStitch()
    {
        setTransitionMode(SecondCount);
        // second runs from first+1 up to 2 * first, which covers every increase that the ratio
        // rule allows, twice included.
        for (int first = 1; first <= 60; ++first) {
            for (int second = first + 1; second <= 2 * first; ++second) {
                calc.trans1Stitches = first;
                calc.trans2Value = second;
                QCOMPARE(computeTransition(), 0);
                const QString at = QStringLiteral("%1 to %2").arg(first).arg(second);
                QVERIFY2(calc.transGroup * calc.transQuotient + calc.transRest == first,
                         qPrintable(at));
                QVERIFY2(calc.transRest >= 0, qPrintable(at));
                QVERIFY2(calc.transGroup * (calc.transQuotient + 1) + calc.transRest == second,
                         qPrintable(at));
                QVERIFY2(calc.transTotal == second, qPrintable(at));
            }
        }
    }

    // Every decrease plan uses all stitches and ends at the second count.
    void decreaseUsesEveryStitch()
    {
        setTransitionMode(SecondCount);
        for (int first = 2; first <= 60; ++first) {
            // (first + 1) / 2 is half of first rounded up, the smallest second count not refused:
            // for 7 it starts at 4, because 7 to 3 is more than twice.
            for (int second = (first + 1) / 2; second < first; ++second) {
                calc.trans1Stitches = first;
                calc.trans2Value = second;
                QCOMPARE(computeTransition(), 0);
                const QString at = QStringLiteral("%1 to %2").arg(first).arg(second);
                QVERIFY2(calc.transQuotient >= 0, qPrintable(at));
                QVERIFY2(calc.transRest >= 0, qPrintable(at));
                // Each group of q+2 stitches is knitted down to q+1, so the groups and the rest
                // use every first stitch and end at the second count.
                QVERIFY2(calc.transGroup * (calc.transQuotient + 2) + calc.transRest == first,
                         qPrintable(at));
                QVERIFY2(calc.transGroup * (calc.transQuotient + 1) + calc.transRest == second,
                         qPrintable(at));
            }
        }
    }

    void text_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");

        const QString tooLarge = QString::fromUtf8(TooLarge);
        const QString checkCounts = QString::fromUtf8(CheckCounts);
        const QString blank = QStringLiteral(" ");

        QTest::newRow("first zero") << int(SecondCount) << 0.0 << 15.0 << blank;
        QTest::newRow("value zero") << int(RemoveStitches) << 20.0 << 0.0 << blank;
        QTest::newRow("both zero, add") << int(AddStitches) << 0.0 << 0.0 << blank;

        QTest::newRow("equal, second count") << int(SecondCount) << 20.0 << 20.0 << checkCounts;
        // Add and remove modes head the text with the count after the change, here 20, while
        // second-count mode heads it with the number of stitches added or removed.
        QTest::newRow("add 10 to 10") << int(AddStitches) << 10.0 << 10.0
                                      << increaseText(secondCountHead(20), 1, 2, 10, 0, 20);
        QTest::newRow("add 20 to 20")
            << int(AddStitches) << 20.0 << 20.0
            << QString::fromUtf8("  Количество петель 2-й вязки: 40\n"
                                 "  Провязав 1 петли, 2-ю прибавить  20 раз. \n"
                                 "  Остаток вязать 0  петель. \n"
                                 "  Результат: 40  петель. ");
        // Removing every stitch gives TooLarge, while equal counts in second-count mode give
        // CheckCounts.
        QTest::newRow("remove all") << int(RemoveStitches) << 20.0 << 20.0 << tooLarge;

        QTest::newRow("second count fewer, ratio above 2")
            << int(SecondCount) << 20.0 << 9.0 << tooLarge;
        QTest::newRow("second count fewer")
            << int(SecondCount) << 20.0 << 15.0 << decreaseText(decreasingHead(5), 3, 4, 5, 0, 15);
        QTest::newRow("second count fewer, ratio exactly 2")
            << int(SecondCount) << 20.0 << 10.0
            << decreaseText(decreasingHead(10), 1, 2, 10, 0, 10);
        QTest::newRow("second count more, ratio above 2")
            << int(SecondCount) << 10.0 << 21.0 << tooLarge;
        QTest::newRow("second count more")
            << int(SecondCount) << 10.0 << 13.0 << increaseText(increasingHead(3), 3, 4, 3, 1, 13);
        QTest::newRow("second count more, ratio exactly 2")
            << int(SecondCount) << 10.0 << 20.0
            << increaseText(increasingHead(10), 1, 2, 10, 0, 20);
        QTest::newRow("second count more, large rest")
            << int(SecondCount) << 30.0 << 46.0
            << increaseText(increasingHead(16), 1, 2, 16, 14, 46);

        QTest::newRow("add more than there is") << int(AddStitches) << 10.0 << 11.0 << tooLarge;
        QTest::newRow("add") << int(AddStitches) << 10.0 << 5.0
                             << increaseText(secondCountHead(15), 2, 3, 5, 0, 15);
        QTest::newRow("add, large rest") << int(AddStitches) << 30.0 << 16.0
                                         << increaseText(secondCountHead(46), 1, 2, 16, 14, 46);

        QTest::newRow("remove more than there is")
            << int(RemoveStitches) << 20.0 << 25.0 << tooLarge;
        QTest::newRow("remove more than half") << int(RemoveStitches) << 20.0 << 11.0 << tooLarge;
        QTest::newRow("remove") << int(RemoveStitches) << 7.0 << 3.0
                                << decreaseText(secondCountHead(4), 1, 2, 3, 1, 4);
        QTest::newRow("remove exactly half") << int(RemoveStitches) << 20.0 << 10.0
                                             << decreaseText(secondCountHead(10), 1, 2, 10, 0, 10);
    }

    void text()
    {
        QFETCH(int, mode);
        QFETCH(double, first);
        QFETCH(double, value);
        QFETCH(QString, expected);

        setTransitionMode(mode);
        calc.trans1Stitches = first;
        calc.trans2Value = value;
        QCOMPARE(buildTransitionText(), expected);
    }

    // A missing input shows one blank without planning anything.
    void missingInputLeavesPlanAlone()
    {
        calc.trans1Stitches = 0;
        calc.trans2Value = 15;
        fillPlanWithSentinels();
        const CalcState before = calc;
        // The sentinels are still there, so with a first count of 0 buildTransitionText plans
        // nothing.
        QCOMPARE(buildTransitionText(), QStringLiteral(" "));
        QVERIFY2(calc == before, qPrintable(calc.differences(before).join(QLatin1String("; "))));
    }

    // A plan refused after a finished one must not show the old numbers.
    void refusalAfterPlanShowsMessage()
    {
        setTransitionMode(SecondCount);
        calc.trans1Stitches = 20;
        calc.trans2Value = 15;
        // All three calls use the same calc: a plan, then a refusal, then equal counts, so each
        // message must come from the current inputs alone.
        QCOMPARE(buildTransitionText(), decreaseText(decreasingHead(5), 3, 4, 5, 0, 15));
        calc.trans2Value = 9;
        QCOMPARE(buildTransitionText(), QString::fromUtf8(TooLarge));
        calc.trans2Value = 20;
        QCOMPARE(buildTransitionText(), QString::fromUtf8(CheckCounts));
    }
};

// QTEST_GUILESS_MAIN builds a QCoreApplication, which is enough here because these tests create no
// widgets.
QTEST_GUILESS_MAIN(TransitionTest)
#include "tst_transition.moc"
