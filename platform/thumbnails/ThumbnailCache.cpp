#include "ThumbnailCache.h"

#include "PictureCheck.h"
#include "PictureSignature.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtEndian>

#include <zlib.h>

namespace {

constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions ownerFolder = ownerOnly | QFileDevice::ExeOwner;

// The signature and the IHDR chunk, which comes first in every PNG.
constexpr qsizetype headerEnd = 8 + 4 + 4 + 13 + 4;

// A PNG tEXt chunk: length, type, keyword, NUL, Latin-1 text, CRC over type and data.
QByteArray textChunk(QByteArrayView keyword, QByteArrayView text)
{
    QByteArray body = QByteArrayLiteral("tEXt");
    body.append(keyword).append('\0').append(text);
    QByteArray chunk(4, '\0');
    qToBigEndian(quint32(body.size() - 4), chunk.data());
    chunk.append(body);
    const uLong crc = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef *>(body.constData()),
                            uInt(body.size()));
    QByteArray tail(4, '\0');
    qToBigEndian(quint32(crc), tail.data());
    return chunk + tail;
}

// Larger files in the cache are no thumbnails of ours to read.
constexpr qint64 maxThumbnailBytes = 4 << 20;
// The longest text of a compressed chunk that is read.
constexpr qsizetype maxTextBytes = 64 * 1024;

// A zlib stream inflated, when it gives at most `limit` bytes.
std::optional<QByteArray> inflated(QByteArrayView compressed, qsizetype limit)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return std::nullopt;
    QByteArray out(limit + 1, Qt::Uninitialized);
    // zlib's interface is not const-correct; it only reads the input.
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.data()));
    stream.avail_in = uInt(compressed.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    const int status = inflate(&stream, Z_FINISH);
    const qsizetype written = qsizetype(stream.total_out);
    inflateEnd(&stream);
    if (status != Z_STREAM_END || written > limit)
        return std::nullopt;
    out.truncate(written);
    return out;
}

// The texts of a PNG's text chunks before its picture data: tEXt as GLib's programs write
// them, zTXt as Qt's write long ones, and iTXt.
QHash<QByteArray, QByteArray> textsOf(const QByteArray &png)
{
    QHash<QByteArray, QByteArray> texts;
    if (!png.startsWith("\x89PNG\r\n\x1a\n"))
        return texts;
    qsizetype at = 8;
    while (at + 12 <= png.size()) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        if (length > quint32(png.size() - at - 12))
            break;
        const QByteArrayView type(png.constData() + at + 4, 4);
        const QByteArrayView data(png.constData() + at + 8, length);
        at += 12 + qsizetype(length);
        if (type == "IDAT")
            break;
        const qsizetype nul = data.indexOf('\0');
        if (nul <= 0)
            continue;
        const QByteArray keyword = data.first(nul).toByteArray();
        const QByteArrayView rest = data.sliced(nul + 1);
        if (type == "tEXt") {
            texts.insert(keyword, rest.toByteArray());
        } else if (type == "zTXt" && !rest.isEmpty()) {
            if (const std::optional<QByteArray> text = inflated(rest.sliced(1), maxTextBytes))
                texts.insert(keyword, *text);
        } else if (type == "iTXt" && rest.size() >= 2) {
            // Compression flag and method, then the language and translated keyword.
            const bool compressed = rest.at(0) == 1;
            QByteArrayView tail = rest.sliced(2);
            for (int skip = 0; skip < 2; ++skip) {
                const qsizetype end = tail.indexOf('\0');
                tail = end < 0 ? QByteArrayView() : tail.sliced(end + 1);
            }
            if (!compressed)
                texts.insert(keyword, tail.toByteArray());
            else if (const std::optional<QByteArray> text = inflated(tail, maxTextBytes))
                texts.insert(keyword, *text);
        }
    }
    return texts;
}

bool makeOwnFolder(const QString &path)
{
    QDir dir;
    return dir.exists(path) || dir.mkdir(path, ownerFolder) || dir.exists(path);
}

} // namespace

ThumbnailCache::ThumbnailCache(const QString &root) : cacheRoot(root) {}

QString ThumbnailCache::defaultRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/thumbnails");
}

int ThumbnailCache::sideOf(Size size)
{
    return size == Size::Normal ? 128 : 256;
}

ThumbnailCache::Size ThumbnailCache::sizeFor(int side)
{
    return side <= sideOf(Size::Normal) ? Size::Normal : Size::Large;
}

QByteArray ThumbnailCache::uriOf(const QString &picturePath)
{
    const QString absolute = QDir::cleanPath(QFileInfo(picturePath).absoluteFilePath());
    return QByteArrayLiteral("file://") +
           QFile::encodeName(absolute).toPercentEncoding("!$&'()*+,/:=@");
}

QString ThumbnailCache::thumbnailPath(const QString &picturePath, Size size) const
{
    return thumbnailPath(uriOf(picturePath), size);
}

QString ThumbnailCache::thumbnailPath(const QByteArray &uri, Size size) const
{
    const QByteArray name = QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex();
    return folderOf(size) + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".png");
}

