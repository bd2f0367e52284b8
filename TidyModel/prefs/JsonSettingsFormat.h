#pragma once

#include <QIODevice>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

// A QSettings file format that keeps value types: booleans, whole numbers, other
// numbers, texts, arrays and dictionaries come back as they were stored (the native
// format would turn every one of them into text). Keys are written sorted, as one
// JSON object; QSettings writes the file atomically.
namespace JsonSettingsFormat {

// Registered once per process.
[[nodiscard]] QSettings::Format format();

// A QVariant a JSON file can hold again as it was: whole numbers as qint64, arrays as
// QVariantList, dictionaries as QVariantMap. Byte arrays and other types have no form.
[[nodiscard]] bool read(QIODevice &device, QSettings::SettingsMap &map);
[[nodiscard]] bool write(QIODevice &device, const QSettings::SettingsMap &map);

} // namespace JsonSettingsFormat

// The application's user-defaults domain: the values stored in one settings file,
// over registered values that are consulted on reads and never written.
class UserDefaults
{
public:
    explicit UserDefaults(const QString &filePath);

    // $XDG_CONFIG_HOME/app.larkspan.ziru/preferences.json
    [[nodiscard]] static QString standardFilePath();

    [[nodiscard]] QString filePath() const { return m_settings.fileName(); }

    // Replaces the registered values of the same keys.
    void registerDefaults(const QVariantMap &values);

    // The stored value, else the registered one, else an invalid QVariant.
    [[nodiscard]] QVariant object(const QString &key) const;
    void setObject(const QString &key, const QVariant &value);
    void removeObject(const QString &key);

    // Only the stored values; none when nothing is stored.
    [[nodiscard]] std::optional<QVariantMap> persistentDomain() const;

    // Writes pending changes to the file now (they are written later in any case).
    void sync();

private:
    QSettings m_settings;
    QVariantMap m_registered;
};
