#pragma once

#include <QObject>

// Tells when the system's time zone has changed.
class TimeZoneMonitor : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void timeZoneChanged();
};
