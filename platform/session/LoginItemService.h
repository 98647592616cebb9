#pragma once

#include <QString>

// Registers a helper application that the desktop starts at each login.
class LoginItemService
{
public:
    virtual ~LoginItemService() = default;

    // Turns the login item of the application `identifier` on or off. True when the desktop
    // now starts it at login (on) or no longer does (off). Turning off what is off succeeds.
    virtual bool setLoginItemEnabled(const QString &identifier, bool enabled) = 0;
};
