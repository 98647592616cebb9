#pragma once

#include "ApplicationActions.h"

#include <QObject>
#include <QString>

class ApplicationService;
class DailyCycle;
class DayMarks;
class MainInterface;
class PictureShuffle;

// The program's named actions (ApplicationActions) over the main interface: `gallery` opens its
// "All pictures" window. From construction on the actions are served on the bus
// (ApplicationService::serve).
class ApplicationCommands : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        // Whether the day shown is a favourite, for its status on the bus.
        DayMarks &marks;
        // Picks `random`'s day; none: `random` is not possible.
        PictureShuffle *shuffle = nullptr;
    };

    // Everything passed in must outlive the commands.
    ApplicationCommands(MainInterface &interface, DailyCycle &cycle, ApplicationService &service,
                        const Services &services, QObject *parent = nullptr);
    ~ApplicationCommands() override;

    ApplicationActions &actions() { return namedActions; }

private:
    ApplicationActions namedActions;
};
