#include "WindowActivationPolicy.h"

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
    // Changing the flags of a shown window hides it; show it again where it was.
    const bool visible = window->isVisible();
    const QPoint position = window->pos();
    window->setWindowFlag(Qt::Tool, skip);
    if (visible) {
        window->move(position);
        window->show();
    }
}
