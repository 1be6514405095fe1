// What one paint of the chart costs, beside the floor that Qt itself sets.
//
// The program's paint is Morvane::drawShapingChart on a QPainter over a QImage
// of the chart area's size, the chart area resized to match. The floor is the
// same picture drawn by a plain loop over a list made beforehand: the same
// drawLine calls with the same pens set before them, the same red line, the
// same polyline and the same caption and numbers with drawText, with nothing
// left to compute. The list is recorded from one paint of the program, and the
// floor's picture is checked to be pixel for pixel the program's.
//
// Benchmarks chart/<case>, the time being the program's paint:
//   default_<mode>       the largest chart of the default 871 x 421 area with
//                        one-pixel cells: 370 rows by 813 stitches
//   shown_<mode>         the same for the size the chart area takes in the
//                        shown window of default size (956 x 434 here)
//   grid<N>_<mode>       N rows by N stitches in a 2058 x 2051 area, which
//                        takes 2000 by 2000 cells (N = 2000 is 1999.99 in the
//                        fields) at one pixel each
// <mode> is text (the staircase) or chart (the walk along the diagonal).
// Counters: the floor's time (floor_ms) and the program's over it (ratio),
// lines drawn (grid_lines: the grid and the red line), texts, path points,
// and whether the floor's picture equals the program's.

#include "benchsupport.h"

#include "core/calcstate.h"
#include "core/parameters.h"
#include "support/paintrecorder.h"
#include "window/morvane.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

