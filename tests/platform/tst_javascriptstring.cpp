#include "TestMain.h"
#include "kde/JavaScriptString.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

class TestJavaScriptString : public QObject
{
    Q_OBJECT

private slots:
    void literal_data();
    void literal();
};

void TestJavaScriptString::literal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain path")
        << QStringLiteral("file:///home/ann/Pictures/2024-05-01.jpg")
        << QStringLiteral(
               R"("file:\u002f\u002f\u002fhome\u002fann\u002fPictures\u002f2024-05-01.jpg")");
    QTest::newRow("empty") << QString() << QStringLiteral(R"("")");
    QTest::newRow("double quote closes nothing")
        << QStringLiteral(R"(a"; desktops()[0].wallpaperPlugin = "x"; ")")
        << QStringLiteral(R"("a\"; desktops()[0].wallpaperPlugin = \"x\"; \"")");
    QTest::newRow("single quote and backtick")
        << QStringLiteral("it's `x`") << QStringLiteral(R"("it\u0027s \u0060x\u0060")");
    QTest::newRow("backslash before quote")
        << QStringLiteral(R"(a\"b)") << QStringLiteral(R"("a\\\"b")");
    QTest::newRow("trailing backslash") << QStringLiteral("dir\\") << QStringLiteral(R"("dir\\")");
    QTest::newRow("line breaks and tab")
        << QStringLiteral("a\nb\rc\td") << QStringLiteral(R"("a\nb\rc\td")");
    QTest::newRow("line and paragraph separators")
        << QString(QChar(0x2028)) + QChar(0x2029) << QStringLiteral(R"("\u2028\u2029")");
    QTest::newRow("other control characters") << QString(QChar(0)) + QChar(0x1b) + QChar(0x7f)
                                              << QStringLiteral(R"("\u0000\u001b\u007f")");
    QTest::newRow("script end tag and comment")
        << QStringLiteral("</script><!-- -->")
        << QStringLiteral(R"("\u003c\u002fscript\u003e\u003c!-- --\u003e")");
    QTest::newRow("non-ASCII and a surrogate pair")
        << QStringLiteral("Zoë 日本 😀")
        << QStringLiteral(R"("Zo\u00eb \u65e5\u672c \ud83d\ude00")");
}

void TestJavaScriptString::literal()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);

    const QString literal = JavaScriptString::literal(text);
    QCOMPARE(literal, expected);

    // Nothing that could end the literal or the line survives unescaped.
    for (const QChar c : literal)
        QVERIFY2(c.unicode() >= 0x20 && c.unicode() < 0x7f, qPrintable(literal));

    // Only escapes shared with JSON are used, so a JSON parser gives the text back.
    QJsonParseError error;
    const QJsonDocument parsed =
        QJsonDocument::fromJson(QByteArray('[' + literal.toUtf8() + ']'), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(parsed.array().at(0).toString(), text);
}

LUMIVALE_TEST_MAIN(TestJavaScriptString)
#include "tst_javascriptstring.moc"
