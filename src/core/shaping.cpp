#include "core/shaping.h"

#include "core/calcstate.h"
#include "core/truncation.h"

#include <cmath>

namespace {

enum SideKind { OneSide = 0, TwoSides = 1, Herringbone = 2 };

enum DistKind {
    RowsPerChange = 1,
    RowsPerChangeWithRemainder = 2,
    ChangesPerRow = 3,
    ChangesPerRowWithRemainder = 4
};

} // namespace

WholeQuotient divideWhole(double dividend, double divisor)
{
    const double step = std::floor(dividend / divisor);
    return {step, dividend - step * divisor};
}

void computeShaping()
{
    // Without stitches to change there is nothing to spread: only the stitch
    // counts are cleared, every other result keeps what it held.
    if (!(calc.chartDelta > 0)) {
        calc.gridColumns = 0;
        calc.changeCount = 0;
        calc.changeTotal = 0;
        return;
    }
    const double stitches = std::ceil(calc.chartDelta);
    calc.changeCount = stitches;
    calc.changeTotal = stitches;
    calc.gridColumns = truncateToInt(stitches);

    if (!(calc.chartRows > 0)) {
        calc.gridRows = 0;
        calc.rowCount = 0;
        calc.rowTotal = 0;
        return;
    }
    const double rows = std::ceil(calc.chartRows);
    calc.rowCount = rows;
    calc.rowTotal = rows;
    calc.gridRows = truncateToInt(rows);

    // Herringbone and two sides take two stitches per change step; the chart
    // of two sides shows the cells of one side only.
    if (calc.modeHerringbone == FlagOn) {
        calc.sideKind = Herringbone;
        calc.changeCount = std::ceil(stitches * 0.5);
    } else if (calc.modeTwoSides == FlagOn) {
        calc.sideKind = TwoSides;
        calc.changeCount = std::ceil(stitches * 0.5);
        calc.gridColumns = truncateToInt(calc.changeCount);
    } else {
        calc.sideKind = OneSide;
    }

    // When one change in every second row is enough, spacing every second row
    // needs no toggle, so the toggle is switched off.
    const double everySecondRow = std::ceil(calc.rowTotal * 0.5);
    if (calc.changeCount > everySecondRow) {
        calc.twoRowFits = FlagOff;
        if (calc.flagEvery2Rows != 0)
            calc.rowCount = std::ceil(calc.rowCount * 0.5);
    } else {
        calc.twoRowFits = FlagOn;
        calc.flagEvery2Rows = 0;
    }

    // The larger count is divided by the smaller one; both are at least 1.
    const bool rowsPerChange = calc.rowCount > calc.changeCount;
    const WholeQuotient spread = rowsPerChange ? divideWhole(calc.rowCount, calc.changeCount)
                                               : divideWhole(calc.changeCount, calc.rowCount);
    calc.step = spread.step;
    calc.remainder = spread.remainder;
    if (rowsPerChange)
        calc.distKind = spread.remainder > 0 ? RowsPerChangeWithRemainder : RowsPerChange;
    else
        calc.distKind = spread.remainder > 0 ? ChangesPerRowWithRemainder : ChangesPerRow;
}
