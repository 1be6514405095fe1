#include "core/transition.h"

#include "core/calcstate.h"
#include "core/truncation.h"

#include <cmath>
#include <cstdlib>

namespace {

const int TransitionRefused = 77;

// Fewer stitches: groups of (q + 2) stitches in which the last two are knitted
// together, S times, then the rest plain.
int planDecrease()
{
    const double from = calc.transFrom;
    const double to = calc.transTo;
    const double changing = calc.transStep;
    if (from / to > 2.0)
        return TransitionRefused;
    calc.transGroup = changing;
    const double quotient = std::floor((from + (-2.0) * changing) / changing);
    calc.transQuotient = quotient;
    calc.transRest = from - (quotient + 2) * changing;
    return 0;
}

// More stitches: groups of q stitches knitted and one added, S times, then
// the rest plain. Every group takes the same q stitches, so the groups and
// the rest use all stitches of the first pattern, whatever the rest is.
int planIncrease()
{
    const double from = calc.transFrom;
    const double to = calc.transTo;
    const double changing = calc.transStep;
    if (to / from > 2.0)
        return TransitionRefused;
    const double quotient = std::floor(from / changing);
    calc.transQuotient = quotient;
    calc.transRemainder = from - changing * quotient;
    calc.transGroup = changing;
    const double groups = calc.transGroup;
    calc.transRest = to - (groups + quotient * groups);
    calc.transTotal = (groups + quotient * groups) + calc.transRest;
    return 0;
}

} // namespace

int computeTransition()
{
    const double first = calc.trans1Stitches;
    const double second = calc.trans2Value;
    if (first == 0 || second == 0)
        return 0;

    calc.transFrom = first;
    calc.transTo = second;

    if (calc.modeTrans2Stitches == FlagOn) {
        // The second pattern's count equal to the first leaves nothing to
        // plan. In the other modes the second input is a number of stitches
        // that change, and an equal one is planned like any other.
        if (first == second)
            return 0;
        // The difference as a whole number, its sign dropped; in 64 bits, since
        // the smallest int has no positive counterpart.
        calc.transStep = double(std::llabs(truncateToInt(first - second)));
    } else {
        calc.transStep = second;
        if (calc.modeTransAdd == FlagOn)
            calc.transTo = first + second;
        else if (calc.modeTransRemove == FlagOn)
            calc.transTo = first - second;
    }

    if (calc.transTo <= 0)
        return TransitionRefused;
    if (calc.transStep <= 0)
        return TransitionRefused;

    if (calc.transFrom > calc.transTo)
        return planDecrease();
    return planIncrease();
}
