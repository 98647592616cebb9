// What the popover tells beyond the day shown: the status line, the hint of an empty popover,
// the first start's welcome row, the Today button while it waits, and the day and its
// neighbours after passes and changes of preference. Offscreen, with the popover made from its
// interface file, the real controller, feedback and daily cycle (schedule, preference reactions),
// the loopback archive, a real settings file and the real autostart writer. The schedule's clock
// and sources are those of ScheduleTestSupport.h.
#include "Bundle.h"
#include "ControllerFixture.h"
#include "DailyCycle.h"
#include "DateText.h"
#include "DownloadPasses.h"
#include "GeneralPreferencesViewController.h"
#include "MainInterface.h"
#include "ScheduleTestSupport.h"
#include "SharedPreferences.h"
#include "TestEnvironment.h"
#include "TestPictures.h"
#include "XdgAutostartLoginItems.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Key = SharedPreferences::Key;

namespace {

QString text(QDate date)
{
    return DateText::fromDate(date);
}

} // namespace

class PopoverFeedbackTest : public QObject, protected ControllerFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void statusLine_data();
    void statusLine();
    void statusTimeInTheUsersLocale_data();
    void statusTimeInTheUsersLocale();
    void emptyPopoverOfAnOfflineFirstStart();
    void welcomeRowOnceOnly_data();
    void welcomeRowOnceOnly();
    void todayWaitingBehindAPassSaysFetching();
    void preferenceChangesActAtOnce_data();
    void preferenceChangesActAtOnce();
    void lockScreenTakesTheDayShownAtOnce();
    void neighboursFollowThePass();
    void meteredConnection_data();
    void meteredConnection();
    void aReleasedPopoverComesBackAsItWas();

private:
    // The program's objects as main() makes them, on the test's clock and sources; the
    // popover's widgets made before start-up when `viewFirst`, else when first asked for.
    void start(bool viewFirst = false);
    void stop();
    QWidget *popoverContent() { return interface->popover().contentView(); }
    template <typename T> T *child(const char *name)
    {
        return popoverContent()->findChild<T *>(QLatin1String(name));
    }
    void storeDay(const QString &folder, QDate day, const QString &region = {});
    int archiveQueries() const;

    QTemporaryDir otherFolder;
    std::unique_ptr<XdgAutostartLoginItems> autostart;
    std::unique_ptr<StandInMoments> moments;
    std::unique_ptr<MainInterface> interface;
    std::unique_ptr<DailyCycle> cycle;
    std::unique_ptr<DownloadPasses> passes;
};

void PopoverFeedbackTest::initTestCase()
{
    // Times read as in the texts: "10:02".
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    QVERIFY(otherFolder.isValid());
}

void PopoverFeedbackTest::init()
{
    resetFixture();
    // A new user's store: each test names the folder it uses.
    SharedPreferences::removeAllPreferences();
    serveDays(*archive, DateText::today(), 3);
    autostart = std::make_unique<XdgAutostartLoginItems>(
        Bundle::loginItemExecutablePath(QStringLiteral("/opt/Lumivale.app")));
    QFile::remove(XdgAutostartLoginItems::entryPath(Bundle::loginItemIdentifier()));
    moments = std::make_unique<StandInMoments>(
        QDateTime(QDate(2026, 6, 10), QTime(10, 2, 40), QTimeZone("Europe/Berlin")));
}

void PopoverFeedbackTest::cleanup()
{
    stop();
    endFixture();
    for (const QTemporaryDir *dir : {&folder, &otherFolder}) {
        QDir(dir->path()).removeRecursively();
        QDir().mkpath(dir->path());
    }
    QDir(*SharedPreferences::defaultValues().constFind(Key::downloadedImagesStoragePath))
        .removeRecursively();
    SharedPreferences::removeAllPreferences();
}

void PopoverFeedbackTest::start(bool viewFirst)
{
    interface =
        std::make_unique<MainInterface>(services(&moments->network, nullptr, autostart.get()));
    if (viewFirst)
        popoverContent();
    StatusBarViewController &controller = interface->controller();
    passes = std::make_unique<DownloadPasses>(controller);
    cycle =
        std::make_unique<DailyCycle>(controller, controller, controller.pictureManager(),
                                     DownloadScheduler::Sources{moments->clock, moments->network,
                                                                moments->sleep, moments->timeZone});
    interface->followDailyCycle(*cycle);
    interface->awakeFromNib();
}

