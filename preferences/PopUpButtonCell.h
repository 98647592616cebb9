#pragma once

#include <QPointer>
#include <QPushButton>

class QAction;
class QMenu;

// A button that opens a menu of choices and shows the chosen one as its title. The menu's
// items are the button's items: choosing one from the menu selects it.
class PopUpButtonCell : public QPushButton
{
    Q_OBJECT

public:
    explicit PopUpButtonCell(QWidget *parent = nullptr);

    // The menu whose items the button offers; the button does not own it.
    void setPopUpMenu(QMenu *popUpMenu);

    int numberOfItems() const;
    // The item at `index`, or nullptr when there is none.
    QAction *itemAtIndex(int index) const;
    // Selects the item at `index` and shows its title; an index without an item changes nothing.
    void selectItemAtIndex(int index);
    // Selects no item; the button shows the title it had before any item was selected.
    void selectNothing();
    // -1 while no item is selected; the button then shows its own title.
    int indexOfSelectedItem() const;
    // Selects the first item (a MenuItem) whose value is exactly `value`; with none, the
    // selection stays as it is. Whether one was found.
    bool selectItemWithValue(const QString &value);
    QAction *selectedItem() const;

private:
    QPointer<QAction> selection;
    // The title of the interface file ("Choose a region"), for when nothing is selected.
    QString ownTitle;
    bool ownTitleKept = false;
};
