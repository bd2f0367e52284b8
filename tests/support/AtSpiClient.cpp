/*
 * Reaches the accessibility bus in two steps: the session bus is asked for its address, then a
 * separate connection with a unique name is opened to it. AtSpiBus::start returns true only after
 * the registry has answered, and AtSpiClient looks the address up once, in its constructor, so a
 * client is to be made after start succeeds. Queries are blocking calls addressed by a node's
 * service and path, and a failed call yields an empty value or false. The searches are built on
 * children, and press on actions and doAction.
 */
#include "AtSpiClient.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QSet>
#include <QTest>
#include <QUuid>

namespace {

const QString registryService = QStringLiteral("org.a11y.atspi.Registry");
const QString rootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
const QString accessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
const QString actionInterface = QStringLiteral("org.a11y.atspi.Action");
// Milliseconds for one call. A walk over a tree makes many calls, so its total wait can be far
// longer.
constexpr int callTimeout = 5'000;

// The bus launcher's folder on Debian and on distributions that follow the FHS.
const QStringList launcherPaths = {
    QStringLiteral("/usr/libexec/at-spi-bus-launcher"),
    QStringLiteral("/usr/lib/at-spi2-core/at-spi-bus-launcher"),
    QStringLiteral("/usr/lib/at-spi-bus-launcher"),
};

// Needs a connected session bus, whose interface is dereferenced here; start tests isConnected
// before it polls.
bool busIsNamed()
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("org.a11y.Bus")).value();
}

// The accessibility bus's address, as the session bus's launcher gives it; empty when
// it does not answer.
QString accessibilityBusAddress()
{
    const QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                                             QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, callTimeout);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().constFirst().toString();
}

// Whether the registry answers on the accessibility bus; the first call starts it.
bool registryAnswers(const QDBusConnection &bus)
{
    const QDBusMessage call =
        QDBusMessage::createMethodCall(registryService, rootPath, accessibleInterface, QStringLiteral("GetChildren"));
    // Only the reply's type counts: an empty list of applications is an answer too.
    return bus.call(call, QDBus::Block, callTimeout).type() == QDBusMessage::ReplyMessage;
}

} // namespace

// The wire form is (so), a string and an object path. The path is wrapped in QDBusObjectPath
// because a plain QString would be sent as a second string and change the signature. The operator
// below must read the same fields in the same order.
QDBusArgument &operator<<(QDBusArgument &argument, const AtSpiNode &node)
{
    argument.beginStructure();
    argument << node.service << QDBusObjectPath(node.path);
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, AtSpiNode &node)
{
    QDBusObjectPath path;
    argument.beginStructure();
    argument >> node.service >> path;
    argument.endStructure();
    node.path = path.path();
    return argument;
}

AtSpiBus::~AtSpiBus()
{
    // The pointer is null when start gave up before making the process, and the launcher may have
    // exited by itself.
    if (!m_launcher || m_launcher->state() == QProcess::NotRunning)
        return;
    // The launcher ends its bus and the registry with it.
    m_launcher->terminate();
    if (!m_launcher->waitForFinished(5000)) {
        m_launcher->kill();
        // Reaps the killed process, so that QProcess is not destroyed while it still runs.
        m_launcher->waitForFinished(5000);
    }
}

QString AtSpiBus::launcherPath()
{
    for (const QString &path : launcherPaths) {
        if (QFileInfo(path).isExecutable())
            return path;
    }
    return {};
}