void PopoverFeedbackTest::stop()
{
    cycle.reset();
    passes.reset();
    interface.reset();
}

void PopoverFeedbackTest::storeDay(const QString &in, QDate day, const QString &region)
{
    writeFile(BingPictureManager::imageFilePath(in, text(day), region),
              TestPictures::solid(Qt::darkCyan, {192, 108}));
}

int PopoverFeedbackTest::archiveQueries() const
{
    return int(archive->requestsFor(QStringLiteral("/HpImageArchive.aspx")).size());
}

void PopoverFeedbackTest::statusLine_data()
{
    QTest::addColumn<bool>("download");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<bool>("viewFirst"); // the popover's widgets made before start-up
    QTest::addColumn<QString>("shown");

    QTest::newRow("automatic download off") << false << true << true << "Automatic download is off";
    QTest::newRow("a pass that got answers") << true << true << false << "Updated 10:02";
    QTest::newRow("a pass that got answers, the view made first")
        << true << true << true << "Updated 10:02";
    // Retried 30 s after 10:02:40.
    QTest::newRow("a pass that got none")
        << true << false << false
        << QStringLiteral("Can't reach the picture archive — next try 10:03");
}

void PopoverFeedbackTest::statusLine()
{
    QFETCH(bool, download);
    QFETCH(bool, answers);
    QFETCH(bool, viewFirst);
    QFETCH(QString, shown);
    SharedPreferences::setString(Key::downloadedImagesStoragePath, folder.path());
    SharedPreferences::setString(Key::currentSelectedImageDate, QStringLiteral("2001-01-01"));
    SharedPreferences::setBool(Key::willAutoDownloadNewImages, download);
    if (!answers)
        archive->setFault(QStringLiteral("/HpImageArchive.aspx"),
                          {FakeArchive::FaultKind::CloseConnection, 0, 0, 0, {}});
    // The pass's first answer comes late, so the line is seen while it runs.
    archive->setFault(
        QStringLiteral("/HpImageArchive.aspx?format=js&n=1&idx=-1&cc="),
        answers ? FakeArchive::Fault{FakeArchive::FaultKind::DelayHeaders, 200, 300, 0, {}}
                : FakeArchive::Fault{FakeArchive::FaultKind::CloseConnection, 0, 300, 0, {}});
    start(viewFirst);
    StatusBarViewController &controller = interface->controller();
    if (download) {
        QSignalSpy started(&controller, &StatusBarViewController::fetchStarted);
        QVERIFY(started.wait(10000));
        if (viewFirst)
            QCOMPARE(child<QLabel>("statusTextField")->text(), QStringLiteral("Fetching…"));
        QCOMPARE(interface->feedback().status().kind, CycleStatus::Kind::Fetching);
    }
    passes->next();

    auto *line = child<QLabel>("statusTextField");
    QVERIFY(line);
    QCOMPARE(line->text(), shown);
    QVERIFY(!line->isHidden());
}

void PopoverFeedbackTest::statusTimeInTheUsersLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("updated");
    QTest::addColumn<QString>("unreachable");

    // The C locale's short time form carries seconds; the line tells hours and minutes.
    QTest::newRow("C") << "C"
                       << "Updated 09:05"
                       << QStringLiteral("Can't reach the picture archive — next try 21:40");
    QTest::newRow("United States")
        << "en_US"
        << "Updated 9:05 AM"
        << QStringLiteral("Can't reach the picture archive — next try 9:40 PM");
    QTest::newRow("Finland") << "fi_FI"
                             << "Updated 9.05"
                             << QStringLiteral("Can't reach the picture archive — next try 21.40");
}

void PopoverFeedbackTest::statusTimeInTheUsersLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, updated);
    QFETCH(QString, unreachable);
    using Kind = CycleStatus::Kind;
    QLocale::setDefault(QLocale(locale));
    const auto restore =
        qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); });
    const QDate day(2026, 6, 10);
    QCOMPARE(PopoverFeedback::statusText({Kind::Updated, QDateTime(day, QTime(9, 5, 41))}),
             updated);
    QCOMPARE(PopoverFeedback::statusText({Kind::Unreachable, QDateTime(day, QTime(21, 40, 7))}),
             unreachable);
}

