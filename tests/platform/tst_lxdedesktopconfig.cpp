#include "TestMain.h"
#include "lxde/LxdeDesktopConfig.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestLxdeDesktopConfig : public QObject
{
    Q_OBJECT

private slots:
    void withWallpaper_data();
    void withWallpaper();
    void setWallpaperMakesAndKeepsTheFile();
};

void TestLxdeDesktopConfig::withWallpaper_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("missing file") << QByteArray()
                                  << QByteArray("[*]\n"
                                                "wallpaper=/p/new.jpg\n"
                                                "wallpaper_mode=crop\n");
    // Keys, their order, colours and the other group stay as they were.
    QTest::newRow("existing keys replaced in place") << QByteArray("# written by pcmanfm\n"
                                                                   "[*]\n"
                                                                   "wallpaper_mode=fit\n"
                                                                   "wallpaper_common=0\n"
                                                                   "wallpaper=/old.png\n"
                                                                   "desktop_bg=#000000\n"
                                                                   "desktop_font=Sans 12\n"
                                                                   "\n"
                                                                   "[/home/ann/Desktop/a.txt]\n"
                                                                   "x=10\n"
                                                                   "wallpaper=not-this-one\n")
                                                     << QByteArray("# written by pcmanfm\n"
                                                                   "[*]\n"
                                                                   "wallpaper_mode=crop\n"
                                                                   "wallpaper_common=0\n"
                                                                   "wallpaper=/p/new.jpg\n"
                                                                   "desktop_bg=#000000\n"
                                                                   "desktop_font=Sans 12\n"
                                                                   "\n"
                                                                   "[/home/ann/Desktop/a.txt]\n"
                                                                   "x=10\n"
                                                                   "wallpaper=not-this-one\n");
    QTest::newRow("missing keys added to the group, not to the next one")
        << QByteArray("[*]\n"
                      "desktop_bg=#222222\n"
                      "\n"
                      "[other]\n"
                      "k=v\n")
        << QByteArray("[*]\n"
                      "desktop_bg=#222222\n"
                      "wallpaper=/p/new.jpg\n"
                      "wallpaper_mode=crop\n"
                      "\n"
                      "[other]\n"
                      "k=v\n");
    QTest::newRow("no star group") << QByteArray("[other]\nk=v")
                                   << QByteArray("[other]\n"
                                                 "k=v\n"
                                                 "\n"
                                                 "[*]\n"
                                                 "wallpaper=/p/new.jpg\n"
                                                 "wallpaper_mode=crop\n");
}

void TestLxdeDesktopConfig::withWallpaper()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QCOMPARE(LxdeDesktopConfig::withWallpaper(before, QStringLiteral("/p/new.jpg"), "crop"), after);
}

void TestLxdeDesktopConfig::setWallpaperMakesAndKeepsTheFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("pcmanfm/LXDE/desktop-items-1.conf"));
    // A line break in the folder name must not start a new key.
    const QString picture = QStringLiteral("/p/a\nwallpaper_mode=tile/x.jpg");

    QVERIFY(LxdeDesktopConfig::setWallpaper(path, picture, "crop"));
    QVERIFY(LxdeDesktopConfig::setWallpaper(path, picture, "crop"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("[*]\n"
                                        "wallpaper=/p/a\\nwallpaper_mode=tile/x.jpg\n"
                                        "wallpaper_mode=crop\n"));
}

LUMIVALE_TEST_MAIN(TestLxdeDesktopConfig)
#include "tst_lxdedesktopconfig.moc"
