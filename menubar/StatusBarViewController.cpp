#include "StatusBarViewController.h"

#include "AboutPreferencesViewController.h"
#include "ApplicationIcon.h"
#include "AttachedScreens.h"
#include "DateText.h"
#include "DayDescription.h"
#include "DayMarks.h"
#include "DescriptionButton.h"
#include "GeneralPreferencesViewController.h"
#include "PicturePreferences.h"
#include "PicturesPreferencesViewController.h"
#include "PreferencesWindowController.h"
#include "SharedPreferences.h"
#include "StoragePlace.h"

#include <QCoreApplication>
#include <QPixmap>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;
using Key = SharedPreferences::Key;

namespace {

// The farthest a neighbour is looked for, in days either way.
constexpr int neighbourSearchDays = 365;

} // namespace

StatusBarViewController::StatusBarViewController(const StatusBarServices &servicesIn,
                                                 QObject *parent)
    : PassRunner(parent),
      bingPictureManager(std::make_unique<BingPictureManager>(
          servicesIn.httpClient, servicesIn.wallpaperBackend, servicesIn.archive)),
      services(servicesIn)
{
    connect(&previews, &PreviewLoader::loaded, this,
            [this](const QString &, const QImage &image) { showLoadedPreview(image); });
    // Quitting while a pass runs stops its requests instead of waiting for them.
    connect(qApp, &QCoreApplication::aboutToQuit, &queue, &SerialWorkQueue::shutdown);
}

StatusBarViewController::~StatusBarViewController()
{
    queue.shutdown();
}

void StatusBarViewController::awakeFromNib()
{
    services.activationPolicy.setActivationPolicy(
        SharedPreferences::boolValue(Key::willDisplayIconInDock) ? ActivationPolicy::Regular
                                                                 : ActivationPolicy::Accessory);

    timerTask.setInterval(3600s);
    timerTask.setSingleShot(false);
    // A coarse timer: an hourly pass need not wake the system on the millisecond.
    timerTask.setTimerType(Qt::VeryCoarseTimer);
    connect(&timerTask, &QTimer::timeout, this, &StatusBarViewController::downloadWallpapers);
    timerTask.start();

    // A remembered value that is no date (edited by hand) counts as none.
    const auto remembered = SharedPreferences::stringValue(Key::currentSelectedImageDate);
    if (remembered && DateText::toDate(*remembered).isValid())
        jumpToDate(*remembered);
    else
        jumpToToday();

    downloadWallpapers();
}

void StatusBarViewController::viewDidLoad()
{
    showDay();
    showNeighbours();
    showTodayButton();
}

void StatusBarViewController::downloadWallpapers()
{
    queuePass(false, {});
}

void StatusBarViewController::refresh(std::function<void(const FetchReport &)> finished)
{
    queuePass(true, std::move(finished));
}

void StatusBarViewController::queuePass(bool whateverTheSwitch,
                                        std::function<void(const FetchReport &)> finished)
{
    auto report = std::make_shared<FetchReport>();
    report->downloadPass = true;
    // Whether the pass got past its first step, for its last one.
    auto downloading = std::make_shared<bool>(false);
    ++waitingPasses;
    emit downloadQueued();
    queue.submit(
        [this, downloading, report, whateverTheSwitch]() -> SerialWorkQueue::Blocking {
            --waitingPasses;
            passRunning = true;
            if (!whateverTheSwitch && !SharedPreferences::boolValue(Key::willAutoDownloadNewImages))
                return {};
            *downloading = true;
            const auto place = StoragePlace::current();
            if (!place)
                return {};
            const bool metered = services.network && services.network->isMetered();
            return fetch(DownloadPass::forAllDays(*place, bingPictureManager->pastWallpapersRange,
                                                  metered, AttachedScreens::devicePixelSizes()),
                         report);
        },
        [this, downloading, report, finished = std::move(finished)] {
            bool jumped = false;
            if (*downloading && showsTodayAfter(*report))
                jumped = showTodayAutomatically();
            // Days that the pass stored may lie next to the day shown.
            if (!jumped)
                refreshNeighbours();
            passRunning = false;
            emit fetchFinished(*report);
            if (finished)
                finished(*report);
        });
}

