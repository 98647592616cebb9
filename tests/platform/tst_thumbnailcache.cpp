// The shared thumbnail cache on real files in a private cache folder: what is written is what a
// GLib file manager accepts (its check reads plain tEXt chunks only), a thumbnail another
// program made is used as it is, a changed picture gets a new one, and a picture that fails
// the picture check gets none. Then the loader: results on the main thread, cancelled requests
// never fetched.
#include "FakeArchive.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TestPictures.h"
#include "ThumbnailCache.h"
#include "ThumbnailLoader.h"

#include <QCryptographicHash>
#include <QImageReader>
#include <QImageWriter>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <sys/stat.h>

using Size = ThumbnailCache::Size;
using Origin = ThumbnailCache::Thumbnail::Origin;

Q_DECLARE_METATYPE(Origin)

namespace {

// The tEXt chunks before the picture data, read as GLib's thumbnail check reads them.
QHash<QByteArray, QByteArray> plainTextChunks(const QByteArray &png)
{
    QHash<QByteArray, QByteArray> texts;
    qsizetype at = 8;
    while (at + 12 <= png.size()) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        const QByteArray type = png.mid(at + 4, 4);
        if (type == "IDAT")
            break;
        if (type == "tEXt") {
            const QByteArray data = png.mid(at + 8, length);
            const qsizetype nul = data.indexOf('\0');
            texts.insert(data.left(nul), data.mid(nul + 1));
        }
        at += 12 + length;
    }
    return texts;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int modeOf(const QString &path)
{
    struct stat info
    {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

qint64 mtimeOf(const QString &path)
{
    return QFileInfo(path).lastModified().toSecsSinceEpoch();
}

QColor colourAtCentre(const QImage &image)
{
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

bool closeTo(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 &&
           qAbs(a.blue() - b.blue()) < 24;
}

// A thumbnail as Qt-based programs write one: QImage's own text keys, long ones compressed.
void writeForeignThumbnail(const QString &path, const QImage &image, const QByteArray &uri,
                           qint64 mtime)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage thumbnail = image;
    thumbnail.setText(QStringLiteral("Thumb::URI"), QString::fromLatin1(uri));
    thumbnail.setText(QStringLiteral("Thumb::MTime"), QString::number(mtime));
    QVERIFY(QImageWriter(path, "png").write(thumbnail));
}

QImage solidImage(QColor colour, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QByteArray cut(const QByteArray &bytes)
{
    return bytes.left(bytes.size() / 2);
}

} // namespace

class ThumbnailCacheTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir pictures;
    QString cacheRoot;
    QString picture(const QString &name) const { return pictures.filePath(name); }
    QStringList thumbnailFiles() const
    {
        QStringList files;
        for (const char *folder : {"normal", "large"}) {
            const QDir dir(cacheRoot + QLatin1Char('/') + QLatin1String(folder));
            for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
                files.append(dir.filePath(name));
        }
        return files;
    }

private slots:
    void init()
    {
        cacheRoot = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                    QStringLiteral("/thumbnails");
        QDir(cacheRoot).removeRecursively();
    }

    void cacheIsTheSharedOne()
    {
        // The private cache folder of the test environment, as XDG_CACHE_HOME points at it.
        QCOMPARE(ThumbnailCache::defaultRoot(),
                 QString::fromLocal8Bit(qgetenv("XDG_CACHE_HOME")) + QStringLiteral("/thumbnails"));
        QCOMPARE(ThumbnailCache::sizeFor(100), Size::Normal);
        QCOMPARE(ThumbnailCache::sizeFor(128), Size::Normal);
        QCOMPARE(ThumbnailCache::sizeFor(129), Size::Large);
        QCOMPARE(ThumbnailCache::sizeFor(2000), Size::Large);
    }

    void writtenThumbnailIsAFileManagersOne_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("encodedName");
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<Size>("size");
        QTest::addColumn<QSize>("thumbnailSize");
        QTest::addColumn<QByteArray>("format");

        QTest::newRow("a day, normal")
            << QStringLiteral("2026-12-27_US.jpg") << QByteArray("2026-12-27_US.jpg")
            << QSize(1920, 1080) << Size::Normal << QSize(128, 72) << QByteArray("JPEG");
        QTest::newRow("a day, large")
            << QStringLiteral("2026-12-27_US.jpg") << QByteArray("2026-12-27_US.jpg")
            << QSize(1920, 1080) << Size::Large << QSize(256, 144) << QByteArray("JPEG");
        QTest::newRow("portrait PNG")
            << QStringLiteral("tall.png") << QByteArray("tall.png") << QSize(300, 600)
            << Size::Normal << QSize(64, 128) << QByteArray("PNG");
        QTest::newRow("smaller than the size: not enlarged")
            << QStringLiteral("small.jpg") << QByteArray("small.jpg") << QSize(100, 60)
            << Size::Large << QSize(100, 60) << QByteArray("JPEG");
        // As GLib spells a file URI: space, ";", "#", "%" and non-ASCII bytes encoded, the
        // sub-delimiters GLib keeps left as they are.
        QTest::newRow("awkward name")
            << QStringLiteral("a b;c#d%e[f]ä!$&'()+,=@~.jpg")
            << QByteArray("a%20b%3Bc%23d%25e%5Bf%5D%C3%A4!$&'()+,=@~.jpg") << QSize(640, 480)
            << Size::Normal << QSize(128, 96) << QByteArray("JPEG");
    }

    void writtenThumbnailIsAFileManagersOne()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, encodedName);
        QFETCH(QSize, pictureSize);
        QFETCH(Size, size);
        QFETCH(QSize, thumbnailSize);
        QFETCH(QByteArray, format);

