#pragma once

#include "AppServices.h"
#include "InstallLocation.h"
#include "rules/TidySettings.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The texts of the Settings screen and the "Keep it this way?" window; its backlog
// choice is the backlog question's (BacklogTexts).
class SettingsTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // "Choose which folders Ziru watches and how it tidies them."
    [[nodiscard]] Q_INVOKABLE static QString settingsSubtitle();

    // Why Open at login may not last from where the program runs.
    [[nodiscard]] Q_INVOKABLE static QString installLocationTitle(InstallLocation location);
    [[nodiscard]] Q_INVOKABLE static QString installLocationAdvice();

    // The help of the automatic update check: which host a check asks, or that the
    // system's software updates bring new versions when the build has no feed.
    [[nodiscard]] Q_INVOKABLE static QString updatesHelpText(const QString &host, bool showsMoveNote);
    [[nodiscard]] static QString moveToUpdateNote();

    // Help of the notify row: empty unless the permission is denied.
    [[nodiscard]] Q_INVOKABLE static QString notifyHelpText(bool denied);

    // Help of the Open at login row: the failure wins over the approval wait; else empty.
    [[nodiscard]] Q_INVOKABLE static QString loginItemHelpText(bool failed, LoginItemStatus status);

    [[nodiscard]] Q_INVOKABLE static QString organizeModeLabel(OrganizeMode mode);
    [[nodiscard]] Q_INVOKABLE static QString organizeModeHelp(OrganizeMode mode);
    // With month folders "Not used with month folders.", else an example with this month's folder.
    [[nodiscard]] Q_INVOKABLE static QString groupByMonthHelp(OrganizeMode mode,
                                                            const QDate &today = QDate::currentDate());
    // "Other", "Unsorted", the current name unless it is one of them or empty, then the empty name.
    [[nodiscard]] Q_INVOKABLE static QStringList unmatchedFolderOptions(const QString &current);
    // The empty name reads "Leave them alone"; another reads as the watched folders'
    // names joined by ", ", then " › " and the name.
    [[nodiscard]] Q_INVOKABLE static QString unmatchedFolderLabel(const QString &name, const QStringList &watchedFolders);

    // The state line of a readable watched folder.
    [[nodiscard]] Q_INVOKABLE static QString looseFileCountText(qint64 n);
    [[nodiscard]] Q_INVOKABLE static QString stopWatchingTitle(const QString &folderName);

    // The "Keep it this way?" window.
    [[nodiscard]] Q_INVOKABLE static QString optionalSettingsHeadline();
    [[nodiscard]] Q_INVOKABLE static QString automaticWaitDetail(qint64 minutes);
};
