#pragma once

#include <QObject>

// Tells when the system has woken from a suspend.
class SleepMonitor : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void resumed();
};
