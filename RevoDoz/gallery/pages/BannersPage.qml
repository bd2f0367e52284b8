pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Gallery

Column {
    id: root

    spacing: 24

    GallerySection {
        title: "Notice banners"
        NoticeBanner {
            width: parent.width
            symbol: "pause.circle"
            tint: Theme.catGold
            message: "Automatic tidying is paused until the history can be saved."
        }
        NoticeBanner {
            width: parent.width
            symbol: "exclamationmark.triangle"
            tint: Theme.catGold
            message: "“Report <b>final</b>.pdf” couldn’t be moved. It’s still where it was."
            dismissible: true
        }
        NoticeBanner {
            width: parent.width
            symbol: "info.circle"
            message: "Your rules could not be read. Ziru is using the default rules for now."
            action: NoticeAction { title: "Restore"; isPrimary: true }
            dismissible: true
        }
        NoticeBanner {
            width: parent.width
            symbol: "info.circle"
            message: "A secondary action."
            action: NoticeAction { title: "Show History" }
        }
    }

    GallerySection {
        title: "Permission banners"
        PermissionBanner {
            width: parent.width
            message: "Ziru can’t see Downloads, so files there aren’t listed."
            actionTitle: "Open your desktop’s settings"
        }
        PermissionBanner {
            width: 320
            layout: PermissionBanner.Stacked
            message: "Ziru can’t read some watched folders. Allow access so it can keep them tidy, and nothing there is moved until then."
            actionTitle: "Fix in your desktop’s settings…"
        }
    }

    GallerySection {
        title: "Status footer"
        Row {
            spacing: 24
            StatusFooter { status: StatusFooter.Watching; text: "Watching" }
            StatusFooter { status: StatusFooter.Checking; text: "Checking…" }
            StatusFooter { status: StatusFooter.Paused; text: "Paused" }
            StatusFooter { status: StatusFooter.Blocked; text: "Can’t see 2 folders" }
        }
    }
}
