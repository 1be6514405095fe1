/*
 * Drives the Morvane window through its widgets, found by object name, and checks the shared
 * calculator state `calc`, the output labels and the text panes after each action. Before every
 * test, init() resets `calc` and the mode texts and builds a new window; cleanup() destroys it, so
 * no test sees another's values. Data-driven tests carry pointers to CalcState members
 * (DoubleField, IntField), so one test body can check many fields. The tests follow values as they
 * pass from the sample tab to the shaping tab and on to the chart fields, and check that resets
 * run only the slots whose fields actually change.
 */
#include "core/calcstate.h"
#include "support/planchecks.h"
#include "support/widgettest.h"
#include "ui_morvane.h"
#include "window/morvane.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTextBrowser>

#include <memory>

using DoubleField = double CalcState::*;
using IntField = int CalcState::*;
// QTest::addColumn and QFETCH store column values as QVariant, so both member-pointer types must
// be registered as metatypes, or the data functions below do not compile.
Q_DECLARE_METATYPE(DoubleField)
Q_DECLARE_METATYPE(IntField)

// The window driven through its widgets by object name, as a user would:
// values set on the number fields, buttons clicked, tabs switched.
class WiringTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test, so `calc`, the mode texts and the window all start again from their
    // start values.
    void init();
    void cleanup();

    void slotsInDeclarationOrder();
    void everyNumberFieldStoresItsValue_data();
    void everyNumberFieldStoresItsValue();
    void modeButtonsSelectTheirMode_data();
    void modeButtonsSelectTheirMode();
    void modeButtonRebuildsTextOnceAndChangesNoField();

    void sampleGaugeReachesTheShapingTab();
    void sampleGaugeSetsTheBaseBackToTen();
    void sampleRowGaugeReturnsChartToTextMode();
    void sampleOutputsFollowTheirInputs();
    void sampleResetRunsEveryChangedField();
    void sampleResetOfZerosRunsNothing();

    void endCountChainsThroughSizeAndChange();
    void changeLargerThanStartClampsEndToZero();
    void rowChainsThroughDensity_data();
    void rowChainsThroughDensity();
    void countsStayWhileTheirSizesRound();
    void densityGivesTheChangeOfTheCountsShown_data();
    void densityGivesTheChangeOfTheCountsShown();
    void boundedFieldsHoldTheirBoundInTheState();
    void shapingResetAfterAPlan();
    void shapingResetOfStartValuesRunsNoField();

    void chartFieldsSwitchToChartModeOnlyOnTheChartTab();
    void shapingChangeReturnsChartToTextMode();
    void togglesFlipAndFlipBack_data();
    void togglesFlipAndFlipBack();
    void printButtonStaysDisabled();

    void patternFieldsRebuildTheRepeatText();
    void repeatResetRunsOnlyChangedFields();
    void transitionResetSelectsPatternCountMode();
    void transitionResetOfZerosOnlySetsTheMode();

private:
    // Finds a descendant of the window by object name, at any depth. A missing name calls qFatal,
    // which stops the whole run and reports the name, instead of letting a test act on a null
    // pointer.
    template <typename T> T *widget(const char *name) const
    {
        T *found = window->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no widget %s", name);
        return found;
    }
    QDoubleSpinBox *field(const char *name) const { return widget<QDoubleSpinBox>(name); }
    QString output(const char *name) const { return widget<QLabel>(name)->text(); }
    QString pane(const char *name) const { return widget<QTextBrowser>(name)->toPlainText(); }
    // Tests switch tabs here because the chart fields enter chart mode only when index 2 is the
    // current tab, and a shaping field typed on index 1 leaves chart mode.
    void showTab(int index) { widget<QTabWidget>("tabWidget")->setCurrentIndex(index); }

    // The first worked example of the shaping tab: stitch density 20 per
    // 10 cm and a start count of 100, so the start size is 50 cm.
    void enterStitchDensityAndStart();

    // Held by unique_ptr so that cleanup() can destroy the window and init() can build a fresh one
    // for the next test.
    std::unique_ptr<Morvane> window;
};

void WiringTest::init()
{
    // The state is reset before the window is constructed, so the new window is built from start
    // values and not from the previous test's leftovers.
    calc = CalcState();
    setOneSideModeTexts();
    window = std::make_unique<Morvane>();
}

void WiringTest::cleanup()
{
    window.reset();
}

void WiringTest::enterStitchDensityAndStart()
{
    field("doubleSpinBox_27")->setValue(20);
    field("doubleSpinBox_22")->setValue(100);
    // Checks the setup's own result, 100 / 20 × 10 = 50, so a test built on this helper fails here
    // if the conversion changes, not later in an unrelated comparison.
    QCOMPARE(field("doubleSpinBox_25")->value(), 50.0);
}

