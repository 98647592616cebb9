#include "StatusBarViewController.h"

#include "AboutPreferencesViewController.h"
#include "ApplicationIcon.h"
#include "AttachedScreens.h"
#include "DailyCycleSwitches.h"
#include "DateText.h"
#include "DayDescription.h"
#include "DescriptionButton.h"
#include "GeneralPreferencesViewController.h"
#include "LargePictureRule.h"
#include "PictureCleanup.h"
#include "PicturePreferences.h"
#include "PicturesPreferencesViewController.h"
#include "PreferencesWindowController.h"
#include "SharedPreferences.h"
#include "StorageNames.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPixmap>
#include <QRegularExpression>
#include <QThread>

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
    : QObject(parent), bingPictureManager(std::make_unique<BingPictureManager>(
                           servicesIn.httpClient, servicesIn.wallpaperBackend, servicesIn.archive)),
      services(servicesIn)
{
    connect(&queue, &SerialWorkQueue::idle, this, &StatusBarViewController::workItemFinished);
    connect(&previews, &PreviewLoader::loaded, this,
            [this](const QString &, const QImage &image) { previewLoaded(image); });
    // Quitting while a pass runs stops its requests instead of waiting for them.
    connect(qApp, &QCoreApplication::aboutToQuit, &queue, &SerialWorkQueue::shutdown);
    // The folder keeps the age the user chose: after every pass, and as soon as it changes.
    connect(this, &StatusBarViewController::fetchFinished, this,
            &StatusBarViewController::keepPictures);
    connect(&SharedPreferences::changes(), &PreferenceChanges::changed, this,
            [this](const QString &key) {
                if (key == SharedPreferences::Key::keepPicturesDays)
                    keepPictures();
            });
}

StatusBarViewController::~StatusBarViewController()
{
    queue.shutdown();
}

void StatusBarViewController::awakeFromNib()
{
    services.activationPolicy.setActivationPolicy(
        SharedPreferences::boolValue(SharedPreferences::Key::willDisplayIconInDock)
            ? ActivationPolicy::Regular
            : ActivationPolicy::Accessory);

    timerTask.setInterval(3600s);
    timerTask.setSingleShot(false);
    // A coarse timer: an hourly pass need not wake the system on the millisecond.
    timerTask.setTimerType(Qt::VeryCoarseTimer);
    connect(&timerTask, &QTimer::timeout, this, &StatusBarViewController::downloadWallpapers);
    timerTask.start();

    if (const auto remembered =
            SharedPreferences::stringValue(SharedPreferences::Key::currentSelectedImageDate))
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
    showStatusLine();
    showWelcome();
    showEmptyHint();
}

void StatusBarViewController::downloadWallpapers()
{
    auto report = std::make_shared<FetchReport>();
    report->downloadPass = true;
    // Whether the pass got past its first step, for its last one.
    auto downloading = std::make_shared<bool>(false);
    emit downloadQueued();
    queue.submit(
        [this, downloading, report]() -> SerialWorkQueue::Blocking {
            if (!SharedPreferences::boolValue(SharedPreferences::Key::willAutoDownloadNewImages))
                return {};
            *downloading = true;
            return fetchDays(-1, bingPictureManager->pastWallpapersRange, report, passOptions());
        },
        [this, downloading, report] {
            bool jumped = false;
            if (*downloading &&
                SharedPreferences::boolValue(SharedPreferences::Key::willAutoChangeWallpaper))
                jumped = jumpToDate(DateText::fromDate(DateText::today()));
            // Days that the pass stored may lie next to the day shown.
            if (!jumped)
                refreshNeighbours();
            emit fetchFinished(*report);
        });
}

