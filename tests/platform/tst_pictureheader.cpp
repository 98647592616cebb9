// The header reader the desktop backends' picture check uses (PictureHeader, PictureFile):
// real pictures from Qt's encoders, and the same pictures cut, patched into bombs or broken
// where a decoder refuses them. Each row also asks Qt's own reader (the decoder the backends
// used before), so the table shows that the reader refuses what the decoder refuses and reads
// the same size, and where it is deliberately stricter.
#include "FakeArchive.h"
#include "PictureFile.h"
#include "PictureHeader.h"
#include "PictureSignature.h"
#include "TestMain.h"
#include "TestPictures.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtEndian>

#include <zlib.h>

namespace {

// Bytes of a literal, NULs included.
template <qsizetype N> QByteArray bytesOf(const char (&literal)[N])
{
    return QByteArray(literal, N - 1);
}

QByteArray encoded(const QImage &image, const char *format, int quality = -1,
                   bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

QImage gradient(QSize size, bool alpha = false)
{
    QImage image(size, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgba(x * 4, y * 4, 128, alpha ? (x + y) % 256 : 255));
    return image;
}

QByteArray jpeg(QSize size = {40, 30})
{
    return TestPictures::solid(Qt::darkCyan, size, "JPEG");
}

// The offset of the first JPEG marker FF `code` after the start.
qsizetype marker(const QByteArray &bytes, uchar code)
{
    return bytes.indexOf(QByteArray("\xFF") + char(code), 2);
}

QByteArray replacedAt(QByteArray bytes, qsizetype at, const QByteArray &with)
{
    return bytes.replace(at, with.size(), with);
}

QByteArray bigEndian16(int value)
{
    QByteArray two(2, '\0');
    qToBigEndian<quint16>(quint16(value), two.data());
    return two;
}

QByteArray segment(uchar code, const QByteArray &payload)
{
    return QByteArray("\xFF") + char(code) + bigEndian16(int(payload.size()) + 2) + payload;
}

// A PNG chunk with its CRC.
QByteArray chunk(const QByteArray &type, const QByteArray &data)
{
    QByteArray bytes(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), bytes.data());
    bytes += type + data;
    QByteArray crc(4, '\0');
    const QByteArray covered = type + data;
    qToBigEndian<quint32>(quint32(crc32(0, reinterpret_cast<const Bytef *>(covered.constData()),
                                        uInt(covered.size()))),
                          crc.data());
    return bytes + crc;
}

// The PNG's chunk of `type`, whole (length, type, data, CRC); -1 when absent.
qsizetype chunkAt(const QByteArray &png, const QByteArray &type)
{
    for (qsizetype at = 8; at + 8 <= png.size();) {
        if (png.sliced(at + 4, 4) == type)
            return at;
        at += 12 + qFromBigEndian<quint32>(png.constData() + at);
    }
    return -1;
}

QByteArray withoutChunk(QByteArray png, const QByteArray &type)
{
    const qsizetype at = chunkAt(png, type);
    return png.remove(at, 12 + qFromBigEndian<quint32>(png.constData() + at));
}

QByteArray withChunkBefore(QByteArray png, const QByteArray &before, const QByteArray &added)
{
    return png.insert(chunkAt(png, before), added);
}

QByteArray little24(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian<quint32>(value, bytes.data());
    return bytes.first(3);
}

// What Qt's reader says of the bytes, with the format their signature names.
QSize decoderSize(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = PictureSignature::formatOf(bytes);
    if (format.isEmpty())
        return {};
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    return reader.canRead() ? reader.size() : QSize();
}

} // namespace

class tst_PictureHeader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readsWhatTheDecoderReads_data();
    void readsWhatTheDecoderReads();

private:
    QTemporaryDir folder;
};

void tst_PictureHeader::initTestCase()
{
    QVERIFY(folder.isValid());
    QVERIFY2(QImageReader::supportedImageFormats().contains("webp"), "Qt's WebP plugin is needed");
}

