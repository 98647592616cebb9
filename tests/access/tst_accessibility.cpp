// The built application as a screen reader meets it: a tray session (Xvfb, openbox, trayer)
// with the real accessibility bus, read and driven through AT-SPI by atspi-driver (Python,
// pyatspi) and, where a person would use the mouse or the keyboard, by xdotool. The loopback
// archive runs in this process; the storage folder holds older days beside the archive's.
#include "ApplicationProcess.h"
#include "DateText.h"
#include "DesktopPixels.h"
#include "FakeArchive.h"
#include "SharedPreferences.h"
#include "StoredDayFiles.h"
#include "TestMain.h"
#include "TestPictures.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

#include <optional>

using Key = SharedPreferences::Key;

namespace {

// The stored day far beyond the day steps' reach, in a colour no other day has.
constexpr int farDaysBack = 500;
const QColor farColour(250, 210, 0);
const QString farTitle = QStringLiteral("Yellow fields under a yellow sky");

struct Control
{
    QString window;
    QString role;
    QString name;
    QString description;
    QStringList states;
    QStringList actions;
    QRect extents;

    bool showing() const { return states.contains(QLatin1String("showing")); }
};

QString run(const QString &program, const QStringList &arguments, int *status = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    if (status)
        *status = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QList<Control> tree()
{
    QList<Control> controls;
    const QJsonArray nodes =
        QJsonDocument::fromJson(
            run(QStringLiteral(LUMIVALE_ATSPI_DRIVER), {QStringLiteral("tree")}).toUtf8())
            .array();
    for (const QJsonValue &value : nodes) {
        const QJsonObject node = value.toObject();
        const QJsonArray box = node.value(u"extents").toArray();
        Control control{
            node.value(u"window").toString(),
            node.value(u"role").toString(),
            node.value(u"name").toString(),
            node.value(u"description").toString(),
            {},
            {},
            QRect(box.at(0).toInt(), box.at(1).toInt(), box.at(2).toInt(), box.at(3).toInt())};
        for (const QJsonValue &state : node.value(u"states").toArray())
            control.states.append(state.toString());
        for (const QJsonValue &action : node.value(u"actions").toArray())
            control.actions.append(action.toString());
        controls.append(control);
    }
    return controls;
}

// Waits (up to ten seconds) until a control with `role` and `name` is shown; where it is.
std::optional<QRect> shown(const QString &role, const QString &name)
{
    int status = -1;
    const QJsonArray box =
        QJsonDocument::fromJson(run(QStringLiteral(LUMIVALE_ATSPI_DRIVER),
                                    {QStringLiteral("wait"), role, name}, &status)
                                    .toUtf8())
            .array();
    if (status != 0)
        return std::nullopt;
    return QRect(box.at(0).toInt(), box.at(1).toInt(), box.at(2).toInt(), box.at(3).toInt());
}

// Waits (up to ten seconds) until no such control is shown.
bool gone(const QString &role, const QString &name)
{
    int status = -1;
    run(QStringLiteral(LUMIVALE_ATSPI_DRIVER),
        {QStringLiteral("wait"), role, name, QStringLiteral("gone")}, &status);
    return status == 0;
}

// Runs an accessibility action, as an assistive tool does; true when it ran.
bool act(const QString &role, const QString &name, const QString &action)
{
    int status = -1;
    run(QStringLiteral(LUMIVALE_ATSPI_DRIVER), {QStringLiteral("act"), role, name, action},
        &status);
    return status == 0;
}

// Selects a control, shown or not, as an assistive tool does; true when it was selected.
bool select(const QString &role, const QString &name)
{
    int status = -1;
    run(QStringLiteral(LUMIVALE_ATSPI_DRIVER), {QStringLiteral("select"), role, name}, &status);
    return status == 0;
}

// The first of `controls` with `role` and `name`, shown or not.
std::optional<Control> find(const QList<Control> &controls, const QString &role,
                            const QString &name)
{
    for (const Control &control : controls)
        if (control.role == role && control.name == name)
            return control;
    return std::nullopt;
}

std::optional<QRect> geometryOf(const QString &id)
{
    QRect rect;
    const QStringList lines = run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"),
                                                              QStringLiteral("--shell"), id})
                                  .split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const int value = line.section(QLatin1Char('='), 1).toInt();
        if (line.startsWith(QLatin1String("X=")))
            rect.moveLeft(value);
        else if (line.startsWith(QLatin1String("Y=")))
            rect.moveTop(value);
        else if (line.startsWith(QLatin1String("WIDTH=")))
            rect.setWidth(value);
        else if (line.startsWith(QLatin1String("HEIGHT=")))
            rect.setHeight(value);
    }
    return rect.isEmpty() ? std::nullopt : std::optional(rect);
}

