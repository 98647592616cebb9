#include "PictureHeader.h"

#include "PictureSignature.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <optional>

namespace {

// Reads the device forwards; every read either gets all it asks for or fails.
class Input
{
public:
    explicit Input(QIODevice &deviceIn) : device(deviceIn) {}

    std::optional<uchar> byte()
    {
        char value;
        if (!device.getChar(&value))
            return std::nullopt;
        return uchar(value);
    }
    std::optional<uint> bigEndian16()
    {
        const QByteArray two = bytes(2);
        if (two.size() != 2)
            return std::nullopt;
        return qFromBigEndian<quint16>(two.constData());
    }
    // Fewer than `count` bytes when the device ends first.
    QByteArray bytes(qint64 count) { return device.read(count); }
    bool skip(qint64 count) { return count <= 0 || device.skip(count) == count; }

private:
    QIODevice &device;
};

// JPEG, read as the decoder reads it before it decodes (libjpeg's marker reader): segments
// up to the start of scan. Only what it refuses is refused; its warnings (bytes before a
// marker, a short segment it ignores) are not.
namespace jpeg {

constexpr int maxComponents = 10;
constexpr int maxComponentsInScan = 4;
constexpr int maxSamplingFactor = 4;
constexpr int tableSlots = 4;

struct Frame
{
    QSize size;
    std::array<uchar, maxComponents> ids{};
    int components = 0;
};

// The code of the next marker: anything before its FF, and stuffed zeros, are passed over.
std::optional<uchar> nextMarker(Input &in)
{
    for (;;) {
        std::optional<uchar> value;
        do {
            value = in.byte();
        } while (value && *value != 0xFF);
        do {
            value = in.byte();
        } while (value && *value == 0xFF);
        if (!value)
            return std::nullopt;
        if (*value != 0)
            return value;
    }
}

bool isSupportedFrame(uchar code)
{
    // Baseline, extended and progressive, Huffman (C0-C2) or arithmetic (C9, CA); lossless and
    // hierarchical frames are not decoded.
    return code == 0xC0 || code == 0xC1 || code == 0xC2 || code == 0xC9 || code == 0xCA;
}

bool isFrame(uchar code)
{
    return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

std::optional<Frame> readFrame(Input &in, qint64 length)
{
    if (length < 6)
        return std::nullopt;
    const QByteArray data = in.bytes(length);
    if (data.size() != length)
        return std::nullopt;
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    const int precision = bytes[0];
    const int height = qFromBigEndian<quint16>(bytes + 1);
    const int width = qFromBigEndian<quint16>(bytes + 3);
    Frame frame;
    frame.components = bytes[5];
    if (height == 0 || width == 0 || frame.components == 0 || length != 6 + 3 * frame.components ||
        precision != 8 || frame.components > maxComponents)
        return std::nullopt;
    for (int index = 0; index < frame.components; ++index) {
        const uchar *component = bytes + 6 + 3 * index;
        const int horizontal = component[1] >> 4;
        const int vertical = component[1] & 0x0F;
        if (horizontal < 1 || horizontal > maxSamplingFactor || vertical < 1 ||
            vertical > maxSamplingFactor)
            return std::nullopt;
        frame.ids[index] = component[0];
    }
    frame.size = QSize(width, height);
    return frame;
}

// Huffman tables: a slot and 16 counts, then that many values, repeated to the end.
bool readHuffmanTables(Input &in, qint64 length)
{
    while (length > 16) {
        const QByteArray head = in.bytes(17);
        if (head.size() != 17)
            return false;
        int count = 0;
        for (int bit = 1; bit <= 16; ++bit)
            count += uchar(head.at(bit));
        length -= 17;
        if (count > 256 || count > length || (uchar(head.at(0)) & ~0x10) >= tableSlots ||
            !in.skip(count))
            return false;
        length -= count;
    }
    return length == 0;
}

// Quantisation tables: a slot and precision, then 64 values of one byte (precision 0) or two;
// a last table cut short is read as far as it goes.
bool readQuantisationTables(Input &in, qint64 length)
{
    while (length > 0) {
        const std::optional<uchar> slot = in.byte();
        if (!slot || (*slot & 0x0F) >= tableSlots)
            return false;
        --length;
        const bool wide = *slot >> 4;
        const qint64 values =
            wide ? (length < 128 ? length / 2 : 64) : std::min<qint64>(length, 64);
        const qint64 bytes = wide ? 2 * values : values;
        if (!in.skip(bytes))
            return false;
        length -= bytes;
    }
    return length == 0;
}

// Arithmetic conditioning: pairs of a table (16 DC, 16 AC) and its value; a DC table's lower
// bound may not exceed its upper.
bool readConditioning(Input &in, qint64 length)
{
    while (length > 0) {
        const QByteArray pair = in.bytes(2);
        if (pair.size() != 2)
            return false;
        length -= 2;
        const uchar table = uchar(pair.at(0));
        const uchar value = uchar(pair.at(1));
        if (table >= 32 || (table < 16 && (value & 0x0F) > (value >> 4)))
            return false;
    }
    return length == 0;
}

bool readScanHeader(Input &in, qint64 length, const Frame &frame)
{
    const QByteArray data = in.bytes(length);
    if (data.size() != length || length < 1)
        return false;
    const int count = uchar(data.at(0));
    if (count < 1 || count > maxComponentsInScan || length != 4 + 2 * count)
        return false;
    std::array<bool, maxComponents> used{};
    for (int index = 0; index < count; ++index) {
        const uchar id = uchar(data.at(1 + 2 * index));
        int found = -1;
        for (int component = 0; component < frame.components && found < 0; ++component)
            if (frame.ids[component] == id && !used[component])
                found = component;
        if (found < 0)
            return false;
        used[found] = true;
    }
    return true;
}

QSize sizeOf(Input &in)
{
    std::optional<Frame> frame;
    for (;;) {
        const std::optional<uchar> code = nextMarker(in);
        if (!code)
            return {};
        // Markers without a segment: restarts and TEM. A second SOI or an EOI before the
        // scan: no image.
        if ((*code >= 0xD0 && *code <= 0xD7) || *code == 0x01)
            continue;
        if (*code == 0xD8 || *code == 0xD9)
            return {};
        const std::optional<uint> field = in.bigEndian16();
        if (!field)
            return {};
        // The length counts its own two bytes.
        const qint64 length = qint64(*field) - 2;
        if (isFrame(*code)) {
            if (frame || !isSupportedFrame(*code) || !(frame = readFrame(in, length)))
                return {};
        } else if (*code == 0xC4) {
            if (!readHuffmanTables(in, length))
                return {};
        } else if (*code == 0xDB) {
            if (!readQuantisationTables(in, length))
                return {};
        } else if (*code == 0xDD) {
            // Restart interval: two bytes.
            if (length != 2 || !in.skip(2))
                return {};
        } else if (*code == 0xDA) {
            if (!frame || !readScanHeader(in, length, *frame))
                return {};
            return frame->size;
        } else if (*code == 0xCC) {
            if (!readConditioning(in, length))
                return {};
        } else if ((*code >= 0xE0 && *code <= 0xEF) || *code == 0xFE || *code == 0xDC) {
            // Application data (EXIF, JFIF, ICC), comments, DNL.
            if (!in.skip(length))
                return {};
        } else {
            // Reserved markers and extensions the decoder does not know.
            return {};
        }
    }
}

} // namespace jpeg

// PNG, read as libpng reads it before the first row: chunks up to the first IDAT.
namespace png {

constexpr quint32 maxLength = 0x7FFFFFFF;
// libpng's default limits: the side of an image, the data of a chunk other than IDAT.
constexpr quint32 maxSide = 1'000'000;
constexpr quint32 maxChunkData = 8'000'000;

quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= uchar(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0u - (crc & 1)));
    }
    return ~crc;
}

