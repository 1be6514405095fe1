// Numbers typed as a knitter types them: key by key into the real window,
// with a gauge set, then Tab or Return. What is typed stays as typed, in the
// field and in the calculation state, whatever the locale and whichever
// decimal mark.

#include "core/calcstate.h"
#include "support/freshwindow.h"
#include "support/observedwindow.h"
#include "support/randomsessions.h"
#include "support/typing.h"
#include "support/widgettest.h"
#include "window/morvane.h"
#include "window/numberfield.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <memory>

namespace {

using typing::entries;
using typing::firstLineOf;
using typing::keyName;
using typing::leaveKey;
using typing::numberText;

// The random source of the random tests; LOVERTA_TYPING_SEED repeats a run.
QRandomGenerator seededRandom()
{
    return typing::seededRandom("LOVERTA_TYPING_SEED");
}

// A knitted sample as a knitter measures it, not always over 10 cm: 10 to 40
// stitches and rows in 5 to 15 cm, each number with up to two decimals. The
// entries of the sample's four fields.
QString sampleEntries(QRandomGenerator &random)
{
    // Drawn one after another, so that a seed repeats the same sample.
    const QString width = numberText(random, 5, 15, random.bounded(3));
    const QString stitches = numberText(random, 10, 40, random.bounded(3));
    const QString height = numberText(random, 5, 15, random.bounded(3));
    const QString rows = numberText(random, 10, 40, random.bounded(3));
    return QStringLiteral("_3=%1; =%2; _4=%3; _2=%4").arg(width, stitches, height, rows);
}

// The sample of the program's screenshots: 22 stitches and 30 rows in 10 cm.
const QString sampleGauge = QStringLiteral("_3=10; =22; _4=10; _2=30");

} // namespace

class TypingTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void withDecimalMark_data();
    void withDecimalMark();
    void returnConfirmsAsTabDoes_data();
    void returnConfirmsAsTabDoes();
    void typedPlansStayAsTyped_data();
    void typedPlansStayAsTyped();
    void eitherDecimalMarkInEveryTab_data();
    void eitherDecimalMarkInEveryTab();
    void pastedNumbersAreNeverReadWithGroups_data();
    void pastedNumbersAreNeverReadWithGroups();
    void keystrokePastTheLimitIsNotTaken_data();
    void keystrokePastTheLimitIsNotTaken();
    void shapingTabConvertsAsTheSampleTab_data();
    void shapingTabConvertsAsTheSampleTab();
    void returnWithoutTypingChangesNothing_data();
    void returnWithoutTypingChangesNothing();
    void arrowKeyStepsToWhatTheFieldShows_data();
    void arrowKeyStepsToWhatTheFieldShows();
    void randomTypedValuesStayAsTyped();
    void retypedGaugeKeepsThePlan();
    void leaveKeyDoesNotDecideThePlan();

private:
    QDoubleSpinBox *field(const QString &name) const { return typing::fieldOf(window.get(), name); }
    QTabWidget *tabs() const { return typing::tabsOf(window.get()); }

    // Types one entry and checks that the field and its state value hold
    // exactly what was typed, before and after leaving the field.
    void typeAndCheck(const QString &name, const QString &text, Qt::Key leaveWith = Qt::Key_Tab,
                      typing::Entry entry = typing::Entry::Typed);
    QString shapingText() const { return typing::shapingText(window.get()); }
    QString shapingFirstLine() const { return typing::shapingFirstLine(window.get()); }
    // Every number field of the shaping tab and the chart's two, the chart's
    // three toggles, then each line of the instructions.
    QStringList shapingShown() const;
    // Types each entry, leaving its field with the key that leaveWith gives;
    // false, with the session in a warning, when an entry does not stay as
    // typed.
    template <typename LeaveKey>
    bool typeSession(const QString &typed, LeaveKey leaveWith, const QString &what);

    std::unique_ptr<Morvane> window;
};

void TypingTest::init()
{
    openFreshWindow(window);
}

void TypingTest::cleanup()
{
    window.reset();
}

void TypingTest::typeAndCheck(const QString &name, const QString &text, Qt::Key leaveWith,
                              typing::Entry entry)
{
    const QString problem = typing::typeNumber(tabs(), field(name), text, leaveWith, entry);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TypingTest::withDecimalMark_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("decimalMark");
    QTest::addColumn<QChar>("groupSeparator");
    QTest::addColumn<QString>("expected"); // a null string: refused

    const QChar dot = QLatin1Char('.');
    const QChar comma = QLatin1Char(',');
    const QChar noBreak = QChar(0x00a0);
    QTest::newRow("C: comma becomes the point") << "10,5" << dot << comma << "10.5";
    QTest::newRow("C: point stays") << "10.5" << dot << comma << "10.5";
    QTest::newRow("Russian: point becomes the comma") << "10.5" << comma << noBreak << "10,5";
    QTest::newRow("Russian: comma stays") << "10,5" << comma << noBreak << "10,5";
    QTest::newRow("German: point is no group separator") << "1.5" << comma << dot << "1,5";
    QTest::newRow("two marks stay two marks") << "1,2.3" << dot << comma << "1.2.3";
    QTest::newRow("empty text") << "" << dot << comma << "";
    QTest::newRow("Russian group separator refused")
        << QString::fromUtf8("1\u00a0234") << comma << noBreak << QString();
    QTest::newRow("blank refused") << "1 234" << dot << comma << QString();
    QTest::newRow("blanks around dropped") << " 12 " << dot << comma << "12";
    QTest::newRow("tab and line end around dropped") << "\t10,5\n" << dot << comma << "10.5";
    QTest::newRow("Russian: no-break spaces around dropped")
        << QString::fromUtf8("\u00a010.5\u00a0") << comma << noBreak << "10,5";
    QTest::newRow("blank inside refused, blanks around or not")
        << " 1 2 " << dot << comma << QString();
}

