/*
 * Checks the first tab of the Morvane window against the samplePage table and several page-wide
 * rules. The table gives, for each object, its class, parent, geometry, alignment and text, in
 * creation order. The tests check those properties, the order of each parent's children, that the
 * page is the first and current tab, the frames of the output labels, the range and rounding of
 * the number fields, the fonts, and the reset on a language change. Most tests build their own
 * Morvane and look widgets up by object name. That makes the table's name column the only link
 * between the data and the form. The helpers textOf and alignmentOf read a property according to
 * the widget's class, and objectsOfClass picks table entries by exact class name.
 */
#include "core/calcstate.h"
#include "support/widgettest.h"
#include "ui_morvane.h"
#include "window/morvane.h"

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <vector>

// The first page, calculation by the sample: every object with its class,
// parent, place, alignment and text, the order in which the form creates
// them, the output fields and the number fields.

namespace {

// Values are compared as ints with the widget's alignment. Unchecked (0) tells pageObjects to skip
// the comparison, as it does for the reset button.
enum Alignment : int {
    Unchecked = 0,
    Centre = Qt::AlignCenter,
    Left = Qt::AlignLeft | Qt::AlignVCenter,
    Right = Qt::AlignRight | Qt::AlignVCenter,
    // Expected for every group box except groupBox_3, whose title is centred.
    TitleLeft = Qt::AlignLeft, // a group box title's own alignment
};

// A plain aggregate, so that table rows can be brace-initialised; pageObjects_data turns it into a
// QRect relative to the parent.
struct Box
{
    int x, y, width, height;
};

// One table row per widget. The name is both the data tag of the row and the key passed to
// findChild, so it must match the form's objectName exactly.
struct PageObject
{
    const char *name;
    const char *className;
    // Compared with parentWidget()->objectName(), so it names the direct parent and not the page.
    const char *parent;
    Box geometry;
    int alignment;    // label text, number field text or group box title
    const char *text; // nullptr: the form gives the object no text
};

// In creation order; the children of each parent come in the order in which
// the form creates them.
// clang-format off
const PageObject samplePage[] = {
    // The given sample and the reset button.
    {"groupBox_6", "QGroupBox", "tab", {620, 70, 351, 111}, TitleLeft, "Заданный образец"},
    {"doubleSpinBox_7", "QDoubleSpinBox", "groupBox_6", {30, 30, 81, 27}, Right, nullptr},
    {"label_9", "QLabel", "groupBox_6", {120, 30, 91, 27}, Centre, "Петель в"},
    {"doubleSpinBox_8", "QDoubleSpinBox", "groupBox_6", {30, 70, 81, 27}, Right, nullptr},
    {"label_10", "QLabel", "groupBox_6", {120, 70, 91, 27}, Centre, "Рядов в"},
    {"doubleSpinBox_9", "QDoubleSpinBox", "groupBox_6", {210, 30, 81, 27}, Right, nullptr},
    {"doubleSpinBox_10", "QDoubleSpinBox", "groupBox_6", {210, 70, 81, 27}, Right, nullptr},
    {"label_11", "QLabel", "groupBox_6", {290, 30, 51, 27}, Centre, "См."},
    {"label_12", "QLabel", "groupBox_6", {290, 70, 51, 27}, Centre, "См."},
    {"pushButton", "QPushButton", "tab", {860, 20, 111, 41}, Unchecked, "Сброс"},
    // Calculation by the knitted sample.
    {"groupBox", "QGroupBox", "tab", {10, 220, 401, 231}, TitleLeft, "Расчет по связанному образцу"},
    {"doubleSpinBox_17", "QDoubleSpinBox", "groupBox", {20, 180, 81, 27}, Right, nullptr},
    {"label_18", "QLabel", "groupBox", {20, 100, 81, 18}, Centre, "Петли"},
    {"label_26", "QLabel", "groupBox", {300, 40, 81, 21}, Centre, "Рядов"},
    {"doubleSpinBox_15", "QDoubleSpinBox", "groupBox", {20, 60, 81, 27}, Right, nullptr},
    {"doubleSpinBox_16", "QDoubleSpinBox", "groupBox", {20, 120, 81, 27}, Right, nullptr},
    {"outputWidget_2", "QLabel", "groupBox", {160, 60, 81, 27}, Right, "0"},
    {"label_19", "QLabel", "groupBox", {20, 160, 81, 18}, Centre, "Ряды"},
    {"label_20", "QLabel", "groupBox", {100, 60, 61, 27}, Centre, "См.="},
    {"outputWidget_5", "QLabel", "groupBox", {160, 180, 81, 27}, Right, "0"},
    {"label_22", "QLabel", "groupBox", {250, 180, 51, 27}, Left, "См."},
    {"outputWidget_3", "QLabel", "groupBox", {300, 60, 81, 27}, Right, "0"},
    {"outputWidget_4", "QLabel", "groupBox", {160, 120, 81, 27}, Right, "0"},
    {"label_21", "QLabel", "groupBox", {250, 120, 51, 27}, Left, "См."},
    {"label_57", "QLabel", "groupBox", {240, 60, 61, 27}, Centre, "или"},
    {"label_25", "QLabel", "groupBox", {160, 40, 81, 20}, Centre, "Петель"},
    {"label_17", "QLabel", "groupBox", {20, 40, 81, 21}, Centre, "Размер"},
    {"label_24", "QLabel", "groupBox", {100, 120, 61, 27}, Centre, "="},
    {"label_27", "QLabel", "groupBox", {100, 180, 61, 27}, Centre, "="},
    // The knitted sample and its density.
    {"groupBox_2", "QGroupBox", "tab", {10, 60, 571, 131}, TitleLeft, "Связанный образец"},
    {"groupBox_5", "QGroupBox", "groupBox_2", {330, 10, 231, 111}, TitleLeft, "Плотность"},
    {"label_5", "QLabel", "groupBox_5", {90, 30, 81, 27}, Centre, "Петель в"},
    {"label_6", "QLabel", "groupBox_5", {90, 70, 81, 27}, Centre, "Рядов в"},
    {"label_7", "QLabel", "groupBox_5", {170, 30, 61, 27}, Centre, "10 См."},
    {"label_8", "QLabel", "groupBox_5", {170, 70, 61, 27}, Centre, "10 См."},
    {"outputWidget", "QLabel", "groupBox_5", {10, 30, 81, 27}, Right, "0"},
    {"outputWidget_1", "QLabel", "groupBox_5", {10, 70, 81, 27}, Right, "0"},
    {"doubleSpinBox_3", "QDoubleSpinBox", "groupBox_2", {190, 40, 81, 27}, Right, nullptr},
    {"label_3", "QLabel", "groupBox_2", {280, 40, 51, 27}, Left, "См."},
    {"doubleSpinBox_4", "QDoubleSpinBox", "groupBox_2", {190, 80, 81, 27}, Right, nullptr},
    {"label_4", "QLabel", "groupBox_2", {280, 80, 51, 27}, Left, "См."},
    {"doubleSpinBox", "QDoubleSpinBox", "groupBox_2", {20, 40, 81, 27}, Right, nullptr},
    {"label", "QLabel", "groupBox_2", {100, 40, 91, 27}, Centre, "Петель в"},
    {"doubleSpinBox_2", "QDoubleSpinBox", "groupBox_2", {20, 80, 81, 27}, Right, nullptr},
    {"label_2", "QLabel", "groupBox_2", {100, 80, 91, 27}, Centre, "Рядов в"},
    // Conversion from the given sample to the knitted one.
    {"groupBox_3", "QGroupBox", "tab", {440, 200, 531, 271}, Centre, "Пересчет с заданного образца на связанный"},
    {"groupBox_4", "QGroupBox", "groupBox_3", {10, 40, 111, 221}, TitleLeft, "Дано"},
    {"doubleSpinBox_11", "QDoubleSpinBox", "groupBox_4", {20, 50, 81, 27}, Right, nullptr},
    {"doubleSpinBox_12", "QDoubleSpinBox", "groupBox_4", {20, 110, 81, 27}, Right, nullptr},
    {"doubleSpinBox_13", "QDoubleSpinBox", "groupBox_4", {20, 180, 81, 27}, Right, nullptr},
    {"label_13", "QLabel", "groupBox_4", {0, 30, 111, 20}, Centre, "Петли"},
    {"label_14", "QLabel", "groupBox_4", {0, 90, 111, 21}, Centre, "Ряды"},
    {"label_15", "QLabel", "groupBox_4", {0, 160, 111, 21}, Centre, "Размер См."},
    {"label_16", "QLabel", "groupBox_3", {270, 90, 91, 27}, Centre, "Вяжите"},
    {"label_29", "QLabel", "groupBox_3", {450, 90, 71, 27}, Left, "петель "},
    {"label_30", "QLabel", "groupBox_3", {450, 150, 71, 27}, Left, "рядов"},
    {"label_31", "QLabel", "groupBox_3", {150, 190, 141, 21}, Centre, "Ширина (петли)"},
    {"label_33", "QLabel", "groupBox_3", {300, 190, 131, 21}, Centre, "Длина (ряды)"},
    {"label_35", "QLabel", "groupBox_3", {220, 90, 51, 27}, Centre, "См."},
    {"label_36", "QLabel", "groupBox_3", {220, 150, 51, 27}, Centre, "См."},
    {"label_37", "QLabel", "groupBox_3", {270, 220, 51, 27}, Centre, "См."},
    {"label_38", "QLabel", "groupBox_3", {410, 220, 51, 27}, Left, "См."},
    {"outputWidget_6", "QLabel", "groupBox_3", {360, 90, 81, 27}, Right, "0"},
    {"outputWidget_7", "QLabel", "groupBox_3", {140, 90, 81, 27}, Right, "0"},
    {"outputWidget_8", "QLabel", "groupBox_3", {360, 150, 81, 27}, Right, "0"},
    {"outputWidget_9", "QLabel", "groupBox_3", {140, 150, 81, 27}, Right, "0"},
    {"outputWidget_10", "QLabel", "groupBox_3", {190, 220, 81, 27}, Right, "0"},
    {"outputWidget_11", "QLabel", "groupBox_3", {320, 220, 81, 27}, Right, "0"},
    {"label_45", "QLabel", "groupBox_3", {270, 150, 91, 27}, Centre, "Вяжите"},
    // The hint sets no alignment of its own and keeps QLabel's left one.
    {"label_34", "QLabel", "groupBox_3", {120, 20, 311, 21}, Left, "Вначале введите параметры образцов"},
    {"label_23", "QLabel", "groupBox_3", {120, 220, 71, 27}, Centre, "будет"},
};
// clang-format on

QString textOf(const QWidget *widget)
{
    // The QLabel cast is tried first; group boxes give their title. Spin boxes match none of the
    // casts and give a null QString, which equals the null QString that pageObjects_data makes
    // from a nullptr text.
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *groupBox = qobject_cast<const QGroupBox *>(widget))
        return groupBox->title();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    return QString();
}

