#pragma once

#include "text/EnumText.h"
#include "engine/SerialExecutor.h"
#include "fs/FsError.h"
#include "rules/Rule.h"
#include "store/JSONStoreFile.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>
#include <variant>

// The meta-object of this header's enumerations: their case names are their texts.
namespace RuleStoreEnums {
Q_NAMESPACE

enum class IssueKind { file, migrationIncomplete };
Q_ENUM_NS(IssueKind)

} // namespace RuleStoreEnums

// The rules file in the data folder and its format.
namespace RulesFile {

inline constexpr QLatin1String fileName{"rules.json"};
inline constexpr qint64 schemaVersion = 2;

// The whole file: both keys are required; rule elements that do not read are dropped.
struct Envelope
{
    qint64 schemaVersion = RulesFile::schemaVersion;
    QList<Rule> rules{};

    [[nodiscard]] static std::optional<Envelope> fromJson(const QJsonObject &object);
    [[nodiscard]] QJsonObject toJson() const;

    friend bool operator==(const Envelope &, const Envelope &) = default;
};

[[nodiscard]] JSONStoreFile storeFile(const QString &dataFolder);
[[nodiscard]] QByteArray encode(const QList<Rule> &rules);
// Reads without setting anything aside.
[[nodiscard]] JSONStoreFile::Contents<Envelope> read(const JSONStoreFile &file);

} // namespace RulesFile

// Why a save did not reach the file: the store refused (read-only) or the write failed.
struct RuleSaveError
{
    std::variant<StoreError, FsError> reason = StoreError::readOnly;

    [[nodiscard]] bool isReadOnly() const { return std::holds_alternative<StoreError>(reason); }
    // For the log.
    [[nodiscard]] QString description() const;

    friend bool operator==(const RuleSaveError &, const RuleSaveError &) = default;
};

// How the rule book writes rules: the full ordered list each time; none on success.
class RuleSaving
{
public:
    virtual ~RuleSaving() = default;
    [[nodiscard]] virtual QCoro::Task<std::optional<RuleSaveError>> save(QList<Rule> rules) = 0;
};

// Owns "rules.json". Its operations run one at a time on the store's own thread, in
// the order they were asked for, so writes reach the file in the order of the changes.
// It refuses to write over data it did not understand.
class RuleStore final : public RuleSaving
{
public:
    // How the stored rules were obtained, when not cleanly.
    struct Issue
    {
        using Kind = RuleStoreEnums::IssueKind;

        Kind kind = Kind::file;
        StoreLoadIssue file{}; // file: how the rules file loaded

        [[nodiscard]] static Issue fromFile(const StoreLoadIssue &issue) { return {.kind = Kind::file, .file = issue}; }
        [[nodiscard]] static Issue migrationIncomplete() { return {.kind = Kind::migrationIncomplete}; }

        // The store must not write while this issue stands.
        [[nodiscard]] bool blocksWriting() const { return kind == Kind::migrationIncomplete || file.blocksWriting(); }

        friend bool operator==(const Issue &, const Issue &) = default;
    };

    struct Loaded
    {
        QList<Rule> rules{};
        std::optional<Issue> issue{};
        // The default rules stand in for stored rules that cannot be used.
        bool isFallback = false;

        friend bool operator==(const Loaded &, const Loaded &) = default;
    };

    // Touches no file.
    explicit RuleStore(const QString &dataFolder);
    // Finishes the saves already asked for.
    ~RuleStore() override;

    RuleStore(const RuleStore &) = delete;
    RuleStore &operator=(const RuleStore &) = delete;

    // Never fails; `now` names a damaged file that is set aside.
    [[nodiscard]] QCoro::Task<Loaded> load(QDateTime now);
    // Instead of `load` when the legacy migration did not finish: the store stays
    // read-only for the rest of the process.
    [[nodiscard]] QCoro::Task<Loaded> adoptLegacyRules(std::optional<QList<Rule>> rules);
    [[nodiscard]] QCoro::Task<std::optional<RuleSaveError>> save(QList<Rule> rules) override;
    [[nodiscard]] QCoro::Task<bool> isReadOnly();
    [[nodiscard]] QCoro::Task<std::optional<Issue>> issue();

    [[nodiscard]] const JSONStoreFile &file() const { return m_file; }

private:
    // These run on the store's thread only.
    Loaded runLoad(const QDateTime &now);
    Loaded runAdopt(const std::optional<QList<Rule>> &rules);
    std::optional<RuleSaveError> runSave(const QList<Rule> &rules) const;
    bool readOnly() const;

    const JSONStoreFile m_file;
    std::optional<Issue> m_issue;
    // Last, so that it finishes its jobs before the state they use goes away.
    SerialExecutor m_executor;
};

[[nodiscard]] size_t qHash(const RuleStore::Issue &issue, size_t seed = 0);
