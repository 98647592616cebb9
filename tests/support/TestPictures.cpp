/*
 * Paints pictures into a QImage and encodes them in memory through a QBuffer over the byte array
 * that is returned. The noise and the grain come from a generator seeded inside each call, so
 * equal arguments give equal pixels and the order of calls does not matter.
 */
#include "TestPictures.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>

#include <cmath>

namespace {

// How far the grain of scenery() strays from the sky's colour.
constexpr int grainSpread = 24;

} // namespace

QByteArray TestPictures::solid(QColor colour, QSize size, const char *format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 95);
    return bytes;
}

QByteArray TestPictures::photoLike(qint64 bytes, quint32 seed)
{
    // Noise at quality 90 costs about 0.9 bytes a pixel; a 4:3 picture of the right area.
    const double pixels = double(bytes) / 0.9;
    // For 90000 bytes there are 100000 pixels, which gives 365 x 273. The floors of 16 and 12 keep
    // a tiny or zero request from making an empty image.
    const int width = qMax(16, int(std::sqrt(pixels * 4.0 / 3.0)));
    const int height = qMax(12, int(pixels / width));
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = random.generate() | 0xff000000u;
    }
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return encoded;
}

QByteArray TestPictures::scenery(QSize size, quint32 seed)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    // The unsigned product wraps rather than overflows, and the remainder is a valid hue: seed 10
    // gives 470 % 360 = 110.
    const QColor top = QColor::fromHsv(int(seed * 47 % 360), 180, 150);
    const QColor bottom = top.lighter(220);
    for (int y = 0; y < size.height(); ++y) {
        // Runs from 0 in the top row to 1 in the last; qMax keeps a picture one row high from
        // dividing by zero.
        const double t = double(y) / qMax(1, size.height() - 1);
        const int r = int(top.red() + (bottom.red() - top.red()) * t);
        const int g = int(top.green() + (bottom.green() - top.green()) * t);
        const int b = int(top.blue() + (bottom.blue() - top.blue()) * t);
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // Grain the encoder cannot throw away, as a photograph's detail.
            const int grain = int(random.bounded(grainSpread)) - grainSpread / 2;
            // One grain value, from -12 to 11, shifts all three channels, so it changes brightness
            // more than hue.
            line[x] = qRgb(qBound(0, r + grain, 255), qBound(0, g + grain, 255),
                           qBound(0, b + grain, 255));
        }
    }
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return encoded;
}
