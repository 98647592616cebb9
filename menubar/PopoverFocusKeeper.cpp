#include "PopoverFocusKeeper.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

PopoverFocusKeeper::PopoverFocusKeeper(QWidget *popoverIn, QObject *parent)
    : QObject(parent), popover(popoverIn)
{
    qApp->installEventFilter(this);
}

PopoverFocusKeeper::~PopoverFocusKeeper()
{
    qApp->removeEventFilter(this);
}

bool PopoverFocusKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() != QEvent::Hide && event->type() != QEvent::Close) || !popover ||
        !popover->isVisible())
        return false;
    auto *window = qobject_cast<QWidget *>(watched);
    if (!window || !window->isWindow() || window == popover)
        return false;
    // Menus, tooltips and the like come and go without the focus; a dialog hands it back to
    // the window it belongs to.
    const Qt::WindowType type = window->windowType();
    if (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool)
        return false;
    if (const QWidget *owner = window->parentWidget(); owner && owner->isVisible())
        return false;
    if (event->type() == QEvent::Close) {
        // Asked while the closing window still holds the focus: the window manager then
        // passes it to the popover rather than to a window of its own.
        popover->activateWindow();
        return false;
    }
    // After the hide has run its course, so that the window is gone when the popover asks.
    QTimer::singleShot(0, this, [this, hidden = QPointer<QWidget>(window)] { handBack(hidden); });
    return false;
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
