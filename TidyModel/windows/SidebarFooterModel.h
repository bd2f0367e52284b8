#pragma once

#include "AppServices.h"
#include "text/EnumText.h"

#include "files/FolderScanner.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

// The meta-object of this header's enumerations: their case names are their texts.
namespace SidebarFooterEnums {
Q_NAMESPACE
QML_ELEMENT

enum class StatusKind {
    blocked,  // the system denies access to `folders`
    watching, // watching, no scan running
    checking, // watching, a scan running
    paused,   // watching is off
};
Q_ENUM_NS(StatusKind)

enum class FooterMode { askFirst, automatic };
Q_ENUM_NS(FooterMode)

} // namespace SidebarFooterEnums

class Preferences;
class ReviewModel;

// The watching status at the foot of the sidebar, derived from the preferences and
// the Review model.
struct SidebarFooterState
{
    Q_GADGET
    QML_VALUE_TYPE(sidebarFooterState)
    Q_PROPERTY(SidebarFooterEnums::StatusKind status READ statusKind CONSTANT)
    Q_PROPERTY(QStringList blockedFolders READ blockedFolders CONSTANT)
    Q_PROPERTY(SidebarFooterEnums::FooterMode mode MEMBER mode CONSTANT)
    Q_PROPERTY(QStringList watchedFolderNames MEMBER watchedFolderNames CONSTANT)

public:
    // Also the popover's status.
    struct Status
    {
        using Kind = SidebarFooterEnums::StatusKind;

        Kind kind = Kind::watching;
        QStringList folders = {}; // blocked only: folder names in plain text order

        [[nodiscard]] static Status blocked(const QStringList &folders)
        {
            return {.kind = Kind::blocked, .folders = folders};
        }
        [[nodiscard]] static Status watching() { return {.kind = Kind::watching}; }
        [[nodiscard]] static Status checking() { return {.kind = Kind::checking}; }
        [[nodiscard]] static Status paused() { return {.kind = Kind::paused}; }

        // The footer's button pauses while watching, resumes while paused and opens
        // the folder-access settings while blocked.
        [[nodiscard]] bool isWatching() const { return kind == Kind::watching || kind == Kind::checking; }

        // Denied folders block whatever the watching flag says; a missing or otherwise
        // unreadable folder blocks nothing.
        [[nodiscard]] static Status of(bool watching, bool scanning,
                                       const QHash<QString, FolderAccess> &unreadableFolders);

        friend bool operator==(const Status &, const Status &) = default;
    };

    using Mode = SidebarFooterEnums::FooterMode;

    Status status = {};
    Mode mode = Mode::askFirst;
    QStringList watchedFolderNames = {}; // in the stored order, blocked folders included

    [[nodiscard]] SidebarFooterEnums::StatusKind statusKind() const { return status.kind; }
    [[nodiscard]] QStringList blockedFolders() const { return status.folders; }

    [[nodiscard]] static SidebarFooterState of(bool watching, bool autoTidy, bool scanning,
                                               const QStringList &watchedFolders,
                                               const QHash<QString, FolderAccess> &unreadableFolders);

    friend bool operator==(const SidebarFooterState &, const SidebarFooterState &) = default;
};

// The model behind the sidebar's status footer. It keeps nothing of its own: `state`
// is derived on every read, and `stateChanged` follows a change of what it reads.
// Main thread only.
class SidebarFooterModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AppModel creates every model")
    Q_PROPERTY(SidebarFooterState state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY isLoadedChanged)

public:
    // `preferences` and `review` must outlive the model.
    SidebarFooterModel(Preferences &preferences, ReviewModel &review,
                       std::shared_ptr<SystemSettingsOpening> settings, QObject *parent = nullptr);

    [[nodiscard]] SidebarFooterState state() const;
    // The footer's button works only once the preferences are loaded.
    [[nodiscard]] bool isLoaded() const;

    // Pauses or resumes watching; nothing before the preferences are loaded.
    Q_INVOKABLE void toggleWatching();
    Q_INVOKABLE void openFolderAccessSettings();

Q_SIGNALS:
    void stateChanged();
    void isLoadedChanged();

private:
    void inputChanged();

    Preferences &m_preferences;
    ReviewModel &m_review;
    std::shared_ptr<SystemSettingsOpening> m_settings;
    // Only to leave out notifications that would change nothing.
    SidebarFooterState m_notified;
};
