#include "TestEnvironment.h"

#include <QDir>
#include <QtGlobal>

TestEnvironment::TestEnvironment()
    : root(QDir::tempPath() + QStringLiteral("/lumivale-test-XXXXXX"))
{
    for (const char *name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy",
                             "ALL_PROXY", "no_proxy", "NO_PROXY"})
        qunsetenv(name);
    if (inPreparedSession())
        return;

    const QString base = root.path();
    const auto use = [&](const char *name, const QString &relative) {
        const QString path = base + QLatin1Char('/') + relative;
        QDir().mkpath(path);
        qputenv(name, QFile::encodeName(path));
    };
    use("HOME", QStringLiteral("home"));
    use("XDG_CONFIG_HOME", QStringLiteral("home/.config"));
    use("XDG_DATA_HOME", QStringLiteral("home/.local/share"));
    use("XDG_CACHE_HOME", QStringLiteral("home/.cache"));
    use("XDG_STATE_HOME", QStringLiteral("home/.local/state"));
    use("XDG_RUNTIME_DIR", QStringLiteral("runtime"));
    QFile::setPermissions(base + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // No session bus of the user's: a test that needs one starts its own.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(base) + "/no-bus");
    // Nor the machine's system bus, whose logind and NetworkManager would drive the schedule.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + QFile::encodeName(base) + "/no-system-bus");
}

bool TestEnvironment::inPreparedSession()
{
    return qEnvironmentVariable("LUMIVALE_TEST_SESSION") == QLatin1String("1");
}

QString TestEnvironment::home() const
{
    return qEnvironmentVariable("HOME");
}
