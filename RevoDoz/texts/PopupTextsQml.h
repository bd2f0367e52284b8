#pragma once

#include "PopoverState.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The popup's texts and the backlog question's for QML: each invokable forwards to
// the function of the same name in ViewTexts. Values come as the popover model hands
// them out; a strip or confirmation that is not one reads as an empty text.
class PopupTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit PopupTexts(QObject *parent = nullptr);

    Q_INVOKABLE QString heroWord(const PopoverHeadline &headline) const;
    Q_INVOKABLE QString heroSentence(const PopoverState &state) const;
    Q_INVOKABLE QString heroAccessibilityLabel(const PopoverState &state) const;
    Q_INVOKABLE QString chipText(const PopoverChip &chip) const;
    Q_INVOKABLE QString moreFilesChipText(qint64 count) const;
    Q_INVOKABLE QString primaryTitle(const QVariant &primary) const;
    Q_INVOKABLE QString unreadableFoldersMessage(const QStringList &folderNames) const;
    Q_INVOKABLE QString statusTitle(const PopoverState &state) const;
    Q_INVOKABLE QString confirmationTitle(const QVariant &confirmation) const;
    Q_INVOKABLE QString stripTitle(const QVariant &strip) const;
    Q_INVOKABLE QString stripDetail(const QVariant &strip, const QDateTime &now) const;
    Q_INVOKABLE QString undoLastTidyLabel(const QVariant &strip) const;
    Q_INVOKABLE QString lastTidyTimeText(const QDateTime &date, const QDateTime &now) const;

    Q_INVOKABLE QString backlogQuestionTitle(qint64 n) const;
    Q_INVOKABLE QString backlogQuestionBody(qint64 n) const;
    Q_INVOKABLE QString tidyThemNowTitle(qint64 n) const;
    Q_INVOKABLE QString tidyThemNowHint(qint64 n) const;
    Q_INVOKABLE QString onlyNewFilesTitle() const;
    Q_INVOKABLE QString onlyNewFilesHint() const;
    Q_INVOKABLE QString backlogCancelTitle() const;
    Q_INVOKABLE QString automaticOnAnnouncement() const;
    Q_INVOKABLE QString onlyNewFilesAnnouncement(qint64 kept) const;
    Q_INVOKABLE QString stillAskFirstAnnouncement() const;
    Q_INVOKABLE QString keptInReviewNotice(qint64 kept) const;
};
