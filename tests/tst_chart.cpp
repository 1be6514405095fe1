/*
 * Drives the shaping chart of a real window. Each test sets fields of the shared calc, paints the
 * chart into a recorder of a chosen size, and checks the recorded grid lines, labels, reference
 * line and path point by point. The chart's blocks come through chartAllocate and chartRelease.
 * init() routes these to ChartHeap, so cleanup() can demand every block back and a test can refuse
 * one request, which must raise a warning box that the shared modal guard answers. The path
 * builders are also run directly over many small distributions, and one test paints through the
 * real paint event of the shown window.
 */
#include "core/calcstate.h"
#include "core/shaping.h"
#include "support/paintrecorder.h"
#include "support/widgettest.h"
#include "ui_morvane.h"
#include "window/chartgeometry.h"
#include "window/chartmemory.h"
#include "window/morvane.h"

#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>

#include <cstdlib>
#include <memory>

namespace {

// In this order OneSide is 0, Herringbone 1 and TwoSides 2, the numbers the data rows pass as
// mode.
enum Mode { OneSide, Herringbone, TwoSides };

// Sets exactly one of the three mode fields to 77 and the other two to 0. One side counts one
// side; the other two modes count two.
void selectMode(int mode)
{
    calc.modeOneSide = mode == OneSide ? 77 : 0;
    calc.modeHerringbone = mode == Herringbone ? 77 : 0;
    calc.modeTwoSides = mode == TwoSides ? 77 : 0;
    calc.sidesCount = mode == OneSide ? 1 : 2;
}

// Keeps track of the chart's heap blocks and can refuse one request.
struct ChartHeap
{
    // Blocks handed out and not yet released; cleanup() expects it to be empty.
    static QSet<void *> live;
    static int requests;
    static int refusedRequest; // 1-based; 0 refuses none
    // Releases of a pointer that allocate() did not hand out or that has already left live.
    static int foreignReleases;

    // Counts every request, including the refused one, so a test can read how many requests a
    // paint made. The refused request gets a null pointer and adds nothing to live.
    static void *allocate(std::size_t size)
    {
        ++requests;
        if (requests == refusedRequest)
            return nullptr;
        void *block = std::malloc(size);
        live.insert(block);
        return block;
    }

    // A block missing from live is still passed to free(), but it is counted first so cleanup()
    // fails on it.
    static void release(void *block)
    {
        if (!live.remove(block))
            ++foreignReleases;
        std::free(block);
    }

    // Clears all counters and points the chart's hooks here. init() calls it before the window is
    // built, so blocks taken during construction are watched too.
    static void watch()
    {
        live.clear();
        requests = 0;
        refusedRequest = 0;
        foreignReleases = 0;
        chartAllocate = allocate;
        chartRelease = release;
    }
};

QSet<void *> ChartHeap::live;
int ChartHeap::requests = 0;
int ChartHeap::refusedRequest = 0;
int ChartHeap::foreignReleases = 0;

// Formats points as (x,y) pairs separated by blanks, for failure messages.
QString describe(const QVector<QPoint> &points)
{
    QStringList parts;
    for (const QPoint &point : points)
        parts << QStringLiteral("(%1,%2)").arg(point.x()).arg(point.y());
    return parts.join(QLatin1Char(' '));
}

// Collects the recorded points of every line in the given colour, in drawing order. Each line adds
// its two end points, so entries 2k and 2k+1 belong to one line.
QVector<QPoint> linePoints(const QVector<PaintRecord> &records, const QColor &colour)
{
    QVector<QPoint> points;
    for (const PaintRecord &record : records)
        if (record.kind == PaintRecord::Line && record.colour == colour)
            points << record.points;
    return points;
}

// A drawn text and its first recorded point, compared as a pair.
struct Label
{
    QString text;
    QPoint position;
    bool operator==(const Label &other) const
    {
        return text == other.text && position == other.position;
    }
};

QVector<Label> labelsOf(const QVector<PaintRecord> &records)
{
    QVector<Label> labels;
    for (const PaintRecord &record : records)
        if (record.kind == PaintRecord::Text)
            labels << Label{record.text, record.points.value(0)};
    return labels;
}

// The caption expected after init() with the default choices: one side, by text, decreasing, free
// spacing. Several tests compare against it.
const QString oneSideTextDecreaseFree = QString::fromUtf8(
    " Рисуем схему -  По тексту,  убавляем,   произвольно.   Изменения :  одна сторона.");

} // namespace

// Lets QVector<Label> serve as a test data column.
Q_DECLARE_METATYPE(Label)

namespace QTest {
// Makes QCOMPARE print a Label as its quoted text and position. The qstrdup copy is handed to the
// test framework, which frees it.
template <> char *toString(const Label &label)
{
    return qstrdup(qPrintable(QStringLiteral("\"%1\" at (%2,%3)")
                                  .arg(label.text)
                                  .arg(label.position.x())
                                  .arg(label.position.y())));
}
} // namespace QTest

// The chart of decreases and increases as the painter draws it into a chart
// area of a given size.
class ChartTest : public QObject
{
    Q_OBJECT

private:
    // Built fresh in init() and destroyed in cleanup() before the heap checks, so blocks still
    // held by the window count as released.
    std::unique_ptr<Morvane> window;

