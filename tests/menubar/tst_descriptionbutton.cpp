// The day's description in the popover: wrapped to the picture's width and cut to a few lines,
// '&' shown as it is, the whole text for tooltips and screen readers. The fitting on its own
// (a table), then on the real popover with descriptions stored as the archive sends them.
#include "DayDescription.h"
#include "DescriptionButton.h"
#include "InterfaceFixture.h"
#include "TestMain.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QSet>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {

const QString ellipsis = QStringLiteral("…");

QString words(int count)
{
    QStringList list;
    for (int n = 0; n < count; ++n)
        list.append(QStringLiteral("word%1").arg(n));
    return list.join(QLatin1Char(' '));
}

// The advance of the widest of "n" and the characters of `text` (line breaks aside) in
// `font`: a box that many times as wide holds at least that many of the text's characters,
// whether a Japanese font draws them (each wider than "n") or none does (narrow boxes).
qreal widestCharacter(const QString &text, const QFont &font)
{
    const QFontMetricsF metrics(font);
    qreal widest = metrics.horizontalAdvance(QLatin1Char('n'));
    QSet<char32_t> seen;
    for (const char32_t character : text.toUcs4()) {
        if (character == U'\n' || seen.contains(character))
            continue;
        seen.insert(character);
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromUcs4(&character, 1)));
    }
    return widest;
}

} // namespace

class DescriptionButtonTest : public QObject
{
    Q_OBJECT

private slots:
    void fittedLines_data();
    void fittedLines();
    void thePopoverKeepsItsWidth_data();
    void thePopoverKeepsItsWidth();
};

// `width` is in the widest of "n" and the text's own characters, in the button's font; `lines`
// what comes out, "…" standing for the one mark of a cut; empty `lines`: only the rules below
// are looked at.
void DescriptionButtonTest::fittedLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("cut");

    QTest::newRow("empty") << QString() << 20 << QStringList{QString()} << false;
    QTest::newRow("fits") << QStringLiteral("A lake") << 20 << QStringList{"A lake"} << false;
    QTest::newRow("its own lines kept")
        << QStringLiteral("A\n B \nC") << 20 << QStringList{"A", " B ", "C"} << false;
    QTest::newRow("a long line wraps between words") << words(12) << 30 << QStringList() << false;
    QTest::newRow("a word longer than the line wraps anywhere")
        << QStringLiteral("x").repeated(90) << 20 << QStringList() << false;
    // Eighty characters and no space in a box of twenty: only breaks between the characters
    // keep every line in the box.
    QTest::newRow("Japanese wraps between characters")
        << QStringLiteral("富士山と桜の写真です").repeated(8) << 20 << QStringList() << false;
    QTest::newRow("more lines than room") << QStringLiteral("a\nb\nc\nd\ne\nf\ng\nh") << 20
                                          << QStringList{"a", "b", "c", "d", "e", "f…"} << true;
    QTest::newRow("exactly the room") << QStringLiteral("a\nb\nc\nd\ne\nf") << 20
                                      << QStringList{"a", "b", "c", "d", "e", "f"} << false;
    QTest::newRow("cut inside a wrapped line") << words(200) << 30 << QStringList() << true;
    QTest::newRow("ampersand is text")
        << QStringLiteral("Sun & Moon") << 20 << QStringList{"Sun & Moon"} << false;
    // A megabyte of commas made the popover 32767 pixels tall before.
    QTest::newRow("a megabyte of short lines") << QStringLiteral("Somewhere,")
                                                      .repeated(100000)
                                                      .replace(QLatin1Char(','), QLatin1Char('\n'))
                                               << 30 << QStringList() << true;
    QTest::newRow("a megabyte on one line")
        << QStringLiteral("Somewhere ").repeated(100000) << 30 << QStringList() << true;
}

void DescriptionButtonTest::fittedLines()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QStringList, lines);
    QFETCH(bool, cut);
    const QFont font = DescriptionButton().font();
    const QFontMetrics metrics(font);
    const int pixels = int(std::ceil(widestCharacter(text, font) * width));
    bool wasCut = false;
    const QStringList fitted = DescriptionButton::fittedLines(text, font, pixels, 6, &wasCut);

    QCOMPARE(wasCut, cut);
    if (!lines.isEmpty())
        QCOMPARE(fitted, lines);
    QVERIFY(fitted.size() <= 6);
    for (const QString &line : fitted)
        QVERIFY2(metrics.horizontalAdvance(line) <= pixels, qPrintable(line));
    QCOMPARE(fitted.last().endsWith(ellipsis), cut);
    if (!cut) {
        // Nothing lost: the lines hold the text's characters, only breaks between them.
        QString joined = fitted.join(QString());
        QString original = text;
        joined.remove(QLatin1Char(' '));
        original.remove(QLatin1Char(' ')).remove(QLatin1Char('\n'));
        QCOMPARE(joined, original);
    }
}

