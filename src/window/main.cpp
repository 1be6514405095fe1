#include "window/appstyle.h"
#include "window/morvane.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Installed after QApplication has read its options, so a -style option
    // on the command line does not last.
    QApplication::setStyle(createAppStyle());
    Morvane window;
    window.show();
    const int exitCode = app.exec();
    return exitCode;
}