bool AtSpiBus::start(const QString &runtimeFolder, std::chrono::milliseconds timeout)
{
    const QString launcher = launcherPath();
    if (launcher.isEmpty() || !QDBusConnection::sessionBus().isConnected())
        return false;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The launcher inherits everything else from the test's environment; only the runtime folder
    // differs.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    m_launcher = std::make_unique<QProcess>();
    m_launcher->setProcessEnvironment(environment);
    m_launcher->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_launcher->start(launcher, {QStringLiteral("--launch-immediately"), QStringLiteral("--a11y=1")});
    if (!m_launcher->waitForStarted())
        return false;
    // One deadline covers both waits below: if the name takes 20 of the default 60 seconds, 40 are
    // left for the registry. It is tested between calls, so a call already under way can overrun
    // it by up to callTimeout.
    const QDeadlineTimer deadline(timeout);
    while (!busIsNamed()) {
        if (deadline.hasExpired() || m_launcher->state() == QProcess::NotRunning)
            return false;
        // Runs the event loop while waiting, which is also how QProcess notices that the launcher
        // has exited; a plain sleep could leave the state tested above stale.
        QTest::qWait(50);
    }
    // The registry too, before any program starts: Qt registers a program with it once,
    // blocking on the answer, and never again if the registry was too slow to start then.
    const QString address = accessibilityBusAddress();
    if (address.isEmpty())
        return false;
    const QString connectionName = QStringLiteral("atspi-start-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool answers = false;
    {
        // The inner scope drops this handle before the connection is closed by name. In the loop
        // the registry is asked before the deadline is tested, so a connected bus gets at least
        // one try and a late answer still counts.
        const QDBusConnection bus = QDBusConnection::connectToBus(address, connectionName);
        while (bus.isConnected() && !(answers = registryAnswers(bus)) && !deadline.hasExpired())
            QTest::qWait(50);
    }
    QDBusConnection::disconnectFromBus(connectionName);
    return answers;
}

AtSpiClient::AtSpiClient()
    : m_connectionName(QStringLiteral("atspi-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    qDBusRegisterMetaType<AtSpiNode>();
    qDBusRegisterMetaType<QList<AtSpiNode>>();
    const QString address = accessibilityBusAddress();
    // Leaves m_bus null, which isConnected reports as false; the queries then return empty results
    // without making a call.
    if (address.isEmpty())
        return;
    m_bus = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, m_connectionName));
}

AtSpiClient::~AtSpiClient()
{
    // The handle goes first, then the named connection it refers to is closed.
    m_bus.reset();
    QDBusConnection::disconnectFromBus(m_connectionName);
}

bool AtSpiClient::isConnected() const
{
    return m_bus && m_bus->isConnected();
}

QList<AtSpiNode> AtSpiClient::applications() const
{
    // The registry's root object has the registered applications as its children.
    return children({.service = registryService, .path = rootPath});
}

std::optional<AtSpiNode> AtSpiClient::application(const QString &name) const
{
    for (const AtSpiNode &node : applications()) {
        if (this->name(node) == name)
            return node;
    }
    return std::nullopt;
}

// An empty list means either no children or a failed call; the caller cannot tell which.
QList<AtSpiNode> AtSpiClient::children(const AtSpiNode &node) const
{
    if (!isConnected())
        return {};
    const QDBusMessage call =
        QDBusMessage::createMethodCall(node.service, node.path, accessibleInterface, QStringLiteral("GetChildren"));
    const QDBusMessage reply = m_bus->call(call, QDBus::Block, callTimeout);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    // The array arrives still packed as a QDBusArgument, and qdbus_cast unpacks it with the
    // operator>> above.
    return qdbus_cast<QList<AtSpiNode>>(reply.arguments().constFirst());
}

QVariant AtSpiClient::property(const AtSpiNode &node, const QString &interface, const QString &name) const
{
    if (!isConnected())
        return {};
    QDBusMessage call = QDBusMessage::createMethodCall(node.service, node.path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                       QStringLiteral("Get"));
    call << interface << name;
    const QDBusMessage reply = m_bus->call(call, QDBus::Block, callTimeout);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    // Properties.Get wraps its result in a D-Bus variant, so one layer is taken off to reach the
    // value itself.
    return reply.arguments().constFirst().value<QDBusVariant>().variant();
}

QString AtSpiClient::name(const AtSpiNode &node) const
{
    return property(node, accessibleInterface, QStringLiteral("Name")).toString();
}

QString AtSpiClient::description(const AtSpiNode &node) const
{
    return property(node, accessibleInterface, QStringLiteral("Description")).toString();
}

// Unlike the name and the description, the role name comes from a method of its own, not from a
// property.
QString AtSpiClient::roleName(const AtSpiNode &node) const
{
    if (!isConnected())
        return {};
    const QDBusMessage call =
        QDBusMessage::createMethodCall(node.service, node.path, accessibleInterface, QStringLiteral("GetRoleName"));
    const QDBusMessage reply = m_bus->call(call, QDBus::Block, callTimeout);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
        ? reply.arguments().constFirst().toString()
        : QString();
}

