#pragma once

#include "suggest/RuleSuggestion.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The texts of a suggested rule: its card in Review, its row on the first-run preview
// and on the Rules screen, their buttons and what is announced after them. A watched
// folder comes as the rows hand it out: its name, or undefined (also null or empty)
// when the files lie in none.
class SuggestedRuleTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString sectionLabel READ sectionLabel CONSTANT)
    Q_PROPERTY(QString rulesHeader READ rulesHeader CONSTANT)
    Q_PROPERTY(QString rulesEmptyHeader READ rulesEmptyHeader CONSTANT)
    Q_PROPERTY(QString cardLabel READ cardLabel CONSTANT)
    Q_PROPERTY(QString fromFirstTidy READ fromFirstTidy CONSTANT)
    Q_PROPERTY(QString addRule READ addRule CONSTANT)
    Q_PROPERTY(QString addButtonTitle READ addButtonTitle CONSTANT)
    Q_PROPERTY(QString removeButtonTitle READ removeButtonTitle CONSTANT)
    Q_PROPERTY(QString addHint READ addHint CONSTANT)
    Q_PROPERTY(QString customize READ customize CONSTANT)
    Q_PROPERTY(QString moreOptions READ moreOptions CONSTANT)
    Q_PROPERTY(QString notNow READ notNow CONSTANT)
    Q_PROPERTY(QString undo READ undo CONSTANT)
    Q_PROPERTY(QString addedAnnouncement READ addedAnnouncement CONSTANT)
    Q_PROPERTY(QString removedAnnouncement READ removedAnnouncement CONSTANT)
    Q_PROPERTY(QString notNowAnnouncement READ notNowAnnouncement CONSTANT)
    Q_PROPERTY(QString dontSuggestAnnouncement READ dontSuggestAnnouncement CONSTANT)

public:
    // The fixed texts, each translated once, on first use, and kept for the life of
    // the process; "Don’t Suggest This Again" is SuggestionTexts::dismissTitle().
    // Above the suggested rules on the first-run preview.
    [[nodiscard]] static const QString &sectionLabel();
    // Above the suggested rules on the Rules screen, and when there are no rules yet.
    [[nodiscard]] static const QString &rulesHeader();
    [[nodiscard]] static const QString &rulesEmptyHeader();
    [[nodiscard]] static const QString &cardLabel();
    // In place of the examples of a suggestion kept from the first-run window.
    [[nodiscard]] static const QString &fromFirstTidy();
    // Review's card adds with "Add Rule", a row with "Add"; an added row's "Remove"
    // takes the rule away again.
    [[nodiscard]] static const QString &addRule();
    [[nodiscard]] static const QString &addButtonTitle();
    [[nodiscard]] static const QString &removeButtonTitle();
    [[nodiscard]] static const QString &addHint();
    [[nodiscard]] static const QString &customize();
    [[nodiscard]] static const QString &moreOptions();
    [[nodiscard]] static const QString &notNow();
    [[nodiscard]] static const QString &undo();
    [[nodiscard]] static const QString &addedAnnouncement();
    [[nodiscard]] static const QString &removedAnnouncement();
    [[nodiscard]] static const QString &notNowAnnouncement();
    [[nodiscard]] static const QString &dontSuggestAnnouncement();

    // "5 PDF files named “Invoice”" (a long word shortened in the middle), "12 HEIC files".
    [[nodiscard]] Q_INVOKABLE static QString title(const RuleSuggestion &suggestion);
    // The title with the whole word, as a screen reader says it.
    [[nodiscard]] static QString spokenTitle(const RuleSuggestion &suggestion);
    // "document", "photo", …, "file": the singular twin of RuleSuggestion::kindNoun().
    [[nodiscard]] static QString kindNounSingular(const RuleSuggestion &suggestion);
    // The first two example names, with "…" when the suggestion counts more files.
    [[nodiscard]] Q_INVOKABLE static QString examplesText(const RuleSuggestion &suggestion);

    // Where the files go: "Downloads › Invoice documents", or the folder alone.
    [[nodiscard]] Q_INVOKABLE static QString destinationText(const QVariant &watchedFolder, const QString &folder);
    // The same, spoken: "Invoice documents in Downloads", or the folder alone.
    [[nodiscard]] static QString spokenDestinationText(const QVariant &watchedFolder, const QString &folder);

    // A row's second line: "Would go to …" or, once added, "Added. They’ll go to …".
    [[nodiscard]] Q_INVOKABLE static QString subline(const QVariant &watchedFolder, const QString &folder,
                                                     bool isAdded);
    // A row's screen reader label. A row with a note (a suggestion kept from setup)
    // says so instead of naming an example.
    [[nodiscard]] Q_INVOKABLE static QString rowLabel(const RuleSuggestion &suggestion, const QVariant &watchedFolder,
                                                      const QString &folder, bool isAdded, bool hasNote);
    // The screen reader labels of Add, Remove and the card's Undo, with the whole word.
    [[nodiscard]] Q_INVOKABLE static QString addLabel(const RuleSuggestion &suggestion);
    [[nodiscard]] Q_INVOKABLE static QString removeLabel(const RuleSuggestion &suggestion);
    [[nodiscard]] Q_INVOKABLE static QString undoAddLabel(const RuleSuggestion &suggestion);

    // Review's card: "Give 12 STL files their own folder?", "Give 3 “Invoice” documents
    // their own folder?", the line under it before and after Add, and what a screen
    // reader reads on it.
    [[nodiscard]] Q_INVOKABLE static QString offerHeadline(const RuleSuggestion &suggestion);
    [[nodiscard]] Q_INVOKABLE static QString offerDetail(const QVariant &watchedFolder, const QString &folder);
    [[nodiscard]] Q_INVOKABLE static QString addedDetail(const QVariant &watchedFolder, const QString &folder);
    [[nodiscard]] Q_INVOKABLE static QString offerAccessibilityValue(const RuleSuggestion &suggestion,
                                                                     const QVariant &watchedFolder,
                                                                     const QString &folder);
    // The link to the other suggestions on the Rules screen.
    [[nodiscard]] Q_INVOKABLE static QString moreInRulesText(int count);
};
