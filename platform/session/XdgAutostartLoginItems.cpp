#include "XdgAutostartLoginItems.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// Characters that make an Exec argument need quotes.
const QString reservedCharacters = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");

bool needsQuotes(const QString &argument)
{
    if (argument.isEmpty())
        return true;
    for (const QChar character : argument) {
        if (reservedCharacters.contains(character))
            return true;
    }
    return false;
}

// The quoting rule of Exec: inside double quotes, `"`, `` ` ``, `$` and `\` take a backslash.
QString quoted(const QString &argument)
{
    QString result = QStringLiteral("\"");
    for (const QChar character : argument) {
        if (character == QLatin1Char('"') || character == QLatin1Char('`') ||
            character == QLatin1Char('$') || character == QLatin1Char('\\'))
            result += QLatin1Char('\\');
        result += character;
    }
    result += QLatin1Char('"');
    return result;
}

// The escapes of a string value, which readers undo before they unquote.
QString escapedString(const QString &value)
{
    QString result;
    for (const QChar character : value) {
        switch (character.unicode()) {
        case '\\':
            result += QStringLiteral("\\\\");
            break;
        case '\n':
            result += QStringLiteral("\\n");
            break;
        case '\t':
            result += QStringLiteral("\\t");
            break;
        case '\r':
            result += QStringLiteral("\\r");
            break;
        default:
            result += character;
        }
    }
    return result;
}

// One argument of an Exec value.
QString execArgument(const QString &argument)
{
    QString text = needsQuotes(argument) ? quoted(argument) : argument;
    text.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return escapedString(text);
}

} // namespace

XdgAutostartLoginItems::XdgAutostartLoginItems(const QString &helperExecutable)
    : executable(QFileInfo(helperExecutable).absoluteFilePath())
{}

QString XdgAutostartLoginItems::entryPath(const QString &identifier)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/") + identifier + QStringLiteral(".desktop");
}

QString XdgAutostartLoginItems::execLine(const QString &executable)
{
    // GLib and systemd's autostart generator look for the program before they turn "%%" back
    // into "%", so they skip an entry whose program path holds "%". env, whose path has none,
    // runs it instead; env would take a word with "=" for a variable, so not then.
    if (executable.contains(QLatin1Char('%')) && !executable.contains(QLatin1Char('=')))
        return QStringLiteral("/usr/bin/env ") + execArgument(executable);
    return execArgument(executable);
}

QByteArray XdgAutostartLoginItems::entryContent(const QString &executable)
{
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Lumivale\n"
                                        "Comment=Starts Lumivale at login\n"
                                        "Exec=%1\n"
                                        "NoDisplay=true\n"
                                        "X-GNOME-Autostart-enabled=true\n")
                             .arg(execLine(executable));
    return text.toUtf8();
}

bool XdgAutostartLoginItems::setLoginItemEnabled(const QString &identifier, bool enabled)
{
    const QString path = entryPath(identifier);
    if (!enabled) {
        if (QFile::remove(path))
            return true;
        const QFileInfo entry(path);
        return !entry.exists() && !entry.isSymLink();
    }

    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(entryContent(executable));
    return file.commit();
}
