#include "FirstStart.h"

#include "SharedPreferences.h"
#include "StatusBarView.h"
#include "StatusBarViewController.h"

#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

// A tray docks a new icon within a second or two; after this the popover opens anyway, at the
// top right (a tray that tells no place, such as StatusNotifierItem, never gives one).
constexpr int dockingChecks = 30;
constexpr auto dockingCheckInterval = 100ms;

bool docked(const StatusBarView &view)
{
    const QRect geometry = view.item()->geometry();
    return geometry.isValid() && !geometry.isEmpty();
}

void openWhenDocked(QPointer<StatusBarView> view, int checksLeft)
{
    if (!view)
        return;
    if (docked(*view) || !QSystemTrayIcon::isSystemTrayAvailable() || checksLeft <= 0) {
        view->showPopover();
        return;
    }
    QTimer::singleShot(dockingCheckInterval, view,
                       [view, checksLeft] { openWhenDocked(view, checksLeft - 1); });
}

} // namespace

bool FirstStart::isFirstStart()
{
    return !SharedPreferences::hasStoredValues();
}

void FirstStart::welcome(StatusBarViewController &controller, StatusBarView &view)
{
    controller.setWelcomeShown(true);
    QPointer<StatusBarView> target(&view);
    // After start-up has returned to the event loop, which docks the icon.
    QTimer::singleShot(0, &view, [target] { openWhenDocked(target, dockingChecks); });
}
