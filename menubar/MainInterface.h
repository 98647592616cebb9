#pragma once

#include "AppDelegate.h"
#include "Popover.h"
#include "StatusBarViewController.h"

#include <memory>

namespace Ui {
class StatusBarPopoverView;
}

// The main interface: the popover with its content view and controller, and the application
// delegate, with outlets and actions connected. Owns all of it for the life of the process.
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

private:
    std::unique_ptr<Popover> popoverWindow;
    std::unique_ptr<Ui::StatusBarPopoverView> view;
    std::unique_ptr<StatusBarViewController> statusBarViewController;
    AppDelegate appDelegate;
};
