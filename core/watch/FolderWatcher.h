#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

class OwnChangeLog;
class QSocketNotifier;

// Tells the owner that something changed in the watched folders, without saying
// what: one `ticked` for each batch of changes. The first change after a
// quiet period ticks at once; further changes within the latency ticks once more at
// its end. Changes noted in the change log (this application's own) give no tick.
// Lives on the thread that creates it, whose event loop must run. Never restarted:
// to watch other folders, stop this watcher and create a new one.
class FolderWatcher : public QObject
{
    Q_OBJECT

public:
    FolderWatcher(const QStringList &paths, double latencySeconds,
                  std::shared_ptr<const OwnChangeLog> ownChanges = {},
                  QObject *parent = nullptr);
    ~FolderWatcher() override;

    FolderWatcher(const FolderWatcher &) = delete;
    FolderWatcher &operator=(const FolderWatcher &) = delete;

    // Releases the event source; no tick follows. A second call does nothing.
    void stop();

    // True while the event source is held.
    [[nodiscard]] bool isRunning() const { return m_fd >= 0; }

Q_SIGNALS:
    // Something changed. Emitted from the event loop, while running only.
    void ticked();

private:
    void readEvents();
    void changed();
    void windowEnded();
    void tick();

    std::shared_ptr<const OwnChangeLog> m_ownChanges;
    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    QHash<int, QString> m_folders; // watch descriptor -> standardised folder path
    QTimer m_window;
    bool m_changedInWindow = false;
};