QString ThumbnailCache::folderOf(Size size) const
{
    return cacheRoot +
           (size == Size::Normal ? QStringLiteral("/normal") : QStringLiteral("/large"));
}

std::optional<ThumbnailCache::Stamp> ThumbnailCache::stampOf(const QString &picturePath)
{
    const QFileInfo info(picturePath);
    if (!info.isFile())
        return std::nullopt;
    return Stamp{uriOf(picturePath), info.lastModified().toSecsSinceEpoch(), info.size()};
}

ThumbnailCache::Thumbnail ThumbnailCache::thumbnailFor(const QString &picturePath, Size size) const
{
    const std::optional<Stamp> stamp = stampOf(picturePath);
    if (!stamp)
        return {};
    QImage image = currentThumbnail(thumbnailPath(stamp->uri, size), *stamp, size);
    if (!image.isNull())
        return {image, Thumbnail::Origin::Cached};
    image = decodePicture(picturePath, size);
    if (image.isNull())
        return {};
    // Stamped with the picture as it was before the decode: a picture replaced meanwhile gets
    // a stale thumbnail, which is made again the next time, never a wrong current one.
    store(*stamp, size, image);
    return {image, Thumbnail::Origin::Made};
}

QImage ThumbnailCache::currentThumbnail(const QString &picturePath, Size size) const
{
    const std::optional<Stamp> stamp = stampOf(picturePath);
    return stamp ? currentThumbnail(thumbnailPath(stamp->uri, size), *stamp, size) : QImage();
}

QImage ThumbnailCache::currentThumbnail(const QString &thumbnail, const Stamp &stamp,
                                        Size size) const
{
    QFile file(thumbnail);
    if (file.size() > maxThumbnailBytes || !file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray png = file.readAll();
    // The texts come before the picture data; nothing is decoded until they match.
    const QHash<QByteArray, QByteArray> texts = textsOf(png);
    if (texts.value("Thumb::URI") != stamp.uri)
        return {};
    bool ok = false;
    if (texts.value("Thumb::MTime").trimmed().toLongLong(&ok) != stamp.mtime || !ok)
        return {};
    const QByteArray bytes = texts.value("Thumb::Size");
    if (!bytes.isEmpty() && bytes.trimmed().toLongLong() != stamp.bytes)
        return {};
    QBuffer buffer;
    buffer.setData(png);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    // Another program's thumbnail is a file like any other: one larger than its folder allows
    // is not decoded, but made again.
    const QSize stored = reader.size();
    const int side = sideOf(size);
    if (!stored.isValid() || stored.isEmpty() || stored.width() > side || stored.height() > side)
        return {};
    return reader.read();
}

QImage ThumbnailCache::decodePicture(const QString &picturePath, Size size)
{
    QFile file(picturePath);
    if (!file.open(QIODevice::ReadOnly) || !PictureCheck::endsWhole(file) || !file.seek(0))
        return {};
    // The format the first bytes name, and only it: detection would ask every plugin there is.
    QImageReader reader(&file, PictureSignature::formatOf(file.peek(PictureSignature::length)));
    reader.setAutoDetectImageFormat(false);
    // The header alone gives the size: a bomb is refused before anything is decoded.
    const QSize full = reader.size();
    if (!PictureCheck::isAcceptableSize(full))
        return {};
    const int side = sideOf(size);
    // A JPEG is decoded at a fraction of its size already, so a 4K picture costs a 256-pixel
    // thumbnail's memory, not its own.
    if (full.width() > side || full.height() > side)
        reader.setScaledSize(full.scaled(side, side, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return reader.read();
}

bool ThumbnailCache::store(const QString &picturePath, Size size, const QImage &thumbnail) const
{
    const std::optional<Stamp> stamp = stampOf(picturePath);
    return stamp && store(*stamp, size, thumbnail);
}

bool ThumbnailCache::makeFolder(Size size) const
{
    const QString parent = QFileInfo(cacheRoot).path();
    return (QDir().exists(parent) || QDir().mkpath(parent)) && makeOwnFolder(cacheRoot) &&
           makeOwnFolder(folderOf(size));
}

bool ThumbnailCache::store(const Stamp &stamp, Size size, const QImage &thumbnail) const
{
    if (thumbnail.isNull() || !makeFolder(size))
        return false;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(thumbnail) || png.size() <= headerEnd)
        return false;
    // Qt writes long texts as compressed zTXt chunks, which GLib's check of a thumbnail does
    // not read; so the chunks go in by hand, right after the header where readers look first.
    png.insert(headerEnd, textChunk("Thumb::URI", stamp.uri) +
                              textChunk("Thumb::MTime", QByteArray::number(stamp.mtime)) +
                              textChunk("Thumb::Size", QByteArray::number(stamp.bytes)) +
                              textChunk("Software", "Lumivale"));

    QSaveFile file(thumbnailPath(stamp.uri, size));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(ownerOnly);
    if (file.write(png) != png.size())
        return false;
    return file.commit();
}
