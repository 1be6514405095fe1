/*
 * Paints the shaping chart whenever the chart area gets a paint event, which the window receives
 * by filtering that area's events. drawShapingChart recomputes the shaping state and draws a
 * caption. It then lays out the grid lines through layOutChartLines and draws the numbered grid, a
 * red reference diagonal and a black path from buildDiagonalWalkPath or buildStaircasePath. Its
 * three per-paint arrays come from chartAllocate and go back through chartRelease on every return
 * after they are requested.
 */
#include "core/calcstate.h"
#include "core/rutext.h"
#include "core/shaping.h"
#include "ui_morvane.h"
#include "window/chartgeometry.h"
#include "window/chartmemory.h"
#include "window/morvane.h"

#include <QEvent>
#include <QMessageBox>
#include <QPainter>

#include <cstdlib>

void *(*chartAllocate)(std::size_t size) = std::malloc;
void (*chartRelease)(void *block) = std::free;

bool Morvane::eventFilter(QObject *watched, QEvent *event)
{
    // Only the chart area is filtered, so a paint event here is its own.
    if (event->type() == QEvent::Paint) {
        // The painter is made inside the area's own paint event, the only time Qt lets it paint
        // that widget.
        QPainter painter(ui->Drawwidget);
        drawShapingChart(&painter);
    }
    return QMainWindow::eventFilter(watched, event);
}

namespace {

QString chartCaption()
{
    QString caption = ruText(" Рисуем схему - ");
    caption += calc.flagByChart != 0 ? ruText(" По графику, ") : ruText(" По тексту, ");
    caption += calc.flagIncrease != 0 ? ruText(" прибавляем, ") : ruText(" убавляем, ");
    caption += calc.flagEvery2Rows != 0 ? ruText(" через 2 ряда. ") : ruText("  произвольно. ");
    caption += ruText("  Изменения : ");
    if (calc.modeOneSide == FlagOn)
        caption += ruText(" одна сторона.");
    else if (calc.modeHerringbone == FlagOn)
        caption += ruText(" елочкой по 2 петли.");
    else if (calc.modeTwoSides == FlagOn)
        caption += ruText(" на 2 стороны.");
    return caption;
}

void setPenColour(QPainter *painter, QPen &pen, Qt::GlobalColor colour)
{
    pen.setBrush(QBrush(colour, Qt::SolidPattern));
    painter->setPen(pen);
}

} // namespace

