// The gsettings desktops against real dconf on the session's private bus: what the backends
// write is read back with the real gsettings, also when the program runs without a locale.
#include "PictureFolder.h"
#include "ScopedNoLocale.h"
#include "TestMain.h"
#include "cinnamon/CinnamonWallpaperBackend.h"
#include "common/GSettingsTool.h"
#include "common/GVariantText.h"
#include "gnome/GnomeWallpaperBackend.h"
#include "mate/MateWallpaperBackend.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <memory>

namespace {

struct Key
{
    QString schema;
    QString key;
    // The key holds a file:// URI rather than a plain path.
    bool uri = true;
};

struct Desktop
{
    std::unique_ptr<WallpaperBackend> backend;
    QList<Key> keys;
};

Desktop desktop(const QString &name)
{
    const QString gnome = QStringLiteral("org.gnome.desktop.background");
    if (name == QLatin1String("GNOME"))
        return {
            std::make_unique<GnomeWallpaperBackend>(),
            {{gnome, QStringLiteral("picture-uri")}, {gnome, QStringLiteral("picture-uri-dark")}}};
    if (name == QLatin1String("Cinnamon"))
        return {
            std::make_unique<CinnamonWallpaperBackend>(),
            {{QStringLiteral("org.cinnamon.desktop.background"), QStringLiteral("picture-uri")}}};
    return {std::make_unique<MateWallpaperBackend>(),
            {{QStringLiteral("org.mate.background"), QStringLiteral("picture-filename"), false}}};
}

QString expectedValue(const Key &key, const QString &picture)
{
    return key.uri ? QUrl::fromLocalFile(picture).toString(QUrl::FullyEncoded) : picture;
}

const QStringList desktops{QStringLiteral("GNOME"), QStringLiteral("Cinnamon"),
                           QStringLiteral("MATE")};

// What dconf holds, read by gsettings under a UTF-8 locale of its own: a check of the written
// bytes that does not go through the program's reading.
QString storedValue(const Key &key)
{
    QProcess get;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    get.setProcessEnvironment(environment);
    get.start(QStringLiteral("gsettings"), {QStringLiteral("get"), key.schema, key.key});
    if (!get.waitForFinished(10000) || get.exitCode() != 0)
        return QStringLiteral("<absent>");
    return GVariantText::parseString(QString::fromUtf8(get.readAllStandardOutput()))
        .value_or(QStringLiteral("<not a string>"));
}

// Sets an environment variable for the life of the object.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char *variable, const QByteArray &value)
        : name(variable), previous(qgetenv(variable)), wasSet(qEnvironmentVariableIsSet(variable))
    {
        qputenv(name, value);
    }
    ~ScopedEnvironment()
    {
        if (wasSet)
            qputenv(name, previous);
        else
            qunsetenv(name);
    }
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

private:
    const char *name;
    QByteArray previous;
    bool wasSet;
};

} // namespace

class tst_GSettingsDesktops : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureReachesEveryKey_data();
    void pictureReachesEveryKey();
    void unusableFileChangesNothing_data();
    void unusableFileChangesNothing();
    void missingPiecesFail_data();
    void missingPiecesFail();
    void textThatLooksLikeGVariantStaysText_data();
    void textThatLooksLikeGVariantStaysText();

private:
    // Sets a fresh picture through the backend and checks that every key holds it.
    void setAndCheck(Desktop &target, const QString &picture);

    PictureFolder folder;
    DesktopScreen screen;
};

void tst_GSettingsDesktops::initTestCase()
{
    QVERIFY2(TestEnvironment::inPreparedSession(),
             "run inside tests/desktop/harness/run-session bus");
    QVERIFY(folder.isValid());
    const QList<DesktopScreen> screens = GnomeWallpaperBackend().screens();
    QVERIFY(!screens.isEmpty());
    screen = screens.first();
}

void tst_GSettingsDesktops::setAndCheck(Desktop &target, const QString &picture)
{
    QVERIFY(!picture.isEmpty());
    QVERIFY(target.backend->setPicture(screen, picture));
    for (const Key &key : std::as_const(target.keys)) {
        // What the program reads back, and what dconf holds: the path's own UTF-8.
        QCOMPARE(
            GSettingsTool::stringValue(key.schema, key.key).value_or(QStringLiteral("<absent>")),
            expectedValue(key, picture));
        QCOMPARE(storedValue(key), expectedValue(key, picture));
    }
}

void tst_GSettingsDesktops::pictureReachesEveryKey_data()
{
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("noLocale");
    // Names that break a value pasted into GVariant text, or change it.
    const QStringList names{
        QStringLiteral("plain.jpg"),
        QStringLiteral("two  spaces.jpg"),
        QStringLiteral("it's.jpg"),
        QStringLiteral("say \"cheese\".jpg"),
        QStringLiteral("back\\slash\\'.jpg"),
        QStringLiteral("100% #1?.jpg"),
        QStringLiteral("line\nbreak\ttab.jpg"),
        QStringLiteral("ünïcödé 日本.jpg"),
        QStringLiteral("'quoted all over'"),
    };
    // Without a locale the tools speak ASCII unless told otherwise; these are the names that
    // show it, in a folder whose own name does too.
    const QStringList outsideAscii{
        QStringLiteral("ünïcödé 日本.jpg"),
        QStringLiteral("Bilder für Ünï/日本 und 😀 dazu.jpg"),
    };
    for (const QString &name : desktops) {
        for (const QString &fileName : names)
            QTest::addRow("%s: %s", qPrintable(name), qPrintable(fileName))
                << name << fileName << false;
        for (const QString &fileName : outsideAscii)
            QTest::addRow("%s, no locale: %s", qPrintable(name), qPrintable(fileName))
                << name << fileName << true;
    }
}