void StatusBarViewController::jumpToToday()
{
    auto report = std::make_shared<FetchReport>();
    // The button tells from the click on, also while the action waits behind a pass.
    ++todayActionsPending;
    state.fetching = true;
    showTodayButton();
    queue.submit([this, report]() -> SerialWorkQueue::Blocking { return fetchDays(-1, 0, report); },
                 [this, report] {
                     const QDate today = DateText::today();
                     if (!jumpToDate(DateText::fromDate(today)))
                         jumpToDate(DateText::fromDate(today.addDays(-1)));
                     state.fetching = --todayActionsPending > 0;
                     showTodayButton();
                     emit fetchFinished(*report);
                 });
}

std::optional<StatusBarViewController::StoragePlace> StatusBarViewController::storagePlace()
{
    const auto folder =
        SharedPreferences::stringValue(SharedPreferences::Key::downloadedImagesStoragePath);
    if (!folder || !StorageNames::isUsableFolder(*folder))
        return std::nullopt;
    const auto region =
        SharedPreferences::stringValue(SharedPreferences::Key::currentSelectedBingRegion);
    if (!region)
        return std::nullopt;
    return StoragePlace{*folder, *region};
}

SerialWorkQueue::Blocking
StatusBarViewController::fetchDays(qsizetype first, qsizetype last,
                                   const std::shared_ptr<FetchReport> &report,
                                   const BingPictureManager::FetchOptions &options)
{
    const auto place = storagePlace();
    if (!place)
        return {};
    report->queried = true;
    emit fetchStarted(report->downloadPass);
    BingPictureManager *manager = bingPictureManager.get();
    BingPictureManager::FetchOptions fetchOptions = options;
    // The screens of this moment: a screen attached since the last pass counts.
    fetchOptions.largePicture = LargePictureRule::wantsLargePicture(
        PicturePreferences::pictureSize(), AttachedScreens::devicePixelSizes());
    // The report is only touched here until the blocking part has ended.
    return [manager, place = *place, first, last, fetchOptions, report] {
        BingPictureManager::removeStaleTemporaryFiles(place.folder);
        for (qsizetype index = first; index <= last; ++index) {
            // Quitting stops the pass between two days.
            if (QThread::currentThread()->isInterruptionRequested())
                return;
            const BingPictureManager::FetchOutcome outcome =
                manager->fetchWallpaper(place.folder, index, place.region, fetchOptions);
            if (outcome.answered)
                ++report->answered;
            if (outcome.pictureStored)
                report->storedDays.append(outcome.date);
        }
    };
}

BingPictureManager::FetchOptions StatusBarViewController::passOptions() const
{
    BingPictureManager::FetchOptions options;
    // A metered connection costs by the byte: the answers only, unless pictures are allowed.
    if (services.network && services.network->isMetered() &&
        !SharedPreferences::boolValue(Key::willDownloadOnMetered))
        options.downloadPicture = false;
    return options;
}

bool StatusBarViewController::jumpToDate(const QString &date)
{
    const auto place = storagePlace();
    if (!place)
        return false;
    const QString &folder = place->folder;
    const QString &region = place->region;
    if (!bingPictureManager->isWallpaperStored(folder, date, region))
        return false;

    const WallpaperInfo info = bingPictureManager->readWallpaperInfo(folder, date, region);
    state.description = DayDescription::descriptionFor(info.copyright);
    wallpaperInfoUrlString = info.copyrightLink;
    state.date = date;
    state.picturePath = BingPictureManager::imageFilePath(folder, date, region);
    showDay();
    SharedPreferences::setString(SharedPreferences::Key::currentSelectedImageDate, date);
    bingPictureManager->setWallpaper(
        folder, date, region,
        {SharedPreferences::boolValue(SharedPreferences::Key::willChangeLockScreen)});
    findNeighbours(date, folder, region);
    return true;
}

