#include "ApplicationCommands.h"
#include "ApplicationService.h"
#include "ApplicationTranslations.h"
#include "Bundle.h"
#include "CommandLine.h"
#include "DailyCycle.h"
#include "DayMarks.h"
#include "DesktopWorkspace.h"
#include "HeapTrimmer.h"
#include "LocalTimeZoneMonitor.h"
#include "LogindSleepMonitor.h"
#include "MainInterface.h"
#include "NetworkHttpClient.h"
#include "NetworkManagerStatus.h"
#include "SharedPreferences.h"
#include "StoredDayIndex.h"
#include "SystemClock.h"
#include "WindowActivationPolicy.h"
#include "XdgAutostartLoginItems.h"
#include "chooser/LazyWallpaperBackend.h"
#include "chooser/WallpaperBackendChooser.h"

#include <QApplication>
#include <QTimer>

#include <csignal>
#include <cstdio>

int main(int argc, char *argv[])
{
    // Started at login with output to a pipe that may close, a warning must not end us.
    std::signal(SIGPIPE, SIG_IGN);
    HeapTrimmer::useOneArena();
    // Before QApplication: its platform integration uses the session bus too.
    ApplicationService::avoidBusAutolaunch();
    // Any argument makes this a command for the running instance: no window, no display.
    if (argc > 1)
        CommandLine::run(argc, argv);
    QApplication app(argc, argv);
    ApplicationTranslations::install(app);
    QApplication::setOrganizationName(QStringLiteral("Lumivale"));
    QApplication::setApplicationName(QStringLiteral("Lumivale"));
    QApplication::setDesktopFileName(Bundle::bundleIdentifier());
    // The windows' icon (ApplicationIcon) is set when the first window is made.
    // The tray icon is the application; closing a window never ends it.
    QApplication::setQuitOnLastWindowClosed(false);

    ApplicationService service(Bundle::bundleIdentifier());
    switch (service.start()) {
    case ApplicationService::Start::Run:
        break;
    case ApplicationService::Start::ActivatedOther:
        return 0;
    case ApplicationService::Start::OtherUnreachable:
        std::fputs("Lumivale is already running; no session bus reaches it to show it.\n", stderr);
        return 0;
    case ApplicationService::Start::OtherNotAnswering:
        std::fprintf(stderr,
                     "Lumivale: %s is taken on the session bus by a process that does not "
                     "answer.\n",
                     qPrintable(Bundle::bundleIdentifier()));
        return 1;
    }

    NetworkHttpClient httpClient;
    // Chosen when the first picture is set: the session's bus names need not hold up the icon.
    LazyWallpaperBackend wallpaperBackend(
        [] { return WallpaperBackendChooser::create(SessionInfo::fromEnvironment()); });
    WindowActivationPolicy activationPolicy;
    DesktopWorkspace workspace;
    XdgAutostartLoginItems loginItems(Bundle::loginItemExecutablePath(Bundle::bundlePath()));
    // The moments beside the hourly timer: network, resume, the new day, the time zone.
    NetworkManagerStatus network;
    LogindSleepMonitor sleep;
    LocalTimeZoneMonitor timeZone;
    SystemClock clock;
    // The user's favourite and hidden days, and every stored day of the storage place.
    DayMarks marks;
    StoredDayIndex storedDays;

    MainInterface interface({httpClient, wallpaperBackend, activationPolicy, workspace, loginItems,
                             ArchiveSettings::fromBuild(), &network, &marks, &storedDays});
    StatusBarViewController &controller = interface.controller();
    DailyCycle cycle(controller, controller, controller.pictureManager(),
                     {clock, network, sleep, timeZone}, &marks, &storedDays);
    interface.followDailyCycle(cycle);
    // The named actions of the command line and the desktop's launchers, on the bus.
    ApplicationCommands commands(interface, cycle, service, {marks, cycle.shuffle()});
    QObject::connect(&service, &ApplicationService::activationRequested, &app, [&interface] {
        if (StatusBarView *view = interface.delegate().statusBarView())
            view->showPopover();
    });
    HeapTrimmer trimmer;
    QObject::connect(&controller.workQueue(), &SerialWorkQueue::idle, &trimmer,
                     &HeapTrimmer::workEnded);
    QObject::connect(&controller.pictureManager().wallpaperApplier(), &WallpaperApplier::idle,
                     &trimmer, &HeapTrimmer::workEnded);
    QObject::connect(&controller.previewLoader(), &PreviewLoader::loaded, &trimmer,
                     &HeapTrimmer::workEnded);
    QObject::connect(&interface.popover(), &Popover::contentReleased, &trimmer,
                     &HeapTrimmer::workEnded);
    if (GalleryWindowController *gallery = interface.gallery())
        QObject::connect(gallery, &GalleryWindowController::windowClosed, &trimmer,
                         &HeapTrimmer::workEnded);
    // The icon first; once the event loop has sent it to the tray, the rest of the start: the
    // remembered day and the first pass, then the moments' buses.
    interface.awakeStatusItem();
    QTimer::singleShot(0, &app, [&interface, &network, &sleep] {
        interface.awakeController();
        network.start();
        sleep.start();
    });
    const int status = app.exec();
    // The day shown last goes into the settings file before the program ends.
    SharedPreferences::finishPendingWrites();
    return status;
}