// The application's mapped window named `name` (the popover carries the application's name),
// at least `minimumWidth` wide.
std::optional<QRect> window(const QString &name, int minimumWidth = 200)
{
    const QStringList ids =
        run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--classname"), QStringLiteral("Lumivale")})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &id : ids) {
        const auto rect = geometryOf(id);
        if (rect && rect->width() >= minimumWidth &&
            run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), id}).trimmed() == name)
            return rect;
    }
    return std::nullopt;
}

QStringList visibleWindowIds()
{
    return run(QStringLiteral("xdotool"),
               {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                QStringLiteral("--classname"), QStringLiteral("Lumivale")})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

std::optional<QRect> popover()
{
    return window(QStringLiteral("Lumivale"));
}

std::optional<QRect> preferences()
{
    return window(QStringLiteral("Lumivale Preferences"));
}

std::optional<QRect> gallery()
{
    return window(QStringLiteral("Lumivale — All Pictures"));
}

std::optional<QRect> trayIcon()
{
    const QStringList ids =
        run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--classname"), QStringLiteral("Lumivale")})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &id : ids)
        if (const auto rect = geometryOf(id); rect && rect->width() <= 64 && rect->top() < 28)
            return rect;
    return std::nullopt;
}

void clickAt(QPoint point)
{
    run(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y()),
         QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("sleep"),
         QStringLiteral("0.08"), QStringLiteral("mouseup"), QStringLiteral("1")});
}

// Presses the keys named in `keys` (separated by spaces) one after the other.
void key(const QString &keys)
{
    run(QStringLiteral("xdotool"),
        QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("80")} +
            keys.split(QLatin1Char(' ')));
}

QVariant stored(const QString &key)
{
    const QSettings file(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                             QStringLiteral("/Lumivale/Lumivale.conf"),
                         QSettings::IniFormat);
    return file.value(key);
}

// Roles of what holds controls rather than being one.
bool isContainer(const QString &role)
{
    static const QStringList containers{"filler", "panel",  "tool bar",    "frame",
                                        "window", "dialog", "application", "alert"};
    return containers.contains(role);
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyControlOfThePopoverIsNamed();
    void theGalleryShowsADayBeyondTheStepsReach();
    void theGeneralPaneIsNamedAndEveryBoxStores();
    void thePicturesPaneIsReachedByKeyboardAndStores();
    void resetShowsChooseARegion();
    void thePopoverClosesAfterThePreferencesWindow_data();
    void thePopoverClosesAfterThePreferencesWindow();

private:
    void openPopover();
    void openPreferences();
    void checkNames(const QString &window, const QStringList &expected);
    void toggleAndCheck(const QString &name, const QString &key);

    FakeArchive archive;
    QProcess application;
    QString description;
};

