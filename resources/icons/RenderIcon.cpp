// Build helper: renders an SVG icon to raw pictures of the sizes given: SIZE rows of SIZE
// premultiplied RGBA pixels (one byte each, in that order), top row first, and nothing else.
// The program makes its icon from them directly, with no image reader, which would list and
// read every image plugin there is.
//
//   lumivale-render-icon SVG OUTPUT_FOLDER SIZE...      (writes OUTPUT_FOLDER/SIZE.rgba)
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Drawing into a picture needs no application object and no display.
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: %s SVG OUTPUT_FOLDER SIZE...\n", argv[0]);
        return 2;
    }
    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid() || !QDir().mkpath(args.at(2))) {
        std::fprintf(stderr, "cannot render %s\n", qPrintable(args.at(1)));
        return 1;
    }
    for (const QString &size : args.mid(3)) {
        const int pixels = size.toInt();
        if (pixels <= 0)
            return 1;
        QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
        QFile file(args.at(2) + QLatin1Char('/') + size + QStringLiteral(".rgba"));
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        const qint64 lineBytes = qint64(pixels) * 4;
        for (int row = 0; row < pixels; ++row) {
            const auto *line = reinterpret_cast<const char *>(rgba.constScanLine(row));
            if (file.write(line, lineBytes) != lineBytes)
                return 1;
        }
    }
    return 0;
}
