/*
 * Builds the main window afresh in each test and checks rules shared by all widgets of a kind:
 * number fields' alignment, range, decimals, step and start value; output labels' frame,
 * alignment, text and reset to "0" on a language change; plain labels without frames; the result
 * panes' font and frame; the tab order along a fixed chain of object names; and the count of form
 * objects per class. Output labels are told apart only by an object-name prefix, and the
 * whole-number fields and the tab chain are fixed lists of object names, so renaming a widget in
 * the form changes what these tests check. init() resets the global calculation state before every
 * test function.
 */
#include "core/calcstate.h"
#include "support/widgettest.h"
#include "ui_morvane.h"
#include "window/morvane.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QSet>
#include <QTabBar>
#include <QTextBrowser>

#include <type_traits>

// What every widget of a kind on the main window has in common, checked over
// whatever widgets the window holds.
class FormConventionsTest : public QObject
{
    Q_OBJECT

private:
    // Fields named here must have 0 decimals and a maximum of 2000. Every other QDoubleSpinBox on
    // the window is held to 2 decimals and a maximum of 1999.99.
    static QStringList wholeNumberFields()
    {
        // The pattern and transition counts take whole stitches up to 2000.
        return {QStringLiteral("doubleSpinBox_5"), QStringLiteral("doubleSpinBox_6"),
                QStringLiteral("doubleSpinBox_14"), QStringLiteral("doubleSpinBox_18"),
                QStringLiteral("doubleSpinBox_32")};
    }

    // Object names in the order Tab must visit them. tabOrderFollowsTheChain_data turns each
    // neighbouring pair into one row, so these 28 names give 27 rows, and inserting a name changes
    // the pair on each side of it.
    static QStringList tabChain()
    {
        return {QStringLiteral("doubleSpinBox"),    QStringLiteral("doubleSpinBox_3"),
                QStringLiteral("doubleSpinBox_2"),  QStringLiteral("doubleSpinBox_4"),
                QStringLiteral("doubleSpinBox_15"), QStringLiteral("doubleSpinBox_16"),
                QStringLiteral("doubleSpinBox_17"), QStringLiteral("doubleSpinBox_7"),
                QStringLiteral("doubleSpinBox_9"),  QStringLiteral("doubleSpinBox_8"),
                QStringLiteral("doubleSpinBox_10"), QStringLiteral("doubleSpinBox_11"),
                QStringLiteral("doubleSpinBox_12"), QStringLiteral("doubleSpinBox_13"),
                QStringLiteral("doubleSpinBox_19"), QStringLiteral("doubleSpinBox_20"),
                QStringLiteral("doubleSpinBox_21"), QStringLiteral("doubleSpinBox_22"),
                QStringLiteral("doubleSpinBox_23"), QStringLiteral("doubleSpinBox_24"),
                QStringLiteral("doubleSpinBox_25"), QStringLiteral("doubleSpinBox_26"),
                QStringLiteral("doubleSpinBox_27"), QStringLiteral("radioButton"),
                QStringLiteral("radioButton_2"),    QStringLiteral("radioButton_3"),
                QStringLiteral("pushButton"),       QStringLiteral("pushButton_2")};
    }

    static bool isOutputField(const QLabel *label)
    {
        // Output labels are recognised only by this prefix, so a label named otherwise is held to
        // the plain-label rule instead.
        return label->objectName().startsWith(QLatin1String("outputWidget"));
    }

    // The widget that the focus chain reaches after this one and its own
    // inner parts (a number field carries its line edit along).
    static QWidget *nextAfterInnerParts(QWidget *widget)
    {
        // Starts from the direct successor and skips every widget this one contains.
        QWidget *next = widget->nextInFocusChain();
        // The next != widget test ends the walk if the chain comes back round to the widget
        // itself, which happens when every other widget in the chain is one of its descendants;
        // the result is then the widget.
        while (next != widget && widget->isAncestorOf(next))
            next = next->nextInFocusChain();
        return next;
    }

    static void sendLanguageChange(QWidget *window)
    {
        QEvent change(QEvent::LanguageChange);
        // sendEvent delivers the event synchronously, so the labels can be checked as soon as this
        // returns.
        QApplication::sendEvent(window, &change);
    }

private slots:
    // Restores calc to the start-up state before every test function, so no test starts from
    // values an earlier one left behind.
    void init()
    {
        calc = CalcState();
        resetCalculationState();
    }

