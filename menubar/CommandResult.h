#pragma once

#include <QString>

// How a named action of the running instance ended, as the bus answers it and the command line
// tells it: done, not possible now (the day is not stored, there is nothing to step to, the
// archive did not answer), or asked for with parameters the action does not take.
struct CommandResult
{
    enum class Kind { Done, NotPossible, InvalidArguments };

    Kind kind = Kind::Done;
    // Why, in the user's language, on one line; empty when done.
    QString message;

    static CommandResult done() { return {}; }
    static CommandResult notPossible(const QString &why) { return {Kind::NotPossible, why}; }
    static CommandResult invalid(const QString &why) { return {Kind::InvalidArguments, why}; }

    friend bool operator==(const CommandResult &, const CommandResult &) = default;
};
