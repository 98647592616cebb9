#pragma once

#include "AppDelegate.h"
#include "GalleryWindowController.h"
#include "Popover.h"
#include "PopoverCommands.h"
#include "PopoverFeedback.h"
#include "PopoverFocusKeeper.h"
#include "ShownDayMarks.h"
#include "StatusBarViewController.h"
#include "ThumbnailLoader.h"

#include <QTimer>

#include <memory>

class DailyCycle;

namespace Ui {
class StatusBarPopoverView;
}

// The main interface: the popover with its controller and its feedback, the "All pictures"
// gallery (where the user's marks and the stored days are kept), and the application delegate. The
// popover's content view, with its outlets and actions, is made when the popover first opens. Owns
// all of it for the life of the process.
class MainInterface
{
public:
    explicit MainInterface(const StatusBarServices &services);
    ~MainInterface();
    MainInterface(const MainInterface &) = delete;
    MainInterface &operator=(const MainInterface &) = delete;

    // Start-up of each object: the tray icon, then the controller's daily cycle.
    void awakeFromNib();
    // The same in two steps, for a start that shows the icon before anything else: the icon
    // and its menu, then (at once or later) the controller's start and the first start's
    // welcome.
    void awakeStatusItem();
    void awakeController();
    // Deletes the popover's widgets (and its preview) while it is closed; they are made again
    // when it next opens. Runs by itself a while after the popover closes.
    void releasePopoverView();
    // How long a closed popover keeps its widgets.
    static constexpr int releaseAfterMs = 20000;

    // The popover follows `cycle` from now on: its status line, and the new day's notice
    // opening the popover. `cycle` must outlive the interface.
    void followDailyCycle(DailyCycle &cycle);

    Popover &popover() { return *popoverWindow; }
    StatusBarViewController &controller() { return *statusBarViewController; }
    AppDelegate &delegate() { return appDelegate; }
    PopoverCommands &commands() { return *popoverCommands; }
    PopoverFeedback &feedback() { return *popoverFeedback; }
    // None without the user's marks and the stored days in the services.
    ShownDayMarks *shownDayMarks() { return dayMarks.get(); }
    GalleryWindowController *gallery() { return galleryWindow.get(); }

private:
    // The popover's content with its outlets and actions; made when the popover first opens.
    QWidget *loadView();

    std::unique_ptr<Popover> popoverWindow;
    QTimer releaseTimer;
    std::unique_ptr<Ui::StatusBarPopoverView> view;
    std::unique_ptr<StatusBarViewController> statusBarViewController;
    std::unique_ptr<PopoverFeedback> popoverFeedback;
    std::unique_ptr<ShownDayMarks> dayMarks;
    std::unique_ptr<ThumbnailLoader> thumbnails;
    std::unique_ptr<GalleryWindowController> galleryWindow;
    // Whether this is the very first start, asked before start-up stores anything.
    bool firstStart = false;
    AppDelegate appDelegate;
    std::unique_ptr<PopoverCommands> popoverCommands;
    std::unique_ptr<PopoverFocusKeeper> focusKeeper;
};
