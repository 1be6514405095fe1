// One edit of a number field is one change: from the first key that edits the
// field until the field is left, every keystroke is worked out from the window
// as it was when the edit began. So a number typed key by key gives what the
// same number pasted gives, typing the number a field already holds changes
// nothing, and counts typed before there is a gauge keep their counts.

#include "core/calcstate.h"
#include "support/freshwindow.h"
#include "support/observedwindow.h"
#include "support/randomsessions.h"
#include "support/typing.h"
#include "support/widgettest.h"
#include "window/morvane.h"

#include <QDoubleSpinBox>
#include <QRandomGenerator>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTabWidget>

#include <memory>

namespace {

using typing::firstLineOf;
using typing::keyName;

// The keys that type a text, then Backspace so many times.
QTestEventList keysOf(const QString &text, int backspaces = 0)
{
    QTestEventList keys = typing::keysOf(text);
    for (int i = 0; i < backspaces; ++i)
        keys.addKeyClick(Qt::Key_Backspace);
    return keys;
}

// A click on the field's ▲ button, as the mouse gives it: pressed and
// released at the button's middle.
void clickUpButton(QDoubleSpinBox *field)
{
    QStyleOptionSpinBox option;
    option.initFrom(field);
    option.subControls = QStyle::SC_All;
    option.buttonSymbols = field->buttonSymbols();
    option.frame = field->hasFrame();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect up =
        field->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, field);
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, up.center());
}

// A plan of 110 down to 90 stitches over 30 rows, typed before any gauge.
const QString noGaugePlan = QStringLiteral("_19=30; _22=110; _23=90");
// The same plan under a sample of 22 stitches in 10 cm.
const QString gaugePlan = QStringLiteral("_3=10; =22; _19=30; _22=110; _23=90");
// The sample of 22 stitches in 10 cm, then 110 and 90 stitches and a stitch
// density of 24 typed on the shaping tab.
const QString typedDensityPlan = QStringLiteral("_3=10; =22; _22=110; _23=90; _27=24");

} // namespace

class EditingTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void editWorksFromTheWindowAsItBegan_data();
    void editWorksFromTheWindowAsItBegan();
    void typedSessionGivesWhatPastedGives();

private:
    QDoubleSpinBox *field(const QString &name) const { return typing::fieldOf(window.get(), name); }
    QTabWidget *tabs() const { return typing::tabsOf(window.get()); }
    // Types or pastes each entry of a session into a fresh window and leaves
    // its field with the key given for it; what the window then holds.
    ObservedWindow afterSession(const QStringList &session, const QVector<Qt::Key> &leaveKeys,
                                typing::Entry entry);

    std::unique_ptr<Morvane> window;
};

void EditingTest::init()
{
    openFreshWindow(window);
}

void EditingTest::cleanup()
{
    window.reset();
}

