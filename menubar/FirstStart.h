#pragma once

class PopoverFeedback;
class StatusBarView;

// The very first start, with nothing stored yet: the popover opens once by itself with the
// welcome row, under the icon once the tray has docked it (at the top right without a tray).
class FirstStart
{
public:
    FirstStart() = delete;

    // Whether this is the first start; ask before anything is stored.
    static bool isFirstStart();
    // Offers the welcome row and opens the popover of `view` once.
    static void welcome(PopoverFeedback &feedback, StatusBarView &view);
};
