#include "window/morvane.h"

#include "core/calcstate.h"
#include "core/parameters.h"
#include "core/texts.h"
#include "ui_morvane.h"
#include "window/numberfield.h"

#include <QEvent>

#include <algorithm>
#include <iterator>

namespace {

// The tab widget's index of the chart tab.
constexpr int ChartTabIndex = 2;

// One step of a slot's list of updates: either an output field shows a value
// of the calculation state, or a number field takes it with setValue. The
// value is read when the step runs, so it already holds what the slots run by
// earlier steps have changed. A setValue that changes a field runs that
// field's own slot at once, before the next step.
struct Update
{
    QLabel *Ui_Morvane::*output;
    QDoubleSpinBox *Ui_Morvane::*field;
    double CalcState::*value;
};

constexpr Update show(QLabel *Ui_Morvane::*output, double CalcState::*value)
{
    return {output, nullptr, value};
}

constexpr Update push(QDoubleSpinBox *Ui_Morvane::*field, double CalcState::*value)
{
    return {nullptr, field, value};
}

// Sets a number field from code. setValue rewrites the field's text even when
// its value stays, which would undo what the knitter is typing there under the
// cursor; so a value that the field already shows, once rounded and bounded to
// its range as setValue does it, is not set again. For a value within the
// range no slot would have run anyway. Two such values still run the field's
// slot with what the field shows:
// - a value beyond the range, as setValue would have done had the field shown
//   anything else: the state then holds the bound the field shows, whether
//   the number came in one step or keystroke by keystroke;
// - a value changed behind the field (changedBehindIt) that rounds as the old
//   one did, such as a sample's new density: the values worked out from it
//   then follow the change.
void setFieldValue(QDoubleSpinBox *field, double value, bool changedBehindIt = false)
{
    const double rounded = roundedToField(field, value);
    const double bounded = qBound(field->minimum(), rounded, field->maximum());
    if (bounded != field->value())
        field->setValue(value);
    else if (bounded != rounded || changedBehindIt)
        emit field->valueChanged(bounded);
}

// Writes a slot's list of updates. `before`, where the running slot gives it,
// is the state before that slot's setter ran: a pushed value that the setter
// changed runs its field's slot even when the field already shows it.
template <std::size_t N>
void apply(Ui_Morvane *ui, const Update (&updates)[N], const CalcState *before = nullptr)
{
    for (const Update &update : updates) {
        const double value = calc.*update.value;
        if (update.output)
            (ui->*update.output)->setText(QString::number(value, 'g', 6));
        else
            setFieldValue(ui->*update.field, value, before && before->*update.value != value);
    }
}

// The knitted sample's gauge changed. The density it gives goes on to the
// shaping tab in full: the shaping tab's counts follow it even when the
// density's field already shows it rounded.
template <std::size_t N>
void sampleGaugeChanged(Ui_Morvane *ui, double value, int id, const Update (&updates)[N])
{
    const CalcState before = calc;
    setParameter(value, id);
    apply(ui, updates, &before);
}

// One step of a reset button: a number field set to a value from code, which
// runs its slot when the value changes.
struct Reset
{
    QDoubleSpinBox *Ui_Morvane::*field;
    double value;
};

template <std::size_t N> void apply(Ui_Morvane *ui, const Reset (&resets)[N])
{
    for (const Reset &reset : resets)
        setFieldValue(ui->*reset.field, reset.value);
}

using U = Ui_Morvane;
using S = CalcState;

// Sample tab: the knitted sample's stitches or width; the stitch density goes
// on to the shaping tab, whose chains run before the remaining outputs.
constexpr Update stitchSampleUpdates[] = {
    show(&U::outputWidget, &S::stitchesPer10Cm),
    push(&U::doubleSpinBox_27, &S::shapeStitchDensity),
    push(&U::doubleSpinBox_29, &S::shapeStitchDensityBase),
    show(&U::outputWidget_2, &S::stitchesForSize),
    show(&U::outputWidget_4, &S::cmForStitches),
    show(&U::outputWidget_6, &S::convStitches),
    show(&U::outputWidget_10, &S::resultWidthCm),
};
// The knitted sample's rows or height; the row density goes on likewise.
constexpr Update rowSampleUpdates[] = {
    show(&U::outputWidget_1, &S::rowsPer10Cm),
    push(&U::doubleSpinBox_21, &S::shapeRowDensity),
    push(&U::doubleSpinBox_28, &S::shapeRowDensityBase),
    show(&U::outputWidget_3, &S::rowsForSize),
    show(&U::outputWidget_5, &S::cmForRows),
    show(&U::outputWidget_8, &S::convRows),
    show(&U::outputWidget_11, &S::resultLengthCm),
};
// The given sample's stitches or width.
constexpr Update givenStitchSampleUpdates[] = {
    show(&U::outputWidget_6, &S::convStitches),
    show(&U::outputWidget_10, &S::resultWidthCm),
    show(&U::outputWidget_7, &S::convWidthCm),
};
// The given sample's rows or height.
constexpr Update givenRowSampleUpdates[] = {
    show(&U::outputWidget_8, &S::convRows),
    show(&U::outputWidget_11, &S::resultLengthCm),
    show(&U::outputWidget_9, &S::convLengthCm),
};
constexpr Update givenStitchesUpdates[] = {
    show(&U::outputWidget_6, &S::convStitches),
    show(&U::outputWidget_7, &S::convWidthCm),
};
constexpr Update givenRowsUpdates[] = {
    show(&U::outputWidget_8, &S::convRows),
    show(&U::outputWidget_9, &S::convLengthCm),
};
constexpr Update givenSizeUpdates[] = {
    show(&U::outputWidget_10, &S::resultWidthCm),
    show(&U::outputWidget_11, &S::resultLengthCm),
};
constexpr Update sizeUpdates[] = {
    show(&U::outputWidget_2, &S::stitchesForSize),
    show(&U::outputWidget_3, &S::rowsForSize),
};
constexpr Update stitchesUpdates[] = {
    show(&U::outputWidget_4, &S::cmForStitches),
};
constexpr Update rowsUpdates[] = {
    show(&U::outputWidget_5, &S::cmForRows),
};

constexpr Reset sampleTabReset[] = {
    {&U::doubleSpinBox, 0},    {&U::doubleSpinBox_2, 0},  {&U::doubleSpinBox_3, 0},
    {&U::doubleSpinBox_4, 0},  {&U::doubleSpinBox_7, 0},  {&U::doubleSpinBox_8, 0},
    {&U::doubleSpinBox_9, 0},  {&U::doubleSpinBox_10, 0}, {&U::doubleSpinBox_11, 0},
    {&U::doubleSpinBox_12, 0}, {&U::doubleSpinBox_13, 0}, {&U::doubleSpinBox_15, 0},
    {&U::doubleSpinBox_16, 0}, {&U::doubleSpinBox_17, 0},
};

// Shaping tab: a stitch density or its base rescales both counts and sizes.
constexpr Update stitchDensityUpdates[] = {
    push(&U::doubleSpinBox_22, &S::shapeStartStitches),
    push(&U::doubleSpinBox_23, &S::shapeEndStitches),
    push(&U::doubleSpinBox_25, &S::shapeStartCm),
    push(&U::doubleSpinBox_26, &S::shapeEndCm),
    push(&U::doubleSpinBox_24, &S::shapeDelta),
    push(&U::doubleSpinBox_31, &S::chartDelta),
};
constexpr Update endCmUpdates[] = {
    push(&U::doubleSpinBox_23, &S::shapeEndStitches),
    push(&U::doubleSpinBox_24, &S::shapeDelta),
    push(&U::doubleSpinBox_31, &S::chartDelta),
};
constexpr Update startCmUpdates[] = {
    push(&U::doubleSpinBox_22, &S::shapeStartStitches),
    push(&U::doubleSpinBox_24, &S::shapeDelta),
    push(&U::doubleSpinBox_31, &S::chartDelta),
};
constexpr Update endStitchesUpdates[] = {
    push(&U::doubleSpinBox_26, &S::shapeEndCm),
    push(&U::doubleSpinBox_24, &S::shapeDelta),
    push(&U::doubleSpinBox_31, &S::chartDelta),
};
constexpr Update startStitchesUpdates[] = {
    push(&U::doubleSpinBox_25, &S::shapeStartCm),
    push(&U::doubleSpinBox_24, &S::shapeDelta),
    push(&U::doubleSpinBox_31, &S::chartDelta),
};
constexpr Update deltaUpdates[] = {
    push(&U::doubleSpinBox_22, &S::shapeStartStitches),
    push(&U::doubleSpinBox_23, &S::shapeEndStitches),
    push(&U::doubleSpinBox_25, &S::shapeStartCm),
    push(&U::doubleSpinBox_26, &S::shapeEndCm),
    push(&U::doubleSpinBox_31, &S::chartDelta),
};
// A row density or its base rescales the rows.
constexpr Update rowDensityUpdates[] = {
    push(&U::doubleSpinBox_19, &S::shapeRows),
    push(&U::doubleSpinBox_20, &S::shapeRowsCm),
    push(&U::doubleSpinBox_30, &S::chartRows),
};
constexpr Update rowsCmUpdates[] = {
    push(&U::doubleSpinBox_19, &S::shapeRows),
    push(&U::doubleSpinBox_21, &S::shapeRowDensity),
    push(&U::doubleSpinBox_30, &S::chartRows),
};
constexpr Update shapeRowsUpdates[] = {
    push(&U::doubleSpinBox_20, &S::shapeRowsCm),
    push(&U::doubleSpinBox_30, &S::chartRows),
};

constexpr Reset shapingTabReset[] = {
    {&U::doubleSpinBox_28, 10}, {&U::doubleSpinBox_29, 10}, {&U::doubleSpinBox_19, 0},
    {&U::doubleSpinBox_20, 0},  {&U::doubleSpinBox_21, 0},  {&U::doubleSpinBox_22, 0},
    {&U::doubleSpinBox_23, 0},  {&U::doubleSpinBox_24, 0},  {&U::doubleSpinBox_25, 0},
    {&U::doubleSpinBox_26, 0},  {&U::doubleSpinBox_27, 0},
};

// Patterns tab.
constexpr Reset repeatReset[] = {
    {&U::doubleSpinBox_5, 0},
    {&U::doubleSpinBox_6, 0},
    {&U::doubleSpinBox_14, 0},
};
constexpr Reset transitionReset[] = {
    {&U::doubleSpinBox_18, 0},
    {&U::doubleSpinBox_32, 0},
};

// A count and its size convert into each other in one direction only, the way
// the change flows. While a slot up the chain handles the field that a value is
// derived from, the value is stored without deriving that field back from it:
// that would carry the value's rounding, or the bound of its field, back into
// what the knitter typed. A density change keeps the sizes, and the sizes it
// works out for counts given without a gauge keep those counts. The stitch counts
// give the change in every chain but the one the knitter's own change (or a
// reset of it) starts: there the change stays as typed, and the counts follow
// it.
int keptWhileRunning(const SlotChain &chain, int id)
{
    const auto keepIf = [&chain](std::initializer_list<int> from, int kept) {
        return chain.anyRunning(from) ? kept : KeepNothing;
    };
    const int keptChange = chain.outermost() == Param::ShapeDelta ? KeepChange : KeepNothing;
    switch (id) {
    case Param::ShapeRows: // from their length, the row density or its base
        return keepIf({Param::ShapeRowsCm, Param::ShapeRowDensity, Param::ShapeRowDensityBase},
                      KeepCounterpart);
    case Param::ShapeRowsCm: // from the rows; from a density, for rows given without one
        return keepIf({Param::ShapeRows, Param::ShapeRowDensity, Param::ShapeRowDensityBase},
                      KeepCounterpart);
    case Param::ShapeStartStitches: // from its width, the stitch density or its base
        return keepIf(
                   {Param::ShapeStartCm, Param::ShapeStitchDensity, Param::ShapeStitchDensityBase},
                   KeepCounterpart) |
               keptChange;
    case Param::ShapeEndStitches:
        return keepIf({Param::ShapeEndCm, Param::ShapeStitchDensity, Param::ShapeStitchDensityBase},
                      KeepCounterpart) |
               keptChange;
    case Param::ShapeDelta: // from the stitch counts
        return keepIf({Param::ShapeStartStitches, Param::ShapeEndStitches}, KeepEndCount);
    case Param::ShapeStartCm: // from its count; from a density, for a count given without one
        return keepIf(
            {Param::ShapeStartStitches, Param::ShapeStitchDensity, Param::ShapeStitchDensityBase},
            KeepCounterpart);
    case Param::ShapeEndCm:
        return keepIf(
            {Param::ShapeEndStitches, Param::ShapeStitchDensity, Param::ShapeStitchDensityBase},
            KeepCounterpart);
    default:
        return KeepNothing;
    }
}

// A value of the shaping tab with the number field that shows it: a
// measurement (a size, a density or its base) or a count (the rows, a stitch
// count or the change).
struct ShownValue
{
    int id;
    QDoubleSpinBox *Ui_Morvane::*field;
    double CalcState::*value;
    bool isCount;
};

constexpr ShownValue shownValues[] = {
    {Param::ShapeRows, &U::doubleSpinBox_19, &S::shapeRows, true},
    {Param::ShapeRowsCm, &U::doubleSpinBox_20, &S::shapeRowsCm, false},
    {Param::ShapeRowDensity, &U::doubleSpinBox_21, &S::shapeRowDensity, false},
    {Param::ShapeStartStitches, &U::doubleSpinBox_22, &S::shapeStartStitches, true},
    {Param::ShapeEndStitches, &U::doubleSpinBox_23, &S::shapeEndStitches, true},
    {Param::ShapeDelta, &U::doubleSpinBox_24, &S::shapeDelta, true},
    {Param::ShapeStartCm, &U::doubleSpinBox_25, &S::shapeStartCm, false},
    {Param::ShapeEndCm, &U::doubleSpinBox_26, &S::shapeEndCm, false},
    {Param::ShapeStitchDensity, &U::doubleSpinBox_27, &S::shapeStitchDensity, false},
    {Param::ShapeRowDensityBase, &U::doubleSpinBox_28, &S::shapeRowDensityBase, false},
    {Param::ShapeStitchDensityBase, &U::doubleSpinBox_29, &S::shapeStitchDensityBase, false},
};

// Stores the value of a shaping field's slot: a measurement in full, a count
// as its field shows it.
//
// The slot's value is taken as its field shows it. A number field announces
// the number it shows, also after a step of its arrows; a value that reaches
// the slot another way is rounded here as the field would round it.
//
// A measurement's slot that runs with its field's rounding of the measurement
// the state holds (a size its count has set, a density the sample gives)
// keeps the state's full value: a later change of density needs the digits
// the field does not show to give the same counts back. A measurement typed is
// stored as typed, one beyond its field's range as the bound the field shows.
//
// The counts that the setter works out are rounded as their fields round
// them before anything is derived from them, so the change always comes from
// the counts the knitter sees.
void storeShapingValue(const Ui_Morvane *ui, const SlotChain &chain, double value, int id)
{
    const auto found = std::find_if(std::cbegin(shownValues), std::cend(shownValues),
                                    [id](const ShownValue &shown) { return shown.id == id; });
    Q_ASSERT_X(found != std::cend(shownValues), "storeShapingValue",
               "every shaping field's slot stores a value of the table");
    const ShownValue &stored = *found;
    const QDoubleSpinBox *field = ui->*stored.field;
    const double held = calc.*stored.value;
    value = roundedToField(field, value);
    if (!stored.isCount && roundedToField(field, held) == value)
        value = held;
    setParameter(value, id, keptWhileRunning(chain, id));
    for (const ShownValue &shown : shownValues) {
        if (shown.isCount)
            calc.*shown.value = roundedToField(ui->*shown.field, calc.*shown.value);
    }
}

int flipped(int toggle)
{
    return toggle == 0 ? 1 : 0;
}

} // namespace

