// The General pane's launch-at-login box with the real autostart writer: the entry it writes
// is valid and runs the helper that lies in this build's bundle.
#include "Bundle.h"
#include "GeneralPreferencesViewController.h"
#include "SharedPreferences.h"
#include "StandInServices.h"
#include "TestMain.h"
#include "WindowActivationPolicy.h"
#include "XdgAutostartLoginItems.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

class LaunchAtLoginTest : public QObject
{
    Q_OBJECT

private slots:
    void checkBoxWritesAndRemovesTheEntry();
};

void LaunchAtLoginTest::checkBoxWritesAndRemovesTheEntry()
{
    const QString helper = Bundle::loginItemExecutablePath(QStringLiteral(LUMIVALE_BUNDLE_DIR));
    QVERIFY2(QFileInfo(helper).isExecutable(), qPrintable(helper));
    WindowActivationPolicy policy;
    XdgAutostartLoginItems loginItems(helper);
    RecordingWorkspace workspace; // stands in: no file manager can be watched opening here
    GeneralPreferencesViewController pane(policy, loginItems, workspace);
    auto *box = pane.paneView()->findChild<QCheckBox *>(QStringLiteral("autoStartCheckButton"));
    QVERIFY(box);
    const QString entry = XdgAutostartLoginItems::entryPath(Bundle::loginItemIdentifier());
    QFile::remove(entry);

    box->click();
    QVERIFY(SharedPreferences::boolValue(SharedPreferences::Key::willLaunchOnSystemStartup));
    QVERIFY(QFile::exists(entry));
    QProcess validate;
    validate.start(QStringLiteral("desktop-file-validate"), {entry});
    QVERIFY(validate.waitForFinished(10000));
    QCOMPARE(validate.exitCode(), 0);
    QCOMPARE(validate.readAll(), QByteArray());
    QSettings desktopEntry(entry, QSettings::IniFormat);
    desktopEntry.beginGroup(QStringLiteral("Desktop Entry"));
    // The Exec of the entry names the helper by its absolute path in the bundle.
    QCOMPARE(desktopEntry.value(QStringLiteral("Exec")).toString(),
             XdgAutostartLoginItems::execLine(QFileInfo(helper).absoluteFilePath()));

    box->click();
    QVERIFY(!SharedPreferences::boolValue(SharedPreferences::Key::willLaunchOnSystemStartup));
    QVERIFY(!QFile::exists(entry));
}

LUMIVALE_TEST_MAIN_WITH(QApplication, LaunchAtLoginTest)

#include "tst_launchatlogin.moc"