    void numberFieldsAlignRangeDecimalsAndStep()
    {
        Morvane window;
        const auto fields = window.findChildren<QDoubleSpinBox *>();
        QVERIFY(!fields.isEmpty());
        QStringList wrong;
        for (QDoubleSpinBox *field : fields) {
            // Example: doubleSpinBox_5 is listed, so it needs 0 decimals and a maximum of 2000;
            // doubleSpinBox_7 is not, so it needs 2 decimals and 1999.99.
            const bool whole = wholeNumberFields().contains(field->objectName());
            const int decimals = whole ? 0 : 2;
            const double maximum = whole ? 2000.0 : 1999.99;
            // Every mismatching field is collected before the check fails, so one run names all
            // offenders. The maximum goes through qFuzzyCompare because 1999.99 has no exact
            // double; the minimum and step are compared exactly.
            if (field->alignment() != (Qt::AlignRight | Qt::AlignVCenter) ||
                field->decimals() != decimals || field->minimum() != 0.0 ||
                !qFuzzyCompare(field->maximum(), maximum) || field->singleStep() != 1.0)
                wrong << field->objectName();
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String(", "))));
    }

    void numberFieldsStartAtZeroExceptDensityBases()
    {
        Morvane window;
        const QStringList densityBases{QStringLiteral("doubleSpinBox_28"),
                                       QStringLiteral("doubleSpinBox_29")};
        QStringList wrong;
        for (QDoubleSpinBox *field : window.findChildren<QDoubleSpinBox *>()) {
            // doubleSpinBox_28 and doubleSpinBox_29 must start at 10; every other number field
            // must start at 0.
            const double start = densityBases.contains(field->objectName()) ? 10.0 : 0.0;
            if (field->value() != start)
                wrong << field->objectName();
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String(", "))));
    }

    void outputFieldsAreFramedRightAlignedZeros()
    {
        Morvane window;
        QStringList wrong;
        for (QLabel *label : window.findChildren<QLabel *>()) {
            if (!isOutputField(label))
                continue;
            // An output label must be a sunken box, right-aligned and vertically centred, and must
            // read exactly "0" on a fresh window.
            if (label->frameShape() != QFrame::Box || label->frameShadow() != QFrame::Sunken ||
                label->alignment() != (Qt::AlignRight | Qt::AlignVCenter) ||
                label->text() != QLatin1String("0"))
                wrong << label->objectName();
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String(", "))));
    }

    void outputFieldsShowZeroAgainAfterLanguageChange()
    {
        Morvane window;
        QList<QLabel *> outputs;
        for (QLabel *label : window.findChildren<QLabel *>()) {
            if (isOutputField(label)) {
                // A non-zero text goes into every output label first, so only the language-change
                // handling can bring back "0". If no label has the prefix, the loop below checks
                // nothing and the test passes.
                label->setText(QStringLiteral("12.5"));
                outputs << label;
            }
        }
        sendLanguageChange(&window);
        for (QLabel *label : qAsConst(outputs))
            QVERIFY2(label->text() == QLatin1String("0"), qPrintable(label->objectName()));
    }

    void plainLabelsHaveNoFrame()
    {
        Morvane window;
        QStringList wrong;
        for (QLabel *label : window.findChildren<QLabel *>()) {
            // Output labels are left out here because they carry the box frame checked in
            // outputFieldsAreFramedRightAlignedZeros.
            if (!isOutputField(label) && label->frameShape() != QFrame::NoFrame)
                wrong << label->objectName();
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String(", "))));
    }

    void resultPanesUseTahomaInAWinPanel_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("shaping") << "textBrowser";
        QTest::newRow("pattern") << "textBrowser_2";
        QTest::newRow("transition") << "textBrowser_3";
    }

    void resultPanesUseTahomaInAWinPanel()
    {
        QFETCH(QString, name);
        Morvane window;
        auto *pane = window.findChild<QTextBrowser *>(name);
        // A pane missing from the form makes its row pass without any check; it is not reported as
        // skipped.
        if (!pane)
            return; // its page is not on the form
        // Family and point size must match exactly. A font set in pixels reports a point size of
        // -1 and so fails.
        QCOMPARE(pane->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(pane->font().pointSize(), 10);
        QCOMPARE(pane->frameShape(), QFrame::WinPanel);
        QVERIFY(!pane->hasMouseTracking());
        QVERIFY(!pane->autoFillBackground());
    }

    void tabOrderFollowsTheChain_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        const QStringList chain = tabChain();
        // The condition i + 1 < size stops the last name from pairing with a successor that does
        // not exist. Each tag reads "from->to".
        for (int i = 0; i + 1 < chain.size(); ++i)
            QTest::addRow("%s->%s", qPrintable(chain.at(i)), qPrintable(chain.at(i + 1)))
                << chain.at(i) << chain.at(i + 1);
    }

    void tabOrderFollowsTheChain()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        Morvane window;
        auto *first = window.findChild<QWidget *>(from);
        auto *second = window.findChild<QWidget *>(to);
        // Unlike the result-pane rows, a pair with a missing widget is reported as skipped.
        if (!first || !second)
            QSKIP("a widget of this pair is not on the form yet");
        // Comparing names first gives a readable failure message. The pointer comparison then
        // catches a different widget that carries the same name.
        QCOMPARE(nextAfterInnerParts(first)->objectName(), to);
        QCOMPARE(nextAfterInnerParts(first), second);
    }

    void formRecordHoldsOnePointerPerObject()
    {
        // The form record is a plain record of pointers, one per widget,
        // layout and spacer of the form.
        static_assert(std::is_standard_layout<Ui_Morvane>::value, "plain record");
        // The static_assert fails at compile time if the record stops being standard-layout. The
        // size check fails at run time as soon as the number of pointer members changes.
        QCOMPARE(sizeof(Ui_Morvane), 147 * sizeof(void *));
    }

    void formObjectsByClass()
    {
        // State: the window as set up. Action: count the form's own objects
        // (Qt's inner widgets carry names beginning "qt_" or no name, or
        // belong to the tab bar).
        Morvane window;
        QMap<QString, int> byClass;
        QSet<QString> names;
        const QList<QObject *> objects = window.findChildren<QObject *>();
        for (QObject *object : objects) {
            const QString name = object->objectName();
            // Skips unnamed objects, names beginning "qt_" or "_", and every child of a tab bar,
            // so only objects named in the form are counted.
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) ||
                name.startsWith(QLatin1Char('_')) || qobject_cast<QTabBar *>(object->parent()))
                continue;
            // Two counted objects sharing one name fail here, and the message gives that name.
            QVERIFY2(!names.contains(name), qPrintable(name));
            names.insert(name);
            // Counts by the most derived meta-object class name, so a subclass with its own
            // Q_OBJECT would be counted under its own name.
            ++byClass[QString::fromLatin1(object->metaObject()->className())];
        }
        // Expected: the counts of the form, and one spacer in the control row.
        const QMap<QString, int> expected = {
            {"QWidget", 7},     {"QTabWidget", 1},  {"QGroupBox", 14},   {"QDoubleSpinBox", 32},
            {"QLabel", 71},     {"QPushButton", 8}, {"QRadioButton", 6}, {"QTextBrowser", 4},
            {"QGridLayout", 2}, {"QHBoxLayout", 1},
        };
        // The maps must match key for key, so an unexpected class fails as well as a wrong count.
        // The expected counts sum to 146, and with the single spacer checked below they make the
        // 147 pointers that formRecordHoldsOnePointerPerObject requires.
        QCOMPARE(byClass, expected);
        auto *row = window.findChild<QHBoxLayout *>(QStringLiteral("horizontalLayout"));
        int spacers = 0;
        // Spacers are layout items, not QObjects, so findChildren cannot see them; they are
        // counted through the layout's items instead.
        for (int i = 0; i < row->count(); ++i)
            spacers += row->itemAt(i)->spacerItem() ? 1 : 0;
        QCOMPARE(spacers, 1);
    }
};

// The test class is declared in this .cpp file, so its moc output is included right after the
// entry point.
LOVERTA_WIDGET_TEST_MAIN(FormConventionsTest)
#include "tst_formconventions.moc"
