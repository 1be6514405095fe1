/*
 * Builds the main window afresh in each test and checks the chart, patterns and About pages: their
 * widget tree, layouts, fonts, geometry and how they react to input. Widgets are found by object
 * name with findChild, and many data-driven tests use the row's data tag itself as the name to
 * look up. init resets the shared calculation state before every test function, so each window
 * starts from the same values. The anonymous-namespace helpers find a widget or abort, list widget
 * children in order, and turn text formats into short strings so whole paragraphs compare as
 * string lists. Tests that depend on real layout show the window and wait for it to be exposed
 * before measuring.
 */
#include "core/calcstate.h"
#include "support/widgettest.h"
#include "window/morvane.h"

#include <QBoxLayout>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpacerItem>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>

// The last three pages of the main window: the chart page with its control
// row and chart area, the patterns page with its two calculators and the
// About page with its rich-text document.
class ChartPatternsPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Qt Test calls init before every test function, so each test begins with calc set to a
        // default-constructed CalcState and resetCalculationState already run. Values left by an
        // earlier test cannot reach the next window.
        calc = CalcState();
        resetCalculationState();
    }

    // Each _data slot fills the table that its same-named test fetches from. Qt Test then runs
    // that test once per row, with the row's tag available as currentDataTag.
    void objectsHaveClassParentAndText_data();
    void objectsHaveClassParentAndText();
    void childrenComeInCreationOrder_data();
    void childrenComeInCreationOrder();
    void chartPageIsLaidOutInOneControlRow();
    void resizingEnlargesOnlyTheChartArea();
    void printButtonStaysDisabledAndDoesNothing();
    void chartTogglesAreIndependent_data();
    void chartTogglesAreIndependent();
    void numberFieldsBoundAndRoundTheirValues_data();
    void numberFieldsBoundAndRoundTheirValues();
    void fixedWidgetsKeepTheirGeometry_data();
    void fixedWidgetsKeepTheirGeometry();
    void resultPanesUseTheirOwnLook_data();
    void resultPanesUseTheirOwnLook();
    void transitionModeButtonsAreExclusive();
    void aboutPaneIsAReadOnlyPlainBrowser();
    void aboutParagraphsKeepTextAndFormat_data();
    void aboutParagraphsKeepTextAndFormat();
    void aboutDocumentIsSetAgainOnLanguageChange();
};

namespace {

QString u(const char *utf8)
{
    // Decodes the source literals explicitly as UTF-8, so the expected Cyrillic texts compare by
    // their characters.
    return QString::fromUtf8(utf8);
}

template <typename T> T *widget(Morvane &window, const char *name)
{
    // Searches the whole window tree by name and type. A wrong type parameter also finds nothing,
    // and that stops the run too.
    T *found = window.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("widget %s missing", name);
    return found;
}

QStringList childWidgetNames(QObject *parent)
{
    QStringList names;
    // children() keeps insertion order. Skipping non-widgets leaves layouts out of the list, so a
    // parent's own layout never appears in the expected names.
    for (QObject *child : parent->children()) {
        if (child->isWidgetType())
            names << child->objectName();
    }
    return names;
}

QTextDocument *aboutDocument(Morvane &window)
{
    // Goes through widget(), so a missing About browser aborts the run instead of returning a null
    // document.
    return widget<QTextBrowser>(window, "textBrowser_4")->document();
}

// Describes one run of characters as "size [bold] [italic] [underline]
// [colour] [family]"; the family is named only where it is not the
// document's own.
QString describeRun(const QTextCharFormat &format)
{
    // fontPointSize is a double, but QString::number prints 9.0 as "9". A format that sets no size
    // gives "0".
    QStringList parts{QString::number(format.fontPointSize())};
    // Any weight above Normal counts as bold, so DemiBold would be reported as bold as well.
    if (format.fontWeight() > QFont::Normal)
        parts << QStringLiteral("bold");
    if (format.fontItalic())
        parts << QStringLiteral("italic");
    if (format.fontUnderline())
        parts << QStringLiteral("underline");
    // The colour is listed only when the format sets a foreground brush itself, and name() writes
    // it as lower-case "#rrggbb", for example "#aa007f".
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        parts << format.foreground().color().name();
    const QString family = format.fontFamily();
    // The comparison is exact, so a family list such as "Arial,sans-serif" shows up whole as one
    // word of the description.
    if (!family.isEmpty() && family != QLatin1String("MS Shell Dlg 2"))
        parts << family;
    return parts.join(QLatin1Char(' '));
}

// The runs of a paragraph; an empty paragraph has one, its own format.
QStringList describeRuns(const QTextBlock &block)
{
    // length() counts the block separator, so 1 means no characters. Such a block has no
    // fragments, and iterating it would give an empty list.
    if (block.length() == 1)
        return {describeRun(block.charFormat())};
    QStringList runs;
    // Each fragment is a maximal run with one character format, so adjacent text with equal
    // formats gives a single entry.
    for (auto it = block.begin(); !it.atEnd(); ++it)
        runs << describeRun(it.fragment().charFormat());
    return runs;
}

} // namespace

