// Which day a download pass tells about: the newest it stored, unless a later day was stored
// already. Files in a real temporary folder, named as the archive client names them.
#include "BingPictureManager.h"
#include "NewPictureNotifier.h"
#include "TestMain.h"

#include <QFile>
#include <QTemporaryDir>

class NewPictureNotifierTest : public QObject
{
    Q_OBJECT

private slots:
    void newDay_data();
    void newDay();
};

// `folder` names the files in the storage folder besides those of `stored`.
void NewPictureNotifierTest::newDay_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("folder");
    QTest::addColumn<QString>("told"); // empty: none

    QTest::newRow("nothing stored") << QString() << QStringList() << QStringList() << QString();
    QTest::newRow("a first day") << QString() << QStringList{"2025-03-10"} << QStringList()
                                 << "2025-03-10";
    QTest::newRow("the newest of several")
        << QString() << QStringList{"2025-03-08", "2025-03-10", "2025-03-09"}
        << QStringList{"2025-03-01.jpg"} << "2025-03-10";
    QTest::newRow("only a gap before the newest")
        << QString() << QStringList{"2025-03-08"} << QStringList{"2025-03-10.jpg"} << QString();
    QTest::newRow("another region's later day does not count")
        << QStringLiteral("DE") << QStringList{"2025-03-10"}
        << QStringList{"2025-03-12.jpg", "2025-03-12_US.jpg", "2025-03-12_DE.json"} << "2025-03-10";
    QTest::newRow("the region's own later day") << QStringLiteral("DE") << QStringList{"2025-03-10"}
                                                << QStringList{"2025-03-11_DE.jpg"} << QString();
    QTest::newRow("without a region, region files do not count")
        << QString() << QStringList{"2025-03-10"} << QStringList{"2025-03-11_DE.jpg"}
        << "2025-03-10";
    QTest::newRow("names that are no days")
        << QString() << QStringList{"2025-03-10"}
        << QStringList{"2025-13-40.jpg", "notes.jpg", "9999-99-99.jpg", "2025-03-11.json"}
        << "2025-03-10";
}

void NewPictureNotifierTest::newDay()
{
    QFETCH(QString, region);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, folder);
    QFETCH(QString, told);
    QTemporaryDir storage;
    QStringList names = folder;
    for (const QString &day : std::as_const(stored))
        names.append(
            QFileInfo(BingPictureManager::imageFilePath(storage.path(), day, region)).fileName());
    for (const QString &name : std::as_const(names)) {
        QFile file(storage.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const std::optional<QString> day = NewPictureNotifier::newDay(stored, storage.path(), region);
    QCOMPARE(day.value_or(QString()), told);
}

LUMIVALE_TEST_MAIN(NewPictureNotifierTest)

#include "tst_newpicturenotifier.moc"
