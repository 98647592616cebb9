#pragma once

#include <QList>
#include <QRect>
#include <QString>

// One attached screen, as the desktop backends need to address it.
struct DesktopScreen
{
    // The platform's output name (QScreen::name(): "DUMMY0", "HDMI-1", "HEADLESS-1").
    QString name;
    // Position and size in the virtual desktop, in device-independent pixels.
    QRect geometry;

    friend bool operator==(const DesktopScreen &, const DesktopScreen &) = default;
};

// Sets the desktop picture, one screen at a time.
//
// Contract:
// - screens() lists the screens attached at this moment, in the platform's order. It is called
//   on the thread that owns the GUI, when there is one, and is quick: it runs no tool.
// - The applier (WallpaperApplier) makes the rest of each change on a thread of its own, one
//   change at a time: first beginJob() with the list screens() gave, then setPicture() for
//   each screen beginJob() returned. Neither touches GUI state, and neither is ever called
//   while another call of the two runs. Tests may call setPicture() directly instead.
// - beginJob() returns the screens to set, in order; the default keeps the list. A desktop
//   that names its screens otherwise asks for its own names here; a backend that needs the
//   whole list while it sets one screen keeps it here.
// - setPicture() makes the picture file at the absolute path `picture` the desktop picture of
//   `screen` and returns whether it did. It never throws and never blocks for long (tools it
//   runs are bounded by a time-out). A failure concerns that screen alone: the caller goes on
//   with the next one.
// - Where a desktop keeps one picture for all screens, setting it again for each screen with
//   the same file is harmless.
// - lockScreen() tells what this desktop's lock screen shows; it is quick and may be called on
//   any thread. Where the lock screen keeps a picture of its own, the applier calls
//   setLockScreenPicture() after the screens, on its thread; its failure leaves the desktop
//   picture as setPicture() made it.
class WallpaperBackend
{
public:
    enum class LockScreen {
        // No lock screen we know how to set.
        Unknown,
        // The lock screen shows the desktop picture (blurred or not): nothing to set.
        ShowsDesktopPicture,
        // The lock screen keeps a picture of its own.
        OwnPicture,
    };

    WallpaperBackend() = default;
    WallpaperBackend(const WallpaperBackend &) = delete;
    WallpaperBackend &operator=(const WallpaperBackend &) = delete;
    virtual ~WallpaperBackend() = default;

    virtual QList<DesktopScreen> screens() const = 0;
    virtual QList<DesktopScreen> beginJob(const QList<DesktopScreen> &listed) { return listed; }
    virtual bool setPicture(const DesktopScreen &screen, const QString &picture) = 0;

    virtual LockScreen lockScreen() const { return LockScreen::Unknown; }
    // Makes the picture file at the absolute path `picture` the lock screen's; whether it did.
    virtual bool setLockScreenPicture(const QString &picture)
    {
        Q_UNUSED(picture);
        return false;
    }
};