void TypingTest::withDecimalMark()
{
    QFETCH(QString, text);
    QFETCH(QChar, decimalMark);
    QFETCH(QChar, groupSeparator);
    QFETCH(QString, expected);

    const std::optional<QString> marked = ::withDecimalMark(text, decimalMark, groupSeparator);
    QCOMPARE(marked.has_value(), !expected.isNull());
    if (marked)
        QCOMPARE(*marked, expected);
}

void TypingTest::returnConfirmsAsTabDoes_data()
{
    // typed: the keys pressed in a number field that holds 7, its text
    // selected; modifiers: held down with Return and Enter; changes: how often
    // the field then announces a new value, keys and leaving together (-1: as
    // often as with Tab); value: what it holds afterwards.
    QTest::addColumn<QTestEventList>("typed");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("changes");
    QTest::addColumn<double>("value");

    const auto keys = typing::keysOf;
    QTestEventList deleted;
    deleted.addKeyClick(Qt::Key_Delete);
    // A number typed, then taken back and replaced by a sign alone.
    QTestEventList signAfterNumber = keys(QStringLiteral("5"));
    signAfterNumber.addKeyClick(Qt::Key_Backspace);
    signAfterNumber.addKeyClicks(QStringLiteral("+"));
    QTestEventList numberDeleted = keys(QStringLiteral("5"));
    numberDeleted.addKeyClick(Qt::Key_Backspace);

    const int plain = Qt::NoModifier;
    QTest::newRow("nothing typed") << QTestEventList() << plain << 0 << 7.0;
    QTest::newRow("the number shown typed again") << keys(QStringLiteral("7")) << plain << 0 << 7.0;
    QTest::newRow("another number") << keys(QStringLiteral("5")) << plain << 1 << 5.0;
    QTest::newRow("a number and its decimal mark")
        << keys(QStringLiteral("5,")) << plain << 1 << 5.0;
    QTest::newRow("a number left unfinished with a point")
        << keys(QStringLiteral("5.")) << plain << 1 << 5.0;
    // A field left empty, or with a sign or a decimal mark alone, goes back
    // to the number it held when the edit began.
    QTest::newRow("text deleted") << deleted << plain << 0 << 7.0;
    QTest::newRow("a sign alone") << keys(QStringLiteral("-")) << plain << 0 << 7.0;
    QTest::newRow("a plus sign alone") << keys(QStringLiteral("+")) << plain << 0 << 7.0;
    QTest::newRow("a decimal mark alone") << keys(QStringLiteral(",")) << plain << 0 << 7.0;
    // The 5 is announced; whether going back announces the 7 again is the
    // window's concern, as long as Return does what Tab does.
    QTest::newRow("a number typed and deleted") << numberDeleted << plain << -1 << 7.0;
    QTest::newRow("a number replaced by a sign alone") << signAfterNumber << plain << -1 << 7.0;
    // Return and Enter held with Shift, Ctrl or Alt confirm as they do alone.
    for (const auto &modifier :
         {std::make_pair(Qt::ShiftModifier, "Shift"), std::make_pair(Qt::ControlModifier, "Ctrl"),
          std::make_pair(Qt::AltModifier, "Alt")}) {
        QTest::addRow("nothing typed, with %s", modifier.second)
            << QTestEventList() << int(modifier.first) << 0 << 7.0;
        QTest::addRow("another number, with %s", modifier.second)
            << keys(QStringLiteral("5")) << int(modifier.first) << 1 << 5.0;
        QTest::addRow("a number left unfinished, with %s", modifier.second)
            << keys(QStringLiteral("5.")) << int(modifier.first) << 1 << 5.0;
        QTest::addRow("text deleted, with %s", modifier.second)
            << deleted << int(modifier.first) << 0 << 7.0;
    }
}

