#pragma once

#include <QString>

// A tooltip that shows `text` as it is: Qt takes a tooltip that looks like markup as markup,
// so text from a file or a folder name is escaped, with its spaces and line breaks kept. Past
// `limit` characters it ends in "…": a tooltip lays out all of its text before it shows, and a
// megabyte took seconds, with the application standing still.
inline QString plainToolTip(const QString &text, qsizetype limit = 4000)
{
    const QString shown = text.size() > limit ? text.left(limit) + QStringLiteral("…") : text;
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + shown.toHtmlEscaped() +
           QStringLiteral("</p>");
}