Morvane::Morvane(QWidget *parent) : QMainWindow(parent), ui(new Ui_Morvane)
{
    ui->setupUi(this);
    // Every widget of its kind that the form made, whatever its name.
    parts.fields = findChildren<QDoubleSpinBox *>();
    parts.labels = findChildren<QLabel *>();
    parts.buttons = findChildren<QAbstractButton *>();
    parts.shapingPane = ui->textBrowser;
    parts.patternPane = ui->textBrowser_2;
    parts.transitionPane = ui->textBrowser_3;
    parts.chart = ui->Drawwidget;
    edits = new OneChangePerEdit(this, this);
    for (QDoubleSpinBox *field : qAsConst(parts.fields))
        setUpNumberField(field, *edits);
    // A button pressed ends an edit, even where the button takes no focus,
    // before the button's own slot works from the window.
    for (QAbstractButton *button : qAsConst(parts.buttons))
        connect(button, &QAbstractButton::pressed, edits, [this] { edits->finishEdit(); });
    resetCalculationState();
    ui->radioButton->setChecked(true);
    ui->textBrowser->clear();
    ui->Drawwidget->installEventFilter(this);
}

Morvane::~Morvane()
{
    // The fields die after the window's own members, which an edit that their
    // leaving ends would read.
    delete edits;
    delete ui;
}

