#include "AppDelegate.h"
#include "TestMain.h"

#include <QTest>

using Identifiers = QList<std::optional<QString>>;
using OptionalPath = std::optional<QString>;

namespace {

const QString mainIdentifier = QStringLiteral("org.lumivale.Lumivale");

// Tells an absent path from an empty one in failure messages.
QString describe(const OptionalPath &path)
{
    return path ? QLatin1Char('"') + *path + QLatin1Char('"') : QStringLiteral("(absent)");
}

} // namespace

class TestLoginItemDelegate : public QObject
{
    Q_OBJECT

private slots:
    void isMainApplicationRunning_data();
    void isMainApplicationRunning();
    void mainBundlePath_data();
    void mainBundlePath();
    void applicationToLaunch_data();
    void applicationToLaunch();
};

void TestLoginItemDelegate::isMainApplicationRunning_data()
{
    QTest::addColumn<Identifiers>("running");
    QTest::addColumn<bool>("expected");

    QTest::newRow("nothing running") << Identifiers{} << false;
    QTest::newRow("only applications without an identifier")
        << Identifiers{std::nullopt, std::nullopt} << false;
    QTest::newRow("others and absent identifiers around it")
        << Identifiers{std::nullopt, QStringLiteral("org.freedesktop.DBus"), mainIdentifier,
                       std::nullopt}
        << true;
    QTest::newRow("last of many") << Identifiers{QStringLiteral("a"), QStringLiteral("b"),
                                                 std::nullopt, mainIdentifier}
                                  << true;
    QTest::newRow("the helper's own identifier is not the application's")
        << Identifiers{mainIdentifier + QStringLiteral("LoginItem")} << false;
    QTest::newRow("case differs") << Identifiers{QStringLiteral("org.lumivale.lumivale")} << false;
    QTest::newRow("prefix only") << Identifiers{QStringLiteral("org.lumivale")} << false;
    QTest::newRow("trailing space") << Identifiers{mainIdentifier + QLatin1Char(' ')} << false;
    QTest::newRow("empty identifier is not absent") << Identifiers{QString()} << false;
}

void TestLoginItemDelegate::isMainApplicationRunning()
{
    QFETCH(Identifiers, running);
    QFETCH(bool, expected);
    QCOMPARE(AppDelegate::isMainApplicationRunning(running, mainIdentifier), expected);
}

