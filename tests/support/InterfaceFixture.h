#pragma once

#include "ControllerFixture.h"
#include "DailyCycle.h"
#include "DayMarks.h"
#include "MainInterface.h"
#include "ScheduleTestSupport.h"
#include "StoredDayIndex.h"

#include <QFile>

#include <QTimeZone>

#include <memory>

// The real main interface (popover, controller, feedback, tray icon) over the controller's
// fixture: a real temporary storage folder, the private settings file and the loopback archive.
// The user's marks (a marks file of the test's own, empty at the start) and the index of stored
// days are real, as main() makes them. With the daily cycle, its moments come from the
// stand-ins of ScheduleTestSupport.h, which stay still unless a test moves them.
struct InterfaceFixture : ControllerFixture
{
    enum class Cycle { Without, With };

    InterfaceFixture()
    {
        resetFixture();
        QFile::remove(marksFile());
        marks = std::make_unique<DayMarks>(marksFile());
        storedDays = std::make_unique<StoredDayIndex>();
    }
    ~InterfaceFixture()
    {
        cycle.reset();
        interface.reset();
        storedDays.reset();
        marks.reset();
        QFile::remove(marksFile());
        endFixture();
    }

    QString marksFile() const { return folder.path() + QStringLiteral(".marks.json"); }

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
        // The days the test stored before the start are in the index from the start.
        storedDays->refresh();
        StatusBarServices withMarks = services(&moments.network);
        withMarks.marks = marks.get();
        withMarks.storedDays = storedDays.get();
        interface = std::make_unique<MainInterface>(withMarks);
        if (withCycle == Cycle::With) {
            StatusBarViewController &controller = interface->controller();
            cycle = std::make_unique<DailyCycle>(
                controller, controller, controller.pictureManager(),
                DownloadScheduler::Sources{moments.clock, moments.network, moments.sleep,
                                           moments.timeZone},
                marks.get(), storedDays.get());
            interface->followDailyCycle(*cycle);
        }
        interface->awakeFromNib();
    }

    StandInMoments moments{QDateTime::currentDateTime()};
    std::unique_ptr<DayMarks> marks;
    std::unique_ptr<StoredDayIndex> storedDays;
    std::unique_ptr<MainInterface> interface;
    std::unique_ptr<DailyCycle> cycle;
};
