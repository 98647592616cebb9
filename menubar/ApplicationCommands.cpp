#include "ApplicationCommands.h"

#include "ApplicationService.h"
#include "DailyCycle.h"
#include "GalleryWindowController.h"
#include "MainInterface.h"
#include "PictureShuffle.h"

ApplicationCommands::ApplicationCommands(MainInterface &interface, DailyCycle &cycle,
                                         ApplicationService &service, const Services &services,
                                         QObject *parent)
    : QObject(parent), namedActions({interface.controller(), interface.delegate(),
                                     interface.shownDayMarks(), [shuffle = services.shuffle] {
                                         return shuffle && shuffle->showRandomDay(false);
                                     }})
{
    StatusBarViewController &controller = interface.controller();
    if (GalleryWindowController *gallery = interface.gallery())
        connect(&namedActions, &ApplicationActions::galleryRequested, gallery,
                [gallery] { gallery->showWindow(nullptr); });
    service.serve(namedActions, {controller, cycle.scheduler(), &services.marks});
}

ApplicationCommands::~ApplicationCommands() = default;