// Spin boxes are reached through QAbstractSpinBox. Any other class, such as QPushButton, gives
// Unchecked.
int alignmentOf(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return int(label->alignment());
    if (auto *groupBox = qobject_cast<const QGroupBox *>(widget))
        return int(groupBox->alignment());
    if (auto *spinBox = qobject_cast<const QAbstractSpinBox *>(widget))
        return int(spinBox->alignment());
    return Unchecked;
}

// Matches the class name exactly with qstrcmp, so subclasses are not included. The returned
// pointers point into the static table and stay valid for the whole run.
std::vector<const PageObject *> objectsOfClass(const char *className)
{
    std::vector<const PageObject *> found;
    for (const PageObject &object : samplePage) {
        if (qstrcmp(object.className, className) == 0)
            found.push_back(&object);
    }
    return found;
}

} // namespace

class SampleTabTest : public QObject
{
    Q_OBJECT

private slots:
    // Only the shared calc state is reset; each test builds its own window.
    void init() { calc = CalcState(); }

    void pageObjects_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QString>("text");
        // One row per table entry, tagged with the object name that pageObjects reads back through
        // currentDataTag.
        for (const PageObject &object : samplePage) {
            const Box &box = object.geometry;
            QTest::newRow(object.name)
                << QString::fromLatin1(object.className) << QString::fromLatin1(object.parent)
                << QRect(box.x, box.y, box.width, box.height) << object.alignment
                << (object.text ? QString::fromUtf8(object.text) : QString());
        }
    }

    void pageObjects()
    {
        QFETCH(QString, className);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(int, alignment);
        QFETCH(QString, text);
        Morvane window;
        // The data tag is the object name, and the search covers the whole window.
        auto *widget = window.findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(widget);
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
        // Checked first, so the parent name comparison never dereferences null.
        QVERIFY(widget->parentWidget());
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        // geometry() is relative to the parent widget, matching the table's coordinates.
        QCOMPARE(widget->geometry(), geometry);
        QCOMPARE(textOf(widget), text);
        // Skipped for Unchecked rows; every other row compares the full flag set, including the
        // vertical part.
        if (alignment != Unchecked)
            QCOMPARE(alignmentOf(widget), alignment);
        // Every listed object must start enabled.
        QVERIFY(widget->isEnabled());
    }

    // The form creates each parent's children in this order, so the order of
    // QObject::children() shows the creation order.
    void childrenInCreationOrder_data()
    {
        QTest::addColumn<QStringList>("children");
        // Parents are collected in order of first appearance, without duplicates. For this table
        // that gives tab, groupBox_6, groupBox, groupBox_2, groupBox_5, groupBox_3 and groupBox_4,
        // one data row each.
        QStringList parents;
        for (const PageObject &object : samplePage) {
            const QString parent = QString::fromLatin1(object.parent);
            if (!parents.contains(parent))
                parents << parent;
        }
        for (const QString &parent : parents) {
            QStringList children;
            // Children keep table order, which is the creation order the form must reproduce.
            for (const PageObject &object : samplePage) {
                if (parent == QLatin1String(object.parent))
                    children << QString::fromLatin1(object.name);
            }
            // The row tag is the parent's name, which the test uses to find the parent widget.
            QTest::newRow(qPrintable(parent)) << children;
        }
    }

    void childrenInCreationOrder()
    {
        QFETCH(QStringList, children);
        Morvane window;
        auto *parent = window.findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(parent);
        QStringList actual;
        // children() returns every QObject child, not only listed widgets. Any unlisted child,
        // such as a layout or an extra widget, therefore makes the lists differ. For tab, the list
        // must be exactly groupBox_6, pushButton, groupBox, groupBox_2 and groupBox_3.
        for (const QObject *child : parent->children())
            actual << child->objectName();
        QCOMPARE(actual, children);
    }

    void pageIsTheFirstTab()
    {
        Morvane window;
        auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        auto *page = window.findChild<QWidget *>(QStringLiteral("tab"));
        QVERIFY(tabs && page);
        // The page must sit at index 0 and also be the tab shown when the window opens.
        QCOMPARE(tabs->indexOf(page), 0);
        QCOMPARE(tabs->currentWidget(), page);
    }

    // Twelve framed output fields; every other label has no frame.
    void onlyOutputFieldsAreFramed()
    {
        Morvane window;
        int framed = 0;
        // Only labels from the table are checked; outputs are told apart by their name prefix.
        for (const PageObject *object : objectsOfClass("QLabel")) {
            auto *label = window.findChild<QLabel *>(QString::fromLatin1(object->name));
            QVERIFY2(label, object->name);
            // The prefix covers both outputWidget and outputWidget_1 through outputWidget_11.
            if (QByteArray(object->name).startsWith("outputWidget")) {
                ++framed;
                QVERIFY2(label->frameShape() == QFrame::Box, object->name);
                QVERIFY2(label->frameShadow() == QFrame::Sunken, object->name);
                QCOMPARE(label->text(), QStringLiteral("0"));
            } else {
                QVERIFY2(label->frameShape() == QFrame::NoFrame, object->name);
            }
        }
        // outputWidget plus outputWidget_1 to outputWidget_11 make 12, so a renamed output label
        // fails this count.
        QCOMPARE(framed, 12);
    }

    void numberFieldsStartAtZeroWithTwoDecimals()
    {
        Morvane window;
        const auto fields = objectsOfClass("QDoubleSpinBox");
        // Fourteen spin boxes in the table: four in groupBox_6, three in groupBox, four in
        // groupBox_2 and three in groupBox_4.
        QCOMPARE(int(fields.size()), 14);
        for (const PageObject *object : fields) {
            auto *field = window.findChild<QDoubleSpinBox *>(QString::fromLatin1(object->name));
            QVERIFY2(field, object->name);
            QCOMPARE(field->minimum(), 0.0);
            QCOMPARE(field->maximum(), 1999.99);
            QCOMPARE(field->decimals(), 2);
            QCOMPARE(field->singleStep(), 1.0);
            QCOMPARE(field->value(), 0.0);
            // Matches the Right value in the table, including the vertical-centre flag.
            QCOMPARE(int(field->alignment()), int(Right));
        }
    }

    void numberFieldKeepsItsRange_data()
    {
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("held");
        // QDoubleSpinBox::setValue bounds the value to the range and rounds it to the field's
        // decimals. So 5000 is held as 1999.99, -3 as 0, and 12.346 as 12.35.
        QTest::newRow("inside") << 12.5 << 12.5;
        QTest::newRow("largest") << 1999.99 << 1999.99;
        QTest::newRow("above the maximum") << 5000.0 << 1999.99;
        QTest::newRow("negative") << -3.0 << 0.0;
        QTest::newRow("third decimal rounds") << 12.346 << 12.35;
    }

    void numberFieldKeepsItsRange()
    {
        QFETCH(double, typed);
        QFETCH(double, held);
        Morvane window;
        for (const PageObject *object : objectsOfClass("QDoubleSpinBox")) {
            auto *field = window.findChild<QDoubleSpinBox *>(QString::fromLatin1(object->name));
            QVERIFY2(field, object->name);
            // Every field of the same window gets the same typed value, so each field's own range
            // and decimals are checked.
            field->setValue(typed);
            QCOMPARE(field->value(), held);
        }
    }

    // Only the hint at the top of the conversion group is smaller.
    void fontsAreTenPointsExceptTheHint()
    {
        Morvane window;
        for (const PageObject &object : samplePage) {
            auto *widget = window.findChild<QWidget *>(QString::fromLatin1(object.name));
            QVERIFY2(widget, object.name);
            // label_34 expects 9 points; every other table object, labels and fields alike,
            // expects 10 and not bold.
            const int expected = qstrcmp(object.name, "label_34") == 0 ? 9 : 10;
            QVERIFY2(widget->font().pointSize() == expected, object.name);
            QVERIFY2(!widget->font().bold(), object.name);
        }
    }

    void languageChangeResetsOutputsAndKeepsInputs()
    {
        Morvane window;
        auto *stitches = window.findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBox"));
        auto *sampleWidth = window.findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBox_3"));
        QVERIFY(stitches && sampleWidth);
        // Inputs get nonzero values before the event, so the test can show that they survive it.
        stitches->setValue(22);
        sampleWidth->setValue(10);
        // Searches the whole window, so a count of 12 also means that no widget outside the page
        // carries an output name.
        const auto outputs = window.findChildren<QLabel *>(
            QRegularExpression(QStringLiteral("^outputWidget(_\\d+)?$")));
        QCOMPARE(outputs.size(), 12);
        for (QLabel *output : outputs)
            output->setText(QStringLiteral("12.5"));

        QEvent change(QEvent::LanguageChange);
        // sendEvent delivers the event synchronously, so the checks below see its effects at once.
        QApplication::sendEvent(&window, &change);

        for (QLabel *output : outputs)
            QCOMPARE(output->text(), QStringLiteral("0"));
        QCOMPARE(stitches->value(), 22.0);
        QCOMPARE(sampleWidth->value(), 10.0);
        auto *label29 = window.findChild<QLabel *>(QStringLiteral("label_29"));
        QVERIFY(label29);
        // The fixed label must get back its form text, trailing space included, after the language
        // change.
        QCOMPARE(label29->text(), QString::fromUtf8("петель "));
    }
};

// These tests build windows, so they use the main macro from support/widgettest.h instead of the
// GUI-less one.
LOVERTA_WIDGET_TEST_MAIN(SampleTabTest)
#include "tst_sampletab.moc"
