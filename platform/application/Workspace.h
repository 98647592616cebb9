#pragma once

#include <QString>
#include <QUrl>

// Hands links and files to the desktop's default handlers.
class Workspace
{
public:
    virtual ~Workspace() = default;

    // Opens the link with the user's default handler for its scheme. False when nothing was
    // opened.
    virtual bool openUrl(const QUrl &url) = 0;
    // Opens the file or folder at `path` with its default application (a folder in the file
    // browser). A path that does not exist opens nothing and gives false.
    virtual bool openFile(const QString &path) = 0;
};