void ChartPatternsPagesTest::objectsHaveClassParentAndText_data()
{
    // The text column holds a null QString for objects that carry no caption; the test checks for
    // null, not just empty.
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QString>("text");

    // Chart page.
    QTest::newRow("gridLayout_2") << "QGridLayout"
                                  << "tab_5" << QString();
    // A layout's QObject parent is the layout it was added to, so this row expects gridLayout_2
    // rather than the page.
    QTest::newRow("horizontalLayout") << "QHBoxLayout"
                                      << "gridLayout_2" << QString();
    QTest::newRow("label_63") << "QLabel"
                              << "tab_5" << u("рядов:");
    QTest::newRow("doubleSpinBox_30") << "QDoubleSpinBox"
                                      << "tab_5" << QString();
    QTest::newRow("label_64") << "QLabel"
                              << "tab_5" << u("+/- петель:");
    QTest::newRow("doubleSpinBox_31") << "QDoubleSpinBox"
                                      << "tab_5" << QString();
    QTest::newRow("pushButton_6") << "QPushButton"
                                  << "tab_5" << u("по тексту / по графику");
    QTest::newRow("pushButton_5") << "QPushButton"
                                  << "tab_5" << u("убавить / прибавить");
    QTest::newRow("pushButton_7") << "QPushButton"
                                  << "tab_5" << u("произвольно / через 2 ряда");
    QTest::newRow("pushButton_8") << "QPushButton"
                                  << "tab_5" << u("Печать");
    // The chart area is expected to report the plain QWidget class name, not a subclass.
    QTest::newRow("Drawwidget") << "QWidget"
                                << "tab_5" << QString();
    // Patterns page.
    QTest::newRow("groupBox_11") << "QGroupBox"
                                 << "tab_4" << u("Расчет узора");
    QTest::newRow("pushButton_4") << "QPushButton"
                                  << "groupBox_11" << u("Сброс");
    QTest::newRow("doubleSpinBox_5") << "QDoubleSpinBox"
                                     << "groupBox_11" << QString();
    QTest::newRow("doubleSpinBox_6") << "QDoubleSpinBox"
                                     << "groupBox_11" << QString();
    QTest::newRow("doubleSpinBox_14") << "QDoubleSpinBox"
                                      << "groupBox_11" << QString();
    QTest::newRow("label_28") << "QLabel"
                              << "groupBox_11" << u("Количество петель:");
    QTest::newRow("label_39") << "QLabel"
                              << "groupBox_11" << u("Число петель раппорта:");
    QTest::newRow("label_40") << "QLabel"
                              << "groupBox_11" << u("+");
    QTest::newRow("textBrowser_2") << "QTextBrowser"
                                   << "groupBox_11" << QString();
    QTest::newRow("groupBox_12") << "QGroupBox"
                                 << "tab_4" << u("Расчет переходов");
    QTest::newRow("groupBox_13") << "QGroupBox"
                                 << "groupBox_12" << u("Начальная (1) вязка");
    QTest::newRow("doubleSpinBox_18") << "QDoubleSpinBox"
                                      << "groupBox_13" << QString();
    QTest::newRow("label_41") << "QLabel"
                              << "groupBox_13" << u("Количество петель 1 вязки (узора):");
    QTest::newRow("groupBox_14") << "QGroupBox"
                                 << "groupBox_12" << u("Конечная (2) вязка");
    QTest::newRow("radioButton_4") << "QRadioButton"
                                   << "groupBox_14" << u("петли 2 вязки (узора):");
    QTest::newRow("radioButton_5") << "QRadioButton"
                                   << "groupBox_14" << u("прибавить петель:");
    QTest::newRow("radioButton_6") << "QRadioButton"
                                   << "groupBox_14" << u("убавить петель:");
    QTest::newRow("doubleSpinBox_32") << "QDoubleSpinBox"
                                      << "groupBox_14" << QString();
    QTest::newRow("pushButton_9") << "QPushButton"
                                  << "groupBox_12" << u("Сброс");
    QTest::newRow("textBrowser_3") << "QTextBrowser"
                                   << "groupBox_12" << QString();
    // About page.
    QTest::newRow("textBrowser_4") << "QTextBrowser"
                                   << "tab_3" << QString();
}

