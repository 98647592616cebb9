// The command line as the program reads it, before anything reaches a bus: which command each
// line asks for, the one-line errors for bad input, the help in the user's language, and the
// status as the command line prints it.
#include "ApplicationActions.h"
#include "ApplicationTranslations.h"
#include "CommandLine.h"
#include "DayStatusText.h"
#include "PrintableText.h"
#include "TestMain.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>

using Kind = Command::Kind;

namespace {

QStringList line(const QStringList &arguments)
{
    return QStringList{QStringLiteral("lumivale")} + arguments;
}

// A text fit for one line on a terminal: no control character, no line break.
bool isOneCleanLine(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    return !text.isEmpty();
}

QVariantMap statusProperties()
{
    return {
        {QStringLiteral("Date"), QStringLiteral("2026-12-25")},
        {QStringLiteral("Title"), QStringLiteral("Magenta sky")},
        {QStringLiteral("Description"), QStringLiteral("Magenta sky\n Testland \n© Lumivale")},
        {QStringLiteral("PicturePath"), QStringLiteral("/pictures/2026-12-25.jpg")},
        {QStringLiteral("Favourite"), true},
        {QStringLiteral("Status"), QStringLiteral("updated")},
        {QStringLiteral("UpdatedAt"), QStringLiteral("2026-12-25T10:02:00+01:00")},
        {QStringLiteral("NextTry"), QString()},
    };
}

} // namespace

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void commands_data();
    void commands();
    void badInput_data();
    void badInput();
    void everyActionHasItsOption();
    void helpInTheUsersLanguage();
    void printableText_data();
    void printableText();
    void statusForScriptsAndPeople();
};

void CommandLineTest::commands_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QVariantList>("parameter");
    QTest::addColumn<bool>("json");

    QTest::newRow("no arguments: the program")
        << QStringList{} << int(Kind::Run) << "" << QVariantList{} << false;
    QTest::newRow("--help") << QStringList{"--help"} << int(Kind::Help) << "" << QVariantList{}
                            << false;
    QTest::newRow("-h") << QStringList{"-h"} << int(Kind::Help) << "" << QVariantList{} << false;
    // Help wins over everything else on the line, as users expect of --help.
    QTest::newRow("--today --help")
        << QStringList{"--today", "--help"} << int(Kind::Help) << "" << QVariantList{} << false;
    QTest::newRow("--version") << QStringList{"--version"} << int(Kind::Version) << ""
                               << QVariantList{} << false;
    for (const char *action : {"today", "earlier", "later", "refresh", "random", "favourite",
                               "hide", "popover", "gallery", "preferences", "quit"})
        QTest::newRow(action) << QStringList{QStringLiteral("--") + QLatin1String(action)}
                              << int(Kind::Action) << action << QVariantList{} << false;
    QTest::newRow("--show DATE") << QStringList{"--show", "2026-12-25"} << int(Kind::Action)
                                 << "show" << QVariantList{QStringLiteral("2026-12-25")} << false;
    QTest::newRow("--show=DATE") << QStringList{"--show=2017-03-15"} << int(Kind::Action) << "show"
                                 << QVariantList{QStringLiteral("2017-03-15")} << false;
    QTest::newRow("one dash") << QStringList{"-later"} << int(Kind::Action) << "later"
                              << QVariantList{} << false;
    QTest::newRow("--status") << QStringList{"--status"} << int(Kind::Status) << ""
                              << QVariantList{} << false;
    QTest::newRow("--status --json")
        << QStringList{"--status", "--json"} << int(Kind::Status) << "" << QVariantList{} << true;
    QTest::newRow("--json --status")
        << QStringList{"--json", "--status"} << int(Kind::Status) << "" << QVariantList{} << true;
    QTest::newRow("--watch") << QStringList{"--watch"} << int(Kind::Watch) << "" << QVariantList{}
                             << false;
}

void CommandLineTest::commands()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, kind);
    QFETCH(QString, action);
    QFETCH(QVariantList, parameter);
    QFETCH(bool, json);

    const CommandLine::Parsed parsed = CommandLine::parse(line(arguments));
    QCOMPARE(parsed.error, QString());
    QCOMPARE(int(parsed.command.kind), kind);
    QCOMPARE(parsed.command.action, action);
    QCOMPARE(parsed.command.parameter, parameter);
    QCOMPARE(parsed.command.json, json);
}

