#pragma once

// A small client of the accessibility bus (AT-SPI 2) for end-to-end tests: it sees a
// running program the way a screen reader does, over D-Bus, and finds, reads and
// presses its controls. `AtSpiBus` starts the accessibility bus on the test's private
// session bus; the program under test needs QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 (no
// screen reader announces itself there).
//
// Every call waits for the other process's answer: use it from a test's main thread
// while the program under test runs in a process of its own.

#include <QDBusArgument>
#include <QDBusConnection>
#include <QList>
#include <QMetaType>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// One accessible object: the bus name of its application and its object path.
struct AtSpiNode
{
    QString service;
    QString path;

    friend bool operator==(const AtSpiNode &, const AtSpiNode &) = default;
};
Q_DECLARE_METATYPE(AtSpiNode)

QDBusArgument &operator<<(QDBusArgument &argument, const AtSpiNode &node);
const QDBusArgument &operator>>(const QDBusArgument &argument, AtSpiNode &node);

// The accessibility bus of the current session bus, started by at-spi2-core's bus
// launcher and ended with this object.
class AtSpiBus
{
public:
    AtSpiBus() = default;
    ~AtSpiBus();
    AtSpiBus(const AtSpiBus &) = delete;
    AtSpiBus &operator=(const AtSpiBus &) = delete;

    // Where at-spi2-core installs the launcher; empty when it is not installed.
    [[nodiscard]] static QString launcherPath();

    // Starts the launcher and waits until the session bus knows the accessibility bus
    // and its registry answers. `runtimeFolder` holds its socket. False when the
    // launcher is missing or too slow.
    bool start(const QString &runtimeFolder, std::chrono::milliseconds timeout = std::chrono::seconds(60));

private:
    std::unique_ptr<QProcess> m_launcher;
};

class AtSpiClient
{
public:
    // The states of AT-SPI's StateType that tests ask about, by their bit number.
    enum class State {
        checked = 4,
        enabled = 8,
        focused = 12,
        sensitive = 24,
        showing = 25,
        visible = 30,
        indeterminate = 32,
    };

    // Connects to the accessibility bus that the session bus names.
    AtSpiClient();
    ~AtSpiClient();
    AtSpiClient(const AtSpiClient &) = delete;
    AtSpiClient &operator=(const AtSpiClient &) = delete;

    [[nodiscard]] bool isConnected() const;

    // The applications registered on the bus.
    [[nodiscard]] QList<AtSpiNode> applications() const;
    // The first application with this accessible name.
    [[nodiscard]] std::optional<AtSpiNode> application(const QString &name) const;

    [[nodiscard]] QList<AtSpiNode> children(const AtSpiNode &node) const;
    [[nodiscard]] QString name(const AtSpiNode &node) const;
    [[nodiscard]] QString description(const AtSpiNode &node) const;
    // AT-SPI's role name: "check box", "push button", "heading", "list", …
    [[nodiscard]] QString roleName(const AtSpiNode &node) const;
    [[nodiscard]] bool has(const AtSpiNode &node, State state) const;

    // Every object below `root`, depth first, in the order a screen reader reads them.
    [[nodiscard]] QList<AtSpiNode> descendants(const AtSpiNode &root) const;
    // Those of them for which `matches` holds.
    [[nodiscard]] QList<AtSpiNode> find(const AtSpiNode &root,
                                        const std::function<bool(const AtSpiNode &)> &matches) const;
    // The first descendant with this role name and accessible name.
    [[nodiscard]] std::optional<AtSpiNode> findNamed(const AtSpiNode &root, const QString &roleName,
                                                     const QString &name) const;

    // The names of the object's actions ("Press", "Toggle", …).
    [[nodiscard]] QStringList actions(const AtSpiNode &node) const;
    // Does the named action, as a screen reader's user would; false when the object
    // has no such action or refuses it.
    bool doAction(const AtSpiNode &node, const QString &action) const;
    // "Press", else "Toggle", else the first action.
    bool press(const AtSpiNode &node) const;

private:
    [[nodiscard]] QVariant property(const AtSpiNode &node, const QString &interface, const QString &name) const;

    QString m_connectionName;
    std::unique_ptr<QDBusConnection> m_bus;
};