// Descriptions as the archive sends them, through the controller into the real popover.
void DescriptionButtonTest::thePopoverKeepsItsWidth_data()
{
    QTest::addColumn<QString>("copyright");
    QTest::addColumn<QString>("shown"); // as read on screen; empty: cut, see below
    QTest::newRow("short") << QStringLiteral("A lake, Somewhere (© Someone)")
                           << QStringLiteral("A lake\n Somewhere \n© Someone");
    QTest::newRow("ampersand") << QStringLiteral("Sun & Moon, Sky & Sea (© A&B Photo)")
                               << QStringLiteral("Sun & Moon\n Sky & Sea \n© A&B Photo");
    QTest::newRow("full-width")
        << QStringLiteral("富士山と桜，山梨県（© Photographer/Getty Images）")
        << QStringLiteral("富士山と桜\n山梨県\n© Photographer/Getty Images");
    QTest::newRow("one long line")
        << QStringLiteral("A very long description ").repeated(30) << QString();
    QTest::newRow("a megabyte of commas")
        << QStringLiteral("Somewhere, ").repeated(95000) << QString();
    QTest::newRow("markup") << QStringLiteral("<b>Bold</b> & <i>not</i>, Somewhere")
                            << QStringLiteral("<b>Bold</b> & <i>not</i>\n Somewhere");
}

void DescriptionButtonTest::thePopoverKeepsItsWidth()
{
    QFETCH(QString, copyright);
    QFETCH(QString, shown);
    InterfaceFixture fixture;
    const QDate plain(2025, 3, 9);
    const QDate day(2025, 3, 10);
    fixture.storeDay(plain, QStringLiteral("A lake"));
    fixture.storeDay(day, copyright);
    fixture.start(plain);
    Popover &popover = fixture.interface->popover();
    popover.showRelativeToRect(QRect(600, 0, 20, 20));
    QVERIFY(QTest::qWaitForWindowExposed(&popover));
    const int width = popover.width();

    QVERIFY(fixture.interface->controller().jumpToDate(DateText::fromDate(day)));
    QCoreApplication::processEvents();
    auto *button = popover.findChild<DescriptionButton *>(QStringLiteral("wallpaperInfoButton"));
    auto *picture = popover.findChild<QLabel *>(QStringLiteral("pictureView"));
    QVERIFY(button && picture);
    const QString description = DayDescription::descriptionFor(copyright);

    // As wide as before, centred under the picture, and wholly on the screen.
    QCOMPARE(popover.width(), width);
    QVERIFY(button->width() <= picture->width());
    QCOMPARE(picture->geometry().center().x(), popover.contentView()->rect().center().x());
    QVERIFY(qAbs(button->geometry().center().x() - picture->geometry().center().x()) <= 1);
    QVERIFY(popover.height() <= popover.screen()->availableGeometry().height());

    // On screen '&' is itself: "&&" in the title, and no mnemonic made of it.
    QVERIFY(button->shortcut().isEmpty());
    QString onScreen = button->text();
    onScreen.replace(QStringLiteral("&&"), QStringLiteral("&"));
    QTextDocument tip;
    tip.setHtml(button->toolTip());
    if (!shown.isEmpty()) {
        QCOMPARE(onScreen, shown);
        QVERIFY(!button->isCut());
        QCOMPARE(button->toolTip(), QStringLiteral("More about this picture"));
    } else {
        QVERIFY(button->isCut());
        QVERIFY(onScreen.endsWith(ellipsis));
        QVERIFY(onScreen.count(QLatin1Char('\n')) < DescriptionButton::maximumLines);
        // The tooltip tells the rest: the whole of it, or of a huge text as much as a tooltip
        // can lay out at once.
        const QString told = tip.toPlainText();
        if (description.size() <= 4000) {
            QCOMPARE(told, description);
        } else {
            QCOMPARE(told.size(), 4001);
            QVERIFY(told.endsWith(ellipsis));
            QVERIFY(description.startsWith(told.chopped(1)));
        }
    }
    // Screen readers get the whole text, as text: the button and the picture alike.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
    QCOMPARE(accessible->text(QAccessible::Name), description);
    QCOMPARE(QAccessible::queryAccessibleInterface(picture)->text(QAccessible::Name), description);
}

LUMIVALE_TEST_MAIN_WITH(QApplication, DescriptionButtonTest)

#include "tst_descriptionbutton.moc"
