#include "PopUpButtonCell.h"

#include "MenuItem.h"

#include <QMenu>

PopUpButtonCell::PopUpButtonCell(QWidget *parent) : QPushButton(parent) {}

void PopUpButtonCell::setPopUpMenu(QMenu *popUpMenu)
{
    if (QMenu *previous = menu())
        disconnect(previous, nullptr, this, nullptr);
    setMenu(popUpMenu);
    if (!popUpMenu)
        return;
    // The menu sends the item's own action first, then this, like a native pop-up button.
    connect(popUpMenu, &QMenu::triggered, this, [this](QAction *item) {
        if (const QMenu *current = menu())
            selectItemAtIndex(int(current->actions().indexOf(item)));
    });
    // Opening on the chosen item lets the keyboard start from there.
    connect(popUpMenu, &QMenu::aboutToShow, this, [this] {
        if (QMenu *current = menu())
            current->setActiveAction(selection);
    });
}

int PopUpButtonCell::numberOfItems() const
{
    const QMenu *current = menu();
    return current ? int(current->actions().size()) : 0;
}

QAction *PopUpButtonCell::itemAtIndex(int index) const
{
    const QMenu *current = menu();
    if (!current || index < 0 || index >= current->actions().size())
        return nullptr;
    return current->actions().at(index);
}

void PopUpButtonCell::selectItemAtIndex(int index)
{
    QAction *item = itemAtIndex(index);
    if (!item)
        return;
    if (!ownTitleKept) {
        ownTitle = text();
        ownTitleKept = true;
    }
    if (selection && selection != item)
        selection->setChecked(false);
    selection = item;
    // The check mark in the open menu tells which item the title stands for.
    item->setCheckable(true);
    item->setChecked(true);
    setText(item->text());
}

void PopUpButtonCell::selectNothing()
{
    if (selection)
        selection->setChecked(false);
    selection = nullptr;
    if (ownTitleKept)
        setText(ownTitle);
}

bool PopUpButtonCell::selectItemWithValue(const QString &value)
{
    for (int index = 0; index < numberOfItems(); ++index) {
        const auto *item = qobject_cast<MenuItem *>(itemAtIndex(index));
        if (item && item->value == value) {
            selectItemAtIndex(index);
            return true;
        }
    }
    return false;
}

int PopUpButtonCell::indexOfSelectedItem() const
{
    const QMenu *current = menu();
    if (!current || !selection)
        return -1;
    return int(current->actions().indexOf(selection.data()));
}

QAction *PopUpButtonCell::selectedItem() const
{
    return indexOfSelectedItem() < 0 ? nullptr : selection.data();
}
