#pragma once

#include "ArchiveSettings.h"
#include "HttpClient.h"
#include "WallpaperApplier.h"
#include "WallpaperBackend.h"
#include "WallpaperInfo.h"

#include <QList>
#include <QNetworkRequest>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class PassStaging;
class StagedFile;

// The client of the picture archive and the owner of the storage folder's layout: fetches a
// day's description and picture into the folder, and reads back and shows what is stored.
// It reads no preferences; callers pass the folder and the region in.
//
// A day and region is two files directly in the storage folder, named by the day
// ("yyyy-MM-dd"), "_" and the region code (both left out for the empty region), with ".jpg"
// for the picture and ".json" for the archive's answer, kept byte for byte.
class BingPictureManager
{
public:
    // How one fetch goes beyond what the archive's answer names; the defaults fetch exactly
    // what it names.
    struct FetchOptions
    {
        // False (a metered connection): the answer is stored, the picture is not fetched.
        bool downloadPicture = true;
        // The large variant the answer's `urlbase` names (+ "_UHD.jpg"), with the address
        // `url` names as the fallback within the same call. It is stored under the same name.
        // `urlbase` counts only as a path on the picture origin: one "/" first (no scheme, no
        // host) and no "." or ".." segment, however encoded; anything else is no large picture.
        bool largePicture = false;
    };
    // How a day is shown beyond the desktop picture of every screen.
    struct WallpaperOptions
    {
        // Also the lock screen, where the desktop keeps a picture of its own for it.
        bool lockScreen = false;
    };
    // What one fetch did, for the pass that made it.
    struct FetchOutcome
    {
        // The archive's query got a complete answer (whatever it held).
        bool answered = false;
        // The day the answer named ("yyyy-MM-dd"); empty when it named none.
        QString date;
        // This call stored the day's picture.
        bool pictureStored = false;
    };

    BingPictureManager(HttpClient &client, WallpaperBackend &backend,
                       ArchiveSettings archive = ArchiveSettings::fromBuild());
    BingPictureManager(const BingPictureManager &) = delete;
    BingPictureManager &operator=(const BingPictureManager &) = delete;

    // Asks the archive for day `index` (0 today, 1 yesterday, -1 tomorrow where it has one)
    // of `region`, stores the answer as the day's info file unless one exists, then downloads
    // the picture unless it exists. Blocks until done; every failure ends the call quietly,
    // and nothing incomplete is ever left at a final name: a picture is kept only when it
    // arrived whole, with a success status, and decodes. Calls must not overlap. It is
    // fetchWallpapers() over the one index.
    //
    // A region or date that contains "/", "\", a control character or is "." or ".." names
    // no file here: nothing is fetched for it, and it is never stored.
    void fetchWallpaper(const QString &storageFolder, qsizetype index, const QString &region);
    // The same, with options, telling what it did.
    FetchOutcome fetchWallpaper(const QString &storageFolder, qsizetype index,
                                const QString &region, const FetchOptions &options);