// State: a number field holding 7, a second field after it. Action: keys
// typed, then the field left with Tab, or confirmed with Return or with Enter
// on the keypad, alone or held with a modifier. Expected: Return and Enter
// announce what Tab announces, and nothing when the value stays; each reports
// once that editing finished; the field's text shows its value as the field
// writes it, and Return and Enter leave that text selected.
void TypingTest::returnConfirmsAsTabDoes()
{
    QFETCH(QTestEventList, typed);
    QFETCH(int, modifiers);
    QFETCH(int, changes);
    QFETCH(double, value);

    int withTab = -1;
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Enter}) {
        QWidget form;
        auto *layout = new QVBoxLayout(&form);
        auto *number = new QDoubleSpinBox;
        layout->addWidget(number);
        layout->addWidget(new QDoubleSpinBox);
        setUpNumberField(number);
        number->setValue(7);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QSignalSpy announced(number, qOverload<double>(&QDoubleSpinBox::valueChanged));
        QSignalSpy finished(number, &QDoubleSpinBox::editingFinished);

        number->setFocus(Qt::TabFocusReason);
        number->selectAll();
        typed.simulate(number);
        Qt::KeyboardModifiers held;
        if (key != Qt::Key_Tab)
            held = Qt::KeyboardModifiers(modifiers);
        if (key == Qt::Key_Enter)
            held |= Qt::KeypadModifier;
        QTest::keyClick(number, key, held);

        const QByteArray left = keyName(key);
        if (key == Qt::Key_Tab)
            withTab = announced.count();
        QVERIFY2(announced.count() == (changes < 0 ? withTab : changes),
                 left + " announced " + QByteArray::number(announced.count()) + " changes");
        QCOMPARE(number->value(), value);
        QVERIFY2(finished.count() == 1, left);
        const QLineEdit *editor = number->findChild<QLineEdit *>();
        QVERIFY2(editor->text() == number->textFromValue(value),
                 left + " left the text \"" + editor->text().toUtf8() + '"');
        if (key != Qt::Key_Tab)
            QCOMPARE(editor->selectedText(), editor->text());
    }
}

