// The preferences store, on a real settings file in a private XDG_CONFIG_HOME.
#include "SharedPreferences.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QSettings>

using Key = SharedPreferences::Key;

namespace {

QString settingsFile()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Lumivale/Lumivale.conf");
}

} // namespace

class SharedPreferencesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The user's XDG pictures folder is where the default storage folder goes.
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        QFile dirs(config + QStringLiteral("/user-dirs.dirs"));
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    }

    void cleanup() { QFile::remove(settingsFile()); }

    void aNewUserReadsTheFallbacks()
    {
        QCOMPARE(SharedPreferences::stringValue(Key::downloadedImagesStoragePath),
                 qEnvironmentVariable("HOME") + QStringLiteral("/Bilder/Lumivale"));
        const std::optional<QString> region =
            SharedPreferences::stringValue(Key::currentSelectedBingRegion);
        QVERIFY(region.has_value());
        QCOMPARE(*region, QString());
        QCOMPARE(SharedPreferences::stringValue(Key::currentSelectedImageDate), std::nullopt);
        for (const QString &key : {Key::willLaunchOnSystemStartup, Key::willDisplayIconInDock,
                                   Key::willAutoDownloadNewImages, Key::willAutoChangeWallpaper})
            QVERIFY2(!SharedPreferences::boolValue(key), qPrintable(key));
    }

    void aStoredEmptyStringIsNoFallback()
    {
        SharedPreferences::setString(Key::downloadedImagesStoragePath, QString());
        QCOMPARE(SharedPreferences::stringValue(Key::downloadedImagesStoragePath), QString());
        SharedPreferences::setString(Key::currentSelectedImageDate, QString());
        QCOMPARE(SharedPreferences::stringValue(Key::currentSelectedImageDate), QString());
    }

    // Other programs (and the next run) see the exact key texts with their values.
    void writesTheKeysAsTheyAreNamed()
    {
        SharedPreferences::setBool(Key::willAutoDownloadNewImages, true);
        SharedPreferences::setString(Key::currentSelectedBingRegion, QStringLiteral("JP"));
        SharedPreferences::setString(Key::currentSelectedImageDate, QStringLiteral("2017-03-15"));

        QVERIFY(SharedPreferences::boolValue(Key::willAutoDownloadNewImages));
        QSettings file(settingsFile(), QSettings::IniFormat);
        QCOMPARE(file.allKeys(), QStringList({QStringLiteral("CurrentSelectedBingRegion"),
                                              QStringLiteral("CurrentSelectedImageDate"),
                                              QStringLiteral("WillAutoDownloadNewImages")}));
        QCOMPARE(file.value(QStringLiteral("CurrentSelectedBingRegion")), QStringLiteral("JP"));
    }

    void readsBoolsAsTheFileHoldsThem_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("value");
        QTest::newRow("true") << QByteArray("true") << true;
        QTest::newRow("false") << QByteArray("false") << false;
        QTest::newRow("1") << QByteArray("1") << true;
        QTest::newRow("0") << QByteArray("0") << false;
        QTest::newRow("empty") << QByteArray("") << false;
        QTest::newRow("some text") << QByteArray("JP") << false;
    }
    void readsBoolsAsTheFileHoldsThem()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, value);
        // Written as text, the way the file holds a value that another program put there.
        QSettings(settingsFile(), QSettings::IniFormat)
            .setValue(QStringLiteral("WillDisplayIconInDock"), QString::fromLatin1(line));
        QCOMPARE(SharedPreferences::boolValue(Key::willDisplayIconInDock), value);
    }

    void removingAllForgetsEverything()
    {
        SharedPreferences::setString(Key::currentSelectedBingRegion, QStringLiteral("JP"));
        SharedPreferences::setString(Key::currentSelectedImageDate, QStringLiteral("2017-03-15"));
        SharedPreferences::setString(Key::downloadedImagesStoragePath,
                                     QStringLiteral("/elsewhere"));
        SharedPreferences::setBool(Key::willAutoChangeWallpaper, true);

        SharedPreferences::removeAllPreferences();

        QCOMPARE(SharedPreferences::stringValue(Key::currentSelectedBingRegion), QString());
        QCOMPARE(SharedPreferences::stringValue(Key::currentSelectedImageDate), std::nullopt);
        QCOMPARE(SharedPreferences::stringValue(Key::downloadedImagesStoragePath),
                 SharedPreferences::defaultValues().value(Key::downloadedImagesStoragePath));
        QVERIFY(!SharedPreferences::boolValue(Key::willAutoChangeWallpaper));
        QVERIFY(QSettings(settingsFile(), QSettings::IniFormat).allKeys().isEmpty());
    }

    void theDefaultFolderIsReadOncePerRun()
    {
        const std::optional<QString> before =
            SharedPreferences::stringValue(Key::downloadedImagesStoragePath);
        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", "/somewhere/else");
        const std::optional<QString> after =
            SharedPreferences::stringValue(Key::downloadedImagesStoragePath);
        qputenv("HOME", home);
        QCOMPARE(after, before);
        QCOMPARE(SharedPreferences::defaultValues().size(), 2);
    }
};

LUMIVALE_TEST_MAIN(SharedPreferencesTest)
#include "tst_sharedpreferences.moc"
