#pragma once

#include <QHash>
#include <QString>

// The archive's markets: display name -> two-letter code. Unordered; sort the names to show them.
class SharedBingRegion
{
public:
    SharedBingRegion() = delete;

    static const QHash<QString, QString> &regions();
};
