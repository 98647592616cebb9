#pragma once

// The popover's controller on real parts: a real temporary storage folder named in the private
// settings file, the loopback archive as its origin and the real HTTP client. Stand-ins only
// where nothing real can be watched here: the desktop picture, the task bar, the file manager
// and the login items (StandInServices.h, RecordingWallpaperBackend.h). A suite keeps one
// fixture (as a base or a member) and calls resetFixture() before each test.

#include "BingPictureManager.h"
#include "DateText.h"
#include "FakeArchive.h"
#include "NetworkHttpClient.h"
#include "RecordingWallpaperBackend.h"
#include "SerialWorkQueue.h"
#include "SharedPreferences.h"
#include "StandInServices.h"
#include "StatusBarViewController.h"
#include "TestFiles.h"
#include "TestPictures.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class ControllerFixture
{
public:
    ControllerFixture() = default;
    ControllerFixture(const ControllerFixture &) = delete;
    ControllerFixture &operator=(const ControllerFixture &) = delete;

    // Everything as new: no preferences but the storage folder, an empty folder, a listening
    // archive that knows nothing, an HTTP client with no connection, recorders that recorded
    // nothing and one screen attached.
    void resetFixture()
    {
        SharedPreferences::removeAllPreferences();
        QVERIFY(folder.isValid());
        QDir(folder.path()).removeRecursively();
        QVERIFY(QDir().mkpath(folder.path()));
        http.reset();
        archive = std::make_unique<FakeArchive>();
        QVERIFY(archive->listen());
        http = std::make_unique<NetworkHttpClient>();
        backend.reset({{QStringLiteral("screen"), QRect(0, 0, 1280, 1024)}});
        policy.changes.clear();
        policy.preparedWindows.clear();
        workspace.openedUrls.clear();
        workspace.openedFiles.clear();
        loginItems.calls.clear();
        SharedPreferences::setString(SharedPreferences::Key::downloadedImagesStoragePath,
                                     folder.path());
    }
    // Ends the archive and the client; whatever uses them must have gone first.
    void endFixture()
    {
        http.reset();
        archive.reset();
        SharedPreferences::removeAllPreferences();
    }

    // What a controller or the main interface is made with, on the archive's origin.
    StatusBarServices services(const NetworkStatus *network = nullptr,
                               WallpaperBackend *desktop = nullptr,
                               LoginItemService *logins = nullptr)
    {
        return {*http,
                desktop ? *desktop : backend,
                policy,
                workspace,
                logins ? *logins : loginItems,
                ArchiveSettings{archive->origin(), archive->origin()},
                network};
    }

    // A stored day: a small picture, and the info file `info` unless it is empty.
    void storeDay(QDate day, const QString &region = {}, const QByteArray &info = {}) const
    {
        const QString date = DateText::fromDate(day);
        writeFile(BingPictureManager::imageFilePath(folder.path(), date, region),
                  TestPictures::solid(Qt::darkCyan, {192, 108}));
        if (!info.isEmpty())
            writeFile(BingPictureManager::infoFilePath(folder.path(), date, region), info);
    }
    // The archive's answer for a day whose description is `copyright`.
    static QByteArray answerFor(QDate day, const QString &copyright)
    {
        return FakeArchive::answerFor({day.toString(QStringLiteral("yyyyMMdd")), copyright,
                                       QStringLiteral("https://example.com/"),
                                       QStringLiteral("/pictures/day.jpg")});
    }

    // Every queued pass and Today action of `controller` has ended (30 s at most).
    static void waitForIdle(StatusBarViewController &controller)
    {
        if (controller.workQueue().isIdle())
            return;
        QSignalSpy idle(&controller.workQueue(), &SerialWorkQueue::idle);
        QVERIFY(idle.wait(30000));
    }
    // The desktop has been told all that the jumps so far asked of it: the applier, on its
    // own thread, has carried out every change (RecordingWallpaperBackend::calls is complete).
    static void waitForDesktop(const StatusBarViewController &controller)
    {
        QTRY_VERIFY(controller.pictureManager().wallpaperApplier().isIdle());
    }

    QTemporaryDir folder;
    std::unique_ptr<FakeArchive> archive;
    std::unique_ptr<NetworkHttpClient> http;
    RecordingWallpaperBackend backend;
    RecordingActivationPolicy policy;
    RecordingWorkspace workspace;
    RecordingLoginItems loginItems;
};