void CommandLineTest::badInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");

    QTest::newRow("an unknown option") << QStringList{"--frob"} << "unknown option \"--frob\"";
    QTest::newRow("Qt's own options are not ours")
        << QStringList{"-platform", "offscreen"} << "unknown option \"--platform\"";
    QTest::newRow("an unknown option beside a command")
        << QStringList{"--today", "--tomorrow"} << "unknown option \"--tomorrow\"";
    QTest::newRow("an argument") << QStringList{"today"} << "unexpected argument \"today\"";
    QTest::newRow("no date") << QStringList{"--show"} << "--show";
    QTest::newRow("no real date") << QStringList{"--show", "2026-13-45"}
                                  << "--show: \"2026-13-45\" is not a date (yyyy-MM-dd)";
    QTest::newRow("a path") << QStringList{"--show", "../x"}
                            << "--show: \"../x\" is not a date (yyyy-MM-dd)";
    QTest::newRow("a date in another form")
        << QStringList{"--show", "25.12.2026"} << "is not a date";
    QTest::newRow("digits of another script")
        << QStringList{"--show", QStringLiteral("٢٠٢٦-١٢-٢٥")} << "is not a date";
    QTest::newRow("an escape sequence")
        << QStringList{"--show", QStringLiteral("2026-12-2\x1b[31m")}
        << "--show: \"2026-12-2\\x1b[31m\" is not a date";
    QTest::newRow("a line break") << QStringList{"--show", QStringLiteral("2026-12-25\nrm")}
                                  << "\"2026-12-25\\x0arm\"";
    QTest::newRow("an escape in an option's name")
        << QStringList{QStringLiteral("--\x1b]0;x\x07")} << "unknown option \"--\\x1b]0;x\\x07\"";
    QTest::newRow("two commands") << QStringList{"--today", "--later"}
                                  << "one command at a time: --today --later";
    QTest::newRow("the same command twice")
        << QStringList{"--show", "2026-12-24", "--show", "2026-12-25"}
        << "one command at a time: --show --show";
    QTest::newRow("a command and the status")
        << QStringList{"--status", "--refresh"} << "one command at a time";
    QTest::newRow("the status and the watch")
        << QStringList{"--watch", "--status"} << "one command at a time";
    QTest::newRow("--json alone") << QStringList{"--json"} << "--json goes with --status";
    QTest::newRow("--json with an action")
        << QStringList{"--json", "--today"} << "--json goes with --status";
    QTest::newRow("a value for an option that takes none")
        << QStringList{"--today=yes"} << "--today";
}

void CommandLineTest::badInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);

    const CommandLine::Parsed parsed = CommandLine::parse(line(arguments));
    QVERIFY2(parsed.error.contains(error), qPrintable(parsed.error));
    QVERIFY2(isOneCleanLine(parsed.error), qPrintable(parsed.error));
    // Nothing is asked of the instance.
    QCOMPARE(parsed.command, Command{});
}

// The options and the instance's actions are one list: a new action without its option (or an
// option naming no action) shows here.
void CommandLineTest::everyActionHasItsOption()
{
    const QString help = CommandLine::helpText();
    for (const QString &name : ApplicationActions::names()) {
        QVERIFY2(help.contains(QStringLiteral("--") + name), qPrintable(name));
        const CommandLine::Parsed parsed = CommandLine::parse(line(
            name == u"show" ? QStringList{QStringLiteral("--show"), QStringLiteral("2026-12-25")}
                            : QStringList{QStringLiteral("--") + name}));
        QCOMPARE(parsed.command.action, name);
    }
    for (const char *option : {"--status", "--json", "--watch", "--help", "--version"})
        QVERIFY2(help.contains(QLatin1String(option)), option);
    // The exit statuses scripts rely on are in the help.
    QVERIFY(help.contains(QStringLiteral("3 not possible now")));
}