void ChartPatternsPagesTest::objectsHaveClassParentAndText()
{
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QFETCH(QString, text);
    Morvane window;
    // The data tag doubles as the object name, so every row tag must match an object name exactly.
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    QObject *object = window.findChild<QObject *>(name);
    QVERIFY2(object, qPrintable(name));
    // className is compared exactly, so a subclass of the expected class fails this row.
    QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);
    QVERIFY(object->parent());
    QCOMPARE(object->parent()->objectName(), parentName);
    // Group boxes are tested first because their caption is title(), not text(). Push and radio
    // buttons both fall under QAbstractButton.
    if (auto *group = qobject_cast<QGroupBox *>(object))
        QCOMPARE(group->title(), text);
    else if (auto *label = qobject_cast<QLabel *>(object))
        QCOMPARE(label->text(), text);
    else if (auto *button = qobject_cast<QAbstractButton *>(object))
        QCOMPARE(button->text(), text);
    else
        QVERIFY(text.isNull());
}

void ChartPatternsPagesTest::childrenComeInCreationOrder_data()
{
    QTest::addColumn<QStringList>("children");
    // Labels and fields alternate here in the same order as the control row in the chart page's
    // layout test.
    QTest::newRow("tab_5") << QStringList{"label_63",         "doubleSpinBox_30", "label_64",
                                          "doubleSpinBox_31", "pushButton_6",     "pushButton_5",
                                          "pushButton_7",     "pushButton_8",     "Drawwidget"};
    QTest::newRow("tab_4") << QStringList{"groupBox_11", "groupBox_12"};
    QTest::newRow("groupBox_11") << QStringList{
        "pushButton_4", "doubleSpinBox_5", "doubleSpinBox_6", "doubleSpinBox_14",
        "label_28",     "label_39",        "label_40",        "textBrowser_2"};
    QTest::newRow("groupBox_12") << QStringList{"groupBox_13", "groupBox_14", "pushButton_9",
                                                "textBrowser_3"};
    QTest::newRow("groupBox_13") << QStringList{"doubleSpinBox_18", "label_41"};
    QTest::newRow("groupBox_14") << QStringList{"radioButton_4", "radioButton_5", "radioButton_6",
                                                "doubleSpinBox_32"};
    QTest::newRow("tab_3") << QStringList{"textBrowser_4"};
}

void ChartPatternsPagesTest::childrenComeInCreationOrder()
{
    QFETCH(QStringList, children);
    Morvane window;
    // The data tag names the parent whose widget children are listed. Non-widget children such as
    // layouts are filtered out by childWidgetNames.
    QWidget *parent = window.findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(parent);
    QCOMPARE(childWidgetNames(parent), children);
}

