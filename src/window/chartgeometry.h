#pragma once

#include "core/calcstate.h"

#include <QPoint>

// Where the chart's grid lines and path go in the chart area. These functions
// only compute; the painter draws what they return.

// Fills xs with the x of each of the nc vertical lines (xs[0] is the start
// edge: the leftmost line when decreasing, the rightmost when increasing) and
// ys with the y of each of the nr horizontal lines, from the bottom up.
// Returns false, leaving the arrays untouched, when a cell of the area would be
// less than one pixel wide or high.
bool layOutChartLines(int areaWidth, int areaHeight, int nc, int nr, bool increase, int *xs,
                      int *ys);

// The staircase of the even distribution that the shaping text describes.
// Writes at most nc + nr points and returns how many it wrote.
int buildStaircasePath(const CalcState &state, const int *xs, int nc, const int *ys, int nr,
                       QPoint *points);

// The walk along the grid that follows the line from the start corner to the
// opposite top corner. Writes at most nc + nr points and returns how many.
int buildDiagonalWalkPath(const CalcState &state, const int *xs, int nc, const int *ys, int nr,
                          QPoint *points);
