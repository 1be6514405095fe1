#include "core/texts.h"

#include "core/calcstate.h"
#include "core/numbertext.h"
#include "core/rutext.h"

namespace {

// " (+ 2 петель)" after the repeat count when stitches are set aside outside
// the repeats; empty otherwise.
QString extraStitchesTail()
{
    if (calc.patternExtra == 0)
        return QString();
    return ruText(" (+ ") + numberText(calc.patternExtra) + ruText(" петель)");
}

QString repeatCountText()
{
    return ruText(" Количество раппортов -  ") + numberText(calc.repeatCount);
}

// The count does not divide evenly: the leftover stitches and the two nearest
// stitch counts that do.
QString repeatsWithRemainderText()
{
    return repeatCountText() + extraStitchesTail() + ruText("   ( + ") +
           numberText(calc.repeatRemainder) + ruText(" петель в остатке)\n") +
           ruText(" Скорректированное количество петель -  ") + numberText(calc.adjustedDown) +
           ruText("  или  ") + numberText(calc.adjustedUp) +
           ruText(",  для равномерного размещения узора");
}

} // namespace

QString buildPatternText()
{
    if (calc.patternStitches == 0 || calc.patternRepeat == 0)
        return ruText(" ");
    // No whole repeat fits, also when the extra stitches outnumber the
    // stitches and the count comes out negative.
    if (calc.repeatCount <= 0)
        return ruText(" Количество раппортов - 0 \n Проверьте количество петель!");
    if (calc.repeatRemainder == 0)
        return repeatCountText();
    return repeatsWithRemainderText();
}
