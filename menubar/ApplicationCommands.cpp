#include "ApplicationCommands.h"

#include "ApplicationService.h"
#include "DailyCycle.h"
#include "MainInterface.h"
#include "PictureShuffle.h"

ApplicationCommands::ApplicationCommands(MainInterface &interface, DailyCycle &cycle,
                                         ApplicationService &service, const Services &services,
                                         QObject *parent)
    : QObject(parent), thumbnails(thumbnailCache),
      galleryWindow({interface.controller(), services.workspace, services.storedDays,
                     services.marks, thumbnails, services.activationPolicy,
                     services.archiveOrigin}),
      namedActions({interface.controller(), interface.delegate(), interface.shownDayMarks(),
                    [shuffle = services.shuffle] {
                        return shuffle && shuffle->showRandomDay(false);
                    }})
{
    StatusBarViewController &controller = interface.controller();
    connect(&namedActions, &ApplicationActions::galleryRequested, &galleryWindow,
            [this] { galleryWindow.showWindow(nullptr); });
    connect(&controller, &StatusBarViewController::popoverStateChanged, &galleryWindow,
            &GalleryWindowController::shownDayChanged);
    service.serve(namedActions, {controller, cycle.scheduler(), &services.marks});
}

ApplicationCommands::~ApplicationCommands() = default;