void PopoverFeedbackTest::emptyPopoverOfAnOfflineFirstStart()
{
    archive->setFault(QStringLiteral("/HpImageArchive.aspx"),
                      {FakeArchive::FaultKind::CloseConnection, 0, 0, 0, {}});
    start();
    // The Today action of the first start got no answer.
    QVERIFY(passes->finished.wait(30000));
    QTRY_VERIFY(interface->controller().workQueue().isIdle());

    QTRY_VERIFY(interface->popover().isShown());
    auto *picture = child<QLabel>("pictureView");
    QCOMPARE(picture->text(), QStringLiteral("No picture yet.\nToday ! fetches today's picture."));
    QVERIFY(picture->pixmap().isNull());
    // Download is off, and the Today action found the archive out of reach: the line says the
    // latter, with no next try, since none comes by itself.
    QCOMPARE(child<QLabel>("statusTextField")->text(),
             QStringLiteral("Can't reach the picture archive"));
    QVERIFY(child<QLabel>("statusTextField")->isVisible());
    QVERIFY(child<QWidget>("welcomeRow")->isVisible());
    QCOMPARE(child<QPushButton>("todayButton")->text(), QStringLiteral("Today !"));

    // Once a day shows, the hint gives way to its picture.
    archive->clearFaults();
    interface->controller().today(nullptr);
    QVERIFY(passes->finished.wait(30000));
    // The preview is decoded off the main thread and shows when ready.
    QTRY_VERIFY(!picture->pixmap().isNull());
}

void PopoverFeedbackTest::welcomeRowOnceOnly_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("online");
    QTest::newRow("Turn on") << "turnOnButton" << true;
    // Offline the first start stores no day, so only the answer keeps the row from coming back.
    QTest::newRow("Not now, offline") << "notNowButton" << false;
}

void PopoverFeedbackTest::welcomeRowOnceOnly()
{
    QFETCH(QString, button);
    QFETCH(bool, online);
    const bool turnOn = button == u"turnOnButton";
    QVERIFY(!SharedPreferences::hasStoredValues());
    if (!online)
        archive->setFault(QStringLiteral("/HpImageArchive.aspx"),
                          {FakeArchive::FaultKind::CloseConnection, 0, 0, 0, {}});
    start();
    // A first start opens the popover by itself, with the row.
    QTRY_VERIFY(interface->popover().isShown());
    auto *row = child<QWidget>("welcomeRow");
    QVERIFY(row->isVisible());
    QCOMPARE(child<QLabel>("welcomeTextField")->text(),
             QStringLiteral("Keep my desktop fresh every day"));
    QTRY_VERIFY(interface->controller().workQueue().isIdle());
    const int queriesBefore = archiveQueries();
    // The start-up pass did nothing: download was off.
    QVERIFY(!passes->next().queried);

    QWidget *popover = row->window();
    const int heightWithRow = popover->height();
    child<QPushButton>(qPrintable(button))->click();

    QVERIFY(row->isHidden());
    // The open popover gives the row's room back, not only at its next opening.
    QTRY_VERIFY(popover->height() < heightWithRow);
    QCOMPARE(popover->height(), popover->sizeHint().height());
    const QString entry = XdgAutostartLoginItems::entryPath(Bundle::loginItemIdentifier());
    QCOMPARE(SharedPreferences::boolValue(Key::willAutoDownloadNewImages), turnOn);
    QCOMPARE(SharedPreferences::boolValue(Key::willAutoChangeWallpaper), turnOn);
    QCOMPARE(SharedPreferences::boolValue(Key::willLaunchOnSystemStartup), turnOn);
    QCOMPARE(QFile::exists(entry), turnOn);
    if (turnOn) {
        QSettings desktopEntry(entry, QSettings::IniFormat);
        QCOMPARE(desktopEntry.value(QStringLiteral("Desktop Entry/Exec")).toString(),
                 XdgAutostartLoginItems::execLine(
                     Bundle::loginItemExecutablePath(QStringLiteral("/opt/Lumivale.app"))));
        // One pass at once, not one per switch, and then today shows.
        QVERIFY(passes->next().queried);
        QCOMPARE(archiveQueries() - queriesBefore, 17);
        QCOMPARE(interface->controller().popoverState().date, text(DateText::today()));
        QCOMPARE(child<QLabel>("statusTextField")->text(), QStringLiteral("Updated 10:02"));
    }
    QVERIFY(SharedPreferences::hasStoredValues());

    // The next start offers nothing and opens nothing by itself.
    stop();
    start();
    QCoreApplication::processEvents();
    QTRY_VERIFY(interface->controller().workQueue().isIdle());
    QVERIFY(!interface->popover().isShown());
    QVERIFY(child<QWidget>("welcomeRow")->isHidden());
    QVERIFY(!interface->feedback().isWelcomeShown());
}