void WiringTest::slotsInDeclarationOrder()
{
    // The window's meta-object lists its 45 slots in this order, each named
    // for the widget and signal it is connected to by name.
    const QStringList expected = {
        "on_pushButton_9_clicked()",
        "on_pushButton_4_clicked()",
        "on_pushButton_2_clicked()",
        "on_pushButton_clicked()",
        "on_doubleSpinBox_32_valueChanged(double)",
        "on_doubleSpinBox_18_valueChanged(double)",
        "on_radioButton_6_clicked()",
        "on_radioButton_5_clicked()",
        "on_radioButton_4_clicked()",
        "on_doubleSpinBox_14_valueChanged(double)",
        "on_doubleSpinBox_6_valueChanged(double)",
        "on_doubleSpinBox_5_valueChanged(double)",
        "on_doubleSpinBox_31_valueChanged(double)",
        "on_doubleSpinBox_30_valueChanged(double)",
        "on_pushButton_7_clicked()",
        "on_pushButton_6_clicked()",
        "on_doubleSpinBox_29_valueChanged(double)",
        "on_doubleSpinBox_27_valueChanged(double)",
        "on_doubleSpinBox_26_valueChanged(double)",
        "on_doubleSpinBox_25_valueChanged(double)",
        "on_doubleSpinBox_23_valueChanged(double)",
        "on_doubleSpinBox_22_valueChanged(double)",
        "on_doubleSpinBox_24_valueChanged(double)",
        "on_radioButton_3_clicked()",
        "on_radioButton_2_clicked()",
        "on_radioButton_clicked()",
        "on_pushButton_5_clicked()",
        "on_doubleSpinBox_28_valueChanged(double)",
        "on_doubleSpinBox_21_valueChanged(double)",
        "on_doubleSpinBox_20_valueChanged(double)",
        "on_doubleSpinBox_19_valueChanged(double)",
        "on_doubleSpinBox_13_valueChanged(double)",
        "on_doubleSpinBox_12_valueChanged(double)",
        "on_doubleSpinBox_11_valueChanged(double)",
        "on_doubleSpinBox_10_valueChanged(double)",
        "on_doubleSpinBox_8_valueChanged(double)",
        "on_doubleSpinBox_9_valueChanged(double)",
        "on_doubleSpinBox_7_valueChanged(double)",
        "on_doubleSpinBox_17_valueChanged(double)",
        "on_doubleSpinBox_16_valueChanged(double)",
        "on_doubleSpinBox_15_valueChanged(double)",
        "on_doubleSpinBox_4_valueChanged(double)",
        "on_doubleSpinBox_2_valueChanged(double)",
        "on_doubleSpinBox_3_valueChanged(double)",
        "on_doubleSpinBox_valueChanged(double)",
    };
    // Methods from methodOffset() on are the ones Morvane declares itself, without QWidget's. Any
    // signal or public method added to Morvane therefore fails the type or access check, and the
    // list comparison also catches a reordering.
    const QMetaObject &meta = Morvane::staticMetaObject;
    QStringList declared;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        // QCOMPARE returns from the test at the first method that does not match, so only the
        // first wrong method is reported.
        QCOMPARE(method.methodType(), QMetaMethod::Slot);
        QCOMPARE(method.access(), QMetaMethod::Private);
        declared << QString::fromLatin1(method.methodSignature());
    }
    QCOMPARE(declared, expected);
}

void WiringTest::everyNumberFieldStoresItsValue_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<DoubleField>("stored");

    // Pairs each spin box name with the CalcState member its valueChanged slot should write. Each
    // entry becomes one data row named after the widget.
    const struct
    {
        const char *name;
        double CalcState::*stored;
    } fields[] = {
        {"doubleSpinBox", &CalcState::swatchStitches},
        {"doubleSpinBox_2", &CalcState::swatchRows},
        {"doubleSpinBox_3", &CalcState::swatchWidthCm},
        {"doubleSpinBox_4", &CalcState::swatchHeightCm},
        {"doubleSpinBox_5", &CalcState::patternStitches},
        {"doubleSpinBox_6", &CalcState::patternRepeat},
        {"doubleSpinBox_7", &CalcState::givenSampleStitches},
        {"doubleSpinBox_8", &CalcState::givenSampleRows},
        {"doubleSpinBox_9", &CalcState::givenSampleWidthCm},
        {"doubleSpinBox_10", &CalcState::givenSampleHeightCm},
        {"doubleSpinBox_11", &CalcState::givenStitches},
        {"doubleSpinBox_12", &CalcState::givenRows},
        {"doubleSpinBox_13", &CalcState::givenSizeCm},
        {"doubleSpinBox_14", &CalcState::patternExtra},
        {"doubleSpinBox_15", &CalcState::sizeCmInput},
        {"doubleSpinBox_16", &CalcState::stitchesInput},
        {"doubleSpinBox_17", &CalcState::rowsInput},
        {"doubleSpinBox_18", &CalcState::trans1Stitches},
        {"doubleSpinBox_19", &CalcState::shapeRows},
        {"doubleSpinBox_20", &CalcState::shapeRowsCm},
        {"doubleSpinBox_21", &CalcState::shapeRowDensity},
        {"doubleSpinBox_22", &CalcState::shapeStartStitches},
        {"doubleSpinBox_23", &CalcState::shapeEndStitches},
        {"doubleSpinBox_24", &CalcState::shapeDelta},
        {"doubleSpinBox_25", &CalcState::shapeStartCm},
        {"doubleSpinBox_26", &CalcState::shapeEndCm},
        {"doubleSpinBox_27", &CalcState::shapeStitchDensity},
        {"doubleSpinBox_28", &CalcState::shapeRowDensityBase},
        {"doubleSpinBox_29", &CalcState::shapeStitchDensityBase},
        {"doubleSpinBox_30", &CalcState::chartRows},
        {"doubleSpinBox_31", &CalcState::chartDelta},
        {"doubleSpinBox_32", &CalcState::trans2Value},
    };
    for (const auto &f : fields)
        QTest::newRow(f.name) << QString::fromLatin1(f.name) << f.stored;
}

