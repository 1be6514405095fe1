#include "window/morvane.h"

#include <QPainter>

void Morvane::drawShapingChart(QPainter *painter)
{
    Q_UNUSED(painter);
}

bool Morvane::eventFilter(QObject *watched, QEvent *event)
{
    return QMainWindow::eventFilter(watched, event);
}
