// Saves pictures of the preferences window for a look by eye, in a light and a dark palette:
//   preferences_screenshots OUTPUT_FOLDER
// Run it with a private HOME (it sets one up itself) on any Qt platform; under X11 the pictures
// include the window manager's frame. Prints each pane's tab order.
#include "AboutPreferencesViewController.h"
#include "GeneralPreferencesViewController.h"
#include "PreferencesWindowController.h"
#include "RecordingLoginItemService.h"
#include "SharedPreferences.h"
#include "StandInServices.h"
#include "TestEnvironment.h"
#include "WindowActivationPolicy.h"

#include <QApplication>
#include <QEventLoop>
#include <QMenu>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

namespace {

void settle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

QPalette darkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x2d, 0x2d, 0x30));
    palette.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    palette.setColor(QPalette::AlternateBase, QColor(0x2d, 0x2d, 0x30));
    palette.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    palette.setColor(QPalette::Button, QColor(0x3c, 0x3c, 0x40));
    palette.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    palette.setColor(QPalette::Highlight, QColor(0x35, 0x84, 0xe4));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(0x3c, 0x3c, 0x40));
    palette.setColor(QPalette::ToolTipText, QColor(0xee, 0xee, 0xee));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    return palette;
}

bool onX11()
{
    return QGuiApplication::platformName() == u"xcb";
}

// The widget with what lies around it on screen (frame, open menu), or the widget alone
// where there is no screen to read.
void save(QWidget *widget, const QString &file, QWidget *alsoShown = nullptr)
{
    QPixmap picture;
    if (onX11()) {
        QRect area = widget->frameGeometry();
        if (alsoShown)
            area = area.united(alsoShown->frameGeometry());
        picture = widget->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    } else {
        picture = widget->grab();
    }
    picture.save(file);
    std::printf("%s %dx%d\n", qPrintable(file), picture.width(), picture.height());
}

void printTabOrder(const QString &name, QWidget *view)
{
    QStringList chain;
    QWidget *widget = view;
    do {
        widget = widget->nextInFocusChain();
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) &&
            view->isAncestorOf(widget))
            chain.append(widget->objectName());
    } while (widget != view && chain.size() < 30);
    std::printf("tab order %s: %s\n", qPrintable(name),
                qPrintable(chain.join(QStringLiteral(", "))));
}

} // namespace

int main(int argc, char *argv[])
{
    TestEnvironment environment;
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: preferences_screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    SharedPreferences::setBool(SharedPreferences::Key::willAutoDownloadNewImages, true);
    SharedPreferences::setBool(SharedPreferences::Key::willAutoChangeWallpaper, true);
    SharedPreferences::setString(SharedPreferences::Key::currentSelectedBingRegion,
                                 QStringLiteral("DE"));

    WindowActivationPolicy policy(ActivationPolicy::Regular);
    RecordingLoginItemService loginItems;
    RecordingWorkspace workspace;
    std::vector<std::unique_ptr<PreferencePane>> panes;
    panes.push_back(
        std::make_unique<GeneralPreferencesViewController>(policy, loginItems, workspace));
    panes.push_back(std::make_unique<AboutPreferencesViewController>(workspace));
    PreferencesWindowController controller(std::move(panes), QStringLiteral("Lumivale Preferences"),
                                           policy);
    controller.showWindow(nullptr);
    QWidget *window = controller.window();
    window->move(40, 40);

    for (const bool dark : {false, true}) {
        const QString theme = dark ? QStringLiteral("dark") : QStringLiteral("light");
        QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
        controller.selectPane(QStringLiteral("General"));
        settle(400);
        save(window, folder + QStringLiteral("/general-%1.png").arg(theme));
        QWidget *general = controller.selectedPane()->paneView();
        if (!dark)
            printTabOrder(QStringLiteral("General"), general);

        auto *regionMenu = general->findChild<QMenu *>(QStringLiteral("regionSelectMenu"));
        auto *popUp = general->findChild<QPushButton *>(QStringLiteral("regionSelectPopUp"));
        regionMenu->popup(popUp->mapToGlobal(QPoint(0, popUp->height())));
        settle(400);
        if (onX11())
            save(window, folder + QStringLiteral("/region-menu-%1.png").arg(theme), regionMenu);
        else
            save(regionMenu, folder + QStringLiteral("/region-menu-%1.png").arg(theme));
        regionMenu->close();

        general->findChild<QPushButton *>(QStringLiteral("resetPreferencesButton"))->click();
        settle(1000);
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *top : windows) {
            if (auto *alert = qobject_cast<QMessageBox *>(top); alert && alert->isVisible()) {
                save(alert, folder + QStringLiteral("/reset-alert-%1.png").arg(theme));
                alert->reject();
            }
        }

        controller.selectPane(QStringLiteral("About"));
        settle(400);
        save(window, folder + QStringLiteral("/about-%1.png").arg(theme));
        if (!dark)
            printTabOrder(QStringLiteral("About"), controller.selectedPane()->paneView());
    }
    return 0;
}
