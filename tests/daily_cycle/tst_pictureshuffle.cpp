// The shuffle of "Change the picture" over a real folder, the real index of its days and real
// marks. The clock, resume and the time zone are the schedule's stand-ins (ScheduleTestSupport.h),
// so that hours and midnights pass without waiting; the random numbers are the test's. The day
// shown is a recording stand-in for the popover's controller, which needs widgets: it shows a
// day when its picture is stored, as the controller's jump does.
#include "DateText.h"
#include "DayMarks.h"
#include "DayNavigator.h"
#include "PictureShuffle.h"
#include "ScheduleTestSupport.h"
#include "SharedPreferences.h"
#include "StoredDayIndex.h"
#include "StoredDays.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>

#include <memory>

using namespace std::chrono_literals;
using Key = SharedPreferences::Key;

namespace {

class RecordingNavigator final : public DayNavigator
{
public:
    QString shown;
    QStringList jumps;

    QString shownDay() const override { return shown; }
    bool jumpToDate(const QString &date) override
    {
        const QString folder =
            SharedPreferences::stringValue(Key::downloadedImagesStoragePath).value_or(QString());
        const QString region =
            SharedPreferences::stringValue(Key::currentSelectedBingRegion).value_or(QString());
        if (!StoredDays::pictureStored(folder, region, DateText::toDate(date)))
            return false;
        shown = date;
        jumps.append(date);
        return true;
    }
    void showDayInCurrentPlace() override {}
    void refreshNeighbours() override {}
};

// "2026-06-12" is a day of the region shown (US), "2026-06-12 JP" one of Japan.
std::pair<QString, QString> dayAndRegion(const QString &text)
{
    const QStringList parts = text.split(u' ');
    return {parts.first(), parts.size() > 1 ? parts.at(1) : QStringLiteral("US")};
}

} // namespace

class PictureShuffleTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir root;
    QString folder;
    std::unique_ptr<StandInMoments> moments;
    std::unique_ptr<StoredDayIndex> index;
    std::unique_ptr<DayMarks> marks;
    std::unique_ptr<RecordingNavigator> navigator;
    std::unique_ptr<PictureShuffle> shuffle;
    // What the shuffle asked the random source, and what it answers.
    QList<qsizetype> asked;
    qsizetype answer = 0;

    void store(const QString &date)
    {
        writeFile(folder + u'/' + date + QStringLiteral("_US.jpg"), "picture");
        writeFile(folder + u'/' + date + QStringLiteral("_US.json"), "{}");
    }

    void make(const QDateTime &start, PictureShuffle::Random random = {})
    {
        shuffle.reset();
        moments = std::make_unique<StandInMoments>(start);
        index = std::make_unique<StoredDayIndex>();
        navigator = std::make_unique<RecordingNavigator>();
        if (!random) {
            random = [this](qsizetype count) {
                asked.append(count);
                return std::min(answer, count - 1);
            };
        }
        shuffle = std::make_unique<PictureShuffle>(
            *navigator, *index, *marks,
            PictureShuffle::Sources{moments->clock, moments->sleep, moments->timeZone}, random);
    }

    void choose(const char *choice)
    {
        SharedPreferences::setString(Key::changePicture, QString::fromLatin1(choice));
    }

    // Stores the days and marks them, before the index is made.
    void prepare(const QStringList &stored, const QStringList &favourites,
                 const QStringList &hidden)
    {
        for (const QString &date : stored)
            store(date);
        for (const QString &text : favourites) {
            const auto [date, region] = dayAndRegion(text);
            marks->setFavourite(date, region, true);
        }
        for (const QString &text : hidden) {
            const auto [date, region] = dayAndRegion(text);
            marks->setHidden(date, region, true);
        }
    }

    // Advances to `span` and tells whether the shuffle showed a day on the way.
    bool shuffledWithin(std::chrono::milliseconds span)
    {
        const qsizetype before = navigator->jumps.size();
        moments->clock.advance(span);
        return navigator->jumps.size() > before;
    }

