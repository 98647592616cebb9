#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QSocketNotifier>
#include <QString>

#include <functional>

#include <unistd.h>

// The commands a stand-in service takes from the test: one a line on standard input. The
// stand-in ends when its input closes, so it never outlives the test that started it.
class StandInCommands : public QObject
{
public:
    explicit StandInCommands(std::function<void(const QString &)> handlerIn)
        : handler(std::move(handlerIn)), notifier(STDIN_FILENO, QSocketNotifier::Read)
    {
        connect(&notifier, &QSocketNotifier::activated, this, &StandInCommands::readInput);
    }

private:
    void readInput()
    {
        char chunk[512];
        const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (got <= 0) {
            notifier.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        pending.append(chunk, got);
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0;) {
            const QString line = QString::fromUtf8(pending.left(end)).trimmed();
            pending.remove(0, end + 1);
            if (!line.isEmpty())
                handler(line);
        }
    }

    std::function<void(const QString &)> handler;
    QSocketNotifier notifier;
    QByteArray pending;
};
