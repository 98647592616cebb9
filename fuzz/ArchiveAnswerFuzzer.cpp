// libFuzzer target: one archive answer, as the body of the day's query, through
// BingPictureManager::fetchWallpaper (parsing, the day's names, the info file, the picture
// request and its check), and the same bytes as a stored info file through
// readWallpaperInfo. The network is a stand-in that answers from memory; the folder is real.
#include "BingPictureManager.h"
#include "HttpClient.h"
#include "NullWallpaperBackend.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

// Answers the query with the input and any picture request with a small real picture, on
// the calling thread, as a whole answer with status 200.
class ReplayHttpClient final : public HttpClient
{
public:
    QByteArray answer;
    QByteArray picture;

    using HttpClient::get;
    Result get(const QNetworkRequest &request, const Limits &, const BodySink &sink) override
    {
        const bool query = request.url().path() == QLatin1String("/HpImageArchive.aspx");
        const QByteArray &body = query ? answer : picture;
        // In two pieces, as a network would hand it over.
        const qsizetype half = body.size() / 2;
        const bool whole =
            sink(QByteArrayView(body).first(half)) && sink(QByteArrayView(body).sliced(half));
        return {whole, 200};
    }
};

ArchiveSettings replayedArchive()
{
    ArchiveSettings settings;
    settings.archiveOrigin = QStringLiteral("https://archive.invalid");
    settings.pictureOrigin = QStringLiteral("https://pictures.invalid");
    return settings;
}

struct Fixture
{
    Fixture()
    {
        QImage image(16, 9, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QBuffer buffer(&client.picture);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG");
        folder = root.path() + QStringLiteral("/store");
    }

    QTemporaryDir root;
    QString folder;
    ReplayHttpClient client;
    NullWallpaperBackend backend;
    BingPictureManager manager{client, backend, replayedArchive()};
};

Fixture *fixture = nullptr;

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a call may leave: the answer as an info file and the picture, whole, directly in the
// folder, and nothing else anywhere below the temporary root (no temporary file either).
void checkWhatIsStored(const QByteArray &input)
{
    const auto all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    const QStringList outside = QDir(fixture->root.path()).entryList(all);
    if (!(outside.isEmpty() || outside == QStringList{QStringLiteral("store")}))
        qFatal("written outside the folder: %s", qPrintable(outside.join(u' ')));
    const QStringList stored = QDir(fixture->folder).entryList(all);
    for (const QString &name : stored) {
        const QByteArray bytes = contents(fixture->folder + u'/' + name);
        const bool kept = (name.endsWith(u".json") && bytes == input) ||
                          (name.endsWith(u".jpg") && bytes == fixture->client.picture);
        if (!kept || stored.size() > 2)
            qFatal("unexpected file in the folder: %s", qPrintable(name));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    fixture = new Fixture;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    fixture->client.answer = input;
    fixture->manager.fetchWallpaper(fixture->folder, 0, QStringLiteral("US"));
    checkWhatIsStored(input);
    QDir(fixture->folder).removeRecursively();

    const QString date = QStringLiteral("2017-03-15");
    BingPictureManager::createStorageDirectory(fixture->folder);
    QFile info(BingPictureManager::infoFilePath(fixture->folder, date, QStringLiteral("GB")));
    if (info.open(QIODevice::WriteOnly) && info.write(input) == input.size()) {
        info.close();
        fixture->manager.readWallpaperInfo(fixture->folder, date, QStringLiteral("GB"));
    }
    QDir(fixture->folder).removeRecursively();
    return 0;
}