void EditingTest::editWorksFromTheWindowAsItBegan_data()
{
    // plan: entries typed key by key first; edited: the field then edited
    // ("_27" is doubleSpinBox_27); keys: what is typed over its text, which
    // is selected; upClicks: the clicks on its ▲ button after that; leaveWith:
    // the key that leaves the plan's fields and the edited one; expected:
    // what the fields then show; firstLine: the instructions' first line.
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<int>("upClicks");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<int>("leaveWith");

    // Each example is left with Tab and again with Return.
    const auto example = [](const char *tag, const QString &plan, const char *edited,
                            const QTestEventList &keys, int upClicks, const char *expected,
                            const QString &firstLine = QString()) {
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return})
            QTest::addRow("%s (%s)", tag, keyName(key))
                << plan << QString::fromLatin1(edited) << keys << upClicks
                << QString::fromLatin1(expected) << firstLine << int(key);
    };

    // The sample typed again as it is keeps the density typed on the shaping
    // tab; a new sample replaces it. "2" on the way to "22" is no sample of 2
    // stitches.
    example("sample's stitches typed again", typedDensityPlan, "", keysOf("22"), 0,
            "=22; _27=24; _22=120; _23=98.18");
    example("sample's width typed again", typedDensityPlan, "_3", keysOf("10"), 0,
            "_3=10; _27=24; _22=120; _23=98.18");
    example("new sample's stitches after the sample typed again",
            typedDensityPlan + QStringLiteral("; =22; _3=10"), "", keysOf("23"), 0,
            "_27=23; _22=115; _23=94.09; _25=50; _26=40.91");

    // The change moves the end count down from the start count: "0" on the
    // way to "05" does not turn its direction.
    example("change typed with a leading zero", gaugePlan, "_24", keysOf("05"), 0,
            "_22=110; _23=105; _24=5");
    example("change typed below 1", gaugePlan, "_24", keysOf("0.5"), 0,
            "_22=110; _23=109.5; _24=0.5");
    example("change typed as it is", gaugePlan, "_24", keysOf("20"), 0, "_22=110; _23=90; _24=20");

    // The chart's own rows, typed on the chart tab, stay when the shaping
    // tab's numbers are typed again as they are.
    const QString chartRowsPlan = gaugePlan + QStringLiteral("; _30=40");
    example("rows typed again under the chart's own rows", chartRowsPlan, "_19", keysOf("30"), 0,
            "_19=30; _30=40");
    example("start count typed again under the chart's own rows", chartRowsPlan, "_22",
            keysOf("110"), 0, "_22=110; _30=40");

    // The ▲ button belongs to the edit as the keys do.
    example("stitch density stepped up twice, no gauge", noGaugePlan, "_27", QTestEventList(), 2,
            "_27=2; _22=110; _23=90; _25=550; _26=450; _24=20");
    example("stitch density 2 typed, no gauge", noGaugePlan, "_27", keysOf("2"), 0,
            "_27=2; _22=110; _23=90; _25=550; _26=450; _24=20");
    example("sample's stitches typed 21 and stepped up to 22", typedDensityPlan, "", keysOf("21"),
            1, "=22; _27=24; _22=120; _23=98.18");

    // A field left empty goes back to the number it held when the edit
    // began.
    example("end count typed and deleted", gaugePlan, "_23", keysOf("10", 2), 0,
            "_22=110; _23=90; _24=20");

    // Counts typed before there is a gauge keep their counts; their sizes
    // come from them.
    example("stitch density given after the counts", noGaugePlan, "_27", keysOf("22"), 0,
            "_22=110; _23=90; _24=20; _25=50; _26=40.91", firstLineOf("20", "30"));
    example("row density given after the rows", noGaugePlan + QStringLiteral("; _27=22"), "_21",
            keysOf("30"), 0, "_19=30; _20=10; _22=110; _23=90; _24=20", firstLineOf("20", "30"));
    // Once the sizes are known, a density works the counts out from them: a
    // density left and then corrected rescales the sizes the first one gave.
    example("stitch density corrected after it was left", noGaugePlan + QStringLiteral("; _27=2"),
            "_27", keysOf("22"), 0, "_22=1210; _23=990; _25=550; _26=450");
    const QString densitiesGiven = noGaugePlan + QStringLiteral("; _27=22; _21=30");
    example("stitch density changed after the counts", densitiesGiven, "_27", keysOf("24"), 0,
            "_22=120; _23=98.18; _25=50; _26=40.91; _19=30");
    example("stitch density 0 after the counts", densitiesGiven + QStringLiteral("; _27=24"), "_27",
            keysOf("0"), 0, "_22=0; _23=0; _25=50; _26=40.91");
    example("stitch density given again after 0",
            densitiesGiven + QStringLiteral("; _27=24; _27=0"), "_27", keysOf("22"), 0,
            "_22=110; _23=90; _24=20; _25=50; _26=40.91");
    // The sample measured after the counts: width before stitches, rows
    // before their height.
    example("sample's stitches measured after the counts", noGaugePlan + QStringLiteral("; _3=10"),
            "", keysOf("22"), 0, "_27=22; _22=110; _23=90; _24=20; _25=50; _26=40.91; _19=30",
            firstLineOf("20", "30"));
    example("sample's height measured after the counts",
            noGaugePlan + QStringLiteral("; _3=10; =22; _2=30"), "_4", keysOf("10"), 0,
            "_27=22; _21=30; _22=110; _23=90; _24=20; _25=50; _26=40.91; _19=30; _20=10",
            firstLineOf("20", "30"));

    // A sample width that takes the counts to their bound and back.
    example("sample's width back from 0.5", QStringLiteral("_3=10; =22; _22=110; _23=90; _3=0.5"),
            "_3", keysOf("10"), 0, "_27=22; _22=110; _23=90; _24=20; _25=50; _26=40.91");
}

