#pragma once

#include "ThumbnailCache.h"

#include <QHash>
#include <QObject>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <memory>

// Fetches thumbnails from the cache, or makes them, off the main thread: a pool of one thread
// per core, so a grid that opens on a cold cache fills using every core while its thread only
// takes the results. Only what is asked for is fetched; a request cancelled before it starts
// costs nothing, so a view cancels what scrolled away.
//
// Used from one thread, the one it lives in; every result comes back to it.
class ThumbnailLoader : public QObject
{
    Q_OBJECT

public:
    // `threads`: how many fetch at once; 0 for one per core.
    explicit ThumbnailLoader(const ThumbnailCache &cache, int threads = 0,
                             QObject *parent = nullptr);
    // Cancels what waits and waits for what runs; nothing is delivered afterwards.
    ~ThumbnailLoader() override;

    const ThumbnailCache &cache() const { return thumbnails; }

    // Asks for the thumbnail of `picturePath` at `size`; loaded() follows on this object's
    // thread, once, unless cancel() comes first. Asking again while it is asked for does
    // nothing more. With `shownPixels`, the image delivered is the thumbnail scaled to fit them
    // (smoothly, on the pool's thread), so the view draws it as it is.
    void request(const QString &picturePath, ThumbnailCache::Size size, QSize shownPixels = {});
    // Forgets the request: a fetch not started yet never starts, one running is not delivered.
    void cancel(const QString &picturePath, ThumbnailCache::Size size);
    void cancelAll();
    bool isRequested(const QString &picturePath, ThumbnailCache::Size size) const;
    // Requests not delivered or cancelled yet.
    qsizetype pendingCount() const { return requests.size(); }

    // The pool's threads end this long after their last fetch, so an idle program keeps none.
    static constexpr int threadExpiryMs = 5000;

signals:
    // The thumbnail asked for; its origin says whether it came from the cache, was made, or
    // the picture was refused (then the image is null and a placeholder is due).
    void loaded(const QString &picturePath, ThumbnailCache::Size size,
                const ThumbnailCache::Thumbnail &thumbnail);

private:
    struct Key
    {
        QString path;
        ThumbnailCache::Size size;
        friend bool operator==(const Key &, const Key &) = default;
        friend size_t qHash(const Key &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.path, int(key.size));
        }
    };
    using Cancelled = std::shared_ptr<std::atomic<bool>>;

    void deliver(const Key &key, const Cancelled &flag, const ThumbnailCache::Thumbnail &result);

    ThumbnailCache thumbnails;
    QThreadPool pool;
    QHash<Key, Cancelled> requests;
};
