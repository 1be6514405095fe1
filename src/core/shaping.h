#pragma once

// Spreads the chart's stitch changes over the chart's rows and leaves the
// whole counts, the quotient, the remainder and the kinds in the calculation
// state.
void computeShaping();