void Morvane::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

void Morvane::keepEditStart()
{
    editStart.take(parts, panes);
}

void Morvane::backToEditStart(const QDoubleSpinBox *kept)
{
    editStart.restore(parts, panes, kept);
}

void Morvane::showShapingText()
{
    const bool oneSide = ui->radioButton->isChecked();
    const bool twoSides = !oneSide && ui->radioButton_3->isChecked();
    if (std::optional<QString> text = buildShapingText(oneSide, twoSides)) {
        panes.shaping = std::move(*text);
        ui->textBrowser->setText(panes.shaping);
    }
}

void Morvane::showPatternText()
{
    panes.pattern = buildPatternText();
    ui->textBrowser_2->setText(panes.pattern);
}

void Morvane::showTransitionText()
{
    panes.transition = buildTransitionText();
    ui->textBrowser_3->setText(panes.transition);
}

// Sample tab ----------------------------------------------------------------

void Morvane::on_doubleSpinBox_valueChanged(double value)
{
    sampleGaugeChanged(ui, value, Param::SwatchStitches, stitchSampleUpdates);
}

void Morvane::on_doubleSpinBox_3_valueChanged(double value)
{
    sampleGaugeChanged(ui, value, Param::SwatchWidthCm, stitchSampleUpdates);
}

