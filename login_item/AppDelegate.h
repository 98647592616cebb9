#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// The login-item helper: starts the main application unless it is running, then quits.
class AppDelegate : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Whether an entry of `runningIdentifiers` equals `mainIdentifier` exactly. Absent
    // identifiers never match.
    static bool isMainApplicationRunning(const QList<std::optional<QString>> &runningIdentifiers,
                                         const QString &mainIdentifier);
    // The main bundle that a helper at `ownBundlePath` lies in: the path split at every "/",
    // empty components kept, without its last four components, joined again. Absent when the
    // path has fewer than four components.
    static std::optional<QString> mainBundlePath(const QString &ownBundlePath);
    // What to launch: absent when the main application (`mainIdentifier`) runs or no main
    // bundle can be derived from `ownBundlePath`.
    static std::optional<QString>
    applicationToLaunch(const QList<std::optional<QString>> &runningIdentifiers,
                        const QString &mainIdentifier, const QString &ownBundlePath);

public slots:
    // Runs once the event loop has started: the helper's whole pass, ending in quit.
    void applicationDidFinishLaunching();
};
