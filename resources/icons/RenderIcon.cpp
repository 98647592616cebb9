// Build helper: renders an SVG icon to PNG pictures of the sizes given.
//
//   lumivale-render-icon SVG OUTPUT_FOLDER SIZE...      (writes OUTPUT_FOLDER/SIZE.png)
#include <QDir>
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
        if (!image.save(args.at(2) + QLatin1Char('/') + size + QStringLiteral(".png")))
            return 1;
    }
    return 0;
}
