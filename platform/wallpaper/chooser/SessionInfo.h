#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// What the running session says about its desktop, as the chooser needs it.
struct SessionInfo
{
    // XDG_CURRENT_DESKTOP split at ':' ("ubuntu:GNOME" gives two entries).
    QStringList currentDesktops;
    QString kdeSessionVersion;
    QString swaySocket;
    QString hyprlandSignature;
    // XDG_SESSION_TYPE: "x11", "wayland", "tty" or empty.
    QString sessionType;
    bool hasX11Display = false;
    bool hasWaylandDisplay = false;
    // Well-known names owned on the session bus right now.
    QSet<QString> ownedBusNames;
    // Names the session bus starts on demand; the portal usually is one of them.
    QSet<QString> activatableBusNames;

    // Reads the process environment and asks the session bus, if there is one.
    static SessionInfo fromEnvironment();
};