void StatusBarViewController::jumpToToday()
{
    auto report = std::make_shared<FetchReport>();
    // The button tells from the click on, also while the action waits behind a pass.
    ++todayActionsPending;
    state.fetching = true;
    showTodayButton();
    queue.submit(
        [this, report]() -> SerialWorkQueue::Blocking {
            const auto place = StoragePlace::current();
            if (!place)
                return {};
            return fetch(DownloadPass::forToday(*place, AttachedScreens::devicePixelSizes()),
                         report);
        },
        [this, report] {
            const QDate today = DateText::today();
            if (!jumpToDate(DateText::fromDate(today)))
                jumpToDate(DateText::fromDate(today.addDays(-1)));
            state.fetching = --todayActionsPending > 0;
            showTodayButton();
            emit fetchFinished(*report);
        });
}

bool StatusBarViewController::showsTodayAfter(const FetchReport &report) const
{
    if (!SharedPreferences::boolValue(Key::willAutoChangeWallpaper))
        return false;
    // A shuffled day stays until its next turn, or until a new day arrives.
    return PicturePreferences::changePicture() == PicturePreferences::ChangePicture::WithNewDay ||
           report.storedDays.contains(DateText::fromDate(DateText::today()));
}

bool StatusBarViewController::showTodayAutomatically()
{
    const QString today = DateText::fromDate(DateText::today());
    const auto place = StoragePlace::current();
    if (place && isHidden(today, place->region))
        return false;
    return jumpToDate(today);
}

bool StatusBarViewController::isHidden(const QString &date, const QString &region) const
{
    return services.marks && services.marks->isHidden(date, region);
}

SerialWorkQueue::Blocking StatusBarViewController::fetch(const DownloadPass &pass,
                                                         const std::shared_ptr<FetchReport> &report)
{
    report->queried = true;
    emit fetchStarted(report->downloadPass);
    BingPictureManager *manager = bingPictureManager.get();
    // The report is only touched there until the blocking part has ended.
    return [manager, pass, report] {
        pass.run(*manager, *report);
    };
}

bool StatusBarViewController::jumpToDate(const QString &date)
{
    const auto place = StoragePlace::current();
    if (!place)
        return false;
    const QString &folder = place->folder;
    const QString &region = place->region;
    if (!bingPictureManager->isWallpaperStored(folder, date, region))
        return false;

    const WallpaperInfo info = bingPictureManager->readWallpaperInfo(folder, date, region);
    state.description = DayDescription::descriptionFor(info.copyright);
    state.title = DayDescription::titleFor(info.title);
    wallpaperInfoUrlString = info.copyrightLink;
    state.date = date;
    state.picturePath = BingPictureManager::imageFilePath(folder, date, region);
    showDay();
    // Read before the remembered day goes to the file: a read meanwhile waits for the write.
    const bool lockScreen = SharedPreferences::boolValue(Key::willChangeLockScreen);
    SharedPreferences::setStringSoon(Key::currentSelectedImageDate, date);
    bingPictureManager->setWallpaper(folder, date, region, {lockScreen});
    findNeighbours(date, folder, region);
    return true;
}

void StatusBarViewController::findNeighbours(const QString &date, const QString &folder,
                                             const QString &region)
{
    const QDate day = DateText::toDate(date);
    if (!day.isValid())
        return;
    // Calendar days: the day after a 23-hour or 25-hour day is neither skipped nor repeated.
    const auto search = [&](QString &found, int direction) {
        for (int k = 1; k <= neighbourSearchDays; ++k) {
            const QString candidate = DateText::fromDate(day.addDays(direction * k));
            // The marks are in memory; the stored file is asked of the disk.
            if (!isHidden(candidate, region) &&
                bingPictureManager->isWallpaperStored(folder, candidate, region)) {
                found = candidate;
                return true;
            }
        }
        return false;
    };
    state.previousEnabled = search(previousDateString, -1);
    state.nextEnabled = search(nextDateString, +1);
    showNeighbours();
}

void StatusBarViewController::refreshNeighbours()
{
    if (state.date.isEmpty())
        return;
    if (const auto place = StoragePlace::current())
        findNeighbours(state.date, place->folder, place->region);
}

void StatusBarViewController::showDayInCurrentPlace()
{
    queue.submit({}, [this] {
        const auto place = StoragePlace::current();
        if (!place)
            return;
        const QString shown = state.date;
        // The day shown is already this place's (the pass jumped to it): only its neighbours
        // may be new.
        if (!shown.isEmpty() &&
            state.picturePath ==
                BingPictureManager::imageFilePath(place->folder, shown, place->region) &&
            bingPictureManager->isWallpaperStored(place->folder, shown, place->region)) {
            refreshNeighbours();
            return;
        }
        if (!shown.isEmpty() && jumpToDate(shown))
            return;
        if (jumpToDate(DateText::fromDate(DateText::today())))
            return;
        refreshNeighbours();
    });
}

