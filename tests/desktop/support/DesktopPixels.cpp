#include "DesktopPixels.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QTemporaryFile>
#include <QThread>

#include <cstdlib>

QImage DesktopPixels::grab()
{
    QTemporaryFile shot(QDir::tempPath() + QStringLiteral("/desktop-XXXXXX.png"));
    if (!shot.open())
        return {};
    shot.close();
    QProcess tool;
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        tool.start(QStringLiteral("grim"),
                   {QStringLiteral("-t"), QStringLiteral("png"), QStringLiteral("-l"),
                    QStringLiteral("0"), shot.fileName()});
    else
        tool.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                              QStringLiteral("png:") + shot.fileName()});
    if (!tool.waitForFinished(20000) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0) {
        tool.kill();
        tool.waitForFinished(1000);
        return {};
    }
    return QImage(shot.fileName());
}

bool DesktopPixels::looksLike(QColor shown, QColor expected)
{
    constexpr int tolerance = 24;
    return std::abs(shown.red() - expected.red()) <= tolerance &&
           std::abs(shown.green() - expected.green()) <= tolerance &&
           std::abs(shown.blue() - expected.blue()) <= tolerance;
}

bool DesktopPixels::fillsAFifth(const QImage &area, QColor colour)
{
    int matching = 0;
    for (int y = 0; y < area.height(); y += 4)
        for (int x = 0; x < area.width(); x += 4)
            matching += looksLike(area.pixelColor(x, y), colour);
    return matching * 16 > area.width() * area.height() / 5;
}

bool DesktopPixels::waitFor(const QList<Expectation> &expected, QString *shown,
                            std::chrono::milliseconds patience)
{
    const QDeadlineTimer deadline(patience);
    for (;;) {
        const QImage desktop = grab();
        bool all = !desktop.isNull();
        QStringList seen;
        for (const Expectation &expectation : expected) {
            const QPoint centre = expectation.screen.center();
            const QColor colour =
                desktop.valid(centre) ? desktop.pixelColor(centre) : QColor(Qt::transparent);
            seen << QStringLiteral("%1 at (%2,%3) expected %4")
                        .arg(colour.name(), QString::number(centre.x()),
                             QString::number(centre.y()), expectation.colour.name());
            all = all && desktop.valid(centre) && looksLike(colour, expectation.colour);
        }
        if (shown)
            *shown = desktop.isNull() ? QStringLiteral("no screenshot")
                                      : seen.join(QStringLiteral("; "));
        if (all)
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
}
