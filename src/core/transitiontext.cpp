/*
 * Builds the transition pane's text from the calculation state. buildTransitionText checks the two
 * inputs and runs computeTransition, which fills the trans fields of calc. It then picks the
 * decrease or increase plan by comparing transFrom with transTo. Each plan is the head line
 * followed by the plan's own lines, with every number written by numberText.
 */
#include "core/texts.h"

#include "core/calcstate.h"
#include "core/numbertext.h"
#include "core/rutext.h"
#include "core/transition.h"

namespace {

// The first line: the second pattern's stitch count when the user gave the
// stitches to add or remove, else the number of stitches that change.
QString transitionHeadLine()
{
    if (calc.modeTrans2Stitches != FlagOn)
        return ruText("  Количество петель 2-й вязки: ") + numberText(calc.transTo);
    // transStep holds the difference without its sign, so the direction comes from comparing
    // transFrom with transTo.
    if (calc.transFrom > calc.transTo)
        return ruText("  Количество убавляемых петель 2-й вязки: ") + numberText(calc.transStep);
    return ruText("  Количество прибавляемых петель 2-й вязки: ") + numberText(calc.transStep);
}

QString decreasePlanText()
{
    const double quotient = calc.transQuotient;
    const double changing = calc.transStep;
    // From 20 to 15 the step is 5, the quotient floor((20 - 10) / 5) = 2 and the rest 20 - 4 * 5 =
    // 0. This reads: every 3rd and 4th stitch together 5 times, result 3 * 5 + 0 = 15.
    return ruText("\n  Каждую ") + numberText(1.0 + quotient) + ruText(" и ") +
           numberText(2.0 + quotient) + ruText(" петли провязать вместе ") + numberText(changing) +
           ruText(" раза. \n") + ruText("  Остаток вязать ") + numberText(calc.transRest) +
           ruText("  петель. ") + ruText("\n  Результат: ") +
           numberText((quotient + 1) * changing + calc.transRest) + ruText("  петель. ");
}

QString increasePlanText()
{
    const double quotient = calc.transQuotient;
    // From 10 to 15 the quotient is floor(10 / 5) = 2 and the group 5, the rest 15 - (5 + 10) = 0
    // and the total 15. This reads: after 2 stitches add the 3rd, 5 times.
    return ruText("\n  Провязав ") + numberText(quotient) + ruText(" петли, ") +
           numberText(1.0 + quotient) + ruText("-ю прибавить  ") + numberText(calc.transGroup) +
           ruText(" раз. \n") + ruText("  Остаток вязать ") + numberText(calc.transRest) +
           ruText("  петель. \n") + ruText("  Результат: ") + numberText(calc.transTotal) +
           ruText("  петель. ");
}

} // namespace

QString buildTransitionText()
{
    // A zero input makes computeTransition return 0 without touching the trans fields, so it is
    // answered here with a blank pane.
    if (calc.trans1Stitches == 0 || calc.trans2Value == 0)
        return ruText(" ");
    // Any non-zero result is a refusal, whether from a non-positive count or a ratio above 2; both
    // get the same message.
    if (computeTransition() != 0)
        return ruText("  Слишком большая разница! ");
    // With equal counts in the second-pattern mode, computeTransition returns 0 early and
    // transStep keeps an earlier value, so equality is checked here.
    if (calc.transStep == 0 || calc.transFrom == calc.transTo)
        return ruText("  Проверьте количество петель!");
    if (calc.transFrom > calc.transTo)
        return transitionHeadLine() + decreasePlanText();
    return transitionHeadLine() + increasePlanText();
}
