#include "PictureCheck.h"

#include "PictureSignature.h"

#include <QIODevice>
#include <QImageReader>
#include <QtEndian>

namespace {

// The decoded size of the check, in pixels a side.
constexpr int checkedSide = 64;

QByteArray tail(QIODevice &device, qint64 count)
{
    const qint64 size = device.size();
    if (size < count || !device.seek(size - count))
        return {};
    return device.read(count);
}

bool endsWhereItsFormatSays(QIODevice &device, const QByteArray &format, const QByteArray &head)
{
    if (format == "jpeg") {
        // The end-of-image marker; entropy-coded data never holds FF D9.
        return tail(device, 2) == QByteArrayView("\xFF\xD9", 2);
    }
    if (format == "png") {
        // The IEND chunk: no data, and always the same CRC.
        return tail(device, 12) == QByteArrayView("\0\0\0\0IEND\xAE\x42\x60\x82", 12);
    }
    // WebP: "RIFF", the length of all that follows, "WEBP".
    return device.size() == qint64(qFromLittleEndian<quint32>(head.constData() + 4)) + 8;
}

} // namespace

bool PictureCheck::isAcceptableSize(QSize size)
{
    return size.isValid() && !size.isEmpty() && size.width() <= maxSide &&
           size.height() <= maxSide && qint64(size.width()) * size.height() <= maxPixels;
}

bool PictureCheck::endsWhole(QIODevice &device)
{
    if (!device.seek(0))
        return false;
    const QByteArray head = device.read(PictureSignature::length);
    const QByteArray format = PictureSignature::formatOf(head);
    return head.size() == PictureSignature::length && !format.isEmpty() &&
           endsWhereItsFormatSays(device, format, head);
}

bool PictureCheck::isWholePicture(QIODevice &device)
{
    if (!endsWhole(device) || !device.seek(0))
        return false;
    const QByteArray format = PictureSignature::formatOf(device.peek(PictureSignature::length));

    // The format the signature names, and only it: with detection on, the reader asks every
    // image plugin there is about the device, loading each one.
    QImageReader reader(&device, format);
    reader.setAutoDetectImageFormat(false);
    // The header alone gives the size: a bomb is refused before anything is decoded.
    const QSize size = reader.size();
    if (!isAcceptableSize(size))
        return false;
    reader.setScaledSize(
        size.scaled(checkedSide, checkedSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return !reader.read().isNull();
}
