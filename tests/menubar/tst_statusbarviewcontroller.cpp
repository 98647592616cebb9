// The popover's controller against the loopback archive, with the real HTTP client, a real
// temporary storage folder and a real settings file under a private XDG_CONFIG_HOME.
#include "AboutPreferencesViewController.h"
#include "ControllerFixture.h"
#include "DailyCycle.h"
#include "DateText.h"
#include "DayDescription.h"
#include "GeneralPreferencesViewController.h"
#include "PicturesPreferencesViewController.h"
#include "PreferencesWindowController.h"
#include "ScheduleTestSupport.h"
#include "SharedPreferences.h"
#include "StatusBarViewController.h"
#include "TestEnvironment.h"
#include "TestPictures.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <memory>

using Key = SharedPreferences::Key;

namespace {

QString text(QDate date)
{
    return DateText::fromDate(date);
}

} // namespace

Q_DECLARE_METATYPE(WallpaperBackend::LockScreen)

class StatusBarViewControllerTest : public QObject, protected ControllerFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstStartShowsTodayOrYesterday_data();
    void firstStartShowsTodayOrYesterday();
    void downloadPassFetchesEveryDayInOrder_data();
    void downloadPassFetchesEveryDayInOrder();
    void downloadPassDoesNothingWhileDownloadIsOff();
    void fetchReportTellsWhatWasFetched_data();
    void fetchReportTellsWhatWasFetched();
    void hourlyPassShowsTodayOnlyWhenAsked_data();
    void hourlyPassShowsTodayOnlyWhenAsked();
    void startUpShowsTheRememberedDay();
    void rememberedDayWhosePictureWasDeleted();
    void jumpToStoredDay();
    void jumpToMissingDayChangesNothing();
    void theTitleStandsAboveTheDescription_data();
    void theTitleStandsAboveTheDescription();
    void neighbours_data();
    void neighbours();
    void neighboursAcrossDaylightSavingChanges_data();
    void neighboursAcrossDaylightSavingChanges();
    void unparsableRememberedDateKeepsNeighbours();
    void previousDayBeforeAnyJumpDoesNothing();
    void navigationSetsTheDesktopPicture();
    void todayButtonWhileFetching();
    void aViewMadeLaterShowsWhatAnEagerOneShows_data();
    void aViewMadeLaterShowsWhatAnEagerOneShows();
    void regionNamesTheFiles();
    void description_data();
    void description();
    void infoLink_data();
    void infoLink();
    void logoOpensTheStorageFolder();
    void previewIsDecodedAtTheShownSize();
    void preferencesCommandMakesOneWindow();
    void quitDuringAPassEndsPromptly();
    void passFetchesThePictureSizeChosen_data();
    void passFetchesThePictureSizeChosen();
    void lockScreenFollowsItsBox_data();
    void lockScreenFollowsItsBox();
    void picturesPaneKnowsTheLockScreen();
    void oldDaysGoToTheTrash_data();
    void oldDaysGoToTheTrash();

private:
    void makeController();
    void waitForIdle() { ControllerFixture::waitForIdle(*controller); }
    void waitForDesktop() { ControllerFixture::waitForDesktop(*controller); }
    // The preview the last jump asked for, decoded off the main thread, is shown.
    void waitForPreview();
    QStringList archiveQueries() const;
    // Serves days counted back from `first`, one picture each.
    void serveDays(QDate first, int count);

    std::unique_ptr<StatusBarViewController> controller;
    std::unique_ptr<QWidget> view;
    QPushButton *previous = nullptr;
    QPushButton *todayButton = nullptr;
    QPushButton *next = nullptr;
    QLabel *date = nullptr;
    QPushButton *info = nullptr;
    QLabel *picture = nullptr;
};

void StatusBarViewControllerTest::init()
{
    resetFixture();
    // As a new user has it: the default folder; each test names the one it uses.
    SharedPreferences::removeAllPreferences();
    makeController();
}

void StatusBarViewControllerTest::cleanup()
{
    controller.reset();
    view.reset();
    endFixture();
}

void StatusBarViewControllerTest::makeController()
{
    controller.reset();
    view = std::make_unique<QWidget>();
    previous = new QPushButton(view.get());
    todayButton = new QPushButton(QStringLiteral("Today !"), view.get());
    next = new QPushButton(view.get());
    date = new QLabel(view.get());
    info = new QPushButton(view.get());
    picture = new QLabel(view.get());
    picture->resize(160, 90);
    previous->setEnabled(false);
    next->setEnabled(false);
    controller = std::make_unique<StatusBarViewController>(services());
    controller->setPreviousDayButton(previous);
    controller->setTodayButton(todayButton);
    controller->setNextDayButton(next);
    controller->setDateTextField(date);
    controller->setWallpaperInfoButton(info);
    controller->setPictureView(picture);
}

void StatusBarViewControllerTest::waitForPreview()
{
    QTRY_VERIFY(controller->previewLoader().isIdle());
}

QStringList StatusBarViewControllerTest::archiveQueries() const
{
    QStringList queries;
    for (const FakeArchive::Request &request :
         archive->requestsFor(QStringLiteral("/HpImageArchive.aspx")))
        queries.append(request.query.queryItemValue(QStringLiteral("idx")) + QLatin1Char('|') +
                       request.query.queryItemValue(QStringLiteral("cc")));
    return queries;
}

void StatusBarViewControllerTest::serveDays(QDate first, int count)
{
    QList<FakeArchive::Day> days;
    for (int n = 0; n < count; ++n) {
        const QDate day = first.addDays(-n);
        const QString path = QStringLiteral("/pictures/%1.jpg").arg(n);
        days.append({day.toString(QStringLiteral("yyyyMMdd")),
                     QStringLiteral("Day %1, Somewhere (© Someone)").arg(n),
                     QStringLiteral("https://www.example.com/day%1").arg(n), path});
        archive->setResource(path, TestPictures::solid(QColor::fromHsv(n * 20, 200, 200)));
    }
    archive->setDays(days);
}

