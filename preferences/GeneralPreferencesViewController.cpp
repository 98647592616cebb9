#include "GeneralPreferencesViewController.h"

#include "ActivationPolicy.h"
#include "CheckBoxes.h"
#include "DailyCycleSwitches.h"
#include "LoginItemService.h"
#include "MenuItem.h"
#include "PathButton.h"
#include "PopUpButtonCell.h"
#include "SharedBingRegion.h"
#include "SharedPreferences.h"
#include "StorageNames.h"
#include "Workspace.h"
#include "ui_GeneralPreferencesView.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>

#include <algorithm>

using Key = SharedPreferences::Key;

GeneralPreferencesViewController::GeneralPreferencesViewController(
    ActivationPolicy &activationPolicy, LoginItemService &loginItemService, Workspace &workspace,
    QObject *parent)
    : QObject(parent), identifier(QStringLiteral("General")),
      image(QStringLiteral(":/icons/Switch.svg")), label(tr("General")), policy(activationPolicy),
      loginItems(loginItemService), desktop(workspace)
{}

GeneralPreferencesViewController::~GeneralPreferencesViewController() = default;

QString GeneralPreferencesViewController::paneIdentifier() const
{
    return identifier;
}

QIcon GeneralPreferencesViewController::toolbarItemImage() const
{
    return image;
}

QString GeneralPreferencesViewController::toolbarItemLabel() const
{
    return label;
}

QWidget *GeneralPreferencesViewController::paneView()
{
    if (!view)
        loadView();
    return view.get();
}

void GeneralPreferencesViewController::loadView()
{
    view = std::make_unique<QWidget>();
    Ui::GeneralPreferencesView ui;
    ui.setupUi(view.get());

    autoStartCheckButton = ui.autoStartCheckButton;
    dockIconCheckButton = ui.dockIconCheckButton;
    autoDownloadCheckButton = ui.autoDownloadCheckButton;
    autoChangeWallpaperCheckButton = ui.autoChangeWallpaperCheckButton;
    regionSelectPopUp = ui.regionSelectPopUp;
    regionSelectMenu = ui.regionSelectMenu;
    storagePathButton = ui.storagePathButton;
    regionSelectPopUp->setPopUpMenu(regionSelectMenu);

    // Only reloadControls changes a box without storing anything.
    const auto connectCheckBox =
        [this](QCheckBox *box, void (GeneralPreferencesViewController::*action)(QObject *)) {
            CheckBoxes::connectAction(box, this, reloading, action);
        };
    connectCheckBox(ui.autoStartCheckButton,
                    &GeneralPreferencesViewController::toggleLaunchOnSystemStartup);
    connectCheckBox(ui.dockIconCheckButton, &GeneralPreferencesViewController::toggleDockIcon);
    connectCheckBox(ui.autoDownloadCheckButton, &GeneralPreferencesViewController::toggleDownload);
    connectCheckBox(ui.autoChangeWallpaperCheckButton,
                    &GeneralPreferencesViewController::toggleChangeWallpaper);

    QPushButton *changeButton = ui.changeStoragePathButton;
    QPushButton *resetButton = ui.resetPreferencesButton;
    QPushButton *pathButton = ui.storagePathButton;
    connect(pathButton, &QAbstractButton::clicked, this,
            [this, pathButton] { viewStoragePath(pathButton); });
    connect(changeButton, &QAbstractButton::clicked, this,
            [this, changeButton] { changeStoragePath(changeButton); });
    connect(resetButton, &QAbstractButton::clicked, this,
            [this, resetButton] { resetPreferences(resetButton); });

    viewDidLoad();
}

void GeneralPreferencesViewController::viewDidLoad()
{
    // The items must exist before reloadControls looks for the stored region among them.
    buildRegionMenu();
    reloadControls();
}

void GeneralPreferencesViewController::reloadControls()
{
    const QScopedValueRollback quiet(reloading, true);
    autoStartCheckButton->setCheckState(
        CheckBoxes::stateOf(SharedPreferences::boolValue(Key::willLaunchOnSystemStartup)));
    dockIconCheckButton->setCheckState(
        CheckBoxes::stateOf(SharedPreferences::boolValue(Key::willDisplayIconInDock)));
    autoDownloadCheckButton->setCheckState(
        CheckBoxes::stateOf(SharedPreferences::boolValue(Key::willAutoDownloadNewImages)));
    autoChangeWallpaperCheckButton->setCheckState(
        CheckBoxes::stateOf(SharedPreferences::boolValue(Key::willAutoChangeWallpaper)));
    autoChangeWallpaperCheckButton->setEnabled(
        SharedPreferences::boolValue(Key::willAutoDownloadNewImages));

    if (const std::optional<QString> code =
            SharedPreferences::stringValue(Key::currentSelectedBingRegion)) {
        // With no region stored (a reset), a region shown would be one the downloads do not
        // use: the pop-up asks for one again.
        if (code->isEmpty())
            regionSelectPopUp->selectNothing();
        else
            regionSelectPopUp->selectItemWithValue(*code);
    }

    // An empty or relative folder (edited by hand) is none: nothing is stored there.
    if (const std::optional<QString> path =
            SharedPreferences::stringValue(Key::downloadedImagesStoragePath)) {
        if (StorageNames::isUsableFolder(*path))
            storagePathButton->setPath(*path);
        else
            storagePathButton->showNoPath(tr("No folder chosen"));
    }
}

