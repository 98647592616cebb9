#include "TestMain.h"
#include "portal/PortalRequest.h"

#include <QRegularExpression>
#include <QTest>

class TestPortalRequest : public QObject
{
    Q_OBJECT

private slots:
    void path_data();
    void path();
    void tokensAreFreshPathElements();
};

void TestPortalRequest::path_data()
{
    QTest::addColumn<QString>("uniqueName");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("expected");

    QTest::newRow("simple") << QStringLiteral(":1.42") << QStringLiteral("t1")
                            << QStringLiteral("/org/freedesktop/portal/desktop/request/1_42/t1");
    QTest::newRow("several dots")
        << QStringLiteral(":1.2.300") << QStringLiteral("lumivale_0_7")
        << QStringLiteral("/org/freedesktop/portal/desktop/request/1_2_300/lumivale_0_7");
}

void TestPortalRequest::path()
{
    QFETCH(QString, uniqueName);
    QFETCH(QString, token);
    QFETCH(QString, expected);
    QCOMPARE(PortalRequest::path(uniqueName, token), expected);
}

void TestPortalRequest::tokensAreFreshPathElements()
{
    const QString first = PortalRequest::newToken();
    const QString second = PortalRequest::newToken();
    QVERIFY(first != second);
    static const QRegularExpression element(QStringLiteral("^[A-Za-z0-9_]+$"));
    QVERIFY2(element.match(first).hasMatch(), qPrintable(first));
    QVERIFY2(element.match(second).hasMatch(), qPrintable(second));
}

LUMIVALE_TEST_MAIN(TestPortalRequest)
#include "tst_portalrequest.moc"
