#pragma once

#include "Workspace.h"

// The desktop's own handlers, through xdg-open and the portals as Qt chooses them.
class DesktopWorkspace final : public Workspace
{
public:
    bool openUrl(const QUrl &url) override;
    bool openFile(const QString &path) override;
};
