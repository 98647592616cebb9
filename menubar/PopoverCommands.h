#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class QAction;
class QMenu;
class GalleryWindowController;
class QWidget;
class ShownDayMarks;
class StatusBarViewController;
struct PopoverState;

// The popover's commands beside its buttons: the tray icon's menu (Today, Earlier day, Later
// day, Favourite and Hide where the user's marks are kept, All pictures…, Open picture folder,
// Preferences…, Quit) and the keys Left, Right and Home in the popover. They run the controller's
// own actions, and the three day steps are enabled exactly as the popover's buttons are, from what
// the controller holds, whether or not the popover's widgets exist yet.
class PopoverCommands : public QObject
{
    Q_OBJECT

public:
    // Which day steps can be taken.
    struct Enabled
    {
        bool today = true;
        bool earlier = false;
        bool later = false;

        friend bool operator==(const Enabled &, const Enabled &) = default;
    };

    // The controller, and the marks of the day shown and the gallery when there are any, must
    // outlive the commands.
    explicit PopoverCommands(StatusBarViewController &controller,
                             ShownDayMarks *shownDayMarks = nullptr,
                             GalleryWindowController *gallery = nullptr, QObject *parent = nullptr);
    ~PopoverCommands() override;

    // The buttons' states for what the popover shows: Today while nothing is fetched, the
    // steps once a jump found a day that way.
    static Enabled enabledFor(const PopoverState &state);

    // The tray icon's menu; the commands own it.
    QMenu *menu() const { return contextMenu.get(); }
    // Left, Right and Home in `window` step to the earlier day, the later day and today.
    void installKeys(QWidget *window);

    QAction *todayAction() const { return today; }
    QAction *earlierAction() const { return earlier; }
    QAction *laterAction() const { return later; }
    // None without marks.
    QAction *favouriteAction() const { return favourite; }
    QAction *hideAction() const { return hide; }

private:
    void follow();
    void followMarks();

    StatusBarViewController &controller;
    std::unique_ptr<QMenu> contextMenu;
    QPointer<QAction> today;
    QPointer<QAction> earlier;
    QPointer<QAction> later;
    ShownDayMarks *marks;
    QPointer<QAction> favourite;
    QPointer<QAction> hide;
};