bool isLetter(char value)
{
    return (value >= 'A' && value <= 'Z') || (value >= 'a' && value <= 'z');
}

bool isValidHeader(const uchar *data)
{
    const int depth = data[8];
    const int colour = data[9];
    const bool depthFits = [&] {
        switch (colour) {
        case 0: // grey
            return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3: // palette
            return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2: // RGB
        case 4: // grey and alpha
        case 6: // RGBA
            return depth == 8 || depth == 16;
        default:
            return false;
        }
    }();
    // Compression and filter method 0; no interlace or Adam7.
    return depthFits && data[10] == 0 && data[11] == 0 && data[12] <= 1;
}

QSize sizeOf(Input &in)
{
    QSize size;
    bool palette = false;
    bool havePalette = false;
    for (;;) {
        const QByteArray head = in.bytes(8);
        if (head.size() != 8)
            return {};
        const quint32 length = qFromBigEndian<quint32>(head.constData());
        const QByteArray type = head.sliced(4);
        if (length > maxLength || !std::all_of(type.cbegin(), type.cend(), isLetter))
            return {};
        // IHDR first, and once.
        if (size.isEmpty() != (type == "IHDR"))
            return {};
        if (type == "IDAT")
            return palette && !havePalette ? QSize() : size;
        const bool critical = type.at(0) >= 'A' && type.at(0) <= 'Z';
        if (length > maxChunkData || type == "IEND" ||
            (critical && type != "IHDR" && type != "PLTE") || (type == "PLTE" && havePalette))
            return {};
        if (!critical) {
            // Ancillary chunks are passed over, their CRCs unread, as libpng does by default.
            if (!in.skip(qint64(length) + 4))
                return {};
            continue;
        }
        const QByteArray data = in.bytes(qint64(length) + 4);
        if (data.size() != qint64(length) + 4 ||
            qFromBigEndian<quint32>(data.constData() + length) != crc32(type + data.first(length)))
            return {};
        if (type == "PLTE") {
            // A palette image needs a whole palette; other images ignore theirs.
            if (palette && (length % 3 != 0 || length == 0 || length > 768))
                return {};
            havePalette = true;
            continue;
        }
        if (length != 13)
            return {};
        const auto *fields = reinterpret_cast<const uchar *>(data.constData());
        const quint32 width = qFromBigEndian<quint32>(fields);
        const quint32 height = qFromBigEndian<quint32>(fields + 4);
        if (width == 0 || height == 0 || width > maxSide || height > maxSide ||
            !isValidHeader(fields))
            return {};
        palette = fields[9] == 3;
        size = QSize(int(width), int(height));
    }
}

} // namespace png