void WiringTest::everyNumberFieldStoresItsValue()
{
    // A slot that lost its widget (a renamed object) leaves the state at its
    // start value.
    QFETCH(QString, name);
    QFETCH(DoubleField, stored);
    // valueChanged fires only when the value actually changes. The field values the reset tests
    // expect are 0, or 10 for the two base fields, and 7 differs from both, so this call does run
    // the slot.
    field(qPrintable(name))->setValue(7);
    // Reads the member through the fetched pointer. If this slot wrote to a different member, this
    // member keeps its start value and the comparison fails.
    QCOMPARE(calc.*stored, 7.0);
}

void WiringTest::modeButtonsSelectTheirMode_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<IntField>("flag");
    // The number of sides the mode sets in sidesCount. 0 marks the three transition modes, for
    // which all three side flags must stay 0.
    QTest::addColumn<int>("sides");

    QTest::newRow("herringbone") << "radioButton_2" << &CalcState::modeHerringbone << 2;
    QTest::newRow("two sides") << "radioButton_3" << &CalcState::modeTwoSides << 2;
    QTest::newRow("one side") << "radioButton" << &CalcState::modeOneSide << 1;
    QTest::newRow("pattern 2 count") << "radioButton_4" << &CalcState::modeTrans2Stitches << 0;
    QTest::newRow("add") << "radioButton_5" << &CalcState::modeTransAdd << 0;
    QTest::newRow("remove") << "radioButton_6" << &CalcState::modeTransRemove << 0;
}

void WiringTest::modeButtonsSelectTheirMode()
{
    QFETCH(QString, button);
    QFETCH(IntField, flag);
    QFETCH(int, sides);

    // State: every mode flag off, so only the click can turn this one on.
    calc.modeOneSide = calc.modeTrans2Stitches = 0;
    widget<QRadioButton>(qPrintable(button))->click();

    QCOMPARE(calc.*flag, 77);
    // A selected side mode holds 77. With the other two side flags at 0, the sum is 77 only when
    // exactly one side mode is on.
    QCOMPARE(calc.modeOneSide + calc.modeHerringbone + calc.modeTwoSides, sides ? 77 : 0);
    if (sides)
        QCOMPARE(calc.sidesCount, sides);
}

void WiringTest::modeButtonRebuildsTextOnceAndChangesNoField()
{
    field("doubleSpinBox_19")->setValue(30);
    field("doubleSpinBox_24")->setValue(20);
    const QString oneSide = pane("textBrowser");
    // The spy is created after the two fields are set, so it counts only the text rebuilds caused
    // by the click.
    QSignalSpy rebuilt(widget<QTextBrowser>("textBrowser"), &QTextEdit::textChanged);
    QList<double> before;
    // findChildren returns the spin boxes in the same order both times, so the two lists can be
    // compared element by element to show that the click wrote no field.
    for (QDoubleSpinBox *f : window->findChildren<QDoubleSpinBox *>())
        before << f->value();

    widget<QRadioButton>("radioButton_2")->click();

    QCOMPARE(rebuilt.count(), 1);
    QVERIFY(pane("textBrowser") != oneSide);
    QCOMPARE(modeTextCount, QString::fromUtf8("2 петли"));
    QList<double> after;
    for (QDoubleSpinBox *f : window->findChildren<QDoubleSpinBox *>())
        after << f->value();
    QCOMPARE(after, before);

    // Clicking the selected button again rebuilds the text once more.
    widget<QRadioButton>("radioButton_2")->click();
    // A second click rebuilds the text even though the button is already checked, so the slot runs
    // on each click and not only on a change of selection.
    QCOMPARE(rebuilt.count(), 2);
}

