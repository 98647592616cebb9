// The General pane on a real settings file in a private XDG_CONFIG_HOME, driven through its
// own controls; the folder chooser and the reset alert are the real Qt dialogs.
#include "Bundle.h"
#include "CheckBoxToggles.h"
#include "GeneralPreferencesViewController.h"
#include "PopUpButtonCell.h"
#include "PreferencesTestSupport.h"
#include "RecordingLoginItemService.h"
#include "SharedPreferences.h"
#include "StandInServices.h"
#include "TestMain.h"
#include "WindowActivationPolicy.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTextDocument>

#include <memory>

using Key = SharedPreferences::Key;
using Action = void (GeneralPreferencesViewController::*)(QObject *);

Q_DECLARE_METATYPE(Action)

namespace {

// A click on the box's square: a check box stretched across the pane takes clicks only on its
// square and its text.
void clickCheckBox(QCheckBox *box)
{
    toggle(box, Toggle::Click);
}

// A loaded pane in a shown window, with stand-ins for the two services that reach outside.
struct Pane
{
    Pane()
    {
        view = controller.paneView();
        // As large as its content, as in the preferences window.
        view->layout()->setSizeConstraint(QLayout::SetFixedSize);
        view->show();
    }

    template <typename T> T *control(const char *name) const
    {
        T *found = view->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QCheckBox *box(const char *name) const { return control<QCheckBox>(name); }
    QPushButton *button(const char *name) const { return control<QPushButton>(name); }
    // What the storage button shows on screen: "&&" is a literal '&', a lone '&' marks a
    // mnemonic and is not shown.
    QString shownPath() const
    {
        // The pane takes the size its content asks for now, not when the events come round.
        view->layout()->activate();
        QCoreApplication::processEvents();
        QPushButton *storage = button("storagePathButton");
        if (!storage->shortcut().isEmpty())
            return QStringLiteral("(has a mnemonic: %1)").arg(storage->text());
        return storage->text().replace(QRegularExpression(QStringLiteral("&(.)")),
                                       QStringLiteral("\\1"));
    }

    WindowActivationPolicy policy{ActivationPolicy::Accessory};
    RecordingLoginItemService loginItems;
    RecordingWorkspace workspace;
    GeneralPreferencesViewController controller{policy, loginItems, workspace};
    QWidget *view = nullptr;
};

QString defaultStoragePath()
{
    return SharedPreferences::defaultValues().value(Key::downloadedImagesStoragePath);
}

} // namespace

class GeneralPreferencesTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt's own dialog, which a test can drive, whatever platform theme is around.
    void initTestCase() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    void init()
    {
        forgetAllPreferences();
        QVERIFY(!SharedPreferences::boolValue(Key::willAutoDownloadNewImages));
    }

