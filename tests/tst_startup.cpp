/*
 * Builds the main window as the program starts it and checks its title, object name, size, the
 * five tabs in order with their titles, the icons, the title set again on a language change, and
 * the style that createAppStyle picks. One test also checks the values the constructor writes into
 * the shared calc, which init resets before every test.
 */
#include "core/calcstate.h"
#include "support/widgettest.h"
#include "ui_morvane.h"
#include "window/appstyle.h"
#include "window/morvane.h"

#include <QImage>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>

// The window as the program starts it: title, icon, size, tabs, the style
// and the starting calculation state.
class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    // calc is shared by the whole run, so each test starts from a default CalcState and no value
    // left by an earlier test can decide a later one.
    void init() { calc = CalcState(); }

    void windowOpensWithTitleSizeAndFirstTab()
    {
        Morvane window;
        QCOMPARE(window.windowTitle(), QString::fromUtf8("Ловерта 2.0"));
        QCOMPARE(window.objectName(), QStringLiteral("Morvane"));
        QCOMPARE(window.size(), QSize(1004, 538));
        // With the minimum equal to the starting size, the window opens at the smallest size it
        // allows.
        QCOMPARE(window.minimumSize(), QSize(1004, 538));
        auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        QVERIFY(tabs);
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(tabs->font().pointSize(), 10);
    }

    void tabsInOrderWithTitles_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::newRow("sample") << 0 << "tab" << QString::fromUtf8("Расчет по образцу");
        QTest::newRow("shaping") << 1 << "tab_2" << QString::fromUtf8("Убавить / Прибавить");
        QTest::newRow("chart") << 2 << "tab_5"
                               << QString::fromUtf8("Схема Убавлений / Прибавлений");
        QTest::newRow("patterns") << 3 << "tab_4" << QString::fromUtf8("Узоры / Переходы");
        QTest::newRow("about") << 4 << "tab_3" << QString::fromUtf8("О!");
    }

    void tabsInOrderWithTitles()
    {
        QFETCH(int, index);
        QFETCH(QString, page);
        QFETCH(QString, title);
        Morvane window;
        auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        // The count is checked in every row, so one tab added or removed fails every row, not only
        // the row for its index.
        QCOMPARE(tabs->count(), 5);
        QCOMPARE(tabs->widget(index)->objectName(), page);
        QCOMPARE(tabs->tabText(index), title);
    }

    void iconComesFromTheResourceFile()
    {
        QImage icon(QStringLiteral(":/pelarin.png"));
        QCOMPARE(icon.size(), QSize(96, 96));
        QVERIFY(!icon.hasAlphaChannel());
        Morvane window;
        QVERIFY(!window.windowIcon().isNull());
        // The second tab names an icon file that the resources do not hold.
        auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        // A null 16 by 16 pixmap shows that the second tab's icon loads nothing, while the window
        // icon from the same resources is not null.
        QVERIFY(tabs->tabIcon(1).pixmap(16, 16).isNull());
    }

    void constructorResetsTheCalculationState()
    {
        // State: leftovers from an earlier calculation.
        calc.shapeRows = 30;
        calc.modeHerringbone = 77;
        // Action: the window is built.
        Morvane window;
        // Expected: the starting values.
        QCOMPARE(calc.shapeRows, 0.0);
        // Both values were set before the window was built and come back as 0, so the constructor
        // writes them instead of keeping leftovers.
        QCOMPARE(calc.modeHerringbone, 0);
        QCOMPARE(calc.modeOneSide, 77);
        QCOMPARE(calc.shapeRowDensityBase, 10.0);
        QCOMPARE(calc.shapeStitchDensityBase, 10.0);
        QCOMPARE(calc.sidesCount, 1);
    }

    void languageChangeSetsTextsAgain()
    {
        Morvane window;
        window.setWindowTitle(QStringLiteral("changed"));
        QEvent change(QEvent::LanguageChange);
        // sendEvent delivers the event at once, so the title can be checked on the next line;
        // overwriting it first shows that the handler sets it again.
        QApplication::sendEvent(&window, &change);
        QCOMPARE(window.windowTitle(), QString::fromUtf8("Ловерта 2.0"));
    }

    void styleIsCleanlooksWhereThePluginIsInstalled()
    {
        const bool pluginInstalled =
            QStyleFactory::keys().contains(QStringLiteral("Cleanlooks"), Qt::CaseInsensitive);
        QScopedPointer<QStyle> style(createAppStyle());
        QVERIFY(style);
        const QString expected =
            pluginInstalled ? QStringLiteral("cleanlooks") : QStringLiteral("fusion");
        // Names are compared in lower case; when Cleanlooks is not among the factory keys, the
        // expected style is fusion.
        QCOMPARE(style->objectName().toLower(), expected);
    }
};

LOVERTA_WIDGET_TEST_MAIN(StartupTest)
#include "tst_startup.moc"