void WiringTest::sampleGaugeReachesTheShapingTab()
{
    // State: 22 stitches in 10 cm, 30 rows in 10 cm on the knitted sample.
    field("doubleSpinBox_3")->setValue(10);
    // Stitch density per 10 cm is stitches × 10 / width: 22 × 10 / 10 = 22. Rows follow the same
    // rule: 30 × 10 / 10 = 30.
    field("doubleSpinBox")->setValue(22);
    field("doubleSpinBox_4")->setValue(10);
    field("doubleSpinBox_2")->setValue(30);

    // Expected: the densities per 10 cm on both tabs.
    QCOMPARE(output("outputWidget"), QStringLiteral("22"));
    QCOMPARE(output("outputWidget_1"), QStringLiteral("30"));
    QCOMPARE(field("doubleSpinBox_27")->value(), 22.0);
    QCOMPARE(field("doubleSpinBox_29")->value(), 10.0);
    QCOMPARE(field("doubleSpinBox_21")->value(), 30.0);
    QCOMPARE(field("doubleSpinBox_28")->value(), 10.0);

    // A start size on the shaping tab now gives its stitch count.
    field("doubleSpinBox_25")->setValue(50);
    // 50 cm at 22 stitches per 10 cm is 50 × 22 / 10 = 110 stitches.
    QCOMPARE(field("doubleSpinBox_22")->value(), 110.0);

    // A density that rounds away its decimals reaches the field rounded; the
    // state keeps it in full, so the shaping tab converts as the sample does.
    field("doubleSpinBox_3")->setValue(3);
    // A width of 3 cm gives 22 × 10 / 3 = 73.333…. The label shows 73.3333 and the two-decimal
    // spin box shows 73.33. The start count uses the full density, 50 × 73.333… / 10 = 366.666…,
    // shown as 366.67 and not 50 × 73.33 / 10 = 366.65.
    QCOMPARE(output("outputWidget"), QStringLiteral("73.3333"));
    QCOMPARE(field("doubleSpinBox_27")->value(), 73.33);
    QCOMPARE(calc.shapeStitchDensity, 22 * 10 / 3.0);
    QCOMPARE(field("doubleSpinBox_22")->value(), 366.67);

    // A density above the field's maximum reaches it as 1999.99.
    field("doubleSpinBox_3")->setValue(0.1);
    // 22 × 10 / 0.1 = 2200 stitches per 10 cm, above the field's maximum.
    QCOMPARE(field("doubleSpinBox_27")->value(), 1999.99);
}

void WiringTest::sampleGaugeSetsTheBaseBackToTen()
{
    field("doubleSpinBox_29")->setValue(5);
    QCOMPARE(calc.shapeStitchDensityBase, 5.0);

    // At this point the sample has no stitch count, so the density is 0 × 10 / 10 = 0. Changing
    // the width still sets the base back to 10.
    field("doubleSpinBox_3")->setValue(10);

    QCOMPARE(field("doubleSpinBox_29")->value(), 10.0);
    QCOMPARE(calc.shapeStitchDensityBase, 10.0);
    // The width alone gives no density yet: 0 goes to the shaping tab.
    QCOMPARE(field("doubleSpinBox_27")->value(), 0.0);
}

void WiringTest::sampleRowGaugeReturnsChartToTextMode()
{
    // State: a knitted sample of 30 rows in 10 cm, 10 cm of rows to shape,
    // and the chart following its diagonal.
    field("doubleSpinBox_4")->setValue(10);
    field("doubleSpinBox_2")->setValue(30);
    field("doubleSpinBox_20")->setValue(10);
    // 10 cm of rows at 30 rows per 10 cm is 30 rows.
    QCOMPARE(field("doubleSpinBox_19")->value(), 30.0);
    // The chart rows are typed on the chart tab, which turns chart mode on. The check on
    // flagByChart confirms this before the sample is changed.
    showTab(2);
    field("doubleSpinBox_30")->setValue(12);
    QCOMPARE(calc.flagByChart, 1);
    showTab(0);

    // Action: the sample is recounted as 40 rows in 10 cm.
    field("doubleSpinBox_2")->setValue(40);

    // Expected: 40 rows on the shaping tab and on the chart, text mode again.
    QCOMPARE(field("doubleSpinBox_21")->value(), 40.0);
    // 10 cm at 40 rows per 10 cm is 40 rows. The new row count reaches the shaping field and then
    // the chart rows, and the shaping change clears chart mode.
    QCOMPARE(field("doubleSpinBox_19")->value(), 40.0);
    QCOMPARE(field("doubleSpinBox_30")->value(), 40.0);
    QCOMPARE(calc.flagByChart, 0);
    QVERIFY(!widget<QPushButton>("pushButton_6")->isChecked());
}

void WiringTest::sampleOutputsFollowTheirInputs()
{
    // Knitted sample 22 stitches / 10 cm, given sample 20 stitches / 10 cm.
    field("doubleSpinBox_3")->setValue(10);
    field("doubleSpinBox")->setValue(22);
    field("doubleSpinBox_9")->setValue(10);
    field("doubleSpinBox_7")->setValue(20);

    field("doubleSpinBox_11")->setValue(100);
    // 100 stitches of the given sample at 20 per 10 cm measure 50 cm, and 50 cm at the knitted 22
    // per 10 cm take 110 stitches.
    QCOMPARE(output("outputWidget_6"), QStringLiteral("110"));
    QCOMPARE(output("outputWidget_7"), QStringLiteral("50"));

    field("doubleSpinBox_15")->setValue(50);
    QCOMPARE(output("outputWidget_2"), QStringLiteral("110"));

    // 11 stitches at 22 per 10 cm measure 11 × 10 / 22 = 5 cm.
    field("doubleSpinBox_16")->setValue(11);
    QCOMPARE(output("outputWidget_4"), QStringLiteral("5"));

    // The given size changes only its two outputs.
    widget<QLabel>("outputWidget_6")->setText(QStringLiteral("marker"));
    field("doubleSpinBox_13")->setValue(50);
    QCOMPARE(output("outputWidget_10"), QStringLiteral("55"));
    QCOMPARE(output("outputWidget_11"), QStringLiteral("0"));
    QCOMPARE(output("outputWidget_6"), QStringLiteral("marker"));
}

