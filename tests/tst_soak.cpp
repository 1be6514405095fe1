// A long random session with the real window, offscreen: values set and typed
// key by key into every number field, Return pressed in them with nothing
// typed (which must change nothing at all), buttons clicked in any order (the
// disabled print button too), tabs switched mid-edit, the window and the chart
// area resized from tiny to huge, the chart rendered. After every action the
// invariants that no input may break are checked.
//
// The session is reproducible: the seed is printed at the start, and
// LOVERTA_SOAK_SEED=N runs the same session again. LOVERTA_SOAK_ACTIONS sets
// the number of actions, and the session's time limit follows from it.

#include "core/calcstate.h"
#include "support/freshwindow.h"
#include "support/observedwindow.h"
#include "support/paintrecorder.h"
#include "support/planchecks.h"
#include "support/typing.h"
#include "support/widgettest.h"
#include "ui_morvane.h"
#include "window/morvane.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>

#include <cmath>
#include <limits>
#include <memory>
#include <random>

namespace {

// Default number of actions of one session.
const int DefaultActions = 20000;

// The last actions, shown when an invariant breaks.
const int RememberedActions = 12;

// The time one action may take on average: five times what it takes in the
// sanitizer build (about 5 ms).
const qint64 MillisecondsPerAction = 25;

quint64 soakSeed()
{
    bool ok = false;
    const quint64 seed = qEnvironmentVariable("LOVERTA_SOAK_SEED").toULongLong(&ok);
    return ok ? seed : QRandomGenerator::system()->generate64();
}

int soakActions()
{
    bool ok = false;
    const int actions = qEnvironmentVariableIntValue("LOVERTA_SOAK_ACTIONS", &ok);
    return ok && actions > 0 ? actions : DefaultActions;
}

// Qt Test stops a test function that runs longer than QTEST_FUNCTION_TIMEOUT
// milliseconds (five minutes unless set), and reads that variable when the
// first test function starts. A session may take as long as its length needs,
// but never less than those five minutes; a limit set in the environment
// stays. Returns the limit in seconds.
int setSessionTimeLimit(int actions)
{
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) {
        const qint64 limit = qBound<qint64>(5 * 60 * 1000, actions * MillisecondsPerAction,
                                            std::numeric_limits<int>::max());
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(limit));
    }
    return qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT") / 1000;
}

} // namespace

class SoakTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void randomSessionKeepsInvariants();

private:
    // Random choices.
    int below(int bound) { return int(m_random() % quint64(bound)); }
    bool chance(int percent) { return below(100) < percent; }
    double uniform(double from, double to)
    {
        return std::uniform_real_distribution<double>(from, to)(m_random);
    }
    // Sizes spread evenly over the orders of magnitude between from and to.
    int logSize(int from, int to) { return int(std::exp(uniform(std::log(from), std::log(to)))); }

    // The actions.
    void setFieldValue();
    void typeIntoField();
    QString typeNumberIntoField();
    QStringList returnWithoutTyping();
    QStringList retypeShownNumber();
    void clickButton();
    void switchTab();
    void resizeWindow();
    void resizeChartArea();
    void renderChart();

    void showTabOf(QWidget *widget);
    QDoubleSpinBox *focusFieldOfShownTab(const char *what);
    template <typename Action> QStringList changesOf(const char *what, Action action);
    void note(const QString &action);
    QString randomTypedText();
    QString randomNumberText(const QDoubleSpinBox *field);
    double randomFieldValue(const QDoubleSpinBox *field);

    // The checks.
    QStringList invariantProblems(bool paintedByAction);
    QStringList widgetProblems();
    QStringList shapingValueProblems();
    QStringList chartProblems(bool paintedByAction);

    std::unique_ptr<Morvane> m_window;
    QTabWidget *m_tabs = nullptr;
    QWidget *m_chartArea = nullptr;
    QPushButton *m_every2RowsButton = nullptr;
    QList<QDoubleSpinBox *> m_fields;
    QList<QAbstractButton *> m_buttons;
    QList<QRadioButton *> m_shapingModeButtons;
    QList<QRadioButton *> m_transitionModeButtons;
    QList<QWidget *> m_shownTexts;

    std::mt19937_64 m_random;
    quint64 m_seed = 0;
    QStringList m_lastActions;
    int m_paints = 0;
};

