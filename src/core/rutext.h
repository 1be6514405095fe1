#pragma once

#include <QString>

// The Russian texts of the result panes, the chart and the mode strings are
// kept in the sources as UTF-8 literals and decoded explicitly, so they come
// out the same whatever the system's 8-bit code page or locale is.
inline QString ruText(const char *utf8)
{
    return QString::fromUtf8(utf8);
}