void Morvane::on_doubleSpinBox_2_valueChanged(double value)
{
    sampleGaugeChanged(ui, value, Param::SwatchRows, rowSampleUpdates);
}

void Morvane::on_doubleSpinBox_4_valueChanged(double value)
{
    sampleGaugeChanged(ui, value, Param::SwatchHeightCm, rowSampleUpdates);
}

void Morvane::on_doubleSpinBox_7_valueChanged(double value)
{
    setParameter(value, Param::GivenSampleStitches);
    apply(ui, givenStitchSampleUpdates);
}

void Morvane::on_doubleSpinBox_9_valueChanged(double value)
{
    setParameter(value, Param::GivenSampleWidthCm);
    apply(ui, givenStitchSampleUpdates);
}

void Morvane::on_doubleSpinBox_8_valueChanged(double value)
{
    setParameter(value, Param::GivenSampleRows);
    apply(ui, givenRowSampleUpdates);
}

void Morvane::on_doubleSpinBox_10_valueChanged(double value)
{
    setParameter(value, Param::GivenSampleHeightCm);
    apply(ui, givenRowSampleUpdates);
}

void Morvane::on_doubleSpinBox_11_valueChanged(double value)
{
    setParameter(value, Param::GivenStitches);
    apply(ui, givenStitchesUpdates);
}

