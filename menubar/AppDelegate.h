#pragma once

#include "Popover.h"
#include "StatusBarView.h"

#include <QObject>
#include <QPointer>

// The application's delegate: once the interface is loaded it puts the icon in the tray.
class AppDelegate : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Popover *popover() const { return popoverOutlet; }
    void setPopover(Popover *popoverIn) { popoverOutlet = popoverIn; }

    // Creates the tray icon "StatusBarIcon" and its view over the popover.
    void awakeFromNib();

    // The view made by awakeFromNib (a child of the delegate); null before.
    StatusBarView *statusBarView() const { return view; }

private:
    QPointer<Popover> popoverOutlet;
    QPointer<StatusBarView> view;
};
