#pragma once

#include <QList>
#include <QSize>

// The screens attached at this moment, as the pictures shown on them need them.
class AttachedScreens
{
public:
    AttachedScreens() = delete;

    // Each screen's size in device pixels (its geometry times its device pixel ratio), in the
    // platform's order. Call on the thread that owns the GUI.
    static QList<QSize> devicePixelSizes();
};
