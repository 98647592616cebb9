#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

// Keeps the open popover the window that holds the activation once another of our windows
// (the preferences window) has been shown and closed again. Window managers differ in where
// the focus goes when a window closes: to the window below, to none at all, or to one of
// their own (xfwm4 gives it to the desktop, which would close the popover at once). So a window
// we close while it holds the activation waits, briefly, until the popover has it; a window
// the window manager closes asks for it on the way; and a window hidden without closing hands
// it back once it is gone. Unless the popover has it back, the application may not learn
// that the user went elsewhere, and the popover would stay open until its icon is clicked.
class PopoverFocusKeeper : public QObject
{
    Q_OBJECT

public:
    // Watches the application's windows for as long as it lives; `popover` is not owned.
    explicit PopoverFocusKeeper(QWidget *popover, QObject *parent = nullptr);
    ~PopoverFocusKeeper() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool holdsTheFocusFromThePopover(const QWidget *window) const;
    // Whether the close of `window` waits for the popover to take the activation.
    bool holdClose(QWidget *window);
    void finishClose();
    void handBack(const QPointer<QWidget> &hidden);

    QPointer<QWidget> popover;
    // The window whose close waits for the popover to be active, and the one let through.
    QPointer<QWidget> closing;
    QPointer<QWidget> closingNow;
    QTimer closeDeadline;
};