void StatusBarViewControllerTest::firstStartShowsTodayOrYesterday_data()
{
    QTest::addColumn<int>("archiveNewestDaysAgo");
    QTest::addColumn<int>("shownDaysAgo");

    QTest::newRow("archive has today") << 0 << 0;
    // The archive has not yet published today's picture: today is missing, yesterday shows.
    QTest::newRow("archive is a day behind") << 1 << 1;
}

void StatusBarViewControllerTest::firstStartShowsTodayOrYesterday()
{
    QFETCH(int, archiveNewestDaysAgo);
    QFETCH(int, shownDaysAgo);
    const QDate today = DateText::today();
    serveDays(today.addDays(-archiveNewestDaysAgo), 3);
    // A new user: the default folder, the empty region, automatic download off.
    const QString defaultFolder = *SharedPreferences::stringValue(Key::downloadedImagesStoragePath);
    QDir(defaultFolder).removeRecursively();

    controller->awakeFromNib();
    // Nothing is fetched before start-up returns.
    QVERIFY(archive->requests().isEmpty());
    waitForIdle();

    QCOMPARE(archiveQueries(), (QStringList{QStringLiteral("-1|"), QStringLiteral("0|")}));
    const QString shown = text(today.addDays(-shownDaysAgo));
    QVERIFY(QFile::exists(defaultFolder + QLatin1Char('/') + shown + QStringLiteral(".jpg")));
    QCOMPARE(date->text(), shown);
    QCOMPARE(SharedPreferences::stringValue(Key::currentSelectedImageDate), shown);
    waitForDesktop();
    QCOMPARE(backend.calls.size(), 1);
    QCOMPARE(backend.calls.first().picture,
             defaultFolder + QLatin1Char('/') + shown + QStringLiteral(".jpg"));
    QCOMPARE(
        info->text(),
        QStringLiteral("Day %1\n Somewhere \n© Someone").arg(shownDaysAgo - archiveNewestDaysAgo));
    QVERIFY(todayButton->isEnabled());
    QCOMPARE(todayButton->text(), QStringLiteral("Today !"));
    QCOMPARE(policy.changes, QList<ActivationPolicy::Policy>{ActivationPolicy::Accessory});
    QDir(defaultFolder).removeRecursively();
}

void StatusBarViewControllerTest::downloadPassFetchesEveryDayInOrder_data()
{
    QTest::addColumn<QString>("region");
    QTest::newRow("no region") << QString();
    QTest::newRow("Japan") << QStringLiteral("JP");
}

void StatusBarViewControllerTest::downloadPassFetchesEveryDayInOrder()
{
    QFETCH(QString, region);
    const QDate today = DateText::today();
    serveDays(today, 20);
    SharedPreferences::setString(Key::downloadedImagesStoragePath, folder.path());
    SharedPreferences::setString(Key::currentSelectedBingRegion, region);
    SharedPreferences::setBool(Key::willAutoDownloadNewImages, true);
    // A remembered day: start-up runs no Today action, only the pass.
    SharedPreferences::setString(Key::currentSelectedImageDate, QStringLiteral("2001-01-01"));

    controller->awakeFromNib();
    waitForIdle();

    QStringList expected;
    for (int index = -1; index <= 15; ++index)
        expected.append(QString::number(index) + QLatin1Char('|') + region);
    QCOMPARE(archiveQueries(), expected);
    for (int n = 0; n <= 15; ++n)
        QVERIFY(controller->pictureManager().isWallpaperStored(folder.path(),
                                                               text(today.addDays(-n)), region));
    // Automatic change is off: the pass shows nothing.
    waitForDesktop();
    QVERIFY(backend.calls.isEmpty());
    QVERIFY(date->text().isEmpty());
}

void StatusBarViewControllerTest::downloadPassDoesNothingWhileDownloadIsOff()
{
    serveDays(DateText::today(), 3);
    SharedPreferences::setString(Key::downloadedImagesStoragePath, folder.path());
    SharedPreferences::setBool(Key::willAutoChangeWallpaper, true);
    storeDay(DateText::today());

    controller->downloadWallpapers();
    waitForIdle();

    QVERIFY(archive->requests().isEmpty());
    // Not even the change to today: the pass stops at its first step.
    waitForDesktop();
    QVERIFY(backend.calls.isEmpty());
    QVERIFY(date->text().isEmpty());
}

void StatusBarViewControllerTest::fetchReportTellsWhatWasFetched_data()
{
    QTest::addColumn<QString>("work");
    QTest::addColumn<bool>("download");
    QTest::addColumn<bool>("archiveUp");
    QTest::addColumn<bool>("queried");
    QTest::addColumn<int>("answered");
    QTest::addColumn<int>("stored");

    // Three days served: the pass stores each once (-1 and 0 both name today).
    QTest::newRow("pass") << "pass" << true << true << true << 17 << 3;
    QTest::newRow("pass, download off") << "pass" << false << true << false << 0 << 0;
    QTest::newRow("pass, archive down") << "pass" << true << false << true << 0 << 0;
    QTest::newRow("today") << "today" << false << true << true << 2 << 1;
}

void StatusBarViewControllerTest::fetchReportTellsWhatWasFetched()
{
    QFETCH(QString, work);
    QFETCH(bool, download);
    QFETCH(bool, archiveUp);
    QFETCH(bool, queried);
    QFETCH(int, answered);
    QFETCH(int, stored);
    serveDays(DateText::today(), 3);
    if (!archiveUp)
        archive->setFault(QStringLiteral("/HpImageArchive.aspx"),
                          {FakeArchive::FaultKind::CloseConnection, 0, 0, 0, {}});
    SharedPreferences::setString(Key::downloadedImagesStoragePath, folder.path());
    SharedPreferences::setBool(Key::willAutoDownloadNewImages, download);
    QSignalSpy reports(controller.get(), &StatusBarViewController::fetchFinished);

    if (work == u"pass")
        controller->downloadWallpapers();
    else
        controller->jumpToToday();
    waitForIdle();

    QCOMPARE(reports.size(), 1);
    const auto report = reports.first().first().value<FetchReport>();
    QCOMPARE(report.downloadPass, work == u"pass");
    QCOMPARE(report.queried, queried);
    QCOMPARE(report.answered, answered);
    QCOMPARE(report.storedDays.size(), stored);
    if (stored > 0)
        QCOMPARE(report.storedDays.first(), text(DateText::today()));
}