void Morvane::on_doubleSpinBox_12_valueChanged(double value)
{
    setParameter(value, Param::GivenRows);
    apply(ui, givenRowsUpdates);
}

void Morvane::on_doubleSpinBox_13_valueChanged(double value)
{
    setParameter(value, Param::GivenSizeCm);
    apply(ui, givenSizeUpdates);
}

void Morvane::on_doubleSpinBox_15_valueChanged(double value)
{
    setParameter(value, Param::SizeCmInput);
    apply(ui, sizeUpdates);
}

void Morvane::on_doubleSpinBox_16_valueChanged(double value)
{
    setParameter(value, Param::StitchesInput);
    apply(ui, stitchesUpdates);
}

void Morvane::on_doubleSpinBox_17_valueChanged(double value)
{
    setParameter(value, Param::RowsInput);
    apply(ui, rowsUpdates);
}

void Morvane::on_pushButton_clicked()
{
    apply(ui, sampleTabReset);
}

// Shaping tab ---------------------------------------------------------------

// One run of a shaping field's slot: store the value, write the slot's list of
// updates, whose slots run nested, and rebuild the instructions.
template <typename Updates>
void Morvane::shapingFieldChanged(double value, int id, const Updates &updates)
{
    const SlotChain::Run run(chain, id);
    storeShapingValue(ui, chain, value, id);
    apply(ui, updates);
    showShapingText();
}

