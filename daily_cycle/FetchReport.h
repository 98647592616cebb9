#pragma once

#include <QMetaType>
#include <QStringList>

// What one download pass or Today action fetched, told when it has ended.
struct FetchReport
{
    // A download pass; false for the Today action.
    bool downloadPass = false;
    // It asked the archive (for a pass: automatic download was on and the folder known).
    bool queried = false;
    // Archive queries that got a complete answer.
    int answered = 0;
    // Days ("yyyy-MM-dd") whose picture it stored, in the order fetched.
    QStringList storedDays;
};

Q_DECLARE_METATYPE(FetchReport)
