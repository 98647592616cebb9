#pragma once

#include <QString>

// A tooltip that shows `text` as it is: Qt takes a tooltip that looks like markup as markup,
// so text from a file or a folder name is escaped, with its spaces and line breaks kept.
inline QString plainToolTip(const QString &text)
{
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}