void StatusBarViewControllerTest::hourlyPassShowsTodayOnlyWhenAsked_data()
{
    QTest::addColumn<bool>("autoChange");
    QTest::addColumn<bool>("archiveHasToday");
    QTest::addColumn<bool>("showsToday");

    QTest::newRow("change on") << true << true << true;
    QTest::newRow("change off") << false << true << false;
    QTest::newRow("change on, today not published") << true << false << false;
}

void StatusBarViewControllerTest::hourlyPassShowsTodayOnlyWhenAsked()
{
    QFETCH(bool, autoChange);
    QFETCH(bool, archiveHasToday);
    QFETCH(bool, showsToday);
    const QDate today = DateText::today();
    serveDays(archiveHasToday ? today : today.addDays(-1), 17);
    SharedPreferences::setString(Key::downloadedImagesStoragePath, folder.path());
    SharedPreferences::setBool(Key::willAutoDownloadNewImages, true);
    SharedPreferences::setBool(Key::willAutoChangeWallpaper, autoChange);
    const QDate shownBefore = today.addDays(-5);
    storeDay(shownBefore);
    QVERIFY(controller->jumpToDate(text(shownBefore)));
    waitForDesktop();
    backend.calls.clear();

    controller->downloadWallpapers();
    waitForIdle();

    QCOMPARE(archiveQueries().size(), 17);
    QCOMPARE(date->text(), text(showsToday ? today : shownBefore));
    waitForDesktop();
    QCOMPARE(backend.calls.size(), showsToday ? 1 : 0);
    if (showsToday) {
        QCOMPARE(controller->previousDateString, text(today.addDays(-1)));
        QVERIFY(previous->isEnabled());
        QVERIFY(!next->isEnabled());
    }
}

void StatusBarViewControllerTest::startUpShowsTheRememberedDay()
{
    SharedPreferences::setString(Key::downloadedImagesStoragePath, folder.path());
    SharedPreferences::setBool(Key::willDisplayIconInDock, true);
    const QDate day(2024, 5, 17);
    storeDay(day);
    SharedPreferences::setString(Key::currentSelectedImageDate, text(day));

    controller->awakeFromNib();
    // The remembered day shows at once, before any work item ran; the desktop follows.
    QCOMPARE(date->text(), text(day));
    QVERIFY(!controller->workQueue().isIdle());
    waitForDesktop();
    QCOMPARE(backend.calls.size(), 1);
    QCOMPARE(policy.changes, QList<ActivationPolicy::Policy>{ActivationPolicy::Regular});
    waitForIdle();
    QVERIFY(archive->requests().isEmpty());
}

void StatusBarViewControllerTest::rememberedDayWhosePictureWasDeleted()
{
    const QDate today = DateText::today();
    serveDays(today, 17);
    SharedPreferences::setString(Key::downloadedImagesStoragePath, folder.path());
    SharedPreferences::setString(Key::currentSelectedImageDate, QStringLiteral("2024-05-17"));

    controller->awakeFromNib();
    QVERIFY(date->text().isEmpty());
    waitForIdle();
    waitForDesktop();
    QVERIFY(backend.calls.isEmpty());

    // With download and change on, the first pass shows today.
    SharedPreferences::setBool(Key::willAutoDownloadNewImages, true);
    SharedPreferences::setBool(Key::willAutoChangeWallpaper, true);
    makeController();
    controller->awakeFromNib();
    QVERIFY(date->text().isEmpty());
    waitForIdle();
    QCOMPARE(date->text(), text(today));
    waitForDesktop();
    QCOMPARE(backend.calls.size(), 1);
}