    // Both helpers find their widget by object name, so a renamed widget makes them return null.
    QWidget *drawArea() const { return window->findChild<QWidget *>(QStringLiteral("Drawwidget")); }
    QPushButton *every2RowsButton() const
    {
        return window->findChild<QPushButton *>(QStringLiteral("pushButton_7"));
    }

    // Lowering the minimum size first lets resize() shrink the chart area below its designed size,
    // so the area and the recorder agree. records() then returns what drawShapingChart drew, in
    // order. The default 871 by 421 is the size most data rows assume.
    QVector<PaintRecord> paintChart(QSize area = QSize(871, 421))
    {
        drawArea()->setMinimumSize(0, 0);
        drawArea()->resize(area);
        PaintRecorder recorder(area.width(), area.height());
        QPainter painter(&recorder);
        window->drawShapingChart(&painter);
        painter.end();
        return recorder.records();
    }

    // Returns the last polyline drawn and warns if there is more than one, since the tests expect
    // at most one path per chart.
    QVector<QPoint> pathOf(const QVector<PaintRecord> &records)
    {
        QVector<QPoint> path;
        for (const PaintRecord &record : records) {
            if (record.kind != PaintRecord::Polyline)
                continue;
            if (!path.isEmpty())
                qWarning("more than one path drawn");
            path = record.points;
        }
        return path;
    }

private slots:
    // Every test starts from a default calc, the one-side mode texts, a watched heap and a modal
    // guard without a handler. The window comes last, so its construction already uses the watched
    // hooks.
    void init()
    {
        calc = CalcState();
        resetCalculationState();
        setOneSideModeTexts();
        ChartHeap::watch();
        widgettest::ModalGuard::instance().reset();
        window = std::make_unique<Morvane>();
    }

    // The window goes first, so whatever it held is released before the counts are read. The hooks
    // then return to the plain C functions for later tests.
    void cleanup()
    {
        window.reset();
        // Every paint gives back each block it took, and only those.
        QCOMPARE(ChartHeap::live.size(), 0);
        QCOMPARE(ChartHeap::foreignReleases, 0);
        chartAllocate = std::malloc;
        chartRelease = std::free;
    }

    // The start corner is where the path begins and the top corner where it ends. The increasing
    // row moves the start to the right edge and the end to the left, while every line stays where
    // it was.
    void gridLinesSplitTheArea_data()
    {
        QTest::addColumn<double>("stitches");
        QTest::addColumn<double>("rows");
        QTest::addColumn<bool>("increase");
        QTest::addColumn<QVector<int>>("verticalXs"); // in drawing order
        QTest::addColumn<QVector<int>>("horizontalYs");
        QTest::addColumn<QPoint>("startCorner");
        QTest::addColumn<QPoint>("topCorner");
        QTest::addColumn<QSize>("area");

        // 814 usable pixels in 4 lines leave 2 over; 371 in 3 lines leave 2.
        QTest::newRow("3 over 2") << 3.0 << 2.0 << false << QVector<int>{641, 438, 235, 31}
                                  << QVector<int>{390, 266, 143} << QPoint(31, 390)
                                  << QPoint(641, 143) << QSize(871, 421);
        // 814 pixels in 11 lines leave none; 371 in 21 lines leave 14.
        const QVector<int> rowLines{390, 372, 354, 336, 318, 300, 282, 264, 246, 228, 210,
                                    192, 174, 156, 139, 122, 105, 88,  71,  54,  37};
        QTest::newRow("10 over 20")
            << 10.0 << 20.0 << false
            << QVector<int>{770, 696, 622, 548, 474, 400, 326, 252, 178, 104, 30} << rowLines
            << QPoint(30, 390) << QPoint(770, 37) << QSize(871, 421);
        // Same grid as the row above; only the corners swap, so the path starts at x 770 and ends
        // at x 30.
        QTest::newRow("10 over 20 increasing")
            << 10.0 << 20.0 << true
            << QVector<int>{770, 696, 622, 548, 474, 400, 326, 252, 178, 104, 30} << rowLines
            << QPoint(770, 390) << QPoint(30, 37) << QSize(871, 421);
        // 943 pixels in 4 lines leave 3 over; 550 in 3 lines leave 1.
        QTest::newRow("3 over 2, larger area")
            << 3.0 << 2.0 << false << QVector<int>{738, 503, 267, 31} << QVector<int>{569, 386, 203}
            << QPoint(31, 569) << QPoint(738, 203) << QSize(1000, 600);
    }

