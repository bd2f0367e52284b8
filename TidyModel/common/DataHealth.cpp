/*
 * Keeps three independent facts about the stored data (a launch problem, a rules save issue and a
 * history flag) and derives the list of notices from them on demand. A setter returns early on an
 * equal value; otherwise it stores the new one, emits that value's own signal and then
 * noticesChanged, the latter only if the list came out different. Dismissing a notice runs through
 * the same setters, so it emits the same signals. The functions at the end turn a notice into a
 * translated sentence, choosing by its kind and, for rules and history launch problems, by how the
 * file loaded.
 */
#include "DataHealth.h"

#include <QCoreApplication>
#include <QHashFunctions>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

// Only a rules problem has to ask its load issue. For a history problem `issue` describes the
// other file, so it must not be asked there.
bool LaunchProblem::blocksRuleSaving() const
{
    switch (kind) {
    case Kind::migrationIncomplete:
        return true;
    case Kind::rules:
        return issue.blocksWriting();
    case Kind::legacyDataLeftUntouched:
    case Kind::history:
        return false;
    }
    // Every enumerator returns above and the switch has no default, so a compiler can warn when a
    // new kind is left out. Getting here with another value is undefined behaviour in a release
    // build.
    Q_UNREACHABLE();
}

size_t qHash(const StoreLoadIssue &issue, size_t seed)
{
    return qHashMulti(seed, int(issue.kind), issue.keptCopy, issue.version);
}

// Takes in the same members as the defaulted operator==, so equal problems hash alike.
size_t qHash(const LaunchProblem &problem, size_t seed)
{
    return qHashMulti(seed, int(problem.kind), problem.count, problem.issue);
}

// Members the kind does not use are hashed and compared too. The factories leave those at their
// defaults, so two historyNotSaved notices are equal and share a hash.
size_t qHash(const DataNotice &notice, size_t seed)
{
    return qHashMulti(seed, int(notice.kind), notice.launchProblem, int(notice.rulesSaveIssue));
}

DataHealth::DataHealth(QObject *parent)
    : QObject(parent)
{
}

void DataHealth::setLaunchProblem(const std::optional<LaunchProblem> &problem)
{
    if (m_launchProblem == problem)
        return;
    // The old list has to be taken before the member changes, because notices() computes it from
    // the members.
    const QList<DataNotice> before = notices();
    m_launchProblem = problem;
    // The new value is already stored, so a slot that reads launchProblem() or notices() here sees
    // the new state.
    Q_EMIT launchProblemChanged();
    emitNoticesChangedSince(before);
}

void DataHealth::setRulesSaveIssue(bool readOnly)
{
    setRulesSaveIssueValue(readOnly ? RulesSaveIssue::readOnly : RulesSaveIssue::failed);
}

void DataHealth::clearRulesSaveIssue()
{
    setRulesSaveIssueValue(std::nullopt);
}

void DataHealth::markHistoryNotSaved()
{
    setHistoryNotSaved(true);
}

void DataHealth::markHistorySaved()
{
    setHistoryNotSaved(false);
}

// Built afresh on each call, so there is no stored list to keep in step with the members.
QList<DataNotice> DataHealth::notices() const
{
    QList<DataNotice> list;
    if (m_launchProblem)
        list.append(DataNotice::launch(*m_launchProblem));
    // A blocking launch problem hides this notice but does not clear the issue. With
    // migrationIncomplete and a failed save the list holds the launch notice alone; dismissing
    // that one leaves rulesNotSaved in its place.
    if (m_rulesSaveIssue && !(m_launchProblem && m_launchProblem->blocksRuleSaving()))
        list.append(DataNotice::rulesNotSaved(*m_rulesSaveIssue));
    if (m_historyNotSaved)
        list.append(DataNotice::historyNotSaved());
    return list;
}

// Only the kind is looked at. A launch notice from an older list clears whichever launch problem
// is set now.
void DataHealth::dismiss(const DataNotice &notice)
{
    switch (notice.kind) {
    case DataNotice::Kind::launch:
        setLaunchProblem(std::nullopt);
        return;
    case DataNotice::Kind::rulesNotSaved:
        clearRulesSaveIssue();
        return;
    case DataNotice::Kind::historyNotSaved:
        markHistorySaved();
        return;
    }
}

void DataHealth::dismiss(const QString &id)
{
    const QList<DataNotice> shown = notices();
    // The id is the kind's name, so the first match is the only one. An unknown id, or one whose
    // notice has gone meanwhile, is ignored.
    const auto notice = std::find_if(shown.cbegin(), shown.cend(), [&id](const DataNotice &n) { return n.id() == id; });
    // `shown` is a list of its own, so the notice passed on stays valid while the members change.
    if (notice != shown.cend())
        dismiss(*notice);
}

// Going from readOnly to failed keeps the notice's id but changes its value, so noticesChanged is
// emitted as well. While a launch problem hides the notice, only rulesSaveIssueChanged is.
void DataHealth::setRulesSaveIssueValue(const std::optional<RulesSaveIssue> &issue)
{
    if (m_rulesSaveIssue == issue)
        return;
    const QList<DataNotice> before = notices();
    m_rulesSaveIssue = issue;
    Q_EMIT rulesSaveIssueChanged();
    emitNoticesChangedSince(before);
}

void DataHealth::setHistoryNotSaved(bool notSaved)
{
    if (m_historyNotSaved == notSaved)
        return;
    const QList<DataNotice> before = notices();
    m_historyNotSaved = notSaved;
    Q_EMIT historyNotSavedChanged();
    emitNoticesChangedSince(before);
}