void StatusBarViewControllerTest::jumpToStoredDay()
{
    SharedPreferences::setString(Key::downloadedImagesStoragePath, folder.path());
    const QDate day(2025, 2, 10);
    storeDay(
        day, {},
        R"json({"images":[{"copyright":"Lake, Alps (© A, B)","copyrightlink":"https://e.com/x"}]})json");

    QVERIFY(controller->jumpToDate(text(day)));

    QCOMPARE(date->text(), text(day));
    QCOMPARE(info->text(), QStringLiteral("Lake\n Alps \n© A\n B"));
    QCOMPARE(controller->wallpaperInfoUrlString, QStringLiteral("https://e.com/x"));
    QCOMPARE(SharedPreferences::stringValue(Key::currentSelectedImageDate), text(day));
    waitForDesktop();
    QCOMPARE(backend.calls.size(), 1);
    QCOMPARE(backend.calls.first().picture,
             BingPictureManager::imageFilePath(folder.path(), text(day), {}));
    waitForPreview();
    QVERIFY(!picture->pixmap().isNull());
}

void StatusBarViewControllerTest::theTitleStandsAboveTheDescription_data()
{
    QTest::addColumn<QByteArray>("titleMember"); // as it stands in the day's entry
    QTest::addColumn<QString>("shown");          // empty: the title line is hidden

    QTest::newRow("a title") << QByteArray(R"("title":"  Winter <b>solstice</b> & more ",)")
                             << "Winter <b>solstice</b> & more";
    QTest::newRow("the archive's placeholder") << QByteArray(R"("title":"Info",)") << QString();
    QTest::newRow("none") << QByteArray() << QString();
    QTest::newRow("not a text") << QByteArray(R"("title":7,)") << QString();
}

void StatusBarViewControllerTest::theTitleStandsAboveTheDescription()
{
    QFETCH(QByteArray, titleMember);
    QFETCH(QString, shown);
    SharedPreferences::setString(Key::downloadedImagesStoragePath, folder.path());
    const QDate day(2025, 2, 10);
    const QDate plain = day.addDays(-1);
    storeDay(day, {},
             R"({"images":[{)" + titleMember + R"("copyright":"Lake","copyrightlink":""}]})");
    storeDay(plain, {}, R"({"images":[{"copyright":"Sea","copyrightlink":""}]})");
    auto *title = new QLabel(view.get());
    controller->setTitleTextField(title);

    QVERIFY(controller->jumpToDate(text(day)));
    QCOMPARE(title->text(), shown);
    QCOMPARE(title->isHidden(), shown.isEmpty());
    // Markup in it is text.
    QCOMPARE(controller->popoverState().title, shown);
    QCOMPARE(info->text(), QStringLiteral("Lake"));
    // A day without a title hides the line again.
    QVERIFY(controller->jumpToDate(text(plain)));
    QVERIFY(title->isHidden());
}

void StatusBarViewControllerTest::jumpToMissingDayChangesNothing()
{
    SharedPreferences::setString(Key::downloadedImagesStoragePath, folder.path());
    const QDate shown(2025, 2, 10);
    storeDay(shown.addDays(-1));
    storeDay(shown);
    storeDay(shown.addDays(3), {}, R"({"images":[{"copyright":"x","copyrightlink":"y"}]})");
    // The info file alone does not make a day stored.
    writeFile(BingPictureManager::infoFilePath(folder.path(), text(shown.addDays(1)), {}),
              R"({"images":[{"copyright":"x","copyrightlink":"y"}]})");
    QVERIFY(controller->jumpToDate(text(shown)));
    waitForDesktop();
    backend.calls.clear();
    const QString before = info->text();

    for (const QString &missing : {text(shown.addDays(1)), QString(), QStringLiteral("garbage")})
        QVERIFY(!controller->jumpToDate(missing));

    QCOMPARE(date->text(), text(shown));
    QCOMPARE(info->text(), before);
    QCOMPARE(SharedPreferences::stringValue(Key::currentSelectedImageDate), text(shown));
    QCOMPARE(controller->previousDateString, text(shown.addDays(-1)));
    QCOMPARE(controller->nextDateString, text(shown.addDays(3)));
    QVERIFY(previous->isEnabled());
    QVERIFY(next->isEnabled());
    waitForDesktop();
    QVERIFY(backend.calls.isEmpty());
}

void StatusBarViewControllerTest::neighbours_data()
{
    QTest::addColumn<QList<int>>("stored");  // days relative to the day shown
    QTest::addColumn<int>("previousOffset"); // 0: none found
    QTest::addColumn<int>("nextOffset");

    QTest::newRow("alone") << QList<int>{} << 0 << 0;
    QTest::newRow("adjacent") << QList<int>{-1, 1} << -1 << 1;
    QTest::newRow("nearest of several") << QList<int>{-30, -4, 2, 9} << -4 << 2;
    QTest::newRow("365 days either way") << QList<int>{-365, 365} << -365 << 365;
    QTest::newRow("366 days either way") << QList<int>{-366, 366} << 0 << 0;
    QTest::newRow("one side only") << QList<int>{-3, -2} << -2 << 0;
}

void StatusBarViewControllerTest::neighbours()
{
    QFETCH(QList<int>, stored);
    QFETCH(int, previousOffset);
    QFETCH(int, nextOffset);
    SharedPreferences::setString(Key::downloadedImagesStoragePath, folder.path());
    // A leap year lies within the range: 2024-02-29.
    const QDate shown(2024, 6, 1);
    storeDay(shown);
    for (int offset : stored)
        storeDay(shown.addDays(offset));
    controller->previousDateString = QStringLiteral("kept");
    controller->nextDateString = QStringLiteral("kept");
    previous->setEnabled(true);
    next->setEnabled(true);

    QVERIFY(controller->jumpToDate(text(shown)));

    QCOMPARE(previous->isEnabled(), previousOffset != 0);
    QCOMPARE(next->isEnabled(), nextOffset != 0);
    // A search that finds nothing keeps the old date behind the disabled button.
    QCOMPARE(controller->previousDateString,
             previousOffset ? text(shown.addDays(previousOffset)) : QStringLiteral("kept"));
    QCOMPARE(controller->nextDateString,
             nextOffset ? text(shown.addDays(nextOffset)) : QStringLiteral("kept"));
}

void StatusBarViewControllerTest::neighboursAcrossDaylightSavingChanges_data()
{
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<QList<QDate>>("stored");
    QTest::addColumn<QDate>("expectedPrevious");
    QTest::addColumn<QDate>("expectedNext");

    // In Europe/Berlin 2026-03-29 has 23 hours and 2026-10-25 has 25.
    const QDate shortDay(2026, 3, 29);
    const QDate longDay(2026, 10, 25);
    QTest::newRow("back over the 23-hour day finds it")
        << shortDay.addDays(1) << QList<QDate>{shortDay.addDays(-1), shortDay} << shortDay
        << QDate();
    QTest::newRow("forward onto the 23-hour day")
        << shortDay.addDays(-1) << QList<QDate>{shortDay, shortDay.addDays(1)} << QDate()
        << shortDay;
    QTest::newRow("forward from the 25-hour day is the next day")
        << longDay << QList<QDate>{longDay.addDays(1)} << QDate() << longDay.addDays(1);
    QTest::newRow("back from the 25-hour day")
        << longDay << QList<QDate>{longDay.addDays(-1)} << longDay.addDays(-1) << QDate();
    QTest::newRow("back onto the 25-hour day")
        << longDay.addDays(1) << QList<QDate>{longDay} << longDay << QDate();
}

void StatusBarViewControllerTest::neighboursAcrossDaylightSavingChanges()
{
    QFETCH(QDate, shown);
    QFETCH(QList<QDate>, stored);
    QFETCH(QDate, expectedPrevious);
    QFETCH(QDate, expectedNext);
    // The suite runs with TZ=Europe/Berlin; make sure the zone really has both changes.
    const QDate shortDay(2026, 3, 29);
    QCOMPARE(shortDay.startOfDay().secsTo(shortDay.addDays(1).startOfDay()), 23 * 3600);
    SharedPreferences::setString(Key::downloadedImagesStoragePath, folder.path());
    storeDay(shown);
    for (QDate day : stored)
        storeDay(day);

    QVERIFY(controller->jumpToDate(text(shown)));

    QCOMPARE(previous->isEnabled(), expectedPrevious.isValid());
    QCOMPARE(next->isEnabled(), expectedNext.isValid());
    if (expectedPrevious.isValid())
        QCOMPARE(controller->previousDateString, text(expectedPrevious));
    if (expectedNext.isValid()) {
        QCOMPARE(controller->nextDateString, text(expectedNext));
        controller->nextDay(next);
        QCOMPARE(date->text(), text(expectedNext));
    }
}

void StatusBarViewControllerTest::unparsableRememberedDateKeepsNeighbours()
{
    SharedPreferences::setString(Key::downloadedImagesStoragePath, folder.path());
    const QString odd = QStringLiteral("2024-5-7");
    writeFile(folder.path() + QLatin1Char('/') + odd + QStringLiteral(".jpg"),
              TestPictures::solid(Qt::red));
    storeDay(QDate(2024, 5, 6));
    previous->setEnabled(true);
    controller->previousDateString = QStringLiteral("kept");

    // A text that is no "yyyy-MM-dd" day names no stored day, whatever file has its name.
    QVERIFY(!controller->jumpToDate(odd));
    QVERIFY(date->text().isEmpty());
    QVERIFY(previous->isEnabled());
    QVERIFY(!next->isEnabled());
    QCOMPARE(controller->previousDateString, QStringLiteral("kept"));
}

void StatusBarViewControllerTest::previousDayBeforeAnyJumpDoesNothing()
{
    SharedPreferences::setString(Key::downloadedImagesStoragePath, folder.path());
    storeDay(QDate(2025, 1, 1));
    controller->previousDay(previous);
    controller->nextDay(next);
    QVERIFY(date->text().isEmpty());
    waitForDesktop();
    QVERIFY(backend.calls.isEmpty());
    QVERIFY(!SharedPreferences::stringValue(Key::currentSelectedImageDate));
}

void StatusBarViewControllerTest::navigationSetsTheDesktopPicture()
{
    SharedPreferences::setString(Key::downloadedImagesStoragePath, folder.path());
    const QDate day(2025, 7, 1);
    for (int offset : {-2, 0, 5})
        storeDay(day.addDays(offset));
    // Each step waits for the desktop, as a user looking at it would: none is dropped for a
    // newer one.
    QVERIFY(controller->jumpToDate(text(day)));
    waitForDesktop();

    controller->previousDay(previous);
    QCOMPARE(date->text(), text(day.addDays(-2)));
    QVERIFY(!previous->isEnabled());
    waitForDesktop();
    controller->nextDay(next);
    waitForDesktop();
    controller->nextDay(next);
    QCOMPARE(date->text(), text(day.addDays(5)));
    QVERIFY(!next->isEnabled());
    waitForDesktop();

    QStringList pictures;
    for (const auto &call : std::as_const(backend.calls))
        pictures.append(QFileInfo(call.picture).fileName());
    QCOMPARE(pictures, (QStringList{text(day) + QStringLiteral(".jpg"),
                                    text(day.addDays(-2)) + QStringLiteral(".jpg"),
                                    text(day) + QStringLiteral(".jpg"),
                                    text(day.addDays(5)) + QStringLiteral(".jpg")}));
}

void StatusBarViewControllerTest::todayButtonWhileFetching()
{
    serveDays(DateText::today(), 2);
    SharedPreferences::setString(Key::downloadedImagesStoragePath, folder.path());
    archive->setFault(QStringLiteral("/HpImageArchive.aspx"),
                      {FakeArchive::FaultKind::DelayHeaders, 200, 400, 0, {}});

    controller->today(todayButton);
    // The button tells from the click on, before the queued action runs.
    QVERIFY(!todayButton->isEnabled());
    QCOMPARE(todayButton->text(), QStringLiteral("Fetching..."));
    // The main thread keeps working while the archive answers slowly.
    QTRY_VERIFY(!archive->requests().isEmpty());
    QVERIFY(!todayButton->isEnabled());
    waitForIdle();
    QVERIFY(todayButton->isEnabled());
    QCOMPARE(todayButton->text(), QStringLiteral("Today !"));
    QCOMPARE(date->text(), text(DateText::today()));
}

namespace {

// What a popover's controls show, for comparing two of them.
struct Shown
{
    QString date, description, today;
    bool previous = false, next = false, todayEnabled = false;
    QImage picture;
    bool operator==(const Shown &) const = default;
};

} // namespace

void StatusBarViewControllerTest::aViewMadeLaterShowsWhatAnEagerOneShows_data()
{
    QTest::addColumn<bool>("remembered");
    QTest::newRow("a remembered day between two others") << true;
    // The Today action ran before the popover existed: its button must read "Today !" again.
    QTest::newRow("a first start") << false;
}

// The popover's widgets are made when it first opens; by then the controller may have shown a
// day, searched its neighbours and run the Today action. The late view shows all of it.
void StatusBarViewControllerTest::aViewMadeLaterShowsWhatAnEagerOneShows()
{
    QFETCH(bool, remembered);
    const QDate day = DateText::today();
    SharedPreferences::setString(Key::downloadedImagesStoragePath, folder.path());
    serveDays(day, 1);
    const QByteArray infoBytes = FakeArchive::answerFor(
        {day.toString(QStringLiteral("yyyyMMdd")), QStringLiteral("A lake, Somewhere (© Someone)"),
         QStringLiteral("https://example.com/"), QStringLiteral("/pictures/0.jpg")});
    storeDay(day, {}, infoBytes);
    storeDay(day.addDays(-3));
    storeDay(day.addDays(2));

    const auto shownBy = [this](StatusBarViewController &subject, bool connectFirst) {
        QWidget box;
        auto *prev = new QPushButton(&box);
        auto *today = new QPushButton(QStringLiteral("as the interface file has it"), &box);
        auto *following = new QPushButton(&box);
        auto *dateLabel = new QLabel(&box);
        auto *infoButton = new QPushButton(&box);
        auto *pictureLabel = new QLabel(&box);
        pictureLabel->resize(160, 90);
        prev->setEnabled(false);
        following->setEnabled(false);
        const auto connectOutlets = [&] {
            subject.setPreviousDayButton(prev);
            subject.setTodayButton(today);
            subject.setNextDayButton(following);
            subject.setDateTextField(dateLabel);
            subject.setWallpaperInfoButton(infoButton);
            subject.setPictureView(pictureLabel);
        };
        if (connectFirst)
            connectOutlets();
        subject.awakeFromNib();
        if (!subject.workQueue().isIdle()) {
            QSignalSpy idle(&subject.workQueue(), &SerialWorkQueue::idle);
            idle.wait(30000);
        }
        if (!connectFirst) {
            connectOutlets();
            subject.viewDidLoad();
        }
        [&subject] {
            QTRY_VERIFY(subject.previewLoader().isIdle());
        }();
        return Shown{dateLabel->text(),
                     infoButton->text(),
                     today->text(),
                     prev->isEnabled(),
                     following->isEnabled(),
                     today->isEnabled(),
                     pictureLabel->pixmap().toImage()};
    };

    if (remembered)
        SharedPreferences::setString(Key::currentSelectedImageDate, text(day));
    const Shown eager = shownBy(*controller, true);
    QCOMPARE(eager.date, text(day));
    QCOMPARE(eager.description, QStringLiteral("A lake\n Somewhere \n© Someone"));
    QVERIFY(eager.previous && eager.next && eager.todayEnabled);
    QCOMPARE(eager.today, remembered ? QStringLiteral("as the interface file has it")
                                     : QStringLiteral("Today !"));
    QVERIFY(!eager.picture.isNull());

    if (!remembered)
        SharedPreferences::removeAllPreferences();
    SharedPreferences::setString(Key::downloadedImagesStoragePath, folder.path());
    if (remembered)
        SharedPreferences::setString(Key::currentSelectedImageDate, text(day));
    StatusBarViewController late(services());
    const Shown later = shownBy(late, false);
    QVERIFY(later == eager);
}

void StatusBarViewControllerTest::regionNamesTheFiles()
{
    SharedPreferences::setString(Key::downloadedImagesStoragePath, folder.path());
    const QDate day(2025, 3, 3);
    storeDay(day);
    storeDay(day.addDays(-1));
    storeDay(day, QStringLiteral("DE"));

    QVERIFY(controller->jumpToDate(text(day)));
    QVERIFY(previous->isEnabled());
    // After a change of region the days stored under the old one are no longer found.
    SharedPreferences::setString(Key::currentSelectedBingRegion, QStringLiteral("DE"));
    QVERIFY(controller->jumpToDate(text(day)));
    QVERIFY(!previous->isEnabled());
    waitForDesktop();
    QCOMPARE(backend.calls.last().picture,
             BingPictureManager::imageFilePath(folder.path(), text(day), QStringLiteral("DE")));
    QVERIFY(!controller->jumpToDate(text(day.addDays(-1))));
}

void StatusBarViewControllerTest::description_data()
{
    QTest::addColumn<QString>("copyright");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("plain") << QStringLiteral("A lake") << QStringLiteral("A lake");
    QTest::newRow("parts") << QStringLiteral("A, B (X)") << QStringLiteral("A\n B \nX");
    QTest::newRow("every one") << QStringLiteral("a,b,,c((d))e")
                               << QStringLiteral("a\nb\n\nc\n\nde");
    QTest::newRow("full-width forms")
        << QStringLiteral("湖，山（写真）") << QStringLiteral("湖\n山\n写真");
    QTest::newRow("a Japanese credit")
        << QStringLiteral("富士山と桜，山梨県（© Photographer/Getty Images）")
        << QStringLiteral("富士山と桜\n山梨県\n© Photographer/Getty Images");
    QTest::newRow("both forms mixed") << QStringLiteral("A（B, C)）") << QStringLiteral("A\nB\n C");
    // Only text: an ampersand is no mnemonic here.
    QTest::newRow("ampersand") << QStringLiteral("Sun & Moon, Sky")
                               << QStringLiteral("Sun & Moon\n Sky");
    QTest::newRow("closing only") << QStringLiteral(")x)") << QStringLiteral("x");
}

void StatusBarViewControllerTest::description()
{
    QFETCH(QString, copyright);
    QFETCH(QString, expected);
    QCOMPARE(DayDescription::descriptionFor(copyright), expected);
}

void StatusBarViewControllerTest::infoLink_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("opened"); // empty: nothing opens

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("https") << QStringLiteral("https://www.example.com/info?q=1")
                           << QStringLiteral("https://www.example.com/info?q=1");
    QTest::newRow("http") << QStringLiteral("http://example.com/")
                          << QStringLiteral("http://example.com/");
    QTest::newRow("relative to the archive")
        << QStringLiteral("/search?q=Lake+Bled&form=hpcapt")
        << QStringLiteral("https://archive.example/search?q=Lake+Bled&form=hpcapt");
    QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)") << QString();
    QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << QString();
    QTest::newRow("custom handler") << QStringLiteral("steam://run/1") << QString();
    QTest::newRow("no host") << QStringLiteral("https:relative") << QString();
}

