#pragma once

#include "DataHealth.h"
#include "MoveFeedback.h"
#include "history/FailureReason.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The notices of Review and the popup: folders that may not be read, why automatic
// tidying is paused, and why files were not moved.
class NoticeTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The watched folders the application may not read, by name as a list in the
    // current locale ("Desktop and Downloads").
    [[nodiscard]] Q_INVOKABLE static QString blockedFoldersText(const QStringList &folders);

    [[nodiscard]] Q_INVOKABLE static QString autoTidyPauseMessage(const AutoTidyPause &pause);

    // One sentence per reason a file was not moved. The detail of `other` is never shown.
    [[nodiscard]] Q_INVOKABLE static QString failureReasonSentence(const FailureReason &reason);

    // The file (for one) or the number of files, then the reason.
    [[nodiscard]] Q_INVOKABLE static QString failureSummaryMessage(const FailureSummary &summary);
};
