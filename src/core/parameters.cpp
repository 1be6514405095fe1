#include "core/parameters.h"

#include "core/calcstate.h"

int setParameter(double value, int id)
{
    Q_UNUSED(value);
    Q_UNUSED(id);
    return 0;
}

void computePatternRepeats() {}
