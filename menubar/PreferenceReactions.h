#pragma once

#include <QObject>
#include <QSet>
#include <QString>

class DownloadScheduler;
class NetworkStatus;
class StatusBarViewController;

// Changes of preference act at once: automatic download turned on runs a pass; another
// folder or region runs a pass and then shows the day shown in the new place (else today);
// automatic change turned on shows today when it is stored; the lock screen turned on takes the
// day shown; pictures allowed on a metered connection run a pass. Changes that come together (a
// reset, the welcome row's three switches) are taken as one.
class PreferenceReactions : public QObject
{
    Q_OBJECT

public:
    PreferenceReactions(StatusBarViewController &controller, DownloadScheduler &scheduler,
                        const NetworkStatus &network, QObject *parent = nullptr);

private:
    void changed(const QString &key);
    void react();

    StatusBarViewController &controller;
    DownloadScheduler &scheduler;
    const NetworkStatus &network;
    QSet<QString> changedKeys;
};
