#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <atomic>

// Decodes the popover's preview off the main thread, at the size it is shown, so that a
// large picture never holds up a click or costs its full size in memory. Only the newest
// request is delivered; older ones still waiting are skipped.
class PreviewLoader : public QObject
{
    Q_OBJECT

public:
    explicit PreviewLoader(QObject *parent = nullptr);
    // Waits for a decode in progress; nothing is delivered afterwards.
    ~PreviewLoader() override;

    // Decodes `path` to cover `size` device pixels, centred and cropped to it; loaded() follows
    // on this object's thread unless a newer request comes first.
    void load(const QString &path, const QSize &size);
    // No request is waiting to be delivered.
    bool isIdle() const { return pending == 0; }

    // The decoding itself: the picture scaled to cover `size` and cropped to it, or a null
    // image when it cannot be read. An empty size gives the picture as it is.
    static QImage decode(const QString &path, const QSize &size);

signals:
    // The newest request's picture; a null image when it cannot be read.
    void loaded(const QString &path, const QImage &image);

private:
    QThreadPool pool;
    // Requests made, counted on this object's thread; a decode whose number is no longer the
    // newest is not delivered.
    std::atomic<quint64> newest{0};
    int pending = 0;
};
