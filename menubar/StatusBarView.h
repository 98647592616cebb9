#pragma once

#include "Popover.h"

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

#include <memory>
#include <optional>

// The tray icon and the popover under it. A left click on the icon opens the popover, the next
// click closes it; so does leaving for another application (a click there), or Esc. Right and
// middle clicks do nothing.
class StatusBarView : public QObject
{
    Q_OBJECT

public:
    StatusBarView(const QIcon &icon, std::unique_ptr<QSystemTrayIcon> item, Popover *popoverIn,
                  QObject *parent = nullptr);
    ~StatusBarView() override;

    // A press on the icon: opens the popover when it is closed, closes it when it is open.
    void mouseDown();
    // For an activation (a second start, the notification's "Show", the command line): opens
    // the popover under the icon when it is closed, at the same place every time (the top right
    // of the screen where the tray tells no place); an open one stays where it is and takes
    // the keyboard.
    void showPopover();

    bool isPopoverOpen() const { return popoverTransiencyMonitor.has_value(); }
    QSystemTrayIcon *item() const { return statusItem.get(); }

private:
    void open(const QRect &anchor);
    // Ends the watch for other applications and closes the popover.
    void closeFromMonitor();
    QRect iconRect() const;

    QIcon image;
    std::unique_ptr<QSystemTrayIcon> statusItem;
    QPointer<Popover> popover;
    // Connected exactly while the popover is open through this view.
    std::optional<QMetaObject::Connection> popoverTransiencyMonitor;
};
