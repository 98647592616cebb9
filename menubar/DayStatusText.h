#pragma once

#include <QCoreApplication>
#include <QJsonObject>
#include <QString>
#include <QVariantMap>

// The running instance's status (the properties of org.lumivale.Lumivale.Status) as the command
// line prints it: lines for a person, or one JSON object for a script or a status bar.
//
// The JSON object has the properties under fixed names ("date", "title", "description",
// "picture", "favourite", "status", "updatedAt", "nextTry", "running"), and beside them the
// members a waybar or polybar custom module reads: "text" (the title, else the date), "tooltip"
// (date, description and status line), "class" ("favourite" or "") and "alt" (the status).
class DayStatusText
{
    Q_DECLARE_TR_FUNCTIONS(DayStatusText)

public:
    DayStatusText() = delete;

    static QJsonObject json(const QVariantMap &properties);
    // What --watch prints while no instance runs: every member empty, "running" false.
    static QJsonObject notRunning();
    // "Date: ...", one line each, in the user's language.
    static QString text(const QVariantMap &properties);
    // The status line as the popover shows it ("Updated 10:02"), from the properties.
    static QString statusLine(const QVariantMap &properties);
};
