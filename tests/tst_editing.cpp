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

#include <QAbstractButton>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QMenu>
#include <QRandomGenerator>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWheelEvent>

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

// The middle of the field's ▲ button.
QPoint upButtonOf(QDoubleSpinBox *field)
{
    QStyleOptionSpinBox option;
    option.initFrom(field);
    option.subControls = QStyle::SC_All;
    option.buttonSymbols = field->buttonSymbols();
    option.frame = field->hasFrame();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    return field->style()
        ->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, field)
        .center();
}

// A click on the field's ▲ button, as the mouse gives it: pressed and
// released at the button's middle.
void clickUpButton(QDoubleSpinBox *field)
{
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, upButtonOf(field));
}

// The ▲ button pressed and held until it has repeated its step, then let go.
// Returns false when it did not repeat within seconds.
bool holdUpButton(QDoubleSpinBox *field)
{
    const double pressed = field->value();
    QTest::mousePress(field, Qt::LeftButton, Qt::NoModifier, upButtonOf(field));
    const bool repeated = QTest::qWaitFor([&] { return field->value() >= pressed + 2; }, 5000);
    QTest::mouseRelease(field, Qt::LeftButton, Qt::NoModifier, upButtonOf(field));
    return repeated;
}

// One notch of the mouse wheel over the field, up or (negative) down.
void turnWheel(QDoubleSpinBox *field, int notches)
{
    const QPoint at = field->rect().center();
    QWheelEvent wheel(at, field->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(field, &wheel);
}

// Pastes text at the cursor with "Paste" of the field's context menu.
void pasteFromContextMenu(QDoubleSpinBox *field, const QString &text)
{
    QApplication::clipboard()->setText(text);
    bool pasted = false;
    QTimer::singleShot(0, field, [&pasted] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // The menu's entries are named by their shortcuts, in any language.
        const QString paste = QLatin1Char('\t') +
                              QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        for (QAction *action : menu->actions()) {
            if (action->text().endsWith(paste) && action->isEnabled()) {
                action->trigger();
                pasted = true;
            }
        }
        menu->close();
    });
    const QPoint at = field->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    QApplication::sendEvent(field, &event);
    QVERIFY2(pasted, "the context menu offered no paste");
}

// Pastes text at the end of the field's text with the middle button, from
// the selection.
void pasteWithMiddleButton(QDoubleSpinBox *field, const QString &text)
{
    QApplication::clipboard()->setText(text, QClipboard::Selection);
    // The text is right-aligned: its end is at the editor's right edge.
    QLineEdit *editor = field->findChild<QLineEdit *>();
    QTest::mouseClick(editor, Qt::MiddleButton, Qt::NoModifier,
                      QPoint(editor->width() - 2, editor->height() / 2));
}

// Text committed by an input method at the cursor.
void commitFromInputMethod(QDoubleSpinBox *field, const QString &text)
{
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(field, &commit);
}

// What the chart's area and the other widgets have to paint, painted: the
// window as the knitter sees it between two keys.
void paintPending()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// How an edit ends.
enum class Ending {
    Tab,
    Return,
    AnotherTab, // a click on the tab "О!"
    CtrlTab,
    Button,             // a click on a button of the field's tab, which takes the focus
    ButtonWithoutFocus, // the same button, made to take no focus
    NumberSetFromCode,  // into another field
};

const char *endingName(Ending ending)
{
    switch (ending) {
    case Ending::Tab:
        return "Tab";
    case Ending::Return:
        return "Return";
    case Ending::AnotherTab:
        return "another tab clicked";
    case Ending::CtrlTab:
        return "Ctrl+Tab";
    case Ending::Button:
        return "a button clicked";
    case Ending::ButtonWithoutFocus:
        return "a button without focus clicked";
    case Ending::NumberSetFromCode:
        return "a number set from code";
    }
    return "";
}

// The tab "О!", which holds no number field.
constexpr int AboutTabIndex = 4;

// The button of the window that ends an edit.
QAbstractButton *buttonOf(const QWidget *window, const QString &name)
{
    auto *button = window->findChild<QAbstractButton *>(name);
    if (!button)
        qFatal("no button %s", qPrintable(name));
    return button;
}

