#include "MainInterface.h"

#include "DailyCycle.h"
#include "DayMarks.h"
#include "FirstStart.h"
#include "ui_StatusBarPopoverView.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPixmapCache>
#include <QStyle>

MainInterface::MainInterface(const StatusBarServices &services)
    : popoverWindow(std::make_unique<Popover>()),
      statusBarViewController(std::make_unique<StatusBarViewController>(services)),
      popoverFeedback(std::make_unique<PopoverFeedback>(
          *statusBarViewController, *statusBarViewController, services.loginItems))
{
    if (services.marks && services.storedDays) {
        dayMarks = std::make_unique<ShownDayMarks>(*statusBarViewController, *services.marks,
                                                   *services.storedDays);
        // The user's own data is never lost silently: said once, in the popover.
        PopoverFeedback *feedback = popoverFeedback.get();
        QObject::connect(services.marks, &DayMarks::damagedFileKeptAside, feedback,
                         [feedback](const QString &keptAs) {
                             feedback->showNotice(QCoreApplication::translate(
                                                      "MainInterface",
                                                      "Favourites and hidden days could not be "
                                                      "read; the file was kept as %1")
                                                      .arg(QFileInfo(keptAs).fileName()));
                         });
        QObject::connect(services.marks, &DayMarks::saveFailed, feedback, [feedback] {
            feedback->showNotice(QCoreApplication::translate(
                "MainInterface", "Favourites and hidden days could not be saved"));
        });
        thumbnails = std::make_unique<ThumbnailLoader>(ThumbnailCache());
        galleryWindow = std::make_unique<GalleryWindowController>(GalleryServices{
            *statusBarViewController, services.workspace, *services.storedDays, *services.marks,
            *thumbnails, services.activationPolicy, services.archive.archiveOrigin});
        // The gallery marks the day shown wherever it changes.
        QObject::connect(statusBarViewController.get(),
                         &StatusBarViewController::popoverStateChanged, galleryWindow.get(),
                         &GalleryWindowController::shownDayChanged);
    }
    popoverWindow->setContentLoader([this] { return loadView(); });
    // A tray program is opened a few times a day: between the times, its popover holds no
    // widgets, fonts' glyphs or preview.
    releaseTimer.setSingleShot(true);
    releaseTimer.setInterval(releaseAfterMs);
    QObject::connect(&releaseTimer, &QTimer::timeout, popoverWindow.get(),
                     [this] { releasePopoverView(); });
    QObject::connect(popoverWindow.get(), &Popover::hidden, &releaseTimer,
                     qOverload<>(&QTimer::start));
    QObject::connect(popoverWindow.get(), &Popover::shown, &releaseTimer, &QTimer::stop);
    QObject::connect(popoverWindow.get(), &Popover::shown, popoverFeedback.get(),
                     &PopoverFeedback::notePopoverShown);
    QObject::connect(popoverWindow.get(), &Popover::hidden, popoverFeedback.get(),
                     &PopoverFeedback::dropSeenNotice);
    appDelegate.setPopover(popoverWindow.get());
    popoverCommands = std::make_unique<PopoverCommands>(*statusBarViewController, dayMarks.get(),
                                                        galleryWindow.get());
    popoverCommands->installKeys(popoverWindow.get());
    focusKeeper = std::make_unique<PopoverFocusKeeper>(popoverWindow.get());
}

MainInterface::~MainInterface()
{
    // The tray icon goes with the delegate, after the menu it shows.
    if (StatusBarView *statusBarView = appDelegate.statusBarView())
        statusBarView->item()->setContextMenu(nullptr);
}

namespace {

// A control's click runs `action` of `target` with the control as its sender.
template <typename Target>
void wireAction(QAbstractButton *control, Target *target, void (Target::*action)(QObject *))
{
    QObject::connect(control, &QAbstractButton::clicked, target,
                     [target, control, action] { (target->*action)(control); });
}

} // namespace