bool AtSpiClient::has(const AtSpiNode &node, State state) const
{
    if (!isConnected())
        return false;
    const QDBusMessage call =
        QDBusMessage::createMethodCall(node.service, node.path, accessibleInterface, QStringLiteral("GetState"));
    const QDBusMessage reply = m_bus->call(call, QDBus::Block, callTimeout);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    // Two 32-bit words of state bits.
    const QList<uint> words = qdbus_cast<QList<uint>>(reply.arguments().constFirst());
    const int bit = int(state);
    // The word is bit / 32 and the position in it bit % 32: showing (25) is bit 25 of word 0,
    // indeterminate (32) is bit 0 of word 1. A reply with too few words counts as the state not
    // being set.
    return bit / 32 < words.size() && (words.at(bit / 32) & (1u << (bit % 32))) != 0;
}

QList<AtSpiNode> AtSpiClient::descendants(const AtSpiNode &root) const
{
    QList<AtSpiNode> found;
    // The key joins service and path because two applications may use the same object path. The
    // root is entered at once, so a cycle back to it does not add it to the result.
    QSet<QString> seen{root.service + root.path};
    const std::function<void(const AtSpiNode &)> walk = [&](const AtSpiNode &parent) {
        for (const AtSpiNode &child : children(parent)) {
            // A tree, unless a bridge gets it wrong: never visit an object twice.
            if (seen.contains(child.service + child.path))
                continue;
            seen.insert(child.service + child.path);
            // Added before its own children are walked, which puts each parent ahead of its
            // subtree.
            found.append(child);
            walk(child);
        }
    };
    walk(root);
    return found;
}

// The whole subtree is collected before the first test, so an object may have changed or gone by
// the time matches sees it.
QList<AtSpiNode> AtSpiClient::find(const AtSpiNode &root, const std::function<bool(const AtSpiNode &)> &matches) const
{
    QList<AtSpiNode> found;
    for (const AtSpiNode &node : descendants(root)) {
        if (matches(node))
            found.append(node);
    }
    return found;
}

std::optional<AtSpiNode> AtSpiClient::findNamed(const AtSpiNode &root, const QString &roleName,
                                                const QString &name) const
{
    for (const AtSpiNode &node : descendants(root)) {
        // The role is compared first, which saves the call for the name on objects of another
        // role.
        if (this->roleName(node) == roleName && this->name(node) == name)
            return node;
    }
    return std::nullopt;
}

QStringList AtSpiClient::actions(const AtSpiNode &node) const
{
    if (!isConnected())
        return {};
    const QDBusMessage call =
        QDBusMessage::createMethodCall(node.service, node.path, actionInterface, QStringLiteral("GetActions"));
    const QDBusMessage reply = m_bus->call(call, QDBus::Block, callTimeout);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    // a(sss): name, description, key binding.
    QStringList names;
    const QDBusArgument list = reply.arguments().constFirst().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QString name;
        QString description;
        QString keyBinding;
        list.beginStructure();
        // All three fields must be read to step through the structure, though only the name is
        // kept. The names stay in the object's order, on which doAction relies.
        list >> name >> description >> keyBinding;
        list.endStructure();
        names.append(name);
    }
    list.endArray();
    return names;
}

// DoAction takes a position, not a name, so the position of the name in a freshly read list is
// sent. The match is exact and case-sensitive.
bool AtSpiClient::doAction(const AtSpiNode &node, const QString &action) const
{
    const qsizetype index = actions(node).indexOf(action);
    if (index < 0)
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(node.service, node.path, actionInterface, QStringLiteral("DoAction"));
    // The interface expects a 32-bit integer; a qsizetype would go out as a 64-bit one on 64-bit
    // platforms.
    call << int(index);
    const QDBusMessage reply = m_bus->call(call, QDBus::Block, callTimeout);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
        && reply.arguments().constFirst().toBool();
}

bool AtSpiClient::press(const AtSpiNode &node) const
{
    const QStringList names = actions(node);
    for (const QString &preferred : {QStringLiteral("Press"), QStringLiteral("Toggle")}) {
        if (names.contains(preferred))
            return doAction(node, preferred);
    }
    // An object without actions, or one whose list could not be read, gives false.
    return !names.isEmpty() && doAction(node, names.constFirst());
}