        const QString path = picture(name);
        writeFile(path, TestPictures::solid(Qt::red, pictureSize, format.constData()), 3600);
        const ThumbnailCache cache;
        const ThumbnailCache::Thumbnail made = cache.thumbnailFor(path, size);
        QCOMPARE(made.origin, Origin::Made);
        QCOMPARE(made.image.size(), thumbnailSize);

        const QByteArray uri =
            QByteArrayLiteral("file://") + QFile::encodeName(pictures.path()) + '/' + encodedName;
        QCOMPARE(ThumbnailCache::uriOf(path), uri);
        const QString file =
            cacheRoot +
            (size == Size::Normal ? QStringLiteral("/normal/") : QStringLiteral("/large/")) +
            QString::fromLatin1(QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex()) +
            QStringLiteral(".png");
        QCOMPARE(thumbnailFiles(), QStringList{file});

        const QByteArray png = readAll(file);
        QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
        const QHash<QByteArray, QByteArray> texts = plainTextChunks(png);
        QCOMPARE(texts.value("Thumb::URI"), uri);
        QCOMPARE(texts.value("Thumb::MTime"), QByteArray::number(mtimeOf(path)));
        QCOMPARE(texts.value("Thumb::Size"), QByteArray::number(QFileInfo(path).size()));
        QVERIFY(!texts.value("Software").isEmpty());
        QImageReader reader(file, "png");
        QCOMPARE(reader.size(), thumbnailSize);
        QVERIFY(closeTo(colourAtCentre(reader.read()), Qt::red));

