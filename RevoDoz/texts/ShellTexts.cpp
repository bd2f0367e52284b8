/*
 * Turns the watching state into the words of the sidebar footer: a short status, a tooltip, a
 * button title and the spoken forms of these. Each function switches on the status kind and
 * returns a finished translated sentence, keeping nothing between calls. Watching and checking
 * share their texts except in the short status, where a running scan shows. The tooltip leaves
 * both of those kinds to watchingSentence(), which adds the mode and the folder names.
 */
#include "ShellTexts.h"

#include "ViewTexts.h"
#include "text/ListFormat.h"

#include <QCoreApplication>

using ViewTexts::appDisplayName;

QString ShellTexts::statusTitle(const SidebarFooterState::Status &status)
{
    using Kind = SidebarFooterState::Status::Kind;
    switch (status.kind) {
    case Kind::watching:
        return QCoreApplication::translate("ViewTexts", "Watching");
    case Kind::checking:
        return QCoreApplication::translate("ViewTexts", "Checking…");
    case Kind::paused:
        return QCoreApplication::translate("ViewTexts", "Paused");
    case Kind::blocked:
        // Exactly one folder is named; none or several read “No access”. The size test also guards
        // constFirst(), which needs a non-empty list.
        if (status.folders.size() == 1) {
            //: Status when one watched folder may not be read; the placeholder is its name.
            return QCoreApplication::translate("ViewTexts", "%1 blocked").arg(status.folders.constFirst());
        }
        return QCoreApplication::translate("ViewTexts", "No access");
    }
    // Every kind returns above. A new Kind needs a case in each switch of this file, since
    // reaching this point is undefined behaviour.
    Q_UNREACHABLE();
}

QString ShellTexts::footerDetail(const SidebarFooterState &state)
{
    using Kind = SidebarFooterState::Status::Kind;
    switch (state.status.kind) {
    case Kind::watching:
    case Kind::checking:
        return watchingSentence(state.mode, state.watchedFolderNames);
    case Kind::paused:
        return QCoreApplication::translate("ViewTexts", "Paused. New files aren’t checked until you resume.");
    case Kind::blocked:
        // Access here is a matter of file permissions: Fix… shows the folders in the file manager.
        if (state.status.folders.size() == 1) {
            // Both names go into one arg() call, which fills the placeholders in a single pass, so
            // a folder called “%1” is shown as it is.
            return QCoreApplication::translate("ViewTexts", "%1 can’t see your %2. Click “Fix…” to show it in the file manager.")
                .arg(appDisplayName(), state.status.folders.constFirst());
        }
        return QCoreApplication::translate("ViewTexts", "%1 can’t see your folders. Click “Fix…” to show them in the file manager.").arg(appDisplayName());
    }
    Q_UNREACHABLE();
}

QString ShellTexts::footerAccessibilityLabel(const SidebarFooterState &state)
{
    using Kind = SidebarFooterState::Status::Kind;
    switch (state.status.kind) {
    case Kind::watching:
    case Kind::checking:
        // Only the mode is spoken here, not the folders. Any mode other than automatic reads as
        // Ask first.
        return state.mode == SidebarFooterState::Mode::automatic ? QCoreApplication::translate("ViewTexts", "Status: Watching, Automatic mode")
                                                                 : QCoreApplication::translate("ViewTexts", "Status: Watching, Ask first mode");
    case Kind::paused:
        return QCoreApplication::translate("ViewTexts", "Status: Paused");
    case Kind::blocked:
        if (state.status.folders.size() == 1)
            return QCoreApplication::translate("ViewTexts", "Status: %1 blocked").arg(state.status.folders.constFirst());
        return QCoreApplication::translate("ViewTexts", "Status: No access to your folders");
    }
    Q_UNREACHABLE();
}

QString ShellTexts::watchingSentence(SidebarFooterState::Mode mode, const QStringList &folderNames)
{
    // Handled before the list is built: with no names the sentences below would read “Watching .”
    if (folderNames.isEmpty())
        return QCoreApplication::translate("ViewTexts", "No folders are watched. Add one in Settings.");
    const QString list = Text::formatList(folderNames, Text::ListKind::conjunction);
    return mode == SidebarFooterState::Mode::automatic ? QCoreApplication::translate("ViewTexts", "Watching %1. New files are tidied automatically.").arg(list)
                                                       : QCoreApplication::translate("ViewTexts", "Watching %1. New files wait in Review.").arg(list);
}

QString ShellTexts::footerButtonTitle(const SidebarFooterState &state)
{
    using Kind = SidebarFooterState::Status::Kind;
    switch (state.status.kind) {
    // A running scan can be paused like plain watching, so the button does not change while one
    // runs.
    case Kind::watching:
    case Kind::checking:
        return QCoreApplication::translate("ViewTexts", "Pause");
    case Kind::paused:
        return QCoreApplication::translate("ViewTexts", "Resume");
    case Kind::blocked:
        return QCoreApplication::translate("ViewTexts", "Fix…");
    }
    Q_UNREACHABLE();
}

// Groups the kinds exactly as footerButtonTitle() does. Keep the two in step, or the spoken name
// will describe another action than the visible title.
QString ShellTexts::footerButtonAccessibilityLabel(const SidebarFooterState &state)
{
    using Kind = SidebarFooterState::Status::Kind;
    switch (state.status.kind) {
    case Kind::watching:
    case Kind::checking:
        return QCoreApplication::translate("ViewTexts", "Pause Watching");
    case Kind::paused:
        return QCoreApplication::translate("ViewTexts", "Resume Watching");
    case Kind::blocked:
        return QCoreApplication::translate("ViewTexts", "Fix Folder Access");
    }
    Q_UNREACHABLE();
}

QString ShellTexts::noticeMessage(const DataNotice &notice)
{
    // The wording is chosen by DataNoticeMessages; this function only supplies the application's
    // name.
    return DataNoticeMessages::text(notice, appDisplayName());
}
