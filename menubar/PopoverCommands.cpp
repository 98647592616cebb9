#include "PopoverCommands.h"

#include "GalleryWindowController.h"
#include "ShownDayMarks.h"
#include "StatusBarViewController.h"

#include <QAction>
#include <QMenu>
#include <QShortcut>

PopoverCommands::PopoverCommands(StatusBarViewController &controllerIn,
                                 ShownDayMarks *shownDayMarks, GalleryWindowController *gallery,
                                 QObject *parent)
    : QObject(parent), controller(controllerIn), contextMenu(std::make_unique<QMenu>()),
      marks(shownDayMarks)
{
    contextMenu->setObjectName(QStringLiteral("statusItemMenu"));
    StatusBarViewController *target = &controller;
    const auto add = [this](const QString &title, const char *name) {
        // Texts from the translations only; none of them has a mnemonic.
        QAction *item = contextMenu->addAction(title);
        item->setObjectName(QLatin1String(name));
        return item;
    };
    today = add(tr("Today"), "todayAction");
    connect(today, &QAction::triggered, target,
            [target, item = today.data()] { target->today(item); });
    earlier = add(tr("Earlier day"), "earlierAction");
    connect(earlier, &QAction::triggered, target,
            [target, item = earlier.data()] { target->previousDay(item); });
    later = add(tr("Later day"), "laterAction");
    connect(later, &QAction::triggered, target,
            [target, item = later.data()] { target->nextDay(item); });
    if (marks) {
        favourite = add(tr("Favourite"), "favouriteAction");
        favourite->setCheckable(true);
        connect(favourite, &QAction::triggered, marks,
                [this, item = favourite.data()] { marks->toggleFavourite(item); });
        hide = add(tr("Hide this day"), "hideAction");
        hide->setCheckable(true);
        connect(hide, &QAction::triggered, marks,
                [this, item = hide.data()] { marks->toggleHidden(item); });
        connect(marks, &ShownDayMarks::marksShown, this, &PopoverCommands::followMarks);
        followMarks();
    }
    contextMenu->addSeparator();
    if (gallery) {
        QAction *allPictures = add(tr("All pictures…"), "galleryAction");
        connect(allPictures, &QAction::triggered, gallery,
                [gallery, allPictures] { gallery->showWindow(allPictures); });
    }
    QAction *openFolder = add(tr("Open picture folder"), "openFolderAction");
    connect(openFolder, &QAction::triggered, target,
            [target, openFolder] { target->logoClicked(openFolder); });
    QAction *preferences = add(tr("Preferences…"), "preferencesAction");
    connect(preferences, &QAction::triggered, target,
            [target, preferences] { target->launchPreferencesWindow(preferences); });
    contextMenu->addSeparator();
    QAction *quit = add(tr("Quit"), "quitAction");
    connect(quit, &QAction::triggered, target, [target, quit] { target->quitApplication(quit); });

    connect(&controller, &StatusBarViewController::popoverStateChanged, this,
            &PopoverCommands::follow);
    follow();
}

PopoverCommands::~PopoverCommands() = default;

PopoverCommands::Enabled PopoverCommands::enabledFor(const PopoverState &state)
{
    // Unset states are what the interface file gives the buttons: Today on, the steps off.
    return {!state.fetching.value_or(false), state.previousEnabled.value_or(false),
            state.nextEnabled.value_or(false)};
}

void PopoverCommands::installKeys(QWidget *window)
{
    const auto key = [window](Qt::Key which, QAction *action) {
        auto *shortcut = new QShortcut(QKeySequence(which), window);
        shortcut->setContext(Qt::WindowShortcut);
        // A disabled action ignores the trigger, as a disabled button ignores a click.
        connect(shortcut, &QShortcut::activated, action, &QAction::trigger);
    };
    key(Qt::Key_Left, earlier);
    key(Qt::Key_Right, later);
    key(Qt::Key_Home, today);
}

void PopoverCommands::followMarks()
{
    for (const auto &[item, on] : {std::pair{favourite.data(), marks->isFavourite()},
                                   std::pair{hide.data(), marks->isHidden()}}) {
        item->setEnabled(marks->hasShownDay());
        item->setChecked(on);
    }
}

void PopoverCommands::follow()
{
    const Enabled enabled = enabledFor(controller.popoverState());
    today->setEnabled(enabled.today);
    earlier->setEnabled(enabled.earlier);
    later->setEnabled(enabled.later);
}