// Counts the paint events that reach the chart area.
class PaintCounter : public QObject
{
public:
    PaintCounter(int *paints, QObject *parent) : QObject(parent), m_paints(paints) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++*m_paints;
        return false;
    }

private:
    int *m_paints;
};

void SoakTest::initTestCase()
{
    m_seed = soakSeed();
    m_random.seed(m_seed);
    qInfo("soak seed: %llu (run again with LOVERTA_SOAK_SEED=%llu)", m_seed, m_seed);
    const int actions = soakActions();
    qInfo("%d actions, time limit %d s", actions, setSessionTimeLimit(actions));

    openFreshWindow(m_window);
    if (QTest::currentTestFailed())
        return;

    const auto find = [this](auto *type, const QString &name) {
        auto *found = m_window->findChild<std::remove_pointer_t<decltype(type)> *>(name);
        if (!found)
            qFatal("no widget %s", qPrintable(name));
        return found;
    };
    m_tabs = find(static_cast<QTabWidget *>(nullptr), QStringLiteral("tabWidget"));
    m_chartArea = find(static_cast<QWidget *>(nullptr), QStringLiteral("Drawwidget"));
    m_every2RowsButton = find(static_cast<QPushButton *>(nullptr), QStringLiteral("pushButton_7"));
    m_fields << find(static_cast<QDoubleSpinBox *>(nullptr), QStringLiteral("doubleSpinBox"));
    for (int n = 2; n <= 32; ++n)
        m_fields << find(static_cast<QDoubleSpinBox *>(nullptr),
                         QStringLiteral("doubleSpinBox_%1").arg(n));
    QCOMPARE(m_fields.size(), 32);
    for (const char *name : {"pushButton", "pushButton_2", "pushButton_4", "pushButton_5",
                             "pushButton_6", "pushButton_7", "pushButton_8", "pushButton_9"})
        m_buttons << find(static_cast<QPushButton *>(nullptr), QLatin1String(name));
    for (int n = 1; n <= 6; ++n) {
        const QString name =
            n == 1 ? QStringLiteral("radioButton") : QStringLiteral("radioButton_%1").arg(n);
        QRadioButton *radio = find(static_cast<QRadioButton *>(nullptr), name);
        m_buttons << radio;
        (n <= 3 ? m_shapingModeButtons : m_transitionModeButtons) << radio;
    }
    m_chartArea->installEventFilter(new PaintCounter(&m_paints, m_chartArea));
    for (const char *name : {"textBrowser", "textBrowser_2", "textBrowser_3"})
        m_shownTexts << find(static_cast<QTextBrowser *>(nullptr), QLatin1String(name));
    m_shownTexts << find(static_cast<QLabel *>(nullptr), QStringLiteral("outputWidget"));
    for (int n = 1; n <= 11; ++n)
        m_shownTexts << find(static_cast<QLabel *>(nullptr),
                             QStringLiteral("outputWidget_%1").arg(n));
}

void SoakTest::cleanupTestCase()
{
    m_window.reset();
}

void SoakTest::note(const QString &action)
{
    m_lastActions << action;
    if (m_lastActions.size() > RememberedActions)
        m_lastActions.removeFirst();
}

// A user reaches a widget only on its own tab.
void SoakTest::showTabOf(QWidget *widget)
{
    typing::showTabOf(m_tabs, widget);
}

double SoakTest::randomFieldValue(const QDoubleSpinBox *field)
{
    const double maximum = field->maximum();
    switch (below(7)) {
    case 0:
        return 0;
    case 1:
        return maximum;
    case 2:
        return maximum + (chance(50) ? uniform(0.001, 10) : uniform(10, 1e12));
    case 3:
        return -uniform(0.001, 1e6);
    case 4: // a fraction with more decimals than the field keeps
        return uniform(0, maximum);
    case 5: // small counts, whose charts fit the chart area
        return below(60) + (chance(30) ? below(100) / 100.0 : 0.0);
    default:
        return std::round(uniform(0, maximum));
    }
}

void SoakTest::setFieldValue()
{
    QDoubleSpinBox *field = m_fields[below(m_fields.size())];
    const double value = randomFieldValue(field);
    note(QStringLiteral("set %1 to %2").arg(field->objectName()).arg(value, 0, 'g', 17));
    showTabOf(field);
    field->setValue(value);
}

