/*
 * Sets up and feeds the benchmarks that build the real window. runWindowBenchmarks starts an
 * offscreen QApplication in the program's style, with a zeroed calculation state and the one-side
 * mode strings. It then lets the caller register its benchmarks, runs them, and deletes any
 * Morvane windows still at top level. Inside a benchmark, fillInSession types a fixed session into
 * a window through numberField, which looks up each spin box by its object name.
 */
#include "benchsupport.h"

#include "core/calcstate.h"
#include "window/appstyle.h"
#include "window/morvane.h"

#include <QApplication>
#include <QDoubleSpinBox>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

// Aborts instead of returning null, so a renamed field in the form stops the run at once and
// callers may use the result without checking it.
QDoubleSpinBox *numberField(Morvane &window, const QString &name)
{
    auto *field = window.findChild<QDoubleSpinBox *>(name);
    if (!field) {
        std::fprintf(stderr, "no number field %s\n", qPrintable(name));
        std::abort();
    }
    return field;
}

void fillInSession(Morvane &window)
{
    const struct
    {
        const char *field;
        double value;
    } entries[] = {
        // The knitted sample: 22 stitches and 30 rows in 10 cm.
        {"doubleSpinBox", 22},
        {"doubleSpinBox_3", 10},
        {"doubleSpinBox_2", 30},
        {"doubleSpinBox_4", 10},
        // A published sample of 20 stitches and 28 rows in 10 cm and the
        // counts it gives.
        {"doubleSpinBox_7", 20},
        {"doubleSpinBox_9", 10},
        {"doubleSpinBox_8", 28},
        {"doubleSpinBox_10", 10},
        {"doubleSpinBox_11", 120},
        {"doubleSpinBox_12", 90},
        {"doubleSpinBox_13", 50},
        // Sizes to convert.
        {"doubleSpinBox_15", 45},
        {"doubleSpinBox_16", 99},
        {"doubleSpinBox_17", 150},
        // Shaping: from 100 down to 80 stitches over 20 cm of rows.
        {"doubleSpinBox_20", 20},
        {"doubleSpinBox_22", 100},
        {"doubleSpinBox_23", 80},
        // Patterns tab: repeats and a transition.
        {"doubleSpinBox_5", 100},
        {"doubleSpinBox_6", 12},
        {"doubleSpinBox_14", 2},
        {"doubleSpinBox_18", 100},
        {"doubleSpinBox_32", 80},
    };
    for (const auto &entry : entries)
        numberField(window, QString::fromLatin1(entry.field))->setValue(entry.value);
}

double minimum(const std::vector<double> &values)
{
    // An empty list gives 0 instead of dereferencing the end iterator.
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

int runWindowBenchmarks(int argc, char **argv, void (*registerBenchmarks)())
{
    // Offscreen is only the default; a platform already named in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Runs before QApplication so that Google Benchmark takes its own flags out of argc and argv,
    // and Qt sees only what remains.
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setStyle(createAppStyle());
    calc = CalcState();
    setOneSideModeTexts();
    registerBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Leftover windows are deleted here, while the application object still exists; it is
    // destroyed on return.
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (qobject_cast<Morvane *>(window))
            delete window;
    }
    return 0;
}