void StatusBarViewController::showDay()
{
    if (!state.date.isEmpty()) {
        if (wallpaperInfoButtonOutlet)
            DescriptionButton::show(wallpaperInfoButtonOutlet, state.description);
        if (dateTextFieldOutlet)
            dateTextFieldOutlet->setText(state.date);
        if (titleTextFieldOutlet) {
            // One line as wide as the picture at most; the whole title in its tooltip.
            QLabel *title = titleTextFieldOutlet;
            title->setText(title->fontMetrics().elidedText(state.title, Qt::ElideRight,
                                                           title->maximumWidth()));
            title->setToolTip(state.title);
            title->setAccessibleName(state.title);
            title->setVisible(!state.title.isEmpty());
        }
        // A screen reader names the picture by what it shows.
        if (pictureViewOutlet)
            pictureViewOutlet->setAccessibleName(
                state.description.isEmpty() ? tr("Picture of the day") : state.description);
        showPreview();
    }
    emit popoverStateChanged();
}

void StatusBarViewController::showNeighbours()
{
    if (state.previousEnabled && previousDayButtonOutlet)
        previousDayButtonOutlet->setEnabled(*state.previousEnabled);
    if (state.nextEnabled && nextDayButtonOutlet)
        nextDayButtonOutlet->setEnabled(*state.nextEnabled);
    emit popoverStateChanged();
}

void StatusBarViewController::showTodayButton()
{
    if (state.fetching && todayButtonOutlet) {
        todayButtonOutlet->setEnabled(!*state.fetching);
        todayButtonOutlet->setText(*state.fetching ? tr("Fetching...") : tr("Today !"));
    }
    emit popoverStateChanged();
}

void StatusBarViewController::showPreview()
{
    QLabel *view = pictureViewOutlet;
    if (!view)
        return;
    previewRatio = view->devicePixelRatioF();
    previews.load(state.picturePath, view->size() * previewRatio);
}

void StatusBarViewController::showLoadedPreview(QImage image)
{
    QLabel *view = pictureViewOutlet;
    if (!view)
        return;
    if (image.isNull()) {
        view->clear();
        return;
    }
    image.setDevicePixelRatio(previewRatio);
    view->setPixmap(QPixmap::fromImage(std::move(image)));
}

void StatusBarViewController::previousDay(QObject *)
{
    jumpToDate(previousDateString);
}

void StatusBarViewController::today(QObject *)
{
    jumpToToday();
}

void StatusBarViewController::nextDay(QObject *)
{
    jumpToDate(nextDateString);
}

void StatusBarViewController::logoClicked(QObject *)
{
    const auto folder = SharedPreferences::stringValue(Key::downloadedImagesStoragePath);
    if (!folder)
        return;
    services.workspace.openFile(*folder);
}

void StatusBarViewController::wallpaperInfoButtonClicked(QObject *)
{
    const QUrl url =
        DayDescription::infoLinkFor(wallpaperInfoUrlString, services.archive.archiveOrigin);
    if (url.isEmpty())
        return;
    services.workspace.openUrl(url);
}

void StatusBarViewController::launchPreferencesWindow(QObject *)
{
    if (!preferencesWindowController) {
        ApplicationIcon::install();
        std::vector<std::unique_ptr<PreferencePane>> panes;
        panes.push_back(std::make_unique<GeneralPreferencesViewController>(
            services.activationPolicy, services.loginItems, services.workspace));
        panes.push_back(std::make_unique<PicturesPreferencesViewController>(
            services.wallpaperBackend.lockScreen()));
        panes.push_back(std::make_unique<AboutPreferencesViewController>(services.workspace));
        preferencesWindowController = std::make_unique<PreferencesWindowController>(
            std::move(panes), tr("Lumivale Preferences"), services.activationPolicy);
    }
    // Shows the window in front and activates it, which brings the application forward.
    preferencesWindowController->showWindow(preferencesWindowController.get());
}

void StatusBarViewController::quitApplication(QObject *)
{
    QCoreApplication::quit();
}