// What a knitter may type: mostly digits, now and then a sign, either decimal
// separator, a letter or a blank.
QString SoakTest::randomTypedText()
{
    static const QString others = QString::fromUtf8(".,.,-+eEaж 0");
    QString text;
    const int length = 1 + below(7);
    for (int i = 0; i < length; ++i)
        text += chance(75) ? QChar(QLatin1Char(char('0' + below(10))))
                           : others.at(below(others.size()));
    if (chance(10))
        text = QStringLiteral("99999");
    return text;
}

void SoakTest::typeIntoField()
{
    QDoubleSpinBox *field = m_fields[below(m_fields.size())];
    showTabOf(field);
    if (chance(50))
        field->setFocus(Qt::TabFocusReason);
    QStringList typed;
    const int strokes = 1 + below(4);
    for (int i = 0; i < strokes; ++i) {
        switch (below(8)) {
        case 0:
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            typed << QStringLiteral("<select all>");
            break;
        case 1: {
            const bool backspace = chance(50);
            QTest::keyClick(field, backspace ? Qt::Key_Backspace : Qt::Key_Delete);
            typed << (backspace ? QStringLiteral("<backspace>") : QStringLiteral("<delete>"));
            break;
        }
        case 2: {
            const Qt::Key keys[] = {Qt::Key_Up,  Qt::Key_Down,   Qt::Key_PageUp, Qt::Key_PageDown,
                                    Qt::Key_End, Qt::Key_Return, Qt::Key_Home};
            const Qt::Key key = keys[below(7)];
            QTest::keyClick(field, key);
            typed << QStringLiteral("<key %1>").arg(int(key), 0, 16);
            break;
        }
        default: {
            // Key by key: each keystroke that makes a new value runs the
            // field's chain, which may rewrite the field under the cursor.
            const QString text = randomTypedText();
            bool ascii = true;
            for (const QChar ch : text)
                ascii = ascii && ch.unicode() < 0x80;
            if (ascii) {
                QTest::keyClicks(field, text);
            } else {
                for (const QChar ch : text) {
                    if (ch.unicode() < 0x80) {
                        QTest::keyClick(field, char(ch.unicode()));
                        continue;
                    }
                    // A letter of another keyboard layout, which keyClicks
                    // cannot send: its key code is the upper-case letter, as
                    // Qt's key codes go.
                    const auto key = Qt::Key(ch.toUpper().unicode());
                    QTest::sendKeyEvent(QTest::Press, field, key, QString(ch), Qt::NoModifier);
                    QTest::sendKeyEvent(QTest::Release, field, key, QString(ch), Qt::NoModifier);
                }
            }
            typed << QLatin1Char('"') + text + QLatin1Char('"');
            break;
        }
        }
    }
    note(QStringLiteral("typed into %1: %2 (now %3)")
             .arg(field->objectName(), typed.join(QLatin1Char(' ')), field->text()));
}

// A number that the field holds as it is typed: whole, or with two decimals
// after either decimal mark where the field keeps decimals.
QString SoakTest::randomNumberText(const QDoubleSpinBox *field)
{
    const int whole = below(int(field->maximum()) + 1);
    QString text = QString::number(whole);
    if (field->decimals() == 2 && whole < field->maximum() && chance(60)) {
        text += chance(50) ? QLatin1Char(',') : QLatin1Char('.');
        text += QString::number(below(100)).rightJustified(2, QLatin1Char('0'));
    }
    return text;
}

// Types a number key by key and leaves the field with Tab or Return. Whatever
// the chain of slots does, the field and its state value keep what was typed:
// returns what differs.
QString SoakTest::typeNumberIntoField()
{
    QDoubleSpinBox *field = m_fields[below(m_fields.size())];
    const QString text = randomNumberText(field);
    const bool withReturn = chance(50);
    note(QStringLiteral("typed the number %1 into %2, then %3")
             .arg(text, field->objectName(), QLatin1String(withReturn ? "Return" : "Tab")));
    return typing::typeNumber(m_tabs, field, text, withReturn ? Qt::Key_Return : Qt::Key_Tab);
}

