#pragma once

#include "DataHealth.h"
#include "PopoverState.h"
#include "SidebarFooterModel.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The main window's own sentences: the watching status of the sidebar footer (also
// the popup header's) and the data notices.
class ShellTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The one-line status: "Watching", "Checking…", "Paused", "Desktop blocked", "No access".
    [[nodiscard]] static QString statusTitle(const SidebarFooterState::Status &status);
    [[nodiscard]] Q_INVOKABLE static QString statusTitle(const SidebarFooterState &state)
    {
        return statusTitle(state.status);
    }
    [[nodiscard]] Q_INVOKABLE static QString statusTitle(const PopoverState &state)
    {
        return statusTitle(state.status);
    }
    // The footer's tooltip.
    [[nodiscard]] Q_INVOKABLE static QString footerDetail(const SidebarFooterState &state);
    // The status as a screen reader says it; a running scan reads as watching.
    [[nodiscard]] Q_INVOKABLE static QString footerAccessibilityLabel(const SidebarFooterState &state);
    // What watching does in this mode, naming the folders; its own sentence when none is watched.
    [[nodiscard]] static QString watchingSentence(SidebarFooterState::Mode mode, const QStringList &folderNames);
    // The footer's button: "Pause", "Resume" or "Fix…", and its accessible name.
    [[nodiscard]] Q_INVOKABLE static QString footerButtonTitle(const SidebarFooterState &state);
    [[nodiscard]] Q_INVOKABLE static QString footerButtonAccessibilityLabel(const SidebarFooterState &state);

    // A data notice's sentence, naming the application.
    [[nodiscard]] Q_INVOKABLE static QString noticeMessage(const DataNotice &notice);
};
