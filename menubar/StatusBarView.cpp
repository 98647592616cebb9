#include "StatusBarView.h"

#include <QCursor>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcTray, "lumivale.tray", QtWarningMsg)
#include <QGuiApplication>
#include <QScreen>

StatusBarView::StatusBarView(const QIcon &icon, std::unique_ptr<QSystemTrayIcon> item,
                             Popover *popoverIn, QObject *parent)
    : QObject(parent), image(icon), statusItem(std::move(item)), popover(popoverIn)
{
    statusItem->setIcon(image);
    statusItem->setToolTip(QStringLiteral("Lumivale"));
    connect(statusItem.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                qCDebug(lcTray) << "activated" << reason << "open" << isPopoverOpen();
                // Every left press counts, also the second of a quick pair that the tray reports
                // as a double click.
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                    mouseDown();
            });
    // Esc goes the way a click elsewhere goes, so the view always knows whether it is open.
    connect(popover, &Popover::closeRequested, this, [this] {
        if (popoverTransiencyMonitor)
            closeFromMonitor();
    });
    // Without a tray now, Qt docks the icon as soon as one appears.
    statusItem->show();
}

StatusBarView::~StatusBarView()
{
    if (popoverTransiencyMonitor)
        disconnect(*popoverTransiencyMonitor);
}

void StatusBarView::mouseDown()
{
    if (popoverTransiencyMonitor) {
        closeFromMonitor();
        return;
    }
    open(iconRect());
}

void StatusBarView::showPopover()
{
    if (popoverTransiencyMonitor) {
        // Open: it stays where it hangs and takes the keyboard. Hanging it from its own
        // geometry would move it (down or up, and a pixel to the left) at every activation.
        popover->raise();
        popover->activateWindow();
        return;
    }
    QRect anchor = statusItem->geometry();
    if (!anchor.isValid() || anchor.isEmpty()) {
        // Started again from a menu with no icon to hang from: the top right corner of the
        // screen the pointer is on, where trays usually are.
        QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        const QRect available = screen ? screen->availableGeometry() : QRect();
        anchor = QRect(available.topRight(), QSize(1, 1));
    }
    open(anchor);
}

void StatusBarView::open(const QRect &anchor)
{
    qCDebug(lcTray) << "opening the popover at" << anchor;
    popover->showRelativeToRect(anchor);
    popoverTransiencyMonitor = connect(qApp, &QGuiApplication::applicationStateChanged, this,
                                       [this](Qt::ApplicationState state) {
                                           qCDebug(lcTray) << "application state" << state;
                                           if (state == Qt::ApplicationInactive)
                                               closeFromMonitor();
                                       });
}

void StatusBarView::closeFromMonitor()
{
    if (popoverTransiencyMonitor) {
        disconnect(*popoverTransiencyMonitor);
        popoverTransiencyMonitor.reset();
    }
    popover->close();
}

QRect StatusBarView::iconRect() const
{
    const QRect geometry = statusItem->geometry();
    if (geometry.isValid() && !geometry.isEmpty())
        return geometry;
    // Under StatusNotifierItem the tray tells no geometry; the click was at the pointer.
    return QRect(QCursor::pos(), QSize(1, 1));
}