// A number field of the tab shown, in the focus, with the window as the
// knitter then finds it: an edit that an earlier action left open in another
// field, typed into without the focus, ends at the first key that reaches
// this one; what earlier actions typed into the fields and left there is
// taken, and shown as the fields show their numbers, as leaving them would
// take it. Null, noted, where the tab has no number field.
QDoubleSpinBox *SoakTest::focusFieldOfShownTab(const char *what)
{
    QList<QDoubleSpinBox *> onTab;
    for (QDoubleSpinBox *field : qAsConst(m_fields)) {
        if (m_tabs->currentWidget()->isAncestorOf(field))
            onTab << field;
    }
    if (onTab.isEmpty()) {
        note(QStringLiteral("no number field for %1 on tab %2")
                 .arg(QLatin1String(what))
                 .arg(m_tabs->currentIndex()));
        return nullptr;
    }
    QDoubleSpinBox *field = onTab[below(onTab.size())];
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, Qt::Key_Shift);
    for (QDoubleSpinBox *typedInto : qAsConst(m_fields))
        typedInto->interpretText();
    return field;
}

// Return, or Enter on the keypad, in a number field of the tab shown, nothing
// typed: it confirms what the field shows and changes nothing. Returns what it
// changed all the same.
QStringList SoakTest::returnWithoutTyping()
{
    QDoubleSpinBox *field = focusFieldOfShownTab("Return");
    if (!field)
        return {};
    const bool enter = chance(25);
    note(QStringLiteral("%1 in %2, nothing typed")
             .arg(QLatin1String(enter ? "Enter" : "Return"), field->objectName()));
    return changesOf("a Return with nothing typed", [&] {
        QTest::keyClick(field, enter ? Qt::Key_Enter : Qt::Key_Return,
                        enter ? Qt::KeypadModifier : Qt::NoModifier);
    });
}

// The number a field of the tab shown holds, typed again over it key by key
// and left with Tab or Return: one edit that ends with the number it began
// with changes nothing, whatever the keystrokes on the way set off. Returns
// what it changed all the same.
QStringList SoakTest::retypeShownNumber()
{
    QDoubleSpinBox *field = focusFieldOfShownTab("typing a number again");
    if (!field)
        return {};
    const QString shown = field->textFromValue(field->value());
    const bool withReturn = chance(50);
    note(QStringLiteral("typed %1 again into %2, then %3")
             .arg(shown, field->objectName(), QLatin1String(withReturn ? "Return" : "Tab")));
    return changesOf("the number a field holds typed again", [&] {
        typing::typeInto(m_tabs, field, shown);
        typing::leave(field, withReturn ? Qt::Key_Return : Qt::Key_Tab);
    });
}

// What an action that must change nothing changed all the same: a line that
// names it, then the differences; nothing when the window is as it was. The
// window is taken as the knitter sees it, before and after: the chart painted,
// which works its distribution out and says whether every-second-row spacing
// can be chosen.
template <typename Action> QStringList SoakTest::changesOf(const char *what, Action action)
{
    QCoreApplication::processEvents();
    const ObservedWindow before = ObservedWindow::of(m_window.get());
    action();
    QCoreApplication::processEvents();
    const ObservedWindow after = ObservedWindow::of(m_window.get());
    if (after == before)
        return {};
    return QStringList(QLatin1String(what) + QLatin1String(" changed:"))
           << after.differences(before);
}