void PopoverFeedbackTest::todayWaitingBehindAPassSaysFetching()
{
    SharedPreferences::setString(Key::downloadedImagesStoragePath, folder.path());
    SharedPreferences::setString(Key::currentSelectedImageDate, QStringLiteral("2001-01-01"));
    SharedPreferences::setBool(Key::willAutoDownloadNewImages, true);
    archive->setFault(QStringLiteral("/HpImageArchive.aspx?format=js&n=1&idx=-1&cc="),
                      {FakeArchive::FaultKind::DelayHeaders, 200, 500, 0, {}});
    start();
    auto *today = child<QPushButton>("todayButton");
    QSignalSpy started(&interface->controller(), &StatusBarViewController::fetchStarted);
    QVERIFY(started.wait(10000));
    QVERIFY(today->isEnabled());

    today->click();
    QVERIFY(!today->isEnabled());
    QCOMPARE(today->text(), QStringLiteral("Fetching..."));
    // Still so when the pass it waited for has ended.
    QVERIFY(passes->next().answered > 0);
    QVERIFY(!today->isEnabled());
    QCOMPARE(today->text(), QStringLiteral("Fetching..."));
    QTRY_VERIFY(interface->controller().workQueue().isIdle());
    QVERIFY(today->isEnabled());
    QCOMPARE(today->text(), QStringLiteral("Today !"));
    QCOMPARE(interface->controller().popoverState().date, text(DateText::today()));
}

// Ticking "Also show it on the lock screen" shows the day shown there at once, not only the
// next day shown.
void PopoverFeedbackTest::lockScreenTakesTheDayShownAtOnce()
{
    const QDate shown = DateText::today().addDays(-3);
    serveDays(*archive, QDate(2001, 1, 10), 3);
    SharedPreferences::setString(Key::downloadedImagesStoragePath, folder.path());
    SharedPreferences::setString(Key::currentSelectedImageDate, text(shown));
    storeDay(folder.path(), shown);
    backend.lockScreenKind = WallpaperBackend::LockScreen::OwnPicture;
    backend.lockScreenPictures.clear();
    start();
    StatusBarViewController &controller = interface->controller();
    QCOMPARE(controller.popoverState().date, text(shown));
    QTRY_VERIFY(controller.workQueue().isIdle());
    QTRY_VERIFY(controller.pictureManager().wallpaperApplier().isIdle());
    QVERIFY(backend.lockScreenPictures.isEmpty());

    SharedPreferences::setBool(Key::willChangeLockScreen, true);

    QTRY_COMPARE(backend.lockScreenPictures,
                 QStringList{BingPictureManager::imageFilePath(folder.path(), text(shown), {})});
    QCOMPARE(controller.popoverState().date, text(shown));
    // Turned off again, nothing more is set.
    SharedPreferences::setBool(Key::willChangeLockScreen, false);
    // The reaction comes on the next turn of the event loop.
    QCoreApplication::processEvents();
    QTRY_VERIFY(controller.pictureManager().wallpaperApplier().isIdle());
    QCOMPARE(backend.lockScreenPictures.size(), 1);
    backend.lockScreenKind = WallpaperBackend::LockScreen::Unknown;
}

void PopoverFeedbackTest::preferenceChangesActAtOnce_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("storedThere"); // "shown", "today": in the place changed to
    QTest::addColumn<QString>("shownAfter");      // "shown" or "today", and where
    QTest::addColumn<bool>("earlierAfter");       // ‹ enabled afterwards
    QTest::addColumn<int>("queries");             // archive queries the change made

    QTest::newRow("automatic download on runs a pass")
        << "download" << QStringList{} << "shown here" << true << 17;
    QTest::newRow("another region: the day shown, there")
        << "region" << QStringList{"shown"} << "shown there" << false << 17;
    QTest::newRow("another region: today, there")
        << "region" << QStringList{"today"} << "today there" << false << 17;
    // The day shown stays; its neighbours are those of the new region: none.
    QTest::newRow("another region: nothing there")
        << "region" << QStringList{} << "shown here" << false << 17;
    // No pass runs while a retry waits; the neighbours are searched there all the same.
    QTest::newRow("another region during a backoff: nothing there")
        << "region, backoff" << QStringList{} << "shown here" << false << 0;
    QTest::newRow("another folder: the day shown, there")
        << "folder" << QStringList{"shown", "today"} << "shown there" << true << 17;
    QTest::newRow("automatic change on shows today")
        << "change" << QStringList{"today"} << "today here" << true << 0;
    QTest::newRow("automatic change on, today not stored")
        << "change" << QStringList{} << "shown here" << true << 0;
}

