#include "window/morvane.h"

#include "core/calcstate.h"
#include "core/parameters.h"
#include "core/texts.h"
#include "ui_morvane.h"
#include "window/decimalmark.h"

#include <QEvent>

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

// The value setValue would give a field: rounded to its decimals as the field
// rounds it, not yet bounded to its range.
double roundedToField(const QDoubleSpinBox *field, double value)
{
    return QString::number(value, 'f', field->decimals()).toDouble();
}

// Sets a number field from code. setValue rewrites the field's text even when
// its value stays, which would undo what the knitter is typing there under the
// cursor; so a value that the field already shows, once rounded and bounded to
// its range as setValue does it, is not set again. For a value within the
// range no slot would have run anyway. A value beyond the range still runs the
// field's slot with the bound the field shows, as setValue would have done had
// the field shown anything else: the state then holds what the field shows,
// whether the number came in one step or keystroke by keystroke.
void setFieldValue(QDoubleSpinBox *field, double value)
{
    const double rounded = roundedToField(field, value);
    const double bounded = qBound(field->minimum(), rounded, field->maximum());
    if (bounded != field->value())
        field->setValue(value);
    else if (bounded != rounded)
        emit field->valueChanged(bounded);
}

// The stitch counts, the rows and the change: the plan works with them as
// their fields show them.
bool takesItsFieldsRounding(double CalcState::*value)
{
    return value == &CalcState::shapeStartStitches || value == &CalcState::shapeEndStitches ||
           value == &CalcState::shapeRows || value == &CalcState::shapeDelta;
}

// Puts a state value into its number field. A count, the rows or the change
// that a density or a size has just worked out again may differ from what its
// field shows by no more than the field's rounding; no slot runs for it, so it
// takes the value the field shows, which is the one the values derived from it
// were worked out with.
void pushIntoField(QDoubleSpinBox *field, double CalcState::*value)
{
    double &state = calc.*value;
    if (takesItsFieldsRounding(value) && roundedToField(field, state) == field->value())
        state = field->value();
    setFieldValue(field, state);
}

template <std::size_t N> void apply(Ui_Morvane *ui, const Update (&updates)[N])
{
    for (const Update &update : updates) {
        if (update.output)
            (ui->*update.output)->setText(QString::number(calc.*update.value, 'g', 6));
        else
            pushIntoField(ui->*update.field, update.value);
    }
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
// what the knitter typed. A density change keeps the sizes. The stitch counts
// give the change in every chain but the one the knitter's own change (or a
// reset of it) starts: there the change stays as typed, and the counts follow
// it.
int keptWhileRunning(const SlotChain &chain, int id)
{
    const auto keepIf = [&chain](std::initializer_list<int> from, int kept) {
        return chain.anyRunning(from) ? kept : KeepNothing;
    };
    const int keptChange = chain.outermost() == 44 ? KeepChange : KeepNothing;
    switch (id) {
    case 39: // rows: from their length, the row density or its base
        return keepIf({40, 41, 48}, KeepConverted);
    case 40: // length of the rows
        return keepIf({39}, KeepConverted);
    case 42: // start count: from its width, the stitch density or its base
        return keepIf({45, 47, 49}, KeepConverted) | keptChange;
    case 43: // end count
        return keepIf({46, 47, 49}, KeepConverted) | keptChange;
    case 44: // change: from the stitch counts
        return keepIf({42, 43}, KeepEndCount);
    case 45: // start width
        return keepIf({42}, KeepConverted);
    case 46: // end width
        return keepIf({43}, KeepConverted);
    default:
        return KeepNothing;
    }
}

// The three sizes, each with the state value its field shows.
struct SizeField
{
    int id;
    QDoubleSpinBox *Ui_Morvane::*field;
    double CalcState::*size;
};

constexpr SizeField sizeFields[] = {
    {40, &U::doubleSpinBox_20, &S::shapeRowsCm},
    {45, &U::doubleSpinBox_25, &S::shapeStartCm},
    {46, &U::doubleSpinBox_26, &S::shapeEndCm},
};

// What a size's slot stores when its own count has just set it (the count is
// kept): the size the count gave, in full, as long as the field shows it
// rounded. The shown value has lost digits that a later change of density
// would need to give the same counts back; a size beyond the field's range
// stores the bound the field shows.
double sizeSetByItsCount(const Ui_Morvane *ui, int id, double shown)
{
    for (const SizeField &size : sizeFields) {
        if (size.id == id) {
            const double full = calc.*size.size;
            return roundedToField(ui->*size.field, full) == shown ? full : shown;
        }
    }
    return shown;
}

int flipped(int toggle)
{
    return toggle == 0 ? 1 : 0;
}

} // namespace

