#pragma once

#include <QByteArrayView>

// Whether bytes start like a picture we can show: JPEG, PNG or WebP.
class PictureSignature
{
public:
    PictureSignature() = delete;

    // Bytes needed to tell; fewer never match.
    static constexpr qsizetype length = 12;
    static bool matches(QByteArrayView head);
};
