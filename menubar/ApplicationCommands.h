#pragma once

#include "ApplicationActions.h"
#include "GalleryWindowController.h"
#include "ThumbnailCache.h"
#include "ThumbnailLoader.h"

#include <QObject>
#include <QString>

class ActivationPolicy;
class ApplicationService;
class DailyCycle;
class DayMarks;
class MainInterface;
class PictureShuffle;
class StoredDayIndex;
class Workspace;

// The program's named actions (ApplicationActions), and the "All pictures" window with its
// thumbnails that `gallery` opens. From construction on the actions are served on the bus
// (ApplicationService::serve), and the gallery follows the day shown.
class ApplicationCommands : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        DayMarks &marks;
        StoredDayIndex &storedDays;
        // Picks `random`'s day; none: `random` is not possible.
        PictureShuffle *shuffle = nullptr;
        Workspace &workspace;
        ActivationPolicy &activationPolicy;
        // Where a day's relative page link points.
        QString archiveOrigin;
    };

    // Everything passed in must outlive the commands.
    ApplicationCommands(MainInterface &interface, DailyCycle &cycle, ApplicationService &service,
                        const Services &services, QObject *parent = nullptr);
    ~ApplicationCommands() override;

    ApplicationActions &actions() { return namedActions; }
    GalleryWindowController &gallery() { return galleryWindow; }

private:
    ThumbnailCache thumbnailCache;
    ThumbnailLoader thumbnails;
    GalleryWindowController galleryWindow;
    ApplicationActions namedActions;
};
