#pragma once

#include <QSize>

class QIODevice;

// Whether downloaded bytes are a whole picture that the desktop can show at a cost in memory
// that the user would accept.
class PictureCheck
{
public:
    PictureCheck() = delete;

    // Larger pictures are refused: a header of a few hundred bytes can claim 30000 x 30000
    // pixels, which a desktop tool expands to gigabytes.
    static constexpr int maxSide = 16384;
    static constexpr qint64 maxPixels = 100'000'000;

    // A size within both limits.
    static bool isAcceptableSize(QSize size);
    // The device holds a JPEG, PNG or WebP picture, by its first bytes, that ends where its
    // format says it ends. Decoders fill a cut picture up with grey instead of failing; a
    // picture cut anywhere lacks that end. Reads the head and the tail only.
    static bool endsWhole(QIODevice &device);
    // The device holds a JPEG, PNG or WebP picture that ends where its format says it ends,
    // whose header gives an acceptable size, and that decodes. It is decoded at a small size,
    // so even the largest accepted picture costs little.
    static bool isWholePicture(QIODevice &device);
};
