// Where the popover goes: under the icon, above it near the bottom, always on the screen.
#include "Popover.h"
#include "TestMain.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QSignalSpy>

class PopoverTest : public QObject
{
    Q_OBJECT

private slots:
    void placement_data();
    void placement();
    void escapeAsksToClose();
    void staysHangingWhenItsContentGrows();
};

void PopoverTest::placement_data()
{
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("expected");

    const QRect screen(0, 28, 1280, 996); // a panel 28 px high along the top
    QTest::newRow("top right icon, kept on screen")
        << QRect(1257, 1, 22, 26) << screen << QPoint(1280 - 4 - 360, 28 + 4);
    QTest::newRow("top middle icon, centred below")
        << QRect(630, 1, 22, 26) << screen << QPoint(640 - 180, 28 + 4);
    const QRect bottomPanel(0, 0, 1280, 990);
    QTest::newRow("bottom panel, above the icon")
        << QRect(100, 994, 24, 24) << bottomPanel << QPoint(4, 990 - 4 - 330);
    QTest::newRow("second screen")
        << QRect(2500, 2, 20, 20) << QRect(1280, 0, 1280, 1024) << QPoint(2560 - 4 - 360, 26);
    QTest::newRow("pointer at a left edge (no geometry)")
        << QRect(QPoint(0, 10), QSize(1, 1)) << QRect(0, 0, 1920, 1080) << QPoint(4, 15);
}

void PopoverTest::placement()
{
    QFETCH(QRect, anchor);
    QFETCH(QRect, available);
    QFETCH(QPoint, expected);
    const QSize size(360, 330);
    const QPoint at = Popover::placement(anchor, size, available);
    QCOMPARE(at, expected);
    QVERIFY(available.contains(QRect(at, size)));
}

void PopoverTest::escapeAsksToClose()
{
    Popover popover;
    QSignalSpy closeRequested(&popover, &Popover::closeRequested);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&popover, &escape);
    QCOMPARE(closeRequested.size(), 1);
}

// Content that grows while the popover is shown (a description arriving, the welcome row going)
// resizes it; it stays hanging from the icon instead of wherever a window manager puts it.
void PopoverTest::staysHangingWhenItsContentGrows()
{
    Popover popover;
    auto *content = new QWidget;
    content->setFixedSize(300, 200);
    popover.setContentView(content);
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    // An icon at the bottom right: the popover sits above it, its bottom edge fixed.
    const QRect anchor(screen.right() - 30, screen.bottom() - 20, 20, 20);
    popover.showRelativeToRect(anchor);
    QVERIFY(popover.isVisible());
    const int bottom = popover.geometry().bottom();

    content->setFixedSize(300, 260);
    QTRY_COMPARE(popover.height(), 262);
    QCOMPARE(popover.geometry().bottom(), bottom);
    QCOMPARE(popover.pos(), Popover::placement(anchor, popover.size(), screen));
}

LUMIVALE_TEST_MAIN_WITH(QApplication, PopoverTest)

#include "tst_popover.moc"
