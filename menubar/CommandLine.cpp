#include "CommandLine.h"

#include "ApplicationTranslations.h"
#include "Bundle.h"
#include "CommandClient.h"
#include "DateText.h"
#include "PrintableText.h"

#include <QCommandLineParser>
#include <QDBusConnection>

#include <cstdio>
#include <cstdlib>

namespace {

const QString helpOption = QStringLiteral("help");
const QString versionOption = QStringLiteral("version");
const QString showOption = QStringLiteral("show");
const QString statusOption = QStringLiteral("status");
const QString jsonOption = QStringLiteral("json");
const QString watchOption = QStringLiteral("watch");

// The options that are commands, in the order --help lists them, each with its action's name.
struct CommandOption
{
    QString option;
    QString action;
};

const QList<CommandOption> &commandOptions()
{
    static const QList<CommandOption> options{
        {QStringLiteral("today"), QStringLiteral("today")},
        {QStringLiteral("earlier"), QStringLiteral("earlier")},
        {QStringLiteral("later"), QStringLiteral("later")},
        {showOption, QStringLiteral("show")},
        {QStringLiteral("refresh"), QStringLiteral("refresh")},
        {QStringLiteral("random"), QStringLiteral("random")},
        {QStringLiteral("favourite"), QStringLiteral("favourite")},
        {QStringLiteral("hide"), QStringLiteral("hide")},
        {QStringLiteral("popover"), QStringLiteral("popover")},
        {QStringLiteral("gallery"), QStringLiteral("gallery")},
        {QStringLiteral("preferences"), QStringLiteral("preferences")},
        {QStringLiteral("quit"), QStringLiteral("quit")},
        {statusOption, QString()},
        {watchOption, QString()},
    };
    return options;
}

QString describe(const QString &option)
{
    // Spelt out one by one, so that the translation tools find each text.
    if (option == u"today")
        return CommandLine::tr("Show today's picture, fetched first.");
    if (option == u"earlier")
        return CommandLine::tr("Show the nearest earlier stored day.");
    if (option == u"later")
        return CommandLine::tr("Show the nearest later stored day.");
    if (option == showOption)
        return CommandLine::tr("Show the stored day of that date.");
    if (option == u"refresh")
        return CommandLine::tr("Fetch the recent days now, also with automatic download off.");
    if (option == u"random")
        return CommandLine::tr("Show a stored day picked at random, never a hidden one.");
    if (option == u"favourite")
        return CommandLine::tr("Mark the day shown as a favourite, or unmark it.");
    if (option == u"hide")
        return CommandLine::tr("Hide the day shown, or show it again.");
    if (option == u"popover")
        return CommandLine::tr("Open the popover.");
    if (option == u"gallery")
        return CommandLine::tr("Open the All pictures window.");
    if (option == u"preferences")
        return CommandLine::tr("Open the preferences window.");
    if (option == u"quit")
        return CommandLine::tr("Quit Lumivale.");
    if (option == statusOption)
        return CommandLine::tr("Print the day shown and what the daily cycle does.");
    if (option == jsonOption)
        return CommandLine::tr("With --status: print it as one JSON object.");
    if (option == watchOption)
        return CommandLine::tr("Print the status as a JSON line now and at every change, until "
                               "interrupted.");
    if (option == helpOption)
        return CommandLine::tr("Show this help.");
    if (option == versionOption)
        return CommandLine::tr("Show the version.");
    return {};
}

void define(QCommandLineParser &parser)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    parser.setApplicationDescription(
        CommandLine::tr("Keeps the desktop picture in step with the picture of the day. Without "
                        "options, starts the tray application. With one, asks the running "
                        "application to do it, starting it first where none runs.") +
        QLatin1Char('\n') +
        CommandLine::tr("Exit status: 0 done, 1 failed, 2 wrong options, 3 not possible now, "
                        "4 not running (--status)."));
    parser.addOption({{QStringLiteral("h"), helpOption}, describe(helpOption)});
    parser.addOption({{QStringLiteral("v"), versionOption}, describe(versionOption)});
    for (const CommandOption &command : commandOptions()) {
        if (command.option == showOption)
            parser.addOption(
                {command.option, describe(command.option), QStringLiteral("yyyy-MM-dd")});
        else
            parser.addOption({command.option, describe(command.option)});
        if (command.option == statusOption)
            parser.addOption({jsonOption, describe(jsonOption)});
    }
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + PrintableText::of(text) + QLatin1Char('"');
}

} // namespace