QWidget *MainInterface::loadView()
{
    view = std::make_unique<Ui::StatusBarPopoverView>();
    auto *content = new QWidget;
    view->setupUi(content);
    view->logoButton->setIcon(QIcon(QStringLiteral(":/Logo.svg")));
    // Our own arrows: the style's stand-ins are bitmaps whose first lookup loads every
    // image-format plugin, and an icon theme lookup scans the theme's folders; either costs the
    // first open about half its time.
    const bool rightToLeft = content->layoutDirection() == Qt::RightToLeft;
    const QIcon earlier(QStringLiteral(":/Previous.svg"));
    const QIcon later(QStringLiteral(":/Next.svg"));
    view->previousDayButton->setIcon(rightToLeft ? later : earlier);
    view->nextDayButton->setIcon(rightToLeft ? earlier : later);
    QFont titleFont = view->titleTextField->font();
    titleFont.setBold(true);
    view->titleTextField->setFont(titleFont);
    QFont dateFont = view->dateTextField->font();
    dateFont.setBold(true);
    dateFont.setPointSizeF(dateFont.pointSizeF() * 1.15);
    view->dateTextField->setFont(dateFont);
    // The status line is quiet: smaller, in the palette's placeholder colour.
    QFont statusFont = view->statusTextField->font();
    statusFont.setPointSizeF(statusFont.pointSizeF() * 0.9);
    view->statusTextField->setFont(statusFont);
    QPalette statusPalette = view->statusTextField->palette();
    statusPalette.setColor(QPalette::WindowText, statusPalette.color(QPalette::PlaceholderText));
    view->statusTextField->setPalette(statusPalette);

    StatusBarViewController *controller = statusBarViewController.get();
    controller->setPreviousDayButton(view->previousDayButton);
    controller->setTodayButton(view->todayButton);
    controller->setNextDayButton(view->nextDayButton);
    controller->setDateTextField(view->dateTextField);
    controller->setWallpaperInfoButton(view->wallpaperInfoButton);
    controller->setTitleTextField(view->titleTextField);
    controller->setPictureView(view->pictureView);
    PopoverFeedback *feedback = popoverFeedback.get();
    feedback->setStatusTextField(view->statusTextField);
    feedback->setWelcomeRow(view->welcomeRow);
    feedback->setPictureView(view->pictureView);

    wireAction(view->previousDayButton, controller, &StatusBarViewController::previousDay);
    wireAction(view->todayButton, controller, &StatusBarViewController::today);
    wireAction(view->nextDayButton, controller, &StatusBarViewController::nextDay);
    wireAction(view->wallpaperInfoButton, controller,
               &StatusBarViewController::wallpaperInfoButtonClicked);
    wireAction(view->logoButton, controller, &StatusBarViewController::logoClicked);
    wireAction(view->preferencesButton, controller,
               &StatusBarViewController::launchPreferencesWindow);
    wireAction(view->quitButton, controller, &StatusBarViewController::quitApplication);
    wireAction(view->turnOnButton, feedback, &PopoverFeedback::turnOn);
    wireAction(view->notNowButton, feedback, &PopoverFeedback::notNow);

    if (ShownDayMarks *marks = dayMarks.get()) {
        QIcon favourite(QStringLiteral(":/Favourite.svg"));
        favourite.addFile(QStringLiteral(":/FavouriteOn.svg"), {}, QIcon::Normal, QIcon::On);
        view->favouriteButton->setIcon(favourite);
        view->hideButton->setIcon(QIcon(QStringLiteral(":/Hide.svg")));
        view->favouriteButton->show();
        view->hideButton->show();
        marks->setFavouriteButton(view->favouriteButton);
        marks->setHideButton(view->hideButton);
        // The mark follows the click; the button shows what the marks then hold.
        wireAction(view->favouriteButton, marks, &ShownDayMarks::toggleFavourite);
        wireAction(view->hideButton, marks, &ShownDayMarks::toggleHidden);
    }

    if (GalleryWindowController *gallery = galleryWindow.get()) {
        view->galleryButton->setIcon(QIcon(QStringLiteral(":/Gallery.svg")));
        view->galleryButton->show();
        wireAction(view->galleryButton, gallery, &GalleryWindowController::showWindow);
    }

    controller->viewDidLoad();
    feedback->viewDidLoad();
    if (dayMarks)
        dayMarks->viewDidLoad();
    return content;
}

void MainInterface::releasePopoverView()
{
    if (popoverWindow->isShown())
        return;
    popoverWindow->releaseContent();
    view.reset();
    // The style's and the icons' pixmaps went with the widgets that used them.
    QPixmapCache::clear();
}

void MainInterface::awakeFromNib()
{
    awakeStatusItem();
    awakeController();
}

void MainInterface::awakeStatusItem()
{
    // Asked before start-up stores anything.
    firstStart = FirstStart::isFirstStart();
    appDelegate.awakeFromNib();
    // The icon's menu; a left click still opens and closes the popover.
    appDelegate.statusBarView()->item()->setContextMenu(popoverCommands->menu());
}

void MainInterface::awakeController()
{
    statusBarViewController->awakeFromNib();
    if (firstStart)
        FirstStart::welcome(*popoverFeedback, *appDelegate.statusBarView());
}

void MainInterface::followDailyCycle(DailyCycle &cycle)
{
    PopoverFeedback *feedback = popoverFeedback.get();
    feedback->showStatus(cycle.scheduler().status());
    QObject::connect(&cycle.scheduler(), &DownloadScheduler::statusChanged, feedback,
                     &PopoverFeedback::showStatus);
    // "Show" in the notification shows the day it announced and opens the popover, as a second
    // start of the application does.
    QObject::connect(&cycle.notifier(), &NewPictureNotifier::showRequested, feedback,
                     [this](const QString &date) {
                         statusBarViewController->jumpToDate(date);
                         if (StatusBarView *statusBarView = appDelegate.statusBarView())
                             statusBarView->showPopover();
                     });
}
