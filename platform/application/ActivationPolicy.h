#pragma once

class QWidget;

// Whether the application's windows show in the task bar and the window switcher.
class ActivationPolicy
{
public:
    enum Policy {
        Regular = 0,   // our windows appear in the task bar and the window switcher
        Accessory = 1, // they skip both; the tray icon is the way in
    };

    virtual ~ActivationPolicy() = default;

    // Applies `policy` to the windows open now and to every window shown later through
    // prepareWindow().
    virtual void setActivationPolicy(Policy policy) = 0;
    virtual Policy activationPolicy() const = 0;
    // Puts the top-level `window` under the policy, now and after later changes; call it
    // before the window is first shown.
    virtual void prepareWindow(QWidget *window) = 0;
};
