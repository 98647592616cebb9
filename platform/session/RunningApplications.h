#pragma once

#include <QDBusConnection>
#include <QList>
#include <QString>

#include <optional>

// The applications running in the user's session, as the names on the session bus: a
// well-known name ("org.example.App") is an application's identifier, a unique name (":1.42")
// an application without one.
class RunningApplications
{
public:
    RunningApplications() = delete;

    // One entry per name owned on `bus` at this moment; empty when the bus cannot be asked.
    static QList<std::optional<QString>> bundleIdentifiers(const QDBusConnection &bus);
    // The same on the session bus.
    static QList<std::optional<QString>> bundleIdentifiers();
};
