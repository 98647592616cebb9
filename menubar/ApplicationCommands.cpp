#include "ApplicationCommands.h"

#include "ApplicationService.h"
#include "DailyCycle.h"
#include "MainInterface.h"

ApplicationCommands::ApplicationCommands(MainInterface &interface, DailyCycle &cycle,
                                         ApplicationService &service, const Services &services,
                                         QObject *parent)
    : QObject(parent), dayMarks(services.marksFile),
      shuffle(interface.controller(), storedDays, dayMarks,
              {services.clock, services.sleep, services.timeZone}),
      thumbnails(thumbnailCache),
      galleryWindow({interface.controller(), services.workspace, storedDays, dayMarks, thumbnails,
                     services.activationPolicy, services.archiveOrigin}),
      namedActions({interface.controller(), interface.delegate(), &dayMarks, &storedDays, [this] {
                        return shuffle.showRandomDay(false);
                    }})
{
    StatusBarViewController &controller = interface.controller();
    connect(&namedActions, &ApplicationActions::galleryRequested, &galleryWindow,
            [this] { galleryWindow.showWindow(nullptr); });
    connect(&controller, &StatusBarViewController::popoverStateChanged, &galleryWindow,
            &GalleryWindowController::shownDayChanged);
    service.serve(namedActions, {controller, cycle.scheduler(), &dayMarks});
}

ApplicationCommands::~ApplicationCommands() = default;
