/*
 * Keeps one draft open for a form, plus the text of two token fields that has not become tokens
 * yet. Setters pass their change through update(), which emits a single `changed` signal for
 * nearly every property. Validation and save() read effectiveDraft(), a copy with the typed text
 * added, while the covering rule is looked up with the plain draft. A book is needed for anything
 * beyond editing: without one no issue is found and save() returns false. Closing clears the draft
 * and both texts together.
 */
#include "RuleDraftEditor.h"

#include "Logging.h"
#include "Navigation.h"
#include "RuleBook.h"
#include "RuleRowTexts.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

RuleDraftEditor::RuleDraftEditor(QObject *parent)
    : QObject(parent)
{
}

// A template can be defined here because it is private and its callers are all in this file.
template<typename Edit>
void RuleDraftEditor::update(Edit edit)
{
    // The edits dereference m_draft without a test of their own and rely on this return. It also
    // means that typed text is ignored while nothing is open.
    if (!m_draft)
        return;
    const RuleDraft draft = *m_draft;
    const QString types = m_typedTypes;
    const QString prefixes = m_typedPrefixes;
    // An edit must not close the draft, which is dereferenced again right after.
    edit();
    // Setting a value to what it already was stays silent, which keeps two-way bindings from going
    // round in circles.
    if (draft != *m_draft || types != m_typedTypes || prefixes != m_typedPrefixes)
        Q_EMIT changed();
}

void RuleDraftEditor::setBook(RuleBook *book)
{
    if (m_book == book)
        return;
    // Without this the old book would go on announcing changes here.
    if (m_book)
        disconnect(m_book, nullptr, this, nullptr);
    m_book = book;
    // The covering rule follows the book's order.
    if (m_book) {
        // Nothing in the draft changes here, but properties such as `status` and
        // `coveringRuleName` are read from the book and have to be fetched again.
        connect(m_book, &RuleBook::rulesChanged, this, [this] {
            if (m_draft)
                Q_EMIT changed();
        });
    }
    Q_EMIT bookChanged();
    // Issues are judged with the book's locations, so a new book can change them too.
    if (m_draft)
        Q_EMIT changed();
}

std::optional<RuleDraft> RuleDraftEditor::effectiveDraft() const
{
    if (!m_draft)
        return std::nullopt;
    RuleDraft draft = *m_draft;
    // Works on the copy, so the fields keep their text and the duplicates returned can be ignored.
    draft.addFileTypes(m_typedTypes);
    draft.addNamePrefixes(m_typedPrefixes);
    return draft;
}

QString RuleDraftEditor::title() const
{
    // With nothing open isNew() is false, so the title reads "Edit Rule".
    return isNew() ? QCoreApplication::translate("RuleEditor", "New Rule")
                   : QCoreApplication::translate("RuleEditor", "Edit Rule");
}

QString RuleDraftEditor::ruleId() const
{
    return m_draft ? m_draft->id.toString(QUuid::WithoutBraces) : QString();
}

void RuleDraftEditor::setName(const QString &name)
{
    update([&] { m_draft->setName(name); });
}

void RuleDraftEditor::setTypedTypes(const QString &text)
{
    update([&] { m_typedTypes = text; });
}

void RuleDraftEditor::setTypedPrefixes(const QString &text)
{
    update([&] { m_typedPrefixes = text; });
}

void RuleDraftEditor::setMatchesAny(bool any)
{
    update([&] { m_draft->match = any ? RuleMatch::any : RuleMatch::all; });
}

void RuleDraftEditor::setTrash(bool trash)
{
    // Choosing Trash can change the action and the age condition, yet `changed` is emitted once.
    update([&] { m_draft->setAction(trash ? RuleAction::trash : RuleAction::move); });
}

void RuleDraftEditor::setUsesAge(bool usesAge)
{
    // A Trash rule needs an age: the condition stays on while Trash is chosen.
    update([&] { m_draft->usesAge = usesAge || m_draft->action == RuleAction::trash; });
}

void RuleDraftEditor::setAgeText(const QString &text)
{
    update([&] { m_draft->ageText = text; });
}

