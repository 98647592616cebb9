#include "PicturesPreferencesViewController.h"

#include "MenuItem.h"
#include "PicturePreferences.h"
#include "PopUpButtonCell.h"
#include "SharedPreferences.h"
#include "ui_PicturesPreferencesView.h"

#include <QCheckBox>
#include <QMenu>
#include <QScopedValueRollback>

using Key = SharedPreferences::Key;
using PictureSize = PicturePreferences::PictureSize;

namespace {

bool isOn(QObject *sender)
{
    const auto *box = qobject_cast<QCheckBox *>(sender);
    return box && box->checkState() == Qt::Checked;
}

Qt::CheckState stateOf(bool on)
{
    return on ? Qt::Checked : Qt::Unchecked;
}

// Selects the item whose value is `value`.
void selectValue(PopUpButtonCell *popUp, const QString &value)
{
    for (int index = 0; index < popUp->numberOfItems(); ++index) {
        const auto *item = qobject_cast<MenuItem *>(popUp->itemAtIndex(index));
        if (item && item->value == value) {
            popUp->selectItemAtIndex(index);
            return;
        }
    }
}

bool isOwnKey(const QString &key)
{
    return key == Key::pictureSize || key == Key::keepPicturesDays ||
           key == Key::willChangeLockScreen || key == Key::willNotifyNewPicture ||
           key == Key::willDownloadOnMetered;
}

} // namespace

PicturesPreferencesViewController::PicturesPreferencesViewController(LockScreen lockScreenKind,
                                                                     QObject *parent)
    : QObject(parent), lockScreen(lockScreenKind), identifier(QStringLiteral("Pictures")),
      image(QStringLiteral(":/icons/Pictures.svg")), label(tr("Pictures"))
{
    connect(&SharedPreferences::changes(), &PreferenceChanges::changed, this,
            [this](const QString &key) {
                if (view && isOwnKey(key))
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

    // Every change of state counts, whether a click, the space bar or an assistive tool's
    // toggle made it; only reloadControls changes a box without storing anything.
    const auto connectCheckBox =
        [this](QCheckBox *box, void (PicturesPreferencesViewController::*action)(QObject *)) {
            connect(box, &QCheckBox::stateChanged, this, [this, box, action] {
                if (!reloading)
                    (this->*action)(box);
            });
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
    selectValue(pictureSizePopUp, PicturePreferences::textOf(PicturePreferences::pictureSize()));
    selectValue(keepPicturesPopUp, QString::number(PicturePreferences::keepPicturesDays()));
    lockScreenCheckButton->setCheckState(
        stateOf(SharedPreferences::boolValue(Key::willChangeLockScreen)));
    notifyCheckButton->setCheckState(
        stateOf(SharedPreferences::boolValue(Key::willNotifyNewPicture)));
    meteredCheckButton->setCheckState(
        stateOf(SharedPreferences::boolValue(Key::willDownloadOnMetered)));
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
    SharedPreferences::setBool(Key::willChangeLockScreen, isOn(sender));
}

void PicturesPreferencesViewController::toggleNotifyNewPicture(QObject *sender)
{
    SharedPreferences::setBool(Key::willNotifyNewPicture, isOn(sender));
}

void PicturesPreferencesViewController::toggleDownloadOnMetered(QObject *sender)
{
    SharedPreferences::setBool(Key::willDownloadOnMetered, isOn(sender));
}
