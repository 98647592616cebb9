#include "PictureSignature.h"

bool PictureSignature::matches(QByteArrayView head)
{
    return !formatOf(head).isEmpty();
}

QByteArray PictureSignature::formatOf(QByteArrayView head)
{
    if (head.startsWith("\xFF\xD8\xFF"))
        return QByteArrayLiteral("jpeg");
    if (head.startsWith("\x89PNG\r\n\x1A\n"))
        return QByteArrayLiteral("png");
    if (head.size() >= length && head.first(4) == "RIFF" && head.sliced(8, 4) == "WEBP")
        return QByteArrayLiteral("webp");
    return {};
}
