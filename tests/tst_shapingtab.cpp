/*
 * Checks the decrease/increase page of the Morvane window against a table of expected objects:
 * each object's class, parent, geometry, caption and alignment, the order in which each parent
 * creates its widget children, fonts, starting field values and mode-button behaviour. Each test
 * function builds its own Morvane window and looks widgets up by object name, so the names in
 * pageObjects() must match the form exactly. init() resets the shared calc and calculation state
 * before every test. The retranslation tests send a LanguageChange event to the window, and with
 * BracketTranslator installed they check which captions are run through translation.
 */
#include "core/calcstate.h"
#include "support/widgettest.h"
#include "ui_morvane.h"
#include "window/morvane.h"

#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTextBrowser>
#include <QTranslator>

namespace {

// One object of the shaping page, in the order the form creates them.
struct PageObject
{
    // Looked up with findChildren, so it must be unique within the window.
    const char *name;
    // Compared with metaObject()->className(), so a subclass of the named class fails the check.
    const char *className;
    // Object name of the expected direct parent widget, compared with
    // parentWidget()->objectName().
    const char *parent;
    // Geometry relative to the parent, compared exactly.
    QRect geometry;
    const char *text;        // title or text set by retranslation; nullptr for none
    Qt::Alignment alignment; // labels and group boxes; 0 where it is not checked
};

// Shared by the table rows; right is what the right-hand captions of both boxes expect, centre is
// used for units, the "x" signs and the page frame.
const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment centre = Qt::AlignCenter;

// Built once and shared by every data function and test. Its order is also the creation order that
// childrenAreCreatedInPageOrder checks, so moving a row here means moving the widget in the form.
// groupBox_8 has an empty text rather than nullptr: its empty title is checked, but the
// translation loop skips it like the rows without text.
const QVector<PageObject> &pageObjects()
{
    static const QVector<PageObject> objects = {
        {"groupBox_7",
         "QGroupBox",
         "tab_2",
         {0, 0, 981, 481},
         "Расчет убавлений / прибавлений",
         centre},
        {"groupBox_9", "QGroupBox", "groupBox_7", {10, 80, 351, 141}, "Ряды", Qt::AlignLeft},
        {"label_49", "QLabel", "groupBox_9", {20, 60, 181, 27}, "Размер по рядам", right},
        {"doubleSpinBox_20", "QDoubleSpinBox", "groupBox_9", {210, 60, 81, 27}, nullptr, {}},
        {"label_51", "QLabel", "groupBox_9", {290, 60, 51, 27}, "См.", centre},
        {"doubleSpinBox_21", "QDoubleSpinBox", "groupBox_9", {110, 100, 81, 27}, nullptr, {}},
        {"label_52", "QLabel", "groupBox_9", {0, 100, 111, 27}, "Плотность:", centre},
        {"label_53", "QLabel", "groupBox_9", {290, 100, 51, 27}, "См.", centre},
        {"doubleSpinBox_28", "QDoubleSpinBox", "groupBox_9", {210, 100, 81, 27}, nullptr, {}},
        {"label_61", "QLabel", "groupBox_9", {190, 100, 21, 27}, "x", centre},
        {"label_48", "QLabel", "groupBox_9", {0, 20, 201, 27}, "Количество рядов", right},
        {"doubleSpinBox_19", "QDoubleSpinBox", "groupBox_9", {210, 20, 81, 27}, nullptr, {}},
        {"groupBox_10", "QGroupBox", "groupBox_7", {10, 230, 351, 251}, "Петли", Qt::AlignLeft},
        {"label_50", "QLabel", "groupBox_10", {0, 70, 231, 27}, "Начальное количество", right},
        {"label_54", "QLabel", "groupBox_10", {10, 100, 221, 27}, "Конечное количество", right},
        {"doubleSpinBox_22", "QDoubleSpinBox", "groupBox_10", {240, 70, 81, 27}, nullptr, {}},
        {"doubleSpinBox_23", "QDoubleSpinBox", "groupBox_10", {240, 100, 81, 27}, nullptr, {}},
        {"label_58", "QLabel", "groupBox_10", {10, 140, 221, 27}, "Начальный размер", right},
        {"label_59", "QLabel", "groupBox_10", {20, 170, 211, 27}, "Конечный размер", right},
        {"label_60", "QLabel", "groupBox_10", {0, 210, 101, 27}, "Плотность:", right},
        {"doubleSpinBox_25", "QDoubleSpinBox", "groupBox_10", {240, 140, 81, 27}, nullptr, {}},
        {"doubleSpinBox_26", "QDoubleSpinBox", "groupBox_10", {240, 170, 81, 27}, nullptr, {}},
        {"doubleSpinBox_27", "QDoubleSpinBox", "groupBox_10", {110, 210, 81, 27}, nullptr, {}},
        {"label_55", "QLabel", "groupBox_10", {290, 210, 51, 27}, "См.", centre},
        {"label_62", "QLabel", "groupBox_10", {190, 210, 21, 27}, "x", centre},
        {"doubleSpinBox_29", "QDoubleSpinBox", "groupBox_10", {210, 210, 81, 27}, nullptr, {}},
        {"label_56", "QLabel", "groupBox_10", {0, 30, 251, 27}, "Убавить/прибавить петель", right},
        {"doubleSpinBox_24", "QDoubleSpinBox", "groupBox_10", {260, 30, 81, 27}, nullptr, {}},
        {"pushButton_2", "QPushButton", "groupBox_7", {850, 30, 121, 41}, "Сброс", {}},
        {"textBrowser", "QTextBrowser", "groupBox_7", {370, 90, 601, 391}, nullptr, {}},
        {"groupBox_8", "QGroupBox", "groupBox_7", {10, 30, 681, 41}, "", Qt::AlignLeft},
        {"label_32", "QLabel", "groupBox_8", {0, 10, 121, 21}, "Изменения - ", centre},
        {"radioButton", "QRadioButton", "groupBox_8", {140, 10, 151, 21}, "Одна сторона,", {}},
        {"radioButton_2",
         "QRadioButton",
         "groupBox_8",
         {300, 10, 191, 21},
         "Елочкой по 2 петли,",
         {}},
        {"radioButton_3", "QRadioButton", "groupBox_8", {510, 10, 161, 21}, "На 2 стороны.", {}},
    };
    return objects;
}

// The text a widget shows as its caption: a group box title, a label or button text.
QString caption(QWidget *widget)
{
    // Group box, label and button are tried in turn; spin boxes and the text browser fall through
    // to the null string, which matches the rows whose text is nullptr.
    if (auto *box = qobject_cast<QGroupBox *>(widget))
        return box->title();
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    return QString();
}

// Returns nullptr when no child has that name or it is not a T. Callers use the result without
// checking it, so every name passed must exist.
template <typename T> T *widget(const Morvane &window, const char *name)
{
    return window.findChild<T *>(QLatin1String(name));
}

// Returned in table order: one side, herringbone, two sides. modeButtonsAreExclusive indexes into
// this list.
QList<QRadioButton *> shapingModeButtons(const Morvane &window)
{
    return {widget<QRadioButton>(window, "radioButton"),
            widget<QRadioButton>(window, "radioButton_2"),
            widget<QRadioButton>(window, "radioButton_3")};
}

// Puts every form text of the window in brackets, so a test can tell which
// texts go through translation.
class BracketTranslator : public QTranslator
{
public:
    // Reports non-empty because installTranslator returns false for an empty translator, and
    // modeStripTitleStaysEmptyAndUntranslated checks that result.
    bool isEmpty() const override { return false; }
    // Only the Morvane context is wrapped. A null string for any other context means no
    // translation, so those texts keep their source. Example: source text "x" in context Morvane
    // comes back as "[x]".
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "Morvane") != 0)
            return QString();
        return QLatin1Char('[') + QString::fromUtf8(sourceText) + QLatin1Char(']');
    }
};