    void cleanup()
    {
        // A failed test may leave a sheet open; the next one must find only its own.
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (qobject_cast<QDialog *>(window))
                delete window;
        }
    }

    void paneIdentity()
    {
        Pane pane;
        QCOMPARE(pane.controller.paneIdentifier(), QStringLiteral("General"));
        QCOMPARE(pane.controller.toolbarItemLabel(), QStringLiteral("General"));
        QVERIFY(!pane.controller.toolbarItemImage().pixmap(32).isNull());
        QCOMPARE(pane.controller.paneView(), pane.view); // loaded once
    }

    // Each box, changed in each way a person changes it.
    void eachCheckBoxStoresItsKey_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("key");
        QTest::addColumn<Toggle>("way");
        const QList<std::pair<const char *, QString>> boxes{
            {"autoStartCheckButton", Key::willLaunchOnSystemStartup},
            {"dockIconCheckButton", Key::willDisplayIconInDock},
            {"autoDownloadCheckButton", Key::willAutoDownloadNewImages},
            {"autoChangeWallpaperCheckButton", Key::willAutoChangeWallpaper},
        };
        for (const auto &[box, key] : boxes)
            for (Toggle way : {Toggle::Click, Toggle::SpaceBar, Toggle::AccessibleAction})
                QTest::addRow("%s, %s", box, nameOf(way)) << QString::fromLatin1(box) << key << way;
    }

    void eachCheckBoxStoresItsKey()
    {
        QFETCH(QString, box);
        QFETCH(QString, key);
        QFETCH(Toggle, way);
        // The automatic change is usable only while downloads are on.
        SharedPreferences::setBool(Key::willAutoDownloadNewImages, true);
        SharedPreferences::setBool(Key::willAutoChangeWallpaper, false);
        Pane pane;
        QCheckBox *checkBox = pane.box(qPrintable(box));
        const bool initially = checkBox->isChecked();
        QCOMPARE(SharedPreferences::boolValue(key), initially);

        toggle(checkBox, way);
        QCOMPARE(checkBox->isChecked(), !initially);
        QCOMPARE(SharedPreferences::boolValue(key), !initially);
        if (key == Key::willLaunchOnSystemStartup)
            QCOMPARE(pane.loginItems.calls.size(), 1);
        if (key == Key::willDisplayIconInDock)
            QCOMPARE(pane.policy.activationPolicy(), ActivationPolicy::Regular);
        toggle(checkBox, way);
        QCOMPARE(SharedPreferences::boolValue(key), initially);

        // Only its own key changed.
        for (const QString &other : {Key::willLaunchOnSystemStartup, Key::willDisplayIconInDock,
                                     Key::willAutoChangeWallpaper}) {
            if (other != key)
                QVERIFY2(!SharedPreferences::boolValue(other), qPrintable(other));
        }
    }

    void downloadSwitchGatesTheAutomaticChange()
    {
        SharedPreferences::setBool(Key::willAutoDownloadNewImages, true);
        SharedPreferences::setBool(Key::willAutoChangeWallpaper, true);
        Pane pane;
        QCheckBox *download = pane.box("autoDownloadCheckButton");
        QCheckBox *change = pane.box("autoChangeWallpaperCheckButton");
        QVERIFY(change->isEnabled());

        clickCheckBox(download);
        QVERIFY(!change->isEnabled());
        QVERIFY(change->isChecked());
        QVERIFY(SharedPreferences::boolValue(Key::willAutoChangeWallpaper));

        clickCheckBox(download);
        QVERIFY(change->isEnabled());
        QVERIFY(change->isChecked());
        QVERIFY(SharedPreferences::boolValue(Key::willAutoChangeWallpaper));
    }

    void loadingWithDownloadOffDisablesTheChange_data()
    {
        QTest::addColumn<bool>("change");
        QTest::newRow("change stored on") << true;
        QTest::newRow("change stored off") << false;
    }

    void loadingWithDownloadOffDisablesTheChange()
    {
        QFETCH(bool, change);
        SharedPreferences::setBool(Key::willAutoDownloadNewImages, false);
        SharedPreferences::setBool(Key::willAutoChangeWallpaper, change);
        Pane pane;
        QCheckBox *box = pane.box("autoChangeWallpaperCheckButton");
        QVERIFY(!box->isEnabled());
        QCOMPARE(box->isChecked(), change);
        // A disabled box takes no click.
        clickCheckBox(box);
        QCOMPARE(SharedPreferences::boolValue(Key::willAutoChangeWallpaper), change);
    }

    void theMixedStateIsStoredAsOff_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("key");
        QTest::addColumn<Action>("action");
        QTest::newRow("launch at login")
            << "autoStartCheckButton" << Key::willLaunchOnSystemStartup
            << &GeneralPreferencesViewController::toggleLaunchOnSystemStartup;
        QTest::newRow("task bar") << "dockIconCheckButton" << Key::willDisplayIconInDock
                                  << &GeneralPreferencesViewController::toggleDockIcon;
        QTest::newRow("download") << "autoDownloadCheckButton" << Key::willAutoDownloadNewImages
                                  << &GeneralPreferencesViewController::toggleDownload;
        QTest::newRow("change") << "autoChangeWallpaperCheckButton" << Key::willAutoChangeWallpaper
                                << &GeneralPreferencesViewController::toggleChangeWallpaper;
    }

    void theMixedStateIsStoredAsOff()
    {
        QFETCH(QString, box);
        QFETCH(QString, key);
        QFETCH(Action, action);
        SharedPreferences::setBool(key, true);
        Pane pane;
        pane.policy.setActivationPolicy(ActivationPolicy::Regular);
        QCheckBox *checkBox = pane.box(qPrintable(box));
        checkBox->setTristate(true);
        {
            // The box would store the change itself; the action is what is looked at here.
            const QSignalBlocker quiet(checkBox);
            checkBox->setCheckState(Qt::PartiallyChecked);
        }

        (pane.controller.*action)(checkBox);
        QVERIFY(!SharedPreferences::boolValue(key));
        if (key == Key::willLaunchOnSystemStartup) {
            QCOMPARE(pane.loginItems.calls.size(), 1);
            QVERIFY(!pane.loginItems.calls.first().enabled);
        }
        if (key == Key::willDisplayIconInDock)
            QCOMPARE(pane.policy.activationPolicy(), ActivationPolicy::Accessory);
        if (key == Key::willAutoDownloadNewImages)
            QVERIFY(!pane.box("autoChangeWallpaperCheckButton")->isEnabled());
    }

    void launchAtLoginIsStoredBeforeTheLoginItemChanges_data()
    {
        QTest::addColumn<bool>("registrationSucceeds");
        QTest::newRow("registration works") << true;
        QTest::newRow("registration fails") << false;
    }

    void launchAtLoginIsStoredBeforeTheLoginItemChanges()
    {
        QFETCH(bool, registrationSucceeds);
        Pane pane;
        pane.loginItems.succeeds = registrationSucceeds;
        QCheckBox *box = pane.box("autoStartCheckButton");

        clickCheckBox(box);
        clickCheckBox(box);
        clickCheckBox(box);

        QCOMPARE(pane.loginItems.calls.size(), 3);
        const QList<bool> enabled{true, false, true};
        for (int index = 0; index < 3; ++index) {
            const RecordingLoginItemService::Call &call = pane.loginItems.calls.at(index);
            QCOMPARE(call.identifier, Bundle::loginItemIdentifier());
            QCOMPARE(call.enabled, enabled.at(index));
            QCOMPARE(call.storedAtCall, enabled.at(index));
        }
        // A failed registration keeps the user's choice, in the store and on screen.
        QVERIFY(SharedPreferences::boolValue(Key::willLaunchOnSystemStartup));
        QVERIFY(box->isChecked());
        QVERIFY(pane.workspace.openedFiles.isEmpty());
    }

    // The real policy on a real (offscreen) window: the switch takes effect at once.
    void taskBarSwitchChangesTheActivationPolicyAtOnce()
    {
        Pane pane;
        QWidget other;
        pane.policy.prepareWindow(&other);
        other.show();
        QVERIFY(other.windowFlags().testFlag(Qt::Tool));
        QCheckBox *box = pane.box("dockIconCheckButton");

        clickCheckBox(box);
        QCOMPARE(pane.policy.activationPolicy(), ActivationPolicy::Regular);
        QVERIFY(!other.windowFlags().testFlag(Qt::Tool));
        QVERIFY(other.isVisible());
        QVERIFY(SharedPreferences::boolValue(Key::willDisplayIconInDock));

        clickCheckBox(box);
        QCOMPARE(pane.policy.activationPolicy(), ActivationPolicy::Accessory);
        QVERIFY(other.windowFlags().testFlag(Qt::Tool));
        QVERIFY(pane.loginItems.calls.isEmpty());
    }

    // The switch makes the window anew (with or without the utility type); a person who got to
    // the box with Tab and changed it with the space bar still sees where the focus is.
    void theFocusRingSurvivesTheTaskBarSwitch()
    {
        Pane pane;
        QWidget *window = pane.view->window();
        pane.policy.prepareWindow(window);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCheckBox *box = pane.box("dockIconCheckButton");
        pane.box("autoStartCheckButton")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box);
        QVERIFY(window->testAttribute(Qt::WA_KeyboardFocusChange));

        for (bool on : {true, false}) {
            QTest::keyClick(box, Qt::Key_Space);
            QCOMPARE(SharedPreferences::boolValue(Key::willDisplayIconInDock), on);
            QCOMPARE(window->windowFlags().testFlag(Qt::Tool), !on);
            QVERIFY(QTest::qWaitForWindowActive(window));
            QTRY_COMPARE(QApplication::focusWidget(), box);
            // What the style looks at before it draws the focus frame.
            QStyleOptionButton option;
            option.initFrom(box);
            QVERIFY(option.state.testFlag(QStyle::State_HasFocus));
            QVERIFY(option.state.testFlag(QStyle::State_KeyboardFocusChange));
        }
    }

    void theStorageButtonShowsAndOpensTheFolder()
    {
        const QString folder = QDir::tempPath() + QStringLiteral("/Bilder & Fotos");
        SharedPreferences::setString(Key::downloadedImagesStoragePath, folder);
        Pane pane;
        QCOMPARE(pane.shownPath(), folder);
        QTest::mouseClick(pane.button("storagePathButton"), Qt::LeftButton);
        QCOMPARE(pane.workspace.openedFiles, QStringList{folder});
    }

    // However long the path, the window stays on the screen: the button shows both ends of it
    // and keeps the whole path for its tooltip, its accessible name and its click.
    void aLongPathIsShortenedInTheMiddle_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("whole");
        const QString deep = QStringLiteral("/media/alice/External drive") +
                             QStringLiteral("/Pictures from every year").repeated(12);
        QTest::newRow("short") << QStringLiteral("/srv/pictures") << true;
        QTest::newRow("deep") << deep + QStringLiteral("/Lumivale") << false;
        QTest::newRow("one long name")
            << QStringLiteral("/srv/") + QStringLiteral("Wallpapers").repeated(40) << false;
        QTest::newRow("ampersand and markup")
            << deep + QStringLiteral("/Sun & Moon <b>bold</b>") << false;
        QTest::newRow("short with an ampersand") << QStringLiteral("/srv/Sun & Moon") << true;
    }

    void aLongPathIsShortenedInTheMiddle()
    {
        QFETCH(QString, path);
        QFETCH(bool, whole);
        SharedPreferences::setString(Key::downloadedImagesStoragePath, path);
        Pane pane;
        const QString shown = pane.shownPath();
        QPushButton *button = pane.button("storagePathButton");
        QCOMPARE(shown == path, whole);
        if (!whole) {
            // Both ends stay readable.
            QVERIFY2(shown.contains(QStringLiteral("…")), qPrintable(shown));
            QCOMPARE(shown.section(QStringLiteral("…"), 0, 0),
                     path.left(shown.section(QStringLiteral("…"), 0, 0).size()));
            QVERIFY(path.endsWith(shown.section(QStringLiteral("…"), 1)));
            QVERIFY(shown.section(QStringLiteral("…"), 0, 0).size() > 4);
            QVERIFY(shown.section(QStringLiteral("…"), 1).size() > 4);
        }
        QVERIFY(button->fontMetrics().horizontalAdvance(shown) <= button->width());
        const QRect screen = pane.view->screen()->availableGeometry();
        QVERIFY2(pane.view->window()->width() <= screen.width(),
                 qPrintable(QString::number(pane.view->window()->width())));

        QCOMPARE(button->accessibleName(), path);
        QTextDocument tip;
        tip.setHtml(button->toolTip());
        QCOMPARE(tip.toPlainText(), path);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(pane.workspace.openedFiles, QStringList{path});
    }

    void aNewUserSeesTheDefaultFolder()
    {
        Pane pane;
        QCOMPARE(pane.shownPath(), defaultStoragePath());
        QCOMPARE(pane.box("autoStartCheckButton")->checkState(), Qt::Unchecked);
        QVERIFY(!pane.box("autoChangeWallpaperCheckButton")->isEnabled());
    }

    // `typed` is what the user types into the chooser's name field in the folder's parent;
    // empty: the user goes into the folder itself.
    void choosingAFolderStoresItsPath_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::newRow("plain") << "Pictures"
                               << "";
        QTest::newRow("spaces, ampersand, umlaut") << "Bilder & Fotos ü"
                                                   << "";
        QTest::newRow("typed with a trailing separator") << "Wallpapers"
                                                         << "Wallpapers/";
    }

    void choosingAFolderStoresItsPath()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QTemporaryDir root;
        const QString folder = root.path() + QLatin1Char('/') + name;
        QVERIFY(QDir().mkpath(folder));
        Pane pane;

        QTest::mouseClick(pane.button("changeStoragePathButton"), Qt::LeftButton);
        auto *chooser = visibleTopLevel<QFileDialog>();
        QVERIFY(chooser);
        QCOMPARE(chooser->fileMode(), QFileDialog::Directory);
        QVERIFY(chooser->testOption(QFileDialog::ShowDirsOnly));
        QVERIFY(!chooser->testOption(QFileDialog::ReadOnly));
        QCOMPARE(chooser->windowModality(), Qt::WindowModal);
        QCOMPARE(chooser->parentWidget(), pane.view->window());
        QVERIFY(!chooser->filter().testFlag(QDir::Hidden));
        // Asynchronous: the store waits for the answer.
        QCOMPARE(SharedPreferences::stringValue(Key::downloadedImagesStoragePath),
                 defaultStoragePath());

        if (typed.isEmpty()) {
            chooser->setDirectory(folder);
        } else {
            chooser->setDirectory(root.path());
            auto *nameField = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(nameField);
            nameField->clear();
            QTest::keyClicks(nameField, typed);
        }
        auto *buttons = chooser->findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        QPushButton *choose = buttons->button(QDialogButtonBox::Open);
        QVERIFY(choose && choose->isEnabled());
        QTest::mouseClick(choose, Qt::LeftButton);
        QVERIFY(!chooser->isVisible());

        QCOMPARE(SharedPreferences::stringValue(Key::downloadedImagesStoragePath), folder);
        QCOMPARE(pane.shownPath(), folder);
        QTest::mouseClick(pane.button("storagePathButton"), Qt::LeftButton);
        QCOMPARE(pane.workspace.openedFiles, QStringList{folder});
    }

    void cancellingTheChooserChangesNothing()
    {
        Pane pane;
        QTest::mouseClick(pane.button("changeStoragePathButton"), Qt::LeftButton);
        auto *chooser = visibleTopLevel<QFileDialog>();
        QVERIFY(chooser);
        chooser->setDirectory(QDir::tempPath());
        chooser->reject();
        QCOMPARE(pane.shownPath(), defaultStoragePath());
        QVERIFY(!QSettings(settingsFile(), QSettings::IniFormat)
                     .contains(Key::downloadedImagesStoragePath));
    }

    void resetAsksFirst_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("resets");
        QTest::newRow("Reset") << "Reset" << true;
        QTest::newRow("Cancel") << "Cancel" << false;
    }

    void resetAsksFirst()
    {
        QFETCH(QString, answer);
        QFETCH(bool, resets);
        for (const QString &key : {Key::willLaunchOnSystemStartup, Key::willDisplayIconInDock,
                                   Key::willAutoDownloadNewImages, Key::willAutoChangeWallpaper})
            SharedPreferences::setBool(key, true);
        SharedPreferences::setString(Key::currentSelectedBingRegion, QStringLiteral("JP"));
        SharedPreferences::setString(Key::downloadedImagesStoragePath,
                                     QStringLiteral("/srv/pictures"));
        SharedPreferences::setString(Key::currentSelectedImageDate, QStringLiteral("2017-03-15"));
        Pane pane;
        auto *region = pane.control<PopUpButtonCell>("regionSelectPopUp");
        QCOMPARE(region->text(), QStringLiteral("Japan"));

        QTest::mouseClick(pane.button("resetPreferencesButton"), Qt::LeftButton);
        auto *alert = visibleTopLevel<QMessageBox>();
        QVERIFY(alert);
        QCOMPARE(alert->icon(), QMessageBox::Warning);
        QCOMPARE(alert->text(), QStringLiteral("Reset Warning"));
        QCOMPARE(alert->informativeText(),
                 QStringLiteral("Are you sure to reset you would like to reset the preferences?"));
        QCOMPARE(alert->windowModality(), Qt::WindowModal);
        QCOMPARE(alert->parentWidget(), pane.view->window());
        QStringList titles;
        QAbstractButton *chosen = nullptr;
        const QList<QAbstractButton *> buttons = alert->buttons();
        for (QAbstractButton *button : buttons) {
            titles.append(button->text());
            if (button->text() == answer)
                chosen = button;
        }
        titles.sort();
        QCOMPARE(titles, QStringList({QStringLiteral("Cancel"), QStringLiteral("Reset")}));
        QCOMPARE(alert->defaultButton()->text(), QStringLiteral("Reset"));
        // Nothing happens before the answer.
        QVERIFY(SharedPreferences::boolValue(Key::willAutoDownloadNewImages));

        QTest::mouseClick(chosen, Qt::LeftButton);

        const Qt::CheckState boxes = resets ? Qt::Unchecked : Qt::Checked;
        for (const char *name : {"autoStartCheckButton", "dockIconCheckButton",
                                 "autoDownloadCheckButton", "autoChangeWallpaperCheckButton"})
            QCOMPARE(pane.box(name)->checkState(), boxes);
        QCOMPARE(pane.box("autoChangeWallpaperCheckButton")->isEnabled(), !resets);
        QCOMPARE(pane.shownPath(), resets ? defaultStoragePath() : QStringLiteral("/srv/pictures"));
        // No region is stored after a reset: the pop-up asks for one, as on a first start.
        QCOMPARE(region->text(),
                 resets ? QStringLiteral("Choose a region") : QStringLiteral("Japan"));
        QCOMPARE(region->indexOfSelectedItem() < 0, resets);
        QCOMPARE(SharedPreferences::stringValue(Key::currentSelectedImageDate),
                 resets ? std::nullopt : std::optional<QString>(QStringLiteral("2017-03-15")));
        QCOMPARE(SharedPreferences::stringValue(Key::currentSelectedBingRegion),
                 resets ? QString() : QStringLiteral("JP"));
        QCOMPARE(SharedPreferences::boolValue(Key::willLaunchOnSystemStartup), !resets);
        // The login item and the activation policy are left alone either way.
        QVERIFY(pane.loginItems.calls.isEmpty());
        QCOMPARE(pane.policy.activationPolicy(), ActivationPolicy::Accessory);
    }
};

LUMIVALE_TEST_MAIN_WITH(QApplication, GeneralPreferencesTest)
#include "tst_generalpreferences.moc"
