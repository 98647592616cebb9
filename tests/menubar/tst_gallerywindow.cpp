// The gallery window offscreen on a real storage folder, the real index watching it, real marks
// and a real thumbnail cache in private folders: the list of days (order, filter, titles, the
// day shown, days coming and going while it is open), the thumbnails, the actions on a day by
// key, button, menu and double click, and one window for the controller's life. The day steps
// and the desktop picture are a stand-in (FakeDayNavigator in FakePassRunner.h: the popover's
// controller and its desktop picture are tested on their own); so are the browser and the image
// viewer (RecordingWorkspace), whose opening cannot be watched here.
#include "DateText.h"
#include "DayMarks.h"
#include "FakeArchive.h"
#include "FakePassRunner.h"
#include "GalleryDelegate.h"
#include "GalleryModel.h"
#include "GalleryWindowController.h"
#include "SharedPreferences.h"
#include "StandInServices.h"
#include "StoredDayFiles.h"
#include "StoredDayIndex.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TestPictures.h"
#include "ThumbnailLoader.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

using Key = SharedPreferences::Key;
using Filter = GalleryModel::Filter;
using ThumbnailState = GalleryModel::ThumbnailState;

Q_DECLARE_METATYPE(Filter)

namespace {

const QDate newest(2026, 12, 27);
const QString origin = QStringLiteral("https://archive.example.org");

QString text(QDate date)
{
    return DateText::fromDate(date);
}

// The days of the folder the tests start from: ten days back from `newest`, and one 500 days
// back, which the popover's steps (365 days at most) never reach.
const QDate longAgo = newest.addDays(-500);

} // namespace

class GalleryWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyStoredDayNewestFirst();
    void titleElseFirstDescriptionLine();
    void filter_data();
    void filter();
    void daysComeAndGoWhileOpen();
    void theDayShownIsMarked();
    void thumbnailsAndPlaceholders();
    void onlyWhatIsOnScreenIsFetchedAndKept();
    void actionsByKey_data();
    void actionsByKey();
    void showByDoubleClickAndButton();
    void contextMenuAndButtonsAreNamed();
    void pageOnlyWhereThereIsOne();
    void oneWindowAtATime();
    void gridItemsAreNamedForScreenReaders();

private:
    QString picturePath(QDate date) const
    {
        return folder->filePath(text(date) + QStringLiteral(".jpg"));
    }
    QListView *view() const { return gallery->galleryView(); }
    GalleryModel *model() const { return gallery->model(); }
    QModelIndex rowFor(QDate date) const { return model()->index(model()->rowOf(date), 0); }
    // The row's `role` once the day's info file has been read (off the main thread).
    QVariant readRole(QDate date, int role) const
    {
        QVariant value;
        if (!QTest::qWaitFor([&] { return (value = rowFor(date).data(role)).isValid(); }, 10000))
            qWarning("no %d for %s", role, qPrintable(text(date)));
        return value;
    }
    QList<QDate> listed() const
    {
        QList<QDate> dates;
        for (int row = 0; row < model()->rowCount(); ++row)
            dates.append(model()->dateAt(row));
        return dates;
    }
    void open()
    {
        gallery->showWindow(nullptr);
        QVERIFY(QTest::qWaitForWindowActive(gallery->window()));
    }

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<QTemporaryDir> data;
    QList<QDate> stored;
    std::unique_ptr<StoredDayIndex> index;
    std::unique_ptr<DayMarks> marks;
    std::unique_ptr<ThumbnailLoader> loader;
    FakeDayNavigator navigator;
    RecordingWorkspace workspace;
    RecordingActivationPolicy policy;
    std::unique_ptr<GalleryWindowController> gallery;
};

