#pragma once

#include <QSize>

class QIODevice;

// The size a JPEG, PNG or WebP picture's header gives, read by this code alone: no image
// plugin is loaded and nothing is decoded, so a stored picture can be checked without mapping
// a decoder into the process. It reads what the formats' decoders read before they decode,
// and refuses what they refuse there:
// - JPEG: the segments up to the start of scan, with exactly one frame header of a kind the
//   decoder supports (baseline, extended, progressive; Huffman or arithmetic), 8-bit samples,
//   and well-formed tables;
// - PNG: the chunks up to the first IDAT, IHDR first, IHDR and PLTE with their CRCs;
// - WebP: its first 40 bytes, as Qt's reader does: VP8X's canvas (an animation is refused),
//   or the VP8 or VP8L frame header.
class PictureHeader
{
public:
    PictureHeader() = delete;

    // Reads from the device's current position; an invalid size when the bytes are none of
    // these formats or their header is cut or malformed. The size is not bounded here: a
    // header claiming 30000 x 30000 gives just that.
    static QSize sizeOf(QIODevice &device);
};
