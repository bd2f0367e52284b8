/*
 * Claims a single-instance name on the session bus and passes requests from later launches to the
 * process that holds it. A launch calls claim() first; when that returns running, the static calls
 * reach the owner through callRunning() and say whether it answered. In the owner, the adaptor
 * receives those calls and turns them into the service's signals. Serving the object and owning
 * the name go together: when claim() does not end in owned, no object stays registered.
 */
#include "ApplicationService.h"

#include "DesktopEntry.h"
#include "PlatformLogging.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

ApplicationService::ApplicationService(QDBusConnection bus, QObject *parent)
    : QObject(parent)
    , m_bus(std::move(bus))
{
    // QtDBus finds adaptors among an object's children, so this must exist before registerObject()
    // exports them. The parent also deletes it.
    new ApplicationAdaptor(this);
}

ApplicationService::Claim ApplicationService::claim()
{
    if (!m_bus.isConnected() || !m_bus.interface()) {
        qCWarning(lcPlatform, "No session bus: running without a single-instance check");
        return Claim::noBus;
    }
    // Served before the name is taken, so a call that comes with the name finds it.
    if (!m_bus.registerObject(objectPath, this, QDBusConnection::ExportAdaptors)) {
        qCWarning(lcPlatform, "Couldn't serve %s: %s", qUtf8Printable(objectPath),
                  qUtf8Printable(m_bus.lastError().message()));
        return Claim::noBus;
    }
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = m_bus.interface()->registerService(
        DesktopEntry::applicationId, QDBusConnectionInterface::DontQueueService,
        QDBusConnectionInterface::DontAllowReplacement);
    // A failed request leaves the owner unknown, so the launch runs alone rather than leaving in
    // favour of a process that may not exist.
    if (!reply.isValid()) {
        qCWarning(lcPlatform, "Couldn't ask for the bus name: %s", qUtf8Printable(reply.error().message()));
        m_bus.unregisterObject(objectPath);
        return Claim::noBus;
    }
    if (reply.value() == QDBusConnectionInterface::ServiceRegistered)
        return Claim::owned;
    // Another process owns the name. Freeing the path also lets a later claim() on this object
    // register it again.
    m_bus.unregisterObject(objectPath);
    return Claim::running;
}

namespace {

ApplicationService::Answer callRunning(QDBusConnection bus, const QString &method, const QList<QVariant> &arguments)
{
    // The call goes to the process that owns the name now, so that its leaving can be told
    // from its not answering.
    const QDBusReply<QString> owner = bus.interface()->serviceOwner(DesktopEntry::applicationId);
    if (!owner.isValid() || owner.value().isEmpty())
        return ApplicationService::Answer::gone;
    QDBusMessage call = QDBusMessage::createMethodCall(owner.value(), ApplicationService::objectPath,
                                                       QStringLiteral("org.freedesktop.Application"), method);
    call.setArguments(arguments);
    // The process is about to leave; waiting here blocks nothing else.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 10'000);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return ApplicationService::Answer::answered;
    qCWarning(lcPlatform, "The running instance did not answer: %s", qUtf8Printable(reply.errorMessage()));
    // Asks about the owner's unique name, not the application id: another process may have taken
    // the id meanwhile, and that must not count as the old owner staying. If this question fails
    // too, the answer is silent, so the caller does not take the place of a process that may still
    // run.
    const QDBusReply<bool> stillThere = bus.interface()->isServiceRegistered(owner.value());
    return stillThere.isValid() && !stillThere.value() ? ApplicationService::Answer::gone
                                                       : ApplicationService::Answer::silent;
}

} // namespace

ApplicationService::Answer ApplicationService::activateRunning(QDBusConnection bus)
{
    return callRunning(bus, QStringLiteral("Activate"), {QVariantMap()});
}

ApplicationService::Answer ApplicationService::quitRunning(QDBusConnection bus)
{
    // The empty parameter list is wrapped in a variant so that it travels as one argument of its
    // own; the method takes exactly three.
    return callRunning(bus, QStringLiteral("ActivateAction"),
                       {quitAction, QVariant::fromValue(QVariantList()), QVariantMap()});
}

void ApplicationService::activateAction(const QString &name)
{
    // An unknown name is only logged, so its caller still gets a normal reply.
    if (name == quitAction) {
        Q_EMIT quitRequested();
        return;
    }
    qCDebug(lcPlatform, "Ignored the unknown action %s", qUtf8Printable(name));
}

ApplicationAdaptor::ApplicationAdaptor(ApplicationService *service)
    : QDBusAbstractAdaptor(service)
    , m_service(service)
{
}

void ApplicationAdaptor::Activate(const QVariantMap &platformData)
{
    Q_UNUSED(platformData);
    qCDebug(lcPlatform, "Activated");
    Q_EMIT m_service->activated();
}

void ApplicationAdaptor::Open(const QStringList &uris, const QVariantMap &platformData)
{
    Q_UNUSED(uris);
    Activate(platformData);
}

void ApplicationAdaptor::ActivateAction(const QString &actionName, const QVariantList &parameter,
                                        const QVariantMap &platformData)
{
    Q_UNUSED(parameter);
    Q_UNUSED(platformData);
    m_service->activateAction(actionName);
}
