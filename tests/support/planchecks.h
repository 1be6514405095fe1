#pragma once

// Invariants that hold whatever the user typed, shared by the soak test of
// the window and the fuzz target of the calculation core. Each check returns
// a list of problems, empty when all is well, so a failure can say what broke.

#include "core/calcstate.h"
#include "window/chartgeometry.h"

#include <QPoint>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cmath>

namespace planchecks {

// Exactly one shaping mode and one transition mode are on (77), the others off
// (0), and the side count matches the shaping mode.
inline QStringList modeProblems(const CalcState &state)
{
    QStringList problems;
    const int shapingFlags[] = {state.modeOneSide, state.modeHerringbone, state.modeTwoSides};
    const int transitionFlags[] = {state.modeTrans2Stitches, state.modeTransAdd,
                                   state.modeTransRemove};
    const auto countOn = [&](const int(&flags)[3], const char *what) {
        int on = 0;
        for (int flag : flags) {
            if (flag == 77)
                ++on;
            else if (flag != 0)
                problems << QStringLiteral("%1 flag holds %2").arg(QLatin1String(what)).arg(flag);
        }
        if (on != 1)
            problems << QStringLiteral("%1 flags on: %2").arg(QLatin1String(what)).arg(on);
    };
    countOn(shapingFlags, "shaping mode");
    countOn(transitionFlags, "transition mode");
    const int expectedSides = state.modeOneSide == 77 ? 1 : 2;
    if (state.sidesCount != expectedSides)
        problems << QStringLiteral("sidesCount %1 in a %2-side mode")
                        .arg(state.sidesCount)
                        .arg(expectedSides);
    return problems;
}

inline void checkFinite(QStringList &problems, const char *name, double value)
{
    if (!std::isfinite(value))
        problems << QStringLiteral("%1 = %2").arg(QLatin1String(name)).arg(value);
}

inline void checkFinite(QStringList &, const char *, int) {}

// The doubles of the state that hold NaN or an infinity.
inline QStringList nonFiniteFields(const CalcState &state)
{
    QStringList problems;
#define LOVERTA_CHECK_FINITE(type, name) checkFinite(problems, #name, state.name);
    LOVERTA_CALC_FIELDS(LOVERTA_CHECK_FINITE)
#undef LOVERTA_CHECK_FINITE
    return problems;
}

// A shown text that carries a NaN or an infinity as QString::number writes
// them. The program's own words are Russian, so the Latin letters can only
// come from such a number.
inline bool showsNanOrInf(const QString &text)
{
    return text.contains(QLatin1String("nan"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("inf"), Qt::CaseInsensitive);
}

// A number as the texts write it.
inline QString numberPattern()
{
    return QStringLiteral("(-?\\d+(?:\\.\\d+)?(?:e[+-]?\\d+)?)");
}

// Every line of the shaping instructions that states a total ("Итого") must
// total the distribution it describes:
// - "a раз ... по k петле/петли через каждые m ряда и c раз через каждые n
//   ряда. (Итого убрано (добавлено) T петель в R рядах)": R = a·m + c·n and
//   T = (a + c)·k, doubled when the changes are made on each side;
// - "a раз ... по p петель ... и c раза по q петель .... (Итого в R[x2] рядах
//   убрано (добавлено) T петель)": R = a + c and T = a·p + c·q, doubled on
//   each side.
inline QStringList totalProblems(const QString &shapingText)
{
    const QString n = numberPattern();
    static const QRegularExpression overRows(
        QString::fromUtf8("^\\s*%1 раз убавить \\(прибавить\\)(.*)по %1 петл\\S* через каждые %1 "
                          "ряда и %1 раз через каждые %1 ряда\\. \\(Итого убрано \\(добавлено\\) "
                          "%1 петель в %1 рядах\\)")
            .arg(n));
    static const QRegularExpression perRow(
        QString::fromUtf8(
            "^\\s*(?:После каждого 2-го ряда )?%1 раз убавить \\(прибавить\\) ?по %1 петель(.*) и "
            "%1 "
            "раза по %1 петель.*\\. \\(Итого в %1(?:x2)? рядах убрано \\(добавлено\\) %1 петель\\)")
            .arg(n));
    const QString eachSide = QString::fromUtf8("с каждой стороны");
    const QString totalWord = QString::fromUtf8("Итого");

    QStringList problems;
    const QStringList lines = shapingText.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (!line.contains(totalWord))
            continue;
        const auto number = [](const QRegularExpressionMatch &match, int group) {
            return match.captured(group).toDouble();
        };
        const QRegularExpressionMatch rowsMatch = overRows.match(line);
        if (rowsMatch.hasMatch()) {
            const double a = number(rowsMatch, 1), k = number(rowsMatch, 3);
            const double m = number(rowsMatch, 4), c = number(rowsMatch, 5);
            const double nRows = number(rowsMatch, 6);
            const double total = number(rowsMatch, 7), rows = number(rowsMatch, 8);
            const double sides = rowsMatch.captured(2).contains(eachSide) ? 2 : 1;
            if (rows != a * m + c * nRows || total != (a + c) * k * sides)
                problems << QStringLiteral("totals do not add up: ") + line;
            continue;
        }
        const QRegularExpressionMatch perRowMatch = perRow.match(line);
        if (perRowMatch.hasMatch()) {
            const double a = number(perRowMatch, 1), p = number(perRowMatch, 2);
            const double c = number(perRowMatch, 4), q = number(perRowMatch, 5);
            const double rows = number(perRowMatch, 6), total = number(perRowMatch, 7);
            const double sides = perRowMatch.captured(3).contains(eachSide) ? 2 : 1;
            if (rows != a + c || total != (a * p + c * q) * sides)
                problems << QStringLiteral("totals do not add up: ") + line;
            continue;
        }
        problems << QStringLiteral("a total in a line of unknown form: ") + line;
    }
    return problems;
}

// The staircase of the text mode, built on a grid of cell indices two lines
// larger each way than the chart's, so that a path that overshoots the chart
// shows: it must take exactly one step per line and end at the chart's far top
// corner. Empty when the chart has no grid to draw.
inline QStringList staircaseProblems(const CalcState &state)
{
    if (state.gridColumns <= 0 || state.gridRows <= 0)
        return {};
    const int nc = state.gridColumns + 1;
    const int nr = state.gridRows + 1;
    QVector<int> xs(nc + 2), ys(nr + 2);
    for (int i = 0; i < xs.size(); ++i)
        xs[i] = i;
    for (int j = 0; j < ys.size(); ++j)
        ys[j] = j;
    QVector<QPoint> points(xs.size() + ys.size());
    const int count = buildStaircasePath(state, xs.constData(), xs.size(), ys.constData(),
                                         ys.size(), points.data());
    const QPoint corner(nc - 1, nr - 1);
    if (count != nc + nr - 1 || points[count - 1] != corner)
        return {QStringLiteral("staircase of %1 points ends at (%2, %3), not at the corner "
                               "(%4, %5) after %6 points")
                    .arg(count)
                    .arg(count > 0 ? points[count - 1].x() : -1)
                    .arg(count > 0 ? points[count - 1].y() : -1)
                    .arg(corner.x())
                    .arg(corner.y())
                    .arg(nc + nr - 1)};
    return {};
}

} // namespace planchecks
