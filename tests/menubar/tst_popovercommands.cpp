// The popover's commands beside its buttons: the tray icon's menu and the keys in the popover,
// on the real main interface (popover, controller, tray icon) offscreen, with stored days in a
// real temporary folder and a real settings file.
#include "InterfaceFixture.h"
#include "PreferencesWindowController.h"
#include "TestMain.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>

using Key = SharedPreferences::Key;
using Enabled = PopoverCommands::Enabled;

Q_DECLARE_METATYPE(PopoverCommands::Enabled)

namespace {

const QDate earliest(2025, 3, 8);
const QDate middle(2025, 3, 10);
const QDate latest(2025, 3, 12);

} // namespace

class PopoverCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { fixture.reset(); }

    void enabledAsThePopoversButtons_data();
    void enabledAsThePopoversButtons();
    void theMenuStepsBeforeThePopoverWasEverOpened();
    void theMenuFollowsTheButtons();
    void theMenuRunsThePopoversCommands();
    void keysStepDaysInThePopover();

private:
    QString shownDate() const { return interface->controller().popoverState().date; }
    QAction *menuItem(const char *name) const
    {
        return interface->commands().menu()->findChild<QAction *>(QLatin1String(name));
    }

    std::unique_ptr<InterfaceFixture> fixture;
    MainInterface *interface = nullptr;
    FakeArchive *archive = nullptr;
    RecordingWallpaperBackend *backend = nullptr;
    QString folder;
};

void PopoverCommandsTest::init()
{
    fixture = std::make_unique<InterfaceFixture>();
    for (QDate day : {earliest, middle, latest})
        fixture->storeDay(day);
    fixture->start(middle);
    interface = fixture->interface.get();
    archive = fixture->archive.get();
    backend = &fixture->backend;
    folder = fixture->folder.path();
    QCOMPARE(shownDate(), DateText::fromDate(middle));
}

void PopoverCommandsTest::enabledAsThePopoversButtons_data()
{
    QTest::addColumn<std::optional<bool>>("fetching");
    QTest::addColumn<std::optional<bool>>("previous");
    QTest::addColumn<std::optional<bool>>("next");
    QTest::addColumn<Enabled>("expected");

    // Unset: what the interface file gives the buttons (Today on, the steps off).
    QTest::newRow("before anything") << std::optional<bool>() << std::optional<bool>()
                                     << std::optional<bool>() << Enabled{true, false, false};
    QTest::newRow("fetching") << std::optional(true) << std::optional<bool>()
                              << std::optional<bool>() << Enabled{false, false, false};
    QTest::newRow("fetched, days both ways") << std::optional(false) << std::optional(true)
                                             << std::optional(true) << Enabled{true, true, true};
    QTest::newRow("the earliest day") << std::optional<bool>() << std::optional(false)
                                      << std::optional(true) << Enabled{true, false, true};
    QTest::newRow("the latest day, fetching")
        << std::optional(true) << std::optional(true) << std::optional(false)
        << Enabled{false, true, false};
}

void PopoverCommandsTest::enabledAsThePopoversButtons()
{
    QFETCH(std::optional<bool>, fetching);
    QFETCH(std::optional<bool>, previous);
    QFETCH(std::optional<bool>, next);
    QFETCH(Enabled, expected);
    PopoverState state;
    state.fetching = fetching;
    state.previousEnabled = previous;
    state.nextEnabled = next;
    QVERIFY(PopoverCommands::enabledFor(state) == expected);
}

// The popover's widgets are made when it first opens; the menu works from the start.
void PopoverCommandsTest::theMenuStepsBeforeThePopoverWasEverOpened()
{
    QVERIFY(!interface->popover().isContentLoaded());
    QAction *earlier = menuItem("earlierAction");
    QVERIFY(earlier->isEnabled());
    QVERIFY(menuItem("laterAction")->isEnabled());

    earlier->trigger();
    QCOMPARE(shownDate(), DateText::fromDate(earliest));
    QTRY_VERIFY(interface->controller().pictureManager().wallpaperApplier().isIdle());
    QCOMPARE(backend->calls.last().picture,
             BingPictureManager::imageFilePath(folder, DateText::fromDate(earliest), {}));
    // The earliest day: nothing before it. The controller still remembers the day it found
    // last time; a disabled item must not take it there.
    QVERIFY(!earlier->isEnabled());
    const qsizetype applied = backend->calls.size();
    earlier->trigger();
    QTRY_VERIFY(interface->controller().pictureManager().wallpaperApplier().isIdle());
    QCOMPARE(backend->calls.size(), applied);
    QVERIFY(!interface->popover().isContentLoaded());

    // Opened later, the popover shows the same.
    interface->popover().contentView();
    auto *previousButton = interface->popover().findChild<QPushButton *>("previousDayButton");
    QVERIFY(previousButton && !previousButton->isEnabled());
}

