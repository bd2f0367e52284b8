#pragma once

#include "suggest/RuleSuggestion.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The texts of suggested-rule cards: Review's card, and the suggested rules of the
// Rules screen. The fixed texts are translated once, on first use, and kept.
namespace ViewTexts::Cards {

[[nodiscard]] const QString &addRule();
[[nodiscard]] const QString &customize();
[[nodiscard]] const QString &notNow();
[[nodiscard]] const QString &dontSuggest();
[[nodiscard]] const QString &moreOptions();
[[nodiscard]] const QString &undo();
[[nodiscard]] const QString &addedHeadline();
[[nodiscard]] const QString &cardLabel();
[[nodiscard]] const QString &addedAnnouncement();
[[nodiscard]] const QString &removedAnnouncement();
[[nodiscard]] const QString &notNowAnnouncement();
[[nodiscard]] const QString &dontSuggestAnnouncement();
[[nodiscard]] const QString &rulesHeader();
[[nodiscard]] const QString &rulesEmptyHeader();
[[nodiscard]] const QString &fromFirstTidy();
[[nodiscard]] const QString &addRuleHint();

// "document", "photo", …, "file": the singular twin of the plural kind noun.
[[nodiscard]] QString kindNounSingular(const RuleSuggestion &suggestion);
// "Give 12 STL files their own folder?", "Give 3 “Invoice” documents their own folder?"
[[nodiscard]] QString offerHeadline(const RuleSuggestion &suggestion);
[[nodiscard]] QString offerDetailText(const QString &path);
[[nodiscard]] QString moreInRulesText(int count);
[[nodiscard]] QString addedDetailText(const QString &path);

// "12 STL files", "3 PDF files named “Invoice”" (a long word shortened in the middle).
[[nodiscard]] QString title(const RuleSuggestion &suggestion);
// The title with the word whole, for a screen reader.
[[nodiscard]] QString spokenTitle(const RuleSuggestion &suggestion);
// "Downloads › STL"
[[nodiscard]] QString folderPathText(const QString &watchedFolder, const QString &folder);
// Where an offer's files would go, and where an added rule's files will go: the
// folder alone, or inside its watched folder when the files lie in one.
[[nodiscard]] QString destinationPath(const QVariant &watchedFolder, const QString &folder);
// What a screen reader reads on the card and its buttons.
[[nodiscard]] QString offerAccessibilityValue(const RuleSuggestion &suggestion, const QString &path);
[[nodiscard]] QString addLabel(const RuleSuggestion &suggestion);
[[nodiscard]] QString undoAddLabel(const RuleSuggestion &suggestion);

} // namespace ViewTexts::Cards

// The same texts for QML.
class SuggestionCardTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString addRule READ addRule CONSTANT)
    Q_PROPERTY(QString customize READ customize CONSTANT)
    Q_PROPERTY(QString notNow READ notNow CONSTANT)
    Q_PROPERTY(QString dontSuggest READ dontSuggest CONSTANT)
    Q_PROPERTY(QString moreOptions READ moreOptions CONSTANT)
    Q_PROPERTY(QString undo READ undo CONSTANT)
    Q_PROPERTY(QString addedHeadline READ addedHeadline CONSTANT)
    Q_PROPERTY(QString cardLabel READ cardLabel CONSTANT)
    Q_PROPERTY(QString addedAnnouncement READ addedAnnouncement CONSTANT)
    Q_PROPERTY(QString removedAnnouncement READ removedAnnouncement CONSTANT)
    Q_PROPERTY(QString notNowAnnouncement READ notNowAnnouncement CONSTANT)
    Q_PROPERTY(QString dontSuggestAnnouncement READ dontSuggestAnnouncement CONSTANT)
    Q_PROPERTY(QString rulesHeader READ rulesHeader CONSTANT)
    Q_PROPERTY(QString rulesEmptyHeader READ rulesEmptyHeader CONSTANT)
    Q_PROPERTY(QString fromFirstTidy READ fromFirstTidy CONSTANT)
    Q_PROPERTY(QString addRuleHint READ addRuleHint CONSTANT)

public:
    explicit SuggestionCardTexts(QObject *parent = nullptr);

    [[nodiscard]] QString addRule() const { return ViewTexts::Cards::addRule(); }
    [[nodiscard]] QString customize() const { return ViewTexts::Cards::customize(); }
    [[nodiscard]] QString notNow() const { return ViewTexts::Cards::notNow(); }
    [[nodiscard]] QString dontSuggest() const { return ViewTexts::Cards::dontSuggest(); }
    [[nodiscard]] QString moreOptions() const { return ViewTexts::Cards::moreOptions(); }
    [[nodiscard]] QString undo() const { return ViewTexts::Cards::undo(); }
    [[nodiscard]] QString addedHeadline() const { return ViewTexts::Cards::addedHeadline(); }
    [[nodiscard]] QString cardLabel() const { return ViewTexts::Cards::cardLabel(); }
    [[nodiscard]] QString addedAnnouncement() const { return ViewTexts::Cards::addedAnnouncement(); }
    [[nodiscard]] QString removedAnnouncement() const { return ViewTexts::Cards::removedAnnouncement(); }
    [[nodiscard]] QString notNowAnnouncement() const { return ViewTexts::Cards::notNowAnnouncement(); }
    [[nodiscard]] QString dontSuggestAnnouncement() const { return ViewTexts::Cards::dontSuggestAnnouncement(); }
    [[nodiscard]] QString rulesHeader() const { return ViewTexts::Cards::rulesHeader(); }
    [[nodiscard]] QString rulesEmptyHeader() const { return ViewTexts::Cards::rulesEmptyHeader(); }
    [[nodiscard]] QString fromFirstTidy() const { return ViewTexts::Cards::fromFirstTidy(); }
    [[nodiscard]] QString addRuleHint() const { return ViewTexts::Cards::addRuleHint(); }

    Q_INVOKABLE QString offerHeadline(const RuleSuggestion &suggestion) const;
    Q_INVOKABLE QString moreInRulesText(int count) const;
    Q_INVOKABLE QString offerDetail(const QVariant &watchedFolder, const QString &folder) const;
    Q_INVOKABLE QString addedDetail(const QVariant &watchedFolder, const QString &folder) const;
    Q_INVOKABLE QString offerAccessibilityValue(const RuleSuggestion &suggestion, const QVariant &watchedFolder,
                                                const QString &folder) const;
    Q_INVOKABLE QString addLabel(const RuleSuggestion &suggestion) const;
    Q_INVOKABLE QString undoAddLabel(const RuleSuggestion &suggestion) const;
    Q_INVOKABLE QString title(const RuleSuggestion &suggestion) const;
};
