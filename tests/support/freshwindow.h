#pragma once

// The real window as a knitter finds it when the program starts: every field
// at its first value, over the calculation state and the mode strings as they
// are at start.

#include "core/calcstate.h"
#include "window/morvane.h"

#include <QtTest>

#include <memory>

// Replaces the window with a fresh one, shown and active. The window before
// goes first: nothing it does on its way out may reach the state of the next.
inline void openFreshWindow(std::unique_ptr<Morvane> &window)
{
    window.reset();
    calc = CalcState();
    setOneSideModeTexts();
    window = std::make_unique<Morvane>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}
