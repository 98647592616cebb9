// The Pictures pane on a real settings file in a private XDG_CONFIG_HOME, driven through its
// own controls.
#include "CheckBoxToggles.h"
#include "MenuItem.h"
#include "PicturesPreferencesViewController.h"
#include "PopUpButtonCell.h"
#include "PreferencesTestSupport.h"
#include "SharedPreferences.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>

using Key = SharedPreferences::Key;

namespace {

void clickCheckBox(QCheckBox *box)
{
    toggle(box, Toggle::Click);
}

QString stored(const QString &key)
{
    return QSettings(settingsFile(), QSettings::IniFormat).value(key).toString();
}

struct Pane
{
    explicit Pane(
        WallpaperBackend::LockScreen lockScreen = WallpaperBackend::LockScreen::OwnPicture)
        : controller(lockScreen)
    {
        view = controller.paneView();
        view->show();
    }
    template <typename T> T *control(const char *name) const
    {
        T *found = view->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    PicturesPreferencesViewController controller;
    QWidget *view = nullptr;
};

} // namespace

Q_DECLARE_METATYPE(WallpaperBackend::LockScreen)

class PicturesPreferencesTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { forgetAllPreferences(); }

    void identity()
    {
        PicturesPreferencesViewController pane;
        QCOMPARE(pane.paneIdentifier(), QStringLiteral("Pictures"));
        QCOMPARE(pane.toolbarItemLabel(), QStringLiteral("Pictures"));
        QVERIFY(!pane.toolbarItemImage().pixmap(32, 32).isNull());
    }

