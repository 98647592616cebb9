#include "Bundle.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// A literal, so it is usable while other files' globals are still being made.
constexpr QLatin1String contentsBin("/Contents/bin");

} // namespace

QString Bundle::bundleIdentifier()
{
    return QStringLiteral(LUMIVALE_BUNDLE_IDENTIFIER);
}

QString Bundle::loginItemIdentifier()
{
    return bundleIdentifier() + QStringLiteral("LoginItem");
}

QVariantMap Bundle::infoDictionary()
{
    return {
        {QStringLiteral("CFBundleShortVersionString"), QStringLiteral(LUMIVALE_SHORT_VERSION)},
        {QStringLiteral("CFBundleVersion"), QStringLiteral(LUMIVALE_BUILD_NUMBER)},
    };
}

QString Bundle::bundlePathFor(const QString &executableFolder)
{
    QString folder = QDir::cleanPath(executableFolder);
    if (!folder.endsWith(contentsBin))
        return {};
    folder.chop(contentsBin.size());
    return folder;
}

QString Bundle::bundlePath()
{
    return bundlePathFor(QCoreApplication::applicationDirPath());
}

QString Bundle::executablePath(const QString &bundlePath, const QString &name)
{
    return bundlePath + contentsBin + QLatin1Char('/') + name;
}

QString Bundle::loginItemExecutablePath(const QString &mainBundlePath)
{
    return executablePath(mainBundlePath +
                              QStringLiteral("/Contents/Library/LoginItems/LumivaleLoginItem.app"),
                          QStringLiteral("LumivaleLoginItem"));
}
