// Favourite and hidden days as the popover and the icon's menu offer them, on the real main
// interface offscreen: stored days in a real temporary folder, the real marks file and index
// of stored days, and, where a pass is looked at, the real daily cycle over the loopback
// archive (its moments are the stand-ins of ScheduleTestSupport.h).
#include "InterfaceFixture.h"
#include "TestMain.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QToolButton>

using Key = SharedPreferences::Key;

namespace {

QString text(QDate day)
{
    return DateText::fromDate(day);
}

} // namespace

class ShownMarksTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { fixture.reset(); }

    void hiddenDaysAreStepsOver();
    void hidingTheDayShownShowsAnother_data();
    void hidingTheDayShownShowsAnother();
    void theButtonsAndTheMenuShowTheMarks();
    void favouritesOutliveKeepPicturesAndReset();
    void theDailyChangePassesOverAHiddenToday();
    void aDamagedMarksFileIsToldOnce();

private:
    void start(const QList<QDate> &stored, QDate shown,
               InterfaceFixture::Cycle cycle = InterfaceFixture::Cycle::Without)
    {
        fixture = std::make_unique<InterfaceFixture>();
        for (QDate day : stored)
            fixture->storeDay(day);
        fixture->start(shown, cycle);
        QCOMPARE(shownDay(), text(shown));
    }
    QString shownDay() const { return fixture->interface->controller().shownDay(); }
    void hide(QDate day) { fixture->marks->setHidden(text(day), {}, true); }
    template <typename T> T *child(const char *name)
    {
        return fixture->interface->popover().contentView()->findChild<T *>(QLatin1String(name));
    }
    QAction *menuItem(const char *name) const
    {
        return fixture->interface->commands().menu()->findChild<QAction *>(QLatin1String(name));
    }

    std::unique_ptr<InterfaceFixture> fixture;
};

// ‹ ›, the keys and the menu's Earlier and Later pass over hidden days; unhiding brings them
// back.
void ShownMarksTest::hiddenDaysAreStepsOver()
{
    const QDate shown(2025, 5, 20);
    start({shown.addDays(-2), shown.addDays(-1), shown, shown.addDays(1), shown.addDays(3)}, shown);
    hide(shown.addDays(-1));
    hide(shown.addDays(1));

    QAction *earlier = menuItem("earlierAction");
    QAction *later = menuItem("laterAction");
    earlier->trigger();
    QCOMPARE(shownDay(), text(shown.addDays(-2)));
    later->trigger();
    QCOMPARE(shownDay(), text(shown));
    child<QPushButton>("nextDayButton")->click();
    QCOMPARE(shownDay(), text(shown.addDays(3)));

    fixture->marks->setHidden(text(shown.addDays(1)), {}, false);
    QCOMPARE(fixture->interface->controller().previousDateString, text(shown.addDays(1)));
    // A mark of another region is no mark here.
    fixture->marks->setHidden(text(shown.addDays(1)), QStringLiteral("DE"), true);
    earlier->trigger();
    QCOMPARE(shownDay(), text(shown.addDays(1)));
}

void ShownMarksTest::hidingTheDayShownShowsAnother_data()
{
    QTest::addColumn<QList<int>>("stored"); // days from the day shown
    QTest::addColumn<QList<int>>("hidden"); // already hidden
    QTest::addColumn<int>("shownAfter");

    QTest::newRow("the nearest earlier") << QList<int>{-3, -1, 2} << QList<int>{} << -1;
    QTest::newRow("an earlier one hidden too") << QList<int>{-3, -1, 2} << QList<int>{-1} << -3;
    // Beyond the steps' year: every stored day is within reach.
    QTest::newRow("a year and more back") << QList<int>{-500, 2} << QList<int>{} << -500;
    QTest::newRow("none earlier: the nearest later") << QList<int>{2, 5} << QList<int>{} << 2;
    QTest::newRow("none at all: it stays") << QList<int>{-2} << QList<int>{-2} << 0;
}

void ShownMarksTest::hidingTheDayShownShowsAnother()
{
    QFETCH(QList<int>, stored);
    QFETCH(QList<int>, hidden);
    QFETCH(int, shownAfter);
    const QDate shown(2025, 5, 20);
    QList<QDate> days{shown};
    for (int offset : std::as_const(stored))
        days.append(shown.addDays(offset));
    start(days, shown);
    for (int offset : std::as_const(hidden))
        hide(shown.addDays(offset));

    child<QToolButton>("hideButton")->click();

    QVERIFY(fixture->marks->isHidden(text(shown), {}));
    QCOMPARE(shownDay(), text(shown.addDays(shownAfter)));
    fixture->waitForDesktop(fixture->interface->controller());
    QCOMPARE(fixture->backend.calls.last().picture,
             BingPictureManager::imageFilePath(fixture->folder.path(),
                                               text(shown.addDays(shownAfter)), {}));
}

