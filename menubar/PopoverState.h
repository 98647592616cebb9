#pragma once

#include <QString>

#include <optional>

// What the popover shows. The controller keeps it whether or not the popover's view exists yet,
// and puts it into the view once that is made.
struct PopoverState
{
    // The day shown, its title, description and picture; all empty before the first jump (the
    // title also when the day's info has none).
    QString date;
    QString title;
    QString description;
    QString picturePath;
    // Whether the earlier and later days can be reached; unset until a jump has searched.
    std::optional<bool> previousEnabled;
    std::optional<bool> nextEnabled;
    // Whether the Today action is fetching; unset until the first one starts.
    std::optional<bool> fetching;
};
