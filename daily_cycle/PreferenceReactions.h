#pragma once

#include <QObject>
#include <QSet>
#include <QString>

class DayNavigator;
class DownloadScheduler;
class NetworkStatus;
class PictureRetention;

// Changes of preference act at once: automatic download turned on runs a pass; another
// folder or region runs a pass and then shows the day shown in the new place (else today);
// automatic change turned on shows today when it is stored; the lock screen turned on takes the
// day shown; pictures allowed on a metered connection run a pass; a new age to keep pictures for
// trashes the older days. Changes that come together (a
// reset, the welcome row's three switches) are taken as one.
class PreferenceReactions : public QObject
{
    Q_OBJECT

public:
    PreferenceReactions(DayNavigator &days, DownloadScheduler &scheduler,
                        PictureRetention &retention, const NetworkStatus &network,
                        QObject *parent = nullptr);

private:
    // Notes a changed key; the reactions run once the changes that come together are in.
    void collectChange(const QString &key);
    void react();

    DayNavigator &days;
    DownloadScheduler &scheduler;
    PictureRetention &retention;
    const NetworkStatus &network;
    QSet<QString> changedKeys;
};
