#pragma once

#include "RuleDraft.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class Navigation;
class RuleBook;

// The meta-object of this header's enumerations: their case names are their texts.
namespace RuleEditorEnums {
Q_NAMESPACE
QML_NAMED_ELEMENT(RuleEditorStatus)

// What the editor's status card says, in the order it is decided.
enum class Status { issue, covered, trash, move };
Q_ENUM_NS(Status)

} // namespace RuleEditorEnums

// The rule editor's working copy of one draft. Nothing reaches the book until save,
// delete or Move Above. Text typed in a token field and not yet a token counts for
// validation and is folded in by save. Main thread only.
class RuleDraftEditor : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RuleBook *book READ book WRITE setBook NOTIFY bookChanged)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY changed)
    Q_PROPERTY(bool isNew READ isNew NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString ruleId READ ruleId NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QStringList extensions READ extensions NOTIFY changed)
    Q_PROPERTY(QStringList namePrefixes READ namePrefixes NOTIFY changed)
    Q_PROPERTY(QString typedTypes READ typedTypes WRITE setTypedTypes NOTIFY changed)
    Q_PROPERTY(QString typedPrefixes READ typedPrefixes WRITE setTypedPrefixes NOTIFY changed)
    // Either one is enough (any) instead of both (all).
    Q_PROPERTY(bool matchesAny READ matchesAny WRITE setMatchesAny NOTIFY changed)
    Q_PROPERTY(bool isTrash READ isTrash WRITE setTrash NOTIFY changed)
    Q_PROPERTY(bool usesAge READ usesAge WRITE setUsesAge NOTIFY changed)
    Q_PROPERTY(QString ageText READ ageText WRITE setAgeText NOTIFY changed)
    // The typed age as a whole number, 0 when it is none.
    Q_PROPERTY(int ageDays READ ageDays NOTIFY changed)
    // The ages a rule may have, in days.
    Q_PROPERTY(int minimumAgeDays READ minimumAgeDays CONSTANT)
    Q_PROPERTY(int maximumAgeDays READ maximumAgeDays CONSTANT)
    Q_PROPERTY(QString folder READ folder WRITE setFolder NOTIFY changed)
    // A chosen folder ("~/…" under the home folder); "" for inside the watched folder.
    Q_PROPERTY(QString destination READ destination NOTIFY changed)
    Q_PROPERTY(bool showsMatchRow READ showsMatchRow NOTIFY changed)
    Q_PROPERTY(bool showsScreenshotNote READ showsScreenshotNote NOTIFY changed)
    // The first issue of the draft with the typed text folded in, or undefined.
    Q_PROPERTY(QVariant issue READ issueValue NOTIFY changed)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
    Q_PROPERTY(RuleEditorEnums::Status status READ status NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    // The earlier rule that takes all of this rule's files; "" when none.
    Q_PROPERTY(QString coveringRuleName READ coveringRuleName NOTIFY changed)
    // The characters that end a token while typing.
    Q_PROPERTY(QString typeSeparators READ typeSeparators CONSTANT)
    Q_PROPERTY(QString prefixSeparators READ prefixSeparators CONSTANT)

public:
    using Status = RuleEditorEnums::Status;

    explicit RuleDraftEditor(QObject *parent = nullptr);

    [[nodiscard]] RuleBook *book() const { return m_book; }
    void setBook(RuleBook *book);

    [[nodiscard]] bool isOpen() const { return m_draft.has_value(); }
    [[nodiscard]] const std::optional<RuleDraft> &draft() const { return m_draft; }
    // The draft with the typed text folded in: what validation and save see.
    [[nodiscard]] std::optional<RuleDraft> effectiveDraft() const;

    [[nodiscard]] bool isNew() const { return m_draft && m_draft->isNew; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString ruleId() const;
    [[nodiscard]] QString name() const { return m_draft ? m_draft->name : QString(); }
    void setName(const QString &name);
    [[nodiscard]] QStringList extensions() const { return m_draft ? m_draft->extensions : QStringList(); }
    [[nodiscard]] QStringList namePrefixes() const { return m_draft ? m_draft->namePrefixes : QStringList(); }
    [[nodiscard]] const QString &typedTypes() const { return m_typedTypes; }
    void setTypedTypes(const QString &text);
    [[nodiscard]] const QString &typedPrefixes() const { return m_typedPrefixes; }
    void setTypedPrefixes(const QString &text);
    [[nodiscard]] bool matchesAny() const { return m_draft && m_draft->match == RuleMatch::any; }
    void setMatchesAny(bool any);
    [[nodiscard]] bool isTrash() const { return m_draft && m_draft->action == RuleAction::trash; }
    void setTrash(bool trash);
    [[nodiscard]] bool usesAge() const { return m_draft && m_draft->usesAge; }
    void setUsesAge(bool usesAge);
    [[nodiscard]] QString ageText() const { return m_draft ? m_draft->ageText : QString(); }
    void setAgeText(const QString &text);
    [[nodiscard]] int ageDays() const;
    [[nodiscard]] static int minimumAgeDays() { return RuleDraft::minimumAgeDays; }
    [[nodiscard]] static int maximumAgeDays() { return RuleDraft::maximumAgeDays; }
    [[nodiscard]] QString folder() const { return m_draft ? m_draft->folder : QString(); }
    void setFolder(const QString &folder);
    [[nodiscard]] QString destination() const { return m_draft ? m_draft->destination : QString(); }
    [[nodiscard]] bool showsMatchRow() const;
    [[nodiscard]] bool showsScreenshotNote() const { return m_draft && m_draft->hasScreenshotPrefix(); }
    [[nodiscard]] std::optional<RuleDraft::Issue> issue() const;
    [[nodiscard]] QVariant issueValue() const;
    [[nodiscard]] bool canSave() const { return m_draft && !issue(); }
    [[nodiscard]] std::optional<Rule> coveringRule() const;
    [[nodiscard]] QString coveringRuleName() const;
    [[nodiscard]] Status status() const;
    [[nodiscard]] static QString typeSeparators() { return RuleDraft::separators(RuleDraft::TokenKind::fileType); }
    [[nodiscard]] static QString prefixSeparators() { return RuleDraft::separators(RuleDraft::TokenKind::namePrefix); }
    [[nodiscard]] QString statusText() const;

    // Opens a draft; the typed texts start empty.
    void open(const RuleDraft &draft);
    Q_INVOKABLE void openNew();
    // False, opening nothing, for a missing rule or one that needs a newer version.
    Q_INVOKABLE bool openRule(const QString &id);
    // Takes the pending rule-editor request, if any, and opens it.
    Q_INVOKABLE bool openRequest(Navigation *navigation);
    // Throws the edits away.
    Q_INVOKABLE void close();

    // Each returns the tokens already present, for the field to point out.
    Q_INVOKABLE QStringList addTypes(const QString &text);
    Q_INVOKABLE QStringList addPrefixes(const QString &text);
    // Removes every equal entry.
    Q_INVOKABLE void removeType(const QString &token);
    Q_INVOKABLE void removePrefix(const QString &token);
    // The age one day up or down, kept within 1 to 3650.
    Q_INVOKABLE void stepAge(int delta);
    // A folder from the chooser; only local folders are taken.
    Q_INVOKABLE bool chooseFolder(const QUrl &url);
    Q_INVOKABLE void useWatchedFolder();

    // Saves the effective draft, then closes; false, keeping everything, when the book refuses.
    Q_INVOKABLE bool save();
    // Deletes the rule being edited (no undo step), then closes.
    Q_INVOKABLE void deleteRule();
    // Puts the rule directly above the rule that covers it; the editor stays open.
    Q_INVOKABLE void moveAboveCoveringRule();

    [[nodiscard]] static QString issueText(RuleDraft::Issue issue);

Q_SIGNALS:
    void bookChanged();
    void changed();
    // A draft was saved: the rule's id, and whether it was new.
    void saved(const QString &id, bool wasNew);
    void closed();

private:
    // Runs `edit` on the draft and announces the change once, when there was one.
    template<typename Edit>
    void update(Edit edit);

    QPointer<RuleBook> m_book;
    std::optional<RuleDraft> m_draft;
    QString m_typedTypes;
    QString m_typedPrefixes;
};
