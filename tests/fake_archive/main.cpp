// fake-archive: the loopback picture archive, for running Lumivale by hand and for benchmarks.
//
//   fake-archive [--port P] [--days DIR | --generate N] [--picture-bytes B]
//                [--generated-picture-size B] [--variants] [--answer-delay MS]
//
// Day 0 is today, day 1 yesterday and so on; idx -1 gives day 0 and indices past the last
// day give the last, as the real archive does. Prints "origin http://127.0.0.1:PORT".
// On standard input it takes, one a line, "clock" (it prints "clock FIRST LAST COUNT": when the
// first request since the last reset arrived and when the last answer went out, in ns of the
// steady clock every process of the machine shares, and how many requests there were), "log"
// (a line "request RECEIVED ANSWERED TARGET" for each, then "end") and "reset" (forgets the
// requests; prints "reset").
// With --variants each made day is a photo-like picture in the archive's two sizes: the
// standard 1920x1080 at /pictures/dayN_1920x1080.jpg and the large 3840x2160 at
// /pictures/dayN_UHD.jpg (the answer's urlbase + "_UHD.jpg").
#include "FakeArchive.h"
#include "TestPictures.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QDate>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSocketNotifier>
#include <QUrl>

#include <cstdio>
#include <unistd.h>

namespace {

QByteArray landscape(int day)
{
    // A calm two-colour sky per day, so a desktop shows at a glance which day it has.
    static const QColor tops[] = {"#0b3d91", "#6a1b9a", "#00695c", "#bf360c",
                                  "#283593", "#4e342e", "#1b5e20", "#37474f"};
    QImage image(1920, 1080, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 1080);
    sky.setColorAt(0, tops[day % 8]);
    sky.setColorAt(1, tops[day % 8].lighter(260));
    painter.fillRect(image.rect(), sky);
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("Sans"), 64));
    painter.drawText(image.rect().adjusted(0, 0, -80, -80), Qt::AlignRight | Qt::AlignBottom,
                     QStringLiteral("Day %1").arg(day));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A loopback stand-in for the picture archive"));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("port"), QStringLiteral("Port (0: any free one)"),
                      QStringLiteral("port"), QStringLiteral("0")});
    parser.addOption({QStringLiteral("days"),
                      QStringLiteral("Folder of pictures, one a day, newest first by name"),
                      QStringLiteral("dir")});
    parser.addOption({QStringLiteral("generate"), QStringLiteral("Make this many days"),
                      QStringLiteral("count"), QStringLiteral("8")});
    parser.addOption({QStringLiteral("picture-bytes"),
                      QStringLiteral("Made pictures are photo-like JPEGs of about this size"),
                      QStringLiteral("bytes")});
    parser.addOption(
        {QStringLiteral("generated-picture-size"),
         QStringLiteral("Every picture is a JPEG of this many bytes, made as it is sent"),
         QStringLiteral("bytes")});
    parser.addOption({QStringLiteral("variants"),
                      QStringLiteral("Made days come as 1920x1080 and 3840x2160 (_UHD) pictures")});
    parser.addOption({QStringLiteral("answer-delay"),
                      QStringLiteral("Every archive query is answered after this many ms"),
                      QStringLiteral("ms"), QStringLiteral("0")});
    parser.process(app);

    FakeArchive archive;
    QList<FakeArchive::Day> days;
    const QDate today = QDate::currentDate();
    // Headlines for the made-up days, as the archive gives each day one.
    const QStringList headlines{QStringLiteral("Northern lights over the fjord"),
                                QStringLiteral("Lavender fields in bloom"),
                                QStringLiteral("Maple leaves by the temple"),
                                QStringLiteral("Granite towers at dawn"),
                                QStringLiteral("Snow on the high pastures"),
                                QStringLiteral("A glacier lagoon at dusk"),
                                QStringLiteral("A lake under the peaks"),
                                QStringLiteral("Balloons over the valley")};
    const auto addDay = [&](const QString &name, const QString &title) {
        const int n = int(days.size());
        days.append({today.addDays(-n).toString(u"yyyyMMdd"),
                     QStringLiteral("%1, Somewhere (© Lumivale fake archive)").arg(title),
                     QStringLiteral("https://www.example.com/search?q=%1")
                         .arg(QString::fromLatin1(QUrl::toPercentEncoding(title))),
                     QStringLiteral("/pictures/") + name, headlines.at(n % headlines.size())});
        return days.last().picturePath;
    };

    if (parser.isSet(QStringLiteral("days"))) {
        QDir dir(parser.value(QStringLiteral("days")));
        const QStringList files = dir.entryList(
            {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.png")},
            QDir::Files, QDir::Name);
        for (const QString &file : files) {
            QFile picture(dir.filePath(file));
            if (!picture.open(QIODevice::ReadOnly))
                continue;
            archive.setResource(addDay(file, QFileInfo(file).completeBaseName()), picture.readAll(),
                                file.endsWith(u".png") ? "image/png" : "image/jpeg");
        }
    } else {
        const int count = parser.value(QStringLiteral("generate")).toInt();
        const qint64 photoBytes = parser.value(QStringLiteral("picture-bytes")).toLongLong();
        const qint64 generatedSize =
            parser.value(QStringLiteral("generated-picture-size")).toLongLong();
        const bool variants = parser.isSet(QStringLiteral("variants"));
        for (int day = 0; day < count; ++day) {
            const QString path = addDay(
                (variants ? QStringLiteral("day%1_1920x1080.jpg") : QStringLiteral("day%1.jpg"))
                    .arg(day),
                QStringLiteral("Day %1").arg(day));
            if (variants)
                archive.setPictureVariants(days.last(),
                                           TestPictures::scenery({1920, 1080}, quint32(day + 1)),
                                           TestPictures::scenery({3840, 2160}, quint32(day + 1)));
            else if (generatedSize > 0)
                archive.setGeneratedPicture(path, generatedSize);
            else if (photoBytes > 0)
                archive.setResource(path, TestPictures::photoLike(photoBytes, quint32(day + 1)));
            else
                archive.setResource(path, landscape(day));
        }
    }
    archive.setDays(days);
    if (const int delay = parser.value(QStringLiteral("answer-delay")).toInt(); delay > 0)
        archive.setFault(QStringLiteral("/HpImageArchive.aspx"),
                         {FakeArchive::FaultKind::DelayHeaders, 200, delay, 0, {}});

    if (!archive.listen(quint16(parser.value(QStringLiteral("port")).toUInt()))) {
        std::fprintf(stderr, "fake-archive: cannot listen\n");
        return 1;
    }
    std::printf("origin %s\n", qPrintable(archive.origin()));
    std::fflush(stdout);

    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, &app, [&] {
        char line[64];
        const ssize_t count = read(STDIN_FILENO, line, sizeof line - 1);
        if (count <= 0) {
            commands.setEnabled(false);
            return;
        }
        const QByteArray command = QByteArray(line, count).trimmed();
        if (command == "clock") {
            qint64 first = 0, last = 0;
            for (const FakeArchive::Request &request : archive.requests()) {
                first = first == 0 ? request.receivedNs : std::min(first, request.receivedNs);
                last = std::max(last, request.answeredNs);
            }
            std::printf("clock %lld %lld %lld\n", qlonglong(first), qlonglong(last),
                        qlonglong(archive.requests().size()));
        } else if (command == "log") {
            // One line a request: when it arrived, when its answer went out, and its target.
            for (const FakeArchive::Request &request : archive.requests())
                std::printf("request %lld %lld %s\n", qlonglong(request.receivedNs),
                            qlonglong(request.answeredNs), request.target.constData());
            std::printf("end\n");
        } else if (command == "reset") {
            archive.clearRequests();
            std::printf("reset\n");
        }
        std::fflush(stdout);
    });
    return app.exec();
}
