/*
 * Gives QML the wording of the first-run window and the suggested rules through one singleton that
 * declares no data members of its own. Texts that need no input are constant properties, while
 * those that depend on a count, a flag or a suggestion are invokables that QML calls with the
 * values. The properties have no notify signal, so a binding to one isn't evaluated again by
 * itself.
 */
#pragma once

#include "OnboardingSteps.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The first-run window's and the suggested rules' texts for QML: each invokable
// forwards to the function of the same name in ViewTexts::Onboarding or
// ViewTexts::SuggestedRule. A suggestion comes as its values (kind 0 file type,
// 1 name cluster), so any row that carries them can use it; an absent watched
// folder or note is undefined.
class FirstRunTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString reviewAllHint READ reviewAllHint CONSTANT)
    Q_PROPERTY(QString suggestedRulesLabel READ suggestedRulesLabel CONSTANT)
    Q_PROPERTY(QString addRuleButtonTitle READ addRuleButtonTitle CONSTANT)
    Q_PROPERTY(QString removeRuleButtonTitle READ removeRuleButtonTitle CONSTANT)
    Q_PROPERTY(QString addRuleHint READ addRuleHint CONSTANT)
    Q_PROPERTY(QString ruleAddedAnnouncement READ ruleAddedAnnouncement CONSTANT)
    Q_PROPERTY(QString ruleRemovedAnnouncement READ ruleRemovedAnnouncement CONSTANT)
    Q_PROPERTY(QString fromFirstTidyNote READ fromFirstTidyNote CONSTANT)
    Q_PROPERTY(QString welcomeText READ welcomeText CONSTANT)
    Q_PROPERTY(QString foldersText READ foldersText CONSTANT)
    Q_PROPERTY(QString foldersNote READ foldersNote CONSTANT)
    Q_PROPERTY(QString blockedHeadline READ blockedHeadline CONSTANT)
    Q_PROPERTY(QString blockedText READ blockedText CONSTANT)
    Q_PROPERTY(QString blockedBannerMessage READ blockedBannerMessage CONSTANT)
    Q_PROPERTY(QString allTidyText READ allTidyText CONSTANT)

public:
    // The default argument keeps the type default-constructible, which the QML engine needs to
    // create a singleton that has no static create function.
    explicit FirstRunTexts(QObject *parent = nullptr);

    // These getters aren't invokable: QML reaches them through the properties above, whose READ
    // names must change along with them.
    [[nodiscard]] QString reviewAllHint() const;
    [[nodiscard]] QString suggestedRulesLabel() const;
    [[nodiscard]] QString addRuleButtonTitle() const;
    [[nodiscard]] QString removeRuleButtonTitle() const;
    [[nodiscard]] QString addRuleHint() const;
    [[nodiscard]] QString ruleAddedAnnouncement() const;
    [[nodiscard]] QString ruleRemovedAnnouncement() const;
    [[nodiscard]] QString fromFirstTidyNote() const;
    [[nodiscard]] QString welcomeText() const;
    [[nodiscard]] QString foldersText() const;
    [[nodiscard]] QString foldersNote() const;
    [[nodiscard]] QString blockedHeadline() const;
    [[nodiscard]] QString blockedText() const;
    [[nodiscard]] QString blockedBannerMessage() const;
    [[nodiscard]] QString allTidyText() const;

    // OnboardingTexts looks just at how the path ends: "/Downloads" gets the installers line, and
    // any other path, "/Downloads/" included, gets the screenshots line.
    Q_INVOKABLE QString folderBlurbText(const QString &path) const;
    Q_INVOKABLE QString planHeadlineText(qint64 count) const;
    Q_INVOKABLE QString planSubheadText(bool hasHiddenGroups) const;
    // Takes the folders left out, while the two link texts below take all of them: with 6 of 9
    // shown, pass 3 here and 9 there.
    Q_INVOKABLE QString moreFoldersCountText(qint64 hidden) const;
    Q_INVOKABLE QString showAllFoldersTitle(qint64 total) const;
    Q_INVOKABLE QString showAllFoldersLabel(qint64 total) const;
    Q_INVOKABLE QString tidiedHeadlineText(qint64 count) const;
    // Pass the same hasTray here and to homeText, or one text speaks of the panel while the other
    // assumes there is none.
    Q_INVOKABLE QString undoHintText(bool hasTray) const;
    Q_INVOKABLE QString homeText(bool hasTray) const;
    // The number shown is the step's position in allOnboardingSteps plus one, so `step` must stand
    // for a step in that list.
    Q_INVOKABLE QString stepDotsLabel(int step) const;

    Q_INVOKABLE QString suggestionTitle(int kind, const QString &fileExtension, const QString &word,
                                        qint64 fileCount) const;
    Q_INVOKABLE QString suggestionExamplesText(int kind, const QString &fileExtension, const QString &word,
                                               qint64 fileCount, const QStringList &examples) const;
    // QVariant keeps an undefined folder distinct from an empty string, which a QString parameter
    // couldn't do.
    Q_INVOKABLE QString suggestionDestinationText(const QVariant &watchedFolder, const QString &folder) const;
    Q_INVOKABLE QString suggestionSubline(const QVariant &watchedFolder, const QString &folder, bool isAdded) const;
    // Arguments are matched by position, and neighbouring strings swapped by mistake would raise
    // no type error.
    Q_INVOKABLE QString suggestionRowLabel(int kind, const QString &fileExtension, const QString &word,
                                           qint64 fileCount, const QStringList &examples,
                                           const QVariant &watchedFolder, const QString &folder, bool isAdded,
                                           const QVariant &note) const;
    Q_INVOKABLE QString suggestionAddLabel(int kind, const QString &fileExtension, const QString &word,
                                           qint64 fileCount) const;
    Q_INVOKABLE QString suggestionRemoveLabel(int kind, const QString &fileExtension, const QString &word,
                                              qint64 fileCount) const;
};