namespace {

struct ChartCase
{
    std::string name;
    int width;
    int height;
    double rows;
    double stitches;
    bool byChart;
};

// One drawing call of the floor, with the index of the pen set before it.
struct FloorStep
{
    PaintRecord::Kind kind;
    int pen;
    QLine line;
    QVector<QPoint> points;
    QPoint position;
    QString text;
};

struct FloorPlan
{
    QVector<QPen> pens;
    QVector<FloorStep> steps;
    int lines = 0;
    int texts = 0;
    int pathPoints = 0;
    bool samePicture = false;
    bool made = false;
};

// The hidden window whose painter the benchmarks run.
Morvane &chartWindow()
{
    // Deleted with the other top-level widgets before the application ends.
    static Morvane *window = nullptr;
    if (!window)
        window = new Morvane;
    return *window;
}

QWidget *chartArea()
{
    return chartWindow().findChild<QWidget *>(QStringLiteral("Drawwidget"));
}

// Puts the case's numbers and mode into the calculation state, one side,
// decreasing, free spacing, and gives the chart area the case's size.
void prepareCase(const ChartCase &chartCase)
{
    // The window's constructor resets the state, so it comes first.
    QWidget *area = chartArea();
    calc = CalcState();
    resetCalculationState();
    setOneSideModeTexts();
    setParameter(chartCase.rows, Param::ChartRows);
    setParameter(chartCase.stitches, Param::ChartDelta);
    calc.flagByChart = chartCase.byChart ? 1 : 0;
    area->resize(chartCase.width, chartCase.height);
}

QImage blankImage(const ChartCase &chartCase)
{
    QImage image(chartCase.width, chartCase.height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// The program's paint and the floor's. The timed* ones are not inlined, so
// that callgrind can count exactly these; only the timed loops call them.
Q_NEVER_INLINE void timedProgramPaint(QImage &image)
{
    QPainter painter(&image);
    chartWindow().drawShapingChart(&painter);
}

void replayFloor(QImage &image, const FloorPlan &plan)
{
    QPainter painter(&image);
    for (const FloorStep &step : plan.steps) {
        painter.setPen(plan.pens[step.pen]);
        switch (step.kind) {
        case PaintRecord::Line:
            painter.drawLine(step.line);
            break;
        case PaintRecord::Polyline:
            painter.drawPolyline(step.points.constData(), step.points.size());
            break;
        case PaintRecord::Text:
            painter.drawText(step.position, step.text);
            break;
        }
    }
}

Q_NEVER_INLINE void timedFloorPaint(QImage &image, const FloorPlan &plan)
{
    replayFloor(image, plan);
}

void paintProgram(QImage &image)
{
    QPainter painter(&image);
    chartWindow().drawShapingChart(&painter);
}

// Records one paint of the program and turns it into the floor's list.
FloorPlan makeFloorPlan(const ChartCase &chartCase)
{
    prepareCase(chartCase);
    PaintRecorder recorder(chartCase.width, chartCase.height);
    {
        QPainter painter(&recorder);
        chartWindow().drawShapingChart(&painter);
    }

    FloorPlan plan;
    const auto penIndex = [&plan](const QColor &colour, int width) {
        const QPen pen(QBrush(colour, Qt::SolidPattern), width, Qt::SolidLine, Qt::SquareCap,
                       Qt::BevelJoin);
        int index = plan.pens.indexOf(pen);
        if (index < 0) {
            index = plan.pens.size();
            plan.pens.append(pen);
        }
        return index;
    };
    for (const PaintRecord &record : recorder.records()) {
        FloorStep step;
        step.kind = record.kind;
        step.pen = penIndex(record.colour, record.penWidth);
        switch (record.kind) {
        case PaintRecord::Line:
            step.line = QLine(record.points.value(0), record.points.value(1));
            ++plan.lines;
            break;
        case PaintRecord::Polyline:
            step.points = record.points;
            plan.pathPoints += record.points.size();
            break;
        case PaintRecord::Text:
            step.position = record.points.value(0);
            step.text = record.text;
            ++plan.texts;
            break;
        }
        plan.steps.append(step);
    }

    QImage programImage = blankImage(chartCase);
    QImage floorImage = blankImage(chartCase);
    paintProgram(programImage);
    replayFloor(floorImage, plan);
    plan.samePicture = programImage == floorImage;
    plan.made = true;
    if (!plan.samePicture)
        std::fprintf(stderr, "%s: the floor's picture differs from the program's\n",
                     chartCase.name.c_str());
    return plan;
}

bool onceOnly()
{
    return qEnvironmentVariableIsSet("LOVERTA_BENCH_ONCE");
}

void setCounters(benchmark::State &state, const FloorPlan &plan)
{
    state.counters["grid_lines"] = plan.lines;
    state.counters["texts"] = plan.texts;
    state.counters["path_points"] = plan.pathPoints;
    state.counters["same_picture"] = plan.samePicture ? 1 : 0;
}

template <typename Paint> double secondsFor(const Paint &paint)
{
    const auto start = std::chrono::steady_clock::now();
    paint();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration paints the program's chart and the floor's back to back, in
// turns which goes first, so that both meet the same load of the shared
// machine; the ratio counter is the program's time over the floor's.
void registerCase(const ChartCase &chartCase)
{
    // Made on the first run, so that a filter that leaves the case out also
    // skips its recording.
    const auto plan = std::make_shared<FloorPlan>();
    benchmark::RegisterBenchmark(
        ("chart/" + chartCase.name).c_str(),
        [chartCase, plan](benchmark::State &state) {
            if (!plan->made)
                *plan = makeFloorPlan(chartCase);
            prepareCase(chartCase);
            QImage programImage = blankImage(chartCase);
            QImage floorImage = blankImage(chartCase);
            if (!onceOnly()) {
                paintProgram(programImage);
                replayFloor(floorImage, *plan);
            }
            static int turn = 0;
            double programSeconds = 0;
            double floorSeconds = 0;
            for (auto _ : state) {
                const bool floorFirst = ++turn % 2 == 0;
                if (floorFirst)
                    floorSeconds += secondsFor([&] { timedFloorPaint(floorImage, *plan); });
                const double program = secondsFor([&] { timedProgramPaint(programImage); });
                if (!floorFirst)
                    floorSeconds += secondsFor([&] { timedFloorPaint(floorImage, *plan); });
                programSeconds += program;
                state.SetIterationTime(program);
            }
            state.counters["floor_ms"] =
                benchmark::Counter(floorSeconds * 1e3, benchmark::Counter::kAvgIterations);
            state.counters["ratio"] = floorSeconds > 0 ? programSeconds / floorSeconds : 0;
            setCounters(state, *plan);
        })
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(onceOnly() ? 1 : 31)
        ->Unit(benchmark::kMillisecond)
        ->ComputeStatistics("min", minimum)
        ->DisplayAggregatesOnly(true);
}

// The chart area's size when the window is shown at its default size with the
// chart tab current; the layout makes it larger than its minimum.
QSize shownChartAreaSize()
{
    Morvane window;
    window.show();
    window.findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(2);
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    return window.findChild<QWidget *>(QStringLiteral("Drawwidget"))->size();
}

void registerBenchmarks()
{
    const QSize shown = shownChartAreaSize();
    benchmark::AddCustomContext("shown_chart_area", std::to_string(shown.width()) + "x" +
                                                        std::to_string(shown.height()));
    for (const bool byChart : {false, true}) {
        const std::string mode = byChart ? "chart" : "text";
        // The largest charts with one-pixel cells: one line per pixel of the
        // usable width (width - 57) and height (height - 50).
        registerCase({"default_" + mode, 871, 421, 370, 813, byChart});
        registerCase({"shown_" + mode, shown.width(), shown.height(),
                      double(shown.height() - 50 - 1), double(shown.width() - 57 - 1), byChart});
        for (const int cells : {10, 100, 1000, 2000}) {
            const double count = cells == 2000 ? 1999.99 : cells;
            registerCase(
                {"grid" + std::to_string(cells) + "_" + mode, 2058, 2051, count, count, byChart});
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv, registerBenchmarks);
}
