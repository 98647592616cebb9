// The attached screens in device pixels, from real screens of the offscreen platform: a doubled
// HiDPI screen beside one at 125 % (tests/fixtures/screens/hidpi-pair.json).
#include "AttachedScreens.h"
#include "TestMain.h"

#include <QScreen>

class AttachedScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void sizesAreInDevicePixels()
    {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QCOMPARE(QGuiApplication::screens().first()->devicePixelRatio(), 2.0);
        QCOMPARE(AttachedScreens::devicePixelSizes(), (QList<QSize>{{2560, 1440}, {2400, 1350}}));
    }
};

LUMIVALE_GUI_TEST_MAIN(AttachedScreensTest)
#include "tst_attachedscreens.moc"