void tst_GSettingsDesktops::pictureReachesEveryKey()
{
    QFETCH(QString, desktop);
    QFETCH(QString, fileName);
    QFETCH(bool, noLocale);
    QVERIFY(QDir(folder.path()).mkpath(QFileInfo(fileName).path()));
    const QString picture = folder.picture(fileName, Qt::darkCyan);
    Desktop target = ::desktop(desktop);
    std::optional<ScopedNoLocale> locale;
    if (noLocale) {
        locale.emplace();
        QVERIFY(ScopedNoLocale::charactersAreNotUtf8());
    }
    setAndCheck(target, picture);
}

void tst_GSettingsDesktops::unusableFileChangesNothing_data()
{
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<bool>("exists");
    for (const QString &name : desktops) {
        QTest::addRow("%s: missing file", qPrintable(name)) << name << false;
        QTest::addRow("%s: not a picture", qPrintable(name)) << name << true;
    }
}

void tst_GSettingsDesktops::unusableFileChangesNothing()
{
    QFETCH(QString, desktop);
    QFETCH(bool, exists);
    Desktop target = ::desktop(desktop);
    const QString good = folder.picture(QStringLiteral("good-%1.jpg").arg(desktop), Qt::red);
    setAndCheck(target, good);

    const QString bad =
        exists ? folder.file(QStringLiteral("page.jpg"), "<html><body>Not found</body></html>")
               : folder.path() + QStringLiteral("/missing.jpg");
    QVERIFY(!target.backend->setPicture(screen, bad));
    for (const Key &key : std::as_const(target.keys))
        QCOMPARE(
            GSettingsTool::stringValue(key.schema, key.key).value_or(QStringLiteral("<absent>")),
            expectedValue(key, good));
}

void tst_GSettingsDesktops::missingPiecesFail_data()
{
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QString>("value");
    const QString empty = folder.path() + QStringLiteral("/empty");
    QDir().mkpath(empty);
    for (const QString &name : desktops) {
        // The desktop is not installed: no schema.
        QTest::addRow("%s: no schema", qPrintable(name))
            << name << QByteArray("XDG_DATA_DIRS") << empty;
        QTest::addRow("%s: no gsettings", qPrintable(name)) << name << QByteArray("PATH") << empty;
        // gsettings cannot reach dconf, writes nowhere and still exits with 0.
        QTest::addRow("%s: no dconf", qPrintable(name))
            << name << QByteArray("DBUS_SESSION_BUS_ADDRESS")
            << QStringLiteral("unix:path=%1/no-bus").arg(empty);
    }
}

void tst_GSettingsDesktops::missingPiecesFail()
{
    QFETCH(QString, desktop);
    QFETCH(QByteArray, variable);
    QFETCH(QString, value);
    Desktop target = ::desktop(desktop);
    const QString before = folder.picture(QStringLiteral("before.jpg"), Qt::blue);
    setAndCheck(target, before);
    const QString after = folder.picture(QStringLiteral("after.jpg"), Qt::yellow);
    {
        const ScopedEnvironment broken(variable.constData(), QFile::encodeName(value));
        QVERIFY(!target.backend->setPicture(screen, after));
    }
    for (const Key &key : std::as_const(target.keys))
        QCOMPARE(
            GSettingsTool::stringValue(key.schema, key.key).value_or(QStringLiteral("<absent>")),
            expectedValue(key, before));
}

void tst_GSettingsDesktops::textThatLooksLikeGVariantStaysText_data()
{
    QTest::addColumn<QString>("text");
    // Absolute paths never parse as GVariant text, so gsettings would take them raw anyway;
    // these would be read as GVariant and change.
    QTest::newRow("quoted") << "'quoted'";
    QTest::newRow("double quoted") << "\"double\"";
    QTest::newRow("typed") << "@s 'typed'";
    QTest::newRow("number") << "5";
    QTest::newRow("empty") << "";
    QTest::newRow("escapes") << "'a\\'b\n";
}

void tst_GSettingsDesktops::textThatLooksLikeGVariantStaysText()
{
    QFETCH(QString, text);
    const QString schema = QStringLiteral("org.gnome.desktop.background");
    const QString key = QStringLiteral("primary-color");
    QVERIFY(GSettingsTool::setString(schema, key, text));
    QCOMPARE(GSettingsTool::stringValue(schema, key).value_or(QStringLiteral("<absent>")), text);
}

LUMIVALE_GUI_TEST_MAIN(tst_GSettingsDesktops)
#include "tst_gsettingsdesktops.moc"
