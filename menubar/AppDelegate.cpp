#include "AppDelegate.h"

void AppDelegate::awakeFromNib()
{
    auto item = std::make_unique<QSystemTrayIcon>();
    const QIcon image(QStringLiteral(":/StatusBarIcon.svg"));
    view = new StatusBarView(image, std::move(item), popoverOutlet, this);
}
