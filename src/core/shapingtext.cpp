#include "core/texts.h"

#include "core/calcstate.h"
#include "core/numbertext.h"
#include "core/rutext.h"
#include "core/shaping.h"

#include <cmath>

namespace {

// One even spread of `changes` changes over `rows` rows (or, in the
// every-second-row variant, over `rows` pairs of rows): the whole quotient
// `step` and what it leaves over.
struct Spread
{
    double changes = 0;
    double rows = 0;
    double step = 0;
    double remainder = 0;
    int sides = 1;

    // All stitches the spread changes: `changes` on each side, or two
    // stitches per change in herringbone.
    double stitches() const { return changes * sides; }
};

enum class SpreadKind { RowsPerChange, ChangesPerRow };

// Divides the larger count by the smaller and leaves the quotient and the
// remainder in the calculation state as well.
Spread makeSpread(SpreadKind kind, double changes, double rows, int sides)
{
    Spread spread;
    spread.changes = changes;
    spread.rows = rows;
    spread.sides = sides;
    const bool rowsPerChange = kind == SpreadKind::RowsPerChange;
    const WholeQuotient quotient =
        rowsPerChange ? divideWhole(rows, changes) : divideWhole(changes, rows);
    spread.step = quotient.step;
    spread.remainder = quotient.remainder;
    calc.step = spread.step;
    calc.remainder = spread.remainder;
    return spread;
}

// The side phrase between two pieces of a line. The one-side phrase is itself
// the one blank between them; the two-sides phrase gets a blank on each side
// where its neighbour brings none, so it does not run into the words.
QString withSidePhrase(const QString &before, const QString &after)
{
    const QChar blank = QLatin1Char(' ');
    QString phrase = modeTextSide;
    if (!phrase.trimmed().isEmpty()) {
        if (!before.endsWith(blank) && !phrase.startsWith(blank))
            phrase.prepend(blank);
        if (!after.startsWith(blank) && !phrase.endsWith(blank))
            phrase.append(blank);
    }
    return before + phrase + after;
}

// Lines of both branches.

QString headingD()
{
    return ruText(" - Равномерное распределение остатка: \n");
}

QString headingE()
{
    return ruText(" - Другой вариант. При убавлении (прибавлении) петель  через 2 ряда : \n");
}

QString lineEr(double rowError)
{
    return ruText(" Погрешность рядов: (+/-) ") + numberText(rowError) + ruText(" ряд. \n");
}

QString lineEs(double stitchError)
{
    return ruText(" Погрешность петель: (+/-) ") + numberText(stitchError) + ruText(" петля. \n");
}

// Branch A: one side or two sides.

QString lineA1(bool oneSide, double changes, double rows)
{
    return ruText("   Требуется убавить (прибавить) ") + numberText(changes) +
           (oneSide ? ruText(" петель через ") : ruText(" петель на двух сторонах через ")) +
           numberText(rows) + ruText(" рядов. \n");
}

QString lineA2(const Spread &s)
{
    return ruText(" -  ") + numberText(s.changes) +
           withSidePhrase(ruText(" раз убавлять (прибавлять)"),
                          ruText("по 1 петле через каждые ")) +
           numberText(s.step) + ruText(" ряда. Остаток ") + numberText(s.remainder) +
           ruText(" рядов. \n");
}

QString lineA3(const Spread &s)
{
    return numberText(s.remainder) +
           withSidePhrase(ruText(" раз убавить (прибавить)"), ruText(" по ")) + modeTextCount +
           ruText(" через каждые ") + numberText(s.step + 1) + ruText(" ряда и ") +
           numberText(s.changes - s.remainder) + ruText(" раз через каждые ") + numberText(s.step) +
           ruText(" ряда. (Итого убрано (добавлено) ") + numberText(s.stitches()) +
           ruText(" петель в ") + numberText(s.rows) + ruText(" рядах). \n");
}

QString lineA4(const Spread &s)
{
    return ruText(" -  ") + numberText(s.rows) + ruText(" раз убавлять (прибавлять) по ") +
           numberText(s.step) + ruText(" петель ") + modeTextSide +
           ruText(" в каждом ряду. Остаток ") + numberText(s.remainder) + ruText(" петель ") +
           modeTextSide + ruText(". \n");
}

QString lineA5(const Spread &s)
{
    return numberText(s.remainder) + ruText(" раз убавить (прибавить)по ") +
           numberText(s.step + 1) + ruText(" петель ") + modeTextSide + ruText(" и ") +
           numberText(s.rows - s.remainder) + ruText(" раза по ") + numberText(s.step) +
           ruText(" петель ") + modeTextSide + ruText(". (Итого в ") + numberText(s.rows) +
           ruText(" рядах убрано (добавлено) ") + numberText(s.stitches()) + ruText(" петель). \n");
}

QString lineA6(const Spread &s)
{
    return ruText(" -  ") + numberText(s.rows) + ruText(" раз убавлять (прибавлять) по ") +
           numberText(s.step) + ruText(" петель ") + modeTextSide +
           ruText(" после каждого 2-го ряда. Остаток ") + numberText(s.remainder) +
           ruText(" петель ") + modeTextSide + ruText(". \n");
}

QString lineA7(const Spread &s)
{
    return ruText(" После каждого 2-го ряда ") + numberText(s.remainder) +
           ruText(" раз убавить (прибавить)по ") + numberText(s.step + 1) + ruText(" петель ") +
           modeTextSide + ruText(" и ") + numberText(s.rows - s.remainder) + ruText(" раза по ") +
           numberText(s.step) + ruText(" петель ") + modeTextSide + ruText(". (Итого в ") +
           numberText(s.rows) + ruText("x2 рядах убрано (добавлено) ") + numberText(s.stitches()) +
           ruText(" петель). \n");
}

// Branch B: herringbone by two stitches. Stitch numbers of the per-row lines
// are multiplied by the stitches of one change; counts of changes and rows
// are not.

QString lineB1(double changes, double rows)
{
    return ruText("   Требуется убавить (прибавить) ") + numberText(changes) + modeTextTimes2 +
           ruText(" петель через ") + numberText(rows) + ruText(" рядов. \n");
}

QString lineB2(const Spread &s)
{
    return ruText(" -  ") + numberText(s.changes) + ruText(" раз убавлять (прибавлять) по ") +
           modeTextCount + ruText(" через каждые ") + numberText(s.step) +
           ruText(" ряда. Остаток ") + numberText(s.remainder) + ruText(" рядов. \n");
}

QString lineB3(const Spread &s)
{
    return numberText(s.remainder) + ruText(" раз убавить (прибавить)по ") + modeTextCount +
           ruText(" через каждые ") + numberText(s.step + 1) + ruText(" ряда и ") +
           numberText(s.changes - s.remainder) + ruText(" раз через каждые ") + numberText(s.step) +
           ruText(" ряда. (Итого убрано (добавлено) ") + numberText(s.stitches()) +
           ruText(" петель в ") + numberText(s.rows) + ruText(" рядах). \n");
}

QString lineB4(const Spread &s)
{
    return ruText(" -  ") + numberText(s.rows) + ruText(" раз убавлять (прибавлять) по ") +
           numberText(s.sides * s.step) + ruText(" петель в каждом ряду. Остаток ") +
           numberText(s.sides * s.remainder) + ruText(" петель. \n");
}

QString lineB5(const Spread &s)
{
    return numberText(s.remainder) + ruText(" раз убавить (прибавить)по ") +
           numberText((s.step + 1) * s.sides) + ruText(" петель и ") +
           numberText(s.rows - s.remainder) + ruText(" раза по ") + numberText(s.sides * s.step) +
           ruText(" петель. (Итого в ") + numberText(s.rows) +
           ruText(" рядах убрано (добавлено) ") + numberText(s.stitches()) + ruText(" петель). \n");
}

QString lineB6(const Spread &s)
{
    return ruText(" -  ") + numberText(s.rows) + ruText(" раз убавлять (прибавлять) по ") +
           numberText(s.sides * s.step) + ruText(" петель после каждого 2-го ряда. Остаток ") +
           numberText(s.sides * s.remainder) + ruText(" петель. \n");
}

QString lineB7(const Spread &s)
{
    return ruText(" После каждого 2-го ряда ") + numberText(s.remainder) +
           ruText(" раз убавить (прибавить) по ") + numberText((s.step + 1) * s.sides) +
           ruText(" петель и ") + numberText(s.rows - s.remainder) + ruText(" раза по ") +
           numberText(s.sides * s.step) + ruText(" петель. (Итого в ") + numberText(s.rows) +
           ruText("x2 рядах убрано (добавлено) ") + numberText(s.stitches()) +
           ruText(" петель). \n");
}

// The lines in which the two branches differ; the order of the text and the
// arithmetic behind it are the same for both.
struct BranchLines
{
    QString (*rowsCase)(const Spread &);
    QString (*rowsCaseSpread)(const Spread &);
    QString (*perRowCase)(const Spread &);
    QString (*perRowSpread)(const Spread &);
    QString (*everySecondRow)(const Spread &);
    QString (*everySecondRowSpread)(const Spread &);
};

const BranchLines sideLines = {lineA2, lineA3, lineA4, lineA5, lineA6, lineA7};
const BranchLines herringboneLines = {lineB2, lineB3, lineB4, lineB5, lineB6, lineB7};

// The main line of a spread, followed by the even distribution of its
// remainder when there is one.
QString spreadText(const Spread &spread, QString (*mainLine)(const Spread &),
                   QString (*remainderLine)(const Spread &))
{
    QString text = mainLine(spread);
    if (spread.remainder > 0)
        text += headingD() + remainderLine(spread);
    return text;
}

// Fewer changes than rows spreads the changes over the rows; otherwise every
// row takes changes. The shaping tab's rows decide, but the distribution's
// rows follow the chart tab and may have been halved for every-second-row
// spacing: when they would give less than one row per change, or less than
// one change per row, the other case is taken, so the quotient stays at
// least 1 and the remainder is never negative.
bool spreadsOverRows(double changes, double rows)
{
    const bool fewerChangesThanRows = calc.shapeRows > changes;
    if (fewerChangesThanRows && rows < changes)
        return false;
    if (!fewerChangesThanRows && rows > changes)
        return true;
    return fewerChangesThanRows;
}

// The per-row case again with the changes made only after every second row,
// and the rows that variant gains or loses.
QString everySecondRowVariant(const BranchLines &lines, double changes, double rows, int sides)
{
    const double rowPairs = std::ceil(0.5 * rows);
    calc.rowCount = rowPairs;
    if (!(changes > rowPairs))
        return QString();

    QString text = headingE();
    const Spread spread = makeSpread(SpreadKind::ChangesPerRow, changes, rowPairs, sides);
    text += spreadText(spread, lines.everySecondRow, lines.everySecondRowSpread);
    calc.rowTotal = std::fabs(calc.rowTotal - 2 * rowPairs);
    if (calc.rowTotal > 0)
        text += lineEr(calc.rowTotal);
    return text;
}

} // namespace

