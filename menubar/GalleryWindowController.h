#pragma once

#include <QDate>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>

#include <memory>

class ActivationPolicy;
class DayMarks;
class DayNavigator;
class GalleryDelegate;
class GalleryModel;
class QAction;
class QListView;
class QMenu;
class QWidget;
class StoredDayIndex;
class ThumbnailLoader;
class Workspace;

namespace Ui {
class GalleryWindow;
}

// What the gallery works with; everything must outlive the controller.
struct GalleryServices
{
    // The day shown, and showing another (any stored day, however far back).
    DayNavigator &navigator;
    // Opens a picture in the desktop's image viewer and a day's page in the browser.
    Workspace &workspace;
    // The stored days of the storage place, kept up to date.
    StoredDayIndex &index;
    DayMarks &marks;
    ThumbnailLoader &thumbnails;
    // Whether the window shows in the task bar, as the preferences window does.
    ActivationPolicy &activationPolicy;
    // Where a day's relative page link points.
    QString archiveOrigin;
};

// The "All pictures" window: every stored day of the storage place as a grid of thumbnails,
// newest first, the day shown marked, filtered to all days, the favourites or the hidden ones.
// The selected day's actions are buttons over its cell, its context menu and keys:
//
//   Show                  Return, Enter, double click   the day becomes the day shown, and so
//                                                       the desktop picture
//   Favourite             F                             marks or unmarks it as a favourite
//   Hide                  H                             hides it or shows it again
//   Open in image viewer  Ctrl+O                        the picture in the desktop's viewer
//   Open its page         Ctrl+L                        the day's page, when it has one
//
// Esc and Ctrl+W close the window. One window for the controller's life: it is made on first
// use and shown again after it was closed. Closing it gives back its thumbnails and tells
// windowClosed(), so the program can hand the memory back to the system.
//
// The day shown can change elsewhere (the popover's steps, a new day, a shuffle); whoever
// changes it calls shownDayChanged(), and showing the window reads it again too.
class GalleryWindowController : public QObject
{
    Q_OBJECT

public:
    explicit GalleryWindowController(const GalleryServices &services, QObject *parent = nullptr);
    ~GalleryWindowController() override;

    // Shows the window, made on first use, in front and with the keyboard.
    void showWindow(QObject *sender);
    // The window, made on first use; the same object for the controller's life.
    QWidget *window();
    bool isWindowLoaded() const { return galleryWindow != nullptr; }

    // The day shown changed elsewhere: its mark follows.
    void shownDayChanged();

    // The selected day's actions; each does nothing without a selected day.
    void showDay(QObject *sender);
    void toggleFavourite(QObject *sender);
    void toggleHidden(QObject *sender);
    void openInImageViewer(QObject *sender);
    void openPage(QObject *sender);

    // The selected day; invalid when none is.
    QDate selectedDay() const;
    // Selects `date` when the grid shows it, as a click does; false when it is not there.
    bool selectDay(QDate date);

    // What the window is made of, once it is made (nullptr before).
    GalleryModel *model() const { return galleryModel.get(); }
    QListView *galleryView() const;
    // The context menu of a day, with the five actions.
    QMenu *contextMenu() const { return dayMenu.get(); }
    QAction *showAction() const { return show; }
    QAction *favouriteAction() const { return favourite; }
    QAction *hideAction() const { return hide; }
    QAction *imageViewerAction() const { return imageViewer; }
    QAction *pageAction() const { return page; }
    // The buttons over the selected cell; nullptr without one.
    QWidget *cellButtons() const;

signals:
    // The window was closed and its thumbnails given back.
    void windowClosed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadWindow();
    void makeActions();
    QWidget *makeCellButtons();
    void currentDayChanged();
    void followSelection();
    void updateActions();
    // Toggles a mark of the selected day, if there is one.
    void toggleSelectedDay(void (DayMarks::*toggle)(const QString &, const QString &));
    void updateEmptyHint();
    void fitGrid();
    void followScreen();
    void keepVisibleRequests();
    void showContextMenu(const QPoint &position);

    GalleryServices services;
    std::unique_ptr<QWidget> galleryWindow;
    std::unique_ptr<Ui::GalleryWindow> ui;
    std::unique_ptr<GalleryModel> galleryModel;
    std::unique_ptr<GalleryDelegate> delegate;
    std::unique_ptr<QMenu> dayMenu;
    QPointer<QAction> show;
    QPointer<QAction> favourite;
    QPointer<QAction> hide;
    QPointer<QAction> imageViewer;
    QPointer<QAction> page;
    // The cell the buttons are over.
    QPersistentModelIndex buttonsIndex;
    bool prepared = false;
};
