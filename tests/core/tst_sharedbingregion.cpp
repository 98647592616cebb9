/*
 * Checks the fixed table that maps a market's display name to its two-letter code. The tests read
 * the same shared table and change nothing, so they can run in any order. Between them they cover
 * single lookups, the size and form of the whole table, and the order of its names.
 */
#include "SharedBingRegion.h"
#include "TestMain.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

class SharedBingRegionTest : public QObject
{
    Q_OBJECT

private slots:
    void looksUpCodesByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::newRow("United Kingdom") << QStringLiteral("United Kingdom") << QStringLiteral("GB");
        QTest::newRow("South Africa") << QStringLiteral("South Africa") << QStringLiteral("ZA");
        QTest::newRow("Switzerland") << QStringLiteral("Switzerland") << QStringLiteral("CH");
        QTest::newRow("Korea") << QStringLiteral("Korea") << QStringLiteral("KR");
        QTest::newRow("Hong Kong SAR") << QStringLiteral("Hong Kong SAR") << QStringLiteral("HK");
        QTest::newRow("China") << QStringLiteral("China") << QStringLiteral("CN");
    }
    void looksUpCodesByName()
    {
        QFETCH(QString, name);
        QFETCH(QString, code);
        QCOMPARE(SharedBingRegion::regions().value(name), code);
    }

    void hasThirtySixDistinctMarkets()
    {
        const auto &regions = SharedBingRegion::regions();
        // Counts the names; the set below counts the codes. Two names sharing a code would still
        // give 36 here but only 35 there.
        QCOMPARE(regions.size(), 36);
        const QList<QString> codes = regions.values();
        QCOMPARE(QSet<QString>(codes.begin(), codes.end()).size(), 36);
        // The anchors make the whole code count; without them "USA" would pass too.
        const QRegularExpression twoCapitals(QStringLiteral("^[A-Z]{2}$"));
        for (const QString &code : codes)
            QVERIFY2(twoCapitals.match(code).hasMatch(), qPrintable(code));
    }

    void sortsByName()
    {
        QStringList names = SharedBingRegion::regions().keys();
        // Compares by character code, not by locale, so the result is the same on every machine.
        std::sort(names.begin(), names.end());
        QCOMPARE(names.first(), QStringLiteral("Argentina"));
        QCOMPARE(names.last(), QStringLiteral("United States"));
        // Chile, China and Denmark must be direct neighbours, so a new market sorting between them
        // changes this test.
        const qsizetype china = names.indexOf(QStringLiteral("China"));
        QCOMPARE(names.at(china - 1), QStringLiteral("Chile"));
        QCOMPARE(names.at(china + 1), QStringLiteral("Denmark"));
    }
};

LUMIVALE_TEST_MAIN(SharedBingRegionTest)
#include "tst_sharedbingregion.moc"
