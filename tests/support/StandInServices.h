#pragma once

#include "ActivationPolicy.h"
#include "LoginItemService.h"
#include "Workspace.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <QUrl>

// Stand-ins for the services whose real effect cannot be watched here: a browser or file
// manager opening, a task bar entry vanishing, the desktop starting a program at login.
// Each records what it was asked to do.

class RecordingWorkspace final : public Workspace
{
public:
    QList<QUrl> openedUrls;
    QStringList openedFiles;

    bool openUrl(const QUrl &url) override
    {
        openedUrls.append(url);
        return true;
    }
    bool openFile(const QString &path) override
    {
        openedFiles.append(path);
        return true;
    }
};

class RecordingActivationPolicy final : public ActivationPolicy
{
public:
    QList<Policy> changes;
    QList<QWidget *> preparedWindows;

    void setActivationPolicy(Policy policy) override { changes.append(policy); }
    Policy activationPolicy() const override
    {
        return changes.isEmpty() ? Regular : changes.last();
    }
    void prepareWindow(QWidget *window) override { preparedWindows.append(window); }
};

class RecordingLoginItems final : public LoginItemService
{
public:
    QList<QPair<QString, bool>> calls;

    bool setLoginItemEnabled(const QString &identifier, bool enabled) override
    {
        calls.append({identifier, enabled});
        return true;
    }
};