void StatusBarViewControllerTest::infoLink()
{
    QFETCH(QString, link);
    QFETCH(QString, opened);
    const QUrl url = DayDescription::infoLinkFor(link, QStringLiteral("https://archive.example"));
    QCOMPARE(url.toString(QUrl::FullyEncoded), opened);

    // Through the button, with the archive the controller was made with.
    controller->wallpaperInfoUrlString = link;
    controller->wallpaperInfoButtonClicked(info);
    QCOMPARE(workspace.openedUrls.size(), opened.isEmpty() ? 0 : 1);
}

void StatusBarViewControllerTest::logoOpensTheStorageFolder()
{
    SharedPreferences::setString(Key::downloadedImagesStoragePath, folder.path());
    controller->logoClicked(nullptr);
    QCOMPARE(workspace.openedFiles, QStringList{folder.path()});
}

void StatusBarViewControllerTest::previewIsDecodedAtTheShownSize()
{
    SharedPreferences::setString(Key::downloadedImagesStoragePath, folder.path());
    const QDate day(2025, 1, 1);
    writeFile(BingPictureManager::imageFilePath(folder.path(), text(day), {}),
              TestPictures::solid(Qt::blue, {1920, 1080}));
    QVERIFY(controller->jumpToDate(text(day)));
    waitForPreview();
    const QPixmap shown = picture->pixmap();
    QCOMPARE(shown.deviceIndependentSize().toSize(), picture->size());
    QCOMPARE(shown.toImage().pixelColor(80, 45).blue() > 200, true);
}

