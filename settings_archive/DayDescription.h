#pragma once

#include <QString>
#include <QUrl>

// How a day's info is shown wherever it is shown (the popover, the gallery, a notification):
// its description text, and the link that may be opened for it.
class DayDescription
{
public:
    DayDescription() = delete;

    // The description shown for a copyright text: every "," and "(" start a new line, ")"
    // go; the same for the full-width "，", "（" and "）".
    static QString descriptionFor(const QString &copyright);
    // The title shown for a day's `title`: trimmed, and none for the archive's placeholder
    // "Info", which names nothing.
    static QString titleFor(const QString &title);
    // The link a day's info names, made absolute against the archive; empty unless it is
    // http or https.
    static QUrl infoLinkFor(const QString &link, const QString &archiveOrigin);
};
