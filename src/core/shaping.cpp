#include "core/shaping.h"

#include "core/calcstate.h"
#include "core/truncation.h"

#include <cmath>

namespace {

const int flagOn = 77;
const int flagOff = 0;

enum SideKind { OneSide = 0, TwoSides = 1, Herringbone = 2 };

enum DistKind {
    RowsPerChange = 1,
    RowsPerChangeWithRemainder = 2,
    ChangesPerRow = 3,
    ChangesPerRowWithRemainder = 4
};

} // namespace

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
    if (calc.modeHerringbone == flagOn) {
        calc.sideKind = Herringbone;
        calc.changeCount = std::ceil(stitches * 0.5);
    } else if (calc.modeTwoSides == flagOn) {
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
        calc.twoRowFits = flagOff;
        if (calc.flagEvery2Rows != 0)
            calc.rowCount = std::ceil(calc.rowCount * 0.5);
    } else {
        calc.twoRowFits = flagOn;
        calc.flagEvery2Rows = 0;
    }

    // The larger count is divided by the smaller one; both are at least 1.
    if (calc.rowCount > calc.changeCount) {
        calc.step = std::floor(calc.rowCount / calc.changeCount);
        calc.remainder = calc.rowCount - calc.step * calc.changeCount;
        calc.distKind = calc.remainder > 0 ? RowsPerChangeWithRemainder : RowsPerChange;
    } else {
        calc.step = std::floor(calc.changeCount / calc.rowCount);
        calc.remainder = calc.changeCount - calc.step * calc.rowCount;
        calc.distKind = calc.remainder > 0 ? ChangesPerRowWithRemainder : ChangesPerRow;
    }
}