void ChartPatternsPagesTest::chartPageIsLaidOutInOneControlRow()
{
    Morvane window;
    auto *page = widget<QWidget>(window, "tab_5");
    auto *grid = qobject_cast<QGridLayout *>(page->layout());
    QVERIFY(grid);
    QCOMPARE(grid->objectName(), QStringLiteral("gridLayout_2"));
    QCOMPARE(grid->spacing(), 6);
    QCOMPARE(grid->contentsMargins(), QMargins(11, 11, 11, 11));
    // Two rows and one column: row 0 holds the control row and row 1 holds the chart area.
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(grid->columnCount(), 1);

    auto *row = qobject_cast<QHBoxLayout *>(grid->itemAtPosition(0, 0)->layout());
    QVERIFY(row);
    QCOMPARE(row->objectName(), QStringLiteral("horizontalLayout"));
    QCOMPARE(row->spacing(), 6);
    QCOMPARE(row->contentsMargins(), QMargins());
    QStringList items;
    for (int i = 0; i < row->count(); ++i) {
        QLayoutItem *item = row->itemAt(i);
        // Non-widget items are recorded as "spacer", so the expected list puts the single spacer
        // at index 7, between the third toggle and the print button.
        items << (item->widget() ? item->widget()->objectName() : QStringLiteral("spacer"));
        // No item has a stretch factor. Extra width is taken only by the spacer's Expanding
        // policy, which keeps the controls at their size when the page grows.
        QCOMPARE(row->stretch(i), 0);
    }
    QCOMPARE(items, (QStringList{"label_63", "doubleSpinBox_30", "label_64", "doubleSpinBox_31",
                                 "pushButton_6", "pushButton_5", "pushButton_7", "spacer",
                                 "pushButton_8"}));
    // Index 7 is the spacer placed in the item list above, so spacerItem() is expected to be
    // non-null here.
    QSpacerItem *spacer = row->itemAt(7)->spacerItem();
    QCOMPARE(spacer->sizeHint(), QSize(40, 20));
    QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);

    auto *chart = widget<QWidget>(window, "Drawwidget");
    QCOMPARE(grid->itemAtPosition(1, 0)->widget(), chart);
    // The resize test relies on this minimum as a lower bound for the chart's starting size.
    QCOMPARE(chart->minimumSize(), QSize(871, 421));

    // Fonts change the size only; the family stays the tab widget's.
    const QFont pageFont = widget<QTabWidget>(window, "tabWidget")->font();
    // Each pair is an object name and its expected point size. The chart area is the smallest at 7
    // and the first field the largest at 10.
    const QList<QPair<const char *, int>> sizes{
        {"label_63", 9},     {"label_64", 9},     {"pushButton_6", 8}, {"pushButton_5", 8},
        {"pushButton_7", 8}, {"pushButton_8", 8}, {"Drawwidget", 7},   {"doubleSpinBox_30", 10}};
    for (const auto &size : sizes) {
        const QFont font = widget<QWidget>(window, size.first)->font();
        QCOMPARE(font.pointSize(), size.second);
        QCOMPARE(font.family(), pageFont.family());
        QVERIFY(!font.bold());
    }
    for (const char *name : {"label_63", "label_64"})
        QCOMPARE(widget<QLabel>(window, name)->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    for (const char *name : {"doubleSpinBox_30", "doubleSpinBox_31"}) {
        auto *field = widget<QDoubleSpinBox>(window, name);
        QCOMPARE(field->alignment(), Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(field->value(), 0.0);
    }
}

void ChartPatternsPagesTest::resizingEnlargesOnlyTheChartArea()
{
    Morvane window;
    // Index 2 is made current before the window is shown, so the exposed window lays out that page
    // with real geometries.
    widget<QTabWidget>(window, "tabWidget")->setCurrentIndex(2);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *page = widget<QWidget>(window, "tab_5");
    auto *chart = widget<QWidget>(window, "Drawwidget");
    auto *print = widget<QPushButton>(window, "pushButton_8");
    const QStringList controls{"label_63",         "doubleSpinBox_30", "label_64",
                               "doubleSpinBox_31", "pushButton_6",     "pushButton_5",
                               "pushButton_7"};
    // Records each control's geometry in the order of controls, so the after-resize check can
    // compare it index by index.
    QList<QRect> before;
    for (const QString &name : controls)
        before << page->findChild<QWidget *>(name)->geometry();
    const QSize printSize = print->size();
    const QSize chartSize = chart->size();
    QVERIFY(chartSize.width() >= 871 && chartSize.height() >= 421);

    window.resize(1400, 900);
    // Posted events include the layout requests caused by the resize. Flushing and then processing
    // them applies the new size before anything is measured.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // Confirms the window really took the size, so a size limit cannot make the later arithmetic
    // wrong.
    QCOMPARE(window.size(), QSize(1400, 900));

    for (int i = 0; i < controls.size(); ++i)
        QCOMPARE(page->findChild<QWidget *>(controls.at(i))->geometry(), before.at(i));
    QCOMPARE(print->size(), printSize);
    // right() is x + width - 1, so an 11-pixel margin puts the last pixel at width - 12. For
    // example, on a 1000-wide page that pixel is at 988.
    QCOMPARE(print->geometry().right(), page->width() - 11 - 1);
    // The chart grows by exactly as much as the window, with a starting window of 1004 by 538.
    // Resizing to 1400 by 900 adds 396 to the chart's width and 362 to its height.
    QCOMPARE(chart->size(), chartSize + QSize(1400 - 1004, 900 - 538));
    QCOMPARE(chart->geometry().right(), page->width() - 11 - 1);
    QCOMPARE(chart->geometry().bottom(), page->height() - 11 - 1);
}

void ChartPatternsPagesTest::printButtonStaysDisabledAndDoesNothing()
{
    Morvane window;
    auto *tabs = widget<QTabWidget>(window, "tabWidget");
    tabs->setCurrentIndex(2);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *print = widget<QPushButton>(window, "pushButton_8");
    // The button starts disabled, so the mouse click and the Space key below reach no handler and
    // emit neither signal.
    QVERIFY(!print->isEnabled());
    QVERIFY(!print->isCheckable());
    QSignalSpy clicked(print, &QPushButton::clicked);
    QSignalSpy pressed(print, &QPushButton::pressed);

    QTest::mouseClick(print, Qt::LeftButton);
    QTest::keyClick(print, Qt::Key_Space);

    QCOMPARE(clicked.count(), 0);
    QCOMPARE(pressed.count(), 0);
    QVERIFY(!print->isEnabled());
    // The tab stays on index 2 and none of the three toggles becomes checked, so input on the
    // print button affects nothing nearby.
    QCOMPARE(tabs->currentIndex(), 2);
    for (const char *name : {"pushButton_6", "pushButton_5", "pushButton_7"})
        QVERIFY(!widget<QPushButton>(window, name)->isChecked());
}

void ChartPatternsPagesTest::chartTogglesAreIndependent_data()
{
    // The value is an index into the toggles list built in the test: 0, 1 and 2 follow its order.
    QTest::addColumn<int>("clickedToggle");
    QTest::newRow("text or chart") << 0;
    QTest::newRow("decrease or increase") << 1;
    QTest::newRow("free or every second row") << 2;
}

void ChartPatternsPagesTest::chartTogglesAreIndependent()
{
    QFETCH(int, clickedToggle);
    Morvane window;
    const QList<QPushButton *> toggles{widget<QPushButton>(window, "pushButton_6"),
                                       widget<QPushButton>(window, "pushButton_5"),
                                       widget<QPushButton>(window, "pushButton_7")};
    for (QPushButton *toggle : toggles) {
        QVERIFY(toggle->isCheckable());
        QVERIFY(!toggle->isChecked());
    }

    // Only the clicked toggle becomes checked, which shows that the three are not in one exclusive
    // group.
    toggles.at(clickedToggle)->click();
    for (int i = 0; i < toggles.size(); ++i)
        QCOMPARE(toggles.at(i)->isChecked(), i == clickedToggle);

    // A second click unchecks it again. An exclusive group would have kept it checked.
    toggles.at(clickedToggle)->click();
    for (QPushButton *toggle : toggles)
        QVERIFY(!toggle->isChecked());
}

void ChartPatternsPagesTest::numberFieldsBoundAndRoundTheirValues_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<double>("input");
    QTest::addColumn<double>("held");
    QTest::addColumn<QString>("shown");

    // The patterns fields show whole numbers up to 2000. The chart fields keep two decimals and
    // stop at 1999.99, as the chart rows below show.
    const QStringList patterns{"doubleSpinBox_5", "doubleSpinBox_6", "doubleSpinBox_14",
                               "doubleSpinBox_18", "doubleSpinBox_32"};
    const QStringList chart{"doubleSpinBox_30", "doubleSpinBox_31"};
    QTest::newRow("patterns: above the maximum") << patterns << 2500.0 << 2000.0 << "2000";
    QTest::newRow("patterns: the maximum itself") << patterns << 2000.0 << 2000.0 << "2000";
    // With no decimals, setValue rounds 12.6 to 13 and 7.4 to 7.
    QTest::newRow("patterns: rounds up to whole") << patterns << 12.6 << 13.0 << "13";
    QTest::newRow("patterns: rounds down to whole") << patterns << 7.4 << 7.0 << "7";
    // Values below the minimum of 0 are clamped to it, just as 2500 is clamped to the maximum.
    QTest::newRow("patterns: below zero") << patterns << -5.0 << 0.0 << "0";
    QTest::newRow("chart: above the maximum") << chart << 2500.0 << 1999.99 << "1999.99";
    // With two decimals, setValue rounds 12.3456 to 12.35 before it stores the value.
    QTest::newRow("chart: two decimals") << chart << 12.3456 << 12.35 << "12.35";
}

