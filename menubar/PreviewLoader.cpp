#include "PreviewLoader.h"

#include "PictureCheck.h"

#include <QImageReader>
#include <QMetaObject>
#include <QRect>

namespace {

// The thread ends this long after the last preview, so an idle program keeps none.
constexpr int threadExpiryMs = 5000;

} // namespace

PreviewLoader::PreviewLoader(QObject *parent) : QObject(parent)
{
    pool.setMaxThreadCount(1);
    pool.setExpiryTimeout(threadExpiryMs);
}

PreviewLoader::~PreviewLoader()
{
    pool.clear();
    pool.waitForDone();
}

void PreviewLoader::load(const QString &path, const QSize &size)
{
    const quint64 request = ++newest;
    ++pending;
    pool.start([this, request, path, size] {
        // A newer request came while this one waited: only that one is decoded.
        const QImage image = request == newest ? decode(path, size) : QImage();
        // The destructor waits for this task, so `this` is alive here.
        QMetaObject::invokeMethod(
            this,
            [this, request, path, image] {
                --pending;
                if (request == newest)
                    emit loaded(path, image);
            },
            Qt::QueuedConnection);
    });
}

QImage PreviewLoader::decode(const QString &path, const QSize &size)
{
    QImageReader reader(path);
    const QSize full = reader.size();
    // A picture whose header claims a huge size (stored before such pictures were refused) is
    // not decoded at all.
    if (!PictureCheck::isAcceptableSize(full))
        return {};
    if (!size.isEmpty()) {
        // Decoding at the size shown keeps a 4K picture from costing its full size in memory.
        reader.setScaledSize(full.scaled(size, Qt::KeepAspectRatioByExpanding));
        const QSize scaled = reader.scaledSize();
        reader.setScaledClipRect(QRect(
            QPoint((scaled.width() - size.width()) / 2, (scaled.height() - size.height()) / 2),
            size));
    }
    return reader.read();
}
