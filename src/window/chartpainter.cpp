#include "window/morvane.h"

#include <QPainter>

void Morvane::drawShapingChart(QPainter *painter)
{
    Q_UNUSED(painter);
}
