#include "RuleEditing.h"

#include "RuleDraft.h"
#include "RuleRowTexts.h"

#include <QCoreApplication>
#include <QUndoCommand>

namespace {

QString idText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces);
}

QList<QUuid> idsOf(const QList<Rule> &rules)
{
    QList<QUuid> ids;
    ids.reserve(rules.size());
    for (const Rule &rule : rules)
        ids.append(rule.id);
    return ids;
}

// One duplicate or delete on the stack. Made after the book already changed, so its
// first redo does nothing. Each removal keeps the rule as the book gave it back, so a
// later restore brings back what was there, edits included.
class RuleStep final : public QUndoCommand
{
public:
    RuleStep(RuleEditing &editing, RuleSnapshot snapshot, bool isDuplicate)
        : QUndoCommand(RuleEditing::actionName(isDuplicate))
        , m_editing(editing)
        , m_snapshot(std::move(snapshot))
        , m_isDuplicate(isDuplicate)
    {
    }

    void undo() override { m_isDuplicate ? remove() : restore(); }

    void redo() override
    {
        if (std::exchange(m_done, false))
            return;
        m_isDuplicate ? restore() : remove();
    }

    [[nodiscard]] bool isDeletionOf(const QUuid &id) const { return !m_isDuplicate && m_snapshot.rule.id == id; }

private:
    void remove()
    {
        if (std::optional<RuleSnapshot> removed = m_editing.removeStep(m_snapshot.rule.id))
            m_snapshot = std::move(*removed);
    }

    void restore() { m_editing.restoreStep(m_snapshot); }

    RuleEditing &m_editing;
    RuleSnapshot m_snapshot;
    const bool m_isDuplicate;
    bool m_done = true;
};

// One reorder on the stack, made after the book already moved the rule. Undo puts the
// rule back at the index it left, redo at the one it went to, both clamped to the list
// as it is then.
class RuleMoveStep final : public QUndoCommand
{
public:
    RuleMoveStep(RuleEditing &editing, const QUuid &id, qsizetype from, qsizetype to)
        : QUndoCommand(RuleEditing::moveActionName())
        , m_editing(editing)
        , m_id(id)
        , m_from(from)
        , m_to(to)
    {
    }

    void undo() override { m_editing.placeStep(m_id, m_from); }

    void redo() override
    {
        if (std::exchange(m_done, false))
            return;
        m_editing.placeStep(m_id, m_to);
    }

private:
    RuleEditing &m_editing;
    const QUuid m_id;
    const qsizetype m_from;
    const qsizetype m_to;
    bool m_done = true;
};

} // namespace

RuleDeletedToast RuleDeletedToast::of(const RuleSnapshot &snapshot)
{
    return {
        .id = idText(QUuid::createUuid()),
        .name = snapshot.rule.name.isEmpty() ? QCoreApplication::translate("RuleEditing", "Untitled")
                                             : truncatedName(snapshot.rule, 32),
        .ruleId = idText(snapshot.rule.id),
    };
}

QString RuleDeletedToast::message() const
{
    //: Toast after deleting a rule. The placeholder is the rule's name (cut in the middle when long). Says 'the rule' so it is not read as deleting files.
    return QCoreApplication::translate("RuleEditing", "Deleted the rule “%1”.").arg(name);
}

QString RuleDeletedToast::announcement() const
{
    //: Announcement after deleting a rule. The placeholder is the rule's name.
    return QCoreApplication::translate("RuleEditing", "Deleted the rule %1. Press Ctrl+Z to undo.").arg(name);
}

RuleEditing::RuleEditing(QObject *parent)
    : QObject(parent)
{
    connect(&m_stack, &QUndoStack::indexChanged, this, &RuleEditing::undoStateChanged);
    connect(&m_stack, &QUndoStack::cleanChanged, this, &RuleEditing::undoStateChanged);
}

RuleEditing::~RuleEditing()
{
    // The steps refer to this object: they go first.
    m_stack.clear();
}

void RuleEditing::setBook(RuleBook *book)
{
    if (m_book == book)
        return;
    if (m_book)
        disconnect(m_book, nullptr, this, nullptr);
    // Steps made on another book mean nothing to this one.
    clear();
    m_book = book;
    m_ruleCount = m_book ? m_book->rules().size() : 0;
    if (m_book)
        connect(m_book, &RuleBook::rulesChanged, this, &RuleEditing::rulesChanged);
    Q_EMIT bookChanged();
}

void RuleEditing::setSelection(const QString &selection)
{
    if (m_selection == selection)
        return;
    m_selection = selection;
    Q_EMIT selectionChanged();
}

QVariant RuleEditing::toastValue() const
{
    return m_toast ? QVariant::fromValue(*m_toast) : QVariant();
}

QString RuleEditing::duplicate(const QString &id)
{
    setToast(std::nullopt);
    if (!m_book)
        return {};
    const std::optional<QUuid> copy = m_book->duplicate(QUuid::fromString(id));
    if (!copy)
        return {};
    const QList<Rule> &rules = m_book->rules();
    const auto found = std::find_if(rules.cbegin(), rules.cend(), [&copy](const Rule &rule) { return rule.id == *copy; });
    if (found == rules.cend())
        return {};
    select(idText(*copy));
    m_stack.push(new RuleStep(*this, {.rule = *found, .index = qsizetype(found - rules.cbegin())}, true));
    return idText(*copy);
}

