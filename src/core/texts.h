#pragma once

#include <QString>
#include <optional>

// Builders of the three Russian result texts. Each returns the finished text;
// the window only puts it into its pane.

// The decrease/increase instructions. The arguments are the checked states of
// the one-side and two-sides mode buttons. An empty optional means the pane
// keeps the text it shows.
std::optional<QString> buildShapingText(bool oneSideChecked, bool twoSidesChecked);

// The pattern-repeat result.
QString buildPatternText();

// The transition plan or its message.
QString buildTransitionText();
