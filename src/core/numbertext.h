#pragma once

#include <QString>

#include <cmath>

// How the result texts write a number: doubles in format 'g' with precision 6
// (a whole number below one million comes out as plain digits), ints in base
// 10. A negative value gets a leading hyphen-minus.
//
// Whole numbers of a million and more are written with all their digits, as
// the smaller ones are: format 'g' would round them to six digits in exponent
// form ("3.99798e+06"), and a total would no longer be the sum of its parts.
// The window gives the texts only counts within its number fields' range, but
// the texts write whatever counts the calculation state holds, and a state set
// without the window (as the core's tests and its fuzzer set it) can hold
// counts of any size.
inline QString numberText(double value)
{
    const double size = std::fabs(value);
    if (size >= 1e6 && size < 1e15 && value == std::trunc(value))
        return QString::number(value, 'f', 0);
    return QString::number(value, 'g', 6);
}

inline QString numberText(int value)
{
    return QString::number(value);
}
