#include "AppDelegate.h"

#include <QDir>
#include <QImageReader>
#include <QPixmap>

void AppDelegate::awakeFromNib()
{
    auto item = std::make_unique<QSystemTrayIcon>();
    // Pictures rendered from StatusBarIcon.svg at build time, one per size trays ask for. Read
    // as PNG outright: otherwise Qt asks every image plugin first, and loads them all.
    QIcon image;
    const QDir pictures(QStringLiteral(":/StatusBarIcon"));
    const QStringList sizes = pictures.entryList(QDir::Files);
    for (const QString &size : sizes) {
        QImageReader reader(pictures.filePath(size), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage picture = reader.read();
        if (!picture.isNull())
            image.addPixmap(QPixmap::fromImage(picture));
    }
    view = new StatusBarView(image, std::move(item), popoverOutlet, this);
}