void tst_PictureHeader::readsWhatTheDecoderReads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");    // what the header reader gives
    QTest::addColumn<QSize>("decoder"); // what Qt's reader gives
    QTest::addColumn<bool>("usable");   // PictureFile's verdict on the bytes as a file

    const QSize none;
    const QByteArray baseline = jpeg();
    const qsizetype frame = marker(baseline, 0xC0);
    const qsizetype scan = marker(baseline, 0xDA);
    QTest::newRow("JPEG baseline") << baseline << QSize(40, 30) << QSize(40, 30) << true;
    const QByteArray progressive = encoded(gradient({33, 17}), "jpeg", 80, true);
    QVERIFY(marker(progressive, 0xC2) > 0);
    QTest::newRow("JPEG progressive") << progressive << QSize(33, 17) << QSize(33, 17) << true;
    const QByteArray exif = segment(0xE1, bytesOf("Exif\0\0") + QByteArray(30000, 'x'));
    QTest::newRow("JPEG, EXIF before the frame header")
        << QByteArray(baseline).insert(2, exif) << QSize(40, 30) << QSize(40, 30) << true;
    QTest::newRow("JPEG, fill bytes and stray bytes before markers")
        << QByteArray(baseline).insert(scan, "\x12\x34\xFF\xFF").insert(frame, "\xFF\xFF")
        << QSize(40, 30) << QSize(40, 30) << true;
    QTest::newRow("JPEG cut after the scan header")
        << baseline.first(scan + 20) << QSize(40, 30) << QSize(40, 30) << true;
    QTest::newRow("JPEG cut in the frame header")
        << baseline.first(frame + 6) << none << none << false;
    QTest::newRow("JPEG cut before the scan") << baseline.first(scan) << none << none << false;
    QTest::newRow("JPEG cut in an EXIF segment")
        << QByteArray(baseline).insert(2, exif).first(2000) << none << none << false;
    QTest::newRow("JPEG bomb 30000x30000") << FakeArchive::pictureBomb("JPEG", {30000, 30000})
                                           << QSize(30000, 30000) << QSize(30000, 30000) << false;
    QTest::newRow("JPEG 16385 wide") << FakeArchive::pictureBomb("JPEG", {16385, 16})
                                     << QSize(16385, 16) << QSize(16385, 16) << false;
    QTest::newRow("JPEG 16384 wide") << FakeArchive::pictureBomb("JPEG", {16384, 16})
                                     << QSize(16384, 16) << QSize(16384, 16) << true;
    QTest::newRow("JPEG no height (given later by DNL)")
        << replacedAt(baseline, frame + 5, bigEndian16(0)) << none << none << false;
    QTest::newRow("JPEG arithmetic-coded frame")
        << replacedAt(baseline, frame + 1, "\xC9") << QSize(40, 30) << QSize(40, 30) << true;
    QTest::newRow("JPEG arithmetic conditioning of table 32")
        << QByteArray(baseline).insert(scan, segment(0xCC, bytesOf("\x20\x00"))) << none << none
        << false;
    QTest::newRow("JPEG lossless frame")
        << replacedAt(baseline, frame + 1, "\xC3") << none << none << false;
    QTest::newRow("JPEG 12-bit samples")
        << replacedAt(baseline, frame + 4, "\x0C") << none << none << false;
    QTest::newRow("JPEG frame length off")
        << replacedAt(baseline, frame + 2,
                      bigEndian16(qFromBigEndian<quint16>(baseline.constData() + frame + 2) + 3))
        << none << none << false;
    QTest::newRow("JPEG no frame header before the scan")
        << replacedAt(baseline, frame + 1, "\xE5") << none << none << false;
    QTest::newRow("JPEG two frame headers")
        << QByteArray(baseline).insert(scan, baseline.sliced(frame, scan - frame)) << none << none
        << false;
    QTest::newRow("JPEG end of image before the scan")
        << QByteArray(baseline).insert(scan, "\xFF\xD9") << none << none << false;
    QTest::newRow("JPEG Huffman table in slot 4")
        << replacedAt(baseline, marker(baseline, 0xC4) + 4, "\x04") << none << none << false;
    QTest::newRow("JPEG quantisation table in slot 5")
        << replacedAt(baseline, marker(baseline, 0xDB) + 4, "\x05") << none << none << false;
    QTest::newRow("JPEG scan of a component the frame lacks")
        << replacedAt(baseline, scan + 5, "\x09") << none << none << false;
    QTest::newRow("JPEG reserved marker")
        << QByteArray(baseline).insert(2, segment(0xF3, "x")) << none << none << false;

    const QByteArray png = encoded(gradient({48, 20}), "png");
    QTest::newRow("PNG") << png << QSize(48, 20) << QSize(48, 20) << true;
    QImage indexed = gradient({10, 7}).convertToFormat(QImage::Format_Indexed8);
    const QByteArray palette = encoded(indexed, "png");
    QVERIFY(chunkAt(palette, "PLTE") > 0);
    QTest::newRow("PNG with a palette") << palette << QSize(10, 7) << QSize(10, 7) << true;
    QTest::newRow("PNG with a text chunk before the data")
        << withChunkBefore(png, "IDAT", chunk("tEXt", bytesOf("Comment\0made here")))
        << QSize(48, 20) << QSize(48, 20) << true;
    QTest::newRow("PNG cut in IHDR") << png.first(20) << none << none << false;
    QTest::newRow("PNG cut before the data")
        << png.first(chunkAt(png, "IDAT")) << none << none << false;
    QTest::newRow("PNG bomb 30000x30000") << FakeArchive::pictureBomb("PNG", {30000, 30000})
                                          << QSize(30000, 30000) << QSize(30000, 30000) << false;
    QTest::newRow("PNG header CRC broken")
        << replacedAt(png, 29, bytesOf("\0\0\0\0")) << none << none << false;
    QTest::newRow("PNG palette image without a palette")
        << withoutChunk(palette, "PLTE") << none << none << false;
    QTest::newRow("PNG 16-bit palette")
        << replacedAt(palette, 8, chunk("IHDR", palette.sliced(16, 8) + bytesOf("\x10\x03\0\0\0")))
        << none << none << false;
    QTest::newRow("PNG unknown critical chunk")
        << withChunkBefore(png, "IDAT", chunk("ZZZZ", "x")) << none << none << false;
    QTest::newRow("PNG data before the header")
        << QByteArray(png).insert(8, chunk("IDAT", "x")) << none << none << false;

    const QByteArray lossy = encoded(gradient({30, 22}), "webp", 80);
    QCOMPARE(lossy.sliced(12, 4), "VP8 ");
    QTest::newRow("WebP lossy") << lossy << QSize(30, 22) << QSize(30, 22) << true;
    const QByteArray lossless = encoded(gradient({31, 23}), "webp", 100);
    QCOMPARE(lossless.sliced(12, 4), "VP8L");
    QTest::newRow("WebP lossless") << lossless << QSize(31, 23) << QSize(31, 23) << true;
    const QByteArray extended = encoded(gradient({29, 21}, true), "webp", 80);
    QCOMPARE(extended.sliced(12, 4), "VP8X");
    QTest::newRow("WebP extended (alpha)") << extended << QSize(29, 21) << QSize(29, 21) << true;
    QTest::newRow("WebP lossy cut in the frame header") << lossy.first(29) << none << none << false;
    QTest::newRow("WebP lossy, its frame header whole")
        << lossy.first(30) << QSize(30, 22) << QSize(30, 22) << true;
    QTest::newRow("WebP lossless cut in the frame header")
        << lossless.first(24) << none << none << false;
    QTest::newRow("WebP extended cut in the canvas") << extended.first(29) << none << none << false;
    QTest::newRow("WebP extended bomb 30000x30000")
        << replacedAt(extended, 24, little24(29999) + little24(29999)) << QSize(30000, 30000)
        << QSize(30000, 30000) << false;
    QTest::newRow("WebP lossy, not a key frame")
        << replacedAt(lossy, 20, QByteArray(1, char(lossy.at(20) | 1))) << none << none << false;
    QTest::newRow("WebP lossy, frame longer than its chunk")
        << replacedAt(lossy, 16, bytesOf("\x01\0\0\0")) << none << none << false;
    QTest::newRow("WebP lossless, unknown version")
        << replacedAt(lossless, 24, QByteArray(1, char(lossless.at(24) | 0x20))) << none << none
        << false;
    QTest::newRow("WebP chunk longer than the file")
        << replacedAt(extended, 34, bytesOf("\xFF\xFF\xFF\x00")) << none << none << false;
    // An animation is refused; the decoder reads the whole file for its frames and finds none.
    QTest::newRow("WebP flagged as an animation")
        << replacedAt(extended, 20, QByteArray(1, char(extended.at(20) | 0x02))) << none << none
        << false;

    QTest::newRow("HTML page") << bytesOf("<html><body>Not found</body></html>") << none << none
                               << false;
    QTest::newRow("GIF") << encoded(gradient({8, 8}), "gif") << none << none << false;
    QTest::newRow("empty") << QByteArray() << none << none << false;
}

void tst_PictureHeader::readsWhatTheDecoderReads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    QFETCH(QSize, decoder);
    QFETCH(bool, usable);

    QBuffer buffer;
    buffer.setData(bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(PictureHeader::sizeOf(buffer), size);
    QCOMPARE(decoderSize(bytes), decoder);

    const QString path = folder.filePath(QStringLiteral("picture.jpg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    QCOMPARE(PictureFile::isUsable(path), usable);
}

LUMIVALE_GUI_TEST_MAIN(tst_PictureHeader)

#include "tst_pictureheader.moc"
