// Renders the README's screenshots: the window on each tab with a worked
// example filled in. Usage: docshots OUTPUT_DIR (runs offscreen).
#include "window/appstyle.h"
#include "window/morvane.h"

#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QTabWidget>
#include <cstdio>

namespace {

void set(Morvane &window, const char *field, double value)
{
    window.findChild<QDoubleSpinBox *>(QLatin1String(field))->setValue(value);
}

bool save(Morvane &window, int tab, const QString &path)
{
    window.findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(tab);
    QApplication::processEvents();
    return window.grab().save(path, "PNG");
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(createAppStyle());
    if (argc < 2) {
        std::fprintf(stderr, "usage: docshots OUTPUT_DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));

    Morvane window;
    window.show();

    // A knitted sample of 22 stitches and 30 rows in 10 cm, and a pattern
    // written for 20 stitches and 28 rows in 10 cm.
    set(window, "doubleSpinBox_3", 10);
    set(window, "doubleSpinBox", 22);
    set(window, "doubleSpinBox_4", 10);
    set(window, "doubleSpinBox_2", 30);
    set(window, "doubleSpinBox_15", 50);
    set(window, "doubleSpinBox_16", 110);
    set(window, "doubleSpinBox_17", 60);
    set(window, "doubleSpinBox_9", 10);
    set(window, "doubleSpinBox_7", 20);
    set(window, "doubleSpinBox_10", 10);
    set(window, "doubleSpinBox_8", 28);
    set(window, "doubleSpinBox_11", 100);
    set(window, "doubleSpinBox_12", 84);
    set(window, "doubleSpinBox_13", 50);

    // Shaping: 10 cm of rows, from 110 stitches down to 90.
    set(window, "doubleSpinBox_20", 10);
    set(window, "doubleSpinBox_22", 110);
    set(window, "doubleSpinBox_23", 90);

    // Patterns: 100 stitches in repeats of 12 plus 2; a transition from 20
    // stitches to 15.
    set(window, "doubleSpinBox_5", 100);
    set(window, "doubleSpinBox_6", 12);
    set(window, "doubleSpinBox_14", 2);
    set(window, "doubleSpinBox_18", 20);
    set(window, "doubleSpinBox_32", 15);

    const char *names[] = {"sample-tab.png", "shaping-tab.png", "chart-tab.png", "patterns-tab.png",
                           "about-tab.png"};
    for (int tab = 0; tab < 5; ++tab) {
        if (!save(window, tab, out.filePath(QLatin1String(names[tab])))) {
            std::fprintf(stderr, "docshots: could not write %s\n", names[tab]);
            return 1;
        }
    }
    return 0;
}