bool RuleEditing::deleteRule(const QString &id)
{
    if (!m_book)
        return false;
    const QUuid removed = QUuid::fromString(id);
    const std::optional<QUuid> current = m_selection.isEmpty() ? std::nullopt : std::optional(QUuid::fromString(m_selection));
    const std::optional<QUuid> next = RuleSelection::afterRemoval(current, idsOf(m_book->rules()), removed);
    const std::optional<RuleSnapshot> snapshot = m_book->deleteRule(removed);
    if (!snapshot)
        return false;
    select(next ? idText(*next) : QString());
    m_stack.push(new RuleStep(*this, *snapshot, false));
    m_toastSnapshot = snapshot;
    const RuleDeletedToast toast = RuleDeletedToast::of(*snapshot);
    setToast(toast);
    Q_EMIT announce(toast.announcement());
    return true;
}

bool RuleEditing::moveRule(const QString &id, int index)
{
    if (!m_book || m_book->rules().isEmpty())
        return false;
    const QUuid ruleId = QUuid::fromString(id);
    const qsizetype to = std::clamp<qsizetype>(index, 0, m_book->rules().size() - 1);
    const std::optional<qsizetype> from = placeStep(ruleId, to);
    if (!from)
        return false;
    m_stack.push(new RuleMoveStep(*this, ruleId, *from, to));
    return true;
}

void RuleEditing::undo()
{
    m_stack.undo();
}

void RuleEditing::redo()
{
    m_stack.redo();
}

void RuleEditing::undoDeletion(const QString &toastId)
{
    if (!m_toast || m_toast->id != toastId || !m_toastSnapshot || !m_book)
        return;
    const RuleSnapshot snapshot = *m_toastSnapshot;
    const auto *top = m_stack.index() > 0 ? dynamic_cast<const RuleStep *>(m_stack.command(m_stack.index() - 1)) : nullptr;
    if (top && top->isDeletionOf(snapshot.rule.id)) {
        // Its own step is on top: undo it there, so that Redo can delete it again.
        m_stack.undo();
    } else {
        restoreStep(snapshot);
    }
    setToast(std::nullopt);
}

void RuleEditing::dismissToast(const QString &toastId)
{
    if (m_toast && m_toast->id == toastId)
        setToast(std::nullopt);
}

void RuleEditing::clear()
{
    m_stack.clear();
}

void RuleEditing::restoreDefaults()
{
    clear();
    setToast(std::nullopt);
    if (m_book)
        m_book->restoreDefaults();
}

QString RuleEditing::actionName(bool isDuplicate)
{
    if (isDuplicate) {
        //: Name of the undoable action, so it reads Undo Duplicate Rule.
        return QCoreApplication::translate("RuleEditing", "Duplicate Rule");
    }
    //: Name of the undoable action, so it reads Undo Delete Rule.
    return QCoreApplication::translate("RuleEditing", "Delete Rule");
}

QString RuleEditing::moveActionName()
{
    //: Name of the undoable action, so it reads Undo Move Rule.
    return QCoreApplication::translate("RuleEditing", "Move Rule");
}

std::optional<RuleSnapshot> RuleEditing::removeStep(const QUuid &id)
{
    if (!m_book)
        return std::nullopt;
    const std::optional<QUuid> current = m_selection.isEmpty() ? std::nullopt : std::optional(QUuid::fromString(m_selection));
    const std::optional<QUuid> next = RuleSelection::afterRemoval(current, idsOf(m_book->rules()), id);
    std::optional<RuleSnapshot> removed = m_book->deleteRule(id);
    select(next ? idText(*next) : QString());
    return removed;
}

void RuleEditing::restoreStep(const RuleSnapshot &snapshot)
{
    if (!m_book)
        return;
    m_book->restore(snapshot);
    select(idText(snapshot.rule.id));
}

std::optional<qsizetype> RuleEditing::placeStep(const QUuid &id, qsizetype index)
{
    if (!m_book)
        return std::nullopt;
    const QList<Rule> &rules = m_book->rules();
    const auto found = std::find_if(rules.cbegin(), rules.cend(), [&id](const Rule &rule) { return rule.id == id; });
    if (found == rules.cend())
        return std::nullopt;
    const qsizetype from = found - rules.cbegin();
    const qsizetype to = std::clamp<qsizetype>(index, 0, rules.size() - 1);
    if (from == to)
        return std::nullopt;
    // The book's place counts the rows before this one is taken out.
    m_book->move(QList<qsizetype>{from}, to > from ? to + 1 : to);
    select(idText(id));
    return from;
}

void RuleEditing::select(const QString &id)
{
    setSelection(id);
    if (!id.isEmpty())
        Q_EMIT revealRequested(id);
}

void RuleEditing::setToast(const std::optional<RuleDeletedToast> &toast)
{
    if (m_toast == toast)
        return;
    m_toast = toast;
    if (!m_toast)
        m_toastSnapshot.reset();
    Q_EMIT toastChanged();
}

void RuleEditing::rulesChanged()
{
    const qsizetype count = m_book->rules().size();
    if (count == m_ruleCount)
        return;
    m_ruleCount = count;
    // The deleted rule is back (undone from anywhere): the toast has nothing left to offer.
    if (m_toast && m_book->rule(QUuid::fromString(m_toast->ruleId)))
        setToast(std::nullopt);
}
