#pragma once

#include "ActivationPolicy.h"

#include <QList>
#include <QPointer>
#include <QWidget>

// Keeps windows out of the task bar and the switcher by making them utility windows
// (_NET_WM_WINDOW_TYPE_UTILITY under X11), which task bars, docks and Alt+Tab pass over.
class WindowActivationPolicy final : public ActivationPolicy
{
public:
    explicit WindowActivationPolicy(Policy initial = Regular);

    void setActivationPolicy(Policy newPolicy) override;
    Policy activationPolicy() const override;
    void prepareWindow(QWidget *window) override;

private:
    void apply(QWidget *window) const;

    Policy policy;
    QList<QPointer<QWidget>> windows;
};