void TypingTest::typedPlansStayAsTyped_data()
{
    // typed: entries typed in order, each checked as it is typed; entry: all
    // typed key by key or all pasted; leaveWith: the key that leaves each;
    // expected: what the fields then show, and their state values hold to
    // the fields' two decimals; firstLine: the instructions' first line.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("leaveWith");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("firstLine");

    // Each plan is left with Tab and again with Return: the key must not
    // change the plan.
    const auto plan = [](const char *tag, const QString &typed, const QString &expected,
                         const QString &firstLine = QString(),
                         typing::Entry entry = typing::Entry::Typed) {
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return})
            QTest::addRow("%s (%s)", tag, keyName(key))
                << typed << int(entry) << int(key) << expected << firstLine;
    };

    const QString from110To90 = sampleGauge + QStringLiteral("; _22=110; _23=90");
    plan("sample gauge, start count", sampleGauge + QStringLiteral("; _22=110"),
         "_22=110; _25=50; _27=22; _29=10");
    plan("sample gauge, plan from 110 to 90 over 60 rows", from110To90 + QStringLiteral("; _19=60"),
         "_22=110; _25=50; _23=90; _26=40.91; _24=20; _19=60; _20=20; _30=60; _31=20",
         firstLineOf("20", "60"));
    plan("sample retyped keeps the plan", from110To90 + QStringLiteral("; _19=30; =24; =22"),
         "_22=110; _23=90; _24=20; _25=50; _26=40.91; _19=30", firstLineOf("20", "30"));
    plan("start count at a density of 30", "_27=30; _22=100", "_22=100; _25=33.33");
    plan("rows at a row density of 30", "_21=30; _19=10", "_19=10; _20=3.33; _30=10");
    plan("row size with a point", "_21=30; _27=21.5; _20=12.5", "_20=12.5; _19=37.5; _30=37.5");
    plan("row size with a comma", "_21=30; _27=21.5; _20=7,25", "_20=7.25; _19=21.75");
    plan("start size gives its count", "_21=30; _27=21.5; _25=51,16", "_25=51.16; _22=109.99");
    plan("count typed after its size", "_21=30; _27=21.5; _25=51,16; _22=110",
         "_22=110; _25=51.16");
    // A sample not measured over 10 cm: its densities reach the shaping tab
    // in full, whichever key leaves its fields.
    plan("fractional sample gauge",
         QStringLiteral("_3=10,5; =21.5; _4=10.5; _2=30; _22=110; _23=90.5; _19=40"),
         "_27=20.48; _22=110; _25=53.72; _23=90.5; _26=44.2; _24=19.5; _21=28.57; _19=40",
         firstLineOf("20", "40"));
    plan("sample of 9 cm converts as the sample tab", QStringLiteral("_3=9; =29; _25=50"),
         "_27=32.22; _25=50; _22=161.11");
    // 10 stitches in 14 cm and in 14.01 cm both show 7.14 per 10 cm: the
    // last keystroke leaves the density's field as it was, and the counts
    // still follow the density.
    plan("sample whose last keystroke keeps its density's rounding",
         QStringLiteral("_3=14.01; =10; _22=110; _23=91; _3=14.01"),
         "_27=7.14; _22=110; _23=91; _24=19");
    const QString ninePlan = QStringLiteral("_3=9; =29; _4=13; _2=41; _19=29; _22=110; _23=91");
    plan("sample of 9 and 13 cm typed again",
         ninePlan + QStringLiteral("; _3=9; =29; _4=13; _2=41"),
         "_19=29; _22=110; _23=91; _24=19; _30=29; _31=19", firstLineOf("19", "29"));
    plan("size beyond what its count holds", "_29=0.01; _27=1999.99; _25=1999.99",
         "_25=1999.99; _22=1999.99");
    plan("end count with a change from a bounded start", "_29=0.01; _27=1999.99; _25=20; _23=1",
         "_23=1; _24=1998.99; _22=1999.99; _25=20");
    plan("the knitter's change stays at a bound", "_27=10; _22=100; _23=150; _24=1950",
         "_24=1950; _23=1999.99; _22=100");
    // A change typed while a count is 0 stays; both counts at 0 make it 0.
    plan("change typed with no end count", "_21=30; _19=30; _24=20; _22=110",
         "_22=110; _23=0; _24=20", firstLineOf("20", "30"));
    plan("change 0 once both counts are 0 again", "_21=30; _19=30; _24=20; _22=110; _22=0",
         "_22=0; _23=0; _24=0");
    plan("end count beyond the start", "_27=20; _22=100; _23=1999.99; _24=30",
         "_22=100; _23=130; _26=65; _24=30");

    // The same gauge typed again gives the typed counts and rows back.
    const QString from110To91 = sampleGauge + QStringLiteral("; _19=29; _22=110; _23=91");
    const QString keptPlan = QStringLiteral("_19=29; _20=9.67; _22=110; _23=91; _24=19; _30=29");
    plan("plan from 110 to 91", from110To91, keptPlan, firstLineOf("19", "29"));
    plan("sample gauge typed again", from110To91 + QStringLiteral("; =22; _2=30"), keptPlan,
         firstLineOf("19", "29"));
    plan("shaping densities typed again", from110To91 + QStringLiteral("; _21=30; _27=22"),
         keptPlan, firstLineOf("19", "29"));

    // A density that bounds a count: the change follows the counts shown.
    const QString bounded = QStringLiteral("_22=1000; _23=1999.99; _24=999.99; _31=999.99; "
                                           "_25=50; _26=125");
    plan("stitch density bounds the end count", "_19=60; _27=10; _22=50; _23=125; _27=200", bounded,
         firstLineOf("1000", "60"));
    plan("sample gauge bounds the end count", "_3=1; =1; _19=60; _22=50; _23=125; =20", bounded,
         firstLineOf("1000", "60"));
    plan("stitch density at a rounding tie", "_27=10; _25=60; _26=40.25; _27=5",
         "_22=30; _23=20.13; _24=9.87; _25=60; _26=40.25");
    // A size typed works its count out unrounded: the count takes what its
    // field shows, and the change follows the counts shown.
    plan("change from the counts shown after sizes", "_27=29; _25=118.75; _26=3.53",
         "_22=344.38; _23=10.24; _24=334.14");
    // A density works out both counts from their widths; the change comes
    // from the counts as their fields show them.
    plan("change from counts rounded by a density", "_27=10; _25=10; _26=0.01; _27=15",
         "_22=15; _23=0.01; _24=14.99; _25=10; _26=0.01");
    plan("change from small counts rounded by a density", "_27=1.2; _25=1.41; _26=0.12; _27=1.25",
         "_22=0.18; _23=0.01; _24=0.17; _25=1.41; _26=0.12");
    plan("stitch density bounds both counts", "_27=10; _25=12; _26=14; _27=1999.99",
         "_22=1999.99; _23=1999.99; _24=0; _25=12; _26=14");

    // A size whose count is beyond its field: the count holds the bound it
    // shows, typed or pasted alike.
    const QString beyond = QStringLiteral("_19=60; _27=30; _25=700.5; _23=100");
    const QString bound = QStringLiteral("_22=1999.99; _25=700.5; _23=100; _24=1899.99");
    plan("start size beyond its count's field, typed", beyond, bound, firstLineOf("1900", "60"));
    plan("start size beyond its count's field, pasted", beyond, bound, firstLineOf("1900", "60"),
         typing::Entry::Pasted);
}