int RuleDraftEditor::ageDays() const
{
    if (!m_draft)
        return 0;
    // Typed text may exceed an int: 3000000000 is shown as 2147483647 instead of wrapping.
    return int(std::clamp<qint64>(m_draft->ageDays(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void RuleDraftEditor::setFolder(const QString &folder)
{
    update([&] { m_draft->setFolder(folder); });
}

bool RuleDraftEditor::showsMatchRow() const
{
    const std::optional<RuleDraft> draft = effectiveDraft();
    // Typed text counts, so the row can appear before the first token is finished.
    return draft && draft->hasTypesAndPrefixes();
}

std::optional<RuleDraft::Issue> RuleDraftEditor::issue() const
{
    const std::optional<RuleDraft> draft = effectiveDraft();
    // Without a book there are no locations to check a folder against, so none here can also mean
    // "not checked".
    if (!draft || !m_book)
        return std::nullopt;
    const QList<RuleDraft::Issue> issues = draft->issues(m_book->locations());
    return issues.isEmpty() ? std::nullopt : std::optional(issues.first());
}

QVariant RuleDraftEditor::issueValue() const
{
    const std::optional<RuleDraft::Issue> found = issue();
    // An empty QVariant is undefined in QML. The first issue, nameMissing, has the value 0, so QML
    // has to compare with undefined and not test for truth.
    return found ? QVariant::fromValue(int(*found)) : QVariant();
}

std::optional<Rule> RuleDraftEditor::coveringRule() const
{
    // The draft as it stands, not the typed text: a token still being typed keeps the warning.
    if (!m_draft || !m_book)
        return std::nullopt;
    // The book answers for a draft that still matches like its stored rule, so adding a type ends
    // the warning.
    return m_book->coveringRule(*m_draft);
}

QString RuleDraftEditor::coveringRuleName() const
{
    const std::optional<Rule> covering = coveringRule();
    return covering ? covering->name : QString();
}

RuleDraftEditor::Status RuleDraftEditor::status() const
{
    // An issue hides the covered state: a draft that cannot be saved has to be put right first.
    if (issue())
        return Status::issue;
    if (coveringRule())
        return Status::covered;
    return isTrash() ? Status::trash : Status::move;
}

QString RuleDraftEditor::statusText() const
{
    switch (status()) {
    case Status::issue:
        // status() gives `issue` only when issue() holds a value, and nothing changes between the
        // two calls.
        return issueText(*issue());
    case Status::covered:
        return QCoreApplication::translate("RuleEditor", "“%1” is above this rule and already takes all of its files, "
                                                         "so this rule won’t match anything.")
            .arg(coveringRuleName());
    case Status::trash:
        return QCoreApplication::translate("RuleEditor",
                                           "Files in the Trash can be put back with “Undo” while they are still there.");
    case Status::move:
        return QCoreApplication::translate("RuleEditor",
                                           "Matching files go to this folder, and you can undo the move.");
    }
    return {};
}

QString RuleDraftEditor::issueText(RuleDraft::Issue issue)
{
    switch (issue) {
    case RuleDraft::Issue::nameMissing:
        return QCoreApplication::translate("RuleEditor", "Give the rule a name.");
    case RuleDraft::Issue::nothingToMatch:
        return QCoreApplication::translate("RuleEditor", "Add at least one file type or name start.");
    case RuleDraft::Issue::ageOutOfRange:
        // The limits are written out in the text; change them together with minimumAgeDays and
        // maximumAgeDays.
        return QCoreApplication::translate("RuleEditor", "Enter a number of days from 1 to 3650.");
    case RuleDraft::Issue::trashNeedsAge:
        return QCoreApplication::translate("RuleEditor",
                                           "Trash rules need an age, so new files are never sent to the Trash.");
    case RuleDraft::Issue::folderInvalid:
        return QCoreApplication::translate("RuleEditor",
                                           "Use a folder name without slashes or colons, or choose a folder.");
    }
    return {};
}

void RuleDraftEditor::open(const RuleDraft &draft)
{
    // Replaces a draft that is already open without emitting closed().
    m_draft = draft;
    m_typedTypes.clear();
    m_typedPrefixes.clear();
    Q_EMIT changed();
}

void RuleDraftEditor::openNew()
{
    // A default draft brings a fresh id and counts as new.
    open(RuleDraft());
}

bool RuleDraftEditor::openRule(const QString &id)
{
    if (!m_book)
        return false;
    const std::optional<Rule> rule = m_book->rule(QUuid::fromString(id));
    if (!rule || RuleRowText::needsNewerVersion(*rule))
        return false;
    open(RuleDraft::fromRule(*rule));
    return true;
}

bool RuleDraftEditor::openRequest(Navigation *navigation)
{
    if (!navigation)
        return false;
    const std::optional<RuleDraft> request = navigation->takeRuleEditorRequest();
    if (!request)
        return false;
    open(*request);
    return true;
}

void RuleDraftEditor::close()
{
    // A second call does nothing, so closed() comes once for each close of an open draft.
    if (!m_draft)
        return;
    // All state is cleared before the signals, so their handlers already see a closed editor.
    m_draft.reset();
    m_typedTypes.clear();
    m_typedPrefixes.clear();
    Q_EMIT changed();
    Q_EMIT closed();
}

QStringList RuleDraftEditor::addTypes(const QString &text)
{
    QStringList present;
    // When every token is a duplicate the draft stays equal and `changed` is not emitted. The
    // typed text is not cleared here.
    update([&] { present = m_draft->addFileTypes(text); });
    return present;
}

QStringList RuleDraftEditor::addPrefixes(const QString &text)
{
    QStringList present;
    update([&] { present = m_draft->addNamePrefixes(text); });
    return present;
}

void RuleDraftEditor::removeType(const QString &token)
{
    // The match is exact, including case, so pass the token as it stands in the list.
    update([&] { m_draft->extensions.removeAll(token); });
}

void RuleDraftEditor::removePrefix(const QString &token)
{
    update([&] { m_draft->namePrefixes.removeAll(token); });
}

void RuleDraftEditor::stepAge(int delta)
{
    update([&] {
        // Unreadable text counts as 0, so a step up gives 1. From 3650 a step up stays there, and
        // "9999" stepped down lands on 3650.
        m_draft->setAgeDays(std::clamp<qint64>(m_draft->ageDays() + delta, RuleDraft::minimumAgeDays,
                                               RuleDraft::maximumAgeDays));
    });
}

bool RuleDraftEditor::chooseFolder(const QUrl &url)
{
    if (!m_draft || !m_book || !url.isLocalFile())
        return false;
    const QString path = url.toLocalFile();
    if (path.isEmpty())
        return false;
    // True means the folder was taken, not that it is valid; issue() judges it afterwards.
    update([&] { m_draft->destination = m_book->locations().abbreviatingWithTilde(path); });
    return true;
}

void RuleDraftEditor::useWatchedFolder()
{
    // The sub-folder name was kept all along and applies again.
    update([&] { m_draft->destination.clear(); });
}

bool RuleDraftEditor::save()
{
    const std::optional<RuleDraft> draft = effectiveDraft();
    if (!draft || !m_book)
        return false;
    // The book validates for itself; on refusal the draft and the typed texts stay for correction.
    if (const std::optional<RuleDraft::Issue> refused = m_book->save(*draft)) {
        qCCritical(lcRules, "Rejected a rule draft: %s", qUtf8Printable(EnumText::toString(*refused)));
        return false;
    }
    const QString id = draft->id.toString(QUuid::WithoutBraces);
    const bool wasNew = draft->isNew;
    // closed() goes out before saved(), so a handler of saved() can open another draft without
    // having it closed again.
    close();
    Q_EMIT saved(id, wasNew);
    return true;
}

void RuleDraftEditor::deleteRule()
{
    if (!m_draft)
        return;
    // The returned snapshot is dropped, and with it the means to restore the rule.
    if (m_book)
        m_book->deleteRule(m_draft->id);
    close();
}

void RuleDraftEditor::moveAboveCoveringRule()
{
    if (!m_draft || !m_book)
        return;
    // Only the two ids are passed on, so unsaved edits stay in the draft. The book's rulesChanged,
    // connected in setBook(), then refreshes the status.
    if (const std::optional<Rule> covering = m_book->coveringRule(*m_draft))
        m_book->moveAbove(m_draft->id, covering->id);
}
