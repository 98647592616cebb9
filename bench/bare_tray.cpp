// The smallest Qt tray program: an icon and an event loop. The tray benchmark measures the
// application against it.
//
//   lumivale-bare-tray [--heartbeat]
//
// With --heartbeat it also watches its own event loop with the beats the controller benchmark
// uses (1 ms and 10 ms), told by lines on standard input: "start" begins a watch, "stop" ends
// it and prints "gaps FINE COARSE" (the largest gaps in ms at each beat). It prints "ready"
// once its loop runs, and ends when its input closes.
#include "LoopWatch.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSocketNotifier>
#include <QSystemTrayIcon>
#include <QTimer>

#include <cstdio>
#include <memory>

#include <unistd.h>

namespace {

// The beats of the heartbeat mode, and what starts and stops them.
class Heartbeat
{
public:
    Heartbeat() : input(STDIN_FILENO, QSocketNotifier::Read)
    {
        QObject::connect(&input, &QSocketNotifier::activated, [this] { readInput(); });
        QTimer::singleShot(0, [] {
            std::printf("ready\n");
            std::fflush(stdout);
        });
    }

private:
    void readInput()
    {
        char chunk[256];
        const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (got <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        pending.append(chunk, got);
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0;) {
            const QByteArray line = pending.left(end).trimmed();
            pending.remove(0, end + 1);
            if (line == "start") {
                fine.start();
                coarse.start();
            } else if (line == "stop") {
                const double fineGap = fine.stop();
                std::printf("gaps %.2f %.2f\n", fineGap, coarse.stop());
                std::fflush(stdout);
            }
        }
    }

    QSocketNotifier input;
    QByteArray pending;
    LoopWatch fine{1};
    LoopWatch coarse{10};
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setBrush(QColor(0x2f, 0x80, 0xd1));
    painter.drawRoundedRect(1, 2, 20, 18, 4, 4);
    painter.end();
    QSystemTrayIcon icon{QIcon(pixmap)};
    icon.show();
    std::unique_ptr<Heartbeat> heartbeat;
    if (app.arguments().contains(QStringLiteral("--heartbeat")))
        heartbeat = std::make_unique<Heartbeat>();
    return app.exec();
}
