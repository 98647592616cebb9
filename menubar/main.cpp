#include "ApplicationService.h"
#include "ApplicationTranslations.h"
#include "Bundle.h"
#include "DesktopWorkspace.h"
#include "HeapTrimmer.h"
#include "MainInterface.h"
#include "NetworkHttpClient.h"
#include "WindowActivationPolicy.h"
#include "XdgAutostartLoginItems.h"
#include "chooser/WallpaperBackendChooser.h"

#include <QApplication>

#include <csignal>

int main(int argc, char *argv[])
{
    // Started at login with output to a pipe that may close, a warning must not end us.
    std::signal(SIGPIPE, SIG_IGN);
    HeapTrimmer::useOneArena();
    QApplication app(argc, argv);
    ApplicationTranslations::install(app);
    QApplication::setOrganizationName(QStringLiteral("Lumivale"));
    QApplication::setApplicationName(QStringLiteral("Lumivale"));
    QApplication::setDesktopFileName(Bundle::bundleIdentifier());
    // The windows' icon (ApplicationIcon) is set when the first window is made.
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

    MainInterface interface(
        {httpClient, *wallpaperBackend, activationPolicy, workspace, loginItems});
    QObject::connect(&service, &ApplicationService::activationRequested, &app, [&interface] {
        if (StatusBarView *view = interface.delegate().statusBarView())
            view->showPopover();
    });
    HeapTrimmer trimmer;
    StatusBarViewController &controller = interface.controller();
    QObject::connect(&controller.workQueue(), &SerialWorkQueue::idle, &trimmer,
                     &HeapTrimmer::workEnded);
    QObject::connect(&controller.pictureManager().wallpaperApplier(), &WallpaperApplier::idle,
                     &trimmer, &HeapTrimmer::workEnded);
    QObject::connect(&controller.previewLoader(), &PreviewLoader::loaded, &trimmer,
                     &HeapTrimmer::workEnded);
    interface.awakeFromNib();
    return app.exec();
}
