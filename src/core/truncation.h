#pragma once

#include <climits>
#include <cmath>

// Converts a double to a 32-bit int by truncation toward zero, as a cast
// does for every value an int can hold. Where a cast is undefined (NaN, an
// infinity, a value beyond the int range) the result is 0 for NaN and the
// nearest end of the range otherwise. No number field can hold such a value;
// the conversion only makes sure that no input whatever reaches undefined
// behaviour.
inline int truncateToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 2147483647.0)
        return INT_MAX;
    if (value <= -2147483648.0)
        return INT_MIN;
    return static_cast<int>(value);
}

// Bounds a whole number worked out in 64 bits to the int range, the same way.
inline int boundToInt(long long value)
{
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}