void DataHealth::emitNoticesChangedSince(const QList<DataNotice> &before)
{
    // Callers store the new value first; compared before that, the lists would be equal and the
    // signal would never come.
    if (notices() != before)
        Q_EMIT noticesChanged();
}

namespace DataNoticeMessages {

namespace {

QString rulesLaunchText(const StoreLoadIssue &issue, const QString &name)
{
    switch (issue.kind) {
    case StoreLoadIssue::Kind::unreadable:
        //: Launch notice: the rules file was damaged and was set aside.
        return QCoreApplication::translate("DataNoticeMessages",
                                           "Your rules couldn’t be read. A copy was kept, and the default rules are in use.");
    // The text holds %1 twice; one arg() call fills both places.
    case StoreLoadIssue::Kind::newerVersion:
        //: Launch notice: the rules file is from a newer version of the app.
        return QCoreApplication::translate("DataNoticeMessages",
                                           "Your rules were saved by a newer version of %1. You can view them, but "
                                           "changes won’t be saved. Update %1 to edit them.")
            .arg(name);
    // One text serves both cases here, whereas the history has a separate one for inUse.
    case StoreLoadIssue::Kind::unreadableLeftInPlace:
    case StoreLoadIssue::Kind::inUse:
        //: Launch notice: the rules file could not be read or set aside.
        return QCoreApplication::translate("DataNoticeMessages",
                                           "Your rules couldn’t be read, so changes won’t be saved. Restart %1 to try again.")
            .arg(name);
    }
    Q_UNREACHABLE();
}

QString historyLaunchText(const StoreLoadIssue &issue, const QString &name)
{
    switch (issue.kind) {
    case StoreLoadIssue::Kind::unreadable:
        //: Launch notice: the history file was damaged and was set aside.
        return QCoreApplication::translate("DataNoticeMessages",
                                           "%1 couldn’t read your history, so earlier tidies can’t be undone. A copy was "
                                           "kept and a new history has started.")
            .arg(name);
    case StoreLoadIssue::Kind::newerVersion:
        //: Launch notice: the history file is from a newer version of the app.
        return QCoreApplication::translate("DataNoticeMessages",
                                           "Your history was saved by a newer version of %1, so it’s left as it is. "
                                           "Update %1 to see it.")
            .arg(name);
    // This text has no %1, so arg() is left out: with no place to fill, it would only log a
    // warning.
    case StoreLoadIssue::Kind::unreadableLeftInPlace:
        //: Launch notice: the history file could not be read or set aside.
        return QCoreApplication::translate("DataNoticeMessages",
                                           "Your history couldn’t be read, so it’s left as it is. Earlier tidies can’t "
                                           "be undone.");
    case StoreLoadIssue::Kind::inUse:
        //: Launch notice: another running copy of the app owns the data folder.
        return QCoreApplication::translate("DataNoticeMessages",
                                           "Another copy of %1 is using your data, so this one won’t tidy or undo. "
                                           "Quit the other copy, then open %1 again.")
            .arg(name);
    }
    Q_UNREACHABLE();
}

QString launchText(const LaunchProblem &problem, const QString &name)
{
    switch (problem.kind) {
    case LaunchProblem::Kind::rules:
        return rulesLaunchText(problem.issue, name);
    case LaunchProblem::Kind::history:
        return historyLaunchText(problem.issue, name);
    case LaunchProblem::Kind::migrationIncomplete:
        //: Launch notice: the one-time data migration did not finish.
        return QCoreApplication::translate("DataNoticeMessages",
                                           "Your earlier %1 data wasn’t fully imported. Automatic tidying is paused and "
                                           "rule changes won’t be saved until %1 opens again. Your files aren’t affected.")
            .arg(name);
    // translate() takes the plural number as an int, so the 64-bit count is clamped first:
    // 3000000000 becomes 2147483647 instead of wrapping to a negative number, and -1 becomes 0. It
    // replaces %n itself, leaving %1 for arg().
    case LaunchProblem::Kind::legacyDataLeftUntouched:
        //: Launch notice. Plural by the number of files that were left as they were.
        return QCoreApplication::translate("DataNoticeMessages",
                                           "%n items of your earlier %1 data couldn’t be imported and were left as they "
                                           "were. Your files aren’t affected.",
                                           nullptr, int(std::clamp<qint64>(problem.count, 0, std::numeric_limits<int>::max())))
            .arg(name);
    }
    Q_UNREACHABLE();
}

} // namespace

QString text(const DataNotice &notice, const QString &displayName)
{
    switch (notice.kind) {
    case DataNotice::Kind::launch:
        return launchText(notice.launchProblem, displayName);
    case DataNotice::Kind::rulesNotSaved:
        // With readOnly the loss is certain and the text says so; after a failed save it only
        // warns that changes may be lost.
        if (notice.rulesSaveIssue == RulesSaveIssue::readOnly) {
            //: Notice after a rule change while saving rules is switched off.
            return QCoreApplication::translate("DataNoticeMessages",
                                               "Rule changes can’t be saved right now, so they will be lost when you quit.");
        }
        //: Notice after a rule change that could not be written.
        return QCoreApplication::translate("DataNoticeMessages",
                                           "Your rules couldn’t be saved. Recent changes may be lost when you quit.");
    case DataNotice::Kind::historyNotSaved:
        //: Notice after a tidy or an undo when the history file could not be written.
        return QCoreApplication::translate("DataNoticeMessages",
                                           "Your history couldn’t be saved. You can still undo until you quit %1.")
            .arg(displayName);
    }
    Q_UNREACHABLE();
}

} // namespace DataNoticeMessages
