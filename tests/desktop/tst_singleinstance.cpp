// One instance per user, also where the session bus cannot keep it: the built application
// (test build) started twice in a private X session, with the bus pointing nowhere, with a
// hung first instance holding the name, and with no bus address at all.
#include "DateText.h"
#include "FakeArchive.h"
#include "TestMain.h"
#include "TestPictures.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>
#include <memory>

namespace {

const QString identifier = QStringLiteral("org.lumivale.Lumivale");

void end(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(process.processId()), SIGCONT);
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
}

} // namespace

class tst_SingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void oneRunsWithTheBusPointingNowhere();
    void aHungInstanceIsReported();
    void noBusDaemonIsStarted();

private:
    // Starts the application with `changes` to the session's environment (an empty value
    // unsets the variable).
    void start(QProcess &process, const QHash<QString, QString> &changes = {});
    QString todaysPicture() const;

    FakeArchive archive;
    QString runtime;
    std::unique_ptr<QProcess> first;
    std::unique_ptr<QProcess> second;
};

void tst_SingleInstance::initTestCase()
{
    QVERIFY2(TestEnvironment::inPreparedSession(),
             "run inside tests/desktop/harness/run-session xvfb");
    QVERIFY(archive.listen());
    archive.setDays({{DateText::today().toString(QStringLiteral("yyyyMMdd")),
                      QStringLiteral("Today"), QString(), QStringLiteral("/today.jpg")}});
    archive.setResource(QStringLiteral("/today.jpg"), TestPictures::solid(Qt::darkCyan));
    runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
}

void tst_SingleInstance::init()
{
    first = std::make_unique<QProcess>();
    second = std::make_unique<QProcess>();
    // Every start is a first start: it fetches today at once.
    QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                  QStringLiteral("/Lumivale/Lumivale.conf"));
    QFile::remove(todaysPicture());
}

void tst_SingleInstance::cleanup()
{
    // Ended by a signal, an instance leaves its lock file behind, as after a crash; the
    // next start finds its process gone and takes the lock.
    end(*second);
    end(*first);
}

void tst_SingleInstance::start(QProcess &process, const QHash<QString, QString> &changes)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LUMIVALE_ARCHIVE_ORIGIN"), archive.origin());
    environment.insert(QStringLiteral("LUMIVALE_PICTURE_ORIGIN"), archive.origin());
    for (auto change = changes.begin(); change != changes.end(); ++change) {
        if (change.value().isEmpty())
            environment.remove(change.key());
        else
            environment.insert(change.key(), change.value());
    }
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(LUMIVALE_APPLICATION), {});
    QVERIFY(process.waitForStarted());
}

QString tst_SingleInstance::todaysPicture() const
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) +
           QStringLiteral("/Lumivale/") + DateText::fromDate(DateText::today()) +
           QStringLiteral(".jpg");
}

// Two starts where the bus address leads nowhere: the first runs, the second ends at once.
void tst_SingleInstance::oneRunsWithTheBusPointingNowhere()
{
    const QHash<QString, QString> noBus{
        {QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
         QStringLiteral("unix:path=") + runtime + QStringLiteral("/nowhere")}};
    start(*first, noBus);
    // Its first Today action has stored today: it is up.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(todaysPicture()), 15000);

    start(*second, noBus);
    QVERIFY2(second->waitForFinished(15000), "the second start keeps running");
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QVERIFY2(second->readAllStandardError().contains("already running"),
             "the second start says why it ends");
    QCOMPARE(first->state(), QProcess::Running);
}

// The running instance holds the name but answers nothing (stopped): a second start says so
// on one line and ends with status 1, instead of quietly with 0.
void tst_SingleInstance::aHungInstanceIsReported()
{
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    QVERIFY(bus);
    start(*first);
    QTRY_VERIFY_WITH_TIMEOUT(bus->isServiceRegistered(identifier).value(), 15000);
    QCOMPARE(::kill(pid_t(first->processId()), SIGSTOP), 0);

    start(*second);
    QVERIFY(second->waitForFinished(20000));
    QCOMPARE(second->exitCode(), 1);
    const QList<QByteArray> lines = second->readAllStandardError().trimmed().split('\n');
    QVERIFY2(lines.last().contains("does not answer"), lines.last().constData());
}

// With no bus address, libdbus would start a bus daemon of its own for the display, which
// stays behind and records itself in ~/.dbus/session-bus.
void tst_SingleInstance::noBusDaemonIsStarted()
{
    QTemporaryDir emptyRuntime;
    QVERIFY(QFile::setPermissions(emptyRuntime.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString autolaunched = QDir::homePath() + QStringLiteral("/.dbus/session-bus");
    QDir(autolaunched).removeRecursively();

    start(*first, {{QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString()},
                   {QStringLiteral("XDG_RUNTIME_DIR"), emptyRuntime.path()}});
    // Today's picture is fetched after the bus was tried.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(todaysPicture()), 15000);
    end(*first);

    QVERIFY2(QDir(autolaunched).isEmpty(),
             qPrintable(QDir(autolaunched).entryList(QDir::Files).join(u' ')));
}

LUMIVALE_GUI_TEST_MAIN(tst_SingleInstance)

#include "tst_singleinstance.moc"