    // Every black or grey line must be one pixel wide. A line with equal x and different y is a
    // vertical and must run from the start corner's y to the top corner's y. Any other line must
    // be horizontal and run from the start corner's x to the top corner's x.
    void gridLinesSplitTheArea()
    {
        QFETCH(double, stitches);
        QFETCH(double, rows);
        QFETCH(bool, increase);
        QFETCH(QVector<int>, verticalXs);
        QFETCH(QVector<int>, horizontalYs);
        QFETCH(QPoint, startCorner);
        QFETCH(QPoint, topCorner);
        QFETCH(QSize, area);
        calc.chartDelta = stitches;
        calc.chartRows = rows;
        calc.flagIncrease = increase ? 1 : 0;

        const QVector<PaintRecord> records = paintChart(area);

        QVector<int> verticals;
        QVector<int> horizontals;
        for (const PaintRecord &record : records) {
            if (record.kind != PaintRecord::Line || record.colour == QColor(Qt::red))
                continue;
            const QPoint from = record.points.at(0);
            const QPoint to = record.points.at(1);
            QCOMPARE(record.penWidth, 1);
            if (from.x() == to.x() && from.y() != to.y()) {
                QVERIFY2(horizontals.isEmpty(), "vertical lines come first");
                QCOMPARE(from.y(), startCorner.y());
                QCOMPARE(to.y(), topCorner.y());
                verticals << from.x();
            } else {
                QCOMPARE(from.x(), startCorner.x());
                QCOMPARE(to.x(), topCorner.x());
                QCOMPARE(to.y(), from.y());
                horizontals << from.y();
            }
        }
        QCOMPARE(verticals, verticalXs);
        QCOMPARE(horizontals, horizontalYs);

        // The red reference line runs from the start corner to the top corner.
        QCOMPARE(linePoints(records, Qt::red), (QVector<QPoint>{startCorner, topCorner}));
    }

    // Row numbers stand at x 5 and again at x 773 for rows 5, 10, 15 and 20. Column numbers stand
    // below the grid at y 407, counted from the right.
    void labelsAndFifthLines_data()
    {
        QTest::addColumn<bool>("increase");
        QTest::addColumn<QVector<Label>>("labels");
        QTest::addColumn<QVector<int>>("darkVerticalXs");

        const QString caption = oneSideTextDecreaseFree;
        const QString increasing = QString(caption).replace(QString::fromUtf8(" убавляем, "),
                                                            QString::fromUtf8(" прибавляем, "));
        const QVector<Label> rowNumbers{{"5", {5, 301}},    {"10", {5, 211}},  {"15", {5, 123}},
                                        {"20", {5, 38}},    {"5", {773, 301}}, {"10", {773, 211}},
                                        {"15", {773, 123}}, {"20", {773, 38}}};
        // The line at the start edge is the tenth from the right, but only the
        // increasing chart, which starts on the right, numbers it.
        QTest::newRow("decreasing")
            << false
            << (QVector<Label>{
                    {caption, {30, 12}}, {"1", {5, 389}}, {"1", {696, 407}}, {"5", {400, 407}}}
                << rowNumbers)
            << QVector<int>{400};
        QTest::newRow("increasing") << true
                                    << (QVector<Label>{{increasing, {30, 12}},
                                                       {"1", {5, 389}},
                                                       {"1", {696, 407}},
                                                       {"5", {400, 407}},
                                                       {"10", {30, 407}}}
                                        << rowNumbers)
                                    << QVector<int>{400, 30};
    }

    // 10 over 20 gives the 11 by 21 line grid of the earlier test. Every text except the caption
    // at (30,12) must be black.
    void labelsAndFifthLines()
    {
        QFETCH(bool, increase);
        QFETCH(QVector<Label>, labels);
        QFETCH(QVector<int>, darkVerticalXs);
        calc.chartDelta = 10;
        calc.chartRows = 20;
        calc.flagIncrease = increase ? 1 : 0;

        const QVector<PaintRecord> records = paintChart();

        QCOMPARE(labelsOf(records), labels);
        for (const PaintRecord &record : records)
            if (record.kind == PaintRecord::Text && record.points.at(0) != QPoint(30, 12))
                QCOMPARE(record.colour, QColor(Qt::black));

        // Every fifth line, counted from the right and from the bottom, is dark.
        QVector<int> darkVerticals;
        QVector<int> darkHorizontals;
        // The dark lines come as pairs of end points; a pair with equal x is a vertical, any other
        // pair a horizontal.
        const QVector<QPoint> dark = linePoints(records, Qt::darkGray);
        for (int i = 0; i < dark.size(); i += 2) {
            if (dark[i].x() == dark[i + 1].x())
                darkVerticals << dark[i].x();
            else
                darkHorizontals << dark[i].y();
        }
        QCOMPARE(darkVerticals, darkVerticalXs);
        QCOMPARE(darkHorizontals, (QVector<int>{300, 210, 122, 37}));
        // 11 column lines plus 21 row lines make 32. Taking out one or two dark verticals and four
        // dark horizontals leaves 27 or 26 light grey lines.
        const int allLines = 11 + 21;
        QCOMPARE(linePoints(records, Qt::lightGray).size() / 2,
                 allLines - darkVerticalXs.size() - 4);
    }

