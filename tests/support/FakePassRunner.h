#pragma once

// Stand-ins for the popover's controller as the daily cycle's parts see it, for suites that test
// those parts alone: what they ask for is recorded, and each download pass or Today action waits
// until the test ends it with the answer it chooses. No archive and no HTTP: the real
// controller's passes are tested against the loopback archive in suites of their own.

#include "BingPictureManager.h"
#include "DateText.h"
#include "DayNavigator.h"
#include "HttpClient.h"
#include "NullWallpaperBackend.h"
#include "PassRunner.h"
#include "StoragePlace.h"
#include "StoredDays.h"

#include <QStringList>
#include <QTest>

#include <deque>

class FakePassRunner final : public PassRunner
{
public:
    void downloadWallpapers() override
    {
        ++passesAsked;
        queued.push_back(true);
    }
    void jumpToToday() override
    {
        ++todayActionsAsked;
        queued.push_back(false);
    }
    bool isPassWaiting() const override
    {
        for (std::size_t i = started ? 1 : 0; i < queued.size(); ++i)
            if (queued[i])
                return true;
        return false;
    }
    bool isPassRunning() const override { return started && queued.front(); }
    bool isTodayActionPending() const override
    {
        return std::find(queued.begin(), queued.end(), false) != queued.end();
    }

    // The first queued item starts asking the archive.
    void start()
    {
        QVERIFY(!queued.empty() && !started);
        started = true;
        emit fetchStarted(queued.front());
    }
    // The first queued item ends (started first unless it has): the archive answered every
    // query, or none; a pass with `queried` false asked nothing (download off).
    FetchReport finish(bool answered, bool queried = true)
    {
        FetchReport report;
        if (queued.empty()) {
            qWarning("nothing queued to finish");
            return report;
        }
        if (!started && queried)
            start();
        report.downloadPass = queued.front();
        report.queried = queried;
        report.answered = queried && answered ? 17 : 0;
        queued.pop_front();
        started = false;
        emit fetchFinished(report);
        return report;
    }
    bool hasQueued() const { return !queued.empty(); }

    int passesAsked = 0;
    int todayActionsAsked = 0;

private:
    // Download passes (true) and Today actions (false), in the order asked.
    std::deque<bool> queued;
    bool started = false;
};

// The day shown, as a stand-in: records the days it was asked to show, and shows each day that
// `stored` holds, or, with `storedInFolder`, each day whose picture is stored in the storage
// place the preferences give.
class FakeDayNavigator final : public DayNavigator
{
public:
    QString shownDay() const override { return shown; }
    bool jumpToDate(const QString &date) override
    {
        jumps.append(date);
        const auto place = StoragePlace::current();
        const bool isStored = storedInFolder
                                  ? place && StoredDays::pictureStored(place->folder, place->region,
                                                                       DateText::toDate(date))
                                  : stored.contains(date);
        if (!isStored)
            return false;
        shown = date;
        shows.append(date);
        return true;
    }
    bool showTodayAutomatically() override
    {
        return jumpToDate(DateText::fromDate(DateText::today()));
    }
    void showDayInCurrentPlace() override { ++placeShows; }
    void refreshNeighbours() override { ++neighbourSearches; }

    QString shown;
    QStringList stored;
    bool storedInFolder = false;
    // Every day asked for, and those shown.
    QStringList jumps;
    QStringList shows;
    int placeShows = 0;
    int neighbourSearches = 0;
};

// An HTTP client for parts that hold a picture manager but must never fetch with it.
class UnusedHttpClient final : public HttpClient
{
public:
    Result get(const QNetworkRequest &request, const Limits &, const BodySink &) override
    {
        qWarning("unexpected request for %s", qPrintable(request.url().toString()));
        return {};
    }
};

// A picture manager that reads the folder but reaches no archive and no desktop.
struct OfflinePictureManager
{
    UnusedHttpClient http;
    NullWallpaperBackend backend;
    BingPictureManager manager{http, backend};
};
