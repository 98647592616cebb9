// The time-zone monitor on a real folder standing for /etc: the zone file is a link that is
// replaced the way timedatectl replaces it (a new link renamed over the old one).
#include "LocalTimeZoneMonitor.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

class LocalTimeZoneMonitorTest : public QObject
{
    Q_OBJECT

private slots:
    void tellsAChangeOfTheZoneOnly_data();
    void tellsAChangeOfTheZoneOnly();
};

void LocalTimeZoneMonitorTest::tellsAChangeOfTheZoneOnly_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("told");

    QTest::newRow("the link names another zone") << "relink Tokyo" << true;
    QTest::newRow("a copy of another zone replaces the link") << "copy Tokyo" << true;
    QTest::newRow("the link made again, the same zone") << "relink Berlin" << false;
    QTest::newRow("another file of the folder") << "other" << false;
}

void LocalTimeZoneMonitorTest::tellsAChangeOfTheZoneOnly()
{
    QFETCH(QString, change);
    QFETCH(bool, told);
    QTemporaryDir etc;
    QVERIFY(etc.isValid());
    const QDir folder(etc.path());
    const auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(QStringLiteral("Berlin"), "TZif Berlin");
    write(QStringLiteral("Tokyo"), "TZif Tokyo, a longer file");
    const QString zoneFile = folder.filePath(QStringLiteral("localtime"));
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("Berlin")), zoneFile));

    LocalTimeZoneMonitor monitor(zoneFile);
    QSignalSpy changed(&monitor, &TimeZoneMonitor::timeZoneChanged);
    // A watcher of the test's own tells when the folder's change has been seen.
    QFileSystemWatcher seen({etc.path()});
    QSignalSpy folderChanged(&seen, &QFileSystemWatcher::directoryChanged);

    const QString replacement = folder.filePath(QStringLiteral("localtime.new"));
    if (change.startsWith(u"relink"))
        QVERIFY(QFile::link(folder.filePath(change.section(QLatin1Char(' '), 1)), replacement));
    else if (change.startsWith(u"copy"))
        QVERIFY(QFile::copy(folder.filePath(QStringLiteral("Tokyo")), replacement));
    if (change == u"other")
        write(QStringLiteral("hostname"), "somewhere");
    else
        QCOMPARE(std::rename(QFile::encodeName(replacement).constData(),
                             QFile::encodeName(zoneFile).constData()),
                 0);

    QVERIFY(folderChanged.wait(5000));
    if (told && changed.isEmpty())
        QVERIFY(changed.wait(5000));
    QCoreApplication::processEvents();
    QCOMPARE(changed.size(), told ? 1 : 0);
}

LUMIVALE_TEST_MAIN(LocalTimeZoneMonitorTest)

#include "tst_localtimezonemonitor.moc"
