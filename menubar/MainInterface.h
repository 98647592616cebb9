#pragma once

#include "AppDelegate.h"
#include "NewPictureNotifier.h"
#include "Popover.h"
#include "PopoverCommands.h"
#include "PopoverFocusKeeper.h"
#include "StatusBarViewController.h"

#include <memory>

namespace Ui {
class StatusBarPopoverView;
}

// The main interface: the popover with its controller, and the application delegate. The
// popover's content view, with its outlets and actions, is made when the popover first opens.
// Owns all of it for the life of the process.
class MainInterface
{
public:
    explicit MainInterface(const StatusBarServices &services);
    ~MainInterface();
    MainInterface(const MainInterface &) = delete;
    MainInterface &operator=(const MainInterface &) = delete;

    // Start-up of each object: the tray icon, then the controller's daily cycle.
    void awakeFromNib();

    Popover &popover() { return *popoverWindow; }
    StatusBarViewController &controller() { return *statusBarViewController; }
    AppDelegate &delegate() { return appDelegate; }
    PopoverCommands &commands() { return *popoverCommands; }
    NewPictureNotifier &notifier() { return *newPictureNotifier; }

private:
    // The popover's content with its outlets and actions; made when the popover first opens.
    QWidget *loadView();

    std::unique_ptr<Popover> popoverWindow;
    std::unique_ptr<Ui::StatusBarPopoverView> view;
    std::unique_ptr<StatusBarViewController> statusBarViewController;
    AppDelegate appDelegate;
    std::unique_ptr<PopoverCommands> popoverCommands;
    std::unique_ptr<PopoverFocusKeeper> focusKeeper;
    std::unique_ptr<NewPictureNotifier> newPictureNotifier;
};
