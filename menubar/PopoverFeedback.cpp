#include "PopoverFeedback.h"

#include "DailyCycleSwitches.h"
#include "DayNavigator.h"
#include "PassRunner.h"

#include <QLocale>

PopoverFeedback::PopoverFeedback(const DayNavigator &daysIn, PassRunner &runnerIn,
                                 LoginItemService &loginItemsIn, QObject *parent)
    : QObject(parent), days(daysIn), runner(runnerIn), loginItems(loginItemsIn)
{}

void PopoverFeedback::viewDidLoad()
{
    showStatusLine();
    showWelcome();
    showEmptyHint();
}

void PopoverFeedback::showStatus(const CycleStatus &status)
{
    if (shownStatus == status)
        return;
    shownStatus = status;
    showStatusLine();
}

void PopoverFeedback::showNotice(const QString &text)
{
    noticeText = text;
    noticeSeen = false;
    showStatusLine();
}

void PopoverFeedback::notePopoverShown()
{
    noticeSeen = !noticeText.isEmpty();
}

void PopoverFeedback::dropSeenNotice()
{
    if (!noticeSeen)
        return;
    noticeSeen = false;
    noticeText.clear();
    showStatusLine();
}

void PopoverFeedback::setWelcomeShown(bool shown)
{
    welcome = shown;
    showWelcome();
}

void PopoverFeedback::turnOn(QObject *)
{
    // As the General pane's boxes turn them: each stored, launch at login also registered.
    DailyCycleSwitches::setLaunchOnSystemStartup(loginItems, true);
    DailyCycleSwitches::setAutoDownload(true);
    DailyCycleSwitches::setAutoChangeWallpaper(true);
    setWelcomeShown(false);
    runner.downloadWallpapers();
}

void PopoverFeedback::notNow(QObject *)
{
    // The default, now stored: the next start is no first start and offers no row.
    DailyCycleSwitches::setAutoDownload(false);
    setWelcomeShown(false);
}

QString PopoverFeedback::hoursAndMinutes(const QLocale &locale)
{
    // The locale's short form, less its seconds (the C locale's has them) and what leads them.
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    QString kept;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const bool separator = format.at(i) == u':' || format.at(i) == u'.';
        if (separator && i + 1 < format.size() && format.at(i + 1) == u's')
            continue;
        if (format.at(i) != u's')
            kept.append(format.at(i));
    }
    return kept.trimmed();
}

QString PopoverFeedback::statusText(const CycleStatus &status)
{
    using Kind = CycleStatus::Kind;
    const QString time = QLocale().toString(status.at.time(), hoursAndMinutes(QLocale()));
    switch (status.kind) {
    case Kind::Fetching:
        return tr("Fetching…");
    case Kind::Updated:
        return tr("Updated %1").arg(time);
    case Kind::Unreachable:
        if (!status.at.isValid())
            return tr("Can't reach the picture archive");
        return tr("Can't reach the picture archive — next try %1").arg(time);
    case Kind::DownloadOff:
        return tr("Automatic download is off");
    case Kind::None:
        break;
    }
    return {};
}

void PopoverFeedback::showStatusLine()
{
    if (statusTextFieldOutlet) {
        const QString text = noticeText.isEmpty() ? statusText(shownStatus) : noticeText;
        statusTextFieldOutlet->setText(text);
        statusTextFieldOutlet->setVisible(!text.isEmpty());
    }
    emit feedbackChanged();
}

void PopoverFeedback::showWelcome()
{
    // An open popover gives the row's room back by itself: its layout keeps it to its
    // content's size.
    if (welcomeRowOutlet)
        welcomeRowOutlet->setVisible(welcome);
    emit feedbackChanged();
}

void PopoverFeedback::showEmptyHint()
{
    // Before any day is shown the preview says what brings one, rather than stay an empty box.
    if (days.shownDay().isEmpty() && pictureViewOutlet)
        pictureViewOutlet->setText(tr("No picture yet.\nToday ! fetches today's picture."));
}
