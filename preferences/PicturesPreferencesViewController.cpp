#include "PicturesPreferencesViewController.h"

#include "CheckBoxes.h"
#include "MenuItem.h"
#include "PicturePreferences.h"
#include "PopUpButtonCell.h"
#include "PreferenceKeys.h"
#include "SharedPreferences.h"
#include "ui_PicturesPreferencesView.h"

#include <QCheckBox>
#include <QMenu>
#include <QScopedValueRollback>

using Key = SharedPreferences::Key;
using PictureSize = PicturePreferences::PictureSize;

PicturesPreferencesViewController::PicturesPreferencesViewController(LockScreen lockScreenKind,
                                                                     QObject *parent)
    : QObject(parent), lockScreen(lockScreenKind), identifier(QStringLiteral("Pictures")),
      image(QStringLiteral(":/icons/Pictures.svg")), label(tr("Pictures"))
{
    // A reset on the General pane clears this pane's keys too.
    connect(&SharedPreferences::changes(), &PreferenceChanges::changed, this,
            [this](const QString &key) {
                if (view && PreferenceKeys::ofPane(PreferenceKey::Pane::Pictures).contains(key))
                    reloadControls();
            });
}

PicturesPreferencesViewController::~PicturesPreferencesViewController() = default;

QString PicturesPreferencesViewController::paneIdentifier() const
{
    return identifier;
}

QIcon PicturesPreferencesViewController::toolbarItemImage() const
{
    return image;
}

QString PicturesPreferencesViewController::toolbarItemLabel() const
{
    return label;
}

QWidget *PicturesPreferencesViewController::paneView()
{
    if (!view)
        loadView();
    return view.get();
}

void PicturesPreferencesViewController::loadView()
{
    view = std::make_unique<QWidget>();
    Ui::PicturesPreferencesView ui;
    ui.setupUi(view.get());

    pictureSizePopUp = ui.pictureSizePopUp;
    pictureSizeMenu = ui.pictureSizeMenu;
    keepPicturesPopUp = ui.keepPicturesPopUp;
    keepPicturesMenu = ui.keepPicturesMenu;
    lockScreenCheckButton = ui.lockScreenCheckButton;
    notifyCheckButton = ui.notifyCheckButton;
    meteredCheckButton = ui.meteredCheckButton;
    pictureSizePopUp->setPopUpMenu(pictureSizeMenu);
    keepPicturesPopUp->setPopUpMenu(keepPicturesMenu);

    // Only reloadControls changes a box without storing anything.
    const auto connectCheckBox =
        [this](QCheckBox *box, void (PicturesPreferencesViewController::*action)(QObject *)) {
            CheckBoxes::connectAction(box, this, reloading, action);
        };
    connectCheckBox(lockScreenCheckButton, &PicturesPreferencesViewController::toggleLockScreen);
    connectCheckBox(notifyCheckButton, &PicturesPreferencesViewController::toggleNotifyNewPicture);
    connectCheckBox(meteredCheckButton,
                    &PicturesPreferencesViewController::toggleDownloadOnMetered);

    // The box keeps showing what is stored, so a move to another desktop finds it as it was.
    if (lockScreen != LockScreen::OwnPicture) {
        lockScreenCheckButton->setEnabled(false);
        lockScreenCheckButton->setToolTip(
            lockScreen == LockScreen::ShowsDesktopPicture
                ? tr("This desktop's lock screen shows the desktop picture")
                : tr("Lumivale cannot set this desktop's lock screen"));
    }

    buildMenus();
    reloadControls();
}

void PicturesPreferencesViewController::buildMenus()
{
    const QList<std::pair<PictureSize, QString>> sizes{
        {PictureSize::Standard, tr("Standard (as the archive names it)")},
        {PictureSize::Screen, tr("Match my largest screen")},
        {PictureSize::Largest, tr("Largest available")},
    };
    for (const auto &[size, title] : sizes) {
        auto *item = new MenuItem(title, pictureSizeMenu);
        item->value = PicturePreferences::textOf(size);
        connect(item, &QAction::triggered, this, [this, item] { selectPictureSize(item); });
        pictureSizeMenu->addAction(item);
    }

    const QList<std::pair<int, QString>> ages{
        {0, tr("Forever")},
        {31, tr("1 month")},
        {92, tr("3 months")},
        {366, tr("1 year")},
    };
    for (const auto &[days, title] : ages) {
        auto *item = new MenuItem(title, keepPicturesMenu);
        item->value = QString::number(days);
        connect(item, &QAction::triggered, this, [this, item] { selectKeepPictures(item); });
        keepPicturesMenu->addAction(item);
    }
}

void PicturesPreferencesViewController::reloadControls()
{
    const QScopedValueRollback quiet(reloading, true);
    pictureSizePopUp->selectItemWithValue(
        PicturePreferences::textOf(PicturePreferences::pictureSize()));
    keepPicturesPopUp->selectItemWithValue(QString::number(PicturePreferences::keepPicturesDays()));
    lockScreenCheckButton->setCheckState(
        CheckBoxes::stateOf(SharedPreferences::boolValue(Key::willChangeLockScreen)));
    notifyCheckButton->setCheckState(
        CheckBoxes::stateOf(SharedPreferences::boolValue(Key::willNotifyNewPicture)));
    meteredCheckButton->setCheckState(
        CheckBoxes::stateOf(SharedPreferences::boolValue(Key::willDownloadOnMetered)));
}

void PicturesPreferencesViewController::selectPictureSize(QObject *sender)
{
    const auto *item = qobject_cast<MenuItem *>(sender);
    if (item && item->value)
        SharedPreferences::setString(Key::pictureSize, *item->value);
}

void PicturesPreferencesViewController::selectKeepPictures(QObject *sender)
{
    const auto *item = qobject_cast<MenuItem *>(sender);
    if (item && item->value)
        SharedPreferences::setInt(Key::keepPicturesDays, item->value->toInt());
}

void PicturesPreferencesViewController::toggleLockScreen(QObject *sender)
{
    SharedPreferences::setBool(Key::willChangeLockScreen, CheckBoxes::isOn(sender));
}

void PicturesPreferencesViewController::toggleNotifyNewPicture(QObject *sender)
{
    SharedPreferences::setBool(Key::willNotifyNewPicture, CheckBoxes::isOn(sender));
}

void PicturesPreferencesViewController::toggleDownloadOnMetered(QObject *sender)
{
    SharedPreferences::setBool(Key::willDownloadOnMetered, CheckBoxes::isOn(sender));
}
