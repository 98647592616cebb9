#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Whether bytes start like a picture we can show: JPEG, PNG or WebP.
class PictureSignature
{
public:
    PictureSignature() = delete;

    // Bytes needed to tell; fewer never match.
    static constexpr qsizetype length = 12;
    static bool matches(QByteArrayView head);
    // The image format the bytes start like, as Qt's readers name it ("jpeg", "png", "webp");
    // empty when none.
    static QByteArray formatOf(QByteArrayView head);
};
