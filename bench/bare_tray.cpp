// The smallest Qt tray program: an icon and an event loop. The tray benchmark measures the
// application against it.
#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setBrush(QColor(0x2f, 0x80, 0xd1));
    painter.drawRoundedRect(1, 2, 20, 18, 4, 4);
    painter.end();
    QSystemTrayIcon icon{QIcon(pixmap)};
    icon.show();
    return app.exec();
}
