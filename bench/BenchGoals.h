#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// One row of the goals `make bench` prints together at the end (bench/summary): appended to
// the file named by LUMIVALE_BENCH_SUMMARY, when it is set.
inline void benchGoal(const QString &figure, const QString &value, const QString &beside,
                      const QString &ratio, const QString &goal, bool met)
{
    const QByteArray path = qgetenv("LUMIVALE_BENCH_SUMMARY");
    if (path.isEmpty())
        return;
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::Append | QIODevice::Text))
        return;
    const QStringList cells{figure, value, beside,
                            ratio,  goal,  met ? QStringLiteral("met") : QStringLiteral("NOT MET")};
    file.write(cells.join(QLatin1Char('\t')).toUtf8() + '\n');
}
