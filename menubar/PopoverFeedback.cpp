#include "PopoverFeedback.h"

#include "DailyCycleSwitches.h"
#include "DayNavigator.h"
#include "PassRunner.h"

#include <QLocale>
#include <QRegularExpression>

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

QString PopoverFeedback::statusText(const CycleStatus &status)
{
    using Kind = CycleStatus::Kind;
    // Hours and minutes as the user's locale writes them; the C locale's short form has seconds.
    QString format = QLocale().timeFormat(QLocale::ShortFormat);
    format.remove(QRegularExpression(QStringLiteral("[:.]?s{1,2}")));
    const QString time = QLocale().toString(status.at.time(), format.trimmed());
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
        const QString text = statusText(shownStatus);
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
