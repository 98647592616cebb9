#include "ApplicationService.h"
#include "ApplicationTranslations.h"
#include "Bundle.h"
#include "DesktopWorkspace.h"
#include "DownloadScheduler.h"
#include "LocalTimeZoneMonitor.h"
#include "LogindSleepMonitor.h"
#include "MainInterface.h"
#include "NetworkHttpClient.h"
#include "PreferenceReactions.h"
#include "QtNetworkStatus.h"
#include "SystemClock.h"
#include "WindowActivationPolicy.h"
#include "XdgAutostartLoginItems.h"
#include "chooser/WallpaperBackendChooser.h"

#include <QApplication>
#include <QIcon>

#include <csignal>

int main(int argc, char *argv[])
{
    // Started at login with output to a pipe that may close, a warning must not end us.
    std::signal(SIGPIPE, SIG_IGN);
    QApplication app(argc, argv);
    ApplicationTranslations::install(app);
    QApplication::setOrganizationName(QStringLiteral("Lumivale"));
    QApplication::setApplicationName(QStringLiteral("Lumivale"));
    QApplication::setDesktopFileName(Bundle::bundleIdentifier());
    QApplication::setWindowIcon(
        QIcon::fromTheme(Bundle::bundleIdentifier(), QIcon(QStringLiteral(":/lumivale.svg"))));
    // The tray icon is the application; closing a window never ends it.
    QApplication::setQuitOnLastWindowClosed(false);

    ApplicationService service(Bundle::bundleIdentifier());
    if (!service.registerOrActivateRunning())
        return 0;

    NetworkHttpClient httpClient;
    const std::unique_ptr<WallpaperBackend> wallpaperBackend =
        WallpaperBackendChooser::create(SessionInfo::fromEnvironment());
    WindowActivationPolicy activationPolicy;
    DesktopWorkspace workspace;
    XdgAutostartLoginItems loginItems(Bundle::loginItemExecutablePath(Bundle::bundlePath()));
    // The moments beside the hourly timer: network, resume, the new day, the time zone.
    QtNetworkStatus network;
    LogindSleepMonitor sleep;
    LocalTimeZoneMonitor timeZone;
    SystemClock clock;

    MainInterface interface({httpClient, *wallpaperBackend, activationPolicy, workspace, loginItems,
                             ArchiveSettings::fromBuild(), &network});
    DownloadScheduler scheduler(interface.controller(), {clock, network, sleep, timeZone});
    PreferenceReactions reactions(interface.controller(), scheduler, network);
    QObject::connect(&service, &ApplicationService::activationRequested, &app, [&interface] {
        if (StatusBarView *view = interface.delegate().statusBarView())
            view->showPopover();
    });
    interface.awakeFromNib();
    return app.exec();
}