void StatusBarViewController::keepPictures()
{
    const auto place = storagePlace();
    if (!place)
        return;
    QStringList keptDays{state.date};
    if (const auto remembered =
            SharedPreferences::stringValue(SharedPreferences::Key::currentSelectedImageDate))
        keptDays.append(*remembered);
    const QStringList moved = PictureCleanup::moveOldDaysToTrash(
        place->folder, PicturePreferences::keepPicturesDays(), DateText::today(), keptDays);
    // The earlier day behind the button may have gone.
    if (!moved.isEmpty() && !state.date.isEmpty())
        findNeighbours(state.date, place->folder, place->region);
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
            if (bingPictureManager->isWallpaperStored(folder, candidate, region)) {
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
    if (const auto place = storagePlace())
        findNeighbours(state.date, place->folder, place->region);
}

void StatusBarViewController::showDayInCurrentPlace()
{
    queue.submit({}, [this] {
        const auto place = storagePlace();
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

void StatusBarViewController::setStatus(const PopoverState::Status &status)
{
    if (state.status == status)
        return;
    state.status = status;
    showStatusLine();
}

void StatusBarViewController::setWelcomeShown(bool shown)
{
    state.welcome = shown;
    showWelcome();
}

void StatusBarViewController::showDay()
{
    if (!state.date.isEmpty()) {
        if (wallpaperInfoButtonOutlet)
            DescriptionButton::show(wallpaperInfoButtonOutlet, state.description);
        if (dateTextFieldOutlet)
            dateTextFieldOutlet->setText(state.date);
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

void StatusBarViewController::previewLoaded(QImage image)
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

void StatusBarViewController::showStatusLine()
{
    if (statusTextFieldOutlet) {
        const QString text = statusText(state.status);
        statusTextFieldOutlet->setText(text);
        statusTextFieldOutlet->setVisible(!text.isEmpty());
    }
    emit popoverStateChanged();
}

QString StatusBarViewController::statusText(const PopoverState::Status &status)
{
    using Kind = PopoverState::Status::Kind;
    // Hours and minutes as the user's locale writes them; the C locale's short form has seconds.
    QString format = QLocale().timeFormat(QLocale::ShortFormat);
    format.remove(QRegularExpression(QStringLiteral("[:.]?s{1,2}")));
    const QString time = QLocale().toString(status.at.time(), format.trimmed());
    switch (status.kind) {
    case Kind::Fetching:
        return tr("Fetching…");
    case Kind::Updated:
        return tr("Updated %1").arg(time);
    case Kind::Unreachable:
        return tr("Can't reach the picture archive — next try %1").arg(time);
    case Kind::DownloadOff:
        return tr("Automatic download is off");
    case Kind::None:
        break;
    }
    return {};
}

void StatusBarViewController::showWelcome()
{
    if (welcomeRowOutlet) {
        const bool wasShown = !welcomeRowOutlet->isHidden();
        welcomeRowOutlet->setVisible(state.welcome);
        // An open popover gives the row's room back at once.
        QWidget *window = welcomeRowOutlet->window();
        if (wasShown && !state.welcome && window->isVisible())
            window->adjustSize();
    }
    emit popoverStateChanged();
}

void StatusBarViewController::showEmptyHint()
{
    // Before any day is shown the preview says what brings one, rather than stay an empty box.
    if (state.date.isEmpty() && pictureViewOutlet)
        pictureViewOutlet->setText(tr("No picture yet.\nToday ! fetches today's picture."));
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
    const auto folder =
        SharedPreferences::stringValue(SharedPreferences::Key::downloadedImagesStoragePath);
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

void StatusBarViewController::turnOn(QObject *)
{
    // As the General pane's boxes turn them: each stored, launch at login also registered.
    DailyCycleSwitches::setLaunchOnSystemStartup(services.loginItems, true);
    DailyCycleSwitches::setAutoDownload(true);
    DailyCycleSwitches::setAutoChangeWallpaper(true);
    setWelcomeShown(false);
    downloadWallpapers();
}

void StatusBarViewController::notNow(QObject *)
{
    // The default, now stored: the next start is no first start and offers no row.
    DailyCycleSwitches::setAutoDownload(false);
    setWelcomeShown(false);
}