    // In the row names byChart 0 is the staircase and 1 the walk. A roundingIndex of -1 means no
    // alternative point.
    void pathThroughTheGrid_data()
    {
        QTest::addColumn<double>("stitches");
        QTest::addColumn<double>("rows");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("byChart");
        QTest::addColumn<int>("every2Rows");
        QTest::addColumn<bool>("increase");
        QTest::addColumn<QVector<QPoint>>("path");
        // Where the reference line meets a pixel exactly, rounding may turn
        // one column step into a row step: the point that may differ.
        QTest::addColumn<int>("roundingIndex");
        QTest::addColumn<QPoint>("roundingPoint");

        // On 3 over 2 the staircase goes one column right, one row up, two columns right and one
        // row up: 6 points for 4 column and 3 row lines.
        QTest::newRow("3 over 2, staircase") << 3.0 << 2.0 << int(OneSide) << 0 << 0 << false
                                             << QVector<QPoint>{{31, 390},  {235, 390}, {235, 266},
                                                                {438, 266}, {641, 266}, {641, 143}}
                                             << -1 << QPoint();
        // The walk on the same grid takes its row step first.
        QTest::newRow("3 over 2, walk")
            << 3.0 << 2.0 << int(OneSide) << 1 << 0 << false
            << QVector<QPoint>{{31, 390}, {31, 266}, {235, 266}, {438, 266}, {438, 143}, {641, 143}}
            << -1 << QPoint();
        QTest::newRow("10 over 20, staircase")
            << 10.0 << 20.0 << int(OneSide) << 0 << 0 << false
            << QVector<QPoint>{{30, 390},  {30, 372},  {30, 354},  {104, 354}, {104, 336},
                               {104, 318}, {178, 318}, {178, 300}, {178, 282}, {252, 282},
                               {252, 264}, {252, 246}, {326, 246}, {326, 228}, {326, 210},
                               {400, 210}, {400, 192}, {400, 174}, {474, 174}, {474, 156},
                               {474, 139}, {548, 139}, {548, 122}, {548, 105}, {622, 105},
                               {622, 88},  {622, 71},  {696, 71},  {696, 54},  {696, 37},
                               {770, 37}}
            << -1 << QPoint();
        QTest::newRow("10 over 20, walk")
            << 10.0 << 20.0 << int(OneSide) << 1 << 0 << false
            << QVector<QPoint>{{30, 390},  {30, 372},  {104, 372}, {104, 354}, {104, 336},
                               {178, 336}, {178, 318}, {252, 318}, {252, 300}, {252, 282},
                               {326, 282}, {326, 264}, {326, 246}, {400, 246}, {400, 228},
                               {400, 210}, {474, 210}, {474, 192}, {474, 174}, {548, 174},
                               {548, 156}, {548, 139}, {622, 139}, {622, 122}, {622, 105},
                               {696, 105}, {696, 88},  {696, 71},  {770, 71},  {770, 54},
                               {770, 37}}
            << -1 << QPoint();
        QTest::newRow("10 over 20, staircase increasing")
            << 10.0 << 20.0 << int(OneSide) << 0 << 0 << true
            << QVector<QPoint>{{770, 390}, {770, 372}, {770, 354}, {696, 354}, {696, 336},
                               {696, 318}, {622, 318}, {622, 300}, {622, 282}, {548, 282},
                               {548, 264}, {548, 246}, {474, 246}, {474, 228}, {474, 210},
                               {400, 210}, {400, 192}, {400, 174}, {326, 174}, {326, 156},
                               {326, 139}, {252, 139}, {252, 122}, {252, 105}, {178, 105},
                               {178, 88},  {178, 71},  {104, 71},  {104, 54},  {104, 37},
                               {30, 37}}
            << -1 << QPoint();
        QTest::newRow("10 over 20, walk increasing")
            << 10.0 << 20.0 << int(OneSide) << 1 << 0 << true
            << QVector<QPoint>{{770, 390}, {770, 372}, {696, 372}, {696, 354}, {696, 336},
                               {622, 336}, {622, 318}, {548, 318}, {548, 300}, {548, 282},
                               {474, 282}, {474, 264}, {474, 246}, {400, 246}, {400, 228},
                               {400, 210}, {326, 210}, {326, 192}, {326, 174}, {252, 174},
                               {252, 156}, {252, 139}, {178, 139}, {178, 122}, {178, 105},
                               {104, 105}, {104, 88},  {104, 71},  {30, 71},   {30, 54},
                               {30, 37}}
            << -1 << QPoint();
        // Herringbone: a change takes two stitch cells, but never beyond the last.
        QTest::newRow("5 over 4 herringbone, staircase")
            << 5.0 << 4.0 << int(Herringbone) << 0 << 0 << false
            << QVector<QPoint>{{31, 390},  {31, 316},  {167, 316}, {303, 316}, {303, 242},
                               {439, 242}, {574, 242}, {574, 168}, {574, 94},  {709, 94}}
            << -1 << QPoint();
        QTest::newRow("5 over 4 herringbone, walk")
            << 5.0 << 4.0 << int(Herringbone) << 1 << 0 << false
            << QVector<QPoint>{{31, 390},  {31, 316},  {167, 316}, {303, 316}, {303, 242},
                               {439, 242}, {574, 242}, {574, 168}, {574, 94},  {709, 94}}
            << -1 << QPoint();
        // Every second row: each row step climbs two rows.
        QTest::newRow("16 over 30 every second row, staircase")
            << 16.0 << 30.0 << int(OneSide) << 0 << 1 << false
            << QVector<QPoint>{{31, 390},  {79, 390},  {79, 378},  {79, 366},  {127, 366},
                               {127, 354}, {127, 342}, {175, 342}, {175, 330}, {175, 318},
                               {223, 318}, {223, 306}, {223, 294}, {271, 294}, {271, 282},
                               {271, 270}, {319, 270}, {319, 258}, {319, 246}, {367, 246},
                               {367, 234}, {367, 222}, {415, 222}, {415, 210}, {415, 198},
                               {463, 198}, {463, 186}, {463, 174}, {511, 174}, {511, 162},
                               {511, 150}, {559, 150}, {559, 138}, {559, 126}, {607, 126},
                               {607, 114}, {607, 102}, {655, 102}, {655, 90},  {655, 78},
                               {703, 78},  {703, 66},  {703, 54},  {750, 54},  {797, 54},
                               {797, 42},  {797, 31}}
            << -1 << QPoint();
        QTest::newRow("16 over 30 every second row, walk")
            << 16.0 << 30.0 << int(OneSide) << 1 << 1 << false
            << QVector<QPoint>{{31, 390},  {31, 378},  {31, 366},  {79, 366},  {127, 366},
                               {127, 354}, {127, 342}, {175, 342}, {175, 330}, {175, 318},
                               {223, 318}, {223, 306}, {223, 294}, {271, 294}, {271, 282},
                               {271, 270}, {319, 270}, {319, 258}, {319, 246}, {367, 246},
                               {367, 234}, {367, 222}, {415, 222}, {415, 210}, {415, 198},
                               {463, 198}, {463, 186}, {463, 174}, {511, 174}, {511, 162},
                               {511, 150}, {559, 150}, {559, 138}, {559, 126}, {607, 126},
                               {607, 114}, {607, 102}, {655, 102}, {655, 90},  {655, 78},
                               {703, 78},  {703, 66},  {703, 54},  {750, 54},  {750, 42},
                               {750, 31},  {797, 31}}
            << -1 << QPoint();
        // Two sides: the chart shows the five cells of one side.
        QTest::newRow("9 over 4 two sides every second row, staircase")
            << 9.0 << 4.0 << int(TwoSides) << 0 << 1 << false
            << QVector<QPoint>{{31, 390},  {167, 390}, {303, 390}, {303, 316}, {303, 242},
                               {439, 242}, {574, 242}, {709, 242}, {709, 168}, {709, 94}}
            << -1 << QPoint();
        // Increasing moves the start to the right edge at x 709, and the path heads left.
        QTest::newRow("9 over 4 two sides every second row, walk increasing")
            << 9.0 << 4.0 << int(TwoSides) << 1 << 1 << true
            << QVector<QPoint>{{709, 390}, {709, 316}, {709, 242}, {574, 242}, {439, 242},
                               {303, 242}, {303, 168}, {303, 94},  {167, 94},  {31, 94}}
            << -1 << QPoint();
        // At x 400 the reference line is exactly one pixel below the row line
        // at y 236.
        QTest::newRow("21 over 26, walk through an exact pixel")
            << 21.0 << 26.0 << int(OneSide) << 1 << 0 << false
            << QVector<QPoint>{{30, 390},  {30, 376},  {67, 376},  {67, 362},  {104, 362},
                               {104, 348}, {141, 348}, {141, 334}, {178, 334}, {178, 320},
                               {215, 320}, {215, 306}, {215, 292}, {252, 292}, {252, 278},
                               {289, 278}, {289, 264}, {326, 264}, {326, 250}, {363, 250},
                               {363, 236}, {400, 236}, {400, 222}, {400, 208}, {437, 208},
                               {437, 194}, {474, 194}, {474, 180}, {511, 180}, {511, 166},
                               {548, 166}, {548, 152}, {548, 138}, {585, 138}, {585, 124},
                               {622, 124}, {622, 111}, {659, 111}, {659, 98},  {696, 98},
                               {696, 85},  {696, 72},  {733, 72},  {733, 59},  {770, 59},
                               {770, 46},  {807, 46},  {807, 33}}
            << 21 << QPoint(363, 222);
    }

