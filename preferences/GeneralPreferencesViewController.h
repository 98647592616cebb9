#pragma once

#include "PreferencePane.h"

#include <QObject>
#include <QPointer>

#include <memory>

class ActivationPolicy;
class LoginItemService;
class Workspace;
class PathButton;
class PopUpButtonCell;
class QAbstractButton;
class QCheckBox;
class QMenu;

// The General pane: the four switches, the region, the storage folder and the reset. Every
// change goes to the preferences store at once.
class GeneralPreferencesViewController : public QObject, public PreferencePane
{
    Q_OBJECT

public:
    // The three services stay with the caller and must outlive the pane. A pane handed to
    // PreferencesWindowController belongs to it and takes no parent.
    GeneralPreferencesViewController(ActivationPolicy &activationPolicy,
                                     LoginItemService &loginItemService, Workspace &workspace,
                                     QObject *parent = nullptr);
    ~GeneralPreferencesViewController() override;

    QString paneIdentifier() const override;
    QIcon toolbarItemImage() const override;
    QString toolbarItemLabel() const override;
    QWidget *paneView() override;

    // Shows every preference in its control.
    void reloadControls();
    // Appends one item per region, sorted by name, to the region menu.
    void buildRegionMenu();

public slots:
    void toggleLaunchOnSystemStartup(QObject *sender);
    void toggleDockIcon(QObject *sender);
    void toggleDownload(QObject *sender);
    void toggleChangeWallpaper(QObject *sender);
    void selectRegion(QObject *sender);
    void viewStoragePath(QObject *sender);
    void changeStoragePath(QObject *sender);
    void resetPreferences(QObject *sender);

private:
    void loadView();
    void viewDidLoad();
    void storageFolderChosen(const QString &path);

    const QString identifier;
    const QIcon image;
    const QString label;

    ActivationPolicy &policy;
    LoginItemService &loginItems;
    Workspace &desktop;

    std::unique_ptr<QWidget> view;
    // Set while reloadControls shows the store, whose changes of state store nothing.
    bool reloading = false;

    QPointer<QCheckBox> autoStartCheckButton;
    QPointer<QCheckBox> dockIconCheckButton;
    QPointer<QCheckBox> autoDownloadCheckButton;
    QPointer<QCheckBox> autoChangeWallpaperCheckButton;
    QPointer<PopUpButtonCell> regionSelectPopUp;
    QPointer<QMenu> regionSelectMenu;
    QPointer<PathButton> storagePathButton;
};
