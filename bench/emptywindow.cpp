// An empty main window of the program's size in the program's style: what
// any Qt Widgets program pays to start.
#include "window/appstyle.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(createAppStyle());
    QMainWindow window;
    window.resize(1004, 538);
    window.show();
    return app.exec();
}
