// lumivale-pass-driver FOLDER ORIGIN: one download pass (days -1 to 15, no region) from the
// archive at ORIGIN into FOLDER, through the core alone, as the application's pass makes it.
// The crash test kills it at every step and looks at what it left.
#include "BingPictureManager.h"
#include "NetworkHttpClient.h"
#include "NullWallpaperBackend.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: %s FOLDER ORIGIN\n", argv[0]);
        return 2;
    }
    NetworkHttpClient client;
    NullWallpaperBackend backend;
    ArchiveSettings settings;
    settings.archiveOrigin = arguments.at(2);
    settings.pictureOrigin = arguments.at(2);
    BingPictureManager manager(client, backend, settings);
    const QString folder = arguments.at(1);
    BingPictureManager::removeStaleTemporaryFiles(folder);
    const auto outcomes =
        manager.fetchWallpapers(folder, QString(), -1, manager.pastWallpapersRange, {});
    int answered = 0;
    for (const BingPictureManager::FetchOutcome &outcome : outcomes)
        answered += outcome.answered ? 1 : 0;
    return answered == int(outcomes.size()) ? 0 : 1;
}