void GalleryWindowTest::init()
{
    SharedPreferences::removeAllPreferences();
    folder = std::make_unique<QTemporaryDir>();
    data = std::make_unique<QTemporaryDir>();
    SharedPreferences::setString(Key::downloadedImagesStoragePath, folder->path());
    stored = StoredDayFiles::writeDays(folder->path(), {}, newest, 10);
    QCOMPARE(stored.size(), 10);
    QVERIFY(StoredDayFiles::write(
        folder->path(), {},
        {longAgo, QStringLiteral("A day long ago"), QStringLiteral("Old times, Somewhere"),
         QStringLiteral("https://example.com/old"), TestPictures::scenery({320, 180}, 77)}));
    stored.append(longAgo);
    // Not days of this place: another region's, the user's own picture, a look-alike.
    QVERIFY(StoredDayFiles::writeDays(folder->path(), QStringLiteral("DE"), newest, 2).size() == 2);
    writeFile(folder->filePath(QStringLiteral("holiday.jpg")), TestPictures::solid(Qt::red));
    writeFile(folder->filePath(QStringLiteral("2026-13-01.jpg")), TestPictures::solid(Qt::red));

    navigator = {};
    navigator.storedInFolder = true;
    workspace = {};
    policy = {};
    index = std::make_unique<StoredDayIndex>();
    marks = std::make_unique<DayMarks>(data->filePath(QStringLiteral("marks.json")));
    loader = std::make_unique<ThumbnailLoader>(ThumbnailCache(data->filePath(u"thumbnails"_qs)));
    gallery = std::make_unique<GalleryWindowController>(
        GalleryServices{navigator, workspace, *index, *marks, *loader, policy, origin});
}

void GalleryWindowTest::cleanup()
{
    gallery.reset();
    loader.reset();
    marks.reset();
    index.reset();
    SharedPreferences::removeAllPreferences();
}

void GalleryWindowTest::everyStoredDayNewestFirst()
{
    open();
    QCOMPARE(listed(), stored);
    QCOMPARE(rowFor(newest).data(Qt::DisplayRole).toString(), QStringLiteral("2026-12-27"));
    QCOMPARE(rowFor(newest).data(GalleryModel::PicturePathRole).toString(), picturePath(newest));
    // Nothing shown yet: the grid opens on the newest day.
    QCOMPARE(gallery->selectedDay(), newest);
    QCOMPARE(gallery->window()->windowTitle(), QStringLiteral("Lumivale — All Pictures"));
    QCOMPARE(policy.preparedWindows, QList<QWidget *>{gallery->window()});
}

void GalleryWindowTest::titleElseFirstDescriptionLine()
{
    const QDate untitled = newest.addDays(-20);
    const QDate bare = newest.addDays(-21);
    QVERIFY(StoredDayFiles::write(folder->path(), {},
                                  {untitled,
                                   {},
                                   QStringLiteral("A lake, Somewhere (© Someone)"),
                                   QStringLiteral("/search?q=lake"),
                                   TestPictures::solid(Qt::blue)}));
    // The archive names a day without a title of its own "Info".
    const QDate placeholder = newest.addDays(-22);
    QVERIFY(StoredDayFiles::write(
        folder->path(), {},
        {placeholder, QStringLiteral("Info"), QStringLiteral("A hill, Elsewhere (© Someone)"),
         QStringLiteral("/search?q=hill"), TestPictures::solid(Qt::blue)}));
    // A picture whose info file is gone: no title, no page.
    writeFile(picturePath(bare), TestPictures::solid(Qt::blue));
    index->refresh();
    open();

    QCOMPARE(readRole(newest, GalleryModel::TitleRole).toString(), StoredDayFiles::titleFor(0));
    QCOMPARE(readRole(longAgo, GalleryModel::TitleRole).toString(),
             QStringLiteral("A day long ago"));
    QCOMPARE(readRole(untitled, GalleryModel::TitleRole).toString(), QStringLiteral("A lake"));
    QCOMPARE(readRole(placeholder, GalleryModel::TitleRole).toString(), QStringLiteral("A hill"));
    QCOMPARE(readRole(untitled, GalleryModel::LinkRole).toUrl(),
             QUrl(origin + QStringLiteral("/search?q=lake")));
    QCOMPARE(readRole(bare, GalleryModel::TitleRole).toString(), QString());
    QCOMPARE(readRole(bare, GalleryModel::LinkRole).toUrl(), QUrl());
    QCOMPARE(readRole(longAgo, Qt::ToolTipRole).toString(), QStringLiteral("A day long ago"));
}

