#pragma once

#include <QProcess>
#include <QTest>

// A stand-in service that a test runs: started and waited for until it says "ready", told
// what to do one line at a time, and ended (its input closed, then killed if need be) with the
// object.
class StandInProcess
{
public:
    StandInProcess() = default;
    StandInProcess(const StandInProcess &) = delete;
    StandInProcess &operator=(const StandInProcess &) = delete;
    ~StandInProcess() { stop(); }

    bool start(const QString &program, const QStringList &arguments = {})
    {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, arguments);
        if (!process.waitForStarted(5000))
            return false;
        while (!process.canReadLine())
            if (!process.waitForReadyRead(10000))
                return false;
        return process.readLine().trimmed() == "ready";
    }

    void send(const QByteArray &line)
    {
        process.write(line + '\n');
        process.waitForBytesWritten(5000);
    }

    void stop()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.closeWriteChannel();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished();
        }
    }

private:
    QProcess process;
};
