// The built application under Wayland: sway headless with waybar as the tray (a
// StatusNotifierItem host and watcher on the session bus). The icon's menu is read from the
// bus as waybar reads it (the item's Menu and the dbusmenu layout), the popover is opened as
// waybar's left click does (the item's Activate), and sway's tree and grim's pixels tell how
// the popover stands on the output. The loopback archive runs in this process.
#include "ApplicationProcess.h"
#include "DateText.h"
#include "DesktopPixels.h"
#include "FakeArchive.h"
#include "TestMain.h"
#include "TestPictures.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <optional>

namespace {

const QColor todayColour(200, 40, 150);

struct MenuEntry
{
    QString label;
    bool enabled = true;
    bool separator = false;
};

QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return process.readAllStandardOutput();
}

QVariant busProperty(const QString &service, const QString &path, const QString &interface,
                     const QString &name)
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        service, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << interface << name;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(get);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().first().value<QDBusVariant>().variant();
}

// "service/path" of the items the watcher knows.
QStringList registeredItems()
{
    const QVariant items = busProperty(QStringLiteral("org.kde.StatusNotifierWatcher"),
                                       QStringLiteral("/StatusNotifierWatcher"),
                                       QStringLiteral("org.kde.StatusNotifierWatcher"),
                                       QStringLiteral("RegisteredStatusNotifierItems"));
    return items.toStringList();
}

// The entries under one node of a dbusmenu layout, (ia{sv}av).
QList<MenuEntry> entriesOf(const QDBusArgument &layout)
{
    QList<MenuEntry> entries;
    int id = 0;
    QVariantMap properties;
    layout.beginStructure();
    layout >> id >> properties;
    layout.beginArray();
    while (!layout.atEnd()) {
        QDBusVariant child;
        layout >> child;
        const QDBusArgument node = child.variant().value<QDBusArgument>();
        int childId = 0;
        QVariantMap childProperties;
        node.beginStructure();
        node >> childId >> childProperties;
        node.endStructure();
        entries.append({childProperties.value(QStringLiteral("label")).toString(),
                        childProperties.value(QStringLiteral("enabled"), true).toBool(),
                        childProperties.value(QStringLiteral("type")).toString() ==
                            QLatin1String("separator")});
    }
    layout.endArray();
    layout.endStructure();
    return entries;
}

struct Node
{
    QRect rect;
    QString border;
    int decorationHeight = 0;
    bool floating = false;
    QRect output;
    bool focused = false;
};

// The application's window in sway's tree.
std::optional<Node> popoverInTree()
{
    std::optional<Node> found;
    const std::function<void(const QJsonObject &, QRect, bool)> walk =
        [&](const QJsonObject &node, QRect output, bool floating) {
            const auto rectOf = [](const QJsonObject &rect) {
                return QRect(rect.value(u"x").toInt(), rect.value(u"y").toInt(),
                             rect.value(u"width").toInt(), rect.value(u"height").toInt());
            };
            if (node.value(u"type").toString() == u"output")
                output = rectOf(node.value(u"rect").toObject());
            if (node.value(u"app_id").toString() == u"org.lumivale.Lumivale" &&
                node.value(u"visible").toBool())
                found = Node{rectOf(node.value(u"rect").toObject()),
                             node.value(u"border").toString(),
                             node.value(u"deco_rect").toObject().value(u"height").toInt(),
                             floating || node.value(u"type").toString() == u"floating_con",
                             output,
                             node.value(u"focused").toBool()};
            for (const QJsonValue &child : node.value(u"nodes").toArray())
                walk(child.toObject(), output, false);
            for (const QJsonValue &child : node.value(u"floating_nodes").toArray())
                walk(child.toObject(), output, true);
        };
    walk(QJsonDocument::fromJson(
             run(QStringLiteral("swaymsg"), {QStringLiteral("-t"), QStringLiteral("get_tree")}))
             .object(),
         {}, false);
    return found;
}

} // namespace

class WaybarTrayTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void theIconIsInWaybarWithItsMenu();
    void thePopoverFloatsOnTheOutput();
    void activationLeavesThePopoverInPlace();

private:
    void activate();
    // A second start of the program, run to its end.
    void startAgain();

    FakeArchive archive;
    QProcess application;
    QString itemService;
    QString itemPath;
};

void WaybarTrayTest::initTestCase()
{
    QVERIFY2(TestEnvironment::inPreparedSession() &&
                 qEnvironmentVariable("LUMIVALE_SESSION_KIND") == u"waybar",
             "run inside tests/desktop/harness/run-session waybar");
    QVERIFY(archive.listen());
    const QDate today = DateText::today();
    archive.setDays({{today.toString(QStringLiteral("yyyyMMdd")),
                      QStringLiteral("Magenta sky, Testland (© Lumivale tests)"),
                      QStringLiteral("/search?q=magenta"), QStringLiteral("/today.jpg")}});
    archive.setResource(QStringLiteral("/today.jpg"), TestPictures::solid(todayColour, {640, 400}));

    QVERIFY(registeredItems().isEmpty());
    ApplicationProcess::start(application, QStringLiteral(LUMIVALE_APPLICATION), archive.origin());
    QVERIFY(application.waitForStarted());
    // The first start fetches today; the popover shows it once it is there.
    QTRY_VERIFY_WITH_TIMEOUT(
        QFile::exists(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) +
                      QStringLiteral("/Lumivale/") + DateText::fromDate(today) +
                      QStringLiteral(".jpg")),
        15000);
    QTRY_VERIFY_WITH_TIMEOUT(!registeredItems().isEmpty(), 10000);
    const QString item = registeredItems().first();
    itemService = item.section(QLatin1Char('/'), 0, 0);
    itemPath = QLatin1Char('/') + item.section(QLatin1Char('/'), 1);
}

void WaybarTrayTest::cleanupTestCase()
{
    ApplicationProcess::end(application);
}

// What waybar does on a left click on the icon.
void WaybarTrayTest::activate()
{
    QDBusMessage call = QDBusMessage::createMethodCall(itemService, itemPath,
                                                       QStringLiteral("org.kde.StatusNotifierItem"),
                                                       QStringLiteral("Activate"));
    call << 1000 << 15;
    QCOMPARE(QDBusConnection::sessionBus().call(call).type(), QDBusMessage::ReplyMessage);
}

void WaybarTrayTest::theIconIsInWaybarWithItsMenu()
{
    // waybar draws the icon at the right end of its bar on each output.
    QImage bar;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            bar = DesktopPixels::grab().copy(QRect(1024 - 60, 0, 60, 30));
            for (int x = 0; x < bar.width(); ++x)
                if (bar.pixelColor(x, 15).saturation() > 80)
                    return true;
            return false;
        }(),
        10000);

    const QVariant menu =
        busProperty(itemService, itemPath, QStringLiteral("org.kde.StatusNotifierItem"),
                    QStringLiteral("Menu"));
    const QString menuPath = menu.value<QDBusObjectPath>().path();
    QVERIFY2(!menuPath.isEmpty() && menuPath != u"/NO_DBUSMENU", qPrintable(menuPath));
    const auto menuEntries = [&] {
        QDBusMessage layout = QDBusMessage::createMethodCall(
            itemService, menuPath, QStringLiteral("com.canonical.dbusmenu"),
            QStringLiteral("GetLayout"));
        layout << 0 << -1 << QStringList();
        const QDBusMessage reply = QDBusConnection::sessionBus().call(layout);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2)
            return QList<MenuEntry>();
        return entriesOf(reply.arguments().at(1).value<QDBusArgument>());
    };
    // Today is off while the first start's Today action fetches, then on again.
    QTRY_VERIFY_WITH_TIMEOUT(!menuEntries().isEmpty() && menuEntries().first().enabled, 10000);
    const QList<MenuEntry> entries = menuEntries();
    QStringList labels;
    for (const MenuEntry &entry : entries)
        labels.append(entry.separator ? QStringLiteral("-") : entry.label);
    QCOMPARE(labels,
             QStringList({"Today", "Earlier day", "Later day", "Favourite", "Hide this day", "-",
                          "All pictures…", "Open picture folder", "Preferences…", "-", "Quit"}));
    // One day stored: nothing before or after it, as on the popover's buttons; it can be
    // marked.
    QVERIFY(!entries.at(1).enabled);
    QVERIFY(!entries.at(2).enabled);
    QVERIFY(entries.at(3).enabled);
    QVERIFY(entries.at(4).enabled);
    QVERIFY(entries.at(6).enabled);
    QVERIFY(entries.at(8).enabled);
}

