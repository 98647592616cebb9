#include "FirstStart.h"

#include "PopoverFeedback.h"
#include "SharedPreferences.h"
#include "StatusBarView.h"

#include <QGuiApplication>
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

// Until the tray has embedded it, an XEmbed icon tells the place of its own unplaced window:
// the screen's corner, or just off it ((-1,-1) under xfwm4). The tray may also move it once
// while it lays out its icons.
bool docked(const QRect &geometry, const QRect &before)
{
    return geometry.isValid() && !geometry.isEmpty() && geometry.topLeft() != QPoint(0, 0) &&
           QGuiApplication::screenAt(geometry.topLeft()) &&
           QGuiApplication::screenAt(geometry.bottomRight()) && geometry == before;
}

void openWhenDocked(QPointer<StatusBarView> view, int checksLeft, QRect before)
{
    if (!view)
        return;
    const QRect geometry = view->item()->geometry();
    if (docked(geometry, before) || !QSystemTrayIcon::isSystemTrayAvailable() || checksLeft <= 0) {
        view->showPopover();
        return;
    }
    QTimer::singleShot(dockingCheckInterval, view, [view, checksLeft, geometry] {
        openWhenDocked(view, checksLeft - 1, geometry);
    });
}

} // namespace

bool FirstStart::isFirstStart()
{
    return !SharedPreferences::hasStoredValues();
}

void FirstStart::welcome(PopoverFeedback &feedback, StatusBarView &view)
{
    feedback.setWelcomeShown(true);
    QPointer<StatusBarView> target(&view);
    // After start-up has returned to the event loop, which docks the icon.
    QTimer::singleShot(0, &view, [target] { openWhenDocked(target, dockingChecks, {}); });
}