void AccessibilityTest::initTestCase()
{
    QVERIFY2(TestEnvironment::inPreparedSession(),
             "run inside tests/desktop/harness/run-session access");
    QCOMPARE(qEnvironmentVariable("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    QVERIFY(archive.listen());
    const QDate today = DateText::today();
    QList<FakeArchive::Day> days;
    for (int back = 0; back < 3; ++back) {
        const QDate day = today.addDays(-back);
        days.append({day.toString(QStringLiteral("yyyyMMdd")),
                     QStringLiteral("Sun & Moon %1, Testland (© Lumivale tests)").arg(back),
                     QStringLiteral("/search?q=%1").arg(back),
                     QStringLiteral("/day%1.jpg").arg(back)});
        archive.setResource(QStringLiteral("/day%1.jpg").arg(back),
                            TestPictures::solid(QColor::fromHsv(back * 90, 200, 200), {640, 360}));
    }
    archive.setDays(days);
    description = QStringLiteral("Sun & Moon 0\n Testland \n© Lumivale tests");
    // The storage folder (the first start's, with no region yet) holds a month of older days
    // and the far day, as the store leaves them: enough that the far day's cell lies below the
    // gallery's first rows.
    const QString storage = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) +
                            QStringLiteral("/Lumivale");
    QVERIFY(!StoredDayFiles::writeDays(storage, QString(), today.addDays(-3), 30).isEmpty());
    QVERIFY(StoredDayFiles::write(storage, QString(),
                                  {today.addDays(-farDaysBack), farTitle,
                                   QStringLiteral("Yellow fields, Testland (© Lumivale tests)"),
                                   QStringLiteral("/search?q=far"),
                                   TestPictures::solid(farColour, {640, 360})}));

    ApplicationProcess::start(application, QStringLiteral(LUMIVALE_APPLICATION), archive.origin());
    QVERIFY(application.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(trayIcon().has_value(), 10000);
    // A first start opens the popover by itself, a moment after the icon has docked; a click
    // on the icon before it is seen open would close it again as it comes.
    QTRY_VERIFY_WITH_TIMEOUT(popover().has_value(), 10000);
    // The first start shows today once it is fetched.
    QTRY_VERIFY_WITH_TIMEOUT(
        stored(Key::currentSelectedImageDate).toString() == DateText::fromDate(today), 15000);
}

void AccessibilityTest::cleanupTestCase()
{
    ApplicationProcess::end(application);
}

void AccessibilityTest::openPopover()
{
    if (!popover()) {
        const auto icon = trayIcon();
        QVERIFY(icon);
        clickAt(icon->center());
    }
    QTRY_VERIFY_WITH_TIMEOUT(popover().has_value(), 5000);
    // A shown popover has its controls on the bus.
    QVERIFY(shown(QStringLiteral("push button"), QStringLiteral("Earlier day")));
}

void AccessibilityTest::openPreferences()
{
    if (preferences())
        return;
    openPopover();
    // Where a person clicks: the control's place on the screen, as the bus tells it.
    const auto button = shown(QStringLiteral("push button"), QStringLiteral("Preferences…"));
    QVERIFY(button);
    clickAt(button->center());
    QTRY_VERIFY_WITH_TIMEOUT(preferences().has_value(), 5000);
    QVERIFY(shown(QStringLiteral("check box"), QStringLiteral("Launch Lumivale at login")));
}

// Every control shown in `window` has a name, and the buttons and boxes tell what they do;
// `expected` are names that must be among them.
void AccessibilityTest::checkNames(const QString &windowName, const QStringList &expected)
{
    QStringList names;
    for (const Control &control : tree()) {
        if (control.window != windowName || !control.showing() || isContainer(control.role))
            continue;
        QVERIFY2(!control.name.trimmed().isEmpty(),
                 qPrintable(QStringLiteral("a %1 without a name").arg(control.role)));
        if (control.role == u"push button" || control.role == u"check box")
            QVERIFY2(!control.description.trimmed().isEmpty(),
                     qPrintable(QStringLiteral("%1 \"%2\" says nothing of what it does")
                                    .arg(control.role, control.name)));
        names.append(control.name);
    }
    for (const QString &name : expected)
        QVERIFY2(names.contains(name), qPrintable(name));
}

void AccessibilityTest::everyControlOfThePopoverIsNamed()
{
    openPopover();
    checkNames(QStringLiteral("Lumivale"),
               {QStringLiteral("Earlier day"), QStringLiteral("Later day"),
                QStringLiteral("Open picture folder"), QStringLiteral("Preferences…"),
                QStringLiteral("Quit"), QStringLiteral("Today !"),
                DateText::fromDate(DateText::today())});
    // The picture and the description read as the day's text, '&' and all.
    QVERIFY(shown(QStringLiteral("image"), description));
    QVERIFY(shown(QStringLiteral("push button"), description));
}

// The gallery reaches every stored day: the far day's cell, found by its name below the window's
// first rows and selected as a screen reader selects it (the grid has no AT-SPI selection
// interface in this Qt: the cell's Toggle action), comes into view as the day the actions are
// for, and Enter shows it on the desktop and in the popover.
void AccessibilityTest::theGalleryShowsADayBeyondTheStepsReach()
{
    const QDate far = DateText::today().addDays(-farDaysBack);
    const QString cell = DateText::fromDate(far) + QStringLiteral(", ") + farTitle;
    openPopover();
    QVERIFY(act(QStringLiteral("push button"), QStringLiteral("All pictures"),
                QStringLiteral("Press")));
    QTRY_VERIFY_WITH_TIMEOUT(gallery().has_value(), 5000);
    QVERIFY(shown(QStringLiteral("list"), QStringLiteral("Stored days")));
    const auto before = find(tree(), QStringLiteral("list item"), cell);
    QVERIFY2(before, qPrintable(cell));
    QVERIFY(!before->showing());

    QVERIFY(select(QStringLiteral("list item"), cell));
    // It comes into view as the current cell (AT-SPI's "focused"): the one Enter and the
    // buttons act on. The window opened active, with the keyboard in the grid.
    QVERIFY(shown(QStringLiteral("list item"), cell));
    const QList<Control> controls = tree();
    const auto item = find(controls, QStringLiteral("list item"), cell);
    QVERIFY(item && item->states.contains(QLatin1String("selected")) &&
            item->states.contains(QLatin1String("focused")));
    const auto grid = find(controls, QStringLiteral("list"), QStringLiteral("Stored days"));
    QVERIFY(grid && grid->states.contains(QLatin1String("focused")));
    const auto window = find(controls, QStringLiteral("filler"), grid->window);
    QVERIFY(window && window->states.contains(QLatin1String("active")));
    key(QStringLiteral("Return"));
    QVERIFY(shown(QStringLiteral("list item"), cell + QStringLiteral(", shown")));

    key(QStringLiteral("Escape"));
    QTRY_VERIFY_WITH_TIMEOUT(!gallery().has_value(), 5000);
    // The desktop picture is set on the applier's thread; the archive answers from this
    // process meanwhile.
    QTRY_VERIFY_WITH_TIMEOUT(
        DesktopPixels::looksLike(DesktopPixels::grab().pixelColor(640, 512), farColour), 15000);
    QCOMPARE(stored(Key::currentSelectedImageDate).toString(), DateText::fromDate(far));
    if (popover()) {
        const auto icon = trayIcon();
        QVERIFY(icon);
        clickAt(icon->center());
        QTRY_VERIFY_WITH_TIMEOUT(!popover().has_value(), 5000);
    }
    openPopover();
    QVERIFY(shown(QStringLiteral("label"), DateText::fromDate(far)));
}

void AccessibilityTest::toggleAndCheck(const QString &name, const QString &key)
{
    const bool before = stored(key).toBool();
    for (bool on : {!before, before}) {
        QVERIFY2(act(QStringLiteral("check box"), name, QStringLiteral("Toggle")),
                 qPrintable(name));
        QTRY_COMPARE_WITH_TIMEOUT(stored(key).toBool(), on, 5000);
        QVERIFY(stored(key).isValid());
    }
}

// What an assistive tool does to a box (its Toggle action, no click) is stored like a click.
void AccessibilityTest::theGeneralPaneIsNamedAndEveryBoxStores()
{
    openPreferences();
    checkNames(QStringLiteral("Lumivale Preferences"),
               {QStringLiteral("General"), QStringLiteral("Pictures"), QStringLiteral("About"),
                QStringLiteral("Region:"), QStringLiteral("Choose a region"),
                QStringLiteral("Change…"), QStringLiteral("Reset Preferences…")});
    toggleAndCheck(QStringLiteral("Launch Lumivale at login"), Key::willLaunchOnSystemStartup);
    toggleAndCheck(QStringLiteral("Show Lumivale in the task bar and window switcher"),
                   Key::willDisplayIconInDock);
    // The automatic change can be changed while downloads are on.
    QVERIFY(act(QStringLiteral("check box"), QStringLiteral("Download new pictures automatically"),
                QStringLiteral("Toggle")));
    QTRY_VERIFY_WITH_TIMEOUT(stored(Key::willAutoDownloadNewImages).toBool(), 5000);
    toggleAndCheck(QStringLiteral("Change the desktop picture automatically"),
                   Key::willAutoChangeWallpaper);
    toggleAndCheck(QStringLiteral("Download new pictures automatically"),
                   Key::willAutoDownloadNewImages);
}

// Ctrl+Tab in the window goes to the next pane; no mouse is needed.
void AccessibilityTest::thePicturesPaneIsReachedByKeyboardAndStores()
{
    openPreferences();
    const QString box = QStringLiteral("Tell me when a new picture arrives");
    QVERIFY(gone(QStringLiteral("check box"), box));
    key(QStringLiteral("ctrl+Tab"));
    QVERIFY(shown(QStringLiteral("check box"), box));
    checkNames(QStringLiteral("Lumivale Preferences"), {box});
    toggleAndCheck(box, Key::willNotifyNewPicture);
    // The lock-screen box is disabled here: a plain X11 session has no lock-screen picture of its
    // own to set (tst_picturespreferences covers the box where it is enabled).
    toggleAndCheck(QStringLiteral("Download pictures on metered connections"),
                   Key::willDownloadOnMetered);
    key(QStringLiteral("ctrl+shift+Tab"));
    QVERIFY(shown(QStringLiteral("check box"), QStringLiteral("Launch Lumivale at login")));
}

void AccessibilityTest::resetShowsChooseARegion()
{
    openPreferences();
    // The region's menu is no part of the bus in this Qt: the keyboard chooses from it.
    QVERIFY(act(QStringLiteral("push button"), QStringLiteral("Choose a region"),
                QStringLiteral("SetFocus")));
    // No tooltip comes up under a resting pointer to be taken for the menu.
    run(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("1000")});
    key(QStringLiteral("space"));
    // The menu is a window of its own, taller than the popover; the keys go to it once it is
    // there.
    QTRY_VERIFY_WITH_TIMEOUT(
        [] {
            for (const QString &id : visibleWindowIds())
                if (const auto rect = geometryOf(id); rect && rect->height() > 500)
                    return true;
            return false;
        }(),
        5000);
    key(QStringLiteral("Down Down Return"));
    QTRY_VERIFY_WITH_TIMEOUT(!stored(Key::currentSelectedBingRegion).toString().isEmpty(), 5000);
    QVERIFY(gone(QStringLiteral("push button"), QStringLiteral("Choose a region")));

    QVERIFY(act(QStringLiteral("push button"), QStringLiteral("Reset Preferences…"),
                QStringLiteral("Press")));
    QVERIFY(shown(QStringLiteral("push button"), QStringLiteral("Reset")));
    QVERIFY(act(QStringLiteral("push button"), QStringLiteral("Reset"), QStringLiteral("Press")));
    QVERIFY(shown(QStringLiteral("push button"), QStringLiteral("Choose a region")));
    QVERIFY(!stored(Key::currentSelectedBingRegion).isValid());
}

void AccessibilityTest::thePopoverClosesAfterThePreferencesWindow_data()
{
    QTest::addColumn<QString>("closing");
    QTest::newRow("Esc") << QStringLiteral("Escape");
    // What the window's close button does: the window manager asks the window to close.
    QTest::newRow("the window manager's close") << QStringLiteral("alt+F4");
}

// Popover, Preferences…, the preferences window closed, a click on the desktop: the popover
// closes as it does after any click in another application.
void AccessibilityTest::thePopoverClosesAfterThePreferencesWindow()
{
    QFETCH(QString, closing);
    openPreferences();
    QVERIFY(popover());
    key(closing);
    QTRY_VERIFY_WITH_TIMEOUT(!preferences().has_value(), 5000);
    QVERIFY(popover());
    // The popover holds the activation again, so that leaving it is seen.
    QTRY_VERIFY_WITH_TIMEOUT(
        [] {
            for (const Control &control : tree())
                if (control.window == u"Lumivale" && control.role == u"filler" &&
                    control.name == u"Lumivale")
                    return control.states.contains(QLatin1String("active"));
            return false;
        }(),
        5000);

    clickAt(QPoint(60, 980));
    QTRY_VERIFY_WITH_TIMEOUT(!popover().has_value(), 5000);
}

LUMIVALE_GUI_TEST_MAIN(AccessibilityTest)

#include "tst_accessibility.moc"
