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
// Checks queued or running before the pass waits for the oldest.
constexpr size_t maxUnsettled = 2 * maxWorkers;

// The picture's data on its way to the disk, and whether it is a whole picture.
bool sendOnAndCheck(StagedFile &picture)
{
    picture.startFlush();
    QFile written;
    if (!written.open(picture.handle(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return false;
    return PictureCheck::isWholePicture(written);
}

} // namespace

struct PassStaging::Entry
{
    std::unique_ptr<StagedFile> file;
    int tag = -1; // -1: not a picture
    std::future<bool> check;
    // Known once settled; an info file is whole once written.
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

bool PassStaging::stageBytes(const QString &finalPath, QByteArrayView bytes)
{
    auto file = std::make_unique<StagedFile>(finalPath);
    if (!file->open() || !file->write(bytes))
        return false;
    file->startFlush();
    auto entry = std::make_unique<Entry>();
    entry->file = std::move(file);
    entry->settled = true;
    entry->whole = true;
    byName.insert(finalPath, entry.get());
    entries.push_back(std::move(entry));
    return true;
}

void PassStaging::stagePicture(std::unique_ptr<StagedFile> picture, int tag)
{
    while (entries.size() - firstUnsettled >= maxUnsettled)
        settle(*entries[firstUnsettled]);

    auto entry = std::make_unique<Entry>();
    StagedFile *file = picture.get();
    entry->file = std::move(picture);
    entry->tag = tag;
    auto task =
        std::make_shared<std::packaged_task<bool()>>([file] { return sendOnAndCheck(*file); });
    entry->check = task->get_future();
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
        entry.whole = entry.check.get();
        entry.settled = true;
        if (!entry.whole) {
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
