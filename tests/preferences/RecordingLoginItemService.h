#pragma once

#include "LoginItemService.h"
#include "SharedPreferences.h"

#include <QList>

// Stands in for the autostart service, whose own suite writes real entries: this one records
// each call together with what the store held at that moment, and can fail on purpose.
class RecordingLoginItemService final : public LoginItemService
{
public:
    struct Call
    {
        QString identifier;
        bool enabled;
        bool storedAtCall;
    };

    bool setLoginItemEnabled(const QString &identifier, bool enabled) override
    {
        calls.append(
            {identifier, enabled,
             SharedPreferences::boolValue(SharedPreferences::Key::willLaunchOnSystemStartup)});
        return succeeds;
    }

    QList<Call> calls;
    bool succeeds = true;
};
