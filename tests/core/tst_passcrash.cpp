// A download pass killed (SIGKILL) at every step: after each request, before each flush and
// each rename (strace stops it at the n-th such call), and at random moments. After every
// kill each final name in the folder is either absent or byte for byte what the archive
// served, and the next pass completes the folder. The pass runs in a small program of the
// core alone (lumivale-pass-driver) against the loopback archive of this process; strace's
// log also shows that every flush comes before the first rename.
#include "ArchiveFixture.h"
#include "StorageNames.h"
#include "TestMain.h"
#include "TestPictures.h"

#include <QDate>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

const QString driver = QStringLiteral(LUMIVALE_PASS_DRIVER);

// The archive's days: 2017-03-15 back to 2017-03-08; -1 names the first and every index past
// the last the last, as the real archive does. 8 days, 16 files, 25 requests a cold pass.
QList<FakeArchive::Day> archiveDays()
{
    QList<FakeArchive::Day> days;
    for (int day = 0; day < 8; ++day)
        days.append({QDate(2017, 3, 15).addDays(-day).toString(u"yyyyMMdd"),
                     QStringLiteral("Day %1 (© Someone)").arg(day),
                     QStringLiteral("https://www.example.com/day%1").arg(day),
                     QStringLiteral("/pictures/day%1.jpg").arg(day)});
    return days;
}

} // namespace

class PassCrashTest : public QObject, private ArchiveFixture
{
    Q_OBJECT

private:
    // Every final name of a whole pass, with what the archive serves for it.
    QMap<QString, QByteArray> served;
    QString strace;

