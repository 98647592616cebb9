#include "DesktopWorkspace.h"

#include <QDesktopServices>
#include <QFileInfo>

bool DesktopWorkspace::openUrl(const QUrl &url)
{
    if (!url.isValid() || url.isEmpty())
        return false;
    return QDesktopServices::openUrl(url);
}

bool DesktopWorkspace::openFile(const QString &path)
{
    const QFileInfo file(path);
    if (path.isEmpty() || !file.exists())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}