void PopoverCommandsTest::theMenuFollowsTheButtons()
{
    interface->popover().contentView();
    const auto button = [this](const char *name) {
        return interface->popover().findChild<QPushButton *>(QLatin1String(name));
    };
    const auto same = [&] {
        return menuItem("earlierAction")->isEnabled() == button("previousDayButton")->isEnabled() &&
               menuItem("laterAction")->isEnabled() == button("nextDayButton")->isEnabled() &&
               menuItem("todayAction")->isEnabled() == button("todayButton")->isEnabled();
    };
    QVERIFY(same());
    QTest::mouseClick(button("nextDayButton"), Qt::LeftButton);
    QCOMPARE(shownDate(), DateText::fromDate(latest));
    QVERIFY(!menuItem("laterAction")->isEnabled());
    QVERIFY(same());

    // Today fetches first: the item is off while the button is.
    archive->setFault(QStringLiteral("/HpImageArchive.aspx"),
                      {FakeArchive::FaultKind::DelayHeaders, 200, 500, 0, {}});
    QSignalSpy finished(&interface->controller(), &StatusBarViewController::fetchFinished);
    menuItem("todayAction")->trigger();
    QTRY_VERIFY(!button("todayButton")->isEnabled());
    QVERIFY(!menuItem("todayAction")->isEnabled());
    QVERIFY(same());
    // The start-up's pass may end first; the Today action's own report is the one to wait for.
    const auto todayEnded = [&finished] {
        for (const QList<QVariant> &signal : std::as_const(finished)) {
            if (!signal.first().value<FetchReport>().downloadPass)
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(todayEnded(), 15000);
    QVERIFY(menuItem("todayAction")->isEnabled());
    QVERIFY(same());
}

void PopoverCommandsTest::theMenuRunsThePopoversCommands()
{
    QMenu *menu = interface->commands().menu();
    // The tray shows this menu on the icon.
    QCOMPARE(interface->delegate().statusBarView()->item()->contextMenu(), menu);
    QStringList titles;
    const QList<QAction *> items = menu->actions();
    for (const QAction *item : items)
        titles.append(item->isSeparator() ? QStringLiteral("-") : item->text());
    QCOMPARE(titles,
             QStringList({"Today", "Earlier day", "Later day", "Favourite", "Hide this day", "-",
                          "All pictures…", "Open picture folder", "Preferences…", "-", "Quit"}));

    menuItem("openFolderAction")->trigger();
    QCOMPARE(fixture->workspace.openedFiles, QStringList{folder});
    menuItem("preferencesAction")->trigger();
    QVERIFY(interface->controller().preferencesWindow());
    QVERIFY(interface->controller().preferencesWindow()->window()->isVisible());
    interface->controller().preferencesWindow()->window()->close();
    // Quit is the popover's own quit action; ending the test's event loop is not looked at.
}

void PopoverCommandsTest::keysStepDaysInThePopover()
{
    Popover &popover = interface->popover();
    popover.showRelativeToRect(QRect(600, 0, 20, 20));
    QVERIFY(QTest::qWaitForWindowActive(&popover));
    const auto press = [&popover](Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &popover, key);
    };

    press(Qt::Key_Right);
    QCOMPARE(shownDate(), DateText::fromDate(latest));
    QTRY_VERIFY(interface->controller().pictureManager().wallpaperApplier().isIdle());
    const qsizetype applied = backend->calls.size();
    press(Qt::Key_Right); // nothing later
    QTRY_VERIFY(interface->controller().pictureManager().wallpaperApplier().isIdle());
    QCOMPARE(backend->calls.size(), applied);
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    QCOMPARE(shownDate(), DateText::fromDate(earliest));
    press(Qt::Key_Left); // nothing earlier
    QCOMPARE(shownDate(), DateText::fromDate(earliest));

    // Home is the Today button: it asks the archive for today and tomorrow's entry.
    QSignalSpy finished(&interface->controller(), &StatusBarViewController::fetchFinished);
    press(Qt::Key_Home);
    QVERIFY(finished.wait(15000));
    QVERIFY(!finished.first().first().value<FetchReport>().downloadPass);
    QCOMPARE(archive->requestsFor(QStringLiteral("/HpImageArchive.aspx")).size(), 2);
}

LUMIVALE_TEST_MAIN_WITH(QApplication, PopoverCommandsTest)

#include "tst_popovercommands.moc"
