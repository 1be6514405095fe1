#pragma once

// The whole quotient of an even spread and what it leaves over:
// step × divisor + remainder = dividend.
struct WholeQuotient
{
    double step;
    double remainder;
};
WholeQuotient divideWhole(double dividend, double divisor);

// Spreads the chart's stitch changes over the chart's rows and leaves the
// whole counts, the quotient, the remainder and the kinds in the calculation
// state.
void computeShaping();
