// What one keystroke costs: a real key pressed in a number field of the shown
// window in the middle of an edit, with the window put back where the edit
// began, every nested slot, every rebuild of a result text and the processing
// of the repaints it asks for, from a filled-in session.
//
// Benchmarks:
//   chain/<field>            every number field, shaping tab shown (a survey;
//                            counters: slot runs, text rebuilds, chart repaint
//                            requests of one keystroke)
//   keystroke/shaping_tab    the field whose chain does the most work
//   keystroke/chart_tab      the same with the chart tab shown, so its repaint
//                            is part of the cost (counter: chart paints)
//   keystroke/chart_field_largest_chart
//                            the chart's row field typed on the chart tab with
//                            the largest chart that the shown window's chart
//                            area draws with one-pixel cells
//   text/<builder>           each text builder alone (no repaint processing);
//                            build* is the text alone, show* also puts it into
//                            its pane
//
// Every timed iteration of keystroke/shaping_tab, keystroke/chart_tab and
// chain/* is one key pressed in an edit that "2" typed over the field's number
// began: "3" (23) and Backspace (2) in turn, each a new number worked
// out from where the edit began. The edit ends with the field's own number
// typed again, which leaves the session as it found it. The largest chart's
// row count is set from code, a change of its own each time, going up by one
// and back.

#include "benchsupport.h"

#include "core/calcstate.h"
#include "core/texts.h"
#include "window/morvane.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QTabWidget>
#include <QTextBrowser>
#include <QtTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace {

enum TabIndex { SampleTab = 0, ShapingTab = 1, ChartTab = 2, PatternsTab = 3 };

// Counts what one keystroke sets off: slot runs (each emitted valueChanged of
// a number field runs its one slot), text rebuilds (each setText on a result
// pane), repaints asked of the chart area and paints of the chart area.
class ChainCounter : public QObject
{
public:
    // Connections and the event filter end with the counter.
    explicit ChainCounter(Morvane &window)
    {
        const auto fields = window.findChildren<QDoubleSpinBox *>();
        for (QDoubleSpinBox *field : fields) {
            const bool chartField = field->objectName() == QLatin1String("doubleSpinBox_30") ||
                                    field->objectName() == QLatin1String("doubleSpinBox_31");
            connect(field, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                    [this, chartField] {
                        ++slotRuns;
                        if (chartField)
                            ++chartRequests;
                    });
        }
        for (const char *pane : {"textBrowser", "textBrowser_2", "textBrowser_3"}) {
            auto *browser = window.findChild<QTextBrowser *>(QLatin1String(pane));
            connect(browser, &QTextEdit::textChanged, this, [this] { ++textRebuilds; });
        }
        window.findChild<QWidget *>(QStringLiteral("Drawwidget"))->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++chartPaints;
        return false;
    }

    // The mean of two keystrokes counted, into the benchmark's counters.
    void putMeanOfTwo(benchmark::State &state, bool withChartPaints) const
    {
        state.counters["slot_runs"] = slotRuns / 2.0;
        state.counters["text_rebuilds"] = textRebuilds / 2.0;
        state.counters["chart_requests"] = chartRequests / 2.0;
        if (withChartPaints)
            state.counters["chart_paints"] = chartPaints / 2.0;
    }

    int slotRuns = 0;
    int textRebuilds = 0;
    int chartRequests = 0;
    int chartPaints = 0;
};

// The one shown window of all keystroke benchmarks, filled in once.
Morvane &sessionWindow()
{
    // Deleted with the other top-level widgets before the application ends.
    static Morvane *window = nullptr;
    if (!window) {
        window = new Morvane;
        fillInSession(*window);
        window->show();
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
    }
    return *window;
}

