#pragma once

#include <QString>

// The object path under which the desktop portal answers a call made with a handle token.
class PortalRequest
{
public:
    PortalRequest() = delete;

    // "/org/freedesktop/portal/desktop/request/SENDER/TOKEN", SENDER being the caller's unique
    // bus name without the leading ':' and with '.' turned into '_'.
    static QString path(const QString &uniqueName, const QString &token);
    // A token that is a valid object path element and not used before by this process.
    static QString newToken();
};