void TypingTest::typedPlansStayAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(int, entry);
    QFETCH(int, leaveWith);
    QFETCH(QString, expected);
    QFETCH(QString, firstLine);
    const QStringList counts = {
        QStringLiteral("doubleSpinBox_19"), QStringLiteral("doubleSpinBox_22"),
        QStringLiteral("doubleSpinBox_23"), QStringLiteral("doubleSpinBox_24")};

    for (const auto &typedEntry : entries(typed)) {
        typeAndCheck(typedEntry.first, typedEntry.second, Qt::Key(leaveWith), typing::Entry(entry));
        if (QTest::currentTestFailed())
            return;
    }
    const QStringList shownOther = typing::shownOtherThan(window.get(), expected);
    QVERIFY2(shownOther.isEmpty(), qPrintable(shownOther.join(QLatin1Char('\n'))));
    for (const auto &shownEntry : entries(expected)) {
        const double value = typing::typedNumber(shownEntry.second);
        // A count holds what its field shows; a measurement keeps the digits
        // that its field rounds away.
        if (typing::stateOfField().contains(shownEntry.first)) {
            const double state = calc.*typing::stateOfField().value(shownEntry.first);
            const bool count = counts.contains(shownEntry.first);
            QVERIFY2(count ? state == value : qAbs(state - value) < 0.005,
                     qPrintable(QStringLiteral("%1 holds %2 in the state, expected %3")
                                    .arg(shownEntry.first)
                                    .arg(state, 0, 'g', 17)
                                    .arg(value)));
        }
    }
    if (!firstLine.isNull())
        QCOMPARE(shapingFirstLine(), firstLine);
}

void TypingTest::eitherDecimalMarkInEveryTab_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    for (const char *name :
         {"doubleSpinBox_15", "doubleSpinBox_22", "doubleSpinBox_28", "doubleSpinBox_31"}) {
        for (const char *text : {"10,5", "10.5", "0,05", "1999.99"})
            QTest::addRow("%s %s", name, text) << QString::fromLatin1(name) << text;
    }
}

void TypingTest::eitherDecimalMarkInEveryTab()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    typeAndCheck(name, text);
}

void TypingTest::pastedNumbersAreNeverReadWithGroups_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<double>("expected"); // what the field holds afterwards

    // The field held 7 before.
    QTest::newRow("comma") << "10,5" << 10.5;
    QTest::newRow("point") << "10.5" << 10.5;
    QTest::newRow("both marks") << "1,234.5" << 7.0;
    QTest::newRow("blank inside") << "1 234" << 7.0;
    QTest::newRow("no-break space inside") << QString::fromUtf8("1\u00a0234") << 7.0;
    QTest::newRow("blanks around") << " 10,5 " << 10.5;
    QTest::newRow("line end after") << "12.25\n" << 12.25;
    QTest::newRow("blanks around a grouped number") << " 1 234 " << 7.0;
}

void TypingTest::pastedNumbersAreNeverReadWithGroups()
{
    QFETCH(QString, pasted);
    QFETCH(double, expected);

    QDoubleSpinBox *size = field(QStringLiteral("doubleSpinBox_15"));
    typing::typeInto(tabs(), size, QStringLiteral("7"));
    typing::pasteInto(tabs(), size, pasted);
    typing::leave(size);

    QCOMPARE(size->value(), expected);
    QCOMPARE(calc.sizeCmInput, expected);
}

void TypingTest::keystrokePastTheLimitIsNotTaken_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("start count") << "doubleSpinBox_22"
                                 << "2000"
                                 << "200";
    QTest::newRow("third decimal") << "doubleSpinBox_25"
                                   << "12.345"
                                   << "12.34";
    QTest::newRow("whole pattern count") << "doubleSpinBox_5"
                                         << "20001"
                                         << "2000";
}

// State: a gauge set. Action: a number typed key by key past the field's
// limit. Expected: the keystroke that would pass it is not taken; the field
// and its state hold what the keys before it gave.
void TypingTest::keystrokePastTheLimitIsNotTaken()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    for (const auto &entry : entries(sampleGauge))
        typeAndCheck(entry.first, entry.second);
    QDoubleSpinBox *typedInto = field(name);
    typing::typeInto(tabs(), typedInto, typed);
    QCOMPARE(typing::editorText(typedInto), typing::shownAsTyped(typedInto, shown));
    typing::leave(typedInto);
    QCOMPARE(typedInto->value(), typing::typedNumber(shown));
}

// Random gauges, then random values typed into the fields of the shaping tab
// with either mark, each left with Tab or Return: each stays exactly as typed,
// whatever it sets off.
void TypingTest::randomTypedValuesStayAsTyped()
{
    QRandomGenerator random = seededRandom();
    const QStringList gauges = {QStringLiteral("_3"), QStringLiteral(""), QStringLiteral("_4"),
                                QStringLiteral("_2")};
    const QStringList shaping = {
        QStringLiteral("_19"), QStringLiteral("_20"), QStringLiteral("_21"), QStringLiteral("_22"),
        QStringLiteral("_23"), QStringLiteral("_24"), QStringLiteral("_25"), QStringLiteral("_26"),
        QStringLiteral("_27"), QStringLiteral("_28"), QStringLiteral("_29")};

    for (int round = 0; round < 150; ++round) {
        QString typed;
        if (random.bounded(3) == 0) {
            const QString gauge = gauges.at(random.bounded(gauges.size()));
            typed = gauge + QLatin1Char('=') + numberText(random, 0, 40) + QLatin1String("; ");
        }
        const QString name = shaping.at(random.bounded(shaping.size()));
        const bool base = name == QLatin1String("_28") || name == QLatin1String("_29");
        typed += name + QLatin1Char('=') + numberText(random, 0, base ? 20 : 300);
        if (!typeSession(
                typed, [&random] { return leaveKey(random); },
                QStringLiteral("round %1: %2").arg(round).arg(typed)))
            return;
    }
}

