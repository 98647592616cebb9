// translation-probe: starts as the application does, installs the translations for the
// locale that the environment (LANG, LANGUAGE, LC_ALL...) gives, and prints what it loaded:
//   loaded <file>            one line per file
//   today <text>             the popover's "Today !" as the program shows it
#include "ApplicationTranslations.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList loaded = ApplicationTranslations::install(app);
    for (const QString &file : loaded)
        std::printf("loaded %s\n", qPrintable(file));
    std::printf("today %s\n",
                QCoreApplication::translate("StatusBarViewController", "Today !").toUtf8().data());
    return 0;
}
