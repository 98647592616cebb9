// Opens the gallery window alone on a generated storage folder, for screenshots and a look by
// hand: `count` stored days from today back (real pictures and info files), one favourite, one
// hidden day, one day shown, the newest selected. Uses the preferences, marks, thumbnail cache
// and folder of the HOME it runs in; run it in a private session (scripts/screenshots-gallery).
//
//   gallery-preview [--days N] [--favourite K] [--hidden K] [--shown K] [--select K]
//                   [--size WIDTHxHEIGHT]
//
// K counts days back from the newest. The day steps, the desktop picture and the browser are
// stand-ins (RecordingDayNavigator, RecordingWorkspace): what they would do is not shown here.
#include "ApplicationTranslations.h"
#include "DateText.h"
#include "DayMarks.h"
#include "GalleryWindowController.h"
#include "RecordingDayNavigator.h"
#include "SharedPreferences.h"
#include "StandInServices.h"
#include "StoredDayFiles.h"
#include "StoredDayIndex.h"
#include "StoredDays.h"
#include "ThumbnailLoader.h"
#include "WindowActivationPolicy.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStandardPaths>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Lumivale"));
    QApplication::setApplicationName(QStringLiteral("Lumivale"));
    ApplicationTranslations::install(app);

    QCommandLineParser parser;
    const QCommandLineOption days(QStringLiteral("days"), QStringLiteral("days stored"),
                                  QStringLiteral("N"), QStringLiteral("40"));
    const QCommandLineOption favourite(QStringLiteral("favourite"),
                                       QStringLiteral("the favourite, days back"),
                                       QStringLiteral("K"), QStringLiteral("2"));
    const QCommandLineOption hidden(QStringLiteral("hidden"), QStringLiteral("the hidden day"),
                                    QStringLiteral("K"), QStringLiteral("4"));
    const QCommandLineOption shown(QStringLiteral("shown"), QStringLiteral("the day shown"),
                                   QStringLiteral("K"), QStringLiteral("1"));
    const QCommandLineOption select(QStringLiteral("select"), QStringLiteral("the day selected"),
                                    QStringLiteral("K"), QStringLiteral("0"));
    const QCommandLineOption size(QStringLiteral("size"),
                                  QStringLiteral("the window's size, in device-independent pixels"),
                                  QStringLiteral("WIDTHxHEIGHT"));
    parser.addOptions({days, favourite, hidden, shown, select, size});
    parser.addHelpOption();
    parser.process(app);

    using Key = SharedPreferences::Key;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) +
                           QStringLiteral("/Lumivale");
    SharedPreferences::setString(Key::downloadedImagesStoragePath, folder);
    const QDate today = DateText::today();
    if (StoredDays::list(folder, {}).isEmpty() &&
        StoredDayFiles::writeDays(folder, {}, today, parser.value(days).toInt(), {1920, 1080})
            .isEmpty()) {
        std::fprintf(stderr, "gallery-preview: cannot write the days into %s\n",
                     qPrintable(folder));
        return 1;
    }
    const auto dayBack = [&](const QCommandLineOption &option) {
        return DateText::fromDate(today.addDays(-parser.value(option).toInt()));
    };

    StoredDayIndex index;
    DayMarks marks;
    marks.setFavourite(dayBack(favourite), {}, true);
    marks.setHidden(dayBack(hidden), {}, true);
    RecordingDayNavigator navigator;
    navigator.jumpToDate(dayBack(shown));
    RecordingWorkspace workspace;
    WindowActivationPolicy policy;
    ThumbnailLoader thumbnails{ThumbnailCache()};

    GalleryWindowController gallery({navigator, workspace, index, marks, thumbnails, policy,
                                     QStringLiteral("https://example.com")});
    if (parser.isSet(size)) {
        const QStringList sides = parser.value(size).split(QLatin1Char('x'));
        gallery.window()->resize(sides.value(0).toInt(), sides.value(1).toInt());
    }
    gallery.showWindow(nullptr);
    gallery.selectDay(DateText::toDate(dayBack(select)));
    QObject::connect(&gallery, &GalleryWindowController::windowClosed, &app, &QApplication::quit);
    return app.exec();
}