void WiringTest::sampleResetRunsEveryChangedField()
{
    field("doubleSpinBox_3")->setValue(10);
    field("doubleSpinBox")->setValue(22);
    field("doubleSpinBox_4")->setValue(10);
    field("doubleSpinBox_2")->setValue(30);
    field("doubleSpinBox_15")->setValue(50);
    field("doubleSpinBox_13")->setValue(40);

    // All six fields are non-zero, so the reset's writes change each of them, and each field's
    // slot runs and rewrites its outputs to 0.
    widget<QPushButton>("pushButton")->click();

    for (QDoubleSpinBox *f : widget<QWidget>("tab")->findChildren<QDoubleSpinBox *>())
        QCOMPARE(f->value(), 0.0);
    for (QLabel *l : widget<QWidget>("tab")->findChildren<QLabel *>()) {
        if (l->objectName().startsWith(QLatin1String("outputWidget")))
            QCOMPARE(l->text(), QStringLiteral("0"));
    }
    QCOMPARE(field("doubleSpinBox_27")->value(), 0.0);
    // The shaping densities go back to 0 and their bases back to 10, the same values that the
    // sample slots push when a sample field changes.
    QCOMPARE(field("doubleSpinBox_29")->value(), 10.0);
    QCOMPARE(field("doubleSpinBox_21")->value(), 0.0);
    QCOMPARE(field("doubleSpinBox_28")->value(), 10.0);
}

void WiringTest::sampleResetOfZerosRunsNothing()
{
    widget<QLabel>("outputWidget_3")->setText(QStringLiteral("marker"));
    field("doubleSpinBox_29")->setValue(5);
    // The copy is compared after the click. differences() lists the changed members in the failure
    // message.
    const CalcState before = calc;

    // Every sample field is already 0, so the reset changes no value, no valueChanged fires and no
    // slot runs. The marker label and the base of 5 both stay.
    widget<QPushButton>("pushButton")->click();

    QVERIFY2(calc == before, qPrintable(calc.differences(before).join(QLatin1String("; "))));
    QCOMPARE(output("outputWidget_3"), QStringLiteral("marker"));
    QCOMPARE(field("doubleSpinBox_29")->value(), 5.0);
}

void WiringTest::endCountChainsThroughSizeAndChange()
{
    enterStitchDensityAndStart();
    // The button is made checkable and checked so that the later check can see the shaping change
    // clear chart mode.
    widget<QPushButton>("pushButton_6")->setCheckable(true);
    widget<QPushButton>("pushButton_6")->setChecked(true);
    QSignalSpy rebuilt(widget<QTextBrowser>("textBrowser"), &QTextEdit::textChanged);

    // 80 stitches at 20 per 10 cm measure 40 cm, and the change is 100 − 80 = 20. The change is
    // also copied to the chart's change field.
    field("doubleSpinBox_23")->setValue(80);

    QCOMPARE(field("doubleSpinBox_26")->value(), 40.0);
    QCOMPARE(field("doubleSpinBox_24")->value(), 20.0);
    QCOMPARE(field("doubleSpinBox_31")->value(), 20.0);
    QCOMPARE(calc.shapeEndStitches, 80.0);
    QCOMPARE(calc.shapeEndCm, 40.0);
    QCOMPARE(calc.shapeDelta, 20.0);
    QCOMPARE(calc.chartDelta, 20.0);
    QVERIFY(!widget<QPushButton>("pushButton_6")->isChecked());
    // Rebuilt by the slots of the change, the end size and the end count.
    QCOMPARE(rebuilt.count(), 3);

    field("doubleSpinBox_24")->setValue(30);
    // A change of 30 gives an end count of 100 − 30 = 70, which measures 70 × 10 / 20 = 35 cm.
    QCOMPARE(field("doubleSpinBox_23")->value(), 70.0);
    QCOMPARE(field("doubleSpinBox_26")->value(), 35.0);
    QCOMPARE(field("doubleSpinBox_31")->value(), 30.0);
}

void WiringTest::changeLargerThanStartClampsEndToZero()
{
    enterStitchDensityAndStart();
    field("doubleSpinBox_23")->setValue(80);

    // 100 − 150 = −50. The end count field's minimum is 0, so it clamps the value, and its own
    // slot then stores 0 and the matching 0 cm.
    field("doubleSpinBox_24")->setValue(150);

    // The end count of -50 reaches the field, and through it the state, as 0.
    QCOMPARE(field("doubleSpinBox_23")->value(), 0.0);
    QCOMPARE(calc.shapeEndStitches, 0.0);
    QCOMPARE(calc.shapeEndCm, 0.0);
    QCOMPARE(field("doubleSpinBox_24")->value(), 150.0);
    QCOMPARE(calc.shapeDelta, 150.0);
}

void WiringTest::rowChainsThroughDensity_data()
{
    QTest::addColumn<QString>("changed");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rows");
    QTest::addColumn<double>("rowsCm");

    // At 30 rows per 10 cm, 10 cm gives 30 rows, and 45 rows give 45 × 10 / 30 = 15 cm. In both
    // directions the row count is copied to the chart rows.
    QTest::newRow("row size gives rows") << "doubleSpinBox_20" << 10.0 << 30.0 << 10.0;
    QTest::newRow("rows give row size") << "doubleSpinBox_19" << 45.0 << 45.0 << 15.0;
}

