#pragma once

#include "OnboardingSteps.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The texts of the first-run window that hold a number, a path or the application's
// name, or that its footer shares; its suggested rules' are SuggestedRuleTexts'. Fixed
// labels are the views' own.
class OnboardingTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString reviewAllHint READ reviewAllHint CONSTANT)
    Q_PROPERTY(QString welcomeText READ welcomeText CONSTANT)
    Q_PROPERTY(QString foldersText READ foldersText CONSTANT)
    Q_PROPERTY(QString foldersNote READ foldersNote CONSTANT)
    Q_PROPERTY(QString blockedHeadline READ blockedHeadline CONSTANT)
    Q_PROPERTY(QString blockedText READ blockedText CONSTANT)
    Q_PROPERTY(QString blockedBannerMessage READ blockedBannerMessage CONSTANT)
    Q_PROPERTY(QString allTidyText READ allTidyText CONSTANT)

public:
    [[nodiscard]] static const QString &reviewAllHint();

    // The welcome step's sentence.
    [[nodiscard]] static QString welcomeText();
    // The folders step: what happens next, and the note under the list.
    [[nodiscard]] static QString foldersText();
    [[nodiscard]] static QString foldersNote();
    // The second line of a folder row: what tends to pile up in Downloads, or elsewhere.
    [[nodiscard]] Q_INVOKABLE static QString folderBlurbText(const QString &path);

    // The preview step.
    [[nodiscard]] Q_INVOKABLE static QString planHeadlineText(qint64 count);
    [[nodiscard]] Q_INVOKABLE static QString planSubheadText(bool hasHiddenGroups);
    [[nodiscard]] Q_INVOKABLE static QString moreFoldersCountText(qint64 hidden);
    [[nodiscard]] Q_INVOKABLE static QString showAllFoldersTitle(qint64 total);
    [[nodiscard]] Q_INVOKABLE static QString showAllFoldersLabel(qint64 total);
    [[nodiscard]] static QString blockedHeadline();
    [[nodiscard]] static QString blockedText();
    [[nodiscard]] static QString blockedBannerMessage();
    [[nodiscard]] static QString allTidyText();

    // The success step; without a tray icon the application lives in its window.
    [[nodiscard]] Q_INVOKABLE static QString tidiedHeadlineText(qint64 count);
    [[nodiscard]] Q_INVOKABLE static QString undoHintText(bool hasTray);
    [[nodiscard]] Q_INVOKABLE static QString homeText(bool hasTray);

    // "Step 2 of 4".
    [[nodiscard]] Q_INVOKABLE static QString stepDotsLabel(OnboardingStep step);
};
