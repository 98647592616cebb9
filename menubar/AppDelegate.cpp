#include "AppDelegate.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QResource>

void AppDelegate::awakeFromNib()
{
    auto item = std::make_unique<QSystemTrayIcon>();
    // Pictures rendered from StatusBarIcon.svg at build time, one per size trays ask for, as
    // raw RGBA pixels: an image made on them needs no image reader, which would list and read
    // every image plugin there is before the icon shows.
    QIcon image;
    const QDir pictures(QStringLiteral(":/StatusBarIcon"));
    const QStringList names = pictures.entryList(QDir::Files);
    for (const QString &name : names) {
        const int side = QStringView(name).chopped(5).toInt();
        const QResource resource(pictures.filePath(name));
        const QByteArray pixels = resource.uncompressedData();
        if (side <= 0 || !name.endsWith(QLatin1String(".rgba")) ||
            pixels.size() != qsizetype(side) * side * 4)
            continue;
        const QImage picture(reinterpret_cast<const uchar *>(pixels.constData()), side, side,
                             side * 4, QImage::Format_RGBA8888_Premultiplied);
        image.addPixmap(QPixmap::fromImage(picture));
    }
    view = new StatusBarView(image, std::move(item), popoverOutlet, this);
}
