// Which day a download pass tells about: the newest it stored, unless a later day was stored
// already. Files in a real temporary folder, named as the archive client names them. And how
// the archive's texts are cut for the notification, at every length.
#include "BingPictureManager.h"
#include "NewPictureNotifier.h"
#include "TestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>

class NewPictureNotifierTest : public QObject
{
    Q_OBJECT

private slots:
    void newDay_data();
    void newDay();
    void cutsKeepWholeCharacters_data();
    void cutsKeepWholeCharacters();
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

// Every limit from 2 to past the text's end: what comes out shows at most `limit` units of the
// text, whole characters only (no half of a surrogate pair, no letter without its accent, no
// emoji sequence taken apart), and says "…" where it was cut; the markup is only escaping.
void NewPictureNotifierTest::cutsKeepWholeCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("characterBoundaries"); // every cut may fall between any two
    QTest::newRow("ASCII and markup") << QStringLiteral("a<b>&\"c'd e") << true;
    QTest::newRow("surrogate pairs") << QStringLiteral("😀x😀😀y𝄞") << false;
    QTest::newRow("joined emoji and flags") << QStringLiteral("👨\u200D👩\u200D👧🇩🇪🇫🇷 ok") << false;
    QTest::newRow("accents") << QStringLiteral("e\u0301e\u0301\u0323a") << false;
    QTest::newRow("right to left") << QStringLiteral("מצפה רמון, ישראל") << true;
}

void NewPictureNotifierTest::cutsKeepWholeCharacters()
{
    QFETCH(QString, text);
    QFETCH(bool, characterBoundaries);
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype limit = 2; limit <= text.size() + 1; ++limit) {
        QString shown = NewPictureNotifier::markupFor(text, limit);
        for (const auto &[entity, character] : {std::pair{"&lt;", "<"}, std::pair{"&gt;", ">"},
                                                std::pair{"&quot;", "\""}, std::pair{"&amp;", "&"}})
            shown.replace(QLatin1String(entity), QLatin1String(character));
        const QString context = QStringLiteral("limit %1: %2").arg(limit).arg(shown);
        QVERIFY2(shown.size() <= limit, qPrintable(context));
        QVERIFY2(QStringView(shown).isValidUtf16(), qPrintable(context));
        if (limit >= text.size()) {
            QCOMPARE(shown, text);
            continue;
        }
        QVERIFY2(shown.endsWith(QStringLiteral("…")), qPrintable(context));
        const QString kept = shown.chopped(1);
        QVERIFY2(text.startsWith(kept), qPrintable(context));
        characters.setPosition(kept.size());
        QVERIFY2(characters.isAtBoundary() || text.at(kept.size()).isSpace(), qPrintable(context));
        // Nothing is cut shorter than it has to be, but for white space at the end.
        if (characterBoundaries)
            QVERIFY2(
                QStringView(text).sliced(kept.size(), limit - 1 - kept.size()).trimmed().isEmpty(),
                qPrintable(context));
    }
}

LUMIVALE_TEST_MAIN(NewPictureNotifierTest)

#include "tst_newpicturenotifier.moc"
