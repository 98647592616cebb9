#include "TestMain.h"
#include "kde/JavaScriptString.h"
#include "kde/KdeWallpaperBackend.h"

#include <QTest>

// The script text alone; tests/desktop_heavy runs it in a real plasmashell.
class TestKdeWallpaperScript : public QObject
{
    Q_OBJECT

private slots:
    void urlAndGeometryGoInUnchanged_data();
    void urlAndGeometryGoInUnchanged();
};

void TestKdeWallpaperScript::urlAndGeometryGoInUnchanged_data()
{
    QTest::addColumn<QString>("url");

    QTest::newRow("plain") << QStringLiteral("file:///home/ann/p/2024-05-01.jpg");
    // Percent escapes look like placeholders to QString::arg.
    QTest::newRow("percent escapes") << QStringLiteral("file:///p/it's%20a%20%22q%22%20%5C/x.jpg");
    QTest::newRow("placeholder-like") << QStringLiteral("file:///p/%1%2%3%4%5%6%99/x.jpg");
    QTest::newRow("script-like") << QStringLiteral("file:///p/'];print('x');//.jpg");
}

void TestKdeWallpaperScript::urlAndGeometryGoInUnchanged()
{
    QFETCH(QString, url);
    const QString script =
        KdeWallpaperBackend::script({QStringLiteral("DP-2"), QRect(1920, -40, 2560, 1440)}, url);
    QCOMPARE(script.count(JavaScriptString::literal(url)), 1);
    QVERIFY2(script.contains(QStringLiteral("var want = [1920, -40, 2560, 1440];")),
             qPrintable(script));
    // The marker the backend looks for in the reply comes only from a print.
    QCOMPARE(script.count(QStringLiteral("lumivale-wallpaper-set")), 1);
    QVERIFY(script.contains(QStringLiteral("print('lumivale-wallpaper-set')")));
}

LUMIVALE_TEST_MAIN(TestKdeWallpaperScript)
#include "tst_kdewallpaperscript.moc"