    // Applies the row's mode and flags, paints, and accepts the drawn path if it equals the
    // expected points or the same list with the one rounding point swapped in. On failure
    // describe() prints the drawn path.
    void pathThroughTheGrid()
    {
        QFETCH(double, stitches);
        QFETCH(double, rows);
        QFETCH(int, mode);
        QFETCH(int, byChart);
        QFETCH(int, every2Rows);
        QFETCH(bool, increase);
        QFETCH(QVector<QPoint>, path);
        QFETCH(int, roundingIndex);
        QFETCH(QPoint, roundingPoint);
        selectMode(mode);
        calc.chartDelta = stitches;
        calc.chartRows = rows;
        calc.flagByChart = byChart;
        calc.flagEvery2Rows = every2Rows;
        calc.flagIncrease = increase ? 1 : 0;

        const QVector<PaintRecord> records = paintChart();

        const QVector<QPoint> drawn = pathOf(records);
        // In the exact-pixel row, index 21 is (400,236); the alternative (363,222) takes the row
        // step before the column step there.
        QVector<QPoint> rounded = path;
        if (roundingIndex >= 0)
            rounded[roundingIndex] = roundingPoint;
        QVERIFY2(drawn == path || drawn == rounded, qPrintable(describe(drawn)));
        // The path must be black and two pixels wide, unlike the one-pixel grid lines.
        for (const PaintRecord &record : records) {
            if (record.kind == PaintRecord::Polyline) {
                QCOMPARE(record.colour, QColor(Qt::black));
                QCOMPARE(record.penWidth, 2);
            }
        }
        // The path lies over the grid and the reference line.
        int lastLine = -1;
        int pathIndex = -1;
        // After the loop, lastLine and pathIndex hold the indices of the last line and the last
        // polyline. The path must come after every line, and the last line must be the red
        // reference line.
        for (int i = 0; i < records.size(); ++i) {
            if (records[i].kind == PaintRecord::Line)
                lastLine = i;
            else if (records[i].kind == PaintRecord::Polyline)
                pathIndex = i;
        }
        QVERIFY(pathIndex > lastLine);
        QCOMPARE(records[lastLine].colour, QColor(Qt::red));
    }

