#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>

// Real encoded pictures for the fake archive and the desktop tests.
class TestPictures
{
public:
    TestPictures() = delete;

    // A picture of one colour, encoded as `format` ("JPEG" or "PNG").
    static QByteArray solid(QColor colour, QSize size = {64, 48}, const char *format = "JPEG");
    // A JPEG of about `bytes` bytes of noise, like a photograph to the encoder.
    static QByteArray photoLike(qint64 bytes, quint32 seed);
    // A JPEG of exactly `size`: a sky with fine grain, about as large as a photograph of that
    // size from the archive.
    static QByteArray scenery(QSize size, quint32 seed);
};