void GeneralPreferencesViewController::buildRegionMenu()
{
    const QHash<QString, QString> &regions = SharedBingRegion::regions();
    QStringList names = regions.keys();
    // Plain code-unit order, not the locale's collation.
    std::sort(names.begin(), names.end());
    for (const QString &name : std::as_const(names)) {
        auto *item = new MenuItem(name, regionSelectMenu);
        item->value = regions.value(name);
        connect(item, &QAction::triggered, this, [this, item] { selectRegion(item); });
        regionSelectMenu->addAction(item);
    }
}

void GeneralPreferencesViewController::toggleLaunchOnSystemStartup(QObject *sender)
{
    // Stored first: a registration that fails still keeps the user's choice.
    DailyCycleSwitches::setLaunchOnSystemStartup(loginItems, CheckBoxes::isOn(sender));
}

void GeneralPreferencesViewController::toggleDockIcon(QObject *sender)
{
    const bool on = CheckBoxes::isOn(sender);
    SharedPreferences::setBool(Key::willDisplayIconInDock, on);
    policy.setActivationPolicy(on ? ActivationPolicy::Regular : ActivationPolicy::Accessory);
}

void GeneralPreferencesViewController::toggleDownload(QObject *sender)
{
    const bool on = CheckBoxes::isOn(sender);
    DailyCycleSwitches::setAutoDownload(on);
    // The automatic change keeps its mark and its stored value while it is unavailable.
    autoChangeWallpaperCheckButton->setEnabled(on);
}

void GeneralPreferencesViewController::toggleChangeWallpaper(QObject *sender)
{
    DailyCycleSwitches::setAutoChangeWallpaper(CheckBoxes::isOn(sender));
}

void GeneralPreferencesViewController::selectRegion(QObject *sender)
{
    const auto *item = qobject_cast<MenuItem *>(sender);
    if (!item || !item->value)
        return;
    SharedPreferences::setString(Key::currentSelectedBingRegion, *item->value);
}

void GeneralPreferencesViewController::viewStoragePath(QObject *)
{
    // The button shows the path shortened; it keeps the whole of it.
    const QString path = storagePathButton->path();
    if (StorageNames::isUsableFolder(path))
        desktop.openFile(path);
}

void GeneralPreferencesViewController::changeStoragePath(QObject *)
{
    auto *chooser = new QFileDialog(storagePathButton->window());
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    chooser->setWindowModality(Qt::WindowModal);
    chooser->setFileMode(QFileDialog::Directory);
    chooser->setOption(QFileDialog::ShowDirsOnly, true);
    // Folders may be created; hidden ones stay hidden, as the default filter has it.
    chooser->setOption(QFileDialog::ReadOnly, false);
    chooser->setSizeGripEnabled(true);
    const QString current = storagePathButton->path();
    if (QDir(current).exists())
        chooser->setDirectory(current);
    connect(chooser, &QDialog::finished, this, [this, chooser](int result) {
        if (result != QDialog::Accepted)
            return;
        const QList<QUrl> urls = chooser->selectedUrls();
        if (urls.isEmpty() || !urls.first().isLocalFile())
            return;
        storageFolderChosen(urls.first().toLocalFile());
    });
    chooser->open();
}

void GeneralPreferencesViewController::storageFolderChosen(const QString &path)
{
    // cleanPath drops a trailing separator (the root stays "/").
    const QString folder = QDir::cleanPath(QDir(path).absolutePath());
    SharedPreferences::setString(Key::downloadedImagesStoragePath, folder);
    reloadControls();
}

void GeneralPreferencesViewController::resetPreferences(QObject *)
{
    auto *alert = new QMessageBox(storagePathButton->window());
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->setWindowModality(Qt::WindowModal);
    alert->setIcon(QMessageBox::Warning);
    alert->setText(tr("Reset Warning"));
    alert->setInformativeText(tr("Are you sure to reset you would like to reset the preferences?"));
    QPushButton *reset = alert->addButton(tr("Reset"), QMessageBox::AcceptRole);
    QPushButton *cancel = alert->addButton(tr("Cancel"), QMessageBox::RejectRole);
    alert->setDefaultButton(reset);
    alert->setEscapeButton(cancel);
    // The login item and the activation policy stay as they are until their boxes are used.
    connect(alert, &QMessageBox::finished, this, [this, alert, reset] {
        if (alert->clickedButton() != reset)
            return;
        SharedPreferences::removeAllPreferences();
        reloadControls();
    });
    alert->open();
}