void StatusBarViewControllerTest::preferencesCommandMakesOneWindow()
{
    QVERIFY(!controller->preferencesWindow());
    controller->launchPreferencesWindow(nullptr);
    PreferencesWindowController *first = controller->preferencesWindow();
    QVERIFY(first);
    QWidget *window = first->window();
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Lumivale Preferences"));
    // The application's icon, looked up only now that a window needs it.
    QVERIFY(!window->windowIcon().isNull());
    const QList<PreferencePane *> panes = first->panes();
    QCOMPARE(panes.size(), 3);
    QVERIFY(dynamic_cast<GeneralPreferencesViewController *>(panes[0]));
    QVERIFY(dynamic_cast<PicturesPreferencesViewController *>(panes[1]));
    QVERIFY(dynamic_cast<AboutPreferencesViewController *>(panes[2]));

    // Closed and asked for again: the same window with the same panes.
    window->close();
    QVERIFY(!window->isVisible());
    controller->launchPreferencesWindow(nullptr);
    QCOMPARE(controller->preferencesWindow(), first);
    QCOMPARE(first->window(), window);
    QCOMPARE(first->panes(), panes);
    QVERIFY(window->isVisible());
    QCOMPARE(policy.preparedWindows, QList<QWidget *>{window});
}

void StatusBarViewControllerTest::quitDuringAPassEndsPromptly()
{
    serveDays(DateText::today(), 17);
    SharedPreferences::setString(Key::downloadedImagesStoragePath, folder.path());
    SharedPreferences::setBool(Key::willAutoDownloadNewImages, true);
    SharedPreferences::setString(Key::currentSelectedImageDate, QStringLiteral("2001-01-01"));
    // Every answer takes ten seconds: the pass would take minutes.
    archive->setFault(QStringLiteral("/HpImageArchive.aspx"),
                      {FakeArchive::FaultKind::DelayHeaders, 200, 10000, 0, {}});
    controller->awakeFromNib();
    QTRY_VERIFY(!archive->requests().isEmpty());

    QTimer::singleShot(0, controller.get(), [this] { controller->quitApplication(nullptr); });
    QCoreApplication::exec();
    // The worker has stopped: no request is left running and nothing was stored.
    QCOMPARE(archive->requestsFor(QStringLiteral("/HpImageArchive.aspx")).size(), 1);
    QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

void StatusBarViewControllerTest::passFetchesThePictureSizeChosen_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("firstLarge");
    QTest::addColumn<bool>("secondLarge");

    // The offscreen platform has one screen of 800x600.
    QTest::newRow("standard, then largest") << "standard"
                                            << "largest" << false << true;
    QTest::newRow("largest, then standard") << "largest"
                                            << "standard" << true << false;
    QTest::newRow("match a small screen, then an unknown value") << "screen"
                                                                 << "huge" << false << false;
}

