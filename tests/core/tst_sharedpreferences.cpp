// The preferences store, on a real settings file in a private XDG_CONFIG_HOME.
#include "PreferenceKeys.h"
#include "SharedPreferences.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>

#include <sys/stat.h>

using Key = SharedPreferences::Key;

namespace {

// The file that the tests read and write directly, past the store, to see what is really kept. The
// path is built from the environment on each call.
QString settingsFile()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Lumivale/Lumivale.conf");
}

// The README's table row of a key, as the table in settings_archive/PreferenceKeys.cpp has it.
QString readmeRow(const PreferenceKey &key)
{
    using Type = PreferenceKey::Type;
    using Pane = PreferenceKey::Pane;
    // Whatever is neither Bool nor String counts as a number, so a new type would be listed as
    // "number" until it gets a branch here. The pane below works the same way, with "none" as the
    // remainder.
    const QString type = key.type == Type::Bool     ? QStringLiteral("bool")
                         : key.type == Type::String ? QStringLiteral("text")
                                                    : QStringLiteral("number");
    const QString pane = key.pane == Pane::General    ? QStringLiteral("General")
                         : key.pane == Pane::Pictures ? QStringLiteral("Pictures")
                                                      : QStringLiteral("none");
    // All six values go in through one arg call, which fills the places in a single pass. In a
    // chain of calls, a "%1" inside a meaning would itself be replaced. The two leading spaces are
    // part of the row, as the README lines are compared whole.
    return QStringLiteral("  | `%1` | %2 | %3 | %4 | %5 | %6 |")
        .arg(key.name, type, key.shownDefault, pane,
             key.clearedByReset ? QStringLiteral("yes") : QStringLiteral("no"), key.meaning);
}

