#include "PictureSignature.h"

bool PictureSignature::matches(QByteArrayView head)
{
    if (head.startsWith("\xFF\xD8\xFF"))
        return true;
    if (head.startsWith("\x89PNG\r\n\x1A\n"))
        return true;
    return head.size() >= length && head.first(4) == "RIFF" && head.sliced(8, 4) == "WEBP";
}
