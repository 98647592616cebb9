#pragma once

#include "ActivationPolicy.h"
#include "ArchiveSettings.h"
#include "BingPictureManager.h"
#include "HttpClient.h"
#include "LoginItemService.h"
#include "NetworkStatus.h"
#include "PreviewLoader.h"
#include "SerialWorkQueue.h"
#include "WallpaperBackend.h"
#include "Workspace.h"

#include <QDateTime>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <memory>
#include <optional>

class PreferencesWindowController;

// What the controller works with, handed in by the program entry (or a test).
struct StatusBarServices
{
    HttpClient &httpClient;
    WallpaperBackend &wallpaperBackend;
    ActivationPolicy &activationPolicy;
    Workspace &workspace;
    LoginItemService &loginItems;
    ArchiveSettings archive = ArchiveSettings::fromBuild();
    // Whether the connection is metered; none: it never is.
    const NetworkStatus *network = nullptr;
};

// What the popover shows. The controller keeps it whether or not the popover's view exists yet,
// and puts it into the view once that is made.
struct PopoverState
{
    // The day shown, its description and its picture; all empty before the first jump.
    QString date;
    QString description;
    QString picturePath;
    // Whether the earlier and later days can be reached; unset until a jump has searched.
    std::optional<bool> previousEnabled;
    std::optional<bool> nextEnabled;
    // Whether the Today action is fetching; unset until the first one starts.
    std::optional<bool> fetching;

    // The quiet line under the description: what the last download pass did, or that one runs.
    struct Status
    {
        enum class Kind { None, Fetching, Updated, Unreachable, DownloadOff };
        Kind kind = Kind::None;
        // Updated: when the archive last answered; Unreachable: when the next try comes.
        QDateTime at;
        bool operator==(const Status &) const = default;
    };
    Status status;
    // The first start's welcome row is offered.
    bool welcome = false;
};

// What one download pass or Today action fetched, told when it has ended.
struct FetchReport
{
    // A download pass; false for the Today action.
    bool downloadPass = false;
    // It asked the archive (for a pass: automatic download was on and the folder known).
    bool queried = false;
    // Archive queries that got a complete answer.
    int answered = 0;
    // Days ("yyyy-MM-dd") whose picture it stored, in the order fetched.
    QStringList storedDays;
};

Q_DECLARE_METATYPE(FetchReport)

// The popover's controller: the hourly download pass, the day shown (its date, description,
// link and preview) and the steps to the nearest stored days before and after it, and the
// popover's other commands. The day shown is always the desktop picture of every screen.
class StatusBarViewController : public QObject
{
    Q_OBJECT

public:
    explicit StatusBarViewController(const StatusBarServices &services, QObject *parent = nullptr);
    ~StatusBarViewController() override;

    // Outlets into the popover's view; connected before awakeFromNib.
    QPushButton *previousDayButton() const { return previousDayButtonOutlet; }
    void setPreviousDayButton(QPushButton *button) { previousDayButtonOutlet = button; }
    QPushButton *todayButton() const { return todayButtonOutlet; }
    void setTodayButton(QPushButton *button) { todayButtonOutlet = button; }
    QPushButton *nextDayButton() const { return nextDayButtonOutlet; }
    void setNextDayButton(QPushButton *button) { nextDayButtonOutlet = button; }
    QLabel *dateTextField() const { return dateTextFieldOutlet; }
    void setDateTextField(QLabel *field) { dateTextFieldOutlet = field; }
    QPushButton *wallpaperInfoButton() const { return wallpaperInfoButtonOutlet; }
    void setWallpaperInfoButton(QPushButton *button) { wallpaperInfoButtonOutlet = button; }
    // The shown day's picture, decoded at the size of the label.
    QLabel *pictureView() const { return pictureViewOutlet; }
    void setPictureView(QLabel *view) { pictureViewOutlet = view; }
    // The status line, and the first start's welcome row.
    QLabel *statusTextField() const { return statusTextFieldOutlet; }
    void setStatusTextField(QLabel *field) { statusTextFieldOutlet = field; }
    QWidget *welcomeRow() const { return welcomeRowOutlet; }
    void setWelcomeRow(QWidget *row) { welcomeRowOutlet = row; }

    // The outlets are connected (the popover's view was made, possibly long after start-up):
    // shows what the controller holds.
    void viewDidLoad();
    // What the popover shows, or would show once it is made.
    const PopoverState &popoverState() const { return state; }

