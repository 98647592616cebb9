#include "ApplicationActions.h"

#include "AppDelegate.h"
#include "DateText.h"
#include "PrintableText.h"
#include "ShownDayMarks.h"
#include "StatusBarViewController.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QPointer>
#include <QTimer>

namespace {

const QString showAction = QStringLiteral("show");

} // namespace

ApplicationActions::ApplicationActions(const ApplicationActionTargets &targetsIn, QObject *parent)
    : QObject(parent), targets(targetsIn)
{
    connect(&targets.controller, &PassRunner::fetchFinished, this,
            [this](const FetchReport &report) {
                // Every Today action asked for while one was pending has ended with it.
                if (!report.downloadPass && !targets.controller.isTodayActionPending())
                    todayEnded(report);
            });
}

ApplicationActions::~ApplicationActions()
{
    // The program ends while a fetch runs: its callers hear of it rather than wait for ever.
    const CommandResult ending =
        CommandResult::notPossible(tr("Lumivale quit before the action ended"));
    for (std::vector<Completion> *waiting : {&todayWaiting, &refreshWaiting})
        for (const Completion &done : std::exchange(*waiting, {}))
            done(ending);
}

QStringList ApplicationActions::names()
{
    return {QStringLiteral("today"),       QStringLiteral("earlier"),
            QStringLiteral("later"),       showAction,
            QStringLiteral("refresh"),     QStringLiteral("random"),
            QStringLiteral("favourite"),   QStringLiteral("hide"),
            QStringLiteral("popover"),     QStringLiteral("gallery"),
            QStringLiteral("preferences"), QStringLiteral("quit")};
}

CommandResult ApplicationActions::checkParameter(const QString &name,
                                                 const QVariantList &parameter) const
{
    if (!names().contains(name))
        return CommandResult::invalid(
            tr("There is no action named \"%1\"").arg(PrintableText::of(name)));
    if (name == showAction) {
        // A string exactly: a number, an object path or a structure is no date.
        if (parameter.size() != 1 || parameter.first().metaType() != QMetaType::fromType<QString>())
            return CommandResult::invalid(tr("The action \"show\" takes one date (yyyy-MM-dd)"));
        const QString date = parameter.first().toString();
        if (!DateText::toDate(date).isValid())
            return CommandResult::invalid(
                tr("\"%1\" is not a date (yyyy-MM-dd)").arg(PrintableText::of(date)));
        return CommandResult::done();
    }
    if (!parameter.isEmpty())
        return CommandResult::invalid(tr("The action \"%1\" takes no parameter").arg(name));
    return CommandResult::done();
}

void ApplicationActions::activate(const QString &name, const QVariantList &parameter,
                                  Completion done)
{
    const CommandResult checked = checkParameter(name, parameter);
    if (checked.kind != CommandResult::Kind::Done) {
        done(checked);
        return;
    }
    StatusBarViewController &controller = targets.controller;
    if (name == QLatin1String("today"))
        today(std::move(done));
    else if (name == QLatin1String("refresh"))
        refresh(std::move(done));
    else if (name == QLatin1String("earlier"))
        done(step(true));
    else if (name == QLatin1String("later"))
        done(step(false));
    else if (name == showAction)
        done(show(parameter.first().toString()));
    else if (name == QLatin1String("random"))
        done(targets.showRandomDay && targets.showRandomDay()
                 ? CommandResult::done()
                 : CommandResult::notPossible(tr("There is no other stored day to show")));
    else if (name == QLatin1String("favourite"))
        done(toggleFavourite());
    else if (name == QLatin1String("hide"))
        done(toggleHidden());
    else if (name == QLatin1String("popover")) {
        if (StatusBarView *view = targets.delegate.statusBarView())
            view->showPopover();
        done(CommandResult::done());
    } else if (name == QLatin1String("gallery"))
        done(gallery());
    else if (name == QLatin1String("preferences")) {
        controller.launchPreferencesWindow(nullptr);
        done(CommandResult::done());
    } else if (name == QLatin1String("quit")) {
        // The answer goes out first; the program ends on the next turn of the event loop.
        done(CommandResult::done());
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }
}

