#include "ThumbnailLoader.h"

#include <QMetaObject>
#include <QThread>

namespace {

// The thumbnail as it is drawn: fitted to the pixels shown, in the format the screen paints
// fastest.
QImage shownAt(const QImage &thumbnail, QSize shownPixels)
{
    QImage image =
        thumbnail.size() == thumbnail.size().scaled(shownPixels, Qt::KeepAspectRatio)
            ? thumbnail
            : thumbnail.scaled(shownPixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

} // namespace

ThumbnailLoader::ThumbnailLoader(const ThumbnailCache &cache, int threads, QObject *parent)
    : QObject(parent), thumbnails(cache)
{
    pool.setMaxThreadCount(threads > 0 ? threads : QThread::idealThreadCount());
    pool.setExpiryTimeout(threadExpiryMs);
}

ThumbnailLoader::~ThumbnailLoader()
{
    cancelAll();
    pool.clear();
    pool.waitForDone();
}

void ThumbnailLoader::request(const QString &picturePath, ThumbnailCache::Size size,
                              QSize shownPixels)
{
    const Key key{picturePath, size};
    if (requests.contains(key))
        return;
    const Cancelled flag = std::make_shared<std::atomic<bool>>(false);
    requests.insert(key, flag);
    pool.start([this, key, flag, shownPixels] {
        if (flag->load())
            return;
        ThumbnailCache::Thumbnail result = thumbnails.thumbnailFor(key.path, key.size);
        if (!result.image.isNull() && !shownPixels.isEmpty())
            result.image = shownAt(result.image, shownPixels);
        if (flag->load())
            return;
        // The destructor waits for this task, so `this` is alive here; the call is dropped if
        // the loader goes before it runs.
        QMetaObject::invokeMethod(
            this, [this, key, flag, result] { deliver(key, flag, result); }, Qt::QueuedConnection);
    });
}

void ThumbnailLoader::deliver(const Key &key, const Cancelled &flag,
                              const ThumbnailCache::Thumbnail &result)
{
    // Cancelled meanwhile, perhaps asked for again: only the newest request is answered.
    const auto found = requests.constFind(key);
    if (found == requests.cend() || found.value() != flag)
        return;
    requests.erase(found);
    emit loaded(key.path, key.size, result);
}

void ThumbnailLoader::cancel(const QString &picturePath, ThumbnailCache::Size size)
{
    const auto found = requests.constFind(Key{picturePath, size});
    if (found == requests.cend())
        return;
    found.value()->store(true);
    requests.erase(found);
}

void ThumbnailLoader::cancelAll()
{
    for (const Cancelled &flag : std::as_const(requests))
        flag->store(true);
    requests.clear();
}

bool ThumbnailLoader::isRequested(const QString &picturePath, ThumbnailCache::Size size) const
{
    return requests.contains(Key{picturePath, size});
}