    // For every small distribution, both paths stay on the grid, step one cell
    // at a time and fit into the point list; the staircase always ends at the
    // top corner after visiting every row and column line once.
    void pathsStayOnTheGrid()
    {
        const QSize area(871, 421);
        for (int mode : {int(OneSide), int(Herringbone), int(TwoSides)}) {
            for (int every2Rows = 0; every2Rows <= 1; ++every2Rows) {
                for (int stitches = 1; stitches <= 45; ++stitches) {
                    for (int rows = 1; rows <= 45; ++rows) {
                        // Each combination starts from a fresh calc, so nothing carries over from
                        // the previous one. computeShaping() fills gridColumns and gridRows, and
                        // there is one more line than cells in each direction.
                        calc = CalcState();
                        resetCalculationState();
                        selectMode(mode);
                        calc.chartDelta = stitches;
                        calc.chartRows = rows;
                        calc.flagEvery2Rows = every2Rows;
                        computeShaping();
                        const int nc = calc.gridColumns + 1;
                        const int nr = calc.gridRows + 1;
                        QVector<int> xs(nc);
                        QVector<int> ys(nr);
                        // The line positions for the default area must be laid out for every
                        // combination, one x per column line and one y per row line.
                        QVERIFY(layOutChartLines(area.width(), area.height(), nc, nr, false,
                                                 xs.data(), ys.data()));
                        const QString where = QStringLiteral("mode %1, every2 %2, %3 over %4")
                                                  .arg(mode)
                                                  .arg(every2Rows)
                                                  .arg(stitches)
                                                  .arg(rows);
                        // A guard point past the list's room shows an overrun.
                        QVector<QPoint> points(nc + nr + 1, QPoint(-1, -1));

                        // The staircase visits each of the nc column and nr row lines once,
                        // sharing the start point, so it must hold nc + nr - 1 points. For 3 over
                        // 2 that is 4 + 3 - 1 = 6, as in the data rows. Index nc + nr must keep
                        // its guard value.
                        const int stairCount =
                            buildStaircasePath(calc, xs.data(), nc, ys.data(), nr, points.data());
                        QVERIFY2(stairCount == nc + nr - 1, qPrintable(where));
                        QVERIFY2(points[nc + nr] == QPoint(-1, -1), qPrintable(where));
                        QVERIFY2(points[stairCount - 1] == QPoint(xs[nc - 1], ys[nr - 1]),
                                 qPrintable(where));
                        // indexOf turns each coordinate back into a line index. Every step must
                        // then advance exactly one column or one row, never back and never both at
                        // once.
                        for (int i = 1; i < stairCount; ++i) {
                            const int columnStep =
                                xs.indexOf(points[i].x()) - xs.indexOf(points[i - 1].x());
                            const int rowStep =
                                ys.indexOf(points[i].y()) - ys.indexOf(points[i - 1].y());
                            QVERIFY2(columnStep + rowStep == 1 && columnStep >= 0 && rowStep >= 0,
                                     qPrintable(where));
                        }

                        // Refilled so that points left behind by the staircase cannot pass for the
                        // walk's.
                        points.fill(QPoint(-1, -1));
                        const int walkCount = buildDiagonalWalkPath(calc, xs.data(), nc, ys.data(),
                                                                    nr, points.data());
                        // The walk may use fewer points than the staircase, but it must fit the
                        // same room and start on the first column and row line.
                        QVERIFY2(walkCount <= nc + nr - 1, qPrintable(where));
                        QVERIFY2(points[nc + nr] == QPoint(-1, -1), qPrintable(where));
                        QVERIFY2(points[0] == QPoint(xs[0], ys[0]), qPrintable(where));
                        for (int i = 1; i < walkCount; ++i) {
                            const int columnStep =
                                xs.indexOf(points[i].x()) - xs.indexOf(points[i - 1].x());
                            const int rowStep =
                                ys.indexOf(points[i].y()) - ys.indexOf(points[i - 1].y());
                            QVERIFY2(columnStep + rowStep == 1 && columnStep >= 0 && rowStep >= 0,
                                     qPrintable(where));
                        }
                    }
                }
            }
        }
    }