private slots:
    void init()
    {
        QVERIFY(root.isValid());
        folder = root.path() + QStringLiteral("/Pictures/Lumivale");
        QDir(root.path()).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        SharedPreferences::removeAllPreferences();
        SharedPreferences::setString(Key::downloadedImagesStoragePath, folder);
        SharedPreferences::setString(Key::currentSelectedBingRegion, QStringLiteral("US"));
        marks = std::make_unique<DayMarks>(root.path() + QStringLiteral("/marks.json"));
        asked.clear();
        answer = 0;
    }

    void cleanup()
    {
        shuffle.reset();
        navigator.reset();
        index.reset();
        marks.reset();
    }

    void picksFromTheRightDays_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("favourites");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("picked"); // every day it can pick, newest first

        const QStringList four{"2026-06-10", "2026-06-11", "2026-06-12", "2026-06-13"};
        const QStringList none;
        QTest::newRow("with each new day: no shuffle")
            << "newDay" << four << QStringList{"2026-06-11"} << none << "2026-06-13" << none;
        QTest::newRow("an unknown choice reads as each new day")
            << "Hourly" << four << none << none << "2026-06-13" << none;
        QTest::newRow("hourly from all") << "hourlyAll" << four << none << QStringList{"2026-06-11"}
                                         << "2026-06-13" << QStringList{"2026-06-12", "2026-06-10"};
        QTest::newRow("hourly from all, favourites or not")
            << "hourlyAll" << four << QStringList{"2026-06-10"} << none << "2026-06-13"
            << QStringList{"2026-06-12", "2026-06-11", "2026-06-10"};
        QTest::newRow("hourly from all, no day shown yet")
            << "hourlyAll" << QStringList{"2026-06-10", "2026-06-11"} << none << none << ""
            << QStringList{"2026-06-11", "2026-06-10"};
        QTest::newRow("hourly from all, one day stored, the day shown")
            << "hourlyAll" << QStringList{"2026-06-12"} << none << none << "2026-06-12" << none;
        QTest::newRow("hourly from all, the others hidden")
            << "hourlyAll" << QStringList{"2026-06-12", "2026-06-11"} << none
            << QStringList{"2026-06-11"} << "2026-06-12" << none;
        QTest::newRow("hourly from all, hidden in another region only")
            << "hourlyAll" << QStringList{"2026-06-12", "2026-06-11"} << none
            << QStringList{"2026-06-11 JP"} << "2026-06-12" << QStringList{"2026-06-11"};
        QTest::newRow("hourly from favourites")
            << "hourlyFavourites" << four << QStringList{"2026-06-10", "2026-06-11", "2026-06-13"}
            << QStringList{"2026-06-11"} << "2026-06-13" << QStringList{"2026-06-10"};
        QTest::newRow("hourly from favourites, none")
            << "hourlyFavourites" << four << none << none << "2026-06-13" << none;
        QTest::newRow("hourly from favourites, only the day shown")
            << "hourlyFavourites" << four << QStringList{"2026-06-13"} << none << "2026-06-13"
            << none;
        QTest::newRow("hourly from favourites, another region's")
            << "hourlyFavourites" << four << QStringList{"2026-06-12 JP"} << none << "2026-06-13"
            << none;
        QTest::newRow("hourly from favourites, one no longer stored")
            << "hourlyFavourites" << four << QStringList{"2026-06-09", "2026-06-12"} << none
            << "2026-06-13" << QStringList{"2026-06-12"};
        QTest::newRow("daily from favourites")
            << "dailyFavourites" << four << QStringList{"2026-06-10", "2026-06-12"} << none
            << "2026-06-13" << QStringList{"2026-06-12", "2026-06-10"};
        QTest::newRow("daily from favourites, none")
            << "dailyFavourites" << four << none << none << "2026-06-13" << none;
        QTest::newRow("daily from favourites, one day stored, the day shown")
            << "dailyFavourites" << QStringList{"2026-06-13"} << QStringList{"2026-06-13"} << none
            << "2026-06-13" << none;
    }

    void picksFromTheRightDays()
    {
        QFETCH(QString, choice);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, favourites);
        QFETCH(QStringList, hidden);
        QFETCH(QString, shown);
        QFETCH(QStringList, picked);
        SharedPreferences::setString(Key::changePicture, choice);
        prepare(stored, favourites, hidden);
        make(berlinTime({2026, 6, 15}, {10, 20}));

        // Each answer of the random source once, from the same day shown.
        QStringList shownDays;
        for (qsizetype n = 0; n < std::max<qsizetype>(picked.size(), 2); ++n) {
            navigator->shown = shown;
            answer = n;
            const qsizetype before = navigator->jumps.size();
            moments->clock.advance(25h);
            QVERIFY(navigator->jumps.size() - before <= 25);
            if (navigator->jumps.size() > before)
                shownDays.append(navigator->jumps.at(before));
        }

        if (picked.isEmpty()) {
            QCOMPARE(navigator->jumps, QStringList());
            QCOMPARE(navigator->shown, shown);
            return;
        }
        QCOMPARE(shownDays.mid(0, picked.size()), picked);
        QVERIFY(!asked.isEmpty());
        QCOMPARE(asked.first(), picked.size());
    }

    void showsAtTheBoundaries_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QList<int>>("gaps"); // seconds to each boundary from the one before

        const int hour = 3600;
        QTest::newRow("the next whole hour")
            << "hourlyAll" << berlinTime({2026, 6, 15}, {10, 20, 30})
            << QList<int>{39 * 60 + 30, hour, hour};
        QTest::newRow("hourly over the 23-hour day")
            << "hourlyFavourites" << berlinTime({2026, 3, 29}, {1, 30})
            << QList<int>{hour / 2, hour, hour}; // 02:00 does not come: 03:00, 04:00, 05:00
        QTest::newRow("hourly over the 25-hour day")
            << "hourlyAll" << berlinTime({2026, 10, 25}, {1, 30})
            << QList<int>{hour / 2, hour, hour, hour}; // 02:00 twice, then 03:00, 04:00
        QTest::newRow("hourly, a zone half an hour off")
            << "hourlyAll" << zoneTime("Asia/Kolkata", {2026, 6, 15}, {10, 20})
            << QList<int>{40 * 60, hour};
        QTest::newRow("daily, to midnight")
            << "dailyFavourites" << berlinTime({2026, 6, 15}, {22, 0})
            << QList<int>{2 * hour, 24 * hour};
        QTest::newRow("daily, the 23-hour day")
            << "dailyFavourites" << berlinTime({2026, 3, 28}, {23, 0})
            << QList<int>{hour, 23 * hour};
        QTest::newRow("daily, the 25-hour day")
            << "dailyFavourites" << berlinTime({2026, 10, 24}, {23, 0})
            << QList<int>{hour, 25 * hour};
        // 2018-11-04 began at 01:00 there: the clocks went from 00:00 straight to 01:00.
        QTest::newRow("daily, a day that began at one")
            << "dailyFavourites" << zoneTime("America/Sao_Paulo", {2018, 11, 3}, {23, 0})
            << QList<int>{hour, 23 * hour};
        // 2011-12-30 never came there: the zone has no start for it, so the alarm waits an hour
        // and finds 2011-12-31 begun.
        QTest::newRow("daily, a day the zone skipped")
            << "dailyFavourites" << zoneTime("Pacific/Apia", {2011, 12, 29}, {23, 30})
            << QList<int>{hour, 23 * hour + hour / 2};
    }

    void showsAtTheBoundaries()
    {
        QFETCH(QString, choice);
        QFETCH(QDateTime, start);
        QFETCH(QList<int>, gaps);
        SharedPreferences::setString(Key::changePicture, choice);
        prepare({"2026-06-10", "2026-06-11", "2026-06-12"},
                {"2026-06-10", "2026-06-11", "2026-06-12"}, {});
        make(start);
        QVERIFY(shuffle->nextShuffle() > start);

        for (const int gap : gaps) {
            QVERIFY2(!shuffledWithin(std::chrono::seconds(gap) - 1ms),
                     qPrintable(moments->clock.now().toString(Qt::ISODateWithMs)));
            QVERIFY2(shuffledWithin(1ms),
                     qPrintable(moments->clock.now().toString(Qt::ISODateWithMs)));
        }
    }

    void followsResumeAndTheTimeZone_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<int>("slept");       // seconds asleep before the event
        QTest::addColumn<QByteArray>("zone"); // the zone after the event
        QTest::addColumn<bool>("atOnce");
        QTest::addColumn<int>("toNext"); // seconds from the event to the next shuffle

        const QByteArray berlinZone("Europe/Berlin");
        // Asleep from 10:30 to 13:10: three boundaries passed, one shuffle; the next at 14:00.
        QTest::newRow("resume past boundaries")
            << "resume"
            << "hourlyAll" << berlinTime({2026, 6, 15}, {10, 30}) << 160 * 60 << berlinZone << true
            << 50 * 60;
        // Asleep from 10:30 to 10:50: the old alarm would come at 11:20.
        QTest::newRow("resume before the boundary")
            << "resume"
            << "hourlyAll" << berlinTime({2026, 6, 15}, {10, 30}) << 20 * 60 << berlinZone << false
            << 10 * 60;
        QTest::newRow("resume past midnight")
            << "resume"
            << "dailyFavourites" << berlinTime({2026, 6, 15}, {22, 0}) << 3 * 3600 << berlinZone
            << true << 23 * 3600;
        // 20:00 in Berlin is 04:00 of the next day in Tokyo.
        QTest::newRow("to a zone where it is tomorrow")
            << "zone"
            << "dailyFavourites" << berlinTime({2026, 1, 15}, {20, 0}) << 0
            << QByteArray("Asia/Tokyo") << true << 20 * 3600;
        QTest::newRow("to a zone where it is still today")
            << "zone"
            << "dailyFavourites" << berlinTime({2026, 1, 15}, {10, 0}) << 0
            << QByteArray("Europe/London") << false << 15 * 3600;
        // 10:20 in Berlin is 14:50 in Kolkata: the next whole hour there comes first.
        QTest::newRow("hourly, to a zone half an hour off")
            << "zone"
            << "hourlyAll" << berlinTime({2026, 1, 15}, {10, 20}) << 0 << QByteArray("Asia/Kolkata")
            << false << 10 * 60;
    }

    void followsResumeAndTheTimeZone()
    {
        QFETCH(QString, event);
        QFETCH(QString, choice);
        QFETCH(QDateTime, start);
        QFETCH(int, slept);
        QFETCH(QByteArray, zone);
        QFETCH(bool, atOnce);
        QFETCH(int, toNext);
        SharedPreferences::setString(Key::changePicture, choice);
        prepare({"2026-06-10", "2026-06-11", "2026-06-12"},
                {"2026-06-10", "2026-06-11", "2026-06-12"}, {});
        make(start);

        moments->clock.sleep(std::chrono::seconds(slept));
        moments->clock.setTimeZone(QTimeZone(zone));
        if (event == u"resume")
            moments->sleep.resume();
        else
            moments->timeZone.change();
        QCOMPARE(navigator->jumps.size(), atOnce ? 1 : 0);

        QVERIFY(!shuffledWithin(std::chrono::seconds(toNext) - 1ms));
        QVERIFY(shuffledWithin(1ms));
    }

    void theNewDayKeepsItsTurn_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("download");
        QTest::addColumn<bool>("change");
        QTest::addColumn<bool>("atMidnight");  // a shuffle at 00:00
        QTest::addColumn<bool>("anHourLater"); // and at 01:00

        QTest::newRow("hourly, download and change on")
            << "hourlyAll" << true << true << false << true;
        QTest::newRow("hourly, change without download")
            << "hourlyAll" << false << true << true << true;
        QTest::newRow("hourly, download without change")
            << "hourlyFavourites" << true << false << true << true;
        QTest::newRow("daily, download and change on")
            << "dailyFavourites" << true << true << false << false;
        QTest::newRow("daily, both off") << "dailyFavourites" << false << false << true << false;
    }

    void theNewDayKeepsItsTurn()
    {
        QFETCH(QString, choice);
        QFETCH(bool, download);
        QFETCH(bool, change);
        QFETCH(bool, atMidnight);
        QFETCH(bool, anHourLater);
        SharedPreferences::setString(Key::changePicture, choice);
        SharedPreferences::setBool(Key::willAutoDownloadNewImages, download);
        SharedPreferences::setBool(Key::willAutoChangeWallpaper, change);
        // Tomorrow's picture is stored the day before, as the pass fetches it.
        prepare({"2026-06-10", "2026-06-11", "2026-06-16"}, {"2026-06-10", "2026-06-11"}, {});
        make(berlinTime({2026, 6, 15}, {23, 30}));
        navigator->shown = QStringLiteral("2026-06-10");

        QCOMPARE(shuffledWithin(30min), atMidnight);
        // The pass that the new day starts shows it.
        navigator->jumpToDate(QStringLiteral("2026-06-16"));
        QCOMPARE(shuffledWithin(1h), anHourLater);
    }

    void todaysPictureArrivingLateKeepsItsTurn_data()
    {
        QTest::addColumn<bool>("change");
        QTest::addColumn<bool>("atTheNextHour");

        QTest::newRow("with the automatic change") << true << false;
        QTest::newRow("without it") << false << true;
    }

    void todaysPictureArrivingLateKeepsItsTurn()
    {
        QFETCH(bool, change);
        QFETCH(bool, atTheNextHour);
        choose("hourlyAll");
        SharedPreferences::setBool(Key::willAutoDownloadNewImages, true);
        SharedPreferences::setBool(Key::willAutoChangeWallpaper, change);
        prepare({"2026-06-10", "2026-06-11", "2026-06-12"}, {}, {});
        make(berlinTime({2026, 6, 15}, {10, 20}));
        navigator->shown = QStringLiteral("2026-06-12");

        moments->clock.advance(20min);
        // A pass stores today's picture at 10:40 and shows it.
        store(QStringLiteral("2026-06-15"));
        index->refresh();
        if (change)
            navigator->jumpToDate(QStringLiteral("2026-06-15"));

        QCOMPARE(shuffledWithin(20min), atTheNextHour);
        QVERIFY(shuffledWithin(1h));
    }

    void followsTheChoice()
    {
        prepare({"2026-06-10", "2026-06-11"}, {}, {});
        make(berlinTime({2026, 6, 15}, {10, 20}));
        navigator->shown = QStringLiteral("2026-06-11");
        QVERIFY(!shuffle->nextShuffle().isValid());
        QVERIFY(!shuffledWithin(3h));

        // The new choice's first shuffle comes at its first boundary.
        choose("hourlyAll");
        QCOMPARE(navigator->jumps.size(), 0);
        QCOMPARE(shuffle->nextShuffle(), berlinTime({2026, 6, 15}, {14, 0}));
        QVERIFY(!shuffledWithin(40min - 1ms));
        QVERIFY(shuffledWithin(1ms));

        choose("dailyFavourites");
        QCOMPARE(shuffle->nextShuffle(), berlinTime({2026, 6, 16}, {0, 0}));

        // A reset goes back to the default, which shuffles nothing.
        SharedPreferences::removeAllPreferences();
        QVERIFY(!shuffle->nextShuffle().isValid());
        QVERIFY(!shuffledWithin(48h));
    }

    void neverTheDayShownNorAHiddenOne()
    {
        QStringList stored;
        for (int n = 1; n <= 10; ++n)
            stored.append(QStringLiteral("2026-06-%1").arg(n, 2, 10, QLatin1Char('0')));
        const QStringList hidden{"2026-06-02", "2026-06-05", "2026-06-09"};
        choose("hourlyAll");
        prepare(stored, {}, hidden);
        QRandomGenerator seeded(2026);
        make(berlinTime({2026, 6, 15}, {10, 20}),
             [&](qsizetype count) { return qsizetype(seeded.bounded(qint64(count))); });
        navigator->shown = QStringLiteral("2026-06-10");

        QSet<QString> seen;
        for (int n = 0; n < 200; ++n) {
            const QString before = navigator->shown;
            QVERIFY(shuffledWithin(1h));
            QVERIFY(navigator->shown != before);
            QVERIFY(!hidden.contains(navigator->shown));
            seen.insert(navigator->shown);
        }
        // Every unhidden day had its turn.
        QCOMPARE(seen.size(), stored.size() - hidden.size());
    }

    void aDayGoneSinceItWasListedIsPassedOver()
    {
        prepare({"2026-06-10", "2026-06-11", "2026-06-12"}, {}, {});
        make(berlinTime({2026, 6, 15}, {10, 20}));
        navigator->shown = QStringLiteral("2026-06-10");
        // Trashed, and not yet listed again.
        QVERIFY(QFile::remove(folder + QStringLiteral("/2026-06-12_US.jpg")));
        answer = 0;

        QVERIFY(shuffle->showRandomDay(false));
        QCOMPARE(navigator->jumps, QStringList{QStringLiteral("2026-06-11")});
        QCOMPARE(asked, (QList<qsizetype>{2, 1}));
    }
};

LUMIVALE_TEST_MAIN(PictureShuffleTest)
#include "tst_pictureshuffle.moc"
