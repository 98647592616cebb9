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
using ChangePicture = PicturePreferences::ChangePicture;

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
    changePicturePopUp = ui.changePicturePopUp;
    changePictureMenu = ui.changePictureMenu;
    lockScreenCheckButton = ui.lockScreenCheckButton;
    notifyCheckButton = ui.notifyCheckButton;
    meteredCheckButton = ui.meteredCheckButton;
    pictureSizePopUp->setPopUpMenu(pictureSizeMenu);
    keepPicturesPopUp->setPopUpMenu(keepPicturesMenu);
    changePicturePopUp->setPopUpMenu(changePictureMenu);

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
    using Choices = QList<std::pair<QString, QString>>; // stored value, title
    const auto addChoices = [this](QMenu *menu, const Choices &choices,
                                   void (PicturesPreferencesViewController::*action)(QObject *)) {
        for (const auto &[value, title] : choices) {
            auto *item = new MenuItem(title, menu);
            item->value = value;
            connect(item, &QAction::triggered, this,
                    [this, item, action] { (this->*action)(item); });
            menu->addAction(item);
        }
    };

    addChoices(pictureSizeMenu,
               {
                   {PicturePreferences::textOf(PictureSize::Standard),
                    tr("Standard (as the archive names it)")},
                   {PicturePreferences::textOf(PictureSize::Screen), tr("Match my largest screen")},
                   {PicturePreferences::textOf(PictureSize::Largest), tr("Largest available")},
               },
               &PicturesPreferencesViewController::selectPictureSize);
    addChoices(keepPicturesMenu,
               {
                   {QStringLiteral("0"), tr("Forever")},
                   {QStringLiteral("31"), tr("1 month")},
                   {QStringLiteral("92"), tr("3 months")},
                   {QStringLiteral("366"), tr("1 year")},
               },
               &PicturesPreferencesViewController::selectKeepPictures);
    addChoices(changePictureMenu,
               {
                   {PicturePreferences::textOf(ChangePicture::WithNewDay), tr("With each new day")},
                   {PicturePreferences::textOf(ChangePicture::HourlyFromAll),
                    tr("Every hour, from all pictures")},
                   {PicturePreferences::textOf(ChangePicture::HourlyFromFavourites),
                    tr("Every hour, from favourites")},
                   {PicturePreferences::textOf(ChangePicture::DailyFromFavourites),
                    tr("Every day, from favourites")},
               },
               &PicturesPreferencesViewController::selectChangePicture);
}

void PicturesPreferencesViewController::reloadControls()
{
    const QScopedValueRollback quiet(reloading, true);
    pictureSizePopUp->selectItemWithValue(
        PicturePreferences::textOf(PicturePreferences::pictureSize()));
    keepPicturesPopUp->selectItemWithValue(QString::number(PicturePreferences::keepPicturesDays()));
    changePicturePopUp->selectItemWithValue(
        PicturePreferences::textOf(PicturePreferences::changePicture()));
    // The label and the choice together: the button's own name would be the choice alone.
    changePicturePopUp->setAccessibleName(
        tr("Change the picture: %1").arg(changePicturePopUp->text()));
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

void PicturesPreferencesViewController::selectChangePicture(QObject *sender)
{
    const auto *item = qobject_cast<MenuItem *>(sender);
    if (item && item->value)
        SharedPreferences::setString(Key::changePicture, *item->value);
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
