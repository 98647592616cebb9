#pragma once

#include "LoginItemService.h"

#include <QByteArray>
#include <QString>

// Login items as XDG Autostart entries: `$XDG_CONFIG_HOME/autostart/<identifier>.desktop`,
// whose Exec runs the helper by its absolute path. The desktop starts every such entry at login.
class XdgAutostartLoginItems final : public LoginItemService
{
public:
    // `helperExecutable`: the program the entry starts (made absolute).
    explicit XdgAutostartLoginItems(const QString &helperExecutable);

    // On: writes the entry atomically, making the folder when needed. Off: removes it.
    bool setLoginItemEnabled(const QString &identifier, bool enabled) override;

    // Where the entry of `identifier` lies.
    static QString entryPath(const QString &identifier);
    // The entry's text for a helper at `executable`.
    static QByteArray entryContent(const QString &executable);
    // The Exec value that runs `executable` without arguments: the path quoted where it holds
    // reserved characters, "%" doubled, and escaped as a string value.
    static QString execLine(const QString &executable);

private:
    QString executable;
};
