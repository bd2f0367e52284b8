/*
 * Stores the ordered rule list as one JSON file and reads it back through an envelope holding a
 * schema version and an array. The public coroutines only queue jobs on m_executor, and the run
 * functions do the work there, so m_issue is shared between jobs without a lock. Loading or
 * adopting rules sets m_issue, and later saves consult it before they write. Load or adopt before
 * the first save, because an unset m_issue blocks nothing.
 */
#include "RuleStore.h"

#include "text/Text.h"

#include <QHashFunctions>
#include <QJsonArray>

namespace RulesFile {

namespace {
const QLatin1String rulesKey("rules");
const QLatin1String versionKey("schemaVersion");
} // namespace

std::optional<Envelope> Envelope::fromJson(const QJsonObject &object)
{
    const std::optional<qint64> version = StoreJson::integer(object.value(versionKey));
    const QJsonValue rulesValue = object.value(rulesKey);
    // An absent key yields an undefined value, which is not an array, so it rejects the whole
    // envelope. An empty array passes and gives zero rules.
    if (!version || !rulesValue.isArray())
        return std::nullopt;
    Envelope envelope{.schemaVersion = *version};
    const QJsonArray elements = rulesValue.toArray();
    envelope.rules.reserve(elements.size());
    // Lenient per element: one rule that does not read costs only itself.
    for (const QJsonValue &element : elements) {
        if (std::optional<Rule> rule = Rule::fromJson(element))
            envelope.rules.append(std::move(*rule));
    }
    return envelope;
}

QJsonObject Envelope::toJson() const
{
    QJsonArray elements;
    for (const Rule &rule : rules)
        elements.append(rule.toJson());
    return {{rulesKey, elements}, {versionKey, schemaVersion}};
}

JSONStoreFile storeFile(const QString &dataFolder)
{
    return {.url = Text::appendingPathComponent(dataFolder, fileName), .schemaVersion = schemaVersion};
}

QByteArray encode(const QList<Rule> &rules)
{
    // The envelope's default member supplies the version, so a save stamps the current
    // schemaVersion whatever version was read.
    return StoreJson::encode(Envelope{.rules = rules}.toJson());
}

JSONStoreFile::Contents<Envelope> read(const JSONStoreFile &file)
{
    return file.read(&Envelope::fromJson);
}

} // namespace RulesFile

QString RuleSaveError::description() const
{
    if (const auto *error = std::get_if<FsError>(&reason))
        return error->message + QStringLiteral(" (") + error->path + QLatin1Char(')');
    return QStringLiteral("the rules file is read-only (%1)").arg(toString(std::get<StoreError>(reason)));
}

RuleStore::RuleStore(const QString &dataFolder)
    : m_file(RulesFile::storeFile(dataFolder))
    , m_executor(QStringLiteral("app.larkspan.rules"))
{
}

RuleStore::~RuleStore() = default;

QCoro::Task<RuleStore::Loaded> RuleStore::load(QDateTime now)
{
    // The time is captured by value because the job can outlive this call's arguments.
    return m_executor.run([this, now = std::move(now)] { return runLoad(now); });
}

QCoro::Task<RuleStore::Loaded> RuleStore::adoptLegacyRules(std::optional<QList<Rule>> rules)
{
    return m_executor.run([this, rules = std::move(rules)] { return runAdopt(rules); });
}

QCoro::Task<std::optional<RuleSaveError>> RuleStore::save(QList<Rule> rules)
{
    return m_executor.run([this, rules = std::move(rules)] { return runSave(rules); });
}

QCoro::Task<bool> RuleStore::isReadOnly()
{
    return m_executor.run([this] { return readOnly(); });
}

QCoro::Task<std::optional<RuleStore::Issue>> RuleStore::issue()
{
    return m_executor.run([this] { return m_issue; });
}

RuleStore::Loaded RuleStore::runLoad(const QDateTime &now)
{
    JSONStoreFile::Loaded<RulesFile::Envelope> loaded = m_file.load(now, &RulesFile::Envelope::fromJson);
    // Replaced on every load, so a load without an issue clears what an earlier call left.
    m_issue = loaded.issue ? std::optional(Issue::fromFile(*loaded.issue)) : std::nullopt;
    // Content can arrive together with an issue; its rules are then used and isFallback stays
    // false.
    if (loaded.content)
        return {.rules = std::move(loaded.content->rules), .issue = m_issue};
    // A missing file is no fallback: the defaults are simply the user's first rules.
    return {.rules = Rule::defaults(), .issue = m_issue, .isFallback = m_issue.has_value()};
}

RuleStore::Loaded RuleStore::runAdopt(const std::optional<QList<Rule>> &rules)
{
    // Set even when rules were handed over, so later saves are refused. An empty list counts as
    // given and is not replaced by the defaults.
    m_issue = Issue::migrationIncomplete();
    if (rules)
        return {.rules = *rules, .issue = m_issue};
    return {.rules = Rule::defaults(), .issue = m_issue, .isFallback = true};
}

std::optional<RuleSaveError> RuleStore::runSave(const QList<Rule> &rules) const
{
    // Checked inside the job, so a save queued behind a load sees the issue that load found.
    if (readOnly())
        return RuleSaveError{.reason = StoreError::readOnly};
    const FsStatus written = m_file.write(RulesFile::encode(rules));
    if (!written)
        return RuleSaveError{.reason = written.error()};
    return std::nullopt;
}

bool RuleStore::readOnly() const
{
    return m_issue && m_issue->blocksWriting();
}

size_t qHash(const RuleStore::Issue &issue, size_t seed)
{
    // Equal issues must hash alike, so add only fields that operator== compares.
    return qHashMulti(seed, int(issue.kind), int(issue.file.kind), issue.file.keptCopy, issue.file.version);
}
