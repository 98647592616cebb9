#pragma once

#include "CycleStatus.h"

#include <QLabel>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QWidget>

class DayNavigator;
class LoginItemService;
class PassRunner;

// What the popover tells beside the day shown: the quiet status line under the description
// (what the daily cycle did, from the schedule's status, or a notice that must reach the user
// once, such as a marks file that could not be read), the hint in place of the picture while no
// day is shown, and the first start's welcome row with its "Turn on" and "Not now".
// Like the controller it keeps what it shows whether or not the popover's view exists yet.
class PopoverFeedback : public QObject
{
    Q_OBJECT

public:
    // `days` tells whether a day is shown; `runner` runs the pass that "Turn on" asks for;
    // `loginItems` registers launch at login. All must outlive the feedback.
    PopoverFeedback(const DayNavigator &days, PassRunner &runner, LoginItemService &loginItems,
                    QObject *parent = nullptr);

    // Outlets into the popover's view; connected before viewDidLoad.
    QLabel *statusTextField() const { return statusTextFieldOutlet; }
    void setStatusTextField(QLabel *field) { statusTextFieldOutlet = field; }
    QWidget *welcomeRow() const { return welcomeRowOutlet; }
    void setWelcomeRow(QWidget *row) { welcomeRowOutlet = row; }
    QLabel *pictureView() const { return pictureViewOutlet; }
    void setPictureView(QLabel *view) { pictureViewOutlet = view; }

    // The outlets are connected: shows what the feedback holds.
    void viewDidLoad();

    // Shows `status` in the status line; the schedule tells every change.
    void showStatus(const CycleStatus &status);
    const CycleStatus &status() const { return shownStatus; }
    // Shows `text` in the status line in place of the status until the popover has been seen
    // with it (opened, then closed).
    void showNotice(const QString &text);
    // The popover opened, or closed: a notice shown while it was open has been seen.
    void notePopoverShown();
    void dropSeenNotice();
    // Offers the welcome row, or takes it away.
    void setWelcomeShown(bool shown);
    bool isWelcomeShown() const { return welcome; }

    // The welcome row's buttons: turn the daily cycle on (download, change, launch at login)
    // and run a pass; or leave it off. Either way the row goes for good.
    void turnOn(QObject *sender);
    void notNow(QObject *sender);

    // The text of a status line.
    static QString statusText(const CycleStatus &status);
    // How `locale` writes a time of day in hours and minutes.
    static QString hoursAndMinutes(const QLocale &locale);

signals:
    // What the feedback shows changed.
    void feedbackChanged();

private:
    void showStatusLine();
    void showWelcome();
    void showEmptyHint();

    const DayNavigator &days;
    PassRunner &runner;
    LoginItemService &loginItems;
    QPointer<QLabel> statusTextFieldOutlet;
    QPointer<QWidget> welcomeRowOutlet;
    QPointer<QLabel> pictureViewOutlet;
    CycleStatus shownStatus;
    QString noticeText;
    bool noticeSeen = false;
    bool welcome = false;
};
