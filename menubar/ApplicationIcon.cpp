#include "ApplicationIcon.h"

#include "Bundle.h"

#include <QApplication>
#include <QIcon>

void ApplicationIcon::install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QApplication::setWindowIcon(
        QIcon::fromTheme(Bundle::bundleIdentifier(), QIcon(QStringLiteral(":/lumivale.svg"))));
}