Morvane::Morvane(QWidget *parent) : QMainWindow(parent), ui(new Ui_Morvane)
{
    ui->setupUi(this);
    for (QDoubleSpinBox *field : findChildren<QDoubleSpinBox *>())
        acceptEitherDecimalMark(field);
    resetCalculationState();
    ui->radioButton->setChecked(true);
    ui->textBrowser->clear();
    ui->Drawwidget->installEventFilter(this);
}

Morvane::~Morvane()
{
    delete ui;
}

void Morvane::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

void Morvane::showShapingText()
{
    const bool oneSide = ui->radioButton->isChecked();
    const bool twoSides = !oneSide && ui->radioButton_3->isChecked();
    if (const std::optional<QString> text = buildShapingText(oneSide, twoSides))
        ui->textBrowser->setText(*text);
}

void Morvane::showPatternText()
{
    ui->textBrowser_2->setText(buildPatternText());
}

void Morvane::showTransitionText()
{
    ui->textBrowser_3->setText(buildTransitionText());
}

// Sample tab ----------------------------------------------------------------

void Morvane::on_doubleSpinBox_valueChanged(double value)
{
    setParameter(value, 20);
    apply(ui, stitchSampleUpdates);
}

void Morvane::on_doubleSpinBox_3_valueChanged(double value)
{
    setParameter(value, 23);
    apply(ui, stitchSampleUpdates);
}

void Morvane::on_doubleSpinBox_2_valueChanged(double value)
{
    setParameter(value, 22);
    apply(ui, rowSampleUpdates);
}

void Morvane::on_doubleSpinBox_4_valueChanged(double value)
{
    setParameter(value, 24);
    apply(ui, rowSampleUpdates);
}

void Morvane::on_doubleSpinBox_7_valueChanged(double value)
{
    setParameter(value, 27);
    apply(ui, givenStitchSampleUpdates);
}

void Morvane::on_doubleSpinBox_9_valueChanged(double value)
{
    setParameter(value, 29);
    apply(ui, givenStitchSampleUpdates);
}

void Morvane::on_doubleSpinBox_8_valueChanged(double value)
{
    setParameter(value, 28);
    apply(ui, givenRowSampleUpdates);
}

void Morvane::on_doubleSpinBox_10_valueChanged(double value)
{
    setParameter(value, 30);
    apply(ui, givenRowSampleUpdates);
}

void Morvane::on_doubleSpinBox_11_valueChanged(double value)
{
    setParameter(value, 31);
    apply(ui, givenStitchesUpdates);
}

void Morvane::on_doubleSpinBox_12_valueChanged(double value)
{
    setParameter(value, 32);
    apply(ui, givenRowsUpdates);
}

void Morvane::on_doubleSpinBox_13_valueChanged(double value)
{
    setParameter(value, 33);
    apply(ui, givenSizeUpdates);
}

void Morvane::on_doubleSpinBox_15_valueChanged(double value)
{
    setParameter(value, 35);
    apply(ui, sizeUpdates);
}

void Morvane::on_doubleSpinBox_16_valueChanged(double value)
{
    setParameter(value, 36);
    apply(ui, stitchesUpdates);
}

void Morvane::on_doubleSpinBox_17_valueChanged(double value)
{
    setParameter(value, 37);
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
    const int kept = keptWhileRunning(chain, id);
    setParameter(kept & KeepConverted ? sizeSetByItsCount(ui, id, value) : value, id, kept);
    apply(ui, updates);
    showShapingText();
}

