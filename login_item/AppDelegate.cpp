#include "AppDelegate.h"

#include "ApplicationLauncher.h"
#include "Bundle.h"
#include "RunningApplications.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// LumivaleLoginItem.app, LoginItems, Library and Contents.
constexpr qsizetype componentsBelowMainBundle = 4;

} // namespace

bool AppDelegate::isMainApplicationRunning(const QList<std::optional<QString>> &runningIdentifiers,
                                           const QString &mainIdentifier)
{
    for (const std::optional<QString> &identifier : runningIdentifiers) {
        if (identifier && *identifier == mainIdentifier)
            return true;
    }
    return false;
}

std::optional<QString> AppDelegate::mainBundlePath(const QString &ownBundlePath)
{
    // A plain split: the leading "/" gives an empty first component, "//" an empty one inside.
    QStringList components = ownBundlePath.split(QLatin1Char('/'), Qt::KeepEmptyParts);
    if (components.size() < componentsBelowMainBundle)
        return std::nullopt;
    components.resize(components.size() - componentsBelowMainBundle);
    return components.join(QLatin1Char('/'));
}

std::optional<QString>
AppDelegate::applicationToLaunch(const QList<std::optional<QString>> &runningIdentifiers,
                                 const QString &mainIdentifier, const QString &ownBundlePath)
{
    if (isMainApplicationRunning(runningIdentifiers, mainIdentifier))
        return std::nullopt;
    return mainBundlePath(ownBundlePath);
}

void AppDelegate::applicationDidFinishLaunching()
{
    const std::optional<QString> application = applicationToLaunch(
        RunningApplications::bundleIdentifiers(), Bundle::bundleIdentifier(), Bundle::bundlePath());
    // A failed launch goes unreported; the helper quits all the same.
    if (application)
        ApplicationLauncher::launchApplication(*application);
    QCoreApplication::quit();
}
