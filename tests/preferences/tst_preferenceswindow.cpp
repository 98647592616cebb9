// The preferences window with the two real panes, offscreen.
#include "AboutPreferencesViewController.h"
#include "GeneralPreferencesViewController.h"
#include "PreferencesTestSupport.h"
#include "PreferencesWindowController.h"
#include "RecordingLoginItemService.h"
#include "StandInServices.h"
#include "TestMain.h"
#include "WindowActivationPolicy.h"

#include <QAction>
#include <QLayout>
#include <QToolBar>

#include <memory>

namespace {

struct Window
{
    Window()
    {
        std::vector<std::unique_ptr<PreferencePane>> panes;
        panes.push_back(
            std::make_unique<GeneralPreferencesViewController>(policy, loginItems, workspace));
        panes.push_back(std::make_unique<AboutPreferencesViewController>(workspace));
        general = panes.at(0).get();
        about = panes.at(1).get();
        controller = std::make_unique<PreferencesWindowController>(
            std::move(panes), QStringLiteral("Lumivale Preferences"), policy);
    }

    QToolBar *toolbar() { return controller->window()->findChild<QToolBar *>(); }
    QAction *item(const QString &identifier)
    {
        const QList<QAction *> actions = toolbar()->actions();
        for (QAction *action : actions) {
            if (action->data().toString() == identifier)
                return action;
        }
        return nullptr;
    }
    void click(const QString &identifier)
    {
        QWidget *button = toolbar()->widgetForAction(item(identifier));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    WindowActivationPolicy policy{ActivationPolicy::Accessory};
    RecordingLoginItemService loginItems;
    RecordingWorkspace workspace;
    PreferencePane *general = nullptr;
    PreferencePane *about = nullptr;
    std::unique_ptr<PreferencesWindowController> controller;
};

} // namespace

class PreferencesWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { forgetAllPreferences(); }

    void oneToolbarItemPerPaneInOrder()
    {
        Window window;
        QCOMPARE(window.controller->panes(),
                 (QList<PreferencePane *>{window.general, window.about}));
        QCOMPARE(window.controller->window()->windowTitle(),
                 QStringLiteral("Lumivale Preferences"));
        const QList<QAction *> items = window.toolbar()->actions();
        QCOMPARE(items.size(), 2);
        const QList<PreferencePane *> panes{window.general, window.about};
        for (int index = 0; index < 2; ++index) {
            QCOMPARE(items.at(index)->data().toString(), panes.at(index)->paneIdentifier());
            QCOMPARE(items.at(index)->text(), panes.at(index)->toolbarItemLabel());
            QVERIFY(items.at(index)->isCheckable());
            QVERIFY(!items.at(index)->icon().pixmap(32).isNull());
        }
        QCOMPARE(items.at(0)->text(), QStringLiteral("General"));
        QCOMPARE(items.at(1)->text(), QStringLiteral("About"));
    }

    void theToolbarShowsOnePaneAtATime()
    {
        Window window;
        window.controller->showWindow(nullptr);
        QWidget *shell = window.controller->window();
        QCOMPARE(window.controller->selectedPane(), window.general);
        QVERIFY(window.general->paneView()->isVisible());
        QVERIFY(window.item(QStringLiteral("General"))->isChecked());

        window.click(QStringLiteral("About"));
        QCOMPARE(window.controller->selectedPane(), window.about);
        QVERIFY(window.about->paneView()->isVisible());
        QVERIFY(!window.general->paneView()->isVisible());
        QVERIFY(window.item(QStringLiteral("About"))->isChecked());
        QVERIFY(!window.item(QStringLiteral("General"))->isChecked());
        // The window takes the shown pane's size, not the larger one's.
        shell->layout()->activate();
        QWidget *aboutView = window.about->paneView();
        QCOMPARE(aboutView->size(), aboutView->sizeHint().expandedTo(aboutView->minimumSize()));
        QCOMPARE(shell->height(), window.toolbar()->height() + window.about->paneView()->height());

        window.click(QStringLiteral("General"));
        QVERIFY(window.general->paneView()->isVisible());
        QVERIFY(!window.about->paneView()->isVisible());
        shell->layout()->activate();
        QCOMPARE(shell->height(),
                 window.toolbar()->height() + window.general->paneView()->height());
        QCOMPARE(window.general->paneView()->parentWidget()->window(), shell);
    }

    // Without a mouse: Ctrl+Tab and Ctrl+Shift+Tab go round the panes, and Tab reaches the
    // toolbar's items, which the space bar chooses.
    void thePanesAreReachedByKeyboard()
    {
        Window window;
        window.controller->showWindow(nullptr);
        QWidget *shown = window.controller->window();
        QVERIFY(QTest::qWaitForWindowActive(shown));

        QTest::keyClick(shown, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(window.controller->selectedPane(), window.about);
        QTest::keyClick(shown, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(window.controller->selectedPane(), window.general);
        QTest::keyClick(shown, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(window.controller->selectedPane(), window.about);

        QWidget *aboutButton =
            window.toolbar()->widgetForAction(window.item(QStringLiteral("About")));
        QWidget *generalButton =
            window.toolbar()->widgetForAction(window.item(QStringLiteral("General")));
        QVERIFY(generalButton->focusPolicy() & Qt::TabFocus);
        // Tab goes round the window's controls, the toolbar's among them.
        QSet<QWidget *> reached;
        for (int step = 0; step < 40 && !reached.contains(generalButton); ++step) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : shown,
                            Qt::Key_Tab);
            reached.insert(QApplication::focusWidget());
        }
        QCOMPARE(QApplication::focusWidget(), generalButton);
        QTest::keyClick(generalButton, Qt::Key_Space);
        QCOMPARE(window.controller->selectedPane(), window.general);
        QVERIFY(aboutButton->focusPolicy() & Qt::TabFocus);
    }

    void showingAgainGivesTheSameWindowAndPanes()
    {
        Window window;
        window.controller->showWindow(nullptr);
        QWidget *first = window.controller->window();
        QVERIFY(first->isVisible());
        QWidget *generalView = window.general->paneView();

        first->close();
        QVERIFY(!first->isVisible());
        window.controller->showWindow(window.controller.get());
        QCOMPARE(window.controller->window(), first);
        QVERIFY(first->isVisible());
        QCOMPARE(window.general->paneView(), generalView);
        QCOMPARE(window.controller->panes(),
                 (QList<PreferencePane *>{window.general, window.about}));
    }

    // The window follows the activation policy from its first showing on.
    void theWindowIsUnderTheActivationPolicy()
    {
        Window window;
        window.controller->showWindow(nullptr);
        QWidget *shell = window.controller->window();
        QVERIFY(shell->windowFlags().testFlag(Qt::Tool));
        window.policy.setActivationPolicy(ActivationPolicy::Regular);
        QVERIFY(!shell->windowFlags().testFlag(Qt::Tool));
        QVERIFY(shell->isVisible());
    }
};

LUMIVALE_TEST_MAIN_WITH(QApplication, PreferencesWindowTest)
#include "tst_preferenceswindow.moc"