void PopoverFeedbackTest::preferenceChangesActAtOnce()
{
    QFETCH(QString, change);
    QFETCH(QStringList, storedThere);
    QFETCH(QString, shownAfter);
    QFETCH(bool, earlierAfter);
    QFETCH(int, queries);
    const QDate today = DateText::today();
    const QDate shown = today.addDays(-3);
    // The archive's days lie far back, so passes store nothing near the days of the test.
    serveDays(*archive, QDate(2001, 1, 10), 3);
    const bool backoff = change.endsWith(u"backoff");
    if (backoff)
        archive->setFault(QStringLiteral("/HpImageArchive.aspx"),
                          {FakeArchive::FaultKind::CloseConnection, 0, 0, 0, {}});
    SharedPreferences::setString(Key::downloadedImagesStoragePath, folder.path());
    SharedPreferences::setString(Key::currentSelectedImageDate, text(shown));
    SharedPreferences::setBool(Key::willAutoDownloadNewImages, change != u"download");
    storeDay(folder.path(), shown);
    storeDay(folder.path(), shown.addDays(-1));
    const bool here = change == u"change" || change == u"download";
    const QString there = change == u"folder" ? otherFolder.path() : folder.path();
    const QString region = change.startsWith(u"region") ? QStringLiteral("DE") : QString();
    for (const QString &day : storedThere)
        storeDay(there, day == u"today" ? today : shown, here ? QString() : region);
    if (change == u"folder")
        storeDay(there, shown.addDays(-2));
    start();
    StatusBarViewController &controller = interface->controller();
    QCOMPARE(controller.popoverState().date, text(shown));
    QTRY_VERIFY(controller.workQueue().isIdle());
    QCOMPARE(cycle->scheduler().nextRetry().has_value(), backoff);
    QVERIFY(child<QPushButton>("previousDayButton")->isEnabled());
    const int queriesBefore = archiveQueries();
    QSignalSpy idle(&controller.workQueue(), &SerialWorkQueue::idle);

    if (change == u"download") {
        // Through the General pane's box, as the user turns it on.
        GeneralPreferencesViewController pane(policy, *autostart, workspace);
        pane.paneView()->findChild<QCheckBox *>(QStringLiteral("autoDownloadCheckButton"))->click();
    } else if (change.startsWith(u"region")) {
        SharedPreferences::setString(Key::currentSelectedBingRegion, region);
    } else if (change == u"folder") {
        SharedPreferences::setString(Key::downloadedImagesStoragePath, there);
    } else {
        SharedPreferences::setBool(Key::willAutoChangeWallpaper, true);
    }
    QCoreApplication::processEvents();
    if (queries > 0 || !here)
        QVERIFY(idle.wait(30000));

    QCOMPARE(archiveQueries() - queriesBefore, queries);
    const QDate expectedDay = shownAfter.startsWith(u"today") ? today : shown;
    const bool expectedThere = shownAfter.endsWith(u"there");
    QCOMPARE(controller.popoverState().date, text(expectedDay));
    QCOMPARE(controller.popoverState().picturePath,
             BingPictureManager::imageFilePath(expectedThere ? there : folder.path(),
                                               text(expectedDay),
                                               expectedThere ? region : QString()));
    QCOMPARE(child<QPushButton>("previousDayButton")->isEnabled(), earlierAfter);
}

void PopoverFeedbackTest::neighboursFollowThePass()
{
    const QDate today = DateText::today();
    const QDate shown = today.addDays(-5);
    SharedPreferences::setString(Key::downloadedImagesStoragePath, folder.path());
    SharedPreferences::setString(Key::currentSelectedImageDate, text(shown));
    SharedPreferences::setBool(Key::willAutoDownloadNewImages, true);
    storeDay(folder.path(), shown);
    // The pass waits for the view to be looked at first.
    archive->setFault(QStringLiteral("/HpImageArchive.aspx?format=js&n=1&idx=-1&cc="),
                      {FakeArchive::FaultKind::DelayHeaders, 200, 300, 0, {}});
    start(true);
    auto *next = child<QPushButton>("nextDayButton");
    QVERIFY(!next->isEnabled());

    // Automatic change is off: the pass shows nothing, yet the days it stored are reachable.
    QVERIFY(passes->next().answered > 0);
    QCOMPARE(interface->controller().popoverState().date, text(shown));
    QVERIFY(next->isEnabled());
    QCOMPARE(interface->controller().nextDateString, text(today.addDays(-2)));
    next->click();
    QCOMPARE(interface->controller().popoverState().date, text(today.addDays(-2)));
}

