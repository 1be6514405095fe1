/*
 * Each builder returns a one-blank text; the shaping builder ignores both button states and always
 * returns one.
 */
#include "core/texts.h"

#include "core/calcstate.h"
#include "core/rutext.h"

std::optional<QString> buildShapingText(bool oneSideChecked, bool twoSidesChecked)
{
    Q_UNUSED(oneSideChecked);
    Q_UNUSED(twoSidesChecked);
    return ruText(" ");
}

QString buildPatternText()
{
    return ruText(" ");
}

QString buildTransitionText()
{
    return ruText(" ");
}
