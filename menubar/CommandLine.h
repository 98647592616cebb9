#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVariantList>

// What the command line asks for.
struct Command
{
    enum class Kind {
        Run,     // no arguments: the program itself, the tray application
        Help,    // --help
        Version, // --version
        Action,  // a named action of the running instance (ApplicationActions)
        Status,  // --status [--json]
        Watch,   // --watch
    };

    Kind kind = Kind::Run;
    // Action: its name, and its parameter (the date of "show").
    QString action;
    QVariantList parameter;
    // Status: as one JSON object.
    bool json = false;

    friend bool operator==(const Command &, const Command &) = default;
};

// The program's command line. Without arguments the program starts as it always has; with any,
// it is a client of the running instance that makes no window and needs no display (so it runs
// from a terminal, a keyboard-shortcut daemon or a status bar):
//
//   --help, --version                       printed, nothing else done
//   --today --earlier --later --show DATE   the named actions, forwarded over the session bus
//   --refresh --random --favourite --hide   (ActivateAction); where no instance runs, the
//   --popover --gallery --preferences       program is started first (--quit then does nothing)
//   --quit
//   --status [--json]                       the day shown and the cycle's status, once
//   --watch                                 one JSON line at start and at every change, until
//                                           interrupted
//
// --status and --watch never start anything. At most one command a run.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    CommandLine() = delete;

    // Exit statuses that scripts can rely on (the manual page lists them).
    enum ExitStatus {
        Done = 0,
        // No session bus, or the instance could not be started or did not answer.
        Failed = 1,
        // Unknown options, a bad date, two commands at once.
        UsageError = 2,
        // The action cannot be done now: the day is not stored, there is nothing to step to,
        // the archive does not answer.
        NotPossible = 3,
        // --status without a running instance.
        NotRunning = 4,
    };

    struct Parsed
    {
        Command command;
        // A usage error, on one line, with any text the user gave made printable; empty when the
        // arguments are good.
        QString error;
    };

    // Reads `arguments` (the program's name first, as QCoreApplication::arguments gives them).
    static Parsed parse(const QStringList &arguments);
    // What --help prints, in the user's language.
    static QString helpText();
    // What --version prints.
    static QString versionText();

    // The client: reads argv, then prints help or the version, or forwards the command to the
    // running instance, and ends the process with the exit status. Makes a QCoreApplication
    // of its own and never a GUI. Only for a command line with arguments (Command::Kind::Run
    // is main's).
    [[noreturn]] static void run(int argc, char *argv[]);

private:
    [[noreturn]] static void finish(int status);
};