void PopoverFeedbackTest::meteredConnection_data()
{
    QTest::addColumn<bool>("metered");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<int>("pictures");

    QTest::newRow("not metered") << false << false << 3;
    QTest::newRow("metered") << true << false << 0;
    QTest::newRow("metered, pictures allowed") << true << true << 3;
}

void PopoverFeedbackTest::meteredConnection()
{
    QFETCH(bool, metered);
    QFETCH(bool, allowed);
    QFETCH(int, pictures);
    SharedPreferences::setString(Key::downloadedImagesStoragePath, folder.path());
    SharedPreferences::setString(Key::currentSelectedImageDate, QStringLiteral("2001-01-01"));
    SharedPreferences::setBool(Key::willAutoDownloadNewImages, true);
    SharedPreferences::setBool(Key::willDownloadOnMetered, allowed);
    moments->network.setMetered(metered);
    start();
    QVERIFY(passes->next().answered > 0);
    const auto count = [this](const char *pattern) {
        return QDir(folder.path()).entryList({QLatin1String(pattern)}, QDir::Files).size();
    };
    QCOMPARE(count("*.json"), 3);
    QCOMPARE(count("*.jpg"), pictures);

    if (pictures == 0) {
        // Allowing pictures there fetches them at once.
        SharedPreferences::setBool(Key::willDownloadOnMetered, true);
        QVERIFY(passes->next().answered > 0);
        QCOMPARE(count("*.jpg"), 3);
    }
}

// A closed popover gives its widgets back; made again on its next opening they show what they
// showed, the picture included.
void PopoverFeedbackTest::aReleasedPopoverComesBackAsItWas()
{
    const QDate shown = DateText::today().addDays(-4);
    SharedPreferences::setString(Key::downloadedImagesStoragePath, folder.path());
    SharedPreferences::setString(Key::currentSelectedImageDate, text(shown));
    SharedPreferences::setBool(Key::willAutoDownloadNewImages, true);
    storeDay(folder.path(), shown);
    storeDay(folder.path(), shown.addDays(-1));
    start();
    QVERIFY(passes->next().answered > 0);
    Popover &popover = interface->popover();
    struct Seen
    {
        QString date, description, today, status;
        bool previous = false, next = false, statusShown = false, welcomeShown = false;
        QImage picture;
        bool operator==(const Seen &) const = default;
    };
    const auto look = [this, &popover]() -> Seen {
        popover.showRelativeToRect(QRect(600, 0, 20, 20));
        auto *picture = child<QLabel>("pictureView");
        // The preview is decoded off the main thread.
        (void)QTest::qWaitFor([picture] { return !picture->pixmap().isNull(); });
        return Seen{child<QLabel>("dateTextField")->text(),
                    child<QPushButton>("wallpaperInfoButton")->text(),
                    child<QPushButton>("todayButton")->text(),
                    child<QLabel>("statusTextField")->text(),
                    child<QPushButton>("previousDayButton")->isEnabled(),
                    child<QPushButton>("nextDayButton")->isEnabled(),
                    !child<QLabel>("statusTextField")->isHidden(),
                    !child<QWidget>("welcomeRow")->isHidden(),
                    picture->pixmap().toImage()};
    };
    const Seen before = look();
    QCOMPARE(before.date, text(shown));
    QCOMPARE(before.status, QStringLiteral("Updated 10:02"));
    QVERIFY(!before.picture.isNull());
    const QWidget *firstContent = popoverContent();

    // Not while it is shown.
    interface->releasePopoverView();
    QCOMPARE(popoverContent(), firstContent);
    popover.close();
    interface->releasePopoverView();
    QVERIFY(!popover.isContentLoaded());

    const Seen after = look();
    QVERIFY(after == before);
    QVERIFY(interface->controller().todayButton());
}

int main(int argc, char *argv[])
{
    TestEnvironment environment;
    QApplication app(argc, argv);
    PopoverFeedbackTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_popoverfeedback.moc"