void Morvane::on_doubleSpinBox_29_valueChanged(double value)
{
    shapingFieldChanged(value, Param::ShapeStitchDensityBase, stitchDensityUpdates);
}

void Morvane::on_doubleSpinBox_27_valueChanged(double value)
{
    shapingFieldChanged(value, Param::ShapeStitchDensity, stitchDensityUpdates);
}

void Morvane::on_doubleSpinBox_26_valueChanged(double value)
{
    shapingFieldChanged(value, Param::ShapeEndCm, endCmUpdates);
}

void Morvane::on_doubleSpinBox_25_valueChanged(double value)
{
    shapingFieldChanged(value, Param::ShapeStartCm, startCmUpdates);
}

void Morvane::on_doubleSpinBox_23_valueChanged(double value)
{
    shapingFieldChanged(value, Param::ShapeEndStitches, endStitchesUpdates);
}

void Morvane::on_doubleSpinBox_22_valueChanged(double value)
{
    shapingFieldChanged(value, Param::ShapeStartStitches, startStitchesUpdates);
}

void Morvane::on_doubleSpinBox_24_valueChanged(double value)
{
    // A stitch change typed here returns the chart to following the text.
    ui->pushButton_6->setChecked(false);
    shapingFieldChanged(value, Param::ShapeDelta, deltaUpdates);
}

void Morvane::on_doubleSpinBox_28_valueChanged(double value)
{
    shapingFieldChanged(value, Param::ShapeRowDensityBase, rowDensityUpdates);
}

void Morvane::on_doubleSpinBox_21_valueChanged(double value)
{
    shapingFieldChanged(value, Param::ShapeRowDensity, rowDensityUpdates);
}

