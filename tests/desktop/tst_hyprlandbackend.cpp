// Hyprland does not run here (it needs a GPU and a seat): a stand-in hyprctl, a shell script
// on PATH, records the argument lists the backend passes and answers as hyprpaper does.
#include "FakeArchive.h"
#include "PictureFolder.h"
#include "ScopedPath.h"
#include "TestMain.h"
#include "hyprland/HyprlandWallpaperBackend.h"

#include <QFile>

namespace {

// Writes each call's arguments, NUL-terminated, and a lone "--" line after each call.
const QByteArray fakeHyprctl = R"(#!/bin/sh
for argument in "$@"; do printf '%s\0' "$argument"; done >>"$FAKE_HYPRCTL_CALLS"
printf -- '--\0' >>"$FAKE_HYPRCTL_CALLS"
printf '%s\n' "$FAKE_HYPRCTL_ANSWER"
)";

} // namespace

class tst_HyprlandBackend : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void loadsThenShowsPerMonitor_data();
    void loadsThenShowsPerMonitor();
    void refusalFails_data();
    void refusalFails();
    void unusableFileAsksNothing();
    void missingToolFails();

private:
    QList<QStringList> calls() const;

    PictureFolder folder;
    QByteArray originalPath;
    QString callsFile;
};

void tst_HyprlandBackend::initTestCase()
{
    QVERIFY(folder.isValid());
    const QString tool = folder.file(QStringLiteral("hyprctl"), fakeHyprctl);
    QVERIFY(QFile::setPermissions(tool, QFile::ReadOwner | QFile::ExeOwner));
    originalPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(folder.path()) + ':' + originalPath);
    callsFile = folder.path() + QStringLiteral("/calls");
    qputenv("FAKE_HYPRCTL_CALLS", QFile::encodeName(callsFile));
}

void tst_HyprlandBackend::init()
{
    QFile::remove(callsFile);
    qputenv("FAKE_HYPRCTL_ANSWER", "ok");
}

void tst_HyprlandBackend::cleanupTestCase()
{
    qputenv("PATH", originalPath);
}

QList<QStringList> tst_HyprlandBackend::calls() const
{
    QFile file(callsFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QStringList> list{{}};
    const QList<QByteArray> fields = file.readAll().split('\0');
    for (const QByteArray &field : fields) {
        if (field == "--")
            list.append(QStringList());
        else if (!field.isEmpty())
            list.last().append(QString::fromUtf8(field));
    }
    list.removeLast();
    return list;
}

void tst_HyprlandBackend::loadsThenShowsPerMonitor_data()
{
    QTest::addColumn<QString>("monitor");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("plain") << "DP-1"
                           << "plain.jpg";
    QTest::newRow("spaces and quotes") << "HDMI-A-1"
                                       << "it's a \"day\"  off.jpg";
    QTest::newRow("comma") << "eDP-1"
                           << "one,two.jpg";
}

void tst_HyprlandBackend::loadsThenShowsPerMonitor()
{
    QFETCH(QString, monitor);
    QFETCH(QString, fileName);
    const QString picture = folder.picture(fileName, Qt::red);
    QVERIFY(HyprlandWallpaperBackend().setPicture({monitor, QRect(0, 0, 1920, 1080)}, picture));
    // Each path a single argument: hyprctl joins them and hyprpaper splits at the first
    // space, and the monitor at the first comma.
    const QList<QStringList> expected{
        {QStringLiteral("hyprpaper"), QStringLiteral("preload"), picture},
        {QStringLiteral("hyprpaper"), QStringLiteral("wallpaper"),
         monitor + QLatin1Char(',') + picture},
    };
    QCOMPARE(calls(), expected);
}

void tst_HyprlandBackend::refusalFails_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("not preloaded") << QByteArray("wallpaper failed (not preloaded)");
    QTest::newRow("no hyprpaper") << QByteArray(
        "Couldn't connect to /tmp/hypr/.hyprpaper.sock. (3)");
    QTest::newRow("nothing") << QByteArray();
}

void tst_HyprlandBackend::refusalFails()
{
    QFETCH(QByteArray, answer);
    qputenv("FAKE_HYPRCTL_ANSWER", answer);
    const QString picture = folder.picture(QStringLiteral("refused.jpg"), Qt::blue);
    QVERIFY(!HyprlandWallpaperBackend().setPicture({QStringLiteral("DP-1"), QRect()}, picture));
    // Nothing is shown from a file hyprpaper did not load.
    QCOMPARE(calls().size(), 1);
}

void tst_HyprlandBackend::unusableFileAsksNothing()
{
    HyprlandWallpaperBackend backend;
    QVERIFY(!backend.setPicture({QStringLiteral("DP-1"), QRect()},
                                folder.path() + QStringLiteral("/gone.jpg")));
    QVERIFY(!backend.setPicture({QStringLiteral("DP-1"), QRect()},
                                folder.file(QStringLiteral("page.jpg"), "<html></html>")));
    // Picture bombs: a few hundred bytes whose header claims more than the store keeps.
    for (const char *format : {"JPEG", "PNG"}) {
        const QString bomb = folder.file(QStringLiteral("bomb.%1").arg(QLatin1String(format)),
                                         FakeArchive::pictureBomb(format, {30000, 30000}));
        QVERIFY(!backend.setPicture({QStringLiteral("DP-1"), QRect()}, bomb));
    }
    QVERIFY(!backend.setPicture(
        {QStringLiteral("DP-1"), QRect()},
        folder.file(QStringLiteral("wide.jpg"), FakeArchive::pictureBomb("JPEG", {16385, 16}))));
    QVERIFY(calls().isEmpty());
    // The largest picture kept is still shown.
    QVERIFY(backend.setPicture(
        {QStringLiteral("DP-1"), QRect()},
        folder.file(QStringLiteral("widest.jpg"), FakeArchive::pictureBomb("JPEG", {16384, 16}))));
}

void tst_HyprlandBackend::missingToolFails()
{
    const QString picture = folder.picture(QStringLiteral("any.jpg"), Qt::white);
    const ScopedPath noTools(QFile::encodeName(folder.path() + QStringLiteral("/nothing")));
    QVERIFY(!HyprlandWallpaperBackend().setPicture({QStringLiteral("DP-1"), QRect()}, picture));
    QVERIFY(calls().isEmpty());
}

LUMIVALE_GUI_TEST_MAIN(tst_HyprlandBackend)
#include "tst_hyprlandbackend.moc"