void WiringTest::rowChainsThroughDensity()
{
    QFETCH(QString, changed);
    QFETCH(double, value);
    QFETCH(double, rows);
    QFETCH(double, rowsCm);

    field("doubleSpinBox_21")->setValue(30);
    field(qPrintable(changed))->setValue(value);

    QCOMPARE(field("doubleSpinBox_19")->value(), rows);
    QCOMPARE(field("doubleSpinBox_20")->value(), rowsCm);
    QCOMPARE(field("doubleSpinBox_30")->value(), rows);
    QCOMPARE(calc.chartRows, rows);
}

void WiringTest::densityGivesTheChangeOfTheCountsShown_data()
{
    QTest::addColumn<double>("density");
    QTest::addColumn<double>("startCm");
    QTest::addColumn<double>("endCm");
    QTest::addColumn<double>("newDensity");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<double>("change");

    // The end count 0.015 shows as 0.01, as it did before.
    QTest::newRow("end count stays shown") << 10.0 << 10.0 << 0.01 << 15.0 << 15.0 << 0.01 << 14.99;
    // 0.17625 and 0.015 stitches.
    QTest::newRow("both counts round") << 1.2 << 1.41 << 0.12 << 1.25 << 0.18 << 0.01 << 0.17;
}

// State: both widths at a stitch density. Action: a new density, in one step.
// Expected: the change is the difference of the two counts as their fields
// show them, in the fields and in the state.
void WiringTest::densityGivesTheChangeOfTheCountsShown()
{
    QFETCH(double, density);
    QFETCH(double, startCm);
    QFETCH(double, endCm);
    QFETCH(double, newDensity);
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(double, change);

    field("doubleSpinBox_27")->setValue(density);
    field("doubleSpinBox_25")->setValue(startCm);
    field("doubleSpinBox_26")->setValue(endCm);
    // Both counts are recomputed from their sizes in the same density change. The change must then
    // be taken from the two rounded counts, in the field and in the state alike.
    field("doubleSpinBox_27")->setValue(newDensity);

    QCOMPARE(field("doubleSpinBox_22")->value(), start);
    QCOMPARE(field("doubleSpinBox_23")->value(), end);
    QCOMPARE(field("doubleSpinBox_24")->value(), change);
    QCOMPARE(calc.shapeStartStitches, start);
    QCOMPARE(calc.shapeEndStitches, end);
    QCOMPARE(calc.shapeDelta, change);
}

void WiringTest::countsStayWhileTheirSizesRound()
{
    // State: 30 stitches per 10 cm. Action: a start count of 100, in one step.
    field("doubleSpinBox_27")->setValue(30);
    // 100 stitches at 30 per 10 cm measure 33.333… cm, which the field shows as 33.33.
    field("doubleSpinBox_22")->setValue(100);
    // Expected: the count stays 100; its size is shown rounded, 33.33 cm, and
    // is not converted back into 99.99 stitches.
    QCOMPARE(field("doubleSpinBox_22")->value(), 100.0);
    QCOMPARE(calc.shapeStartStitches, 100.0);
    QCOMPARE(field("doubleSpinBox_25")->value(), 33.33);

    // The same for 10 rows at 30 rows per 10 cm, on the chart as well.
    field("doubleSpinBox_21")->setValue(30);
    field("doubleSpinBox_19")->setValue(10);
    QCOMPARE(field("doubleSpinBox_19")->value(), 10.0);
    QCOMPARE(calc.shapeRows, 10.0);
    // 10 rows at 30 per 10 cm measure 3.33 cm, and the chart rows keep 10.
    QCOMPARE(field("doubleSpinBox_20")->value(), 3.33);
    QCOMPARE(field("doubleSpinBox_30")->value(), 10.0);
    QCOMPARE(calc.chartRows, 10.0);
}