void TestLoginItemDelegate::mainBundlePath_data()
{
    QTest::addColumn<QString>("ownBundlePath");
    QTest::addColumn<OptionalPath>("expected");

    QTest::newRow("the usual place")
        << QStringLiteral("/Applications/Lumivale.app/Contents/Library/LoginItems/"
                          "LumivaleLoginItem.app")
        << OptionalPath(QStringLiteral("/Applications/Lumivale.app"));
    QTest::newRow("installed") << QStringLiteral(
                                      "/usr/lib/lumivale/Lumivale.app/Contents/Library/LoginItems/"
                                      "LumivaleLoginItem.app")
                               << OptionalPath(QStringLiteral("/usr/lib/lumivale/Lumivale.app"));
    QTest::newRow("deeper, spaces kept")
        << QStringLiteral("/home/ann/My Apps/x/y/Lumivale.app/Contents/Library/LoginItems/"
                          "LumivaleLoginItem.app")
        << OptionalPath(QStringLiteral("/home/ann/My Apps/x/y/Lumivale.app"));
    // Only the number of components counts, never their names.
    QTest::newRow("names not compared")
        << QStringLiteral("/opt/Other/a/b/c/d") << OptionalPath(QStringLiteral("/opt/Other"));
    QTest::newRow("directly under the root")
        << QStringLiteral("/Lumivale.app/Contents/Library/LoginItems/LumivaleLoginItem.app")
        << OptionalPath(QStringLiteral("/Lumivale.app"));
    // Five components: the empty first one alone is left, which joins to the empty path.
    QTest::newRow("four levels under the root")
        << QStringLiteral("/Contents/Library/LoginItems/LumivaleLoginItem.app")
        << OptionalPath(QString());
    QTest::newRow("exactly four components")
        << QStringLiteral("a/b/c/d") << OptionalPath(QString());
    QTest::newRow("relative") << QStringLiteral("x/Lumivale.app/Contents/Library/LoginItems/h.app")
                              << OptionalPath(QStringLiteral("x/Lumivale.app"));
    QTest::newRow("three components") << QStringLiteral("/a/b") << OptionalPath();
    QTest::newRow("one component") << QStringLiteral("LumivaleLoginItem.app") << OptionalPath();
    QTest::newRow("empty") << QString() << OptionalPath();
    QTest::newRow("root alone") << QStringLiteral("/") << OptionalPath();
    // A plain split: empty components count like any other.
    QTest::newRow("doubled separator inside")
        << QStringLiteral("/Apps//Lumivale.app/Contents/Library/LoginItems/LumivaleLoginItem.app")
        << OptionalPath(QStringLiteral("/Apps//Lumivale.app"));
    QTest::newRow("doubled separator among the last four")
        << QStringLiteral("/Apps/Lumivale.app/Contents//LoginItems/LumivaleLoginItem.app")
        << OptionalPath(QStringLiteral("/Apps/Lumivale.app"));
    QTest::newRow("trailing separator is a component")
        << QStringLiteral("/Apps/Lumivale.app/Contents/Library/LoginItems/LumivaleLoginItem.app/")
        << OptionalPath(QStringLiteral("/Apps/Lumivale.app/Contents"));
    QTest::newRow("leading double separator")
        << QStringLiteral("//Lumivale.app/Contents/Library/LoginItems/LumivaleLoginItem.app")
        << OptionalPath(QStringLiteral("//Lumivale.app"));
    QTest::newRow("only separators") << QStringLiteral("////") << OptionalPath(QStringLiteral(""));
}

void TestLoginItemDelegate::mainBundlePath()
{
    QFETCH(QString, ownBundlePath);
    QFETCH(OptionalPath, expected);
    QCOMPARE(describe(AppDelegate::mainBundlePath(ownBundlePath)), describe(expected));
}

void TestLoginItemDelegate::applicationToLaunch_data()
{
    QTest::addColumn<Identifiers>("running");
    QTest::addColumn<QString>("ownBundlePath");
    QTest::addColumn<OptionalPath>("expected");

    const QString helper = QStringLiteral(
        "/usr/lib/lumivale/Lumivale.app/Contents/Library/LoginItems/LumivaleLoginItem.app");

    QTest::newRow("not running: the bundle above is launched")
        << Identifiers{std::nullopt, QStringLiteral("org.freedesktop.Notifications")} << helper
        << OptionalPath(QStringLiteral("/usr/lib/lumivale/Lumivale.app"));
    // Only the identifier is compared, so a copy running from anywhere counts.
    QTest::newRow("running from elsewhere: nothing launched")
        << Identifiers{std::nullopt, mainIdentifier} << helper << OptionalPath();
    QTest::newRow("running, and no bundle derivable")
        << Identifiers{mainIdentifier} << QStringLiteral("/a") << OptionalPath();
    QTest::newRow("not running, and no bundle derivable")
        << Identifiers{std::nullopt} << QStringLiteral("/a") << OptionalPath();
}

void TestLoginItemDelegate::applicationToLaunch()
{
    QFETCH(Identifiers, running);
    QFETCH(QString, ownBundlePath);
    QFETCH(OptionalPath, expected);
    QCOMPARE(describe(AppDelegate::applicationToLaunch(running, mainIdentifier, ownBundlePath)),
             describe(expected));
}

LUMIVALE_TEST_MAIN(TestLoginItemDelegate)
#include "tst_loginitemdelegate.moc"
