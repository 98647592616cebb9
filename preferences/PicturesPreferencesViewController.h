#pragma once

#include "PreferencePane.h"
#include "WallpaperBackend.h"

#include <QObject>
#include <QPointer>

#include <memory>

class PopUpButtonCell;
class QCheckBox;
class QMenu;

// The Pictures pane: how large the pictures are, how long they are kept, how often another
// stored picture is shown, the lock screen, the new-picture notice and metered connections. Every
// change goes to the preferences store at once; the pane follows changes made elsewhere (a reset on
// the General pane).
class PicturesPreferencesViewController : public QObject, public PreferencePane
{
    Q_OBJECT

public:
    using LockScreen = WallpaperBackend::LockScreen;

    // `lockScreen`: what this desktop's lock screen shows. The lock-screen box can be used only
    // where it keeps a picture of its own; elsewhere it shows why not.
    explicit PicturesPreferencesViewController(LockScreen lockScreen = LockScreen::OwnPicture,
                                               QObject *parent = nullptr);
    ~PicturesPreferencesViewController() override;

    QString paneIdentifier() const override;
    QIcon toolbarItemImage() const override;
    QString toolbarItemLabel() const override;
    QWidget *paneView() override;

    // Shows every preference of the pane in its control.
    void reloadControls();

public slots:
    void selectPictureSize(QObject *sender);
    void selectKeepPictures(QObject *sender);
    void selectChangePicture(QObject *sender);
    void toggleLockScreen(QObject *sender);
    void toggleNotifyNewPicture(QObject *sender);
    void toggleDownloadOnMetered(QObject *sender);

private:
    void loadView();
    void buildMenus();

    const LockScreen lockScreen;
    const QString identifier;
    const QIcon image;
    const QString label;

    std::unique_ptr<QWidget> view;
    // Set while reloadControls shows the store, whose changes of state store nothing.
    bool reloading = false;

    QPointer<PopUpButtonCell> pictureSizePopUp;
    QPointer<QMenu> pictureSizeMenu;
    QPointer<PopUpButtonCell> keepPicturesPopUp;
    QPointer<QMenu> keepPicturesMenu;
    QPointer<PopUpButtonCell> changePicturePopUp;
    QPointer<QMenu> changePictureMenu;
    QPointer<QCheckBox> lockScreenCheckButton;
    QPointer<QCheckBox> notifyCheckButton;
    QPointer<QCheckBox> meteredCheckButton;
};
