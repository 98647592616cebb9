#pragma once

#include "ApplicationActions.h"
#include "DayMarks.h"
#include "GalleryWindowController.h"
#include "PictureShuffle.h"
#include "StoredDayIndex.h"
#include "ThumbnailCache.h"
#include "ThumbnailLoader.h"

#include <QObject>
#include <QString>

class ActivationPolicy;
class ApplicationService;
class DailyCycle;
class MainInterface;
class Workspace;

// The program's named actions (ApplicationActions) with what they reach beyond the popover's
// controller, made for them: the day marks, the index of the stored days, the shuffle, and the
// "All pictures" window with its thumbnails. From construction on they are served on the bus
// (ApplicationService::serve); the gallery follows the day shown.
class ApplicationCommands : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        ScheduleClock &clock;
        SleepMonitor &sleep;
        TimeZoneMonitor &timeZone;
        Workspace &workspace;
        ActivationPolicy &activationPolicy;
        // Where a day's relative page link points.
        QString archiveOrigin;
        // The marks file.
        QString marksFile = DayMarks::defaultFilePath();
    };

    // Everything passed in must outlive the commands.
    ApplicationCommands(MainInterface &interface, DailyCycle &cycle, ApplicationService &service,
                        const Services &services, QObject *parent = nullptr);
    ~ApplicationCommands() override;

    ApplicationActions &actions() { return namedActions; }
    DayMarks &marks() { return dayMarks; }
    GalleryWindowController &gallery() { return galleryWindow; }

private:
    DayMarks dayMarks;
    StoredDayIndex storedDays;
    PictureShuffle shuffle;
    ThumbnailCache thumbnailCache;
    ThumbnailLoader thumbnails;
    GalleryWindowController galleryWindow;
    ApplicationActions namedActions;
};