// A count beyond its field's range reaches the state as the bound the field
// shows, also when the field already shows that bound: the instructions work
// with the numbers the knitter sees, and their totals add up.
void WiringTest::boundedFieldsHoldTheirBoundInTheState()
{
    // 1999.99 stitches per 0.01 cm: a start size of 1999.99 cm gives more
    // stitches than the count's field holds. The field shows and stores its
    // maximum, and the size stays as it was set.
    field("doubleSpinBox_29")->setValue(0.01);
    // A density of 1999.99 per 0.01 cm and 1999.99 cm give about 4 × 10^8 stitches, far above the
    // count field's 1999.99.
    field("doubleSpinBox_27")->setValue(1999.99);
    field("doubleSpinBox_25")->setValue(1999.99);
    QCOMPARE(field("doubleSpinBox_22")->value(), 1999.99);
    QCOMPARE(calc.shapeStartStitches, 1999.99);
    QCOMPARE(field("doubleSpinBox_25")->value(), 1999.99);

    // 20 cm are 3999980 stitches; the field already shows its maximum, and
    // its slot stores that maximum again.
    QSignalSpy startRuns(field("doubleSpinBox_22"),
                         qOverload<double>(&QDoubleSpinBox::valueChanged));
    field("doubleSpinBox_25")->setValue(20);
    QCOMPARE(startRuns.count(), 1);
    QCOMPARE(startRuns.first().first().toDouble(), 1999.99);
    QCOMPARE(field("doubleSpinBox_22")->value(), 1999.99);
    QCOMPARE(calc.shapeStartStitches, 1999.99);
    QCOMPARE(calc.shapeStartCm, 20.0);

    // An end count gives the change from the counts the fields show.
    field("doubleSpinBox_19")->setValue(3);
    field("doubleSpinBox_23")->setValue(1);
    // The change uses the count shown, 1999.99 − 1 = 1998.99, not the 3999980 that the size would
    // give.
    QCOMPARE(field("doubleSpinBox_24")->value(), 1998.99);
    QCOMPARE(calc.shapeDelta, 1998.99);
    QCOMPARE(field("doubleSpinBox_23")->value(), 1.0);
    QCOMPARE(calc.shapeEndStitches, 1.0);

    const QString text = pane("textBrowser");
    QVERIFY2(text.contains(QString::fromUtf8("(Итого в 3 рядах убрано (добавлено) 1999 петель)")),
             qPrintable(text));
    // No number in the plan may appear in exponent notation. The totals in the text are also
    // checked by planchecks::totalProblems, and any problem it returns is shown in the failure
    // message.
    QVERIFY2(!text.contains(QLatin1String("e+")), qPrintable(text));
    const QStringList problems = planchecks::totalProblems(text);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void WiringTest::shapingResetAfterAPlan()
{
    enterStitchDensityAndStart();
    field("doubleSpinBox_23")->setValue(80);
    field("doubleSpinBox_19")->setValue(30);
    // A plan with a start, an end, rows and two-sided mode, so that the reset has fields, a mode
    // and text to clear.
    widget<QRadioButton>("radioButton_3")->click();

    widget<QPushButton>("pushButton_2")->click();

    QVERIFY(widget<QRadioButton>("radioButton")->isChecked());
    QCOMPARE(calc.modeOneSide, 77);
    QCOMPARE(calc.sidesCount, 1);
    QCOMPARE(modeTextSide, QStringLiteral(" "));
    for (QDoubleSpinBox *f : widget<QWidget>("tab_2")->findChildren<QDoubleSpinBox *>()) {
        const bool base = f->objectName() == QLatin1String("doubleSpinBox_28") ||
                          f->objectName() == QLatin1String("doubleSpinBox_29");
        // After the reset, every field on the shaping tab is 0, except the two bases, which go
        // back to 10.
        QCOMPARE(f->value(), base ? 10.0 : 0.0);
    }
    QCOMPARE(field("doubleSpinBox_30")->value(), 0.0);
    QCOMPARE(field("doubleSpinBox_31")->value(), 0.0);
    QVERIFY(!widget<QPushButton>("pushButton_6")->isChecked());
    QCOMPARE(pane("textBrowser"), QStringLiteral(" "));
}

void WiringTest::shapingResetOfStartValuesRunsNoField()
{
    // Herringbone mode is selected so that the reset has a mode to change while all its fields are
    // already at their start values.
    widget<QRadioButton>("radioButton_2")->click();
    widget<QTextBrowser>("textBrowser")->setText(QStringLiteral("marker"));
    field("doubleSpinBox_31")->setValue(5);
    // The chart's own field is not part of the shaping tab's reset.
    calc.modeHerringbone = 77;

    widget<QPushButton>("pushButton_2")->click();

    QCOMPARE(calc.modeOneSide, 77);
    QCOMPARE(calc.modeHerringbone, 0);
    QCOMPARE(modeTextCount, QString::fromUtf8("1 петле"));
    // No field changed, so no field slot rebuilt the pane and the marker stays. The mode is still
    // reset to one side.
    QCOMPARE(pane("textBrowser"), QStringLiteral("marker"));
    QCOMPARE(field("doubleSpinBox_31")->value(), 5.0);
}

void WiringTest::chartFieldsSwitchToChartModeOnlyOnTheChartTab()
{
    // Pushed from the shaping tab: stored, mode left alone.
    field("doubleSpinBox_24")->setValue(10);
    QCOMPARE(calc.chartDelta, 10.0);
    QCOMPARE(calc.flagByChart, 0);
    QVERIFY(!widget<QPushButton>("pushButton_6")->isChecked());

    // Typed on the chart tab: chart mode.
    showTab(2);
    field("doubleSpinBox_31")->setValue(24);
    QCOMPARE(calc.chartDelta, 24.0);
    QCOMPARE(calc.flagByChart, 1);
    QVERIFY(widget<QPushButton>("pushButton_6")->isChecked());

    // Staying there, the rows keep chart mode.
    field("doubleSpinBox_30")->setValue(30);
    QCOMPARE(calc.flagByChart, 1);
    QVERIFY(widget<QPushButton>("pushButton_6")->isChecked());
}

void WiringTest::shapingChangeReturnsChartToTextMode()
{
    showTab(2);
    field("doubleSpinBox_30")->setValue(30);
    QCOMPARE(calc.flagByChart, 1);

    showTab(1);
    // A row count set on the shaping tab copies to the chart rows and clears chart mode, even
    // though the chart tab set chart mode just before.
    field("doubleSpinBox_19")->setValue(20);
    QCOMPARE(calc.flagByChart, 0);
    QVERIFY(!widget<QPushButton>("pushButton_6")->isChecked());
    QCOMPARE(calc.chartRows, 20.0);
}

void WiringTest::togglesFlipAndFlipBack_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<IntField>("flag");

    QTest::newRow("by chart") << "pushButton_6" << &CalcState::flagByChart;
    QTest::newRow("increase") << "pushButton_5" << &CalcState::flagIncrease;
    QTest::newRow("every second row") << "pushButton_7" << &CalcState::flagEvery2Rows;
}