// Ends the edit of a field; `by` names the button clicked, or the entry
// ("_19=40") set from code.
void endEdit(QDoubleSpinBox *field, Ending ending, const QString &by = QString())
{
    switch (ending) {
    case Ending::Tab:
    case Ending::Return:
        typing::leave(field, ending == Ending::Tab ? Qt::Key_Tab : Qt::Key_Return);
        return;
    case Ending::AnotherTab: {
        QTabBar *bar = typing::tabsOf(field->window())->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                          bar->tabRect(AboutTabIndex).center());
        return;
    }
    case Ending::CtrlTab:
        QTest::keyClick(field, Qt::Key_Tab, Qt::ControlModifier);
        return;
    case Ending::Button:
    case Ending::ButtonWithoutFocus:
        QTest::mouseClick(buttonOf(field->window(), by), Qt::LeftButton);
        return;
    case Ending::NumberSetFromCode: {
        const auto entry = typing::entries(by).constFirst();
        typing::fieldOf(field->window(), entry.first)->setValue(typing::typedNumber(entry.second));
        return;
    }
    }
}

// How an edit gets from the number its field holds to the number it ends on,
// through other numbers on the way.
enum class Input {
    Keys,             // the number typed key by key
    KeysDeleted,      // "10" typed and deleted: the edit ends where it began
    ArrowKeys,        // two below it pasted, then Up twice
    PageKeys,         // the number pasted, then PageUp and PageDown
    Wheel,            // the number pasted, then the wheel turned up and down a notch
    UpClicked,        // one below it pasted, then ▲ clicked
    UpHeld,           // the number pasted, ▲ held until it repeats, then Down back
    ContextMenuPaste, // its first digit typed, the rest pasted from the context menu
    MiddleClickPaste, // the rest pasted with the middle button
    InputMethod,      // the rest committed by an input method
};

const char *inputName(Input input)
{
    switch (input) {
    case Input::Keys:
        return "keys";
    case Input::KeysDeleted:
        return "keys typed and deleted";
    case Input::ArrowKeys:
        return "arrow keys";
    case Input::PageKeys:
        return "PageUp and PageDown";
    case Input::Wheel:
        return "wheel";
    case Input::UpClicked:
        return "up button clicked";
    case Input::UpHeld:
        return "up button held";
    case Input::ContextMenuPaste:
        return "context-menu paste";
    case Input::MiddleClickPaste:
        return "middle-click paste";
    case Input::InputMethod:
        return "input method";
    }
    return "";
}

