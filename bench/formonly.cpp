// The program's form and style without any calculation code: the start-up
// floor that the program is compared with.
#include "ui_morvane.h"
#include "window/appstyle.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(createAppStyle());
    QMainWindow window;
    Ui_Morvane form;
    form.setupUi(&window);
    window.show();
    return app.exec();
}
