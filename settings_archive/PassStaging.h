#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <future>
#include <memory>
#include <vector>

class StagedFile;

// The files a download pass has fetched and not yet named: each day's info file and picture,
// under temporary names beside their final ones. A few worker threads of its own write the
// info files, check each picture whole (PictureCheck) and send the data on to the disk, while
// the pass goes on fetching. At the end one flush waits until every file is on disk, and only then
// does each get its final name, in the order it was staged: a crash or a power loss at any moment
// leaves every final name either absent or whole.
//
// Used from one thread, the pass's; the workers touch only the pictures they check. What is
// not committed is removed when the staging goes (its workers are waited for first).
class PassStaging
{
public:
    PassStaging();
    ~PassStaging();
    PassStaging(const PassStaging &) = delete;
    PassStaging &operator=(const PassStaging &) = delete;

    // Whether a file for this final name is staged and not known to be broken.
    bool holds(const QString &finalPath) const;
    // Stages `bytes` (an info file) for `finalPath`; they are written on a worker (a file that
    // cannot be written is not held from then on, and told).
    void stageBytes(const QString &finalPath, const QByteArray &bytes);
    // Stages a picture that has arrived: it is checked on a worker, and kept only when whole.
    // `tag` is the caller's name for it, which commit() hands back. Waits first when many
    // checks are queued already, so that what is in flight stays bounded.
    void stagePicture(std::unique_ptr<StagedFile> picture, int tag);
    // Waits for the check of the picture staged for `finalPath`: true when it is whole; a
    // broken one is dropped (holds() is false from then on).
    bool awaitWhole(const QString &finalPath);

    // Waits for every check, flushes every whole file to disk at once, then gives each its
    // final name where nothing is yet. Returns the tags of the pictures that got their names.
    QList<int> commit();

private:
    struct Entry;
    // Queues `work` on a worker; it tells whether the file is whole.
    void stage(std::unique_ptr<StagedFile> file, int tag, std::function<bool()> work);
    void settle(Entry &entry);

    // Workers for the checks; the pool ends its threads as it goes.
    QThreadPool workers;
    // In the order staged; entries stay where they are while workers use them.
    std::vector<std::unique_ptr<Entry>> entries;
    // The latest entry staged for a final name.
    QHash<QString, Entry *> byName;
    // The first entry whose check may still run.
    size_t firstUnsettled = 0;
};