void Morvane::on_doubleSpinBox_29_valueChanged(double value)
{
    shapingFieldChanged(value, 49, stitchDensityUpdates);
}

void Morvane::on_doubleSpinBox_27_valueChanged(double value)
{
    shapingFieldChanged(value, 47, stitchDensityUpdates);
}

void Morvane::on_doubleSpinBox_26_valueChanged(double value)
{
    shapingFieldChanged(value, 46, endCmUpdates);
}

void Morvane::on_doubleSpinBox_25_valueChanged(double value)
{
    shapingFieldChanged(value, 45, startCmUpdates);
}

void Morvane::on_doubleSpinBox_23_valueChanged(double value)
{
    shapingFieldChanged(value, 43, endStitchesUpdates);
}

void Morvane::on_doubleSpinBox_22_valueChanged(double value)
{
    shapingFieldChanged(value, 42, startStitchesUpdates);
}

void Morvane::on_doubleSpinBox_24_valueChanged(double value)
{
    // A stitch change typed here returns the chart to following the text.
    ui->pushButton_6->setChecked(false);
    shapingFieldChanged(value, 44, deltaUpdates);
}

void Morvane::on_doubleSpinBox_28_valueChanged(double value)
{
    shapingFieldChanged(value, 48, rowDensityUpdates);
}

void Morvane::on_doubleSpinBox_21_valueChanged(double value)
{
    shapingFieldChanged(value, 41, rowDensityUpdates);
}

void Morvane::on_doubleSpinBox_20_valueChanged(double value)
{
    shapingFieldChanged(value, 40, rowsCmUpdates);
}

void Morvane::on_doubleSpinBox_19_valueChanged(double value)
{
    // A row count typed here returns the chart to following the text.
    ui->pushButton_6->setChecked(false);
    shapingFieldChanged(value, 39, shapeRowsUpdates);
}

void Morvane::on_radioButton_clicked()
{
    setOneSideModeTexts();
    setParameter(0, OneSideMode);
    showShapingText();
}

void Morvane::on_radioButton_2_clicked()
{
    setHerringboneModeTexts();
    setParameter(0, HerringboneMode);
    showShapingText();
}

void Morvane::on_radioButton_3_clicked()
{
    setTwoSidesModeTexts();
    setParameter(0, TwoSidesMode);
    showShapingText();
}

void Morvane::on_pushButton_2_clicked()
{
    ui->radioButton->setChecked(true);
    setOneSideModeTexts();
    setParameter(0, OneSideMode);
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
    chartFieldChanged(value, 51);
}

void Morvane::on_doubleSpinBox_30_valueChanged(double value)
{
    chartFieldChanged(value, 50);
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
    setParameter(value, 25);
    showPatternText();
}

void Morvane::on_doubleSpinBox_6_valueChanged(double value)
{
    setParameter(value, 26);
    showPatternText();
}

void Morvane::on_doubleSpinBox_14_valueChanged(double value)
{
    setParameter(value, 34);
    showPatternText();
}

void Morvane::on_pushButton_4_clicked()
{
    apply(ui, repeatReset);
}

void Morvane::on_doubleSpinBox_18_valueChanged(double value)
{
    setParameter(value, 38);
    showTransitionText();
}

void Morvane::on_doubleSpinBox_32_valueChanged(double value)
{
    setParameter(value, 52);
    showTransitionText();
}

void Morvane::on_radioButton_4_clicked()
{
    setParameter(0, Pattern2StitchesMode);
    showTransitionText();
}

void Morvane::on_radioButton_5_clicked()
{
    setParameter(0, AddStitchesMode);
    showTransitionText();
}

void Morvane::on_radioButton_6_clicked()
{
    setParameter(0, RemoveStitchesMode);
    showTransitionText();
}

void Morvane::on_pushButton_9_clicked()
{
    ui->radioButton_4->setChecked(true);
    setParameter(0, Pattern2StitchesMode);
    apply(ui, transitionReset);
}
