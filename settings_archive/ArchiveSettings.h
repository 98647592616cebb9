#pragma once

#include <QString>

#include <chrono>

// Where the picture archive is and how long and how much the client waits for it.
struct ArchiveSettings
{
    // Scheme and host of the archive; "/HpImageArchive.aspx" is appended for the query.
    QString archiveOrigin;
    // Scheme and host put in front of a picture path that carries no scheme.
    QString pictureOrigin;
    // Longest silence allowed within one transfer.
    std::chrono::milliseconds timeout{15000};
    // Longest an archive answer may take in all: a trickle of bytes never falls silent.
    std::chrono::milliseconds answerDeadline{15000};
    // A picture is given up when fewer than `pictureProgressBytes` arrive in any such window;
    // a large picture on a slow but honest link still arrives.
    std::chrono::milliseconds pictureProgressWindow{15000};
    qint64 pictureProgressBytes = 64 * 1024;
    // Larger answers or pictures are not stored: a body without end must not keep the pass
    // running for ever, nor fill the disk.
    qint64 maxAnswerBytes = qint64(4) << 20;
    qint64 maxPictureBytes = qint64(1) << 30;

    // The origins this build was configured with. Test builds also take them from the
    // environment variables LUMIVALE_ARCHIVE_ORIGIN and LUMIVALE_PICTURE_ORIGIN.
    static ArchiveSettings fromBuild();
};