        // The user's alone, as every thumbnail of the shared cache.
        QCOMPARE(modeOf(file), 0600);
        QCOMPARE(modeOf(QFileInfo(file).path()), 0700);
        QCOMPARE(modeOf(cacheRoot), 0700);
        // Nothing but the thumbnail: no temporary file left beside it.
        QCOMPARE(QDir(QFileInfo(file).path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    void currentThumbnailIsUsedAsItIs_data()
    {
        QTest::addColumn<bool>("writtenByQt");
        QTest::newRow("written here") << false;
        // Qt's PNG writer puts a long URI into a compressed zTXt chunk.
        QTest::newRow("written by a Qt program") << true;
    }

    void currentThumbnailIsUsedAsItIs()
    {
        QFETCH(bool, writtenByQt);
        const QString path = picture(QStringLiteral("2026-01-02.jpg"));
        writeFile(path, TestPictures::solid(Qt::red, {1920, 1080}), 60);
        const ThumbnailCache cache;
        // A green thumbnail for a red picture: only the cache can have given it.
        const QImage green = solidImage(Qt::green, {128, 72});
        const QString file = cache.thumbnailPath(path, Size::Normal);
        if (writtenByQt)
            writeForeignThumbnail(file, green, ThumbnailCache::uriOf(path), mtimeOf(path));
        else
            QVERIFY(cache.store(path, Size::Normal, green));
        const QByteArray before = readAll(file);

        const ThumbnailCache::Thumbnail found = cache.thumbnailFor(path, Size::Normal);
        QCOMPARE(found.origin, Origin::Cached);
        QVERIFY(closeTo(colourAtCentre(found.image), Qt::green));
        QCOMPARE(readAll(file), before);
        QCOMPARE(thumbnailFiles(), QStringList{file});
    }

    void staleThumbnailIsMadeAgain_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("picture replaced (new mtime)") << QStringLiteral("mtime");
        QTest::newRow("thumbnail of another file") << QStringLiteral("uri");
        QTest::newRow("size differs") << QStringLiteral("size");
        QTest::newRow("thumbnail larger than its folder allows") << QStringLiteral("oversized");
        QTest::newRow("damaged thumbnail") << QStringLiteral("damaged");
    }

    void staleThumbnailIsMadeAgain()
    {
        QFETCH(QString, change);
        const QString path = picture(QStringLiteral("2026-01-03.jpg"));
        writeFile(path, TestPictures::solid(Qt::red, {1920, 1080}), 7200);
        const ThumbnailCache cache;
        const QString file = cache.thumbnailPath(path, Size::Normal);
        QCOMPARE(cache.thumbnailFor(path, Size::Normal).origin, Origin::Made);
        const QByteArray uri = ThumbnailCache::uriOf(path);

        QColor expected = Qt::red;
        if (change == u"mtime") {
            // The picture the archive gives for that day again, in another colour, written now.
            writeFile(path, TestPictures::solid(Qt::blue, {1920, 1080}));
            expected = Qt::blue;
        } else if (change == u"uri") {
            writeForeignThumbnail(file, solidImage(Qt::green, {128, 72}),
                                  uri + QByteArrayLiteral("x"), mtimeOf(path));
        } else if (change == u"size") {
            QImage green = solidImage(Qt::green, {128, 72});
            green.setText(QStringLiteral("Thumb::Size"), QStringLiteral("12"));
            writeForeignThumbnail(file, green, uri, mtimeOf(path));
        } else if (change == u"oversized") {
            writeForeignThumbnail(file, solidImage(Qt::green, {1024, 576}), uri, mtimeOf(path));
        } else {
            writeFile(file, readAll(file).left(60));
        }

        const ThumbnailCache::Thumbnail again = cache.thumbnailFor(path, Size::Normal);
        QCOMPARE(again.origin, Origin::Made);
        QVERIFY(closeTo(colourAtCentre(again.image), expected));
        const QByteArray png = readAll(file);
        QCOMPARE(plainTextChunks(png).value("Thumb::URI"), uri);
        QCOMPARE(plainTextChunks(png).value("Thumb::MTime"), QByteArray::number(mtimeOf(path)));
        QCOMPARE(cache.thumbnailFor(path, Size::Normal).origin, Origin::Cached);
    }

    void pictureCheck_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Origin>("origin");

        QTest::newRow("JPEG claiming 30000 x 30000")
            << FakeArchive::pictureBomb("JPEG", {30000, 30000}) << Origin::Refused;
        QTest::newRow("PNG claiming 30000 x 30000")
            << FakeArchive::pictureBomb("PNG", {30000, 30000}) << Origin::Refused;
        QTest::newRow("16385 pixels wide")
            << FakeArchive::pictureBomb("JPEG", {16385, 16}) << Origin::Refused;
        QTest::newRow("16384 pixels wide, the widest accepted")
            << FakeArchive::pictureBomb("JPEG", {16384, 16}) << Origin::Made;
        QTest::newRow("cut JPEG") << cut(TestPictures::scenery({640, 360}, 3)) << Origin::Refused;
        QTest::newRow("cut PNG") << cut(TestPictures::solid(Qt::red, {640, 360}, "PNG"))
                                 << Origin::Refused;
        QTest::newRow("no picture at all")
            << QByteArray("<html>Not found</html>") << Origin::Refused;
        QTest::newRow("empty file") << QByteArray() << Origin::Refused;
    }

