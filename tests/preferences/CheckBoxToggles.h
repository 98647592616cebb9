#pragma once

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

// The ways a person changes a check box: a click on its square, the space bar while it has
// the focus, and the accessibility action that screen readers and other assistive tools call
// (which toggles the box without a click).
enum class Toggle { Click, SpaceBar, AccessibleAction };

Q_DECLARE_METATYPE(Toggle)

inline const char *nameOf(Toggle way)
{
    switch (way) {
    case Toggle::Click:
        return "click";
    case Toggle::SpaceBar:
        return "space bar";
    case Toggle::AccessibleAction:
        return "accessibility action";
    }
    return "";
}

inline void toggle(QCheckBox *box, Toggle way)
{
    switch (way) {
    case Toggle::Click: {
        // A box stretched across the pane takes clicks only on its square and its text.
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect square =
            box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        QTest::mouseClick(box, Qt::LeftButton, {}, square.center());
        break;
    }
    case Toggle::SpaceBar:
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_Space);
        break;
    case Toggle::AccessibleAction: {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
        QVERIFY(accessible && accessible->actionInterface());
        QAccessibleActionInterface *actions = accessible->actionInterface();
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        actions->doAction(QAccessibleActionInterface::toggleAction());
        break;
    }
    }
}