// Each pass reads the size afresh; the stored picture keeps the day's name in every size.
void StatusBarViewControllerTest::passFetchesThePictureSizeChosen()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, firstLarge);
    QFETCH(bool, secondLarge);
    const QDate today = DateText::today();
    const FakeArchive::Day day{today.toString(QStringLiteral("yyyyMMdd")), QStringLiteral("Day"),
                               QStringLiteral("https://www.example.com/"),
                               QStringLiteral("/pictures/Day_1920x1080.jpg")};
    archive->setDays({day});
    const QByteArray standard = TestPictures::solid(Qt::darkCyan, {1920, 1080});
    const QByteArray large = TestPictures::solid(Qt::darkYellow, {3840, 2160});
    archive->setPictureVariants(day, standard, large);
    SharedPreferences::setString(Key::downloadedImagesStoragePath, folder.path());
    SharedPreferences::setBool(Key::willAutoDownloadNewImages, true);
    const QString stored = BingPictureManager::imageFilePath(folder.path(), text(today), {});

    for (const auto &[size, wantsLarge] : {std::pair{first, firstLarge}, {second, secondLarge}}) {
        SharedPreferences::setString(Key::pictureSize, size);
        QFile::remove(stored);
        archive->clearRequests();
        controller->downloadWallpapers();
        waitForIdle();
        QCOMPARE(archive->requestsFor(FakeArchive::largePicturePathFor(day)).size(),
                 wantsLarge ? 1 : 0);
        QCOMPARE(archive->requestsFor(day.picturePath).size(), wantsLarge ? 0 : 1);
        QFile file(stored);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), wantsLarge ? large : standard);
    }
}

