// The region pop-up of the General pane: its menu, the selection rule and the choice, on a
// real settings file in a private XDG_CONFIG_HOME.
#include "GeneralPreferencesViewController.h"
#include "MenuItem.h"
#include "PopUpButtonCell.h"
#include "PreferencesTestSupport.h"
#include "RecordingLoginItemService.h"
#include "SharedBingRegion.h"
#include "SharedPreferences.h"
#include "StandInServices.h"
#include "TestMain.h"
#include "WindowActivationPolicy.h"

#include <QMenu>
#include <QTimer>

using Key = SharedPreferences::Key;

namespace {

struct Pane
{
    Pane()
    {
        view = controller.paneView();
        view->show();
        popUp = view->findChild<PopUpButtonCell *>(QStringLiteral("regionSelectPopUp"));
        menu = view->findChild<QMenu *>(QStringLiteral("regionSelectMenu"));
        if (!popUp || !menu)
            qFatal("the region pop-up is not in the pane");
    }

    QStringList titles() const
    {
        QStringList list;
        for (int index = 0; index < popUp->numberOfItems(); ++index)
            list.append(popUp->itemAtIndex(index)->text());
        return list;
    }

    // The pop-up shows the item's title, or its own when nothing is selected.
    QString shown() const { return popUp->text(); }

    WindowActivationPolicy policy;
    RecordingLoginItemService loginItems;
    RecordingWorkspace workspace;
    GeneralPreferencesViewController controller{policy, loginItems, workspace};
    QWidget *view = nullptr;
    PopUpButtonCell *popUp = nullptr;
    QMenu *menu = nullptr;
};

// Opens the pop-up as a user does and chooses `title` with the keyboard in the open menu.
void chooseFromMenu(Pane &pane, const QString &title)
{
    bool chosen = false;
    QTimer::singleShot(0, pane.view, [&] {
        auto *open = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!open)
            return;
        for (QAction *item : open->actions()) {
            if (item->text() == title) {
                open->setActiveAction(item);
                QTest::keyClick(open, Qt::Key_Return);
                chosen = true;
                return;
            }
        }
        open->close();
    });
    QTest::keyClick(pane.popUp, Qt::Key_Space); // the menu runs its own loop until closed
    QVERIFY2(chosen, qPrintable(title));
}

} // namespace

class RegionPopUpTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { forgetAllPreferences(); }

    void theMenuHoldsEveryRegionSortedByName()
    {
        Pane pane;
        const QHash<QString, QString> &regions = SharedBingRegion::regions();
        QCOMPARE(pane.popUp->numberOfItems(), 36);
        QCOMPARE(pane.menu->actions().size(), 36); // the pop-up walks the menu's own items
        QCOMPARE(pane.titles().first(), QStringLiteral("Argentina"));
        QCOMPARE(pane.titles().last(), QStringLiteral("United States"));
        QString previous;
        for (int index = 0; index < 36; ++index) {
            auto *item = qobject_cast<MenuItem *>(pane.popUp->itemAtIndex(index));
            QVERIFY(item);
            QCOMPARE(item, pane.menu->actions().at(index));
            QVERIFY2(previous < item->text(), qPrintable(item->text()));
            QVERIFY(item->value.has_value());
            QCOMPARE(*item->value, regions.value(item->text()));
            QVERIFY(item->shortcut().isEmpty());
            previous = item->text();
        }
        // Built once: showing the pane again adds nothing.
        pane.controller.paneView();
        QCOMPARE(pane.popUp->numberOfItems(), 36);
    }

    void namesSortByCharacterCode_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("Chile, China") << "Chile"
                                      << "China";
        QTest::newRow("Netherlands, New Zealand") << "Netherlands"
                                                  << "New Zealand";
        QTest::newRow("New Zealand, Norway") << "New Zealand"
                                             << "Norway";
        QTest::newRow("Philippines, Poland") << "Philippines"
                                             << "Poland";
        QTest::newRow("Saudi Arabia, South Africa") << "Saudi Arabia"
                                                    << "South Africa";
        QTest::newRow("South Africa, Spain") << "South Africa"
                                             << "Spain";
        QTest::newRow("Sweden, Switzerland") << "Sweden"
                                             << "Switzerland";
        QTest::newRow("United Kingdom, United States") << "United Kingdom"
                                                       << "United States";
    }

    void namesSortByCharacterCode()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        Pane pane;
        const QStringList titles = pane.titles();
        QVERIFY2(titles.contains(before), qPrintable(before));
        QVERIFY2(titles.contains(after), qPrintable(after));
        QVERIFY(titles.indexOf(before) < titles.indexOf(after));
    }

    // `prepended` puts items in front of the region items: "plain" is no MenuItem, "none" a
    // MenuItem without a code, "Title=CODE" one that carries CODE. Each of `stored` is written
    // in turn and the controls reloaded.
    void theStoredCodeSelectsTheFirstItemCarryingIt_data()
    {
        QTest::addColumn<QStringList>("prepended");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("shown");

        const QString none = QStringLiteral("Choose a region");
        QTest::newRow("nothing stored") << QStringList() << QStringList() << none;
        QTest::newRow("a code of the table") << QStringList() << QStringList{"JP"} << "Japan";
        QTest::newRow("letter case differs") << QStringList() << QStringList{"jp"} << none;
        QTest::newRow("unknown code") << QStringList() << QStringList{"XX"} << none;
        QTest::newRow("stored empty code") << QStringList() << QStringList{""} << none;
        QTest::newRow("no match keeps the selection")
            << QStringList() << QStringList{"JP", "jp"} << "Japan";
        // No region stored (a reset): showing the old one would be showing what is not used.
        QTest::newRow("empty code asks again") << QStringList() << QStringList{"JP", ""} << none;
        QTest::newRow("a new match moves it")
            << QStringList() << QStringList{"JP", "US"} << "United States";
        QTest::newRow("duplicate code: lower index wins")
            << QStringList{"Nihon=JP"} << QStringList{"JP"} << "Nihon";
        QTest::newRow("items without a code are skipped")
            << QStringList{"plain", "none"} << QStringList{"DE"} << "Germany";
    }

    void theStoredCodeSelectsTheFirstItemCarryingIt()
    {
        QFETCH(QStringList, prepended);
        QFETCH(QStringList, stored);
        QFETCH(QString, shown);
        Pane pane;
        QAction *front = pane.menu->actions().first();
        for (const QString &entry : std::as_const(prepended)) {
            QAction *item = nullptr;
            if (entry == u"plain") {
                item = new QAction(QStringLiteral("Plain"), pane.menu);
            } else if (entry == u"none") {
                item = new MenuItem(QStringLiteral("No code"), pane.menu);
            } else {
                const QStringList parts = entry.split(QLatin1Char('='));
                auto *carrying = new MenuItem(parts.at(0), pane.menu);
                carrying->value = parts.at(1);
                item = carrying;
            }
            pane.menu->insertAction(front, item);
        }
        for (const QString &code : std::as_const(stored)) {
            SharedPreferences::setString(Key::currentSelectedBingRegion, code);
            pane.controller.reloadControls();
        }
        if (stored.isEmpty())
            pane.controller.reloadControls();
        QCOMPARE(pane.shown(), shown);
        const int index = pane.popUp->indexOfSelectedItem();
        QCOMPARE(index < 0 ? QStringLiteral("Choose a region") : pane.titles().at(index), shown);
    }

    void loadingShowsTheStoredRegion()
    {
        SharedPreferences::setString(Key::currentSelectedBingRegion, QStringLiteral("GB"));
        Pane pane;
        QCOMPARE(pane.shown(), QStringLiteral("United Kingdom"));
    }

    void choosingAnItemStoresItsCode()
    {
        Pane pane;
        chooseFromMenu(pane, QStringLiteral("New Zealand"));
        QCOMPARE(SharedPreferences::stringValue(Key::currentSelectedBingRegion),
                 QStringLiteral("NZ"));
        QCOMPARE(pane.shown(), QStringLiteral("New Zealand"));
        QCOMPARE(pane.popUp->selectedItem()->text(), QStringLiteral("New Zealand"));

        // The item already selected stores its code again.
        SharedPreferences::setString(Key::currentSelectedBingRegion, QStringLiteral("XX"));
        chooseFromMenu(pane, QStringLiteral("New Zealand"));
        QCOMPARE(SharedPreferences::stringValue(Key::currentSelectedBingRegion),
                 QStringLiteral("NZ"));
        QVERIFY(pane.popUp->selectedItem()->isChecked());

        chooseFromMenu(pane, QStringLiteral("Argentina"));
        QCOMPARE(SharedPreferences::stringValue(Key::currentSelectedBingRegion),
                 QStringLiteral("AR"));
        QCOMPARE(pane.shown(), QStringLiteral("Argentina"));
        // Only the chosen item carries the check mark.
        int checked = 0;
        for (QAction *item : pane.menu->actions())
            checked += item->isChecked() ? 1 : 0;
        QCOMPARE(checked, 1);
    }

    void anItemWithoutACodeStoresNothing()
    {
        SharedPreferences::setString(Key::currentSelectedBingRegion, QStringLiteral("JP"));
        Pane pane;
        MenuItem noCode(QStringLiteral("No code"));
        QVERIFY(!noCode.value.has_value());
        pane.controller.selectRegion(&noCode);
        pane.controller.selectRegion(pane.popUp); // not an item at all
        QCOMPARE(SharedPreferences::stringValue(Key::currentSelectedBingRegion),
                 QStringLiteral("JP"));
    }
};

LUMIVALE_TEST_MAIN_WITH(QApplication, RegionPopUpTest)
#include "tst_regionpopup.moc"