void GalleryWindowTest::filter_data()
{
    QTest::addColumn<Filter>("filter");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("expected");

    // Favourites: days 1 and 500 back; hidden: days 3 and 1 back.
    QTest::newRow("all") << Filter::All << QStringLiteral("allButton")
                         << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 500};
    QTest::newRow("favourites") << Filter::Favourites << QStringLiteral("favouritesButton")
                                << QList<int>{1, 500};
    QTest::newRow("hidden") << Filter::Hidden << QStringLiteral("hiddenButton") << QList<int>{1, 3};
}

void GalleryWindowTest::filter()
{
    QFETCH(Filter, filter);
    QFETCH(QString, button);
    QFETCH(QList<int>, expected);
    marks->setFavourite(text(newest.addDays(-1)), {}, true);
    marks->setFavourite(text(longAgo), {}, true);
    marks->setHidden(text(newest.addDays(-3)), {}, true);
    marks->setHidden(text(newest.addDays(-1)), {}, true);
    // Another region's marks are not this place's.
    marks->setFavourite(text(newest), QStringLiteral("DE"), true);
    open();
    gallery->window()->findChild<QPushButton *>(button)->click();
    QCOMPARE(model()->filter(), filter);

    QList<QDate> dates;
    for (int back : expected)
        dates.append(newest.addDays(-back));
    QCOMPARE(listed(), dates);
    QCOMPARE(gallery->selectedDay(), dates.first());

    // A mark changed while filtered: the day comes or goes at once.
    if (filter == Filter::Favourites) {
        marks->setFavourite(text(newest.addDays(-5)), {}, true);
        QCOMPARE(listed().size(), 3);
        QCOMPARE(listed().at(1), newest.addDays(-5));
        gallery->selectDay(newest.addDays(-1));
        QTest::keyClick(view(), Qt::Key_F);
        QCOMPARE(listed(), (QList<QDate>{newest.addDays(-5), longAgo}));
    }
    if (filter == Filter::Hidden) {
        marks->setHidden(text(newest.addDays(-3)), {}, false);
        QCOMPARE(listed(), QList<QDate>{newest.addDays(-1)});
        marks->setHidden(text(newest.addDays(-1)), {}, false);
        QCOMPARE(model()->rowCount(), 0);
        QVERIFY(gallery->window()->findChild<QWidget *>(u"emptyHint"_qs)->isVisible());
        QVERIFY(!gallery->showAction()->isEnabled());
    }
}

