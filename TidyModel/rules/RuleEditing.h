#pragma once

#include "RuleBook.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUndoStack>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The toast after a rule was deleted from the Rules list.
struct RuleDeletedToast
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString ruleId MEMBER ruleId CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString announcement READ announcement CONSTANT)

public:
    // New for every toast, so a second deletion is a different toast.
    QString id{};
    // The name as shown: "Untitled" when empty, cut in the middle past 32 characters.
    QString name{};
    QString ruleId{};

    [[nodiscard]] static RuleDeletedToast of(const RuleSnapshot &snapshot);
    [[nodiscard]] QString message() const;
    [[nodiscard]] QString announcement() const;

    friend bool operator==(const RuleDeletedToast &, const RuleDeletedToast &) = default;
};

// The Rules screen's undoable edits, its selection and its deleted-rule toast. Duplicate,
// delete and move change the book first and push a step only when the book made the change;
// every later step works from the rule as the book last held it, so edits made between
// steps are never lost. One per Rules screen: the steps go with it. Main thread only.
class RuleEditing : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RuleBook *book READ book WRITE setBook NOTIFY bookChanged)
    // The selected rule's id; "" for none.
    Q_PROPERTY(QString selection READ selection WRITE setSelection NOTIFY selectionChanged)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY undoStateChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY undoStateChanged)
    // The action names: "Delete Rule", "Duplicate Rule", "Move Rule"; "" when there is no step.
    Q_PROPERTY(QString undoText READ undoText NOTIFY undoStateChanged)
    Q_PROPERTY(QString redoText READ redoText NOTIFY undoStateChanged)
    // A RuleDeletedToast, or undefined.
    Q_PROPERTY(QVariant toast READ toastValue NOTIFY toastChanged)

public:
    explicit RuleEditing(QObject *parent = nullptr);
    ~RuleEditing() override;

    [[nodiscard]] RuleBook *book() const { return m_book; }
    void setBook(RuleBook *book);
    [[nodiscard]] const QString &selection() const { return m_selection; }
    void setSelection(const QString &selection);
    [[nodiscard]] bool canUndo() const { return m_stack.canUndo(); }
    [[nodiscard]] bool canRedo() const { return m_stack.canRedo(); }
    [[nodiscard]] QString undoText() const { return m_stack.undoText(); }
    [[nodiscard]] QString redoText() const { return m_stack.redoText(); }
    [[nodiscard]] const std::optional<RuleDeletedToast> &toast() const { return m_toast; }
    [[nodiscard]] QVariant toastValue() const;
    [[nodiscard]] const QUndoStack &stack() const { return m_stack; }

    // Selects the copy and returns its id; "" when the book made none.
    Q_INVOKABLE QString duplicate(const QString &id);
    // Shows the toast and returns true when the rule was removed.
    Q_INVOKABLE bool deleteRule(const QString &id);
    // Puts the rule at `index` of the whole list (its index once moved), selects it and
    // returns true; false when it is already there or unknown.
    Q_INVOKABLE bool moveRule(const QString &id, int index);
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();
    // The toast's Undo: brings back the toast's own rule only, whatever step is on top.
    Q_INVOKABLE void undoDeletion(const QString &toastId);
    // Clears the toast while it is still the one with this id.
    Q_INVOKABLE void dismissToast(const QString &toastId);
    // Drops every step.
    Q_INVOKABLE void clear();
    // Drops every step and the toast, then puts the default rules in place; not undoable.
    Q_INVOKABLE void restoreDefaults();

    [[nodiscard]] static QString actionName(bool isDuplicate);
    [[nodiscard]] static QString moveActionName();

    // Used by the steps: both select as the list would.
    std::optional<RuleSnapshot> removeStep(const QUuid &id);
    void restoreStep(const RuleSnapshot &snapshot);
    // Moves the rule to `index`, clamped to the list, and selects it; its index before, or
    // none when the rule is missing or already there.
    std::optional<qsizetype> placeStep(const QUuid &id, qsizetype index);

Q_SIGNALS:
    void bookChanged();
    void selectionChanged();
    void undoStateChanged();
    void toastChanged();
    // The list should scroll this rule into view.
    void revealRequested(const QString &id);
    // A sentence for assistive technology.
    void announce(const QString &text);

private:
    // Sets the selection and, for a rule, asks for it to be shown.
    void select(const QString &id);
    void setToast(const std::optional<RuleDeletedToast> &toast);
    void rulesChanged();

    QPointer<RuleBook> m_book;
    QString m_selection;
    QUndoStack m_stack;
    std::optional<RuleDeletedToast> m_toast;
    // The rule the toast names, as it was removed.
    std::optional<RuleSnapshot> m_toastSnapshot;
    qsizetype m_ruleCount = 0;
};
