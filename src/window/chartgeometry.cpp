#include "window/chartgeometry.h"

#include <utility>

namespace {

// The path's current grid crossing and the points appended so far. A crossing
// outside the grid or beyond the list's room is never written.
class PathWriter
{
public:
    PathWriter(const int *xs, int nc, const int *ys, int nr, QPoint *points)
        : m_xs(xs), m_ys(ys), m_nc(nc), m_nr(nr), m_points(points)
    {
    }

    void append()
    {
        if (column < m_nc && row < m_nr && m_count < m_nc + m_nr)
            m_points[m_count++] = QPoint(m_xs[column], m_ys[row]);
    }

    int count() const { return m_count; }

    int column = 0;
    int row = 0;

private:
    const int *m_xs;
    const int *m_ys;
    int m_nc;
    int m_nr;
    QPoint *m_points;
    int m_count = 0;
};

} // namespace

bool layOutChartLines(int areaWidth, int areaHeight, int nc, int nr, bool increase, int *xs,
                      int *ys)
{
    const int usableWidth = (areaWidth - 1) - 56;
    const int usableHeight = areaHeight - 50;
    // The divisors are the numbers of lines, not of cells.
    const int cellWidth = usableWidth / nc;
    const int cellHeight = usableHeight / nr;
    if (cellWidth < 1 || cellHeight < 1)
        return false;

    // Pixels that do not fill a whole cell widen the first spacings by one.
    int leftX = usableWidth - cellWidth * nc;
    int x = 30;
    for (int i = 0; i < nc; ++i) {
        if (leftX > 0) {
            ++x;
            --leftX;
        }
        xs[i] = x;
        x += cellWidth;
    }
    if (increase) {
        for (int i = 0; i < nc / 2; ++i)
            std::swap(xs[i], xs[nc - 1 - i]);
    }

    int leftY = usableHeight - cellHeight * nr;
    int y = areaHeight - 30;
    for (int j = 0; j < nr; ++j) {
        if (leftY > 0) {
            --y;
            --leftY;
        }
        ys[j] = y;
        y -= cellHeight;
    }
    return true;
}

int buildStaircasePath(const CalcState &state, const int *xs, int nc, const int *ys, int nr,
                       QPoint *points)
{
    PathWriter path(xs, nc, ys, nr, points);
    // Every second row: a row step climbs two rows while rows remain.
    const auto rowStep = [&] {
        ++path.row;
        path.append();
        if (state.flagEvery2Rows == 1 && state.rowTotal > path.row) {
            ++path.row;
            path.append();
        }
    };
    // Herringbone: a change takes two stitch cells while cells remain.
    const auto columnStep = [&] {
        ++path.column;
        path.append();
        if (state.sideKind == 2 && state.changeTotal > path.column) {
            ++path.column;
            path.append();
        }
    };
    const auto repeat = [](double rounds, const auto &action) {
        for (double round = 0; round < rounds; ++round)
            action();
    };

    path.append();
    switch (state.distKind) {
    case 1:
        repeat(state.changeCount, [&] {
            repeat(state.step, rowStep);
            columnStep();
        });
        break;
    case 2:
        repeat(state.changeCount - state.remainder, [&] {
            repeat(state.step, rowStep);
            columnStep();
        });
        repeat(state.remainder, [&] {
            repeat(state.step + 1, rowStep);
            columnStep();
        });
        break;
    case 3:
        repeat(state.rowCount, [&] {
            repeat(state.step, columnStep);
            rowStep();
        });
        break;
    case 4:
        repeat(state.rowCount - state.remainder, [&] {
            repeat(state.step, columnStep);
            rowStep();
        });
        repeat(state.remainder, [&] {
            repeat(state.step + 1, columnStep);
            rowStep();
        });
        break;
    default:
        break;
    }
    return path.count();
}

int buildDiagonalWalkPath(const CalcState &state, const int *xs, int nc, const int *ys, int nr,
                          QPoint *points)
{
    PathWriter path(xs, nc, ys, nr, points);
    const double slope = double(ys[nr - 1] - ys[0]) / double(xs[nc - 1] - xs[0]);
    while (path.row < nr && path.column < nc) {
        // The reference line's y where it crosses the current column line.
        const int lineY = int((slope * xs[path.column] + ys[0]) - slope * xs[0]);
        path.append();
        if (lineY > ys[path.row]) {
            // The line is still below the current row: move along the row.
            ++path.column;
            if (state.sideKind == 2 && state.changeTotal > path.column) {
                path.append();
                ++path.column;
            }
        } else {
            ++path.row;
            if (state.flagEvery2Rows == 1 && state.rowTotal > path.row) {
                path.append();
                ++path.row;
            }
        }
    }
    return path.count();
}