void ChartPatternsPagesTest::numberFieldsBoundAndRoundTheirValues()
{
    QFETCH(QStringList, fields);
    QFETCH(double, input);
    QFETCH(double, held);
    QFETCH(QString, shown);
    Morvane window;
    // Every field of the group is checked against the same row on one fresh window. Each field is
    // set only once, so its starting value of 0 can be checked first.
    for (const QString &name : fields) {
        auto *field = window.findChild<QDoubleSpinBox *>(name);
        QVERIFY2(field, qPrintable(name));
        QCOMPARE(field->alignment(), Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(field->minimum(), 0.0);
        QCOMPARE(field->singleStep(), 1.0);
        QCOMPARE(field->value(), 0.0);
        field->setValue(input);
        QCOMPARE(field->value(), held);
        // cleanText leaves out any prefix, suffix and surrounding spaces, so shown is just the
        // number.
        QCOMPARE(field->cleanText(), shown);
    }
}

void ChartPatternsPagesTest::fixedWidgetsKeepTheirGeometry_data()
{
    QTest::addColumn<QRect>("geometry");
    // These rectangles are relative to the parent widget. The widgets are placed at fixed
    // positions and are not managed by a layout.
    QTest::newRow("groupBox_11") << QRect(10, 10, 961, 171);
    QTest::newRow("pushButton_4") << QRect(850, 30, 97, 41);
    QTest::newRow("doubleSpinBox_5") << QRect(220, 40, 81, 27);
    QTest::newRow("doubleSpinBox_6") << QRect(560, 40, 81, 27);
    QTest::newRow("doubleSpinBox_14") << QRect(670, 40, 81, 27);
    QTest::newRow("label_28") << QRect(40, 40, 181, 27);
    QTest::newRow("label_39") << QRect(340, 40, 221, 27);
    QTest::newRow("label_40") << QRect(640, 40, 31, 27);
    QTest::newRow("textBrowser_2") << QRect(10, 80, 941, 81);
    QTest::newRow("groupBox_12") << QRect(10, 200, 961, 281);
    QTest::newRow("groupBox_13") << QRect(10, 60, 391, 71);
    QTest::newRow("doubleSpinBox_18") << QRect(300, 30, 81, 27);
    QTest::newRow("label_41") << QRect(0, 30, 301, 27);
    QTest::newRow("groupBox_14") << QRect(10, 150, 391, 101);
    QTest::newRow("radioButton_4") << QRect(10, 30, 221, 21);
    QTest::newRow("radioButton_5") << QRect(10, 50, 191, 21);
    QTest::newRow("radioButton_6") << QRect(10, 70, 191, 21);
    QTest::newRow("doubleSpinBox_32") << QRect(300, 50, 81, 27);
    QTest::newRow("pushButton_9") << QRect(300, 20, 97, 41);
    QTest::newRow("textBrowser_3") << QRect(410, 20, 541, 251);
    // The About browser is expected to cover its page from the origin.
    QTest::newRow("textBrowser_4") << QRect(0, 0, 981, 481);
}

void ChartPatternsPagesTest::fixedWidgetsKeepTheirGeometry()
{
    QFETCH(QRect, geometry);
    Morvane window;
    auto *object = window.findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(object);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The geometry is checked once after showing and again after resizing. Both must match, so
    // growing the window must not move or stretch these widgets.
    QCOMPARE(object->geometry(), geometry);

    window.resize(1400, 900);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(object->geometry(), geometry);
}

void ChartPatternsPagesTest::resultPanesUseTheirOwnLook_data()
{
    // true marks the two result panes; the About browser is the false row, checked against a
    // default browser instead.
    QTest::addColumn<bool>("resultPane");
    QTest::newRow("textBrowser_2") << true;
    QTest::newRow("textBrowser_3") << true;
    QTest::newRow("textBrowser_4") << false;
}

void ChartPatternsPagesTest::resultPanesUseTheirOwnLook()
{
    QFETCH(bool, resultPane);
    Morvane window;
    auto *pane = window.findChild<QTextBrowser *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(pane);
    // A default-constructed browser supplies the reference frame shape and shadow. The About pane
    // is expected to match the style's defaults rather than a fixed value.
    const QTextBrowser plain;
    const QFont pageFont = widget<QTabWidget>(window, "tabWidget")->font();
    // All three panes use 10 pt, but only the result panes change the family and the frame.
    QCOMPARE(pane->font().pointSize(), 10);
    QVERIFY(pane->isReadOnly());
    if (resultPane) {
        QCOMPARE(pane->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(pane->frameShape(), QFrame::WinPanel);
        QVERIFY(!pane->hasMouseTracking());
        QVERIFY(!pane->autoFillBackground());
        // Result panes start empty; text appears in them only after a calculation.
        QVERIFY(pane->toPlainText().isEmpty());
    } else {
        QCOMPARE(pane->font().family(), pageFont.family());
        QCOMPARE(pane->frameShape(), plain.frameShape());
        QCOMPARE(pane->frameShadow(), plain.frameShadow());
    }
}

void ChartPatternsPagesTest::transitionModeButtonsAreExclusive()
{
    Morvane window;
    auto *secondStitches = widget<QRadioButton>(window, "radioButton_4");
    auto *add = widget<QRadioButton>(window, "radioButton_5");
    auto *remove = widget<QRadioButton>(window, "radioButton_6");
    for (QRadioButton *button : {secondStitches, add, remove}) {
        QVERIFY(button->autoExclusive());
        // With autoExclusive set and no QButtonGroup, the three buttons are exclusive only because
        // they share the parent groupBox_14.
        QVERIFY(!button->group());
        QVERIFY(!button->font().italic());
    }
    QVERIFY(secondStitches->isChecked());
    QVERIFY(!add->isChecked());
    QVERIFY(!remove->isChecked());

    add->click();
    QVERIFY(!secondStitches->isChecked());
    QVERIFY(add->isChecked());

    // Clicking the checked one keeps it checked.
    add->click();
    QVERIFY(add->isChecked());

    // Checking a third button unchecks whichever one was checked before, and the initial choice
    // also stays unchecked.
    remove->click();
    QVERIFY(!add->isChecked());
    QVERIFY(remove->isChecked());
    QVERIFY(!secondStitches->isChecked());
}

void ChartPatternsPagesTest::aboutPaneIsAReadOnlyPlainBrowser()
{
    Morvane window;
    // Index 4 is made current so the click and key presses go to a browser that is shown and has
    // focus.
    widget<QTabWidget>(window, "tabWidget")->setCurrentIndex(4);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *pane = widget<QTextBrowser>(window, "textBrowser_4");
    QVERIFY(pane->isReadOnly());
    // The HTML snapshot covers both text and formatting. Any edit made by the clicks and keys
    // would change it.
    const QString before = pane->toHtml();

    pane->setFocus();
    QTest::mouseClick(pane->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QTest::keyClicks(pane, QStringLiteral("abc"));
    QTest::keyClick(pane, Qt::Key_Delete);
    QTest::keyClick(pane, Qt::Key_Backspace);

    QCOMPARE(pane->toHtml(), before);
    // The block count confirms that no paragraph was split or merged by the input.
    QCOMPARE(aboutDocument(window)->blockCount(), 18);
}

void ChartPatternsPagesTest::aboutParagraphsKeepTextAndFormat_data()
{
    // Paragraphs are counted from 1. Alignment is a plain int so it can be compared with the
    // masked horizontal flags.
    QTest::addColumn<int>("paragraph");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("runs");

    const int centre = Qt::AlignHCenter;
    const int left = Qt::AlignLeft;
    // The colour is written the way QColor::name() prints it, so it matches the runs that
    // describeRun produces.
    const QString purple = QStringLiteral("#aa007f");
    // Paragraph 3 writes the first letters of "Bас" and "Bашу" in Latin.
    const QString purpose =
        u("Программа Ловерта задумана для облегчения создания вязаных изделий во время "
          "предварительных прикидок и подготовки к реализации Ваших гениальных идей. Она "
          "позволяет оценить размеры будущего шедевра по связанному образцу, определить нужное "
          "количество петель и рядов по требуемому размеру. Когда указаны размеры, исходя из уже "
          "связанного кем-то образца, а у Bас образец отличается от созданного неизвестным "
          "мастером, программа позволит скорректировать количество петель и рядов в Bашу пользу. "
          "Все размеры указываются в сантиметрах. ");
    const QString payment = u(" С момента начала работы над своей потрясающей вещью с применением "
                              "расчетов программы с автором можно расчитаться одним из следующих "
                              "способов:");

    // Two runs: the name is bold and underlined, and the version part adds italic.
    QTest::newRow("1 name and version")
        << 1 << centre << u("Ловерта  (Версия 2.0) ")
        << QStringList{"9 bold underline", "9 bold italic underline"};
    // An empty paragraph reports one run from its own character format, which still carries bold,
    // italic and underline.
    QTest::newRow("2") << 2 << centre << QString() << QStringList{"9 bold italic underline"};
    QTest::newRow("3 purpose") << 3 << centre << purpose << QStringList{"9"};
    QTest::newRow("4") << 4 << centre << QString() << QStringList{"9"};
    QTest::newRow("5 blanks") << 5 << centre << QStringLiteral("    ")
                              << QStringList{"9", "9 italic"};
    QTest::newRow("6") << 6 << centre << QString() << QStringList{"9 bold"};
    QTest::newRow("7 ways to pay") << 7 << centre << payment << QStringList{"9"};
    QTest::newRow("8 first way")
        << 8 << left << u(" \t1. Быть должником автора (добро пожаловать в Клуб!) - выбор автора.")
        << QStringList{"9", "10 " + purple};
    QTest::newRow("9 second way") << 9 << left
                                  << u(" \t2. Сказать спасибо автору (останемся при своих).")
                                  << QStringList{"10 " + purple};
    QTest::newRow("10 third way")
        << 10 << left
        << u(" \t3. Перевести 30 рублей (1€ , 1$)  на развитие программы - для ценителей личной "
             "Свободы.")
        << QStringList{"10 " + purple, "10 " + purple + " Arial,sans-serif", "10 " + purple};
    QTest::newRow("11") << 11 << left << QString() << QStringList{"10 " + purple};
    QTest::newRow("12") << 12 << centre << QStringLiteral(" ") << QStringList{"10"};
    QTest::newRow("13") << 13 << centre << QString() << QStringList{"10 bold"};
    QTest::newRow("14") << 14 << centre << QString() << QStringList{"9"};
    QTest::newRow("15 wish") << 15 << centre << u("Удачи в работе! Радости в жизни!")
                             << QStringList{"9"};
    QTest::newRow("16") << 16 << centre << QString() << QStringList{"9 bold"};
    QTest::newRow("17") << 17 << centre << QString() << QStringList{"9"};
    QTest::newRow("18 rights") << 18 << centre << u("© Ловерта") << QStringList{"9"};
}

void ChartPatternsPagesTest::aboutParagraphsKeepTextAndFormat()
{
    QFETCH(int, paragraph);
    QFETCH(int, alignment);
    QFETCH(QString, text);
    QFETCH(QStringList, runs);
    Morvane window;
    QTextDocument *document = aboutDocument(window);
    // Checking the count first means findBlockByNumber below is looking at one of the 18 expected
    // paragraphs.
    QCOMPARE(document->blockCount(), 18);
    // findBlockByNumber counts from zero, so paragraph 1 is block 0.
    const QTextBlock block = document->findBlockByNumber(paragraph - 1);
    // The mask drops vertical flags. For example, AlignHCenter | AlignVCenter still compares as
    // AlignHCenter, which is 4.
    QCOMPARE(int(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask), alignment);
    QCOMPARE(block.text(), text);
    QCOMPARE(describeRuns(block), runs);
    // The document's own font, with its margins of zero.
    QCOMPARE(block.blockFormat().topMargin(), 0.0);
    QCOMPARE(block.blockFormat().bottomMargin(), 0.0);
    QCOMPARE(block.blockFormat().indent(), 0);
    // Empty paragraphs have no fragment, so begin() has nothing to read and only paragraphs with
    // text check their family.
    if (!text.isEmpty())
        QCOMPARE(block.begin().fragment().charFormat().fontFamily(),
                 QStringLiteral("MS Shell Dlg 2"));
}

void ChartPatternsPagesTest::aboutDocumentIsSetAgainOnLanguageChange()
{
    Morvane window;
    auto *pane = widget<QTextBrowser>(window, "textBrowser_4");
    const QString original = pane->toHtml();
    // The tab and the Latin letter in "Bашу" are checked before and after the language change, so
    // the text must come back character for character.
    QVERIFY(pane->toPlainText().contains(QStringLiteral("\t2.")));
    QVERIFY(pane->toPlainText().contains(u("Bашу")));

    // Replacing the content first shows that the language change sets the document again, instead
    // of merely leaving it as it was.
    pane->setPlainText(QStringLiteral("replaced"));
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers the event at once, so the checks below see its effect without running the
    // event loop.
    QApplication::sendEvent(&window, &change);

    QCOMPARE(pane->toHtml(), original);
    QCOMPARE(pane->document()->blockCount(), 18);
    // The first paragraph keeps its two spaces and its trailing space after the document is set
    // again.
    QCOMPARE(pane->document()->firstBlock().text(), u("Ловерта  (Версия 2.0) "));
    QVERIFY(pane->toPlainText().contains(QStringLiteral("\t2.")));
}

LOVERTA_WIDGET_TEST_MAIN(ChartPatternsPagesTest)
#include "tst_chartpatternspages.moc"
