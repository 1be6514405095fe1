#include "core/shaping.h"

#include "core/calcstate.h"

void computeShaping() {}