// WebP, read as Qt's reader does: libwebp's feature parser on the first 40 bytes, which needs
// the frame header of the first chunk (VP8 and VP8X 30 bytes, VP8L 25).
namespace webp {

constexpr qint64 scanned = 40;
constexpr qint64 chunkHeader = 8;
constexpr quint32 maxPayload = 0xFFFFFFF6;

quint32 little24(const uchar *bytes)
{
    return bytes[0] | (bytes[1] << 8) | (quint32(bytes[2]) << 16);
}

// A lossy frame: a key frame that is shown, a known profile, the start code, and the sizes.
QSize lossySize(const uchar *frame, quint32 chunkSize)
{
    const quint32 bits = little24(frame);
    const bool keyFrame = !(bits & 1);
    const quint32 profile = (bits >> 1) & 7;
    const bool shown = (bits >> 4) & 1;
    const quint32 partition = bits >> 5;
    if (!keyFrame || profile > 3 || !shown || partition >= chunkSize || frame[3] != 0x9D ||
        frame[4] != 0x01 || frame[5] != 0x2A)
        return {};
    const int width = qFromLittleEndian<quint16>(frame + 6) & 0x3FFF;
    const int height = qFromLittleEndian<quint16>(frame + 8) & 0x3FFF;
    return width && height ? QSize(width, height) : QSize();
}

// A lossless frame: its signature, 14 bits of width - 1, 14 of height - 1, alpha, version 0.
QSize losslessSize(const uchar *frame)
{
    if (frame[0] != 0x2F || (frame[4] >> 5) != 0)
        return {};
    const quint32 bits = qFromLittleEndian<quint32>(frame + 1);
    return QSize(int(bits & 0x3FFF) + 1, int((bits >> 14) & 0x3FFF) + 1);
}

// The extended header's canvas; the chunk after it, where the 40 bytes reach it, must end
// inside the file the RIFF header gives.
QSize canvasSize(const QByteArray &head, quint32 riffSize)
{
    const auto *bytes = reinterpret_cast<const uchar *>(head.constData());
    const quint64 width = quint64(little24(bytes + 24)) + 1;
    const quint64 height = quint64(little24(bytes + 27)) + 1;
    // An animation is refused: only the whole file tells whether its frames are sound.
    const bool animation = bytes[20] & 0x02;
    if (qFromLittleEndian<quint32>(bytes + 16) != 10 || animation ||
        width * height >= (quint64(1) << 32))
        return {};
    if (head.size() >= 30 + chunkHeader) {
        const quint32 next = qFromLittleEndian<quint32>(bytes + 34);
        const QByteArray nextTag = head.sliced(30, 4);
        if (next > maxPayload ||
            22 + ((quint64(next) + chunkHeader + 1) & ~quint64(1)) > riffSize ||
            ((nextTag == "VP8 " || nextTag == "VP8L") && next > riffSize - 12))
            return {};
    }
    return QSize(int(width), int(height));
}

QSize sizeOf(const QByteArray &head)
{
    if (head.size() < 25)
        return {};
    const auto *bytes = reinterpret_cast<const uchar *>(head.constData());
    const quint32 riffSize = qFromLittleEndian<quint32>(bytes + 4);
    const QByteArray tag = head.sliced(12, 4);
    const quint32 chunkSize = qFromLittleEndian<quint32>(bytes + 16);
    if (riffSize < 12 || riffSize > maxPayload || (tag != "VP8L" && head.size() < 30))
        return {};
    if (tag == "VP8X")
        return canvasSize(head, riffSize);
    if ((tag != "VP8 " && tag != "VP8L") || chunkSize > riffSize - 12)
        return {};
    return tag == "VP8 " ? lossySize(bytes + 20, chunkSize) : losslessSize(bytes + 20);
}

} // namespace webp

} // namespace

QSize PictureHeader::sizeOf(QIODevice &device)
{
    const QByteArray head = device.peek(webp::scanned);
    const QByteArray format = PictureSignature::formatOf(head);
    Input in(device);
    if (format == "jpeg") {
        in.skip(2);
        return jpeg::sizeOf(in);
    }
    if (format == "png") {
        in.skip(8);
        return png::sizeOf(in);
    }
    if (format == "webp")
        return webp::sizeOf(head);
    return {};
}
