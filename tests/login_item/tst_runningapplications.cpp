/*
 * Checks that the list of running applications follows the names on the D-Bus session bus. A
 * well-known name counts as an identifier, and a connection's unique name as an application
 * without one. The tests change the bus themselves, through the shared session connection or a
 * second one named "other", and then compare the list with what they did. They run in one process
 * on one bus, so names registered and connections opened are given back at the end of a test.
 */
#include "RunningApplications.h"
#include "TestMain.h"

#include <QDBusConnectionInterface>
#include <QTest>

namespace {

const QString firstName = QStringLiteral("org.lumivale.Test.First");
const QString secondName = QStringLiteral("org.lumivale.Test.Second");

} // namespace

// Runs on the private session bus of the harness (kind "bus").
class TestRunningApplications : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void wellKnownNamesAreIdentifiers();
    void uniqueNamesAreApplicationsWithoutIdentifier();
    void releasedNamesAreGone();
    void noBusGivesNoApplications();
};

void TestRunningApplications::initTestCase()
{
    // A skip here skips the whole class, so no test registers names on a bus outside the harness.
    if (!TestEnvironment::inPreparedSession())
        QSKIP("needs the private session bus of tests/desktop/harness/run-session bus");
    QVERIFY(QDBusConnection::sessionBus().isConnected());
}

void TestRunningApplications::wellKnownNamesAreIdentifiers()
{
    // sessionBus() hands out one shared connection; a second client needs connectToBus() with a
    // name of its own.
    QDBusConnection other =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("other"));
    QVERIFY(other.isConnected());
    QVERIFY(QDBusConnection::sessionBus().registerService(firstName));
    QVERIFY(other.registerService(secondName));

    const QList<std::optional<QString>> identifiers = RunningApplications::bundleIdentifiers();
    // Counting rather than searching also catches an identifier listed twice.
    QCOMPARE(identifiers.count(firstName), 1);
    QCOMPARE(identifiers.count(secondName), 1);
    QCOMPARE(identifiers.count(QStringLiteral("org.freedesktop.DBus")), 1);

    QVERIFY(other.unregisterService(secondName));
    QVERIFY(QDBusConnection::sessionBus().unregisterService(firstName));
    QDBusConnection::disconnectFromBus(QStringLiteral("other"));
}

void TestRunningApplications::uniqueNamesAreApplicationsWithoutIdentifier()
{
    const QStringList names = QDBusConnection::sessionBus().interface()->registeredServiceNames();
    // Counted before the second connection opens, as the baseline: with 3 unique names here, 4
    // entries without identifier are expected below.
    const qsizetype uniqueNames =
        std::count_if(names.cbegin(), names.cend(),
                      [](const QString &name) { return name.startsWith(QLatin1Char(':')); });
    QVERIFY(uniqueNames >= 1);

    QDBusConnection other =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("other"));
    QVERIFY(other.isConnected());
    const QString otherUniqueName = other.baseService();
    // Must be asked while the second connection is still open, or its unique name would be gone
    // from the bus.
    const QList<std::optional<QString>> identifiers = RunningApplications::bundleIdentifiers();
    QDBusConnection::disconnectFromBus(QStringLiteral("other"));

    // The new connection adds one application, without an identifier; no unique name passes
    // for an identifier.
    QCOMPARE(identifiers.count(std::nullopt), uniqueNames + 1);
    for (const std::optional<QString> &identifier : identifiers)
        QVERIFY2(!identifier || !identifier->startsWith(QLatin1Char(':')),
                 qPrintable(identifier.value_or(QString())));
    QVERIFY(!identifiers.contains(std::optional<QString>(otherUniqueName)));
}

void TestRunningApplications::releasedNamesAreGone()
{
    QVERIFY(QDBusConnection::sessionBus().registerService(firstName));
    QVERIFY(RunningApplications::bundleIdentifiers().contains(firstName));
    QVERIFY(QDBusConnection::sessionBus().unregisterService(firstName));
    // The same call gave the name a moment ago, so a list kept from then would fail here.
    QVERIFY(!RunningApplications::bundleIdentifiers().contains(firstName));
}

void TestRunningApplications::noBusGivesNoApplications()
{
    const QString name = QStringLiteral("nowhere");
    // No socket exists at this path. connectToBus() still returns an object, only a disconnected
    // one.
    const QDBusConnection nowhere = QDBusConnection::connectToBus(
        QStringLiteral("unix:path=%1/no-such-bus").arg(qEnvironmentVariable("XDG_RUNTIME_DIR")),
        name);
    QVERIFY(!nowhere.isConnected());
    QVERIFY(RunningApplications::bundleIdentifiers(nowhere).isEmpty());
    QDBusConnection::disconnectFromBus(name);
}

LUMIVALE_TEST_MAIN(TestRunningApplications)
#include "tst_runningapplications.moc"