    // What the pop-ups show for what the file holds; values the pane does not offer read as
    // the default, which never deletes a picture.
    void popUpsShowTheStoredChoice_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("keep");
        QTest::addColumn<QString>("shownSize");
        QTest::addColumn<QString>("shownKeep");
        const QString standard = QStringLiteral("Standard (as the archive names it)");
        QTest::newRow("nothing stored") << QString() << QString() << standard << "Forever";
        QTest::newRow("screen, a month") << "screen"
                                         << "31"
                                         << "Match my largest screen"
                                         << "1 month";
        QTest::newRow("largest, three months") << "largest"
                                               << "92"
                                               << "Largest available"
                                               << "3 months";
        QTest::newRow("a year") << "standard"
                                << "366" << standard << "1 year";
        QTest::newRow("unknown values") << "Largest"
                                        << "10" << standard << "Forever";
        QTest::newRow("no numbers") << ""
                                    << "a month" << standard << "Forever";
    }
    void popUpsShowTheStoredChoice()
    {
        QFETCH(QString, size);
        QFETCH(QString, keep);
        QFETCH(QString, shownSize);
        QFETCH(QString, shownKeep);
        QSettings file(settingsFile(), QSettings::IniFormat);
        if (!size.isNull())
            file.setValue(Key::pictureSize, size);
        if (!keep.isNull())
            file.setValue(Key::keepPicturesDays, keep);
        file.sync();

        Pane pane;
        QCOMPARE(pane.control<PopUpButtonCell>("pictureSizePopUp")->text(), shownSize);
        QCOMPARE(pane.control<PopUpButtonCell>("keepPicturesPopUp")->text(), shownKeep);
    }

    void choosingAnItemStoresIt_data()
    {
        QTest::addColumn<QString>("popUp");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("standard") << "pictureSizePopUp" << 0 << Key::pictureSize << "standard";
        QTest::newRow("screen") << "pictureSizePopUp" << 1 << Key::pictureSize << "screen";
        QTest::newRow("largest") << "pictureSizePopUp" << 2 << Key::pictureSize << "largest";
        QTest::newRow("forever") << "keepPicturesPopUp" << 0 << Key::keepPicturesDays << "0";
        QTest::newRow("1 month") << "keepPicturesPopUp" << 1 << Key::keepPicturesDays << "31";
        QTest::newRow("3 months") << "keepPicturesPopUp" << 2 << Key::keepPicturesDays << "92";
        QTest::newRow("1 year") << "keepPicturesPopUp" << 3 << Key::keepPicturesDays << "366";
        QTest::newRow("with each new day")
            << "changePicturePopUp" << 0 << Key::changePicture << "newDay";
        QTest::newRow("every hour, from all pictures")
            << "changePicturePopUp" << 1 << Key::changePicture << "hourlyAll";
        QTest::newRow("every hour, from favourites")
            << "changePicturePopUp" << 2 << Key::changePicture << "hourlyFavourites";
        QTest::newRow("every day, from favourites")
            << "changePicturePopUp" << 3 << Key::changePicture << "dailyFavourites";
    }
    void choosingAnItemStoresIt()
    {
        QFETCH(QString, popUp);
        QFETCH(int, index);
        QFETCH(QString, key);
        QFETCH(QString, value);
        Pane pane;
        auto *button = pane.control<PopUpButtonCell>(popUp.toLatin1().constData());
        QAction *item = button->itemAtIndex(index);
        QVERIFY(item);
        // As the menu does when the item is chosen: the item's signal, then the menu's.
        item->trigger();
        emit button->menu()->triggered(item);
        QCOMPARE(stored(key), value);
        QCOMPARE(button->text(), item->text());
    }

    // "Change the picture" shows what the file holds, under a name that says what it is and
    // what is chosen; a value it does not offer reads as the default, which shuffles nothing.
    void changeThePictureShowsTheStoredChoice_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        const QString newDay = QStringLiteral("With each new day");
        QTest::newRow("nothing stored") << QString() << newDay;
        QTest::newRow("with each new day") << "newDay" << newDay;
        QTest::newRow("every hour, from all") << "hourlyAll"
                                              << "Every hour, from all pictures";
        QTest::newRow("every hour, from favourites") << "hourlyFavourites"
                                                     << "Every hour, from favourites";
        QTest::newRow("every day, from favourites") << "dailyFavourites"
                                                    << "Every day, from favourites";
        QTest::newRow("another spelling") << "HourlyAll" << newDay;
        QTest::newRow("empty") << "" << newDay;
    }
    void changeThePictureShowsTheStoredChoice()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        if (!stored.isNull()) {
            QSettings file(settingsFile(), QSettings::IniFormat);
            file.setValue(Key::changePicture, stored);
        }

        Pane pane;
        auto *button = pane.control<PopUpButtonCell>("changePicturePopUp");
        QCOMPARE(button->text(), shown);
        QCOMPARE(button->accessibleName(), QStringLiteral("Change the picture: ") + shown);
        QVERIFY(!button->accessibleDescription().isEmpty());
        QCOMPARE(button->numberOfItems(), 4);
        QCOMPARE(pane.view->findChild<QLabel *>(QStringLiteral("changePictureLabel"))->buddy(),
                 button);

        // A change made elsewhere shows at once, name and all.
        SharedPreferences::setString(Key::changePicture, QStringLiteral("dailyFavourites"));
        QCOMPARE(button->text(), QStringLiteral("Every day, from favourites"));
        QCOMPARE(button->accessibleName(),
                 QStringLiteral("Change the picture: Every day, from favourites"));
    }

    // Each box, changed in each way a person changes it.
    void checkBoxesStoreTheirValue_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("key");
        QTest::addColumn<Toggle>("way");
        const QList<std::pair<const char *, QString>> boxes{
            {"lockScreenCheckButton", Key::willChangeLockScreen},
            {"notifyCheckButton", Key::willNotifyNewPicture},
            {"meteredCheckButton", Key::willDownloadOnMetered},
        };
        for (const auto &[box, key] : boxes)
            for (Toggle way : {Toggle::Click, Toggle::SpaceBar, Toggle::AccessibleAction})
                QTest::addRow("%s, %s", box, nameOf(way)) << QString::fromLatin1(box) << key << way;
    }
    void checkBoxesStoreTheirValue()
    {
        QFETCH(QString, box);
        QFETCH(QString, key);
        QFETCH(Toggle, way);
        Pane pane;
        auto *check = pane.control<QCheckBox>(box.toLatin1().constData());
        QVERIFY(!check->isChecked());
        toggle(check, way);
        QVERIFY(SharedPreferences::boolValue(key));
        toggle(check, way);
        QVERIFY(!SharedPreferences::boolValue(key));
        QCOMPARE(stored(key), QStringLiteral("false"));
    }

    // The lock-screen box can be used only where the lock screen keeps a picture of its own;
    // elsewhere it says why, and still shows what is stored.
    void lockScreenBoxFollowsTheDesktop_data()
    {
        using LockScreen = WallpaperBackend::LockScreen;
        QTest::addColumn<LockScreen>("lockScreen");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("a picture of its own (KDE, portal)")
            << LockScreen::OwnPicture << true << QString();
        QTest::newRow("the desktop picture (GNOME, Cinnamon, MATE, XFCE)")
            << LockScreen::ShowsDesktopPicture << false
            << "This desktop's lock screen shows the desktop picture";
        QTest::newRow("a desktop we do not know")
            << LockScreen::Unknown << false << "Lumivale cannot set this desktop's lock screen";
    }
    void lockScreenBoxFollowsTheDesktop()
    {
        QFETCH(WallpaperBackend::LockScreen, lockScreen);
        QFETCH(bool, enabled);
        QFETCH(QString, toolTip);
        SharedPreferences::setBool(Key::willChangeLockScreen, true);
        Pane pane(lockScreen);
        auto *box = pane.control<QCheckBox>("lockScreenCheckButton");
        QCOMPARE(box->isEnabled(), enabled);
        QCOMPARE(box->toolTip(), toolTip);
        QVERIFY(box->isChecked());
        clickCheckBox(box);
        QCOMPARE(SharedPreferences::boolValue(Key::willChangeLockScreen), !enabled);
    }

    // A reset on the General pane clears the Pictures pane's keys too, and the pane shows it.
    void followsAReset()
    {
        Pane pane;
        pane.control<PopUpButtonCell>("pictureSizePopUp")->itemAtIndex(2)->trigger();
        pane.control<PopUpButtonCell>("keepPicturesPopUp")->itemAtIndex(3)->trigger();
        pane.control<PopUpButtonCell>("changePicturePopUp")->itemAtIndex(1)->trigger();
        clickCheckBox(pane.control<QCheckBox>("notifyCheckButton"));
        QCOMPARE(stored(Key::pictureSize), QStringLiteral("largest"));
        QCOMPARE(stored(Key::changePicture), QStringLiteral("hourlyAll"));

        SharedPreferences::removeAllPreferences();

        QCOMPARE(pane.control<PopUpButtonCell>("pictureSizePopUp")->text(),
                 QStringLiteral("Standard (as the archive names it)"));
        QCOMPARE(pane.control<PopUpButtonCell>("keepPicturesPopUp")->text(),
                 QStringLiteral("Forever"));
        QCOMPARE(pane.control<PopUpButtonCell>("changePicturePopUp")->text(),
                 QStringLiteral("With each new day"));
        QVERIFY(!pane.control<QCheckBox>("notifyCheckButton")->isChecked());
        QVERIFY(QSettings(settingsFile(), QSettings::IniFormat).allKeys().isEmpty());
    }
};

LUMIVALE_TEST_MAIN_WITH(QApplication, PicturesPreferencesTest)
#include "tst_picturespreferences.moc"