std::optional<QString> buildShapingText(bool oneSideChecked, bool twoSidesChecked)
{
    QString text = ruText(" ");
    computeShaping();
    if (!(calc.rowCount >= 1) || !(calc.changeCount >= 1))
        return ruText(" ");

    const bool bySides = oneSideChecked || twoSidesChecked;
    const BranchLines &lines = bySides ? sideLines : herringboneLines;
    const int sides = calc.sidesCount;
    const double rows = calc.rowCount;

    // The sides header counts the chart's changes; the lines below work with
    // the shaping tab's.
    if (bySides)
        text += lineA1(oneSideChecked, calc.changeCount, rows);
    const double changes = std::ceil(calc.shapeDelta / sides);
    calc.changeCount = changes;
    if (changes < 1)
        return std::nullopt;
    if (!bySides)
        text += lineB1(changes, rows);

    if (spreadsOverRows(changes, rows)) {
        const Spread spread = makeSpread(SpreadKind::RowsPerChange, changes, rows, sides);
        text += spreadText(spread, lines.rowsCase, lines.rowsCaseSpread);
    } else {
        const Spread spread = makeSpread(SpreadKind::ChangesPerRow, changes, rows, sides);
        text += spreadText(spread, lines.perRowCase, lines.perRowSpread);
        text += everySecondRowVariant(lines, changes, rows, sides);
    }

    calc.changeTotal = std::fabs(calc.changeTotal - changes * sides);
    if (calc.changeTotal > 0)
        text += lineEs(calc.changeTotal);
    return text;
}
