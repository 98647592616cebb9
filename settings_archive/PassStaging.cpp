#include "PassStaging.h"

#include "Logging.h"
#include "PictureCheck.h"
#include "StagedFile.h"

#include <QFile>
#include <QThread>

#include <algorithm>

namespace {

// Checks at once: a picture's check (a whole decode at a small size, a few ms) takes longer
// than its transfer over a fast link, so a few run side by side.
constexpr int maxWorkers = 4;
// Files queued or in work before the pass waits for the oldest.
constexpr size_t maxUnsettled = 4 * maxWorkers;

// The picture's data on its way to the disk, and whether it is a whole picture.
bool sendOnAndCheck(StagedFile &picture)
{
    picture.startFlush();
    QFile written;
    if (!written.open(picture.handle(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return false;
    return PictureCheck::isWholePicture(written);
}

// The bytes written and on their way to the disk.
bool writeAndSendOn(StagedFile &file, const QByteArray &bytes)
{
    if (!file.open() || !file.write(bytes)) {
        qCDebug(lcArchive) << "could not write" << file.finalPath();
        return false;
    }
    file.startFlush();
    return true;
}

} // namespace

struct PassStaging::Entry
{
    std::unique_ptr<StagedFile> file;
    int tag = -1; // -1: not a picture
    // The worker's part: an info file written, a picture checked; true when it is whole.
    std::future<bool> work;
    bool settled = false;
    bool whole = false;
};

PassStaging::PassStaging()
{
    workers.setMaxThreadCount(std::min(maxWorkers, std::max(1, QThread::idealThreadCount())));
}

PassStaging::~PassStaging()
{
    workers.waitForDone();
}

bool PassStaging::holds(const QString &finalPath) const
{
    const Entry *entry = byName.value(finalPath);
    return entry && (!entry->settled || entry->whole);
}

void PassStaging::stageBytes(const QString &finalPath, const QByteArray &bytes)
{
    auto file = std::make_unique<StagedFile>(finalPath);
    StagedFile *staged = file.get();
    stage(std::move(file), -1, [staged, bytes] { return writeAndSendOn(*staged, bytes); });
}

void PassStaging::stagePicture(std::unique_ptr<StagedFile> picture, int tag)
{
    StagedFile *staged = picture.get();
    stage(std::move(picture), tag, [staged] { return sendOnAndCheck(*staged); });
}

void PassStaging::stage(std::unique_ptr<StagedFile> file, int tag, std::function<bool()> work)
{
    while (entries.size() - firstUnsettled >= maxUnsettled)
        settle(*entries[firstUnsettled]);

    auto entry = std::make_unique<Entry>();
    entry->file = std::move(file);
    entry->tag = tag;
    auto task = std::make_shared<std::packaged_task<bool()>>(std::move(work));
    entry->work = task->get_future();
    workers.start([task] { (*task)(); });
    byName.insert(entry->file->finalPath(), entry.get());
    entries.push_back(std::move(entry));
}

bool PassStaging::awaitWhole(const QString &finalPath)
{
    Entry *entry = byName.value(finalPath);
    if (!entry)
        return false;
    settle(*entry);
    return entry->whole;
}

void PassStaging::settle(Entry &entry)
{
    if (!entry.settled) {
        entry.whole = entry.work.get();
        entry.settled = true;
        if (!entry.whole) {
            if (entry.tag >= 0)
                qCDebug(lcArchive) << "picture not whole:" << entry.file->finalPath();
            entry.file->discard();
        }
    }
    while (firstUnsettled < entries.size() && entries[firstUnsettled]->settled)
        ++firstUnsettled;
}

QList<int> PassStaging::commit()
{
    for (const auto &entry : entries)
        settle(*entry);

    // One wait for the disk for the whole pass: the data of every file was sent on as it
    // was staged, so each flush here mostly finds it written and shares one journal commit.
    for (const auto &entry : entries) {
        if (entry->whole && !entry->file->flush()) {
            entry->whole = false;
            entry->file->discard();
        }
    }

    QList<int> named;
    for (const auto &entry : entries) {
        if (!entry->whole)
            continue;
        const StagedFile::Commit result = entry->file->commit();
        if (result == StagedFile::Commit::Named && entry->tag >= 0)
            named.append(entry->tag);
        else if (result == StagedFile::Commit::NameTaken)
            qCDebug(lcArchive) << "taken meanwhile, left as it is:" << entry->file->finalPath();
    }
    entries.clear();
    byName.clear();
    firstUnsettled = 0;
    return named;
}
