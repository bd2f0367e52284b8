/*
 * Stores preferences as one flat JSON object by plugging a reader and a writer into QSettings, and
 * layers registered fallback values over that in memory. QSettings calls read and write when it
 * loads or syncs the file; UserDefaults talks only to QSettings. Reads try the stored value first
 * and then the registered one, while changes and removals touch stored values only.
 */
#include "JsonSettingsFormat.h"

#include "Logging.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace JsonSettingsFormat {

QSettings::Format format()
{
    // A function-local static, because each registerFormat call would take up another of the
    // limited custom format slots.
    static const QSettings::Format registered =
        QSettings::registerFormat(u"json"_s, &JsonSettingsFormat::read, &JsonSettingsFormat::write);
    return registered;
}

bool read(QIODevice &device, QSettings::SettingsMap &map)
{
    const QByteArray bytes = device.readAll();
    // A blank file counts as holding no settings; fromJson would report it as a parse error.
    if (bytes.trimmed().isEmpty())
        return true;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject object = document.object();
    // Only the top level becomes settings keys: a nested object arrives as one QVariantMap value,
    // not as "outer/inner" keys.
    for (auto it = object.begin(); it != object.end(); ++it)
        map.insert(it.key(), it.value().toVariant());
    return true;
}

bool write(QIODevice &device, const QSettings::SettingsMap &map)
{
    // QJsonObject keeps its keys sorted, so the file does not churn between writes.
    const QJsonObject object = QJsonObject::fromVariantMap(map);
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);
    // A short write is reported as a failure too, not just an error result of -1.
    return device.write(bytes) == bytes.size();
}

} // namespace JsonSettingsFormat

UserDefaults::UserDefaults(const QString &filePath)
    : m_settings(filePath, JsonSettingsFormat::format())
{
    // The values read as not stored; the file is replaced at the next write.
    if (m_settings.status() == QSettings::FormatError)
        qCWarning(lcModels) << "The preferences file is not a JSON object, using defaults:" << filePath;
}

QString UserDefaults::standardFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + u"/app.larkspan.ziru/preferences.json"_s;
}

void UserDefaults::registerDefaults(const QVariantMap &values)
{
    m_registered.insert(values);
}

QVariant UserDefaults::object(const QString &key) const
{
    const QVariant stored = m_settings.value(key);
    // Tests validity, not truth or emptiness: a stored false wins over a registered true, and a
    // stored empty text over a registered one.
    if (stored.isValid())
        return stored;
    return m_registered.value(key);
}

void UserDefaults::setObject(const QString &key, const QVariant &value)
{
    m_settings.setValue(key, value);
}

void UserDefaults::removeObject(const QString &key)
{
    // Later reads of the key fall back to its registered value, if there is one.
    m_settings.remove(key);
}

std::optional<QVariantMap> UserDefaults::persistentDomain() const
{
    const QStringList keys = m_settings.allKeys();
    if (keys.isEmpty())
        return std::nullopt;
    QVariantMap domain;
    for (const QString &key : keys)
        domain.insert(key, m_settings.value(key));
    return domain;
}

void UserDefaults::sync()
{
    m_settings.sync();
}