// The popover's star and the menu's items say how the day shown is marked, for each day shown;
// either of them changes the marks.
void ShownMarksTest::theButtonsAndTheMenuShowTheMarks()
{
    const QDate shown(2025, 5, 20);
    start({shown.addDays(-1), shown}, shown);
    auto *star = child<QToolButton>("favouriteButton");
    QVERIFY(star && !star->isHidden() && star->isEnabled());
    QVERIFY(!star->isChecked());
    QCOMPARE(star->accessibleName(), QStringLiteral("Favourite"));

    star->click();
    QVERIFY(fixture->marks->isFavourite(text(shown), {}));
    QVERIFY(star->isChecked());
    QVERIFY(menuItem("favouriteAction")->isChecked());

    // Another day shown has marks of its own.
    child<QPushButton>("previousDayButton")->click();
    QCOMPARE(shownDay(), text(shown.addDays(-1)));
    QVERIFY(!star->isChecked());
    QVERIFY(!menuItem("favouriteAction")->isChecked());

    menuItem("favouriteAction")->trigger();
    QVERIFY(fixture->marks->isFavourite(text(shown.addDays(-1)), {}));
    QVERIFY(star->isChecked());
    menuItem("favouriteAction")->trigger();
    QVERIFY(!fixture->marks->isFavourite(text(shown.addDays(-1)), {}));
    QVERIFY(!star->isChecked());
}

// "Keep pictures" never moves a favourite to the trash, and Reset (preferences only) leaves the
// marks.
void ShownMarksTest::favouritesOutliveKeepPicturesAndReset()
{
    const QDate today = DateText::today();
    const QDate favourite = today.addDays(-100);
    const QDate other = today.addDays(-101);
    start({favourite, other, today.addDays(-1)}, today.addDays(-1), InterfaceFixture::Cycle::With);
    fixture->marks->setFavourite(text(favourite), {}, true);
    const QString trash =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash";
    QDir(trash).removeRecursively();
    const auto stored = [this](QDate day) {
        return QFile::exists(
            BingPictureManager::imageFilePath(fixture->folder.path(), text(day), {}));
    };

    SharedPreferences::setInt(Key::keepPicturesDays, 31);

    QTRY_VERIFY(!stored(other));
    QVERIFY(stored(favourite));
    SharedPreferences::removeAllPreferences();
    QVERIFY(fixture->marks->isFavourite(text(favourite), {}));
    DayMarks again(fixture->marksFile());
    QVERIFY(again.isFavourite(text(favourite), {}));
    QDir(trash).removeRecursively();
}

// The automatic change passes over a hidden today: when it is turned on, and after a pass.
void ShownMarksTest::theDailyChangePassesOverAHiddenToday()
{
    const QDate today = DateText::today();
    start({today.addDays(-1), today}, today.addDays(-1), InterfaceFixture::Cycle::With);
    hide(today);
    SharedPreferences::setBool(Key::willAutoDownloadNewImages, true);
    SharedPreferences::setBool(Key::willAutoChangeWallpaper, true);
    StatusBarViewController &controller = fixture->interface->controller();

    // The pass that turning download on asks for, and one more.
    QCoreApplication::processEvents();
    controller.downloadWallpapers();
    ControllerFixture::waitForIdle(controller);
    QCOMPARE(shownDay(), text(today.addDays(-1)));

    fixture->marks->setHidden(text(today), {}, false);
    controller.downloadWallpapers();
    ControllerFixture::waitForIdle(controller);
    QCOMPARE(shownDay(), text(today));
}

// A marks file that cannot be read is kept aside, and the popover says so in its status line
// until it has been opened and closed once.
void ShownMarksTest::aDamagedMarksFileIsToldOnce()
{
    fixture = std::make_unique<InterfaceFixture>();
    const QDate shown(2025, 5, 20);
    fixture->storeDay(shown);
    writeFile(fixture->marksFile(), "{\"favourites\": [\"2025-05-20\"");
    fixture->marks = std::make_unique<DayMarks>(fixture->marksFile());
    fixture->start(shown);
    QCoreApplication::processEvents();
    const QString keptAs = fixture->marks->keptAsideFile();
    QVERIFY(QFile::exists(keptAs));
    Popover &popover = fixture->interface->popover();

    popover.showRelativeToRect(QRect(600, 0, 20, 20));
    auto *line = child<QLabel>("statusTextField");
    QVERIFY(line->text().contains(QFileInfo(keptAs).fileName()));
    QVERIFY(!line->isHidden());
    popover.close();
    popover.showRelativeToRect(QRect(600, 0, 20, 20));
    QVERIFY(!line->text().contains(QFileInfo(keptAs).fileName()));
    popover.close();
}

LUMIVALE_TEST_MAIN_WITH(QApplication, ShownMarksTest)

#include "tst_shownmarks.moc"
