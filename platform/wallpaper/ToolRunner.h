#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>

// Runs a desktop's command-line tool: an argument list, never a shell, bounded by a time-out.
// Arguments go to the tool and its output comes back as UTF-8 whatever the user's locale: a
// locale whose character set is not UTF-8 runs the tool under C.UTF-8.
class ToolRunner
{
public:
    struct Result
    {
        // The tool was found, started, and exited normally with status 0 within the time-out.
        bool succeeded = false;
        int exitCode = -1;
        QByteArray standardOutput;
    };

    ToolRunner() = delete;

    static constexpr std::chrono::milliseconds defaultTimeout{10000};

    // A tool that is missing, crashes or times out gives a failed result, never an exception.
    // A tool still running at the time-out, or when the calling thread is asked to stop
    // (QThread::requestInterruption), is killed.
    static Result run(const QString &program, const QStringList &arguments,
                      std::chrono::milliseconds timeout = defaultTimeout);
    // Whether `program` is found on PATH.
    static bool isAvailable(const QString &program);
};
