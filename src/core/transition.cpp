#include "core/transition.h"

#include "core/calcstate.h"

int computeTransition()
{
    return 0;
}
