#pragma once

#include <QApplication>
#include <QFile>
#include <QWidget>

// The settings file of the private XDG_CONFIG_HOME that TestEnvironment set up.
inline QString settingsFile()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Lumivale/Lumivale.conf");
}

inline void forgetAllPreferences()
{
    QFile::remove(settingsFile());
}

// The one visible top-level window of type T (a sheet the pane opened), or nullptr.
template <typename T> T *visibleTopLevel()
{
    T *found = nullptr;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *candidate = qobject_cast<T *>(window); candidate && candidate->isVisible()) {
            if (found)
                return nullptr;
            found = candidate;
        }
    }
    return found;
}
