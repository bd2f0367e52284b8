#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// The one running instance per session: it owns `app.larkspan.ziru` on the session
// bus and serves org.freedesktop.Application at /app/larkspan/ziru. Main thread only.
class ApplicationService : public QObject
{
    Q_OBJECT

public:
    enum class Claim {
        owned,      // this process is the instance
        running,    // another process is: activate it and leave
        noBus,      // no session bus: run alone
    };
    Q_ENUM(Claim)

    explicit ApplicationService(QDBusConnection bus, QObject *parent = nullptr);

    // Serves the interface, then asks for the name without queueing.
    [[nodiscard]] Claim claim();

    // What became of a call to the running instance.
    enum class Answer {
        answered,
        gone,   // it left without answering (it was ending, or had crashed): the name is free again
        silent, // it is still there and did not answer
    };
    Q_ENUM(Answer)

    // Asks the running instance to show itself.
    [[nodiscard]] static Answer activateRunning(QDBusConnection bus);
    // Asks the running instance to quit.
    [[nodiscard]] static Answer quitRunning(QDBusConnection bus);

    static inline const QString objectPath = QStringLiteral("/app/larkspan/ziru");
    static inline const QString quitAction = QStringLiteral("quit");

Q_SIGNALS:
    void activated();
    void quitRequested();

private:
    friend class ApplicationAdaptor;
    void activateAction(const QString &name);

    QDBusConnection m_bus;
};

// org.freedesktop.Application as the desktop's launchers call it.
class ApplicationAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    explicit ApplicationAdaptor(ApplicationService *service);

public Q_SLOTS:
    void Activate(const QVariantMap &platformData);
    // Ziru opens no files: opening shows the application.
    void Open(const QStringList &uris, const QVariantMap &platformData);
    void ActivateAction(const QString &actionName, const QVariantList &parameter, const QVariantMap &platformData);

private:
    ApplicationService *m_service;
};