    // Each row names the mode, text or chart, decreasing or increasing, and the spacing; the
    // caption must match word for word, blanks included.
    void captionNamesTheChoices_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("byChart");
        QTest::addColumn<int>("increase");
        QTest::addColumn<int>("every2Rows");
        QTest::addColumn<QString>("caption");

        QTest::newRow("one side, text, decrease, free")
            << int(OneSide) << 0 << 0 << 0 << oneSideTextDecreaseFree;
        QTest::newRow("herringbone, chart, increase, every second row")
            << int(Herringbone) << 1 << 1 << 1
            << QString::fromUtf8(" Рисуем схему -  По графику,  прибавляем,  через 2 ряда.   "
                                 "Изменения :  елочкой по 2 петли.");
        QTest::newRow("two sides, text, decrease, every second row")
            << int(TwoSides) << 0 << 0 << 1
            << QString::fromUtf8(" Рисуем схему -  По тексту,  убавляем,  через 2 ряда.   "
                                 "Изменения :  на 2 стороны.");
    }

    void captionNamesTheChoices()
    {
        QFETCH(int, mode);
        QFETCH(int, byChart);
        QFETCH(int, increase);
        QFETCH(int, every2Rows);
        QFETCH(QString, caption);
        selectMode(mode);
        // 40 stitches over 30 rows need every second row in every mode.
        calc.chartDelta = 40;
        calc.chartRows = 30;
        calc.flagByChart = byChart;
        calc.flagIncrease = increase;
        calc.flagEvery2Rows = every2Rows;

        // The caption is the first text drawn and stands at (30,12).
        const QVector<Label> labels = labelsOf(paintChart());

        QVERIFY(!labels.isEmpty());
        QCOMPARE(labels.first(), (Label{caption, {30, 12}}));
    }

    void every2RowsButtonFollowsTheNeed_data()
    {
        QTest::addColumn<double>("stitches");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<int>("flagAfter");
        QTest::addColumn<QString>("spacingPiece");

        // 16 changes do not fit into 15 second rows: the spacing stays.
        QTest::newRow("needed") << 16.0 << true << 1 << QString::fromUtf8(" через 2 ряда. ");
        // 7 changes fit: the spacing is switched off and the button with it.
        QTest::newRow("not needed") << 7.0 << false << 0 << QString::fromUtf8("  произвольно. ");
    }

    // The button starts in the state opposite to the expected result, so only the paint can bring
    // it to the state checked below. twoRowFits must read 0 when the spacing is needed and 77 when
    // the changes fit.
    void every2RowsButtonFollowsTheNeed()
    {
        QFETCH(double, stitches);
        QFETCH(bool, checkable);
        QFETCH(int, flagAfter);
        QFETCH(QString, spacingPiece);
        calc.chartDelta = stitches;
        calc.chartRows = 30;
        calc.flagEvery2Rows = 1;
        // The button starts in the opposite state, checked where it can be.
        every2RowsButton()->setCheckable(!checkable);
        every2RowsButton()->setChecked(true);

        const QVector<Label> labels = labelsOf(paintChart());

        QCOMPARE(every2RowsButton()->isCheckable(), checkable);
        QCOMPARE(calc.flagEvery2Rows, flagAfter);
        QCOMPARE(calc.twoRowFits, checkable ? 0 : 77);
        if (!checkable)
            QVERIFY(!every2RowsButton()->isChecked());
        // The caption names the spacing the paint settled on.
        QVERIFY(labels.first().text.contains(spacingPiece));
    }

    void noDataShowsOnlyAMessage_data()
    {
        QTest::addColumn<double>("stitches");
        QTest::addColumn<double>("rows");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QPoint>("position");

        QTest::newRow("no stitches") << 0.0 << 20.0 << QSize(871, 421) << QPoint(338, 210);
        QTest::newRow("no rows") << 10.0 << 0.0 << QSize(871, 421) << QPoint(338, 210);
        QTest::newRow("nothing, larger area") << 0.0 << 0.0 << QSize(1000, 600) << QPoint(402, 299);
    }

    // With no stitches or no rows, exactly one text is drawn at a position that depends on the
    // area, and the heap is never asked for a block. twoRowFits is left at 77 beforehand, and the
    // button must follow that value.
    void noDataShowsOnlyAMessage()
    {
        QFETCH(double, stitches);
        QFETCH(double, rows);
        QFETCH(QSize, area);
        QFETCH(QPoint, position);
        calc.chartDelta = stitches;
        calc.chartRows = rows;
        // Left from an earlier paint: the distribution stops before it.
        calc.twoRowFits = 77;

        const QVector<PaintRecord> records = paintChart(area);

        QCOMPARE(records.size(), 1);
        QCOMPARE(labelsOf(records),
                 (QVector<Label>{{QString::fromUtf8(" Нет данных! "), position}}));
        QCOMPARE(ChartHeap::requests, 0);
        // The button follows the last known need even without data.
        QVERIFY(!every2RowsButton()->isCheckable());
    }

    // The default area leaves 371 usable pixels high and 814 wide. 370 rows make 371 row lines,
    // one pixel each, so the grid is drawn; 371 rows make 372 lines and a cell falls below one
    // pixel. Across, 813 stitches make 814 lines over 814 pixels, and 814 stitches make one line
    // too many.
    void cellsBelowOnePixelShowOnlyTheCaption_data()
    {
        QTest::addColumn<double>("stitches");
        QTest::addColumn<double>("rows");
        QTest::addColumn<bool>("gridDrawn");

        // 371 usable pixels high, 814 wide; the divisor is the number of lines.
        QTest::newRow("2000 rows") << 10.0 << 1999.99 << false;
        QTest::newRow("370 rows, one pixel each") << 10.0 << 370.0 << true;
        QTest::newRow("371 rows") << 10.0 << 371.0 << false;
        QTest::newRow("813 stitches, one pixel each") << 813.0 << 10.0 << true;
        QTest::newRow("814 stitches") << 814.0 << 10.0 << false;
        QTest::newRow("2000 stitches") << 1999.99 << 10.0 << false;
    }

    // All three blocks are requested even when the cells are too small, and cleanup() checks they
    // come back. A drawn grid must carry a path of gridColumns + gridRows + 1 points, the nc + nr
    // - 1 of the staircase check.
    void cellsBelowOnePixelShowOnlyTheCaption()
    {
        QFETCH(double, stitches);
        QFETCH(double, rows);
        QFETCH(bool, gridDrawn);
        calc.chartDelta = stitches;
        calc.chartRows = rows;

        const QVector<PaintRecord> records = paintChart();

        QCOMPARE(ChartHeap::requests, 3);
        if (gridDrawn) {
            QVERIFY(records.size() > 1);
            QCOMPARE(pathOf(records).size(), calc.gridColumns + calc.gridRows + 1);
        } else {
            QCOMPARE(records.size(), 1);
            QCOMPARE(labelsOf(records), (QVector<Label>{{oneSideTextDecreaseFree, {30, 12}}}));
        }
    }

    // A paint makes its three requests in this order: point list, column lines, row lines.
    void failedAllocationWarnsAndFreesWhatItTook_data()
    {
        QTest::addColumn<int>("refusedRequest");
        QTest::newRow("point list") << 1;
        QTest::newRow("column lines") << 2;
        QTest::newRow("row lines") << 3;
    }

    // Whichever request is refused, the paint must warn once through a message box parented to the
    // window, draw only the caption and ask for nothing further. cleanup() then checks that blocks
    // taken before the refusal were released.
    void failedAllocationWarnsAndFreesWhatItTook()
    {
        QFETCH(int, refusedRequest);
        calc.chartDelta = 10;
        calc.chartRows = 20;
        ChartHeap::refusedRequest = refusedRequest;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QWidget *parent = nullptr;
        // The guard's 50 ms timer finds the box while it is the active modal widget. The handler
        // copies what the box shows into these locals and closes it, so the checks below can read
        // them after paintChart() returns.
        widgettest::ModalGuard::instance().expect([&](QWidget *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            if (box) {
                title = box->windowTitle();
                text = box->text();
                buttons = box->standardButtons();
                icon = box->icon();
                parent = box->parentWidget();
            }
            dialog->close();
        });

        const QVector<PaintRecord> records = paintChart();

        QCOMPARE(widgettest::ModalGuard::instance().seen(), 1);
        QCOMPARE(title, QString::fromUtf8("Внимание!"));
        QCOMPARE(text, QString::fromUtf8("Не хватает памяти !"));
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(parent, static_cast<QWidget *>(window.get()));
        // Only the caption was drawn; the requests stop at the refused one.
        QCOMPARE(labelsOf(records), (QVector<Label>{{oneSideTextDecreaseFree, {30, 12}}}));
        QCOMPARE(records.size(), 1);
        QCOMPARE(ChartHeap::requests, refusedRequest);
    }

    // Here the chart goes through its own paint event on the shown window, not through
    // paintChart(), so the chart area keeps the size its layout gives it.
    void paintEventOfTheChartAreaDrawsTheChart()
    {
        auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        // Tab index 2 is made current before show(), so the chart area is exposed and repaint()
        // reaches its paint event.
        tabs->setCurrentIndex(2);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // 7 changes over 30 rows fit into every second row: the button goes.
        calc.chartDelta = 7;
        calc.chartRows = 30;
        every2RowsButton()->setCheckable(true);
        drawArea()->repaint();
        QVERIFY(!every2RowsButton()->isCheckable());
        // 16 changes do not: it comes back.
        calc.chartDelta = 16;
        drawArea()->repaint();
        QVERIFY(every2RowsButton()->isCheckable());
        // Two paints of three requests each.
        QCOMPARE(ChartHeap::requests, 6);

        // The chart reaches the screen: the reference line is pure red.
        const QImage picture = drawArea()->grab().toImage();
        const QRgb red = qRgb(255, 0, 0);
        bool seenRed = false;
        for (int y = 0; y < picture.height() && !seenRed; ++y)
            for (int x = 0; x < picture.width() && !seenRed; ++x)
                seenRed = picture.pixel(x, y) == red;
        QVERIFY(seenRed);
    }
};

// Sets the offscreen platform unless the run says otherwise, builds the QApplication, then
// installs the slot-warning handler and the modal guard before running ChartTest.
LOVERTA_WIDGET_TEST_MAIN(ChartTest)
#include "tst_chart.moc"
