#pragma once

#include <QString>
#include <QTemporaryDir>

// A home of the benchmark's own for as long as it lives: settings, pictures and data go there,
// never to the user's. Made before the application object, which reads the folders.
class ThrowAwayHome
{
public:
    ThrowAwayHome()
    {
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toLocal8Bit());
    }
    QString path() const { return home.path(); }

private:
    QTemporaryDir home;
};
