#pragma once

// What the suites of download passes share: the archive's recent days, and the controller's
// passes one after another.

#include "FakeArchive.h"
#include "StatusBarViewController.h"
#include "TestPictures.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QSignalSpy>

// Serves `count` days counted back from `newest`, "Day 0", "Day 1" …, each with a picture of a
// colour of its own.
inline void serveDays(FakeArchive &archive, QDate newest, int count)
{
    QList<FakeArchive::Day> days;
    for (int n = 0; n < count; ++n) {
        const QString path = QStringLiteral("/pictures/%1.jpg").arg(n);
        days.append({newest.addDays(-n).toString(QStringLiteral("yyyyMMdd")),
                     QStringLiteral("Day %1").arg(n), QString(), path});
        archive.setResource(path, TestPictures::solid(QColor::fromHsv(n * 40, 200, 200)));
    }
    archive.setDays(days);
}

// The reports of a controller's download passes in turn; the fetches of single days in
// between are passed over.
class DownloadPasses
{
public:
    explicit DownloadPasses(StatusBarViewController &controller)
        : finished(&controller, &StatusBarViewController::fetchFinished)
    {}

    // The next pass's report, once it has ended; an empty one when none ends in 30 s.
    FetchReport next()
    {
        for (;;) {
            for (qsizetype i = seen; i < finished.size(); ++i) {
                const auto report = finished.at(i).first().value<FetchReport>();
                if (report.downloadPass) {
                    seen = i + 1;
                    return report;
                }
            }
            // The spy's own event loop: an archive in this thread goes on answering.
            if (!finished.wait(30000)) {
                qWarning("no download pass ended");
                return {};
            }
        }
    }

    // Every fetch the controller has ended.
    QSignalSpy finished;

private:
    qsizetype seen = 0;
};