    // Start-up: activation policy, the hourly timer, the remembered day (or today), a pass.
    void awakeFromNib();
    // Queues a download pass; the hourly timer calls it.
    void downloadWallpapers();

    void logoClicked(QObject *sender);
    void previousDay(QObject *sender);
    void today(QObject *sender);
    void nextDay(QObject *sender);
    void wallpaperInfoButtonClicked(QObject *sender);
    void launchPreferencesWindow(QObject *sender);
    void quitApplication(QObject *sender);
    // The welcome row's buttons: turn the daily cycle on (download, change, launch at login)
    // and run a pass; or leave it off. Either way the row goes for good.
    void turnOn(QObject *sender);
    void notNow(QObject *sender);

    // What the status line tells; the download schedule keeps it.
    void setStatus(const PopoverState::Status &status);
    // Offers the welcome row, or takes it away.
    void setWelcomeShown(bool shown);
    // The neighbours of the day shown, searched again in the storage place as it is now.
    void refreshNeighbours();
    // Queues, after what is queued: the day shown in the storage place as it is now, else
    // today, else only its neighbours found again. For a change of folder or region.
    void showDayInCurrentPlace();
    bool isTodayActionPending() const { return todayActionsPending > 0; }
    // The text of a status line.
    static QString statusText(const PopoverState::Status &status);

    // Shows day `date` when it is stored: controls, remembered date, desktop picture and the
    // neighbours. False, with nothing changed, when it is not stored.
    bool jumpToDate(const QString &date);
    // Queues the Today action: fetch today and tomorrow's entry, then show today (or
    // yesterday).
    void jumpToToday();

    QString previousDateString;
    QString nextDateString;
    QString wallpaperInfoUrlString;

    const BingPictureManager &pictureManager() const { return *bingPictureManager; }
    // Decodes the preview off the main thread.
    const PreviewLoader &previewLoader() const { return previews; }
    SerialWorkQueue &workQueue() { return queue; }
    // The preferences window, once launchPreferencesWindow has made it.
    PreferencesWindowController *preferencesWindow() const
    {
        return preferencesWindowController.get();
    }

signals:
    // A download pass or Today action has ended (for observers such as tests).
    void workItemFinished();
    // popoverState() changed.
    void popoverStateChanged();
    // A download pass or Today action has ended, its jump included.
    void fetchFinished(const FetchReport &report);
    // downloadWallpapers queued a pass.
    void downloadQueued();
    // A download pass or Today action starts asking the archive.
    void fetchStarted(bool downloadPass);

private:
    struct StoragePlace
    {
        QString folder;
        QString region;
    };

    // The storage folder and region as the preferences give them; nothing when one is absent.
    static std::optional<StoragePlace> storagePlace();
    // The blocking part that fetches days `first` to `last` into the storage place, telling
    // `report` what it did, or none when there is no place.
    SerialWorkQueue::Blocking fetchDays(qsizetype first, qsizetype last,
                                        const std::shared_ptr<FetchReport> &report,
                                        const BingPictureManager::FetchOptions &options = {});
    // What a download pass fetches: no pictures on a metered connection unless allowed.
    BingPictureManager::FetchOptions passOptions() const;
    void findNeighbours(const QString &date, const QString &folder, const QString &region);
    // Moves the days older than "KeepPicturesDays" to the trash, never the shown or the
    // remembered one.
    void keepPictures();
    // Put the state into the outlets that are connected.
    void showDay();
    void showNeighbours();
    void showTodayButton();
    void showPreview();
    void previewLoaded(QImage image);
    void showStatusLine();
    void showWelcome();
    void showEmptyHint();

    QTimer timerTask;
    std::unique_ptr<BingPictureManager> bingPictureManager;
    std::unique_ptr<PreferencesWindowController> preferencesWindowController;

    QPointer<QPushButton> previousDayButtonOutlet;
    QPointer<QPushButton> todayButtonOutlet;
    QPointer<QPushButton> nextDayButtonOutlet;
    QPointer<QLabel> dateTextFieldOutlet;
    QPointer<QPushButton> wallpaperInfoButtonOutlet;
    QPointer<QLabel> pictureViewOutlet;
    QPointer<QLabel> statusTextFieldOutlet;
    QPointer<QWidget> welcomeRowOutlet;

    PopoverState state;
    int todayActionsPending = 0;
    StatusBarServices services;
    SerialWorkQueue queue;
    PreviewLoader previews;
    // The device pixel ratio the preview being decoded is for.
    qreal previewRatio = 1.0;
};
