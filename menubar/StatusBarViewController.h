#pragma once

#include "ActivationPolicy.h"
#include "ArchiveSettings.h"
#include "BingPictureManager.h"
#include "DayNavigator.h"
#include "DownloadPass.h"
#include "HttpClient.h"
#include "LoginItemService.h"
#include "NetworkStatus.h"
#include "PassRunner.h"
#include "PopoverState.h"
#include "PreviewLoader.h"
#include "SerialWorkQueue.h"
#include "WallpaperBackend.h"
#include "Workspace.h"

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class DayMarks;
class PreferencesWindowController;
class StoredDayIndex;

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
    // The user's favourite and hidden days, and every stored day of the storage place; none:
    // no day is marked (nothing is offered to mark them either).
    DayMarks *marks = nullptr;
    StoredDayIndex *storedDays = nullptr;
};

// The popover's controller: the hourly download pass, the day shown (its date, description,
// link and preview) and the steps to the nearest stored days before and after it, and the
// popover's other commands. The day shown is always the desktop picture of every screen. It
// runs the passes and Today actions for the daily cycle (PassRunner) and shows the days that
// the cycle's parts ask for (DayNavigator).
class StatusBarViewController : public PassRunner, public DayNavigator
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
    // The shown day's title, above its description; hidden when the day has none.
    QLabel *titleTextField() const { return titleTextFieldOutlet; }
    void setTitleTextField(QLabel *field) { titleTextFieldOutlet = field; }
    // The shown day's picture, decoded at the size of the label.
    QLabel *pictureView() const { return pictureViewOutlet; }
    void setPictureView(QLabel *view) { pictureViewOutlet = view; }

    // The outlets are connected (the popover's view was made, possibly long after start-up):
    // shows what the controller holds.
    void viewDidLoad();
    // What the popover shows, or would show once it is made.
    const PopoverState &popoverState() const { return state; }

    // Start-up: activation policy, the hourly timer, the remembered day (or today), a pass.
    void awakeFromNib();
    // Queues a download pass; the hourly timer calls it.
    void downloadWallpapers() override;
    // Queues a download pass that runs whatever "WillAutoDownloadNewImages" says, as a user who
    // asks for one expects; `finished` gets its report once it has ended (after fetchFinished).
    void refresh(std::function<void(const FetchReport &)> finished);

    void logoClicked(QObject *sender);
    void previousDay(QObject *sender);
    void today(QObject *sender);
    void nextDay(QObject *sender);
    void wallpaperInfoButtonClicked(QObject *sender);
    void launchPreferencesWindow(QObject *sender);
    void quitApplication(QObject *sender);

    // Shows day `date` when it is stored: controls, remembered date, desktop picture and the
    // neighbours. False, with nothing changed, when it is not stored.
    bool jumpToDate(const QString &date) override;
    // Queues the Today action: fetch today and tomorrow's entry, then show today (or
    // yesterday).
    void jumpToToday() override;

    QString shownDay() const override { return state.date; }
    bool showTodayAutomatically() override;
    void showDayInCurrentPlace() override;
    void refreshNeighbours() override;
    bool isPassWaiting() const override { return waitingPasses > 0; }
    bool isPassRunning() const override { return passRunning; }
    bool isTodayActionPending() const override { return todayActionsPending > 0; }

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
    // popoverState() changed.
    void popoverStateChanged();
    // downloadWallpapers queued a pass (for observers such as tests).
    void downloadQueued();

private:
    // Whether a pass that stored `report`'s days shows today afterwards: with automatic change;
    // while a shuffle is chosen, only when today's picture has just come.
    bool showsTodayAfter(const FetchReport &report) const;
    bool isHidden(const QString &date, const QString &region) const;
    void queuePass(bool whateverTheSwitch, std::function<void(const FetchReport &)> finished);
    // Tells that `pass` starts and hands back its blocking part, which fills `report`.
    SerialWorkQueue::Blocking fetch(const DownloadPass &pass,
                                    const std::shared_ptr<FetchReport> &report);
    void findNeighbours(const QString &date, const QString &folder, const QString &region);
    // Put the state into the outlets that are connected.
    void showDay();
    void showNeighbours();
    void showTodayButton();
    void showPreview();
    void showLoadedPreview(QImage image);

    QTimer timerTask;
    std::unique_ptr<BingPictureManager> bingPictureManager;
    std::unique_ptr<PreferencesWindowController> preferencesWindowController;

    QPointer<QPushButton> previousDayButtonOutlet;
    QPointer<QPushButton> todayButtonOutlet;
    QPointer<QPushButton> nextDayButtonOutlet;
    QPointer<QLabel> dateTextFieldOutlet;
    QPointer<QPushButton> wallpaperInfoButtonOutlet;
    QPointer<QLabel> titleTextFieldOutlet;
    QPointer<QLabel> pictureViewOutlet;

    PopoverState state;
    int waitingPasses = 0;
    bool passRunning = false;
    int todayActionsPending = 0;
    StatusBarServices services;
    SerialWorkQueue queue;
    PreviewLoader previews;
    // The device pixel ratio the preview being decoded is for.
    qreal previewRatio = 1.0;
};
