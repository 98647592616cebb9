#pragma once

#include <QAbstractButton>
#include <QObject>
#include <QPointer>

class DayMarks;
class StatusBarViewController;
class StoredDayIndex;

// Favourite and Hide for the day shown, wherever they are offered (the popover's two buttons,
// the icon's menu, the command line): they mark the day shown in the user's marks and show
// whether it is marked. When the day shown becomes hidden, the nearest earlier stored day that
// is not hidden is shown instead, else the nearest later, else nothing changes; a change of any
// mark of the storage place searches the popover's steps again, which pass over hidden days.
class ShownDayMarks : public QObject
{
    Q_OBJECT

public:
    // All three must outlive the marks of the day shown.
    ShownDayMarks(StatusBarViewController &controller, DayMarks &marks,
                  const StoredDayIndex &storedDays, QObject *parent = nullptr);

    // Outlets into the popover's view (checkable buttons); connected before viewDidLoad.
    QAbstractButton *favouriteButton() const { return favouriteButtonOutlet; }
    void setFavouriteButton(QAbstractButton *button) { favouriteButtonOutlet = button; }
    QAbstractButton *hideButton() const { return hideButtonOutlet; }
    void setHideButton(QAbstractButton *button) { hideButtonOutlet = button; }
    // The outlets are connected: shows the marks of the day shown.
    void viewDidLoad();

    // Whether there is a day shown to mark, and how it is marked.
    bool hasShownDay() const;
    bool isFavourite() const;
    bool isHidden() const;

    // Turn the mark of the day shown on when it is off, off when it is on; nothing without a
    // day shown. The sender is not looked at.
    void toggleFavourite(QObject *sender);
    void toggleHidden(QObject *sender);

signals:
    // What the day shown's marks are, or whether there is one, may have changed.
    void marksShown();

private:
    // A mark of `date` in `region` changed.
    void followMark(const QString &date, const QString &region);
    // Shows the nearest stored day that is not hidden, when the day shown has just become so;
    // whether it could.
    bool leaveHiddenDay();
    void showMarks();
    // The day shown's region: the storage place's.
    QString region() const;

    StatusBarViewController &controller;
    DayMarks &marks;
    const StoredDayIndex &storedDays;
    QPointer<QAbstractButton> favouriteButtonOutlet;
    QPointer<QAbstractButton> hideButtonOutlet;
};