void StatusBarViewControllerTest::lockScreenFollowsItsBox_data()
{
    using LockScreen = WallpaperBackend::LockScreen;
    QTest::addColumn<bool>("box");
    QTest::addColumn<LockScreen>("kind");
    QTest::addColumn<bool>("set");
    QTest::newRow("box on") << true << LockScreen::OwnPicture << true;
    QTest::newRow("box off") << false << LockScreen::OwnPicture << false;
    QTest::newRow("shares the desktop picture") << true << LockScreen::ShowsDesktopPicture << false;
}

// Every day shown goes to the lock screen too while the box is on.
void StatusBarViewControllerTest::lockScreenFollowsItsBox()
{
    QFETCH(bool, box);
    QFETCH(WallpaperBackend::LockScreen, kind);
    QFETCH(bool, set);
    SharedPreferences::setString(Key::downloadedImagesStoragePath, folder.path());
    SharedPreferences::setBool(Key::willChangeLockScreen, box);
    backend.lockScreenKind = kind;
    const QDate day(2025, 7, 1);
    storeDay(day);
    storeDay(day.addDays(-1));

    QVERIFY(controller->jumpToDate(text(day)));
    // One at a time: a change still waiting when a newer one comes is dropped for it.
    waitForDesktop();
    controller->previousDay(previous);
    waitForDesktop();

    QCOMPARE(backend.calls.size(), 2);
    const QStringList expected{
        BingPictureManager::imageFilePath(folder.path(), text(day), {}),
        BingPictureManager::imageFilePath(folder.path(), text(day.addDays(-1)), {})};
    QCOMPARE(backend.lockScreenPictures, set ? expected : QStringList());
}

// The Pictures pane tells where the lock screen is not ours to set.
void StatusBarViewControllerTest::picturesPaneKnowsTheLockScreen()
{
    backend.lockScreenKind = WallpaperBackend::LockScreen::ShowsDesktopPicture;
    controller->launchPreferencesWindow(nullptr);
    QWidget *pane = controller->preferencesWindow()->panes().at(1)->paneView();
    auto *box = pane->findChild<QCheckBox *>(QStringLiteral("lockScreenCheckButton"));
    QVERIFY(box);
    QVERIFY(!box->isEnabled());
    QCOMPARE(box->toolTip(),
             QStringLiteral("This desktop's lock screen shows the desktop picture"));
}

void StatusBarViewControllerTest::oldDaysGoToTheTrash_data()
{
    QTest::addColumn<int>("keepDays");
    QTest::addColumn<bool>("trashed");
    QTest::newRow("a month") << 31 << true;
    QTest::newRow("forever") << 0 << false;
    QTest::newRow("a value not offered") << 10 << false;
}

// After a pass, and as soon as the choice changes, days older than it go to the trash; the day
// shown stays, and the earlier-day button no longer leads to a day that went.
void StatusBarViewControllerTest::oldDaysGoToTheTrash()
{
    QFETCH(int, keepDays);
    QFETCH(bool, trashed);
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                          QStringLiteral("/Trash");
    QDir(trash).removeRecursively();
    const QDate today = DateText::today();
    SharedPreferences::setString(Key::downloadedImagesStoragePath, folder.path());
    const QDate shown = today.addDays(-60);
    const QDate older = today.addDays(-70);
    const QDate recent = today.addDays(-3);
    // The remembered day is another one when it was edited by hand, or its jump failed.
    const QDate remembered = today.addDays(-80);
    for (const QDate day : {shown, older, recent, remembered})
        storeDay(day, {}, "{}");
    QVERIFY(controller->jumpToDate(text(shown)));
    SharedPreferences::setString(Key::currentSelectedImageDate, text(remembered));
    QVERIFY(previous->isEnabled());
    const auto stored = [this](QDate day) {
        return controller->pictureManager().isWallpaperStored(folder.path(), text(day), {});
    };

    // The cycle around the controller as the program has it; its moments never come here.
    StandInMoments moments(QDateTime::currentDateTime());
    DailyCycle cycle(*controller, *controller, controller->pictureManager(),
                     {moments.clock, moments.network, moments.sleep, moments.timeZone});

    // A pass with download off still ends with the folder kept to its age.
    SharedPreferences::setInt(Key::keepPicturesDays, keepDays);
    controller->downloadWallpapers();
    waitForIdle();
    // The moving runs off the main thread.
    QTRY_VERIFY(cycle.retention().isIdle());

    QCOMPARE(stored(older), !trashed);
    QVERIFY(stored(shown));
    QVERIFY(stored(remembered));
    QVERIFY(stored(recent));
    // The remembered day lies before the shown one too, so only a search tells the button.
    QVERIFY(previous->isEnabled());
    QCOMPARE(controller->previousDateString, text(trashed ? remembered : older));
    QCOMPARE(QFileInfo::exists(trash + QStringLiteral("/files/") + text(older) +
                               QStringLiteral(".json")),
             trashed);

    // A new choice acts at once, without waiting for a pass.
    if (trashed) {
        SharedPreferences::setInt(Key::keepPicturesDays, 0);
        const QDate lapsed = today.addDays(-40);
        // A day of the store, picture and info file: a lone picture is the user's.
        storeDay(lapsed, {}, "{}");
        SharedPreferences::setInt(Key::keepPicturesDays, 31);
        QTRY_VERIFY(!stored(lapsed));
        QVERIFY(stored(shown));
    }
    QDir(trash).removeRecursively();
}

int main(int argc, char *argv[])
{
    TestEnvironment environment;
    QApplication app(argc, argv);
    StatusBarViewControllerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_statusbarviewcontroller.moc"