// Gives 0 when the file cannot be examined, for instance because it does not exist; callers check
// for that before comparing.
ino_t inodeOf(const QString &path)
{
    // The word struct is required, because the function stat hides the type of the same name.
    struct stat status
    {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

} // namespace

class SharedPreferencesTest : public QObject
{
    Q_OBJECT

private slots:
    // Has to come before any test reads the default folder, since that is worked out once per run
    // and then kept. "Bilder" differs from the usual "Pictures", so a match shows that this file
    // was consulted.
    void initTestCase()
    {
        // The user's XDG pictures folder is where the default storage folder goes.
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        QFile dirs(config + QStringLiteral("/user-dirs.dirs"));
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    }

    // Runs after every test and every data row. Pending writes are finished first; one landing
    // after the removal would bring the file back with a value for the next test.
    void cleanup()
    {
        SharedPreferences::finishPendingWrites();
        QFile::remove(settingsFile());
    }

    // Three cases without any stored value: the folder falls back to a computed path, the region
    // to an empty string, and the date to nothing at all.
    void aNewUserReadsTheFallbacks()
    {
        QCOMPARE(SharedPreferences::stringValue(Key::downloadedImagesStoragePath),
                 qEnvironmentVariable("HOME") + QStringLiteral("/Bilder/Lumivale"));
        const std::optional<QString> region =
            SharedPreferences::stringValue(Key::currentSelectedBingRegion);
        // An empty region is a value, unlike a missing one, and reading an optional that holds
        // nothing is undefined, so this check comes before the dereference.
        QVERIFY(region.has_value());
        QCOMPARE(*region, QString());
        QCOMPARE(SharedPreferences::stringValue(Key::currentSelectedImageDate), std::nullopt);
        for (const QString &key : {Key::willLaunchOnSystemStartup, Key::willDisplayIconInDock,
                                   Key::willAutoDownloadNewImages, Key::willAutoChangeWallpaper})
            QVERIFY2(!SharedPreferences::boolValue(key), qPrintable(key));
    }

    // A key that is present wins even when its text is empty: the folder reads as "" rather than
    // as the default path, and the date as "" rather than as nothing.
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
        // The keys are expected in alphabetical order, not in the order they were written. The
        // exact list also shows that the store adds no entries of its own.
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
        // QVariant would convert this text to true, as it does with anything but an empty string,
        // "0" and "false". The store has to be stricter, so a stray text does not switch an option
        // on.
        QTest::newRow("some text") << QByteArray("JP") << false;
    }
    void readsBoolsAsTheFileHoldsThem()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, value);
        // Written as text, the way the file holds a value that another program put there.
        QSettings(settingsFile(), QSettings::IniFormat)
            .setValue(QStringLiteral("WillDisplayIconInDock"), QString::fromLatin1(line));
        // The temporary QSettings above wrote its value out when it was destroyed at the end of
        // its statement, so the store finds it here.
        QCOMPARE(SharedPreferences::boolValue(Key::willDisplayIconInDock), value);
    }

    // After the removal each key reads as it does for a new user: region empty, date nothing,
    // folder the default, switches off.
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
        // Looks into the file as well, because a stored value equal to its fallback could not be
        // told apart by reading through the store.
        QVERIFY(QSettings(settingsFile(), QSettings::IniFormat).allKeys().isEmpty());
    }

    // Writing what the file already holds leaves the file alone (no rewrite, no flush to disk)
    // and tells nobody; a real change is written and told once.
    void unchangedValuesAreNotWritten_data()
    {
        // The values are QVariants so that one test body can serve bools, strings and ints; the
        // type held in the variant picks the setter.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("other");
        QTest::addColumn<bool>("soon");
        QTest::newRow("bool") << Key::willAutoDownloadNewImages << QVariant(true) << QVariant(false)
                              << false;
        QTest::newRow("string") << Key::currentSelectedImageDate
                                << QVariant(QStringLiteral("2017-03-15"))
                                << QVariant(QStringLiteral("2017-03-16")) << false;
        // The region already reads as empty when nothing is stored, yet the first write must still
        // create the file. The comparison therefore has to be with what is stored, not with what a
        // read returns.
        QTest::newRow("empty string") << Key::currentSelectedBingRegion << QVariant(QString())
                                      << QVariant(QStringLiteral("JP")) << false;
        QTest::newRow("int") << Key::keepPicturesDays << QVariant(31) << QVariant(92) << false;
        QTest::newRow("string, written soon")
            << Key::currentSelectedImageDate << QVariant(QStringLiteral("2017-03-15"))
            << QVariant(QStringLiteral("2017-03-16")) << true;
    }
    void unchangedValuesAreNotWritten()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QVariant, other);
        QFETCH(bool, soon);
        // Finishes a delayed write before returning, so the file can be examined after either kind
        // of setter.
        const auto set = [&key, soon](const QVariant &v) {
            if (soon) {
                SharedPreferences::setStringSoon(key, v.toString());
                SharedPreferences::finishPendingWrites();
            } else if (v.typeId() == QMetaType::Bool) {
                SharedPreferences::setBool(key, v.toBool());
            } else if (v.typeId() == QMetaType::Int) {
                SharedPreferences::setInt(key, v.toInt());
            } else {
                SharedPreferences::setString(key, v.toString());
            }
        };
        set(value);
        // Set up after the first write, whose signal must not be counted.
        QSignalSpy told(&SharedPreferences::changes(), &PreferenceChanges::changed);
        // The file is replaced as a whole on a write, so a rewrite shows as a new inode.
        const ino_t inode = inodeOf(settingsFile());
        // Without a file both inodes would be 0 and the comparison below would prove nothing.
        QVERIFY(inode != 0);

        set(value);
        QCOMPARE(told.size(), 0);
        QCOMPARE(inodeOf(settingsFile()), inode);

        set(other);
        // One signal for the delayed setter too, so finishing the pending write must not announce
        // the change a second time.
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().first().toString(), key);
        // An INI file holds text, so both sides are compared as strings: 92 as "92", false as
        // "false".
        QCOMPARE(QSettings(settingsFile(), QSettings::IniFormat).value(key).toString(),
                 other.toString());
    }

    // A value written soon reads back at once; whatever comes after it for the key, the file
    // ends with what came last.
    void aValueWrittenSoonLandsBeforeWhatFollows_data()
    {
        QTest::addColumn<QString>("then");
        // An empty optional stands for a key that is gone from the file, which differs from one
        // holding an empty text.
        QTest::addColumn<std::optional<QString>>("last");
        QTest::newRow("nothing") << QString()
                                 << std::optional<QString>(QStringLiteral("2017-03-15"));
        QTest::newRow("another soon")
            << QStringLiteral("soon") << std::optional<QString>(QStringLiteral("2017-03-16"));
        QTest::newRow("a write at once")
            << QStringLiteral("now") << std::optional<QString>(QStringLiteral("2017-03-16"));
        QTest::newRow("a reset") << QStringLiteral("reset") << std::optional<QString>();
    }
    void aValueWrittenSoonLandsBeforeWhatFollows()
    {
        QFETCH(QString, then);
        QFETCH(std::optional<QString>, last);
        const QString key = Key::currentSelectedImageDate;
        const QString later = QStringLiteral("2017-03-16");
        QSignalSpy told(&SharedPreferences::changes(), &PreferenceChanges::changed);
        SharedPreferences::setStringSoon(key, QStringLiteral("2017-03-15"));
        QCOMPARE(SharedPreferences::stringValue(key), QStringLiteral("2017-03-15"));
        // The change is announced when the value is set, without waiting for it to reach the file.
        QCOMPARE(told.size(), 1);
        if (then == u"soon")
            SharedPreferences::setStringSoon(key, later);
        else if (then == u"now")
            SharedPreferences::setString(key, later);
        else if (then == u"reset")
            SharedPreferences::removeAllPreferences();
        // Checked before the pending write is finished and again after it. In the reset row the
        // second check catches an old date being written back once the keys are gone.
        QCOMPARE(SharedPreferences::stringValue(key), last);

        SharedPreferences::finishPendingWrites();
        QCOMPARE(SharedPreferences::stringValue(key), last);
        // Reads the bytes on disk rather than asking QSettings, so a value held only in memory
        // cannot pass. The file has to exist in the reset row as well.
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // With the equals sign a line such as CurrentSelectedImageDate=2017-03-16 is matched as an
        // entry, and after a reset no such entry may remain.
        QCOMPARE(text.contains(key.toUtf8() + '='), last.has_value());
        if (last)
            QVERIFY2(text.contains((key + u'=' + *last).toUtf8()), text.constData());
    }

    // Only the two keys that were stored are announced. Others with nothing to remove stay silent.
    void resetTellsEveryRemovedKey()
    {
        SharedPreferences::setString(Key::currentSelectedBingRegion, QStringLiteral("JP"));
        SharedPreferences::setString(Key::pictureSize, QStringLiteral("largest"));
        QSignalSpy told(&SharedPreferences::changes(), &PreferenceChanges::changed);
        SharedPreferences::removeAllPreferences();
        QStringList keys;
        for (const QList<QVariant> &signal : std::as_const(told))
            keys.append(signal.first().toString());
        // Sorted because the order in which a reset announces its keys is not part of what is
        // tested.
        keys.sort();
        QCOMPARE(keys, QStringList({Key::currentSelectedBingRegion, Key::pictureSize}));
    }

    void readsWholeNumbers_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("value");
        // A null string means that nothing is written. The test asks isNull and not isEmpty, so an
        // empty text could still be added as a stored value.
        QTest::newRow("nothing stored") << QString() << 0;
        QTest::newRow("31") << QStringLiteral("31") << 31;
        QTest::newRow("spaces") << QStringLiteral(" 92 ") << 92;
        QTest::newRow("text") << QStringLiteral("a month") << 0;
        // A fraction is rejected, not rounded or cut to 3, and reads as 0 just like text or a
        // missing value.
        QTest::newRow("fraction") << QStringLiteral("3.5") << 0;
    }
    void readsWholeNumbers()
    {
        QFETCH(QString, line);
        QFETCH(int, value);
        if (!line.isNull())
            QSettings(settingsFile(), QSettings::IniFormat)
                .setValue(QStringLiteral("KeepPicturesDays"), line);
        QCOMPARE(SharedPreferences::intValue(Key::keepPicturesDays), value);
    }

    void theDefaultFolderIsReadOncePerRun()
    {
        // This first read makes sure that the default has been worked out under the real HOME,
        // even when the test runs alone.
        const std::optional<QString> before =
            SharedPreferences::stringValue(Key::downloadedImagesStoragePath);
        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", "/somewhere/else");
        const std::optional<QString> after =
            SharedPreferences::stringValue(Key::downloadedImagesStoragePath);
        // Put back before the comparison: a failing QCOMPARE leaves the function at once, and
        // later tests would then run with the wrong HOME.
        qputenv("HOME", home);
        QCOMPARE(after, before);
        QCOMPARE(SharedPreferences::defaultValues().size(), 2);
    }

    // Every key the program keeps, and only those, is listed in the README as its row in the
    // table of keys says.
    void readmeListsEveryKey()
    {
        QFile readme(QStringLiteral(LUMIVALE_TEST_FIXTURES "/../../README.md"));
        QVERIFY(readme.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(readme.readAll()).split(QLatin1Char('\n'));
        // Finds the rule under the table's header by its full text, indentation and six columns
        // included. A missing line gives -1, which the next check rejects.
        const qsizetype start = lines.indexOf(QStringLiteral("  |---|---|---|---|---|---|"));
        QVERIFY(start > 0);
        const qsizetype end =
            lines.indexOf(QStringLiteral("  <!-- end of preference keys -->"), start);
        QVERIFY(end > start);
        QStringList expected;
        QSet<QString> names;
        // The rows are compared as lists, so the README must keep the order of
        // PreferenceKeys::all() too.
        for (const PreferenceKey &key : PreferenceKeys::all()) {
            expected.append(readmeRow(key));
            names.insert(key.name);
        }
        // One row a key: a second would say two things of one key.
        QCOMPARE(names.size(), PreferenceKeys::all().size());
        const QStringList listed = lines.mid(start + 1, end - start - 1);
        // Prints the complete table first, ready to be copied into the README, because QCOMPARE
        // reports only the first difference.
        if (listed != expected) {
            qInfo("the README's table of keys should read:");
            for (const QString &row : std::as_const(expected))
                qInfo("%s", qPrintable(row));
        }
        QCOMPARE(listed, expected);
    }

    // Reset removes the values of the keys whose row says so, and keys the program does not
    // know; a value the row keeps through a reset stays.
    void resetFollowsTheTable()
    {
        QSettings file(settingsFile(), QSettings::IniFormat);
        for (const PreferenceKey &key : PreferenceKeys::all())
            file.setValue(key.name, QStringLiteral("1"));
        file.setValue(QStringLiteral("SomebodyElsesKey"), QStringLiteral("x"));
        // Writes the entries out now, so that the store's reset has them to work on.
        file.sync();
        QSignalSpy changes(&SharedPreferences::changes(), &PreferenceChanges::changed);

        SharedPreferences::removeAllPreferences();

        // Brings this object up to date with what the reset did to the file before its keys are
        // looked up.
        file.sync();
        for (const PreferenceKey &key : PreferenceKeys::all())
            QCOMPARE(file.contains(key.name), !key.clearedByReset);
        QVERIFY(!file.contains(QStringLiteral("SomebodyElsesKey")));
        QCOMPARE(changes.size(), PreferenceKeys::all().size() + 1);
    }
};

LUMIVALE_TEST_MAIN(SharedPreferencesTest)
#include "tst_sharedpreferences.moc"
