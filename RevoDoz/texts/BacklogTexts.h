#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The question about files already waiting when Automatic is switched on: the
// popup's card, the Settings alert and the optional-settings window share these.
// Where a count only picks the wording ("Ziru It Now" for one file), it is not shown.
class BacklogTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    [[nodiscard]] Q_INVOKABLE static QString backlogQuestionTitle(qint64 n);
    [[nodiscard]] Q_INVOKABLE static QString backlogQuestionBody(qint64 n);
    [[nodiscard]] Q_INVOKABLE static QString tidyThemNowTitle(qint64 n);
    [[nodiscard]] Q_INVOKABLE static QString tidyThemNowHint(qint64 n);
    [[nodiscard]] Q_INVOKABLE static QString onlyNewFilesTitle();
    [[nodiscard]] Q_INVOKABLE static QString onlyNewFilesHint();
    [[nodiscard]] Q_INVOKABLE static QString backlogCancelTitle();
    [[nodiscard]] Q_INVOKABLE static QString automaticOnAnnouncement();
    [[nodiscard]] Q_INVOKABLE static QString onlyNewFilesAnnouncement(qint64 kept);
    [[nodiscard]] Q_INVOKABLE static QString stillAskFirstAnnouncement();
    [[nodiscard]] Q_INVOKABLE static QString keptInReviewNotice(qint64 kept);

    // The optional-settings window's form of the question.
    [[nodiscard]] Q_INVOKABLE static QString filesWaitingNowTitle();
    [[nodiscard]] Q_INVOKABLE static QString laterPromptFootnote();
    [[nodiscard]] Q_INVOKABLE static QString laterPromptWaitingLine(qint64 n);
    [[nodiscard]] Q_INVOKABLE static QString laterPromptChoiceLabel(qint64 n);
    [[nodiscard]] Q_INVOKABLE static QString leaveInReviewOptionTitle(qint64 n);
    [[nodiscard]] Q_INVOKABLE static QString tidyWhenSavedOptionTitle(qint64 n);
};