void ApplicationActions::today(Completion done)
{
    todayWaiting.push_back(std::move(done));
    // One that waits or runs already (a click, start-up, an earlier call) answers this one too.
    if (!targets.controller.isTodayActionPending())
        targets.controller.jumpToToday();
}

void ApplicationActions::todayEnded(const FetchReport &report)
{
    if (todayWaiting.empty())
        return;
    const QDate today = DateText::today();
    const QString shown = targets.controller.shownDay();
    CommandResult result;
    if (shown != DateText::fromDate(today) && shown != DateText::fromDate(today.addDays(-1)))
        result = CommandResult::notPossible(report.queried && report.answered == 0
                                                ? tr("Can't reach the picture archive")
                                                : tr("Today's picture is not stored"));
    answer(std::exchange(todayWaiting, {}), result);
}

void ApplicationActions::refresh(Completion done)
{
    refreshWaiting.push_back(std::move(done));
    if (refreshWaiting.size() > 1)
        return;
    targets.controller.refresh(
        [guard = QPointer<ApplicationActions>(this)](const FetchReport &report) {
            if (guard)
                guard->refreshEnded(report);
        });
}

void ApplicationActions::refreshEnded(const FetchReport &report)
{
    CommandResult result;
    if (!report.queried)
        result = CommandResult::notPossible(tr("The picture folder is not usable"));
    else if (report.answered == 0)
        result = CommandResult::notPossible(tr("Can't reach the picture archive"));
    answer(std::exchange(refreshWaiting, {}), result);
}

void ApplicationActions::answer(std::vector<Completion> waiting, const CommandResult &result)
{
    // A burst of callers may wait on one fetch; answering a thousand in one turn would hold the
    // event loop up for longer than a frame, so they are answered a few at a time.
    constexpr std::size_t answersPerTurn = 50;
    const std::size_t now = std::min(answersPerTurn, waiting.size());
    for (std::size_t i = 0; i < now; ++i)
        waiting[i](result);
    if (now == waiting.size())
        return;
    waiting.erase(waiting.begin(), waiting.begin() + qsizetype(now));
    QTimer::singleShot(0, this, [this, rest = std::move(waiting), result]() mutable {
        answer(std::move(rest), result);
    });
}

CommandResult ApplicationActions::step(bool earlier)
{
    StatusBarViewController &controller = targets.controller;
    const PopoverState &state = controller.popoverState();
    const QString before = controller.shownDay();
    // Exactly as the popover's buttons: enabled once a jump has found a day that way.
    if ((earlier ? state.previousEnabled : state.nextEnabled).value_or(false)) {
        if (earlier)
            controller.previousDay(nullptr);
        else
            controller.nextDay(nullptr);
    }
    if (controller.shownDay() != before)
        return CommandResult::done();
    return CommandResult::notPossible(earlier ? tr("There is no earlier stored day")
                                              : tr("There is no later stored day"));
}

CommandResult ApplicationActions::show(const QString &date)
{
    if (targets.controller.jumpToDate(date))
        return CommandResult::done();
    return CommandResult::notPossible(tr("%1 is not stored").arg(date));
}

CommandResult ApplicationActions::toggleFavourite()
{
    return markShownDay(&ShownDayMarks::toggleFavourite);
}

CommandResult ApplicationActions::toggleHidden()
{
    return markShownDay(&ShownDayMarks::toggleHidden);
}

CommandResult ApplicationActions::markShownDay(void (ShownDayMarks::*toggle)(QObject *))
{
    ShownDayMarks *marks = targets.shownDayMarks;
    if (!marks)
        return CommandResult::notPossible(tr("Favourites and hidden days are not available"));
    if (!marks->hasShownDay())
        return CommandResult::notPossible(tr("No day is shown"));
    (marks->*toggle)(this);
    return CommandResult::done();
}

CommandResult ApplicationActions::gallery()
{
    if (!isSignalConnected(QMetaMethod::fromSignal(&ApplicationActions::galleryRequested)))
        return CommandResult::notPossible(tr("The gallery is not available"));
    emit galleryRequested();
    return CommandResult::done();
}
