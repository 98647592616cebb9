#include "PopoverFocusKeeper.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {
// How long a closing window waits for the popover to be active. A window manager that
// refuses the activation costs this much delay on the close, and no more.
constexpr int closeWaitMs = 250;
// How long the window stays once the popover has the activation: a busy xfwm4 notes the
// popover's focus only some time after the popover does, and a window that goes before then
// still has its focus passed on to the desktop.
constexpr int settleMs = 100;
} // namespace

PopoverFocusKeeper::PopoverFocusKeeper(QWidget *popoverIn, QObject *parent)
    : QObject(parent), popover(popoverIn)
{
    closeDeadline.setSingleShot(true);
    closeDeadline.setInterval(closeWaitMs);
    connect(&closeDeadline, &QTimer::timeout, this, &PopoverFocusKeeper::finishClose);
    qApp->installEventFilter(this);
}

PopoverFocusKeeper::~PopoverFocusKeeper()
{
    qApp->removeEventFilter(this);
}

bool PopoverFocusKeeper::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowActivate && watched == popover && closing) {
        QTimer::singleShot(settleMs, this, &PopoverFocusKeeper::finishClose);
        return false;
    }
    if ((type != QEvent::Hide && type != QEvent::Close) || !popover || !popover->isVisible())
        return false;
    auto *window = qobject_cast<QWidget *>(watched);
    if (!holdsTheFocusFromThePopover(window))
        return false;
    if (type == QEvent::Close) {
        // The window manager's own close (Alt+F4, the title bar's button) has already begun:
        // the popover asks at once, while the closing window still has the focus.
        if (event->spontaneous()) {
            popover->activateWindow();
            return false;
        }
        if (holdClose(window)) {
            event->ignore();
            return true;
        }
    }
    // After the hide has run its course, so that the window is gone when the popover asks.
    QTimer::singleShot(0, this, [this, hidden = QPointer<QWidget>(window)] { handBack(hidden); });
    return false;
}

bool PopoverFocusKeeper::holdsTheFocusFromThePopover(const QWidget *window) const
{
    if (!window || !window->isWindow() || window == popover)
        return false;
    // Menus, tooltips and the like come and go without the focus; a dialog hands it back to
    // the window it belongs to.
    const Qt::WindowType type = window->windowType();
    if (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool)
        return false;
    const QWidget *owner = window->parentWidget();
    return !owner || !owner->isVisible();
}

bool PopoverFocusKeeper::holdClose(QWidget *window)
{
    if (window == closingNow)
        return false;
    // Asked twice (Esc held down): it already goes.
    if (window == closing)
        return true;
    // A window manager passes the focus on only from the window that has it. Under Wayland
    // the compositor alone picks the next one, and waiting would only delay the close.
    if (QApplication::activeWindow() != window ||
        QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    // A window that goes while it still has the focus lets the window manager pick the next
    // one; xfwm4 picks the desktop unless it has already seen the popover take it. So the
    // window stays until then.
    finishClose();
    closing = window;
    popover->raise();
    popover->activateWindow();
    closeDeadline.start();
    return true;
}

void PopoverFocusKeeper::finishClose()
{
    closeDeadline.stop();
    QPointer<QWidget> window = closing;
    closing = nullptr;
    if (!window || !window->isVisible())
        return;
    closingNow = window;
    window->close();
    closingNow = nullptr;
}

void PopoverFocusKeeper::handBack(const QPointer<QWidget> &hidden)
{
    if (!popover || !popover->isVisible())
        return;
    // Shown again at once (a change of the activation policy does that): it keeps the focus.
    if (hidden && hidden->isVisible())
        return;
    // Another window of ours that is still shown (a second preferences window, say) keeps it.
    const QWidget *active = QApplication::activeWindow();
    if (active && active != popover && active->isVisible())
        return;
    popover->raise();
    popover->activateWindow();
}
