#pragma once

#include <QObject>
#include <QVariantMap>

#include <optional>

// Receives the Response signal of one portal request.
class PortalResponse : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    std::optional<uint> response;

signals:
    void arrived();

public slots:
    void receive(uint code, const QVariantMap &results);
};