void CommandLineTest::helpInTheUsersLanguage()
{
    const auto restore = qScopeGuard(
        [] { ApplicationTranslations::install(*QCoreApplication::instance(), QLocale::c()); });
    QVERIFY(!ApplicationTranslations::install(*QCoreApplication::instance(),
                                              QLocale(QLocale::German, QLocale::Germany))
                 .isEmpty());
    const QString help = CommandLine::helpText();
    QVERIFY2(help.contains(QStringLiteral("Das Bild von heute")), qPrintable(help));
    QVERIFY2(!help.contains(QStringLiteral("Show today's picture")), qPrintable(help));
    const CommandLine::Parsed parsed =
        CommandLine::parse(line({QStringLiteral("--today"), QStringLiteral("--later")}));
    QVERIFY2(parsed.error.startsWith(QStringLiteral("nur ein Befehl")), qPrintable(parsed.error));
}

void CommandLineTest::printableText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("printable");

    QTest::newRow("plain") << "2026-12-25"
                           << "2026-12-25";
    QTest::newRow("letters of every script")
        << QStringLiteral("Mañana 日本 Ünïcode") << QStringLiteral("Mañana 日本 Ünïcode");
    QTest::newRow("escape") << QStringLiteral("a\x1b[2Jb") << QStringLiteral("a\\x1b[2Jb");
    QTest::newRow("tab and line break")
        << QStringLiteral("a\tb\nc") << QStringLiteral("a\\x09b\\x0ac");
    QTest::newRow("a backslash stays readable")
        << QStringLiteral("a\\x1b") << QStringLiteral("a\\\\x1b");
    QTest::newRow("C1 control") << QStringLiteral("a\u009bb") << QStringLiteral("a\\u009bb");
    QTest::newRow("right-to-left override")
        << QStringLiteral("a\u202eb") << QStringLiteral("a\\u202eb");
    QTest::newRow("line separator") << QStringLiteral("a\u2028b") << QStringLiteral("a\\u2028b");
}

void CommandLineTest::printableText()
{
    QFETCH(QString, text);
    QFETCH(QString, printable);
    QCOMPARE(PrintableText::of(text), printable);
}

void CommandLineTest::statusForScriptsAndPeople()
{
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    QLocale::setDefault(QLocale::c());
    const QJsonObject json = DayStatusText::json(statusProperties());
    const QJsonObject expected{
        {QStringLiteral("running"), true},
        {QStringLiteral("date"), QStringLiteral("2026-12-25")},
        {QStringLiteral("title"), QStringLiteral("Magenta sky")},
        {QStringLiteral("description"), QStringLiteral("Magenta sky\n Testland \n© Lumivale")},
        {QStringLiteral("picture"), QStringLiteral("/pictures/2026-12-25.jpg")},
        {QStringLiteral("favourite"), true},
        {QStringLiteral("status"), QStringLiteral("updated")},
        {QStringLiteral("updatedAt"), QStringLiteral("2026-12-25T10:02:00+01:00")},
        {QStringLiteral("nextTry"), QString()},
        // What a waybar or polybar module reads.
        {QStringLiteral("text"), QStringLiteral("Magenta sky")},
        {QStringLiteral("tooltip"),
         QStringLiteral("2026-12-25\nMagenta sky / Testland / © Lumivale\nUpdated %1")
             .arg(QDateTime::fromString(QStringLiteral("2026-12-25T10:02:00+01:00"), Qt::ISODate)
                      .toLocalTime()
                      .toString(QStringLiteral("HH:mm")))},
        {QStringLiteral("class"), QStringLiteral("favourite")},
        {QStringLiteral("alt"), QStringLiteral("updated")},
    };
    QCOMPARE(json, expected);
    // Not running: the same members, empty, so a bar hides the module.
    const QJsonObject off = DayStatusText::notRunning();
    QCOMPARE(off.keys(), expected.keys());
    QCOMPARE(off.value(u"running"), QJsonValue(false));
    QCOMPARE(off.value(u"text"), QJsonValue(QString()));

    QVariantMap hostile = statusProperties();
    hostile.insert(QStringLiteral("Title"), QStringLiteral("Sky\x1b]0;owned\x07"));
    const QString text = DayStatusText::text(hostile);
    QVERIFY2(text.contains(QStringLiteral("Title: Sky\\x1b]0;owned\\x07\n")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Favourite: yes\n")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Description: Magenta sky / Testland / © Lumivale\n")),
             qPrintable(text));
    // In the JSON the same title is escaped by the format itself.
    QVERIFY(
        QJsonDocument(DayStatusText::json(hostile)).toJson().contains("\\u001b]0;owned\\u0007"));
}

LUMIVALE_TEST_MAIN(CommandLineTest)

#include "tst_commandline.moc"
