#pragma once

#include "ControllerFixture.h"
#include "DailyCycle.h"
#include "MainInterface.h"
#include "ScheduleTestSupport.h"

#include <QTimeZone>

#include <memory>

// The real main interface (popover, controller, feedback, tray icon) over the controller's
// fixture: a real temporary storage folder, the private settings file and the loopback archive.
// With the daily cycle as main() makes it, its moments come from the stand-ins of
// ScheduleTestSupport.h, which stay still unless a test moves them.
struct InterfaceFixture : ControllerFixture
{
    enum class Cycle { Without, With };

    InterfaceFixture() { resetFixture(); }
    ~InterfaceFixture()
    {
        cycle.reset();
        interface.reset();
        endFixture();
    }

    // A stored day with the archive's answer for it, whose description is `copyright`.
    void storeDay(QDate day, const QString &copyright = QStringLiteral("A lake, Somewhere"))
    {
        ControllerFixture::storeDay(day, {}, answerFor(day, copyright));
    }

    // Starts the interface showing `remembered`, as after a restart.
    void start(QDate remembered, Cycle withCycle = Cycle::Without)
    {
        SharedPreferences::setString(SharedPreferences::Key::currentSelectedImageDate,
                                     DateText::fromDate(remembered));
        interface = std::make_unique<MainInterface>(services(&network));
        if (withCycle == Cycle::With) {
            StatusBarViewController &controller = interface->controller();
            cycle = std::make_unique<DailyCycle>(
                controller, controller, controller.pictureManager(),
                DownloadScheduler::Sources{clock, network, sleep, timeZone});
            interface->followDailyCycle(*cycle);
        }
        interface->awakeFromNib();
    }

    ManualClock clock{QDateTime::currentDateTime()};
    StandInNetwork network;
    StandInSleep sleep;
    StandInTimeZone timeZone;
    std::unique_ptr<MainInterface> interface;
    std::unique_ptr<DailyCycle> cycle;
};