void showTab(Morvane &window, int index)
{
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    if (tabs->currentIndex() != index) {
        tabs->setCurrentIndex(index);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
}

// The value one keystroke gives: one more, or one less at the field's top.
double keystrokeValue(const QDoubleSpinBox *field)
{
    const double up = field->value() + 1;
    return up <= field->maximum() ? up : field->value() - 1;
}

// A value set from code and everything it sets off, up to the window painted
// again.
void setFromCode(QDoubleSpinBox *field, double value)
{
    field->setValue(value);
    QApplication::processEvents();
}

// One key pressed in the field and everything it sets off, up to the window
// painted again.
void pressKey(QDoubleSpinBox *field, Qt::Key key)
{
    QTest::keyClick(field, key);
    QApplication::processEvents();
}

// The two keys of the timed keystrokes, in turn: "3" after "2", then
// Backspace.
constexpr Qt::Key editKeys[] = {Qt::Key_3, Qt::Key_Backspace};

// Begins an edit of the field: "2" typed over its number.
void beginEdit(QDoubleSpinBox *field)
{
    field->setFocus(Qt::TabFocusReason);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_2);
    QApplication::processEvents();
}

// Ends the edit where it began: the field's own number typed again, and the
// field left.
void endEdit(QDoubleSpinBox *field, double held)
{
    field->selectAll();
    QTest::keyClicks(field, field->textFromValue(held));
    field->clearFocus();
    QApplication::processEvents();
}

// Counts the work of the two keystrokes, untimed, and puts the mean per
// keystroke into the benchmark's counters.
void countKeystrokePair(benchmark::State &state, Morvane &window, QDoubleSpinBox *field,
                        bool withChartPaints)
{
    ChainCounter counter(window);
    for (const Qt::Key key : editKeys)
        pressKey(field, key);
    counter.putMeanOfTwo(state, withChartPaints);
}

// The timed* functions run only in the timed loops and are not inlined, so
// that callgrind can count exactly these.
Q_NEVER_INLINE void timedKeystroke(QDoubleSpinBox *field, Qt::Key key)
{
    pressKey(field, key);
}

Q_NEVER_INLINE void timedSetFromCode(QDoubleSpinBox *field, double value)
{
    setFromCode(field, value);
}

template <typename Build> Q_NEVER_INLINE void timedTextBuild(const Build &build, Morvane &window)
{
    build(window);
}

bool onceOnly()
{
    return qEnvironmentVariableIsSet("LOVERTA_BENCH_ONCE");
}

// The keystroke benchmark of one field with one tab shown. A few untimed
// keystrokes first bring the session to its steady cycle and count the work.
void registerKeystroke(const std::string &name, const QString &fieldName, int tab, int repetitions,
                       bool withChartPaints)
{
    benchmark::RegisterBenchmark(
        name.c_str(),
        [fieldName, tab, withChartPaints](benchmark::State &state) {
            Morvane &window = sessionWindow();
            showTab(window, tab);
            QDoubleSpinBox *field = numberField(window, fieldName);
            const double held = field->value();
            const CalcState session = calc;
            beginEdit(field);
            for (int i = 0; i < 3; ++i) {
                for (const Qt::Key key : editKeys)
                    pressKey(field, key);
            }
            const CalcState before = calc;
            countKeystrokePair(state, window, field, withChartPaints);
            if (calc != before)
                state.SkipWithError("the keystroke does not come back to the same state");

            int next = 0;
            for (auto _ : state) {
                timedKeystroke(field, editKeys[next]);
                next = 1 - next;
            }
            endEdit(field, held);
            if (calc != session)
                state.SkipWithError("the edit does not leave the session as it was");
        })
        ->Iterations(2)
        ->Repetitions(onceOnly() ? 1 : repetitions)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime()
        ->ComputeStatistics("min", minimum)
        ->DisplayAggregatesOnly(true);
}

// Counts the work of one keystroke on every number field, from a fresh
// filled-in window each, and returns the field whose chain does the most.
QString heaviestField(QStringList &names)
{
    QString heaviest;
    int mostRuns = -1;
    int mostRebuilds = -1;
    {
        Morvane probe;
        const auto fields = probe.findChildren<QDoubleSpinBox *>();
        for (const QDoubleSpinBox *field : fields)
            names << field->objectName();
    }
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return a.mid(14).toInt() < b.mid(14).toInt();
    });
    QStringList survey;
    for (const QString &name : qAsConst(names)) {
        calc = CalcState();
        setOneSideModeTexts();
        Morvane window;
        fillInSession(window);
        QDoubleSpinBox *field = numberField(window, name);
        ChainCounter counter(window);
        field->setValue(keystrokeValue(field));
        survey << QStringLiteral("%1:%2:%3:%4")
                      .arg(name)
                      .arg(counter.slotRuns)
                      .arg(counter.textRebuilds)
                      .arg(counter.chartRequests);
        if (counter.slotRuns > mostRuns ||
            (counter.slotRuns == mostRuns && counter.textRebuilds > mostRebuilds)) {
            heaviest = name;
            mostRuns = counter.slotRuns;
            mostRebuilds = counter.textRebuilds;
        }
    }
    calc = CalcState();
    setOneSideModeTexts();
    benchmark::AddCustomContext("chain_survey", survey.join(QLatin1Char(' ')).toStdString());
    benchmark::AddCustomContext("heaviest_field", heaviest.toStdString());
    return heaviest;
}

