#pragma once

#include "DataHealth.h"
#include "SidebarFooterModel.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The main window's own sentences: the sidebar footer's status texts (also the
// popup's status title) and the data notices.
namespace ViewTexts {

// The one-line status: "Watching", "Checking…", "Paused", "Desktop blocked", "No access".
[[nodiscard]] QString footerTitle(const SidebarFooterState &state);
// The footer's tooltip.
[[nodiscard]] QString footerDetail(const SidebarFooterState &state);
// The status as a screen reader says it; a running scan reads as watching.
[[nodiscard]] QString footerAccessibilityLabel(const SidebarFooterState &state);
// What watching does in this mode, naming the folders; its own sentence when none is watched.
[[nodiscard]] QString watchingSentence(SidebarFooterState::Mode mode, const QStringList &folderNames);
// The footer's button: "Pause", "Resume" or "Fix…", and its accessible name.
[[nodiscard]] QString footerButtonTitle(const SidebarFooterState &state);
[[nodiscard]] QString footerButtonAccessibilityLabel(const SidebarFooterState &state);

// A data notice's sentence, naming the application.
[[nodiscard]] QString noticeMessage(const DataNotice &notice);

} // namespace ViewTexts

// The shell's texts for QML, each forwarding to the function of the same name.
class ShellTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ShellTexts(QObject *parent = nullptr);

    Q_INVOKABLE QString footerTitle(const SidebarFooterState &state) const;
    Q_INVOKABLE QString footerDetail(const SidebarFooterState &state) const;
    Q_INVOKABLE QString footerAccessibilityLabel(const SidebarFooterState &state) const;
    Q_INVOKABLE QString footerButtonTitle(const SidebarFooterState &state) const;
    Q_INVOKABLE QString footerButtonAccessibilityLabel(const SidebarFooterState &state) const;
    Q_INVOKABLE QString noticeMessage(const DataNotice &notice) const;
    Q_INVOKABLE QString appDisplayName() const;
};