    // The driver, started on `folder`, optionally under strace with `straceArguments`.
    std::unique_ptr<QProcess> startPass(const QStringList &straceArguments = {})
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LeakSanitizer stops the world with ptrace, which strace holds already.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           QStringLiteral("detect_leaks=0:abort_on_error=1"));
        process->setProcessEnvironment(environment);
        const QStringList pass{folder, archive->origin()};
        if (straceArguments.isEmpty())
            process->start(driver, pass);
        else
            process->start(strace,
                           straceArguments + QStringList{QStringLiteral("--"), driver} + pass);
        return process;
    }

    // Waits, serving the archive meanwhile, until the process has ended.
    static bool ended(QProcess &process, int timeoutMs = 60000)
    {
        QElapsedTimer timer;
        timer.start();
        while (process.state() != QProcess::NotRunning && timer.elapsed() < timeoutMs)
            QTest::qWait(2);
        return process.state() == QProcess::NotRunning;
    }

    static void kill(QProcess &process)
    {
        process.kill(); // SIGKILL
        QVERIFY(ended(process));
    }

    // Every final name is absent or whole; anything else is one of our temporary files.
    void checkNothingPartial()
    {
        for (const QString &name : stored()) {
            if (StorageNames::isTemporaryName(name))
                continue;
            QVERIFY2(served.contains(name), qPrintable(name));
            QVERIFY2(readFile(folder + u'/' + name) == served.value(name), qPrintable(name));
        }
    }

    // The next pass, left alone, ends with every final name whole.
    void checkTheNextPassCompletes()
    {
        const auto pass = startPass();
        QVERIFY(ended(*pass));
        QCOMPARE(pass->exitStatus(), QProcess::NormalExit);
        QCOMPARE(pass->exitCode(), 0);
        for (auto it = served.cbegin(); it != served.cend(); ++it)
            QVERIFY2(readFile(folder + u'/' + it.key()) == it.value(), qPrintable(it.key()));
        checkNothingPartial();
    }

    void resetFolder()
    {
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(QDir().mkpath(folder));
        archive->clearRequests();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(driver).isExecutable(), qPrintable(driver));
        strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    }

    void init()
    {
        QVERIFY(startArchive());
        QVERIFY(QDir().mkpath(folder));
        const QList<FakeArchive::Day> days = archiveDays();
        archive->setDays(days);
        served.clear();
        for (int day = 0; day < days.size(); ++day) {
            // Larger than one read of the client, so that a kill can fall inside a picture.
            const QByteArray picture = TestPictures::photoLike(300 * 1024, quint32(day + 1));
            archive->setResource(days.at(day).picturePath, picture);
            const QString date =
                QDate::fromString(days.at(day).startdate, u"yyyyMMdd").toString(u"yyyy-MM-dd");
            served.insert(date + QStringLiteral(".jpg"), picture);
            served.insert(date + QStringLiteral(".json"), FakeArchive::answerFor(days.at(day)));
        }
    }
    void cleanup() { stopArchive(); }

    // Killed while request n waits for its answer, for every request of a cold pass.
    void killedAfterEachRequest()
    {
        constexpr int requestsOfAColdPass = 25;
        for (int request = 1; request <= requestsOfAColdPass; ++request) {
            resetFolder();
            archive->holdAfter(request - 1);
            const auto pass = startPass();
            QTRY_COMPARE_WITH_TIMEOUT(archive->requests().size(), qsizetype(request), 20000);
            kill(*pass);
            archive->release();
            checkNothingPartial();
            if (QTest::currentTestFailed())
                return;
            checkTheNextPassCompletes();
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Killed as it enters its n-th flush or rename: before the first, between any two, after
    // the last.
    void killedWhileFlushingAndNaming_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("nth");
        // A cold pass flushes 16 files and names 16: before the first, after one, midway,
        // before the last, and past the last (it then runs to its end).
        for (const int nth : {1, 2, 9, 16, 17}) {
            QTest::addRow("flush %d", nth) << QStringLiteral("fdatasync") << nth;
            QTest::addRow("rename %d", nth) << QStringLiteral("renameat2") << nth;
        }
        // While pictures go to disk, and while answers and pictures are written.
        for (const int nth : {1, 5})
            QTest::addRow("write-out %d", nth) << QStringLiteral("sync_file_range") << nth;
        for (const int nth : {1, 12, 24, 36})
            QTest::addRow("write %d", nth) << QStringLiteral("write") << nth;
    }
    void killedWhileFlushingAndNaming()
    {
        QFETCH(QString, call);
        QFETCH(int, nth);
        if (strace.isEmpty())
            QSKIP("strace is not installed");
        resetFolder();
        const auto pass =
            startPass({QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"),
                       QStringLiteral("/dev/null"), QStringLiteral("-e"),
                       QStringLiteral("trace=") + call, QStringLiteral("-e"),
                       QStringLiteral("inject=%1:signal=KILL:when=%2").arg(call).arg(nth)});
        QVERIFY(ended(*pass));
        checkNothingPartial();
        checkTheNextPassCompletes();
    }

    // Killed at random moments of a pass whose every answer comes a little late.
    void killedAtRandomMoments()
    {
        for (const FakeArchive::Day &day : archiveDays())
            archive->setFault(day.picturePath,
                              {FakeArchive::FaultKind::DelayHeaders, 200, 3, 0, {}});
        archive->setFault(QStringLiteral("/HpImageArchive.aspx"),
                          {FakeArchive::FaultKind::DelayHeaders, 200, 1, 0, {}});
        QElapsedTimer timer;
        timer.start();
        const auto whole = startPass();
        QVERIFY(ended(*whole));
        const int passMs = int(timer.elapsed());

        QRandomGenerator random(20170315);
        for (int kill = 0; kill < 16; ++kill) {
            resetFolder();
            const auto pass = startPass();
            QTest::qWait(int(random.bounded(passMs + 20)));
            this->kill(*pass);
            checkNothingPartial();
            if (QTest::currentTestFailed())
                return;
            checkTheNextPassCompletes();
            if (QTest::currentTestFailed())
                return;
        }
    }

    // The pass flushes every file before it names any: its system calls, in order.
    void flushesBeforeItNames()
    {
        if (strace.isEmpty())
            QSKIP("strace is not installed");
        resetFolder();
        const QString log = root->path() + QStringLiteral("/calls");
        const auto pass = startPass({QStringLiteral("-f"), QStringLiteral("-qq"),
                                     QStringLiteral("-o"), log, QStringLiteral("-e"),
                                     QStringLiteral("trace=fdatasync,fsync,syncfs,sync,renameat2,"
                                                    "rename,renameat,link,linkat")});
        QVERIFY(ended(*pass));
        QCOMPARE(pass->exitCode(), 0);
        QStringList calls;
        const QRegularExpression call(QStringLiteral("^\\d+\\s+(\\w+)\\("));
        for (const QString &line : QString::fromUtf8(readFile(log)).split(u'\n')) {
            const QRegularExpressionMatch match = call.match(line);
            if (match.hasMatch())
                calls.append(match.captured(1));
        }
        // 16 files: each flushed, then each named, none before all are flushed.
        QCOMPARE(calls.count(QStringLiteral("fdatasync")), 16);
        QCOMPARE(calls.count(QStringLiteral("renameat2")), 16);
        QCOMPARE(calls.size(), 32);
        QCOMPARE(calls.lastIndexOf(QStringLiteral("fdatasync")), 15);
        for (auto it = served.cbegin(); it != served.cend(); ++it)
            QVERIFY2(readFile(folder + u'/' + it.key()) == it.value(), qPrintable(it.key()));
    }
};

LUMIVALE_TEST_MAIN(PassCrashTest)
#include "tst_passcrash.moc"
