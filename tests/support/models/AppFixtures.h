#pragma once

// A temporary machine for the application model's tests: a home with Desktop and
// Downloads, the data and legacy folders, a preferences file and fake services.

#include "AppModel.h"

#include "FakeServices.h"

#include "JsonSettingsFormat.h"
#include "text/Text.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <qcoro/qcorotask.h>

#include <sys/time.h>

#include <memory>

namespace AppFixtures {

inline constexpr int scanTimeout = 15000;

inline QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(Text::parentPath(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

inline void setModified(const QString &path, const QDateTime &date)
{
    const qint64 ms = date.toMSecsSinceEpoch();
    const timeval times[2] = {{ms / 1000, 0}, {ms / 1000, 0}};
    QCOMPARE(::utimes(QFile::encodeName(path).constData(), times), 0);
}

inline QStringList ruleNames(const QList<Rule> &rules)
{
    QStringList names;
    for (const Rule &rule : rules)
        names.append(rule.name);
    return names;
}

// One user's machine: a temporary home with Desktop and Downloads, the data and
// legacy folders under it, a preferences file and one fake of each service.
class Machine
{
public:
    Machine()
    {
        QDir().mkpath(desktop());
        QDir().mkpath(downloads());
    }

    [[nodiscard]] QString home() const { return m_dir.filePath(QStringLiteral("home")); }
    [[nodiscard]] QString desktop() const { return home() + QStringLiteral("/Desktop"); }
    [[nodiscard]] QString downloads() const { return home() + QStringLiteral("/Downloads"); }
    [[nodiscard]] QString dataHome() const { return home() + QStringLiteral("/.local/share"); }
    [[nodiscard]] QString dataFolder() const { return dataHome() + QStringLiteral("/app.larkspan.ziru"); }
    [[nodiscard]] QString legacyFolder() const { return dataHome() + QStringLiteral("/Cobbletop"); }
    [[nodiscard]] QString rulesFile() const { return dataFolder() + QStringLiteral("/rules.json"); }
    [[nodiscard]] QString preferencesFile() const
    {
        return home() + QStringLiteral("/.config/app.larkspan.ziru/preferences.json");
    }

    [[nodiscard]] AppEnvironment environment() const
    {
        return {
            .locations = TidyLocations::make(home(), dataFolder()),
            .legacyDataFolder = legacyFolder(),
            .preferencesFile = preferencesFile(),
            .domainName = PreferencesStore::applicationDomain,
            .trash = std::make_shared<FolderTrash>(m_dir.filePath(QStringLiteral("trash"))),
            .services = fakes.services(),
            .now = [] { return QDateTime::currentDateTimeUtc(); },
            .scanClock = scanClock,
        };
    }

    // Stored values, as an earlier run of this version would have left them.
    void storePreferences(const QVariantMap &values) const
    {
        UserDefaults defaults(preferencesFile());
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            defaults.setObject(it.key(), it.value());
        defaults.sync();
    }

    // A new application model, started.
    std::unique_ptr<AppModel> launch() const
    {
        auto app = std::make_unique<AppModel>(environment());
        QCoro::waitFor(app->start());
        return app;
    }

    FakeServices fakes;
    std::function<QDateTime()> scanClock = [] { return QDateTime::currentDateTimeUtc(); };

private:
    QTemporaryDir m_dir;
};

inline const QVariantMap onboardedAutomatic{
    {QStringLiteral("onboardingStage"), QStringLiteral("completed")},
    {QStringLiteral("autoTidy"), true},
};

} // namespace AppFixtures
