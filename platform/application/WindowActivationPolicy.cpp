#include "WindowActivationPolicy.h"

#include <QApplication>
#include <QWindow>

WindowActivationPolicy::WindowActivationPolicy(Policy initial) : policy(initial) {}

void WindowActivationPolicy::setActivationPolicy(Policy newPolicy)
{
    policy = newPolicy;
    windows.removeAll(nullptr);
    for (const QPointer<QWidget> &window : std::as_const(windows))
        apply(window);
}

ActivationPolicy::Policy WindowActivationPolicy::activationPolicy() const
{
    return policy;
}

void WindowActivationPolicy::prepareWindow(QWidget *window)
{
    if (!window || windows.contains(window))
        return;
    windows.append(window);
    apply(window);
}

void WindowActivationPolicy::apply(QWidget *window) const
{
    const bool skip = policy == Accessory;
    if (window->windowFlags().testFlag(Qt::Tool) == skip)
        return;
    // Changing the flags of a shown window hides it and makes it anew; show it again where it
    // was. The user may just have used the keyboard in it (the task-bar switch itself): the
    // focus goes back where it was, with its focus frame.
    const bool visible = window->isVisible();
    const bool active = window->isActiveWindow();
    const QPointer<QWidget> focus = window->focusWidget();
    const bool keyboardFocus = window->testAttribute(Qt::WA_KeyboardFocusChange);
    const QPoint position = window->pos();
    window->setWindowFlag(Qt::Tool, skip);
    if (!visible)
        return;
    window->move(position);
    window->show();
    if (!active)
        return;
    window->activateWindow();
    // Hiding made the widgets forget that their window was the active one, while the window
    // system still sees it focused and so tells nothing new: say it again.
    if (QWindow *handle = window->windowHandle(); handle && handle->isActive()) {
        // Deprecated from Qt 6.5 on; nothing else tells the widgets here.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(window);
        QT_WARNING_POP
    }
    if (focus && focus->window() == window)
        focus->setFocus(Qt::OtherFocusReason);
    window->setAttribute(Qt::WA_KeyboardFocusChange, keyboardFocus);
}
