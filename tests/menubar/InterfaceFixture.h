#pragma once

#include "BingPictureManager.h"
#include "DateText.h"
#include "FakeArchive.h"
#include "MainInterface.h"
#include "NetworkHttpClient.h"
#include "RecordingWallpaperBackend.h"
#include "SharedPreferences.h"
#include "StandInServices.h"
#include "TestFiles.h"
#include "TestPictures.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The real main interface (popover, controller, tray icon) on a real temporary storage folder
// and the private settings file, with the loopback archive as its origin. Stand-ins only for
// the desktop picture, the task bar, the file manager and the login items.
struct InterfaceFixture
{
    InterfaceFixture()
    {
        SharedPreferences::removeAllPreferences();
        backend.attached = {{QStringLiteral("screen"), QRect(0, 0, 1280, 1024)}};
        SharedPreferences::setString(SharedPreferences::Key::downloadedImagesStoragePath,
                                     folder.path());
    }
    ~InterfaceFixture()
    {
        interface.reset();
        SharedPreferences::removeAllPreferences();
    }

    // A stored day with the archive's answer for it, whose description is `copyright`.
    void storeDay(QDate day, const QString &copyright = QStringLiteral("A lake, Somewhere"))
    {
        const QString date = DateText::fromDate(day);
        writeFile(BingPictureManager::imageFilePath(folder.path(), date, {}),
                  TestPictures::solid(Qt::darkCyan, {192, 108}));
        writeFile(BingPictureManager::infoFilePath(folder.path(), date, {}),
                  FakeArchive::answerFor({day.toString(QStringLiteral("yyyyMMdd")), copyright,
                                          QStringLiteral("https://example.com/"),
                                          QStringLiteral("/pictures/day.jpg")}));
    }

    // Starts the interface showing `remembered`, as after a restart.
    void start(QDate remembered)
    {
        SharedPreferences::setString(SharedPreferences::Key::currentSelectedImageDate,
                                     DateText::fromDate(remembered));
        interface = std::make_unique<MainInterface>(StatusBarServices{
            http, backend, policy, workspace, loginItems, {archive.origin(), archive.origin()}});
        interface->awakeFromNib();
    }

    QTemporaryDir folder;
    FakeArchive archive;
    NetworkHttpClient http;
    RecordingWallpaperBackend backend;
    RecordingActivationPolicy policy;
    RecordingWorkspace workspace;
    RecordingLoginItems loginItems;
    std::unique_ptr<MainInterface> interface;
};