void Morvane::drawShapingChart(QPainter *painter)
{
    QPen pen(QBrush(Qt::black, Qt::SolidPattern), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);

    computeShaping();
    // computeShaping has just refreshed calc, so the every-2-rows button follows the current fit.
    ui->pushButton_7->setCheckable(calc.twoRowFits == 0);

    const int areaWidth = ui->Drawwidget->width();
    const int areaHeight = ui->Drawwidget->height();
    // A grid with no columns or rows shows only the message, before any array is requested.
    if (calc.gridColumns == 0 || calc.gridRows == 0) {
        painter->drawText((areaWidth - 1) / 2 - 97, (areaHeight - 1) / 2, ruText(" Нет данных! "));
        return;
    }

    painter->drawText(30, 12, chartCaption());

    // These count lines, one more than cells: 10 columns give 11 vertical lines.
    const int nc = calc.gridColumns + 1;
    const int nr = calc.gridRows + 1;
    QPoint *points = nullptr;
    int *xs = nullptr;
    int *ys = nullptr;
    const auto releaseArrays = [&] {
        if (ys)
            chartRelease(ys);
        if (xs)
            chartRelease(xs);
        if (points)
            chartRelease(points);
    };
    // The points array holds nr + nc points, the most either path builder writes. Each later
    // request runs only after the earlier one succeeded, so one null ys covers every failure, and
    // releaseArrays frees only what was obtained.
    points = static_cast<QPoint *>(chartAllocate(sizeof(QPoint) * std::size_t(nr + nc)));
    if (points)
        xs = static_cast<int *>(chartAllocate(sizeof(int) * std::size_t(nc)));
    if (xs)
        ys = static_cast<int *>(chartAllocate(sizeof(int) * std::size_t(nr)));
    if (!ys) {
        releaseArrays();
        QMessageBox::warning(this, tr("Внимание!"), tr("Не хватает памяти !"), QMessageBox::Ok,
                             QMessageBox::NoButton);
        return;
    }

    const bool increase = calc.flagIncrease != 0;
    // Cells under one pixel leave the chart with only its caption.
    if (!layOutChartLines(areaWidth, areaHeight, nc, nr, increase, xs, ys)) {
        releaseArrays();
        return;
    }

    // The first cell is numbered along both edges; the first stitch cell sits
    // next to the second line from the right in both directions.
    painter->setPen(pen);
    painter->drawText(5, ys[1] + 17, QString::number(1, 10));
    // When increasing, xs runs right to left, so xs[1] and xs[nc - 2] both name the second line
    // from the right.
    painter->drawText(increase ? xs[1] : xs[nc - 2], ys[0] + 17, QString::number(1, 10));
    setPenColour(painter, pen, Qt::lightGray);

    // Vertical lines, counted from the right edge; every fifth is numbered and
    // darker.
    const auto drawColumnLine = [&](int i, int fromRight) {
        // Decreasing with nc = 11, i = 10 is the right edge (fromRight 0, unnumbered) and i = 5
        // gives fromRight 5, numbered and darker.
        if (fromRight > 0 && fromRight % 5 == 0) {
            setPenColour(painter, pen, Qt::black);
            painter->drawText(xs[i], ys[0] + 17, QString::number(fromRight, 10));
            setPenColour(painter, pen, Qt::darkGray);
        }
        painter->drawLine(xs[i], ys[0], xs[i], ys[nr - 1]);
        setPenColour(painter, pen, Qt::lightGray);
    };
    if (increase) {
        for (int i = 0; i < nc; ++i)
            drawColumnLine(i, i);
    } else {
        for (int i = nc - 1; i >= 1; --i)
            drawColumnLine(i, nc - 1 - i);
        // The start edge stays light and unnumbered.
        painter->drawLine(xs[0], ys[0], xs[0], ys[nr - 1]);
        setPenColour(painter, pen, Qt::lightGray);
    }

    // Horizontal lines from the bottom up, every fifth numbered on the left.
    for (int j = 0; j < nr; ++j) {
        if (j > 0 && j % 5 == 0) {
            setPenColour(painter, pen, Qt::black);
            painter->drawText(5, ys[j] + 1, QString::number(j, 10));
            setPenColour(painter, pen, Qt::darkGray);
        }
        painter->drawLine(xs[0], ys[j], xs[nc - 1], ys[j]);
        setPenColour(painter, pen, Qt::lightGray);
    }

    setPenColour(painter, pen, Qt::red);
    // The red line joins the start corner at the bottom to the opposite top corner, the line the
    // diagonal walk follows.
    painter->drawLine(xs[0], ys[0], xs[nc - 1], ys[nr - 1]);

    // flagByChart 1 draws the walk along the diagonal; any other value draws the staircase the
    // text describes.
    const int pointCount = calc.flagByChart == 1
                               ? buildDiagonalWalkPath(calc, xs, nc, ys, nr, points)
                               : buildStaircasePath(calc, xs, nc, ys, nr, points);
    pen.setWidth(2);
    setPenColour(painter, pen, Qt::black);
    painter->drawPolyline(points, pointCount);
    pen.setWidth(1);
    setPenColour(painter, pen, Qt::black);

    // Row numbers again along the right edge.
    const int rightEdge = increase ? xs[0] : xs[nc - 1];
    for (int j = 5; j < nr; j += 5)
        painter->drawText(rightEdge + 3, ys[j] + 1, QString::number(j, 10));

    releaseArrays();
}