void GalleryWindowTest::daysComeAndGoWhileOpen()
{
    open();
    const QDate selected = newest.addDays(-4);
    QVERIFY(gallery->selectDay(selected));
    QSignalSpy inserted(model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(model(), &QAbstractItemModel::modelReset);

    // A pass stores tomorrow's picture: its info file, then its picture, as the store writes.
    const QDate tomorrow = newest.addDays(1);
    QVERIFY(StoredDayFiles::write(folder->path(), {},
                                  {tomorrow,
                                   QStringLiteral("Tomorrow's day"),
                                   {},
                                   {},
                                   TestPictures::scenery({320, 180}, 5)}));
    QTRY_COMPARE_WITH_TIMEOUT(model()->rowOf(tomorrow), 0, 10000);
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(readRole(tomorrow, GalleryModel::TitleRole).toString(),
             QStringLiteral("Tomorrow's day"));

    // The cleanup moves two older days to the trash.
    QVERIFY(QFile::remove(picturePath(newest.addDays(-8))));
    QVERIFY(QFile::remove(picturePath(newest.addDays(-9))));
    QTRY_COMPARE_WITH_TIMEOUT(model()->rowOf(newest.addDays(-9)), -1, 10000);
    QCOMPARE(model()->rowOf(newest.addDays(-8)), -1);
    QCOMPARE(listed().size(), stored.size() - 1);
    QVERIFY(!removed.isEmpty());
    // In place: neither a reset nor a lost selection.
    QCOMPARE(reset.size(), 0);
    QCOMPARE(gallery->selectedDay(), selected);
}

void GalleryWindowTest::theDayShownIsMarked()
{
    const QDate shown = newest.addDays(-2);
    navigator.shown = text(shown);
    open();
    // The grid opens on the day shown, marked.
    QCOMPARE(gallery->selectedDay(), shown);
    for (QDate date : stored)
        QCOMPARE(rowFor(date).data(GalleryModel::ShownRole).toBool(), date == shown);

    // Shown elsewhere (the popover's steps): the mark follows when told.
    navigator.shown = text(newest.addDays(-3));
    gallery->shownDayChanged();
    QVERIFY(!rowFor(shown).data(GalleryModel::ShownRole).toBool());
    QVERIFY(rowFor(newest.addDays(-3)).data(GalleryModel::ShownRole).toBool());

    // Shown from here: 500 days back, beyond the popover's steps.
    QVERIFY(gallery->selectDay(longAgo));
    gallery->showAction()->trigger();
    QCOMPARE(navigator.shows.last(), text(longAgo));
    QVERIFY(rowFor(longAgo).data(GalleryModel::ShownRole).toBool());
    QVERIFY(!rowFor(newest.addDays(-3)).data(GalleryModel::ShownRole).toBool());
    QVERIFY(rowFor(longAgo).data(Qt::AccessibleTextRole).toString().contains(u"shown"));
}

void GalleryWindowTest::thumbnailsAndPlaceholders()
{
    const QDate bomb = newest.addDays(-30);
    const QDate cut = newest.addDays(-31);
    writeFile(picturePath(bomb), FakeArchive::pictureBomb("JPEG", {30000, 30000}));
    const QByteArray whole = TestPictures::scenery({640, 360}, 3);
    writeFile(picturePath(cut), whole.left(whole.size() / 2));
    index->refresh();
    open();
    const QSize pixels = GalleryDelegate::pictureSize * gallery->window()->devicePixelRatioF();

    for (QDate date : {newest, bomb, cut}) {
        gallery->selectDay(date);
        // Asked for by the paint of the cell; a placeholder until it comes.
        QTRY_VERIFY_WITH_TIMEOUT(rowFor(date).data(GalleryModel::ThumbnailStateRole).toInt() !=
                                     int(ThumbnailState::Loading),
                                 10000);
    }
    QCOMPARE(rowFor(newest).data(GalleryModel::ThumbnailStateRole).toInt(),
             int(ThumbnailState::Ready));
    const QImage image = rowFor(newest).data(GalleryModel::ThumbnailRole).value<QImage>();
    QCOMPARE(image.size(), pixels);
    for (QDate date : {bomb, cut}) {
        QCOMPARE(rowFor(date).data(GalleryModel::ThumbnailStateRole).toInt(),
                 int(ThumbnailState::Refused));
        QVERIFY(rowFor(date).data(GalleryModel::ThumbnailRole).value<QImage>().isNull());
    }
    // Made in the shared cache for the file managers too; none for the refused pictures.
    const ThumbnailCache &cache = loader->cache();
    QVERIFY(
        QFileInfo::exists(cache.thumbnailPath(picturePath(newest), ThumbnailCache::Size::Large)));
    QVERIFY(
        !QFileInfo::exists(cache.thumbnailPath(picturePath(bomb), ThumbnailCache::Size::Large)));
    QVERIFY(!QFileInfo::exists(cache.thumbnailPath(picturePath(cut), ThumbnailCache::Size::Large)));
}

void GalleryWindowTest::onlyWhatIsOnScreenIsFetchedAndKept()
{
    // Enough days that most of them are off screen.
    StoredDayFiles::writeDays(folder->path(), {}, newest.addDays(-40), 200, {64, 36});
    index->refresh();
    open();
    const int rows = model()->rowCount();
    QVERIFY(rows > 200);
    QTRY_VERIFY_WITH_TIMEOUT(model()->requestsPending() == 0 && model()->thumbnailBytes() > 0,
                             10000);
    // The first screen only: far fewer than the days.
    const qint64 oneThumbnail =
        GalleryDelegate::pictureSize.width() * GalleryDelegate::pictureSize.height() * 4;
    QVERIFY2(model()->thumbnailBytes() <= 60 * oneThumbnail,
             qPrintable(QString::number(model()->thumbnailBytes())));

    // A budget of five thumbnails, less than a screen, and a scroll from end to end: about
    // two screens are kept, never all.
    model()->setThumbnailBudget(5 * oneThumbnail);
    const qint64 budget = 100 * oneThumbnail;
    for (int step = 0; step <= 10; ++step) {
        view()->scrollTo(model()->index(qMin(rows - 1, rows * step / 10), 0));
        // Painted at once: the cells on screen ask for their thumbnails.
        view()->viewport()->repaint();
        QVERIFY(model()->thumbnailBytes() <= budget);
        // What scrolled away is no longer asked for.
        QVERIFY(model()->requestsPending() <= 60);
    }
    QTRY_COMPARE_WITH_TIMEOUT(
        rowFor(model()->dateAt(rows - 1)).data(GalleryModel::ThumbnailStateRole).toInt(),
        int(ThumbnailState::Ready), 10000);
    QCOMPARE(model()->rowOf(model()->dateAt(0)), 0);
    QVERIFY(model()->thumbnailBytes() <= budget);
}

void GalleryWindowTest::actionsByKey_data()
{
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<QString>("effect");
    QTest::newRow("Return shows") << QKeyCombination(Qt::Key_Return) << QStringLiteral("show");
    QTest::newRow("Enter shows") << QKeyCombination(Qt::Key_Enter) << QStringLiteral("show");
    QTest::newRow("F: favourite") << QKeyCombination(Qt::Key_F) << QStringLiteral("favourite");
    QTest::newRow("H: hide") << QKeyCombination(Qt::Key_H) << QStringLiteral("hide");
    QTest::newRow("Ctrl+O: image viewer")
        << QKeyCombination(Qt::CTRL | Qt::Key_O) << QStringLiteral("viewer");
    QTest::newRow("Ctrl+L: its page")
        << QKeyCombination(Qt::CTRL | Qt::Key_L) << QStringLiteral("page");
}

void GalleryWindowTest::actionsByKey()
{
    QFETCH(QKeyCombination, key);
    QFETCH(QString, effect);
    open();
    QVERIFY(gallery->selectDay(longAgo));
    const QString day = text(longAgo);

    QTest::keyClick(view(), key.key(), key.keyboardModifiers());
    QCOMPARE(navigator.shows, effect == u"show" ? QStringList{day} : QStringList());
    QCOMPARE(marks->isFavourite(day, {}), effect == u"favourite");
    QCOMPARE(marks->isHidden(day, {}), effect == u"hide");
    QCOMPARE(workspace.openedFiles,
             effect == u"viewer" ? QStringList{picturePath(longAgo)} : QStringList());
    QCOMPARE(workspace.openedUrls,
             effect == u"page" ? QList<QUrl>{QUrl(QStringLiteral("https://example.com/old"))}
                               : QList<QUrl>());

    // The toggles go back with the same key, and the selected cell's buttons follow.
    if (effect == u"favourite" || effect == u"hide") {
        QAction *action =
            effect == u"favourite" ? gallery->favouriteAction() : gallery->hideAction();
        auto *button = gallery->cellButtons()->findChild<QToolButton *>(action->objectName());
        QVERIFY(action->isChecked());
        QVERIFY(button->isChecked());
        QVERIFY(rowFor(longAgo)
                    .data(Qt::AccessibleTextRole)
                    .toString()
                    .contains(effect == u"favourite" ? u"favourite" : u"hidden"));
        QTest::keyClick(view(), key.key(), key.keyboardModifiers());
        QVERIFY(!marks->isFavourite(day, {}));
        QVERIFY(!marks->isHidden(day, {}));
        QVERIFY(!button->isChecked());
    }

    // Esc closes the window.
    QTest::keyClick(view(), Qt::Key_Escape);
    QVERIFY(!gallery->window()->isVisible());
}

void GalleryWindowTest::showByDoubleClickAndButton()
{
    open();
    const QDate first = newest.addDays(-6);
    QVERIFY(gallery->selectDay(first));
    const QRect cell = view()->visualRect(rowFor(first));
    // On the picture, above the buttons, as the window system delivers a double click.
    const QPoint at = GalleryDelegate::pictureRect(cell).topLeft() + QPoint(20, 20);
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(navigator.shows, QStringList());
    QTest::mousePress(view()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(view()->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(navigator.shows, QStringList{text(first)});

    const QDate second = newest.addDays(-7);
    QVERIFY(gallery->selectDay(second));
    QWidget *buttons = gallery->cellButtons();
    QVERIFY(buttons && buttons->isVisible());
    QVERIFY(view()->visualRect(rowFor(second)).contains(buttons->geometry()));
    buttons->findChild<QToolButton *>(u"showDay"_qs)->click();
    QCOMPARE(navigator.shows, (QStringList{text(first), text(second)}));
    buttons->findChild<QToolButton *>(u"toggleFavourite"_qs)->click();
    QVERIFY(marks->isFavourite(text(second), {}));
    QVERIFY(rowFor(second).data(GalleryModel::FavouriteRole).toBool());
    buttons->findChild<QToolButton *>(u"openInImageViewer"_qs)->click();
    QCOMPARE(workspace.openedFiles, QStringList{picturePath(second)});

    // A day that went meanwhile is not shown.
    QVERIFY(gallery->selectDay(newest));
    QVERIFY(QFile::remove(picturePath(newest)));
    gallery->showAction()->trigger();
    QCOMPARE(navigator.shows.size(), 2);
}

void GalleryWindowTest::contextMenuAndButtonsAreNamed()
{
    open();
    QVERIFY(gallery->selectDay(newest.addDays(-2)));
    QStringList menu;
    for (QAction *action : gallery->contextMenu()->actions()) {
        if (action->isSeparator())
            continue;
        menu.append(action->text());
        QVERIFY2(!action->toolTip().isEmpty() && action->toolTip() != action->text(),
                 qPrintable(action->text()));
    }
    const QStringList names{QStringLiteral("Show"), QStringLiteral("Favourite"),
                            QStringLiteral("Hide"), QStringLiteral("Open in image viewer"),
                            QStringLiteral("Open its page")};
    QCOMPARE(menu, names);

    // The buttons over the cell: the same five, named and described for a screen reader.
    QStringList buttons;
    for (QToolButton *button : gallery->cellButtons()->findChildren<QToolButton *>()) {
        QAccessibleInterface *access = QAccessible::queryAccessibleInterface(button);
        QVERIFY(access);
        buttons.append(access->text(QAccessible::Name));
        QVERIFY(!access->text(QAccessible::Description).isEmpty());
        // The two toggles tell their state as check boxes do.
        QCOMPARE(access->role(),
                 button->isCheckable() ? QAccessible::CheckBox : QAccessible::Button);
    }
    QCOMPARE(buttons, names);

    // The menu on a cell right-clicked selects that day.
    const QDate other = newest.addDays(-5);
    const QPoint at = view()->visualRect(rowFor(other)).center();
    emit view()->customContextMenuRequested(at);
    QTRY_VERIFY(gallery->contextMenu()->isVisible());
    QCOMPARE(gallery->selectedDay(), other);
    gallery->contextMenu()->close();
}

void GalleryWindowTest::pageOnlyWhereThereIsOne()
{
    const QDate unlinked = newest.addDays(-12);
    const QDate script = newest.addDays(-13);
    QVERIFY(StoredDayFiles::write(folder->path(), {},
                                  {unlinked,
                                   QStringLiteral("No page"),
                                   QStringLiteral("x"),
                                   {},
                                   TestPictures::solid(Qt::green)}));
    // The description button's rules: a link that is no web page is never opened.
    QVERIFY(StoredDayFiles::write(folder->path(), {},
                                  {script, QStringLiteral("A script"), QStringLiteral("x"),
                                   QStringLiteral("javascript:alert(1)"),
                                   TestPictures::solid(Qt::green)}));
    index->refresh();
    open();
    for (QDate date : {unlinked, script}) {
        QVERIFY(gallery->selectDay(date));
        QVERIFY(!gallery->pageAction()->isEnabled());
        gallery->openPage(nullptr);
    }
    QVERIFY(workspace.openedUrls.isEmpty());
    QVERIFY(gallery->selectDay(newest));
    QVERIFY(gallery->pageAction()->isEnabled());
    gallery->pageAction()->trigger();
    QCOMPARE(workspace.openedUrls, QList<QUrl>{QUrl(origin + QStringLiteral("/search?q=0"))});
}

void GalleryWindowTest::oneWindowAtATime()
{
    QVERIFY(!gallery->isWindowLoaded());
    open();
    QWidget *window = gallery->window();
    GalleryModel *first = model();
    gallery->showWindow(nullptr);
    QCOMPARE(gallery->window(), window);
    QTRY_VERIFY_WITH_TIMEOUT(model()->thumbnailBytes() > 0, 10000);

    // Closing gives the thumbnails back; showing again shows the same window.
    QSignalSpy closed(gallery.get(), &GalleryWindowController::windowClosed);
    QVERIFY(window->close());
    QCOMPARE(closed.size(), 1);
    QCOMPARE(model()->thumbnailBytes(), 0);
    QCOMPARE(model()->requestsPending(), 0);
    open();
    QCOMPARE(gallery->window(), window);
    QCOMPARE(model(), first);
    QVERIFY(window->isVisible());
    QCOMPARE(policy.preparedWindows.size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(model()->thumbnailBytes() > 0, 10000);
}

void GalleryWindowTest::gridItemsAreNamedForScreenReaders()
{
    marks->setFavourite(text(newest.addDays(-1)), {}, true);
    open();
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(view());
    QVERIFY(grid);
    QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("Stored days"));
    QCOMPARE(grid->childCount(), model()->rowCount());
    QAccessibleInterface *second = grid->child(1);
    QVERIFY(second);
    // Named with the title once the info file is read.
    QTRY_COMPARE(second->text(QAccessible::Name),
                 QStringLiteral("%1, %2, favourite")
                     .arg(text(newest.addDays(-1)), StoredDayFiles::titleFor(1)));
    QTRY_COMPARE(grid->child(0)->text(QAccessible::Name),
                 text(newest) + QStringLiteral(", ") + StoredDayFiles::titleFor(0));
    // The filter buttons are named and described.
    for (const char *name : {"allButton", "favouritesButton", "hiddenButton"}) {
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(
            gallery->window()->findChild<QPushButton *>(QLatin1String(name)));
        QVERIFY(!button->text(QAccessible::Name).isEmpty());
        QVERIFY(!button->text(QAccessible::Description).isEmpty());
    }
}

LUMIVALE_TEST_MAIN_WITH(QApplication, GalleryWindowTest)
#include "tst_gallerywindow.moc"