QStringList TypingTest::shapingShown() const
{
    QStringList shown;
    for (int number = 19; number <= 31; ++number) {
        const QString name = QStringLiteral("doubleSpinBox_%1").arg(number);
        shown << name + QLatin1Char('=') + QString::number(field(name)->value(), 'f', 2);
    }
    for (const char *name : {"pushButton_5", "pushButton_6", "pushButton_7"}) {
        const auto *toggle = window->findChild<QPushButton *>(QLatin1String(name));
        shown << QLatin1String(name) + QLatin1String(toggle->isChecked() ? " checked" : "");
    }
    return shown << shapingText().split(QLatin1Char('\n'));
}

template <typename LeaveKey>
bool TypingTest::typeSession(const QString &typed, LeaveKey leaveWith, const QString &what)
{
    for (const auto &entry : entries(typed)) {
        typeAndCheck(entry.first, entry.second, leaveWith());
        if (QTest::currentTestFailed()) {
            qWarning("%s", qPrintable(what));
            return false;
        }
    }
    return true;
}

void TypingTest::shapingTabConvertsAsTheSampleTab_data()
{
    // sample: the knitted sample's entries; output: the sample tab's
    // conversion of 50 cm; size and count: the shaping tab's size, given 50 cm,
    // and the count it gives.
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("converted");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("count");
    QTest::addColumn<double>("counted");
    QTest::addColumn<int>("leaveWith");

    const struct
    {
        const char *tag;
        const char *sample;
        const char *output;
        const char *converted;
        const char *size;
        const char *count;
        double counted;
    } samples[] = {
        {"29 stitches in 9 cm", "_3=9; =29", "outputWidget_2", "161.111", "_25", "_22", 161.11},
        {"22 stitches in 3 cm", "_3=3; =22", "outputWidget_2", "366.667", "_25", "_22", 366.67},
        {"21.5 stitches in 10.5 cm", "_3=10,5; =21.5", "outputWidget_2", "102.381", "_25", "_22",
         102.38},
        {"41 rows in 13 cm", "_4=13; _2=41", "outputWidget_3", "157.692", "_20", "_19", 157.69},
    };
    for (const auto &row : samples) {
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return})
            QTest::addRow("%s (%s)", row.tag, keyName(key))
                << row.sample << row.output << row.converted << row.size << row.count << row.counted
                << int(key);
    }
}

// State: a sample not measured over 10 cm, each field left with Tab or with
// Return. Action: 50 cm on the sample tab and as a size on the shaping tab.
// Expected: the shaping tab gives the sample tab's count, rounded as its field
// rounds it.
void TypingTest::shapingTabConvertsAsTheSampleTab()
{
    QFETCH(QString, sample);
    QFETCH(QString, output);
    QFETCH(QString, converted);
    QFETCH(QString, size);
    QFETCH(QString, count);
    QFETCH(double, counted);
    QFETCH(int, leaveWith);

    const QString typed = sample + QStringLiteral("; _15=50; ") + size + QStringLiteral("=50");
    if (!typeSession(
            typed, [leaveWith] { return Qt::Key(leaveWith); }, typed))
        return;
    QCOMPARE(window->findChild<QLabel *>(output)->text(), converted);
    QCOMPARE(field(QStringLiteral("doubleSpinBox") + count)->value(), counted);
}