    // A download pass: days `first` to `last` of `region`, at the network's pace.
    //
    // What it asks: exactly what fetchWallpaper for each index in turn would ask, in the same
    // order, with every rule of it: a file that is there is skipped (a link too, which is
    // told), the info file is written only when missing, a picture is kept only when whole,
    // no picture with `downloadPicture` false, the large picture with its fallback, every
    // bound. A day that an earlier index of the pass named already is not fetched again,
    // unless its picture came broken.
    //
    // How: the queries and transfers run one after another on the calling thread, through
    // the HTTP client (which runs an event loop there). Each picture is streamed under a
    // temporary name; its whole-picture check and its way to the disk run on up to four
    // worker threads of the call's own while the next day is fetched. Only a large picture's
    // check is waited for at once, since whether it came whole decides the next request. At
    // the end the call waits for the checks, flushes all the pass's files to disk together
    // and only then names them: a crash or power loss at any moment leaves every final name
    // either absent or whole (temporary files are left to removeStaleTemporaryFiles). The
    // workers have ended when it returns.
    //
    // Blocks until done. It waits for the network (each transfer within its bounds), for a
    // check where the next request depends on it (a large picture; a day named a second time
    // while its first picture is being checked), for the checks at the end, and for the disk
    // (the one flush). `stop`, when given, is called on the calling thread before each day;
    // once it says true no further request is sent, and what has arrived is still checked,
    // flushed and named before the call returns (a few ms): give it
    // `QThread::currentThread()->isInterruptionRequested()` so that quitting ends a pass
    // between two days. Stale temporary files of earlier passes are the caller's to remove
    // first (removeStaleTemporaryFiles), as a pass does.
    //
    // Returns one outcome per index from `first` on, in order (outcome k is index first + k),
    // up to where `stop` ended it; `pictureStored` is true where that index's picture got its
    // name. A region that names no file asks nothing and gives every index an empty outcome.
    // Calls must not overlap (they share netRequest), nor overlap fetchWallpaper.
    QList<FetchOutcome> fetchWallpapers(const QString &storageFolder, const QString &region,
                                        qsizetype first, qsizetype last,
                                        const FetchOptions &options,
                                        const std::function<bool()> &stop = {});

    static QString wallpaperFilePath(const QString &storageFolder, const QString &date,
                                     const QString &region, const QString &extension);
    static QString imageFilePath(const QString &storageFolder, const QString &date,
                                 const QString &region);
    static QString infoFilePath(const QString &storageFolder, const QString &date,
                                const QString &region);
    // Creates the folder and its missing parents; failures are left to the write that follows.
    static void createStorageDirectory(const QString &path);
    // Removes the store's own temporary files in the folder that are older than an hour
    // (what a pass cut short by a crash leaves under its files' temporary names); nothing
    // else is touched.
    static void removeStaleTemporaryFiles(const QString &storageFolder);

    // The three take a day only as a real date written exactly "yyyy-MM-dd" (DateText's
    // strict reading); any other text names no day: nothing is stored for it, it has no info,
    // and nothing is shown.
    //
    // Whether the day's picture file exists; the info file is not consulted.
    bool isWallpaperStored(const QString &storageFolder, const QString &date,
                           const QString &region) const;
    // The description and link of the day's info file; both empty when it cannot be read.
    WallpaperInfo readWallpaperInfo(const QString &storageFolder, const QString &date,
                                    const QString &region) const;
    // Makes the day's picture the desktop picture of every screen; a screen that fails is
    // skipped. Does nothing when the picture is not stored. The screens are listed here; the
    // desktop is told by the applier, on its own thread, and this returns at once.
    void setWallpaper(const QString &storageFolder, const QString &date, const QString &region);
    // The same, then the lock screen when asked; a lock screen that fails changes nothing else.
    void setWallpaper(const QString &storageFolder, const QString &date, const QString &region,
                      const WallpaperOptions &options);
    // Carries out setWallpaper's changes, in order, the newest winning.
    const WallpaperApplier &wallpaperApplier() const { return *applier; }

    // The highest day index a download pass fetches (from -1 up to it).
    qsizetype pastWallpapersRange = 15;

private:
    std::optional<QByteArray> fetchAnswer(const QString &query);
    // Where a picture path from the answer is fetched: unchanged when it holds a scheme
    // anywhere, else behind the picture origin.
    QString pictureAddress(const QString &path) const;
    FetchOutcome fetchDay(const QString &storageFolder, qsizetype index, const QString &region,
                          const FetchOptions &options, PassStaging &staging, int tag);
    // The picture under a temporary name for `path`, when it arrived complete with a success
    // status; whether it is a whole picture is not known yet.
    std::unique_ptr<StagedFile> downloadPicture(const QString &address, const QString &path);

    HttpClient &httpClient;
    WallpaperBackend &wallpaperBackend;
    const ArchiveSettings settings;
    // The one request every send goes through; only its URL changes between sends.
    QNetworkRequest netRequest;
    std::unique_ptr<WallpaperApplier> applier;
};