// Edits the selected field into `target` (a whole number) with the input
// given. Between two steps the window paints what they changed, as it does
// between a knitter's keys; after the last it does not yet.
void editInto(QTabWidget *tabs, QDoubleSpinBox *field, Input input, const QString &target)
{
    const int number = target.toInt();
    const auto paste = [&](int pasted) {
        typing::pasteInto(tabs, field, QString::number(pasted));
        paintPending();
    };
    const auto firstDigit = [&] {
        QTest::keyClicks(field, target.left(1));
        paintPending();
    };
    switch (input) {
    case Input::Keys:
        for (int i = 0; i < target.size(); ++i) {
            if (i > 0)
                paintPending();
            QTest::keyClicks(field, target.mid(i, 1));
        }
        return;
    case Input::KeysDeleted:
        for (const Qt::Key key : {Qt::Key_1, Qt::Key_0, Qt::Key_Backspace, Qt::Key_Backspace}) {
            QTest::keyClick(field, key);
            paintPending();
        }
        return;
    case Input::ArrowKeys:
        paste(number - 2);
        QTest::keyClick(field, Qt::Key_Up);
        paintPending();
        QTest::keyClick(field, Qt::Key_Up);
        return;
    case Input::PageKeys:
        paste(number);
        QTest::keyClick(field, Qt::Key_PageUp);
        paintPending();
        QTest::keyClick(field, Qt::Key_PageDown);
        return;
    case Input::Wheel:
        paste(number);
        turnWheel(field, 1);
        paintPending();
        turnWheel(field, -1);
        return;
    case Input::UpClicked:
        paste(number - 1);
        clickUpButton(field);
        return;
    case Input::UpHeld:
        paste(number);
        QVERIFY2(holdUpButton(field), "the held up button did not repeat");
        while (field->value() > number) {
            paintPending();
            QTest::keyClick(field, Qt::Key_Down);
        }
        return;
    case Input::ContextMenuPaste:
        firstDigit();
        pasteFromContextMenu(field, target.mid(1));
        return;
    case Input::MiddleClickPaste:
        firstDigit();
        pasteWithMiddleButton(field, target.mid(1));
        return;
    case Input::InputMethod:
        firstDigit();
        commitFromInputMethod(field, target.mid(1));
        return;
    }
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
    void everyInputAndEndingGiveWhatTheNumberPastedGives_data();
    void everyInputAndEndingGiveWhatTheNumberPastedGives();
    void typedSessionGivesWhatPastedGives();

private:
    QDoubleSpinBox *field(const QString &name) const { return typing::fieldOf(window.get(), name); }
    QTabWidget *tabs() const { return typing::tabsOf(window.get()); }
    // In a fresh window: a plan typed, the edited field's tab shown and
    // painted, one edit of the field that ends as given; what the window then
    // holds.
    template <typename Edit>
    ObservedWindow afterEdit(const QString &plan, const QString &edited, Edit edit, Ending ending,
                             const QString &endedBy);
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
    QTest::addColumn<int>("ending");

    // Each example is left with Tab and again with Return; one that ends
    // with its field emptied also by a click on another tab and by Ctrl+Tab.
    const auto addRows = [](const char *tag, const QString &plan, const char *edited,
                            const QTestEventList &keys, int upClicks, const char *expected,
                            const QString &firstLine, std::initializer_list<Ending> endings) {
        for (const Ending ending : endings)
            QTest::addRow("%s (%s)", tag, endingName(ending))
                << plan << QString::fromLatin1(edited) << keys << upClicks
                << QString::fromLatin1(expected) << firstLine << int(ending);
    };
    const auto example = [&addRows](const char *tag, const QString &plan, const char *edited,
                                    const QTestEventList &keys, int upClicks, const char *expected,
                                    const QString &firstLine = QString()) {
        addRows(tag, plan, edited, keys, upClicks, expected, firstLine,
                {Ending::Tab, Ending::Return});
    };
    const auto emptiedExample = [&addRows](const char *tag, const QString &plan, const char *edited,
                                           const QTestEventList &keys, const char *expected) {
        addRows(tag, plan, edited, keys, 0, expected, QString(),
                {Ending::Tab, Ending::Return, Ending::AnotherTab, Ending::CtrlTab});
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
    // began, however it is left: hidden with its tab, it goes back before it
    // loses the focus.
    emptiedExample("end count typed and deleted", gaugePlan, "_23", keysOf("10", 2),
                   "_22=110; _23=90; _24=20; _26=40.91");
    emptiedExample("chart's rows typed and deleted", gaugePlan, "_30", keysOf("12", 2),
                   "_19=30; _30=30; _31=20");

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
// button, and the field left with the same key (or by another tab, then shown
// again). Expected: the fields show what the same number set at once gives,
// and the instructions agree; an edit that ends with the number the field
// began with leaves the whole window as it was.
void EditingTest::editWorksFromTheWindowAsItBegan()
{
    QFETCH(QString, plan);
    QFETCH(QString, edited);
    QFETCH(QTestEventList, keys);
    QFETCH(int, upClicks);
    QFETCH(QString, expected);
    QFETCH(QString, firstLine);
    QFETCH(int, ending);
    // The plan is left with Return where the edit is, with Tab otherwise.
    const Qt::Key key = Ending(ending) == Ending::Return ? Qt::Key_Return : Qt::Key_Tab;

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
    endEdit(editedField, Ending(ending));
    // Back on the field's tab, where the knitter looks for the plan.
    typing::showTabOf(tabs(), editedField);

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

void EditingTest::everyInputAndEndingGiveWhatTheNumberPastedGives_data()
{
    // plan: entries typed key by key, each left with Tab; edited: the field
    // then edited; input: how the edit gets to target; ending: how it ends;
    // endedBy: the button of the field's tab that ends it, or the entry set
    // from code; expected: what the fields then show.
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<int>("input");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("ending");
    QTest::addColumn<QString>("endedBy");
    QTest::addColumn<QString>("expected");

    const struct
    {
        const char *tag;
        QString plan;
        const char *edited;
        const char *start;
        const char *target;
        const char *button;      // none on the sample tab, whose one button resets it
        const char *setFromCode; // an entry that leaves `expected` as it is
        const char *expected;
    } edits[] = {
        // Counts given before the gauge keep their counts, whatever the
        // density was on the way.
        {"stitch density given after the counts", noGaugePlan, "_27", "0", "22", "radioButton",
         "_19=40", "_27=22; _22=110; _23=90; _24=20; _25=50; _26=40.91"},
        // The sample typed again as it is keeps the density typed on the
        // shaping tab, and the sample tab's outputs stay.
        {"sample's stitches typed again", typedDensityPlan, "", "22", "22", nullptr, "_7=20",
         "=22; _27=24; _22=120; _23=98.18"},
        // The chart's rows typed again on the chart tab leave the chart
        // following the text, and its every-second-row button as it was.
        {"chart's rows typed again", QStringLiteral("_3=10; =22; _19=30; _22=110; _23=100"), "_30",
         "30", "30", "pushButton_5", "_31=12", "_19=30; _30=30"},
    };
    const Input inputs[] = {Input::Keys,
                            Input::KeysDeleted,
                            Input::ArrowKeys,
                            Input::PageKeys,
                            Input::Wheel,
                            Input::UpClicked,
                            Input::UpHeld,
                            Input::ContextMenuPaste,
                            Input::MiddleClickPaste,
                            Input::InputMethod};
    const Ending endings[] = {Ending::Tab,
                              Ending::Return,
                              Ending::AnotherTab,
                              Ending::Button,
                              Ending::ButtonWithoutFocus,
                              Ending::NumberSetFromCode};
    for (const auto &edit : edits) {
        for (const Input input : inputs) {
            // Typed and deleted, the edit ends on the number it began with.
            const char *target = input == Input::KeysDeleted ? edit.start : edit.target;
            const QString expected = input == Input::KeysDeleted
                                         ? QStringLiteral("%1=%2").arg(edit.edited, edit.start)
                                         : QString::fromLatin1(edit.expected);
            for (const Ending ending : endings) {
                const bool byButton =
                    ending == Ending::Button || ending == Ending::ButtonWithoutFocus;
                if (byButton && !edit.button)
                    continue;
                const char *endedBy = byButton                              ? edit.button
                                      : ending == Ending::NumberSetFromCode ? edit.setFromCode
                                                                            : "";
                QTest::addRow("%s, %s, %s", edit.tag, inputName(input), endingName(ending))
                    << edit.plan << QString::fromLatin1(edit.edited) << int(input)
                    << QString::fromLatin1(target) << int(ending) << QString::fromLatin1(endedBy)
                    << expected;
            }
        }
    }
}

// State: a plan typed key by key, the edited field's tab shown and painted.
// Action: one edit of a field by one kind of input, through other numbers,
// ended in one way. Expected: the whole window (the calculation state and
// mode strings, every field, label, pane and button, checkable or not) holds
// what it holds after the same number pasted at once and the edit ended the
// same way.
void EditingTest::everyInputAndEndingGiveWhatTheNumberPastedGives()
{
    QFETCH(QString, plan);
    QFETCH(QString, edited);
    QFETCH(int, input);
    QFETCH(QString, target);
    QFETCH(int, ending);
    QFETCH(QString, endedBy);
    QFETCH(QString, expected);

    if (Input(input) == Input::MiddleClickPaste && !QApplication::clipboard()->supportsSelection())
        QSKIP("this platform has no selection to paste with the middle button; the run on an "
              "X display (tst_editing_x11) has one");

    const ObservedWindow pasted = afterEdit(
        plan, edited, [&](QDoubleSpinBox *field) { typing::pasteInto(tabs(), field, target); },
        Ending(ending), endedBy);
    if (QTest::currentTestFailed())
        return;
    const QStringList pastedOther = typing::shownOtherThan(window.get(), expected);
    QVERIFY2(pastedOther.isEmpty(),
             qPrintable(QStringLiteral("pasted: ") + pastedOther.join(QLatin1String("; "))));

    const ObservedWindow edit = afterEdit(
        plan, edited, [&](QDoubleSpinBox *field) { editInto(tabs(), field, Input(input), target); },
        Ending(ending), endedBy);
    if (QTest::currentTestFailed())
        return;
    const QStringList shownOther = typing::shownOtherThan(window.get(), expected);
    QVERIFY2(shownOther.isEmpty(), qPrintable(shownOther.join(QLatin1String("; "))));
    QVERIFY2(
        edit == pasted,
        qPrintable(edit.differences(pasted, QStringLiteral("pasted")).join(QLatin1Char('\n'))));
}

template <typename Edit>
ObservedWindow EditingTest::afterEdit(const QString &plan, const QString &edited, Edit edit,
                                      Ending ending, const QString &endedBy)
{
    init();
    if (QTest::currentTestFailed())
        return {};
    for (const auto &entry : typing::entries(plan)) {
        const QString problem = typing::typeNumber(tabs(), field(entry.first), entry.second);
        if (!problem.isEmpty()) {
            QTest::qFail(qPrintable(problem), __FILE__, __LINE__);
            return {};
        }
    }
    QDoubleSpinBox *editedField = field(QStringLiteral("doubleSpinBox") + edited);
    if (ending == Ending::ButtonWithoutFocus)
        buttonOf(window.get(), endedBy)->setFocusPolicy(Qt::NoFocus);
    typing::selectField(tabs(), editedField);
    paintPending();
    edit(editedField);
    if (QTest::currentTestFailed())
        return {};
    endEdit(editedField, ending, endedBy);
    ObservedWindow now = ObservedWindow::of(window.get());
    // A button that takes no focus, or a number set elsewhere, leaves the
    // field with its text as the input left it: "22" typed, "22.00" stepped
    // to.
    if (ending == Ending::ButtonWithoutFocus || ending == Ending::NumberSetFromCode)
        now.shown.remove(editedField->objectName() + QLatin1String(" text"));
    return now;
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
