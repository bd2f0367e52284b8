/*
 * Declares the singleton through which QML asks for finished texts. Fixed texts are constant
 * properties; texts that depend on a count, a name or a model value are invokable methods.
 * Destinations and group headers can be passed as one value or as separate roles, and the second
 * form goes through destinationFromRoles first. The class has no fields, so the calls do not
 * affect each other and may come in any order.
 */
#pragma once

#include "DataHealth.h"
#include "MoveGroup.h"
#include "ReviewDisplay.h"
#include "ReviewRows.h"
#include "MoveFeedback.h"
#include "history/FailureReason.h"
#include "suggest/RuleSuggestion.h"

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The shared texts for QML: each invokable forwards to the function of the same
// subject in ViewTexts. Model values come as the models hand them out; a group
// row's destination also as its separate roles, where an absent age or source
// tag is undefined.
class Texts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString undoneLine READ undoneLine CONSTANT)
    Q_PROPERTY(QString makeRuleButtonTitle READ makeRuleButtonTitle CONSTANT)
    Q_PROPERTY(QString dismissTitle READ dismissTitle CONSTANT)
    Q_PROPERTY(QString makeRuleActionName READ makeRuleActionName CONSTANT)

public:
    // The default argument lets the QML engine create the singleton by itself, which it can do
    // only with a default constructor or a static create function.
    explicit Texts(QObject *parent = nullptr);

    // Getters of the properties above. CONSTANT promises QML that the value stays the same and
    // there is no change signal, so existing bindings are not refreshed if the language changes
    // while the program runs.
    [[nodiscard]] QString undoneLine() const;
    [[nodiscard]] QString makeRuleButtonTitle() const;
    [[nodiscard]] QString dismissTitle() const;
    [[nodiscard]] QString makeRuleActionName() const;

    // Counts go on to ViewTexts as they come, with no check here for zero or negative numbers.
    Q_INVOKABLE QString fileCountText(qint64 n) const;
    Q_INVOKABLE QString dayCountText(qint64 n) const;
    Q_INVOKABLE QString folderCountText(qint64 n) const;
    Q_INVOKABLE QString minuteCountText(qint64 n) const;
    Q_INVOKABLE QString groupCountText(qint64 n, const QString &name) const;
    Q_INVOKABLE QString moveFilesTitle(qint64 n) const;
    Q_INVOKABLE QString trashCountCaption(qint64 n) const;
    Q_INVOKABLE QString undoneSentence(qint64 n) const;
    Q_INVOKABLE QString menuBarAccessibilityLabel(qint64 count) const;

    // The overloads in this group differ in their number of arguments, one against four, or one
    // against seven for the header, and QML can choose by that. A further overload with an equal
    // number would leave the choice to type conversion.
    Q_INVOKABLE QString groupDestinationDisplayText(const GroupDestination &destination) const;
    Q_INVOKABLE QString groupDestinationDisplayText(bool isTrash, const QStringList &path, bool byMonth,
                                                                  const QVariant &olderThanDays) const;
    Q_INVOKABLE QString groupDestinationSpokenText(const GroupDestination &destination) const;
    Q_INVOKABLE QString groupDestinationSpokenText(bool isTrash, const QStringList &path, bool byMonth,
                                                                 const QVariant &olderThanDays) const;
    Q_INVOKABLE QString groupHeaderAccessibilityLabel(const GroupHeader &header) const;
    // sourceTag and olderThanDays are variants because a plain QString or int could not carry
    // undefined, which here means that the row has no tag or no age.
    Q_INVOKABLE QString groupHeaderAccessibilityLabel(const QString &name, const QVariant &sourceTag,
                                                                    qint64 fileCount, bool isTrash,
                                                                    const QStringList &path, bool byMonth,
                                                                    const QVariant &olderThanDays) const;

    Q_INVOKABLE QString reviewHeadlineText(const ReviewHeadline &headline) const;
    Q_INVOKABLE QString reviewSubheadText(const ReviewSubhead &subhead) const;
    Q_INVOKABLE QString goingIntoText(int folders, bool toTrash) const;
    Q_INVOKABLE QString moveToastText(const MoveToast &toast) const;
    Q_INVOKABLE QString moveConfirmationTitle(const MoveConfirmation &confirmation) const;

    Q_INVOKABLE QString blockedFoldersText(const QStringList &folders) const;
    Q_INVOKABLE QString autoTidyPauseMessage(const AutoTidyPause &pause) const;
    Q_INVOKABLE QString failureReasonSentence(const FailureReason &reason) const;
    Q_INVOKABLE QString failureSummaryMessage(const FailureSummary &summary) const;

    Q_INVOKABLE QString ruleSuggestionKindNoun(const RuleSuggestion &suggestion) const;
    Q_INVOKABLE QString ruleSuggestionReviewHeadline(const RuleSuggestion &suggestion, bool full) const;
    Q_INVOKABLE QString ruleSuggestionUndoneAccessibilityValue(const RuleSuggestion &suggestion) const;
    Q_INVOKABLE QString ruleSuggestionMakeRuleHint(const RuleSuggestion &suggestion) const;
    Q_INVOKABLE QString ruleSuggestionDismissedAnnouncement(const RuleSuggestion &suggestion) const;

    // The length limit is not a parameter, so QML cannot choose its own.
    Q_INVOKABLE QString middleTruncated(const QString &text) const;

    // A destination from a group row's roles; an olderThanDays that is not a
    // number of at least 1 means no age.
    [[nodiscard]] static GroupDestination destinationFromRoles(bool isTrash, const QStringList &path, bool byMonth,
                                                               const QVariant &olderThanDays);
};
