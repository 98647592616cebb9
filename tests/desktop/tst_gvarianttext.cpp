// GVariant string literals as gsettings prints them; the way back into gsettings is checked
// against real dconf in tst_gsettingsdesktops.
#include "TestMain.h"
#include "common/GVariantText.h"

class tst_GVariantText : public QObject
{
    Q_OBJECT

private slots:
    void parsesPrintedStrings_data();
    void parsesPrintedStrings();
    void literalsReadBack_data();
    void literalsReadBack();
};

void tst_GVariantText::parsesPrintedStrings_data()
{
    QTest::addColumn<QString>("literal");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("text");
    QTest::newRow("single quotes") << "'file:///tmp/a.jpg'\n" << true << "file:///tmp/a.jpg";
    // g_variant_print switches to double quotes for a string with ' and no ".
    QTest::newRow("double quotes") << "\"/tmp/it's.jpg\"" << true << "/tmp/it's.jpg";
    QTest::newRow("escapes") << R"('a\\b\'c\"d\n\t')" << true << "a\\b'c\"d\n\t";
    QTest::newRow("unicode escapes")
        << R"('\u0001\U0001F600é')" << true << QString::fromUtf8("\x01\xF0\x9F\x98\x80\xC3\xA9");
    QTest::newRow("empty") << "''" << true << "";
    QTest::newRow("not a string") << "uint32 5" << false << "";
    QTest::newRow("unquoted") << "/tmp/a.jpg" << false << "";
    QTest::newRow("quote inside") << "'a'b'" << false << "";
    QTest::newRow("mixed quotes") << "'abc\"" << false << "";
    QTest::newRow("dangling escape") << R"('abc\')" << false << "";
    QTest::newRow("short unicode escape") << R"('\u12')" << false << "";
}

void tst_GVariantText::parsesPrintedStrings()
{
    QFETCH(QString, literal);
    QFETCH(bool, valid);
    QFETCH(QString, text);
    const std::optional<QString> parsed = GVariantText::parseString(literal);
    QCOMPARE(parsed.has_value(), valid);
    if (valid)
        QCOMPARE(*parsed, text);
}

void tst_GVariantText::literalsReadBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("quote and backslash") << "/tmp/it's a \\'test\\'.jpg";
    QTest::newRow("control characters") << QString::fromUtf8("a\x01\x1f\x7f\n\rb");
    QTest::newRow("outside the basic plane") << QString::fromUtf8("\xF0\x9F\x98\x80.jpg");
}

void tst_GVariantText::literalsReadBack()
{
    QFETCH(QString, text);
    const QString literal = GVariantText::stringLiteral(text);
    // One printable line in single quotes, so no tool can take it apart.
    QVERIFY(literal.startsWith(QLatin1Char('\'')) && literal.endsWith(QLatin1Char('\'')));
    for (const QChar c : literal)
        QVERIFY2(c.unicode() >= 0x20 && c.unicode() != 0x7f, qPrintable(literal));
    QCOMPARE(GVariantText::parseString(literal), text);
}

LUMIVALE_TEST_MAIN(tst_GVariantText)
#include "tst_gvarianttext.moc"
