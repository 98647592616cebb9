#include "ApplicationAdaptor.h"

#include "ApplicationActions.h"

#include <QDBusError>

ApplicationAdaptor::ApplicationAdaptor(QObject *service, const QDBusConnection &busIn)
    : QDBusAbstractAdaptor(service), bus(busIn)
{}

ApplicationAdaptor::~ApplicationAdaptor() = default;

QString ApplicationAdaptor::notPossibleError()
{
    return QStringLiteral("org.lumivale.Lumivale.Error.NotPossible");
}

void ApplicationAdaptor::setActions(ApplicationActions *actionsIn)
{
    actions = actionsIn;
    for (const Call &call : std::exchange(waiting, {}))
        run(call);
}

void ApplicationAdaptor::Activate(const QVariantMap &)
{
    emit activationRequested();
}

void ApplicationAdaptor::Open(const QStringList &, const QVariantMap &)
{
    emit activationRequested();
}

void ApplicationAdaptor::ActivateAction(const QString &actionName, const QVariantList &parameter,
                                        const QVariantMap &, const QDBusMessage &message)
{
    // Answered when the action has ended, which for a fetch is later.
    message.setDelayedReply(true);
    const Call call{actionName, parameter, message};
    if (!actions) {
        waiting.push_back(call);
        return;
    }
    run(call);
}

void ApplicationAdaptor::run(const Call &call)
{
    const QDBusMessage message = call.message;
    actions->activate(
        call.actionName, call.parameter,
        [self = QPointer<const ApplicationAdaptor>(this), message](const CommandResult &result) {
            if (self)
                self->answer(message, result);
        });
}

void ApplicationAdaptor::answer(const QDBusMessage &message, const CommandResult &result) const
{
    // A caller that asked for no answer (a launcher that fires and forgets) gets none.
    if (!message.isReplyRequired())
        return;
    switch (result.kind) {
    case CommandResult::Kind::Done:
        bus.send(message.createReply());
        break;
    case CommandResult::Kind::NotPossible:
        bus.send(message.createErrorReply(notPossibleError(), result.message));
        break;
    case CommandResult::Kind::InvalidArguments:
        bus.send(message.createErrorReply(QDBusError::InvalidArgs, result.message));
        break;
    }
}
