/*
 * Returns Cleanlooks when the factory can make it, else Fusion.
 */
#include "window/appstyle.h"

#include <QStyle>
#include <QStyleFactory>

QStyle *createAppStyle()
{
    if (QStyle *cleanlooks = QStyleFactory::create(QStringLiteral("Cleanlooks")))
        return cleanlooks;
    return QStyleFactory::create(QStringLiteral("Fusion"));
}
