#pragma once

#include <QCheckBox>
#include <QObject>

// How the panes read and show their check boxes.
namespace CheckBoxes {

// A check box counts as on only when fully checked; the mixed state is off.
inline bool isOn(QObject *sender)
{
    const auto *box = qobject_cast<QCheckBox *>(sender);
    return box && box->checkState() == Qt::Checked;
}

inline Qt::CheckState stateOf(bool on)
{
    return on ? Qt::Checked : Qt::Unchecked;
}

// Calls `action(box)` on every change of the box's state, whether a click, the space bar or an
// assistive tool's toggle made it, except while `quiet` is set (the pane showing the store).
template <typename Pane>
void connectAction(QCheckBox *box, Pane *pane, const bool &quiet, void (Pane::*action)(QObject *))
{
    QObject::connect(box, &QCheckBox::stateChanged, pane, [box, pane, &quiet, action] {
        if (!quiet)
            (pane->*action)(box);
    });
}

} // namespace CheckBoxes
