#pragma once

#include "text/EnumText.h"
#include "store/JSONStoreFile.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The meta-object of this header's enumerations: their case names are their texts.
namespace DataHealthEnums {
Q_NAMESPACE
QML_ELEMENT

enum class LaunchProblemKind { migrationIncomplete, legacyDataLeftUntouched, rules, history };
Q_ENUM_NS(LaunchProblemKind)

enum class RulesSaveIssue { readOnly, failed };
Q_ENUM_NS(RulesSaveIssue)

enum class NoticeKind { launch, rulesNotSaved, historyNotSaved };
Q_ENUM_NS(NoticeKind)

enum class PauseKind { historyReadOnly, migrationIncomplete, rulesFallback };
Q_ENUM_NS(PauseKind)

} // namespace DataHealthEnums

// What the launch found wrong with the stored data.
struct LaunchProblem
{
    using Kind = DataHealthEnums::LaunchProblemKind;

    Kind kind = Kind::migrationIncomplete;
    qint64 count = 0;           // legacyDataLeftUntouched: items left where they were
    StoreLoadIssue issue = {};  // rules, history: how the file loaded

    [[nodiscard]] static LaunchProblem migrationIncomplete() { return {.kind = Kind::migrationIncomplete}; }
    [[nodiscard]] static LaunchProblem legacyDataLeftUntouched(qint64 count)
    {
        return {.kind = Kind::legacyDataLeftUntouched, .count = count};
    }
    [[nodiscard]] static LaunchProblem rules(const StoreLoadIssue &issue) { return {.kind = Kind::rules, .issue = issue}; }
    [[nodiscard]] static LaunchProblem history(const StoreLoadIssue &issue)
    {
        return {.kind = Kind::history, .issue = issue};
    }

    // Rule changes cannot be saved in this run: a rules notice would say nothing new.
    [[nodiscard]] bool blocksRuleSaving() const;

    friend bool operator==(const LaunchProblem &, const LaunchProblem &) = default;
};

[[nodiscard]] size_t qHash(const StoreLoadIssue &issue, size_t seed = 0);
[[nodiscard]] size_t qHash(const LaunchProblem &problem, size_t seed = 0);

// Why the last save of the rules failed: the store is read-only, or anything else.
using DataHealthEnums::RulesSaveIssue;

// One notice of the main window's notice bar; the value is its own identity. QML
// reads its kind's case name, which is also its id: a list holds each kind once.
struct DataNotice
{
    Q_GADGET
    QML_VALUE_TYPE(dataNotice)
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString kind READ id CONSTANT)

public:
    using Kind = DataHealthEnums::NoticeKind;

    Kind kind = Kind::historyNotSaved;
    LaunchProblem launchProblem = {};                // launch
    RulesSaveIssue rulesSaveIssue = RulesSaveIssue::failed; // rulesNotSaved

    [[nodiscard]] static DataNotice launch(const LaunchProblem &problem)
    {
        return {.kind = Kind::launch, .launchProblem = problem};
    }
    [[nodiscard]] static DataNotice rulesNotSaved(RulesSaveIssue issue)
    {
        return {.kind = Kind::rulesNotSaved, .rulesSaveIssue = issue};
    }
    [[nodiscard]] static DataNotice historyNotSaved() { return {.kind = Kind::historyNotSaved}; }

    [[nodiscard]] QString id() const { return EnumText::toString(kind); }

    friend bool operator==(const DataNotice &, const DataNotice &) = default;
};

[[nodiscard]] size_t qHash(const DataNotice &notice, size_t seed = 0);

// Why automatic tidying is paused.
struct AutoTidyPause
{
    using Kind = DataHealthEnums::PauseKind;

    Kind kind = Kind::migrationIncomplete;
    StoreLoadIssue issue = {}; // historyReadOnly: how the history loaded

    [[nodiscard]] static AutoTidyPause historyReadOnly(const StoreLoadIssue &issue)
    {
        return {.kind = Kind::historyReadOnly, .issue = issue};
    }
    [[nodiscard]] static AutoTidyPause migrationIncomplete() { return {.kind = Kind::migrationIncomplete}; }
    [[nodiscard]] static AutoTidyPause rulesFallback() { return {.kind = Kind::rulesFallback}; }

    friend bool operator==(const AutoTidyPause &, const AutoTidyPause &) = default;
};

// What is wrong with the stored data in this run; nothing of it is stored. Main thread only.
class DataHealth : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AppModel creates every model")
    Q_PROPERTY(std::optional<LaunchProblem> launchProblem READ launchProblem NOTIFY launchProblemChanged)
    Q_PROPERTY(std::optional<RulesSaveIssue> rulesSaveIssue READ rulesSaveIssue NOTIFY rulesSaveIssueChanged)
    Q_PROPERTY(bool historyNotSaved READ historyNotSaved NOTIFY historyNotSavedChanged)
    Q_PROPERTY(QList<DataNotice> notices READ notices NOTIFY noticesChanged)

public:
    explicit DataHealth(QObject *parent = nullptr);

    [[nodiscard]] std::optional<LaunchProblem> launchProblem() const { return m_launchProblem; }
    [[nodiscard]] std::optional<RulesSaveIssue> rulesSaveIssue() const { return m_rulesSaveIssue; }
    [[nodiscard]] bool historyNotSaved() const { return m_historyNotSaved; }

    void setLaunchProblem(const std::optional<LaunchProblem> &problem);
    // `readOnly`: the store refused because it is read-only.
    void setRulesSaveIssue(bool readOnly);
    void clearRulesSaveIssue();
    void markHistoryNotSaved();
    void markHistorySaved();

    // In display order, the launch notice first; at most three.
    [[nodiscard]] QList<DataNotice> notices() const;
    // Forgets what the notice reports; a rules or history notice comes back with the next failed save.
    void dismiss(const DataNotice &notice);
    // The notice of this id, when it is shown.
    Q_INVOKABLE void dismiss(const QString &id);

Q_SIGNALS:
    void launchProblemChanged();
    void rulesSaveIssueChanged();
    void historyNotSavedChanged();
    // Emitted when the list of notices came out different.
    void noticesChanged();

private:
    void setRulesSaveIssueValue(const std::optional<RulesSaveIssue> &issue);
    void setHistoryNotSaved(bool notSaved);
    void emitNoticesChangedSince(const QList<DataNotice> &before);

    std::optional<LaunchProblem> m_launchProblem;
    std::optional<RulesSaveIssue> m_rulesSaveIssue;
    bool m_historyNotSaved = false;
};

// The localised texts of the notices.
namespace DataNoticeMessages {

[[nodiscard]] QString text(const DataNotice &notice, const QString &displayName);

} // namespace DataNoticeMessages