// Delivered synchronously, so the window has retranslated its texts by the time this returns and
// the caller can check captions at once.
void sendLanguageChange(QWidget *window)
{
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(window, &change);
}

} // namespace

// The widgets of the decrease/increase page: what exists where, with which
// texts, and the starting state of its fields and mode buttons.
class ShapingTabTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test, so each window starts from the same shared state whatever the
    // previous test changed.
    void init()
    {
        calc = CalcState();
        resetCalculationState();
    }

    // One row per table entry, named by the object name. The row index is passed instead of the
    // struct, so PageObject needs no metatype.
    void objectHasClassParentPlaceAndText_data()
    {
        QTest::addColumn<int>("row");
        for (int row = 0; row < pageObjects().size(); ++row)
            QTest::newRow(pageObjects().at(row).name) << row;
    }

    void objectHasClassParentPlaceAndText()
    {
        QFETCH(int, row);
        const PageObject &expected = pageObjects().at(row);
        Morvane window;
        // findChildren rather than findChild, so a duplicated name fails the size check instead of
        // matching the first widget found.
        const auto found = window.findChildren<QWidget *>(QLatin1String(expected.name));
        QCOMPARE(found.size(), 1);
        QWidget *object = found.first();
        // QCOMPARE on two const char* compares the strings, not the pointers.
        QCOMPARE(object->metaObject()->className(), expected.className);
        QVERIFY(object->parentWidget());
        QCOMPARE(object->parentWidget()->objectName(), QLatin1String(expected.parent));
        QCOMPARE(object->geometry(), expected.geometry);
        // The empty title of groupBox_8 equals QString::fromUtf8(""), and a null string from
        // caption() equals QString(), so both kinds of row compare by content.
        QCOMPARE(caption(object), expected.text ? QString::fromUtf8(expected.text) : QString());
        // Alignment is checked only for labels and group boxes; the value given in the other rows
        // is ignored.
        if (auto *label = qobject_cast<QLabel *>(object))
            QCOMPARE(label->alignment(), expected.alignment);
        if (auto *box = qobject_cast<QGroupBox *>(object))
            QCOMPARE(box->alignment(), expected.alignment);
    }

    // Groups the table by parent. Parents keep their first-appearance order, with tab_2 seeded
    // first, and each parent's children keep table order. Example: groupBox_9 gets label_49
    // through doubleSpinBox_19, its eleven rows.
    void childrenAreCreatedInPageOrder_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QStringList>("children");
        QStringList parents{QStringLiteral("tab_2")};
        QHash<QString, QStringList> childrenOf;
        for (const PageObject &object : pageObjects()) {
            const QString parent = QLatin1String(object.parent);
            if (!parents.contains(parent))
                parents << parent;
            childrenOf[parent] << QLatin1String(object.name);
        }
        for (const QString &parent : qAsConst(parents))
            QTest::newRow(qPrintable(parent)) << parent << childrenOf.value(parent);
    }

    void childrenAreCreatedInPageOrder()
    {
        QFETCH(QString, parent);
        QFETCH(QStringList, children);
        Morvane window;
        auto *parentWidget = window.findChild<QWidget *>(parent);
        QVERIFY(parentWidget);
        // QObject::children() keeps the order in which the children were created.
        QStringList created;
        // Only widget children are compared, so non-widget QObject children of a parent don't
        // upset the order.
        for (QObject *child : parentWidget->children())
            if (child->isWidgetType())
                created << child->objectName();
        QCOMPARE(created, children);
    }

    // The tab must sit at index 1; modeStripTitleStaysEmptyAndUntranslated reads tabText(1) for
    // the same page.
    void pageIsTheSecondTab()
    {
        Morvane window;
        auto *tabs = widget<QTabWidget>(window, "tabWidget");
        QCOMPARE(tabs->indexOf(widget<QWidget>(window, "tab_2")), 1);
    }

    // Each row gives an object name and the expected bold, italic and underline flags.
    void fontsOfCaptionsAndModeButtons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("underline");
        QTest::newRow("page frame not bold") << "groupBox_7" << false << false << false;
        QTest::newRow("rows caption bold") << "label_48" << true << false << false;
        QTest::newRow("stitches caption bold") << "label_56" << true << false << false;
        QTest::newRow("changes label italic") << "label_32" << false << true << false;
        QTest::newRow("one side italic") << "radioButton" << false << true << false;
        QTest::newRow("herringbone italic") << "radioButton_2" << false << true << false;
        QTest::newRow("two sides italic") << "radioButton_3" << false << true << false;
        QTest::newRow("plain label") << "label_49" << false << false << false;
        QTest::newRow("group box") << "groupBox_10" << false << false << false;
    }

    void fontsOfCaptionsAndModeButtons()
    {
        QFETCH(QString, name);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(bool, underline);
        Morvane window;
        auto *object = window.findChild<QWidget *>(name);
        QVERIFY(object);
        const QFont font = object->font();
        QCOMPARE(font.bold(), bold);
        // Weight is checked as well as bold(), so a weight other than exactly Bold or Normal fails
        // even where bold() would pass.
        QCOMPARE(font.weight(), bold ? int(QFont::Bold) : int(QFont::Normal));
        QCOMPARE(font.italic(), italic);
        QCOMPARE(font.underline(), underline);
        // Every size follows the tab widget's 10 points.
        QCOMPARE(font.pointSize(), 10);
    }

    // The outer page frame is flat, while the mode strip inside it keeps its frame.
    void pageFrameIsFlat()
    {
        Morvane window;
        QVERIFY(widget<QGroupBox>(window, "groupBox_7")->isFlat());
        QVERIFY(!widget<QGroupBox>(window, "groupBox_8")->isFlat());
    }

    // Walks every spin box in the table. Only doubleSpinBox_28 and doubleSpinBox_29 start at 10:
    // they are the fields just after the "x" labels in the two density rows. Every other field
    // starts at 0.
    void numberFieldsStartAtZeroExceptDensityBases()
    {
        Morvane window;
        for (const PageObject &object : pageObjects()) {
            if (qstrcmp(object.className, "QDoubleSpinBox") != 0)
                continue;
            const bool densityBase = qstrcmp(object.name, "doubleSpinBox_28") == 0 ||
                                     qstrcmp(object.name, "doubleSpinBox_29") == 0;
            auto *field = widget<QDoubleSpinBox>(window, object.name);
            // The object name serves as the failure message, so a wrong start value names its
            // field.
            QVERIFY2(field->value() == (densityBase ? 10.0 : 0.0), object.name);
        }
    }

    // Exactly the first button starts checked.
    void oneSideModeStartsChecked()
    {
        Morvane window;
        const auto buttons = shapingModeButtons(window);
        QVERIFY(buttons.at(0)->isChecked());
        QVERIFY(!buttons.at(1)->isChecked());
        QVERIFY(!buttons.at(2)->isChecked());
        for (QRadioButton *button : buttons) {
            // Auto-exclusive with no QButtonGroup: the three buttons exclude each other because
            // they share the parent groupBox_8.
            QVERIFY(button->autoExclusive());
            QVERIFY(!button->group());
        }
    }

    void modeButtonsAreExclusive_data()
    {
        // Index into shapingModeButtons().
        QTest::addColumn<int>("chosen");
        QTest::newRow("one side") << 0;
        QTest::newRow("herringbone") << 1;
        QTest::newRow("two sides") << 2;
    }

    void modeButtonsAreExclusive()
    {
        QFETCH(int, chosen);
        Morvane window;
        const auto buttons = shapingModeButtons(window);
        // Start from another button than the chosen one.
        buttons.at((chosen + 1) % 3)->setChecked(true);
        buttons.at(chosen)->setChecked(true);
        for (int i = 0; i < buttons.size(); ++i)
            QCOMPARE(buttons.at(i)->isChecked(), i == chosen);
        // The checked button of an exclusive set cannot be unchecked.
        buttons.at(chosen)->setChecked(false);
        QVERIFY(buttons.at(chosen)->isChecked());
    }

    // Changes values, mode, instructions and one caption, then retranslates. Only the caption is
    // expected back at its form text; everything else must survive.
    void languageChangeKeepsValuesModeAndInstructions()
    {
        Morvane window;
        auto *rows = widget<QDoubleSpinBox>(window, "doubleSpinBox_19");
        auto *rowDensityBase = widget<QDoubleSpinBox>(window, "doubleSpinBox_28");
        rowDensityBase->setValue(12.5);
        rows->setValue(48);
        widget<QRadioButton>(window, "radioButton_3")->setChecked(true);
        auto *instructions = widget<QTextBrowser>(window, "textBrowser");
        instructions->setText(QStringLiteral("instructions"));
        auto *rowsCaption = widget<QLabel>(window, "label_48");
        rowsCaption->setText(QStringLiteral("changed"));

        sendLanguageChange(&window);

        // Retranslation overwrote the "changed" text set above.
        QCOMPARE(rowsCaption->text(), QString::fromUtf8("Количество рядов"));
        QCOMPARE(rows->value(), 48.0);
        QCOMPARE(rowDensityBase->value(), 12.5);
        QVERIFY(widget<QRadioButton>(window, "radioButton_3")->isChecked());
        QVERIFY(!widget<QRadioButton>(window, "radioButton")->isChecked());
        QCOMPARE(instructions->toPlainText(), QStringLiteral("instructions"));
    }

    void modeStripTitleStaysEmptyAndUntranslated()
    {
        Morvane window;
        auto *strip = widget<QGroupBox>(window, "groupBox_8");
        QVERIFY(strip->title().isEmpty());
        strip->setTitle(QStringLiteral("leftover"));
        // A title set at run time is cleared by retranslation, because the form's text for this
        // strip is empty.
        sendLanguageChange(&window);
        QVERIFY(strip->title().isEmpty());

        // With a translator that changes every text of the form, the strip's
        // title still stays empty, while every other caption of the page is
        // translated.
        BracketTranslator translator;
        // Installed translators are asked first, so this one wraps every form text on the next
        // LanguageChange.
        QVERIFY(QCoreApplication::installTranslator(&translator));
        sendLanguageChange(&window);
        QVERIFY(strip->title().isEmpty());
        for (const PageObject &object : pageObjects()) {
            // Skips rows with no text and the empty groupBox_8 title, which stays empty.
            if (!object.text || !*object.text)
                continue;
            const QString expected =
                QLatin1Char('[') + QString::fromUtf8(object.text) + QLatin1Char(']');
            QCOMPARE(caption(widget<QWidget>(window, object.name)), expected);
        }
        auto *tabs = widget<QTabWidget>(window, "tabWidget");
        // The page's tab title is a form text too, so it is bracketed.
        QCOMPARE(tabs->tabText(1), QString::fromUtf8("[Убавить / Прибавить]"));

        // After removal and another retranslation, the source texts come back; label_32 serves as
        // the sample.
        QCoreApplication::removeTranslator(&translator);
        sendLanguageChange(&window);
        QCOMPARE(caption(widget<QWidget>(window, "label_32")), QString::fromUtf8("Изменения - "));
        QVERIFY(strip->title().isEmpty());
    }
};

LOVERTA_WIDGET_TEST_MAIN(ShapingTabTest)
#include "tst_shapingtab.moc"
