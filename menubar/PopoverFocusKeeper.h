#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Keeps the open popover the window that holds the activation once another of our windows
// (the preferences window) has been shown and closed again. Window managers differ in where
// the focus goes when a window closes: to the window below, to none at all, or to one of
// their own (xfwm4 gives it to the desktop, which would close the popover at once). So the
// popover asks for it while the closing window still has it, and again once that is gone;
// unless it has it back, the application may not learn that the user went elsewhere, and the
// popover would stay open until its icon is clicked.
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
    void handBack(const QPointer<QWidget> &hidden);

    QPointer<QWidget> popover;
};
