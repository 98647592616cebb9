#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTest>

// Writes `bytes` to `path`, making its folder first; with `ageSeconds`, the file was last
// written that long ago. A file that cannot be written fails the running test.
inline void writeFile(const QString &path, const QByteArray &bytes, int ageSeconds = 0)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
    // Written out first, so that the buffer's flush does not set the time anew.
    QVERIFY(file.flush());
    if (ageSeconds > 0)
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                                 QFileDevice::FileModificationTime));
}
