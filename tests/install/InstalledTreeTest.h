#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

// Checks of an installed Lumivale tree, as the desktop and the user meet it: the files, the
// command, the desktop entry and metainfo, the icon by name, and the programs running from
// the tree on the session bus. Subclasses make the tree in prepareTree() (cmake --install,
// or an unpacked Debian package) and may add checks of their own.
class InstalledTreeTest : public QObject
{
    Q_OBJECT

public:
    struct Outcome
    {
        int exitCode = -1;
        bool finished = false;
        QString output; // standard output and error, merged
    };

    // Runs `program` with `arguments` (no shell) and waits up to `timeoutMs`.
    static Outcome run(const QString &program, const QStringList &arguments, int timeoutMs,
                       const QString &workingDirectory = {});

protected:
    // Makes the tree and returns its prefix (the folder holding bin/, lib/ and share/), or an
    // empty string after a failed QVERIFY / QFAIL.
    virtual QString prepareTree() = 0;
    // The prefix the installed files name (the service file's Exec): the tree's own, unless it
    // was unpacked somewhere else than it was made for.
    virtual QString namedPrefix() const { return prefix; }

    QString prefix;

private slots:
    void initTestCase();
    void cleanup();

    void tree_data();
    void tree();
    void nothingElseInstalled();
    void commandIsRelativeLinkToMainExecutable();
    void desktopEntryIsValid();
    void desktopEntryFindsCommandAndIcon();
    void metainfoIsValid();
    void metainfoNamesInstalledEntryAndVersion();
    void applicationStartsFromTreeAndOwnsItsName();
    void loginItemLaunchesApplicationOfTree();
    void desktopActionsUseTheCommandLine();
    void launchersStartAndReachTheApplication_data();
    void launchersStartAndReachTheApplication();
    void bashCompletesOptionsAndStoredDays_data();
    void bashCompletesOptionsAndStoredDays();
    void manualPageTellsTheCommandLine();

private:
    QString mainExecutable() const;
    QString loginItemExecutable() const;
    QProcessEnvironment applicationEnvironment() const;
    // Waits for the application's bus name; the owner's process id, or 0.
    uint waitForApplicationName(const QProcess *startedProcess) const;
    void endApplication(uint pid);

    // The options `lumivale --help` lists ("--today", ...).
    QStringList helpOptions();

    QList<uint> startedApplications;
};