void WiringTest::togglesFlipAndFlipBack()
{
    QFETCH(QString, button);
    QFETCH(IntField, flag);
    auto *toggle = widget<QPushButton>(qPrintable(button));
    // Made checkable so that each click toggles isChecked, which is compared with the flag after
    // each click.
    toggle->setCheckable(true);

    toggle->click();
    QCOMPARE(calc.*flag, 1);
    QVERIFY(toggle->isChecked());

    toggle->click();
    QCOMPARE(calc.*flag, 0);
    QVERIFY(!toggle->isChecked());
}

void WiringTest::printButtonStaysDisabled()
{
    auto *print = widget<QPushButton>("pushButton_8");
    const CalcState before = calc;
    QVERIFY(!print->isEnabled());
    // QAbstractButton::click() does nothing on a disabled button, so the unchanged state also
    // shows that no code re-enables the button.
    print->click();
    QVERIFY(calc == before);
}

void WiringTest::patternFieldsRebuildTheRepeatText()
{
    field("doubleSpinBox_5")->setValue(100);
    field("doubleSpinBox_6")->setValue(12);
    // 8 whole repeats of 12 fit into 100 stitches.
    QCOMPARE(calc.repeatCount, 8);
    QVERIFY(pane("textBrowser_2").contains(QLatin1String("108")));

    field("doubleSpinBox_14")->setValue(4);
    // With 4 extra stitches, 100 − 4 = 96 is exactly 8 repeats of 12, so the remainder is 0.
    QCOMPARE(calc.repeatRemainder, 0);
}

void WiringTest::repeatResetRunsOnlyChangedFields()
{
    field("doubleSpinBox_6")->setValue(12);
    widget<QTextBrowser>("textBrowser_2")->setText(QStringLiteral("marker"));
    QSignalSpy rebuilt(widget<QTextBrowser>("textBrowser_2"), &QTextEdit::textChanged);

    widget<QPushButton>("pushButton_4")->click();

    // The reset changes the repeat field from 12 to 0. Only that field's slot runs, and it
    // rebuilds the pane once, leaving a single space.
    QCOMPARE(rebuilt.count(), 1);
    QCOMPARE(pane("textBrowser_2"), QStringLiteral(" "));

    // Nothing left to reset: the pane keeps its text.
    widget<QTextBrowser>("textBrowser_2")->setText(QStringLiteral("marker"));
    widget<QPushButton>("pushButton_4")->click();
    // All repeat fields are already 0, so the second reset runs no slot and the marker text stays.
    QCOMPARE(pane("textBrowser_2"), QStringLiteral("marker"));
}

void WiringTest::transitionResetSelectsPatternCountMode()
{
    widget<QRadioButton>("radioButton_5")->click();
    field("doubleSpinBox_18")->setValue(10);
    field("doubleSpinBox_32")->setValue(5);
    // In add mode the pane shows 10 + 5 = 15.
    QVERIFY(pane("textBrowser_3").contains(QLatin1String("15")));

    widget<QPushButton>("pushButton_9")->click();

    QVERIFY(widget<QRadioButton>("radioButton_4")->isChecked());
    QCOMPARE(calc.modeTrans2Stitches, 77);
    QCOMPARE(calc.modeTransAdd, 0);
    QCOMPARE(calc.modeTransRemove, 0);
    QCOMPARE(field("doubleSpinBox_18")->value(), 0.0);
    QCOMPARE(field("doubleSpinBox_32")->value(), 0.0);
    // The reset selects the pattern count mode, clears both numbers and rebuilds the pane, which
    // is left holding a single space.
    QCOMPARE(pane("textBrowser_3"), QStringLiteral(" "));
}

void WiringTest::transitionResetOfZerosOnlySetsTheMode()
{
    widget<QRadioButton>("radioButton_6")->click();
    widget<QTextBrowser>("textBrowser_3")->setText(QStringLiteral("marker"));

    // Both transition fields are already 0, so only the mode changes, and the pane keeps the
    // marker.
    widget<QPushButton>("pushButton_9")->click();

    QVERIFY(widget<QRadioButton>("radioButton_4")->isChecked());
    QCOMPARE(calc.modeTrans2Stitches, 77);
    QCOMPARE(calc.modeTransRemove, 0);
    QCOMPARE(pane("textBrowser_3"), QStringLiteral("marker"));
}

LOVERTA_WIDGET_TEST_MAIN(WiringTest)
#include "tst_wiring.moc"