template <typename Build> void registerText(const char *name, int tab, Build build)
{
    benchmark::RegisterBenchmark(name,
                                 [tab, build](benchmark::State &state) {
                                     Morvane &window = sessionWindow();
                                     showTab(window, tab);
                                     for (int i = 0; i < 3; ++i)
                                         build(window);
                                     for (auto _ : state)
                                         timedTextBuild(build, window);
                                 })
        ->Iterations(1)
        ->Repetitions(onceOnly() ? 1 : 201)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime()
        ->ComputeStatistics("min", minimum)
        ->DisplayAggregatesOnly(true);
}

void registerBenchmarks()
{
    QStringList names;
    const QString heaviest = heaviestField(names);
    std::fprintf(stderr, "heaviest keystroke chain: %s\n", qPrintable(heaviest));
    for (const QString &name : qAsConst(names))
        registerKeystroke("chain/" + name.toStdString(), name, ShapingTab, 21, false);

    registerKeystroke("keystroke/shaping_tab", heaviest, ShapingTab, 101, false);
    registerKeystroke("keystroke/chart_tab", heaviest, ChartTab, 101, true);

    // The largest chart that the shown window's chart area draws with
    // one-pixel cells, its row count typed on the chart tab.
    benchmark::RegisterBenchmark(
        "keystroke/chart_field_largest_chart",
        [](benchmark::State &state) {
            Morvane &window = sessionWindow();
            showTab(window, ChartTab);
            const QSize area = window.findChild<QWidget *>(QStringLiteral("Drawwidget"))->size();
            const double largestStitches = area.width() - 57 - 1;
            const double largestRows = area.height() - 50 - 1;
            QDoubleSpinBox *stitches = numberField(window, QStringLiteral("doubleSpinBox_31"));
            QDoubleSpinBox *rows = numberField(window, QStringLiteral("doubleSpinBox_30"));
            const double keptStitches = stitches->value();
            const double keptRows = rows->value();
            setFromCode(stitches, largestStitches);
            setFromCode(rows, largestRows);
            {
                ChainCounter counter(window);
                setFromCode(rows, largestRows - 1);
                setFromCode(rows, largestRows);
                counter.putMeanOfTwo(state, true);
            }
            bool up = false;
            for (auto _ : state) {
                timedSetFromCode(rows, up ? largestRows : largestRows - 1);
                up = !up;
            }
            state.counters["grid_rows"] = largestRows;
            state.counters["grid_stitches"] = largestStitches;
            setFromCode(rows, keptRows);
            setFromCode(stitches, keptStitches);
        })
        ->Iterations(2)
        ->Repetitions(onceOnly() ? 1 : 51)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime()
        ->ComputeStatistics("min", minimum)
        ->DisplayAggregatesOnly(true);

    // One side is the mode of the session.
    registerText("text/buildShapingText", ShapingTab,
                 [](Morvane &) { benchmark::DoNotOptimize(buildShapingText(true, false)); });
    registerText("text/showShapingText", ShapingTab,
                 [](Morvane &window) { window.showShapingText(); });
    registerText("text/buildPatternText", PatternsTab,
                 [](Morvane &) { benchmark::DoNotOptimize(buildPatternText()); });
    registerText("text/showPatternText", PatternsTab,
                 [](Morvane &window) { window.showPatternText(); });
    registerText("text/buildTransitionText", PatternsTab,
                 [](Morvane &) { benchmark::DoNotOptimize(buildTransitionText()); });
    registerText("text/showTransitionText", PatternsTab,
                 [](Morvane &window) { window.showTransitionText(); });
}

} // namespace

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv, registerBenchmarks);
}