CommandLine::Parsed CommandLine::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    define(parser);
    Parsed parsed;
    if (arguments.size() <= 1)
        return parsed;
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            const QString name = unknown.first();
            parsed.error =
                tr("unknown option %1 (see --help)")
                    .arg(quoted((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) +
                                name));
        } else {
            // A value missing after --show, or one given to an option that takes none.
            parsed.error = PrintableText::of(parser.errorText());
        }
        return parsed;
    }
    if (parser.isSet(helpOption)) {
        parsed.command.kind = Command::Kind::Help;
        return parsed;
    }
    if (parser.isSet(versionOption)) {
        parsed.command.kind = Command::Kind::Version;
        return parsed;
    }
    if (!parser.positionalArguments().isEmpty()) {
        parsed.error = tr("unexpected argument %1 (see --help)")
                           .arg(quoted(parser.positionalArguments().first()));
        return parsed;
    }

    // Every occurrence counts: "--show A --show B" are two commands as much as "--today --later".
    QStringList given;
    for (const QString &name : parser.optionNames())
        for (const CommandOption &command : commandOptions())
            if (command.option == name)
                given.append(QStringLiteral("--") + name);
    if (given.size() > 1) {
        parsed.error = tr("one command at a time: %1").arg(given.join(QLatin1Char(' ')));
        return parsed;
    }
    if (parser.isSet(jsonOption) && !parser.isSet(statusOption) && !parser.isSet(watchOption)) {
        parsed.error = tr("--json goes with --status");
        return parsed;
    }
    if (given.isEmpty()) {
        parsed.error = tr("no command given (see --help)");
        return parsed;
    }

    const QString option = given.first().mid(2);
    Command &command = parsed.command;
    if (option == statusOption) {
        command.kind = Command::Kind::Status;
        command.json = parser.isSet(jsonOption);
        return parsed;
    }
    if (option == watchOption) {
        command.kind = Command::Kind::Watch;
        return parsed;
    }
    command.kind = Command::Kind::Action;
    for (const CommandOption &candidate : commandOptions())
        if (candidate.option == option)
            command.action = candidate.action;
    if (option == showOption) {
        const QString date = parser.value(showOption);
        if (!DateText::toDate(date).isValid()) {
            parsed = {};
            parsed.error = tr("--show: %1 is not a date (yyyy-MM-dd)").arg(quoted(date));
            return parsed;
        }
        command.parameter = {date};
    }
    return parsed;
}

QString CommandLine::helpText()
{
    QCommandLineParser parser;
    define(parser);
    return parser.helpText();
}

QString CommandLine::versionText()
{
    return QStringLiteral("Lumivale %1\n")
        .arg(Bundle::infoDictionary()
                 .value(QStringLiteral("CFBundleShortVersionString"))
                 .toString());
}

void CommandLine::finish(int status)
{
    // Qt's D-Bus thread may still be handling the bus's last messages (the failure of a call
    // the connection had pending); tearing Qt down under it makes it warn on standard error,
    // which a script reads as a failure. So the client ends here, all it printed flushed.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}

void CommandLine::run(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Lumivale"));
    QCoreApplication::setApplicationName(QStringLiteral("Lumivale"));
    ApplicationTranslations::install(app);

    const Parsed parsed = parse(QCoreApplication::arguments());
    if (!parsed.error.isEmpty()) {
        std::fprintf(stderr, "lumivale: %s\n", qPrintable(parsed.error));
        finish(UsageError);
    }
    switch (parsed.command.kind) {
    case Command::Kind::Help:
        std::fputs(qPrintable(helpText()), stdout);
        finish(std::fflush(stdout) == 0 ? Done : Failed);
    case Command::Kind::Version:
        std::fputs(qPrintable(versionText()), stdout);
        finish(std::fflush(stdout) == 0 ? Done : Failed);
    case Command::Kind::Run:
    case Command::Kind::Action:
    case Command::Kind::Status:
    case Command::Kind::Watch:
        break;
    }
    int status = Failed;
    {
        CommandClient client(QDBusConnection::sessionBus(), Bundle::bundleIdentifier(),
                             QCoreApplication::applicationFilePath());
        status = client.run(parsed.command);
    }
    finish(status);
}