void TypingTest::returnWithoutTypingChangesNothing_data()
{
    // typed: the plan, each entry left with Tab; expected: what its fields
    // then show (and the first line of the instructions, where given);
    // pressed: the field where Return (or Enter) is pressed, "_22=0" when 0 is
    // typed over what it shows first.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<int>("key");

    const auto addRows = [](const char *tag, const QString &typed, const QString &expected,
                            const QString &first, std::initializer_list<const char *> pressed,
                            Qt::Key key = Qt::Key_Return) {
        for (const char *name : pressed)
            QTest::addRow("%s, %s in doubleSpinBox%s", tag, keyName(key), name)
                << typed << expected << first << QString::fromLatin1(name) << int(key);
    };

    // Counts only, before any sample is measured: every density is 0.
    const QString noGauge = QStringLiteral("_19=30; _22=110; _23=90");
    const QString noGaugePlan = QStringLiteral("_19=30; _22=110; _23=90; _24=20; _30=30; _31=20");
    addRows("no gauge, 110 to 90 over 30 rows", noGauge, noGaugePlan, firstLineOf("20", "30"),
            {"_19", "_20", "_21", "_22", "_23", "_24", "_25", "_26", "_27", "_28", "_29", "_30",
             "_31"});
    addRows("no gauge, 110 to 90 over 30 rows", noGauge, noGaugePlan, firstLineOf("20", "30"),
            {"_20", "_25", "_27"}, Qt::Key_Enter);
    // A change typed while both counts are 0.
    addRows("rows at a row density of 30 and a change of 20", "_21=30; _19=30; _24=20",
            "_19=30; _20=10; _22=0; _23=0; _24=20", firstLineOf("20", "30"),
            {"_22", "_23", "_22=0", "_23=0"});
    // A size held at its field's bound while its count is typed.
    addRows("start count 1999.99 at 0.01 stitches per 10 cm", "_27=0.01; _22=1999.99",
            "_22=1999.99; _25=1999.99", QString(), {"_25", "_27", "_29"});
    addRows("rows 1999.99 at 0.01 rows per 10 cm", "_21=0.01; _19=1999.99",
            "_19=1999.99; _20=1999.99", QString(), {"_20", "_21", "_28"});
    // The chart's own numbers typed on the chart tab, other than the plan's.
    addRows("chart's numbers typed on the chart tab", noGauge + QStringLiteral("; _30=40; _31=24"),
            QStringLiteral("_19=30; _24=20; _30=40; _31=24"), QString(), {"_19", "_24"});
    // Densities typed on the shaping tab stay until the sample changes.
    addRows("row density typed, sample not measured", "_21=30; _19=60", "_19=60; _20=20; _21=30",
            QString(), {"_2", "_4"});
    addRows("stitch density typed over a sample of 22 in 10 cm", "_3=10; =22; _27=24; _25=50",
            "_27=24; _25=50; _22=120", QString(), {"", "_3"});

    // Densities from a sample of 9 and 13 cm; the sizes come from the counts
    // typed, or the counts from the sizes typed.
    const QString sample = QStringLiteral("_3=9; =29; _4=13; _2=41; ");
    const QString countsTyped = sample + QStringLiteral("_19=29; _22=110; _23=91");
    const QString countsPlan = QStringLiteral("_19=29; _22=110; _23=91; _24=19");
    addRows("sample of 9 and 13 cm, counts typed", countsTyped, countsPlan, firstLineOf("19", "29"),
            {"_20", "_21", "_26", "_27", "_28", "_29"});
    // At 1 row and 1 stitch per 10 cm a count given again would give a size
    // that shows other digits: 5 stitches are 50 cm, not the 50.04 typed.
    addRows("sizes at 1 per 10 cm", "_27=1; _21=1; _20=50.04; _25=50.04; _26=30.07",
            "_20=50.04; _25=50.04; _26=30.07", QString(), {"_19", "_22", "_23"});
    addRows("29 rows at a row density of 30", "_21=30; _19=29", "_19=29; _20=9.67", QString(),
            {"_20"});
}

// State: a plan typed, each field left with Tab. Action: Return or Enter in a
// field without typing, or after typing what it shows. Expected: the plan
// holds, and nothing the window holds or shows changes; the field's text is
// selected, so that the next number typed replaces it.
void TypingTest::returnWithoutTypingChangesNothing()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(QString, firstLine);
    QFETCH(QString, pressed);
    QFETCH(int, key);

    if (!typeSession(
            typed, [] { return Qt::Key_Tab; }, typed))
        return;
    for (const auto &shownEntry : entries(expected))
        QCOMPARE(field(shownEntry.first)->value(), typing::typedNumber(shownEntry.second));
    if (!firstLine.isNull())
        QCOMPARE(shapingFirstLine(), firstLine);

    const auto pressedEntry =
        entries(pressed.contains(QLatin1Char('=')) ? pressed : pressed + QLatin1Char('=')).first();
    QDoubleSpinBox *returned = field(pressedEntry.first);
    // The window as the knitter sees it before the key: the field's tab shown.
    typing::showTabOf(tabs(), returned);
    const ObservedWindow before = ObservedWindow::of(window.get());
    if (pressedEntry.second.isEmpty())
        typing::selectField(tabs(), returned);
    else
        typing::typeInto(tabs(), returned, pressedEntry.second);
    typing::leave(returned, Qt::Key(key));

    const ObservedWindow after = ObservedWindow::of(window.get());
    QVERIFY2(after == before, qPrintable(after.differences(before).join(QLatin1String("\n"))));
    const QLineEdit *editor = returned->findChild<QLineEdit *>();
    QCOMPARE(editor->selectedText(), editor->text());
}

void TypingTest::arrowKeyStepsToWhatTheFieldShows_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("rows") << "_19";
    QTest::newRow("change") << "_24";
    QTest::newRow("start size") << "_25";
    QTest::newRow("stitch density base") << "_29";
    QTest::newRow("chart rows") << "_30";
}

