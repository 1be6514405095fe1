#pragma once

#include <QString>

// How the result texts write a number: doubles in format 'g' with precision 6
// (a whole number comes out as plain digits), ints in base 10. A negative
// value gets a leading hyphen-minus.
inline QString numberText(double value)
{
    return QString::number(value, 'g', 6);
}

inline QString numberText(int value)
{
    return QString::number(value);
}