    void pictureCheck()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Origin, origin);
        // A bomb's few bytes of data would decode to grey at any size asked: had its header's
        // size not been checked first, a thumbnail would come back.
        const QString path = picture(QStringLiteral("2026-02-03.jpg"));
        writeFile(path, bytes);
        const ThumbnailCache cache;
        for (const Size size : {Size::Normal, Size::Large}) {
            const ThumbnailCache::Thumbnail thumbnail = cache.thumbnailFor(path, size);
            QCOMPARE(thumbnail.origin, origin);
            QCOMPARE(thumbnail.image.isNull(), origin == Origin::Refused);
        }
        QCOMPARE(thumbnailFiles().size(), origin == Origin::Refused ? 0 : 2);
    }

    void missingPictureIsRefused()
    {
        const ThumbnailCache cache;
        QCOMPARE(cache.thumbnailFor(picture(QStringLiteral("gone.jpg")), Size::Large).origin,
                 Origin::Refused);
        QVERIFY(thumbnailFiles().isEmpty());
    }

    void unwritableCacheStillGivesThumbnails()
    {
        // A cache under a file cannot be made; the thumbnail is still shown.
        const QString path = picture(QStringLiteral("2026-03-04.jpg"));
        writeFile(path, TestPictures::solid(Qt::red, {800, 600}));
        writeFile(pictures.filePath(QStringLiteral("blocker")), "x");
        const ThumbnailCache cache(pictures.filePath(QStringLiteral("blocker/thumbnails")));
        const ThumbnailCache::Thumbnail thumbnail = cache.thumbnailFor(path, Size::Normal);
        QCOMPARE(thumbnail.origin, Origin::Made);
        QCOMPARE(thumbnail.image.size(), QSize(128, 96));
    }

    void loaderDeliversOnItsThread()
    {
        QStringList paths;
        for (int day = 1; day <= 24; ++day) {
            paths.append(
                picture(QStringLiteral("2025-05-%1.jpg").arg(day, 2, 10, QLatin1Char('0'))));
            writeFile(paths.last(), TestPictures::scenery({480, 270}, quint32(day)));
        }
        writeFile(picture(QStringLiteral("bomb.jpg")),
                  FakeArchive::pictureBomb("JPEG", {30000, 30000}));
        paths.append(picture(QStringLiteral("bomb.jpg")));

        ThumbnailLoader loader(ThumbnailCache{});
        QHash<QString, Origin> delivered;
        int offThread = 0;
        connect(&loader, &ThumbnailLoader::loaded, this,
                [&](const QString &path, Size, const ThumbnailCache::Thumbnail &thumbnail) {
                    if (QThread::currentThread() != thread())
                        ++offThread;
                    delivered.insert(path, thumbnail.origin);
                });
        for (const QString &path : paths) {
            loader.request(path, Size::Large);
            // Asked again while it is asked for: still one answer.
            loader.request(path, Size::Large);
        }
        QTRY_COMPARE_WITH_TIMEOUT(loader.pendingCount(), 0, 30000);
        QCOMPARE(offThread, 0);
        QCOMPARE(delivered.size(), paths.size());
        QCOMPARE(delivered.value(paths.last()), Origin::Refused);
        QCOMPARE(delivered.value(paths.first()), Origin::Made);
        QCOMPARE(thumbnailFiles().size(), paths.size() - 1);
    }

    void cancelledRequestsAreNotFetched()
    {
        // One thread: while it fetches the first, the others wait and are cancelled, as the
        // cells a fast scroll passes are.
        QStringList paths;
        for (int day = 1; day <= 30; ++day) {
            paths.append(
                picture(QStringLiteral("2024-06-%1.jpg").arg(day, 2, 10, QLatin1Char('0'))));
            writeFile(paths.last(), TestPictures::scenery({1920, 1080}, quint32(day)));
        }
        ThumbnailLoader loader(ThumbnailCache{}, 1);
        QStringList delivered;
        connect(&loader, &ThumbnailLoader::loaded, this,
                [&](const QString &path) { delivered.append(path); });
        for (const QString &path : paths)
            loader.request(path, Size::Normal);
        for (const QString &path : paths.mid(0, paths.size() - 1))
            loader.cancel(path, Size::Normal);
        QVERIFY(!loader.isRequested(paths.first(), Size::Normal));
        QVERIFY(loader.isRequested(paths.last(), Size::Normal));

        QTRY_COMPARE_WITH_TIMEOUT(delivered, QStringList{paths.last()}, 30000);
        // The one the thread had already begun may have been stored; no other was fetched.
        QVERIFY2(thumbnailFiles().size() <= 2, qPrintable(thumbnailFiles().join(u' ')));

        // Asked for again after a cancel: answered.
        loader.request(paths.at(5), Size::Normal);
        QTRY_COMPARE_WITH_TIMEOUT(delivered.size(), 2, 30000);
        QCOMPARE(delivered.last(), paths.at(5));
    }

    void loaderGoneBeforeItsResults()
    {
        const QString path = picture(QStringLiteral("2023-01-01.jpg"));
        writeFile(path, TestPictures::scenery({1920, 1080}, 9));
        int delivered = 0;
        {
            ThumbnailLoader loader(ThumbnailCache{}, 2);
            connect(&loader, &ThumbnailLoader::loaded, this, [&] { ++delivered; });
            for (int i = 0; i < 8; ++i)
                loader.request(path, i % 2 ? Size::Normal : Size::Large);
        }
        QCoreApplication::processEvents();
        QCOMPARE(delivered, 0);
    }
};

LUMIVALE_GUI_TEST_MAIN(ThumbnailCacheTest)
#include "tst_thumbnailcache.moc"
