#include "AttachedScreens.h"

#include <QGuiApplication>
#include <QScreen>

QList<QSize> AttachedScreens::devicePixelSizes()
{
    QList<QSize> sizes;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens)
        sizes.append((QSizeF(screen->geometry().size()) * screen->devicePixelRatio()).toSize());
    return sizes;
}