// State: a plan typed key by key, each field left with Tab (or with Return).
// Action: one edit of a field: keys typed over what it shows, clicks on its ▲
// button, and the field left with the same key. Expected: the fields show
// what the same number set at once gives, and the instructions agree; an edit
// that ends with the number the field began with leaves the whole window as
// it was.
void EditingTest::editWorksFromTheWindowAsItBegan()
{
    QFETCH(QString, plan);
    QFETCH(QString, edited);
    QFETCH(QTestEventList, keys);
    QFETCH(int, upClicks);
    QFETCH(QString, expected);
    QFETCH(QString, firstLine);
    QFETCH(int, leaveWith);
    const Qt::Key key = Qt::Key(leaveWith);

    for (const auto &entry : typing::entries(plan)) {
        const QString problem = typing::typeNumber(tabs(), field(entry.first), entry.second, key);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    QDoubleSpinBox *editedField = field(QStringLiteral("doubleSpinBox") + edited);
    const double began = editedField->value();
    // The window as the knitter sees it before the edit: the field's tab
    // shown.
    typing::showTabOf(tabs(), editedField);
    const ObservedWindow before = ObservedWindow::of(window.get());
    if (!keys.isEmpty()) {
        typing::selectField(tabs(), editedField);
        keys.simulate(editedField);
    }
    for (int click = 0; click < upClicks; ++click) {
        clickUpButton(editedField);
        // The click opens the edit in the field, as typing does.
        QVERIFY(editedField->hasFocus());
    }
    typing::leave(editedField, key);

    const QStringList shownOther = typing::shownOtherThan(window.get(), expected);
    QVERIFY2(shownOther.isEmpty(), qPrintable(shownOther.join(QLatin1Char('\n'))));
    if (!firstLine.isNull())
        QCOMPARE(typing::shapingFirstLine(window.get()), firstLine);
    if (editedField->value() == began) {
        const ObservedWindow after = ObservedWindow::of(window.get());
        QVERIFY2(after == before, qPrintable(QStringLiteral("the edit ended with %1 as it began; "
                                                            "it changed:\n")
                                                 .arg(began) +
                                             after.differences(before).join(QLatin1Char('\n'))));
    }
}

ObservedWindow EditingTest::afterSession(const QStringList &session,
                                         const QVector<Qt::Key> &leaveKeys, typing::Entry entry)
{
    init();
    if (QTest::currentTestFailed())
        return {};
    const auto typed = typing::entries(session.join(QLatin1Char(';')));
    for (int i = 0; i < typed.size(); ++i) {
        QDoubleSpinBox *entered = field(typed.at(i).first);
        if (entry == typing::Entry::Pasted)
            typing::pasteInto(tabs(), entered, typed.at(i).second);
        else
            typing::typeInto(tabs(), entered, typed.at(i).second);
        typing::leave(entered, leaveKeys.at(i));
    }
    return ObservedWindow::of(window.get());
}

// State: a fresh window. Action: a random session (in half of the rounds a
// sample of any size; some of the shaping tab's densities and bases; three to
// six plan entries; some entries typed again, the sample's among them; one
// number in eight 0 or 1999.99; either decimal mark), each entry left with
// Tab or Return; typed key by key into one fresh window and pasted into
// another. Expected: both windows hold and show the same: the calculation
// state, every field, output field and text pane, and every button.
void EditingTest::typedSessionGivesWhatPastedGives()
{
    QRandomGenerator random = typing::seededRandom("LOVERTA_EDITING_SEED");

    for (int round = 0; round < 60; ++round) {
        // Drawn one after another, so that a seed repeats the same session.
        const QStringList session = typing::randomSession(random);
        QVector<Qt::Key> leaveKeys;
        for (int i = 0; i < session.size(); ++i)
            leaveKeys << typing::leaveKey(random);

        const ObservedWindow typed = afterSession(session, leaveKeys, typing::Entry::Typed);
        const ObservedWindow pasted = afterSession(session, leaveKeys, typing::Entry::Pasted);
        if (typed != pasted) {
            QStringList steps;
            for (int i = 0; i < session.size(); ++i)
                steps << session.at(i) + QLatin1Char(' ') + QLatin1String(keyName(leaveKeys.at(i)));
            qWarning(
                "round %d: %s\nkey by key, then pasted:\n%s", round,
                qPrintable(steps.join(QLatin1String("; "))),
                qPrintable(
                    typed.differences(pasted, QStringLiteral("pasted")).join(QLatin1Char('\n'))));
        }
        QVERIFY2(typed == pasted, qPrintable(QStringLiteral("round %1").arg(round)));
    }
}

LOVERTA_WIDGET_TEST_MAIN(EditingTest)

#include "tst_editing.moc"