void Morvane::on_doubleSpinBox_20_valueChanged(double value)
{
    shapingFieldChanged(value, Param::ShapeRowsCm, rowsCmUpdates);
}

void Morvane::on_doubleSpinBox_19_valueChanged(double value)
{
    // A row count typed here returns the chart to following the text.
    ui->pushButton_6->setChecked(false);
    shapingFieldChanged(value, Param::ShapeRows, shapeRowsUpdates);
}

void Morvane::on_radioButton_clicked()
{
    setOneSideModeTexts();
    setParameter(0, Param::ModeOneSide);
    showShapingText();
}

void Morvane::on_radioButton_2_clicked()
{
    setHerringboneModeTexts();
    setParameter(0, Param::ModeHerringbone);
    showShapingText();
}

void Morvane::on_radioButton_3_clicked()
{
    setTwoSidesModeTexts();
    setParameter(0, Param::ModeTwoSides);
    showShapingText();
}

void Morvane::on_pushButton_2_clicked()
{
    ui->radioButton->setChecked(true);
    setOneSideModeTexts();
    setParameter(0, Param::ModeOneSide);
    apply(ui, shapingTabReset);
}

// Chart tab -----------------------------------------------------------------

void Morvane::chartFieldChanged(double value, int id)
{
    // Typed on the chart tab itself, the chart's numbers no longer follow
    // the text: the chart is drawn along its diagonal.
    if (ui->tabWidget->currentIndex() == ChartTabIndex) {
        calc.flagByChart = 1;
        ui->pushButton_6->setChecked(true);
    }
    setParameter(value, id);
    ui->Drawwidget->update();
}

void Morvane::on_doubleSpinBox_31_valueChanged(double value)
{
    chartFieldChanged(value, Param::ChartDelta);
}

void Morvane::on_doubleSpinBox_30_valueChanged(double value)
{
    chartFieldChanged(value, Param::ChartRows);
}

void Morvane::on_pushButton_7_clicked()
{
    calc.flagEvery2Rows = flipped(calc.flagEvery2Rows);
    ui->Drawwidget->update();
}

void Morvane::on_pushButton_5_clicked()
{
    calc.flagIncrease = flipped(calc.flagIncrease);
    ui->Drawwidget->update();
}

void Morvane::on_pushButton_6_clicked()
{
    calc.flagByChart = flipped(calc.flagByChart);
    ui->Drawwidget->update();
}

// Patterns tab --------------------------------------------------------------

void Morvane::on_doubleSpinBox_5_valueChanged(double value)
{
    setParameter(value, Param::PatternStitches);
    showPatternText();
}

void Morvane::on_doubleSpinBox_6_valueChanged(double value)
{
    setParameter(value, Param::PatternRepeat);
    showPatternText();
}

void Morvane::on_doubleSpinBox_14_valueChanged(double value)
{
    setParameter(value, Param::PatternExtra);
    showPatternText();
}

void Morvane::on_pushButton_4_clicked()
{
    apply(ui, repeatReset);
}

void Morvane::on_doubleSpinBox_18_valueChanged(double value)
{
    setParameter(value, Param::Trans1Stitches);
    showTransitionText();
}

void Morvane::on_doubleSpinBox_32_valueChanged(double value)
{
    setParameter(value, Param::Trans2Value);
    showTransitionText();
}

void Morvane::on_radioButton_4_clicked()
{
    setParameter(0, Param::ModeTrans2Stitches);
    showTransitionText();
}

void Morvane::on_radioButton_5_clicked()
{
    setParameter(0, Param::ModeTransAdd);
    showTransitionText();
}

void Morvane::on_radioButton_6_clicked()
{
    setParameter(0, Param::ModeTransRemove);
    showTransitionText();
}

void Morvane::on_pushButton_9_clicked()
{
    ui->radioButton_4->setChecked(true);
    setParameter(0, Param::ModeTrans2Stitches);
    apply(ui, transitionReset);
}