// State: 7.78 typed into a field of the shaping or chart tab, with a gauge
// set. Action: the Up arrow key, then Return. Expected: the field and the
// state hold 8.78 as the field shows it, not 7.78 + 1 with the noise of binary
// fractions (8.780000000000001), and Return changes neither.
void TypingTest::arrowKeyStepsToWhatTheFieldShows()
{
    QFETCH(QString, name);

    const QString typed =
        QStringLiteral("_27=22; _21=30; _23=100; ") + name + QStringLiteral("=7.78");
    if (!typeSession(
            typed, [] { return Qt::Key_Tab; }, typed))
        return;
    QDoubleSpinBox *stepped = field(QStringLiteral("doubleSpinBox") + name);
    typing::selectField(tabs(), stepped);
    QTest::keyClick(stepped, Qt::Key_Up);
    QCOMPARE(typing::editorText(stepped), typing::shownAsTyped(stepped, QStringLiteral("8.78")));
    // QCOMPARE would take the noise for equal.
    const auto holdsShown = [&] {
        const double state = calc.*typing::stateOfField().value(stepped->objectName());
        QVERIFY2(stepped->value() == 8.78, qPrintable(QString::number(stepped->value(), 'g', 17)));
        QVERIFY2(state == 8.78, qPrintable(QString::number(state, 'g', 17)));
    };
    holdsShown();
    QTest::keyClick(stepped, Qt::Key_Return);
    holdsShown();
}

// A random gauge and a random plan (the rows or their length, each count or
// its size), then the same gauge typed again where it was typed: every count,
// the rows, the change and the instructions come back as they were. The gauge
// is a sample of any size or the two densities, each entry left with Tab or
// Return.
void TypingTest::retypedGaugeKeepsThePlan()
{
    QRandomGenerator random = seededRandom();
    const auto pick = [&random](const char *one, const char *other) {
        return QLatin1String(random.bounded(2) ? one : other);
    };
    const auto anyKey = [&random] { return leaveKey(random); };
    const QStringList kept = {
        QStringLiteral("doubleSpinBox_19"), QStringLiteral("doubleSpinBox_22"),
        QStringLiteral("doubleSpinBox_23"), QStringLiteral("doubleSpinBox_24"),
        QStringLiteral("doubleSpinBox_30"), QStringLiteral("doubleSpinBox_31")};
    const auto planShown = [&] {
        QStringList shown;
        for (const QString &name : kept)
            shown << name + QLatin1Char('=') + QString::number(field(name)->value(), 'f', 2);
        return shown << shapingFirstLine();
    };

    for (int round = 0; round < 60; ++round) {
        init();
        // Drawn one after another, so that a seed repeats the same session.
        QString gauge;
        if (random.bounded(2)) {
            gauge = sampleEntries(random);
        } else {
            const QString stitches = numberText(random, 5, 40);
            const QString rows = numberText(random, 5, 40);
            gauge = QStringLiteral("_27=%1; _21=%2").arg(stitches, rows);
        }
        QStringList plan;
        const char *const choices[][2] = {{"_19", "_20"}, {"_22", "_25"}, {"_23", "_26"}};
        for (const auto &choice : choices) {
            const QLatin1String name = pick(choice[0], choice[1]);
            plan << name + QLatin1Char('=') + numberText(random, 1, 200);
        }
        const QString session = gauge + QLatin1String("; ") + plan.join(QLatin1String("; "));
        const QString again =
            QStringLiteral("round %1: %2, then %3 again").arg(round).arg(session, gauge);
        if (!typeSession(session, anyKey, QStringLiteral("round %1: %2").arg(round).arg(session)))
            return;
        const QStringList before = planShown();
        if (!typeSession(gauge, anyKey, again))
            return;
        const QStringList after = planShown();
        if (after != before)
            qWarning("%s", qPrintable(again));
        QCOMPARE(after, before);
    }
}

// State: a fresh window. Action: in half of the rounds a sample of any size,
// 0 included; some of the shaping tab's densities and bases; three to six
// plan entries; then some of these entries typed again, the sample's among
// them. One number in eight is 0 or 1999.99, the ends of every field. The
// whole session is typed twice, once leaving every field with Tab and once
// with Return. Expected: every field of the shaping and chart tabs and every
// line of the instructions come out the same.
void TypingTest::leaveKeyDoesNotDecideThePlan()
{
    QRandomGenerator random = seededRandom();

    for (int round = 0; round < 60; ++round) {
        const QString typed = typing::randomSession(random).join(QLatin1String("; "));
        QStringList shown[2];
        const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Return};
        for (int run = 0; run < 2; ++run) {
            init();
            const QString what = QStringLiteral("round %1 left with %2: %3")
                                     .arg(round)
                                     .arg(QLatin1String(keyName(keys[run])), typed);
            if (!typeSession(
                    typed, [&keys, run] { return keys[run]; }, what))
                return;
            shown[run] = shapingShown();
        }
        if (shown[0] != shown[1])
            qWarning("round %d: %s", round, qPrintable(typed));
        QCOMPARE(shown[1], shown[0]);
    }
}

LOVERTA_WIDGET_TEST_MAIN(TypingTest)

#include "tst_typing.moc"
