#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

// The thumbnail cache that file managers and image viewers share (the freedesktop thumbnail
// layout): `normal` holds thumbnails of at most 128 pixels a side, `large` of at most 256, each
// a PNG named by the MD5 of the picture's file URI that carries that URI and the picture's
// modification time (Thumb::URI, Thumb::MTime). A thumbnail is current while both still match
// the picture, and its Thumb::Size too where it has one; otherwise it is made again. So a
// picture another program has thumbnailed costs no decode here, and one made here costs the
// file manager none.
//
// A picture that fails the picture check (not a whole JPEG, PNG or WebP, or larger than the
// store accepts) is never decoded beyond its header and gets no thumbnail; nothing is written
// for it, not even a failure entry, since finding out again costs one header read.
//
// Every function may be called from any thread; none keeps state between calls.
class ThumbnailCache
{
public:
    enum class Size { Normal, Large };

    // Where the cache is: `root` holds `normal/` and `large/`.
    explicit ThumbnailCache(const QString &root = defaultRoot());
    // $XDG_CACHE_HOME/thumbnails.
    static QString defaultRoot();

    // The longest side of a thumbnail of that size: 128 or 256 pixels.
    static int sideOf(Size size);
    // The smallest size whose thumbnails cover `side` pixels; Large when none does.
    static Size sizeFor(int side);

    // The picture's URI as the thumbnail names spell it: "file://" and the absolute path with
    // every byte but letters, digits and "-._~!$&'()*+,/:=@" percent-encoded, as GLib's file
    // managers write it.
    static QByteArray uriOf(const QString &picturePath);
    // The thumbnail file of `picturePath` at `size`, whether or not it exists.
    QString thumbnailPath(const QString &picturePath, Size size) const;

    struct Thumbnail
    {
        enum class Origin {
            Cached,  // a current thumbnail from the cache, whoever made it
            Made,    // decoded from the picture now (and stored, when the cache can be written)
            Refused, // the picture fails the check, or cannot be read: a placeholder is shown
        };
        QImage image; // null when refused
        Origin origin = Origin::Refused;
    };

    // The thumbnail of the picture at `size`: the cache's when current, else decoded at that
    // size and stored. Blocks: call it off the main thread.
    Thumbnail thumbnailFor(const QString &picturePath, Size size) const;

    // The cache's thumbnail of the picture when it is current for the picture as it is now;
    // null otherwise (none, stale, damaged, or larger than its size allows).
    QImage currentThumbnail(const QString &picturePath, Size size) const;
    // The picture decoded to fit `size` (never enlarged); null when it fails the picture check.
    static QImage decodePicture(const QString &picturePath, Size size);
    // Stores `thumbnail` for the picture as it is now: a PNG whose Thumb::URI, Thumb::MTime,
    // Thumb::Size and Software are plain tEXt chunks (GLib reads no other kind), written to a
    // temporary file beside it and renamed over it, readable by the user alone (folders 0700,
    // file 0600). False when it could not be written.
    bool store(const QString &picturePath, Size size, const QImage &thumbnail) const;

private:
    // What a thumbnail must match of its picture.
    struct Stamp
    {
        QByteArray uri;
        qint64 mtime = 0;
        qint64 bytes = 0;
    };
    static std::optional<Stamp> stampOf(const QString &picturePath);
    QImage currentThumbnail(const QString &thumbnail, const Stamp &stamp, Size size) const;
    bool store(const Stamp &stamp, Size size, const QImage &thumbnail) const;
    QString thumbnailPath(const QByteArray &uri, Size size) const;
    QString folderOf(Size size) const;
    // The cache's folder for `size`, made (0700, like the cache itself) when missing.
    bool makeFolder(Size size) const;

    QString cacheRoot;
};