void SoakTest::clickButton()
{
    QAbstractButton *button = m_buttons[below(m_buttons.size())];
    note(QStringLiteral("click %1").arg(button->objectName()));
    showTabOf(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

void SoakTest::switchTab()
{
    switch (below(3)) {
    case 0: {
        const int index = below(m_tabs->count());
        note(QStringLiteral("show tab %1").arg(index));
        m_tabs->setCurrentIndex(index);
        break;
    }
    case 1: {
        QTabBar *bar = m_tabs->findChild<QTabBar *>();
        const int index = below(m_tabs->count());
        note(QStringLiteral("click tab %1").arg(index));
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
        break;
    }
    default:
        note(QStringLiteral("ctrl+tab"));
        QTest::keyClick(m_tabs, Qt::Key_Tab, Qt::ControlModifier);
        break;
    }
}

void SoakTest::resizeWindow()
{
    const int width = logSize(1, 4000);
    const int height = logSize(1, 3000);
    note(QStringLiteral("resize window to %1 x %2").arg(width).arg(height));
    m_window->resize(width, height);
}

// The chart area alone, beyond what the window's layout would give it.
void SoakTest::resizeChartArea()
{
    const int width = chance(10) ? below(60) : logSize(1, 50000);
    const int height = chance(10) ? below(60) : logSize(1, 50000);
    note(QStringLiteral("resize chart area to %1 x %2").arg(width).arg(height));
    m_tabs->setCurrentIndex(2);
    m_chartArea->resize(width, height);
    m_chartArea->repaint();
}

void SoakTest::renderChart()
{
    note(QStringLiteral("render chart"));
    m_tabs->setCurrentIndex(2);
    m_chartArea->repaint();
}

QStringList SoakTest::widgetProblems()
{
    QStringList problems;
    const auto checkGroup = [&](const QList<QRadioButton *> &buttons, const int(&flags)[3],
                                const char *what) {
        for (int i = 0; i < 3; ++i) {
            if (buttons[i]->isChecked() != (flags[i] == 77))
                problems << QStringLiteral("%1: %2 checked %3, its flag %4")
                                .arg(QLatin1String(what), buttons[i]->objectName())
                                .arg(buttons[i]->isChecked())
                                .arg(flags[i]);
        }
    };
    checkGroup(m_shapingModeButtons, {calc.modeOneSide, calc.modeHerringbone, calc.modeTwoSides},
               "shaping mode");
    checkGroup(m_transitionModeButtons,
               {calc.modeTrans2Stitches, calc.modeTransAdd, calc.modeTransRemove},
               "transition mode");

    for (const QDoubleSpinBox *field : qAsConst(m_fields)) {
        const double value = field->value();
        if (!std::isfinite(value) || value < field->minimum() || value > field->maximum())
            problems << QStringLiteral("%1 holds %2").arg(field->objectName()).arg(value);
    }
    for (QWidget *shown : qAsConst(m_shownTexts)) {
        const auto *browser = qobject_cast<QTextBrowser *>(shown);
        const QString text =
            browser ? browser->toPlainText() : qobject_cast<QLabel *>(shown)->text();
        if (planchecks::showsNanOrInf(text))
            problems << QStringLiteral("%1 shows %2").arg(shown->objectName(), text);
    }
    problems << planchecks::totalProblems(
        qobject_cast<QTextBrowser *>(m_shownTexts.first())->toPlainText());
    return problems;
}

// The chart as the chart area shows it now. After a paint of the window the
// every-second-row button is checkable exactly when that spacing is needed.
// The chart is painted once more onto a recorder of the area's size: in text
// mode the staircase takes one step per grid line and ends at the grid's far
// top corner, where the red reference line ends.
QStringList SoakTest::chartProblems(bool paintedByAction)
{
    QStringList problems;
    const auto checkEvery2RowsButton = [&](const char *when) {
        if (m_every2RowsButton->isCheckable() != (calc.twoRowFits == 0))
            problems << QStringLiteral("after %1 pushButton_7 is %2checkable, twoRowFits %3")
                            .arg(QLatin1String(when))
                            .arg(QLatin1String(m_every2RowsButton->isCheckable() ? "" : "not "))
                            .arg(calc.twoRowFits);
    };
    if (paintedByAction)
        checkEvery2RowsButton("the window's paint");

    PaintRecorder recorder(qMax(1, m_chartArea->width()), qMax(1, m_chartArea->height()));
    {
        QPainter painter(&recorder);
        m_window->drawShapingChart(&painter);
    }
    checkEvery2RowsButton("a recorded paint");
    problems << planchecks::staircaseProblems(calc);

    const QVector<PaintRecord> texts = recorder.ofKind(PaintRecord::Text);
    for (const PaintRecord &text : texts) {
        if (planchecks::showsNanOrInf(text.text))
            problems << QStringLiteral("the chart shows ") + text.text;
    }

    if (calc.flagByChart == 1)
        return problems;
    QVector<QPoint> reference;
    for (const PaintRecord &line : recorder.ofKind(PaintRecord::Line)) {
        if (line.colour == QColor(Qt::red))
            reference = line.points;
    }
    const QVector<PaintRecord> paths = recorder.ofKind(PaintRecord::Polyline);
    if (reference.isEmpty())
        return problems; // no grid drawn: no data, or cells under a pixel
    if (paths.size() != 1) {
        problems << QStringLiteral("%1 paths drawn on the grid").arg(paths.size());
        return problems;
    }
    const QVector<QPoint> &path = paths.first().points;
    const int lines = calc.gridColumns + 1 + calc.gridRows + 1;
    if (path.size() != lines - 1 || path.first() != reference.first() ||
        path.last() != reference.last())
        problems << QStringLiteral("staircase of %1 points from (%2, %3) to (%4, %5); the grid "
                                   "runs from (%6, %7) to (%8, %9) and has %10 lines")
                        .arg(path.size())
                        .arg(path.first().x())
                        .arg(path.first().y())
                        .arg(path.last().x())
                        .arg(path.last().y())
                        .arg(reference.first().x())
                        .arg(reference.first().y())
                        .arg(reference.last().x())
                        .arg(reference.last().y())
                        .arg(lines);
    return problems;
}

// The shaping tab's counts hold exactly what their fields show. Its
// measurements are kept in full and their fields show them rounded; one beyond
// its field's range holds the bound its field shows. A field shows its value
// rounded: a step of the arrow keys leaves the noise of binary fractions in
// the value itself (7.78 + 1 is 8.780000000000001).
QStringList SoakTest::shapingValueProblems()
{
    static const char *const counts[] = {"doubleSpinBox_19", "doubleSpinBox_22", "doubleSpinBox_23",
                                         "doubleSpinBox_24"};
    static const char *const measurements[] = {
        "doubleSpinBox_20", "doubleSpinBox_21", "doubleSpinBox_25", "doubleSpinBox_26",
        "doubleSpinBox_27", "doubleSpinBox_28", "doubleSpinBox_29"};
    QStringList problems;
    const auto check = [&](const char *name, bool isCount) {
        const auto *field = m_window->findChild<QDoubleSpinBox *>(QLatin1String(name));
        const auto rounded = [field](double value) {
            return QString::number(value, 'f', field->decimals()).toDouble();
        };
        const double shown = rounded(field->value());
        const double state = calc.*typing::stateOfField().value(QLatin1String(name));
        const bool inRange =
            rounded(state) >= field->minimum() && rounded(state) <= field->maximum();
        if (isCount || !inRange ? shown != state : shown != rounded(state))
            problems << QStringLiteral("%1 shows %2, its %3 in the state is %4")
                            .arg(QLatin1String(name))
                            .arg(shown, 0, 'g', 17)
                            .arg(QLatin1String(isCount ? "count" : "measurement"))
                            .arg(state, 0, 'g', 17);
    };
    for (const char *name : counts)
        check(name, true);
    for (const char *name : measurements)
        check(name, false);
    return problems;
}

QStringList SoakTest::invariantProblems(bool paintedByAction)
{
    QStringList problems = planchecks::modeProblems(calc);
    problems << planchecks::nonFiniteFields(calc);
    problems << widgetProblems();
    problems << shapingValueProblems();
    // The chart tab shows what the last paint drew.
    if (paintedByAction || m_tabs->currentIndex() == 2)
        problems << chartProblems(paintedByAction);
    return problems;
}

void SoakTest::randomSessionKeepsInvariants()
{
    const int actions = soakActions();
    for (int done = 0; done < actions; ++done) {
        const int paintsBefore = m_paints;
        QStringList actionProblems;
        const int pick = below(100);
        if (pick < 25)
            setFieldValue();
        else if (pick < 42)
            typeIntoField();
        else if (pick < 45)
            actionProblems = retypeShownNumber();
        else if (pick < 50)
            actionProblems = returnWithoutTyping();
        else if (pick < 60)
            actionProblems << typeNumberIntoField();
        else if (pick < 78)
            clickButton();
        else if (pick < 88)
            switchTab();
        else if (pick < 91)
            resizeWindow();
        else if (pick < 95)
            resizeChartArea();
        else
            renderChart();
        QCoreApplication::processEvents();

        actionProblems.removeAll(QString());
        const QStringList problems = actionProblems + invariantProblems(m_paints != paintsBefore);
        if (!problems.isEmpty()) {
            const QString report =
                QStringLiteral("seed %1, action %2 of %3 broke:\n  %4\nlast actions:\n  %5")
                    .arg(m_seed)
                    .arg(done + 1)
                    .arg(actions)
                    .arg(problems.join(QLatin1String("\n  ")),
                         m_lastActions.join(QLatin1String("\n  ")));
            QFAIL(qPrintable(report));
        }
    }
    qInfo("%d actions, seed %llu", actions, m_seed);
}

LOVERTA_WIDGET_TEST_MAIN(SoakTest)
#include "tst_soak.moc"