// Fixed in size, the popover floats: no tiled window filling the output, no title bar, and
// its picture shows.
void WaybarTrayTest::thePopoverFloatsOnTheOutput()
{
    QVERIFY(!popoverInTree());
    activate();
    QTRY_VERIFY_WITH_TIMEOUT(popoverInTree().has_value(), 5000);
    const Node popover = *popoverInTree();
    QVERIFY(popover.floating);
    QVERIFY2(popover.border != u"normal" && popover.decorationHeight == 0,
             qPrintable(popover.border));
    QVERIFY2(
        popover.rect.width() < popover.output.width() / 2 &&
            popover.rect.height() < popover.output.height(),
        qPrintable(QStringLiteral("%1x%2").arg(popover.rect.width()).arg(popover.rect.height())));
    QVERIFY(popover.output.contains(popover.rect));

    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            // The picture fills a good part of the popover.
            return DesktopPixels::fillsAFifth(DesktopPixels::grab().copy(popover.rect),
                                              todayColour);
        }(),
        5000);

    // A second click closes it.
    activate();
    QTRY_VERIFY_WITH_TIMEOUT(!popoverInTree().has_value(), 5000);
}

void WaybarTrayTest::startAgain()
{
    QProcess second;
    ApplicationProcess::start(second, QStringLiteral(LUMIVALE_APPLICATION), archive.origin());
    QVERIFY(second.waitForStarted());
    QVERIFY(QTest::qWaitFor([&second] { return second.state() == QProcess::NotRunning; }, 15000));
    QCOMPARE(second.exitCode(), 0);
}

// A second start while the popover is open leaves it where sway floats it, with the focus;
// while it is closed, it opens at the same place every time.
void WaybarTrayTest::activationLeavesThePopoverInPlace()
{
    QVERIFY(!popoverInTree());
    activate();
    QTRY_VERIFY_WITH_TIMEOUT(popoverInTree().has_value() && popoverInTree()->focused, 5000);
    const QRect opened = popoverInTree()->rect;
    qInfo("opened at %d,%d", opened.x(), opened.y());
    for (int start = 1; start <= 3; ++start) {
        startAgain();
        QTest::qWait(300);
        const auto now = popoverInTree();
        QVERIFY(now);
        qInfo("after second start %d while open: %d,%d", start, now->rect.x(), now->rect.y());
        QCOMPARE(now->rect, opened);
        QVERIFY(now->focused);
    }
    for (int start = 1; start <= 3; ++start) {
        activate();
        QTRY_VERIFY_WITH_TIMEOUT(!popoverInTree().has_value(), 5000);
        startAgain();
        QTRY_VERIFY_WITH_TIMEOUT(popoverInTree().has_value(), 5000);
        qInfo("after second start %d while closed: %d,%d", start, popoverInTree()->rect.x(),
              popoverInTree()->rect.y());
        QCOMPARE(popoverInTree()->rect, opened);
    }
    activate();
    QTRY_VERIFY_WITH_TIMEOUT(!popoverInTree().has_value(), 5000);
}

LUMIVALE_GUI_TEST_MAIN(WaybarTrayTest)

#include "tst_waybartray.moc"
