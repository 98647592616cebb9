// The popover's controller with the real plain-X11 backend whose tool is slow. xwallpaper needs
// an X server, which this offscreen suite has not, so a stand-in script takes its place on
// PATH: it logs each call and takes 2 s, as a desktop tool busy with a large picture may.
#include "BingPictureManager.h"
#include "ControllerFixture.h"
#include "DateText.h"
#include "SharedPreferences.h"
#include "StatusBarViewController.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TestPictures.h"
#include "x11/X11WallpaperBackend.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <csignal>
#include <memory>

namespace {

struct ToolCall
{
    QString event; // "start" or "end"
    QString arguments;
};

} // namespace

class SlowDesktopToolTest : public QObject, protected ControllerFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void jumpsDoNotWaitForTheTool();
    void quittingEndsTheRunningTool();

private:
    QList<ToolCall> toolCalls() const;
    QString picture(const QString &date) const;
    void endLeftoverSleeps();

    QTemporaryDir tools;
    QByteArray savedPath;
    std::unique_ptr<X11WallpaperBackend> x11Backend;
    std::unique_ptr<StatusBarViewController> controller;
    std::unique_ptr<QWidget> view;
    QLabel *date = nullptr;
    const QStringList days{QStringLiteral("2025-04-01"), QStringLiteral("2025-04-02"),
                           QStringLiteral("2025-04-03")};
};

void SlowDesktopToolTest::initTestCase()
{
    QVERIFY(tools.isValid());
    resetFixture();
    QFile script(tools.filePath(QStringLiteral("xwallpaper")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n"
                 "echo \"start $*\" >> '" +
                 QFile::encodeName(tools.filePath(QStringLiteral("log"))) +
                 "'\n"
                 "sleep 2 &\n"
                 "echo $! >> '" +
                 QFile::encodeName(tools.filePath(QStringLiteral("sleeps"))) +
                 "'\n"
                 "wait\n"
                 "echo \"end $*\" >> '" +
                 QFile::encodeName(tools.filePath(QStringLiteral("log"))) + "'\n");
    script.close();
    QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ExeOwner));
    savedPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(tools.path()) + ':' + savedPath);
    for (const QString &day : days)
        writeFile(picture(day), TestPictures::solid(Qt::darkGreen, {320, 180}));
}

void SlowDesktopToolTest::init()
{
    QFile::remove(tools.filePath(QStringLiteral("log")));
    SharedPreferences::removeAllPreferences();
    SharedPreferences::setString(SharedPreferences::Key::downloadedImagesStoragePath,
                                 folder.path());
    x11Backend = std::make_unique<X11WallpaperBackend>(X11WallpaperBackend::Setter::Xwallpaper);
    controller = std::make_unique<StatusBarViewController>(services(nullptr, x11Backend.get()));
    view = std::make_unique<QWidget>();
    date = new QLabel(view.get());
    controller->setDateTextField(date);
    controller->setPreviousDayButton(new QPushButton(view.get()));
    controller->setNextDayButton(new QPushButton(view.get()));
    controller->setWallpaperInfoButton(new QPushButton(view.get()));
}

void SlowDesktopToolTest::cleanup()
{
    controller.reset();
    view.reset();
    x11Backend.reset();
    endLeftoverSleeps();
    SharedPreferences::removeAllPreferences();
}

void SlowDesktopToolTest::cleanupTestCase()
{
    endFixture();
    qputenv("PATH", savedPath);
}

QList<ToolCall> SlowDesktopToolTest::toolCalls() const
{
    QList<ToolCall> calls;
    QFile log(tools.filePath(QStringLiteral("log")));
    if (!log.open(QIODevice::ReadOnly))
        return calls;
    const QStringList lines =
        QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines)
        calls.append({line.section(QLatin1Char(' '), 0, 0), line.section(QLatin1Char(' '), 1)});
    return calls;
}

QString SlowDesktopToolTest::picture(const QString &day) const
{
    return BingPictureManager::imageFilePath(folder.path(), day, QString());
}

// A killed stand-in leaves its sleep behind; nothing the test started outlives it.
void SlowDesktopToolTest::endLeftoverSleeps()
{
    QFile sleeps(tools.filePath(QStringLiteral("sleeps")));
    if (!sleeps.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray &pid : sleeps.readAll().split('\n')) {
        if (const int number = pid.toInt(); number > 0)
            ::kill(number, SIGTERM);
    }
    sleeps.close();
    sleeps.remove();
}

void SlowDesktopToolTest::jumpsDoNotWaitForTheTool()
{
    const WallpaperApplier &applier = controller->pictureManager().wallpaperApplier();
    QVERIFY(controller->jumpToDate(days.at(0)));
    QTRY_COMPARE(toolCalls().size(), 1);

    // Two more days while the tool still works on the first: the popover follows at once.
    QVERIFY(controller->jumpToDate(days.at(1)));
    QCOMPARE(date->text(), days.at(1));
    QVERIFY(controller->jumpToDate(days.at(2)));
    QCOMPARE(date->text(), days.at(2));
    QCOMPARE(toolCalls().size(), 1);
    QVERIFY(!applier.isIdle());

    QTRY_VERIFY_WITH_TIMEOUT(applier.isIdle(), 15000);
    // The first day, then the last; the second was dropped while it waited.
    const QList<ToolCall> calls = toolCalls();
    QCOMPARE(calls.size(), 4);
    QCOMPARE(calls.at(0).event, QStringLiteral("start"));
    QVERIFY(calls.at(0).arguments.endsWith(picture(days.at(0))));
    QCOMPARE(calls.at(1).event, QStringLiteral("end"));
    QCOMPARE(calls.at(2).event, QStringLiteral("start"));
    QCOMPARE(calls.at(3).event, QStringLiteral("end"));
    QVERIFY2(calls.at(3).arguments.endsWith(picture(days.at(2))),
             qPrintable(calls.at(3).arguments));
    for (const ToolCall &call : calls)
        QVERIFY(!call.arguments.contains(picture(days.at(1))));
}

void SlowDesktopToolTest::quittingEndsTheRunningTool()
{
    QVERIFY(controller->jumpToDate(days.at(0)));
    QTRY_COMPARE(toolCalls().size(), 1);
    QVERIFY(controller->jumpToDate(days.at(1)));

    // As the application ends: the tool is stopped, and the waiting day never starts.
    controller.reset();
    const QList<ToolCall> calls = toolCalls();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().event, QStringLiteral("start"));
}

LUMIVALE_TEST_MAIN_WITH(QApplication, SlowDesktopToolTest)
#include "tst_slowdesktoptool.moc"
