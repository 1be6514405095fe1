// Numbers typed as a knitter types them: key by key into the real window,
// with a gauge set, then Tab. What is typed stays as typed, in the field and
// in the calculation state, whatever the locale and whichever decimal mark.

#include "core/calcstate.h"
#include "support/typing.h"
#include "support/widgettest.h"
#include "window/decimalmark.h"
#include "window/morvane.h"

#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTextBrowser>

#include <memory>

namespace {

// "name=text; name=text": what to type where, in order (names without the
// common "doubleSpinBox" prefix: "_22" is doubleSpinBox_22, "" doubleSpinBox).
QVector<QPair<QString, QString>> entries(const QString &list)
{
    QVector<QPair<QString, QString>> parsed;
    for (const QString &entry : list.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList parts = entry.trimmed().split(QLatin1Char('='));
        parsed.append({QStringLiteral("doubleSpinBox") + parts.at(0), parts.at(1)});
    }
    return parsed;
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
    void typedPlansStayAsTyped_data();
    void typedPlansStayAsTyped();
    void eitherDecimalMarkInEveryTab_data();
    void eitherDecimalMarkInEveryTab();
    void pastedNumbersAreNeverReadWithGroups_data();
    void pastedNumbersAreNeverReadWithGroups();
    void randomTypedValuesStayAsTyped();

private:
    QDoubleSpinBox *field(const QString &name) const
    {
        auto *found = window->findChild<QDoubleSpinBox *>(name);
        if (!found)
            qFatal("no field %s", qPrintable(name));
        return found;
    }
    QTabWidget *tabs() const
    {
        return window->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    }

    // Types one entry and checks that the field and its state value hold
    // exactly what was typed, before and after leaving the field.
    void typeAndCheck(const QString &name, const QString &text);

    std::unique_ptr<Morvane> window;
};

void TypingTest::init()
{
    calc = CalcState();
    setOneSideModeTexts();
    window = std::make_unique<Morvane>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void TypingTest::cleanup()
{
    window.reset();
}

void TypingTest::typeAndCheck(const QString &name, const QString &text)
{
    const QString problem = typing::typeNumber(tabs(), field(name), text);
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
    QTest::newRow("leading blank refused") << " 12" << dot << comma << QString();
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

void TypingTest::typedPlansStayAsTyped_data()
{
    // typed: entries typed in order, each checked as it is typed;
    // expected: what the fields then show, and their state values hold to
    // the fields' two decimals; firstLine: the instructions' first line.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("firstLine");

    const QString plan = sampleGauge + QStringLiteral("; _22=110; _23=90");
    QTest::newRow("sample gauge, start count") << sampleGauge + QStringLiteral("; _22=110")
                                               << "_22=110; _25=50; _27=22; _29=10" << QString();
    QTest::newRow("sample gauge, plan from 110 to 90 over 60 rows")
        << plan + QStringLiteral("; _19=60")
        << "_22=110; _25=50; _23=90; _26=40.91; _24=20; _19=60; _20=20; _30=60; _31=20"
        << QString::fromUtf8("    Требуется убавить (прибавить) 20 петель через 60 рядов. ");
    QTest::newRow("sample retyped keeps the plan")
        << plan + QStringLiteral("; _19=30; =24; =22")
        << "_22=110; _23=90; _24=20; _25=50; _26=40.91; _19=30"
        << QString::fromUtf8("    Требуется убавить (прибавить) 20 петель через 30 рядов. ");
    QTest::newRow("start count at a density of 30") << "_27=30; _22=100"
                                                    << "_22=100; _25=33.33" << QString();
    QTest::newRow("rows at a row density of 30") << "_21=30; _19=10"
                                                 << "_19=10; _20=3.33; _30=10" << QString();
    QTest::newRow("row size with a point") << "_21=30; _27=21.5; _20=12.5"
                                           << "_20=12.5; _19=37.5; _30=37.5" << QString();
    QTest::newRow("row size with a comma") << "_21=30; _27=21.5; _20=7,25"
                                           << "_20=7.25; _19=21.75" << QString();
    QTest::newRow("start size gives its count") << "_21=30; _27=21.5; _25=51,16"
                                                << "_25=51.16; _22=109.99" << QString();
    QTest::newRow("count typed after its size") << "_21=30; _27=21.5; _25=51,16; _22=110"
                                                << "_22=110; _25=51.16" << QString();
    QTest::newRow("fractional sample gauge")
        << "_3=10,5; =21.5; _4=10.5; _2=30; _22=110; _23=90.5; _19=40"
        << "_27=20.48; _22=110; _25=53.71; _23=90.5; _26=44.19; _24=19.5; _21=28.57; _19=40"
        << QString::fromUtf8("    Требуется убавить (прибавить) 20 петель через 40 рядов. ");
    QTest::newRow("size beyond what its count holds") << "_29=0.01; _27=1999.99; _25=1999.99"
                                                      << "_25=1999.99; _22=1999.99" << QString();
    QTest::newRow("end count with a change beyond its field")
        << "_29=0.01; _27=1999.99; _25=20; _23=1"
        << "_23=1; _24=1999.99; _22=1999.99; _25=20" << QString();
    QTest::newRow("change with an end count beyond its field")
        << "_27=20; _22=100; _23=150; _24=1950"
        << "_24=1950; _23=1999.99; _22=100" << QString();
    QTest::newRow("end count beyond the start") << "_27=20; _22=100; _23=1999.99; _24=30"
                                                << "_22=100; _23=130; _26=65; _24=30" << QString();
}

void TypingTest::typedPlansStayAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(QString, firstLine);

    for (const auto &entry : entries(typed)) {
        typeAndCheck(entry.first, entry.second);
        if (QTest::currentTestFailed())
            return;
    }
    for (const auto &entry : entries(expected)) {
        const double value = typing::typedNumber(entry.second);
        QDoubleSpinBox *shown = field(entry.first);
        QVERIFY2(shown->value() == value, qPrintable(QStringLiteral("%1 shows %2, expected %3")
                                                         .arg(entry.first)
                                                         .arg(shown->value())
                                                         .arg(value)));
        // A count beyond its field's maximum stays whole in the state once the
        // field shows that maximum: no slot runs for a value the field shows.
        if (typing::stateOfField().contains(entry.first) && value < shown->maximum()) {
            const double state = calc.*typing::stateOfField().value(entry.first);
            QVERIFY2(qAbs(state - value) < 0.005,
                     qPrintable(QStringLiteral("%1 holds %2 in the state, expected %3")
                                    .arg(entry.first)
                                    .arg(state, 0, 'g', 17)
                                    .arg(value)));
        }
    }
    if (!firstLine.isNull()) {
        const QString text =
            window->findChild<QTextBrowser *>(QStringLiteral("textBrowser"))->toPlainText();
        QCOMPARE(text.section(QLatin1Char('\n'), 0, 0), firstLine);
    }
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
}

void TypingTest::pastedNumbersAreNeverReadWithGroups()
{
    QFETCH(QString, pasted);
    QFETCH(double, expected);

    QDoubleSpinBox *size = field(QStringLiteral("doubleSpinBox_15"));
    typing::typeInto(tabs(), size, QStringLiteral("7"));
    size->selectAll();
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(size, Qt::Key_V, Qt::ControlModifier);
    typing::leave(size);

    QCOMPARE(size->value(), expected);
    QCOMPARE(calc.sizeCmInput, expected);
}

// Random gauges, then random values typed into the fields of the shaping tab
// with either mark: each stays exactly as typed, whatever it sets off.
void TypingTest::randomTypedValuesStayAsTyped()
{
    bool seeded = false;
    quint64 seed = qEnvironmentVariable("LOVERTA_TYPING_SEED").toULongLong(&seeded);
    if (!seeded)
        seed = QRandomGenerator::system()->generate64();
    qInfo("typing seed: %llu (run again with LOVERTA_TYPING_SEED=%llu)", seed, seed);
    QRandomGenerator random(quint32(seed) ^ quint32(seed >> 32));

    const QStringList gauges = {QStringLiteral("_3"), QStringLiteral(""), QStringLiteral("_4"),
                                QStringLiteral("_2")};
    const QStringList shaping = {
        QStringLiteral("_19"), QStringLiteral("_20"), QStringLiteral("_21"), QStringLiteral("_22"),
        QStringLiteral("_23"), QStringLiteral("_24"), QStringLiteral("_25"), QStringLiteral("_26"),
        QStringLiteral("_27"), QStringLiteral("_28"), QStringLiteral("_29")};
    // A number with up to two decimals and either mark, as a knitter types it.
    const auto number = [&random](int whole) {
        QString text = QString::number(random.bounded(whole));
        if (random.bounded(2)) {
            text += random.bounded(2) ? QLatin1Char(',') : QLatin1Char('.');
            text += QString::number(random.bounded(100)).rightJustified(2, QLatin1Char('0'));
        }
        return text;
    };

    for (int round = 0; round < 150; ++round) {
        QString typed;
        if (random.bounded(3) == 0) {
            const QString gauge = gauges.at(random.bounded(gauges.size()));
            typed = gauge + QLatin1Char('=') + number(40) + QLatin1String("; ");
        }
        const QString name = shaping.at(random.bounded(shaping.size()));
        typed += name + QLatin1Char('=') +
                 number(name == QLatin1String("_28") || name == QLatin1String("_29") ? 20 : 300);
        for (const auto &entry : entries(typed)) {
            typeAndCheck(entry.first, entry.second);
            if (QTest::currentTestFailed()) {
                qWarning("round %d: %s", round, qPrintable(typed));
                return;
            }
        }
    }
}

LOVERTA_WIDGET_TEST_MAIN(TypingTest)

#include "tst_typing.moc"
