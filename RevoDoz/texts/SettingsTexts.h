#pragma once

#include "AppServices.h"
#include "InstallLocation.h"
#include "rules/TidySettings.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The texts of the Settings screen and the "Keep it this way?" window.
namespace ViewTexts {

// "Choose which folders Ziru watches and how it tidies them."
[[nodiscard]] QString settingsSubtitle();

// Why Open at login may not last from where the program runs.
[[nodiscard]] QString installLocationTitle(InstallLocation location);
[[nodiscard]] QString installLocationAdvice();

// The help of the automatic update check: which host a check asks, or that the
// system's software updates bring new versions when the build has no feed.
[[nodiscard]] QString updatesHelpText(const QString &host, bool showsMoveNote);
[[nodiscard]] QString moveToUpdateNote();

// Help of the notify row: empty unless the permission is denied.
[[nodiscard]] QString notifyHelpText(bool denied);

// Help of the Open at login row: the failure wins over the approval wait; else empty.
[[nodiscard]] QString loginItemHelpText(bool failed, LoginItemStatus status);

[[nodiscard]] QString organizeModeLabel(OrganizeMode mode);
[[nodiscard]] QString organizeModeHelp(OrganizeMode mode);
// With month folders "Not used with month folders.", else an example with this month's folder.
[[nodiscard]] QString groupByMonthHelp(OrganizeMode mode, const QDate &today);
// "Other", "Unsorted", the current name unless it is one of them or empty, then the empty name.
[[nodiscard]] QStringList unmatchedFolderOptions(const QString &current);
// The empty name reads "Leave them alone"; another reads as the watched folders'
// names joined by ", ", then " › " and the name.
[[nodiscard]] QString unmatchedFolderLabel(const QString &name, const QStringList &watchedFolders);

// The state line of a readable watched folder.
[[nodiscard]] QString looseFileCountText(qint64 n);
[[nodiscard]] QString stopWatchingTitle(const QString &folderName);

// The "Keep it this way?" window.
[[nodiscard]] QString optionalSettingsHeadline();
[[nodiscard]] QString automaticWaitDetail(qint64 minutes);
// Its backlog choice uses the backlog question's texts (BacklogTexts.h).

} // namespace ViewTexts

// The same texts for QML, with the backlog question's texts the optional-settings window uses.
class SettingsTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit SettingsTexts(QObject *parent = nullptr);

    Q_INVOKABLE QString settingsSubtitle() const;
    Q_INVOKABLE QString installLocationTitle(InstallLocation location) const;
    Q_INVOKABLE QString installLocationAdvice() const;
    Q_INVOKABLE QString updatesHelpText(const QString &host, bool showsMoveNote) const;
    Q_INVOKABLE QString notifyHelpText(bool denied) const;
    Q_INVOKABLE QString loginItemHelpText(bool failed, LoginItemStatus status) const;
    Q_INVOKABLE QString organizeModeLabel(OrganizeMode mode) const;
    Q_INVOKABLE QString organizeModeHelp(OrganizeMode mode) const;
    Q_INVOKABLE QString groupByMonthHelp(OrganizeMode mode) const;
    Q_INVOKABLE QStringList unmatchedFolderOptions(const QString &current) const;
    Q_INVOKABLE QString unmatchedFolderLabel(const QString &name, const QStringList &watchedFolders) const;
    Q_INVOKABLE QString looseFileCountText(qint64 n) const;
    Q_INVOKABLE QString stopWatchingTitle(const QString &folderName) const;
    Q_INVOKABLE QString optionalSettingsHeadline() const;
    Q_INVOKABLE QString automaticWaitDetail(qint64 minutes) const;
    Q_INVOKABLE QString laterPromptWaitingLine(qint64 n) const;
    Q_INVOKABLE QString laterPromptChoiceLabel(qint64 n) const;
    Q_INVOKABLE QString leaveInReviewOptionTitle(qint64 n) const;
    Q_INVOKABLE QString tidyWhenSavedOptionTitle(qint64 n) const;
};
