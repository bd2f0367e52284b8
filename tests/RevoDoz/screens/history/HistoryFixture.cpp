// The History screen's tests: a History model on the fake engine, with a history the
// test chooses and undos the test can hold.

#include "AppFixtures.h"
#include "AppModel.h"
#include "DataHealth.h"
#include "FileHelpers.h"
#include "FakeEngine.h"
#include "FakeScanControl.h"
#include "HistoryFixtures.h"
#include "HistoryModel.h"
#include "ScreenTestSetup.h"
#include "ViewTexts.h"

#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>
#include <QSet>

#include <memory>

using namespace HistoryFixtures;

namespace {

const QString home = QStringLiteral("/home/ana");

HistoryEntry tidyOf(const QDateTime &date, int files, HistoryKind kind = HistoryKind::reviewed,
                    const QString &prefix = QStringLiteral("photo"))
{
    QList<HistoryRecord> records;
    for (int i = 1; i <= files; ++i) {
        const QString name = QStringLiteral("%1 %2.png").arg(prefix).arg(i);
        records.append(moved(home + QStringLiteral("/Downloads/") + name,
                             home + QStringLiteral("/Downloads/Images/") + name));
    }
    return entry(date, records, kind);
}

// One file into each of `folders` folders.
HistoryEntry spread(const QDateTime &date, int folders)
{
    QList<HistoryRecord> records;
    const QStringList kinds{"Images", "Documents", "Music", "Videos", "Archives", "Installers"};
    for (int i = 0; i < folders; ++i) {
        const QString name = QStringLiteral("file%1.dat").arg(i);
        records.append(moved(home + QStringLiteral("/Desktop/") + name,
                             home + QStringLiteral("/Desktop/") + kinds.at(i % kinds.size()) + QLatin1Char('/') + name));
    }
    return entry(date, records);
}

} // namespace

// Drives the History model's fakes for the QML tests.
class HistoryDriver : public QObject
{
    Q_OBJECT
    Q_PROPERTY(HistoryModel *history READ history CONSTANT)
    Q_PROPERTY(int undoCalls READ undoCalls)

public:
    HistoryDriver()
    {
        m_engine.answerUndo = [this](const QUuid &id) { return undoInStore(id); };
        m_engine.answerLatestUndoTarget = [this] { return latestTarget(); };
        m_engine.answerUndoAvailability = [this](const QList<QUuid> &ids) {
            QHash<QUuid, UndoAvailability> known;
            for (const HistoryEntry &entry : std::as_const(m_stored)) {
                if (!ids.contains(entry.id) || !entry.isUndoable())
                    continue;
                // A file an undo left behind because it changed cannot go back later either.
                const int left = entry.tidiedCount() - entry.restoredCount();
                known.insert(entry.id, m_changed.contains(entry.id) ? UndoAvailability::none() : UndoAvailability::all(left));
            }
            return known;
        };
    }

    [[nodiscard]] HistoryModel *history() { return m_model.get(); }
    [[nodiscard]] int undoCalls() const { return int(m_engine.undos.size()); }

    // A fresh model with no entries, "list" (today, yesterday, an older day), or "many"
    // (one tidy of 21 files and one into 6 folders).
    Q_INVOKABLE void reset(const QString &history)
    {
        m_engine.undos.clear();
        m_leavesChanged = false;
        m_changed.clear();
        m_model = std::make_unique<HistoryModel>(m_engine, m_scans, m_health,
                                                 TidyLocations::make(home, home + QStringLiteral("/.local/share/app.larkspan.ziru")),
                                                 berlin(), [this] { return m_now; });
        QQmlEngine::setObjectOwnership(m_model.get(), QQmlEngine::CppOwnership);
        QList<HistoryEntry> entries;
        if (history == QLatin1String("list")) {
            entries = {tidyOf(inBerlin(2026, 6, 5, 9, 15), 1, HistoryKind::automatic, QStringLiteral("old")),
                       tidyOf(inBerlin(2026, 6, 9, 18, 30), 3, HistoryKind::reviewed, QStringLiteral("invoice")),
                       tidyOf(inBerlin(2026, 6, 10, 8, 5), 2, HistoryKind::reviewed, QStringLiteral("photo")),
                       tidyOf(inBerlin(2026, 6, 10, 11, 40), 2, HistoryKind::automatic, QStringLiteral("scan"))};
        } else if (history == QLatin1String("many")) {
            entries = {spread(inBerlin(2026, 6, 10, 9, 0), 6), tidyOf(inBerlin(2026, 6, 10, 10, 0), 21)};
        }
        m_stored = entries;
        m_model->replaceEntries(entries);
    }

    // A tidy of `files` files, now: the newest entry.
    Q_INVOKABLE void addTidy(int files)
    {
        m_stored.append(tidyOf(m_now, files, HistoryKind::reviewed, QStringLiteral("new")));
        m_model->replaceEntries(m_stored);
    }
    // Undos wait until releaseUndos.
    Q_INVOKABLE void holdUndos() { m_engine.answerUndo = nullptr; }
    // From now on an undo leaves each tidy's last file where it is: it was changed since.
    Q_INVOKABLE void leaveChangedFiles() { m_leavesChanged = true; }
    Q_INVOKABLE void releaseUndos()
    {
        m_engine.answerUndo = [this](const QUuid &id) { return undoInStore(id); };
        for (const auto &call : std::as_const(m_engine.undos)) {
            if (!call->isReleased())
                call->release(undoInStore(call->arguments()));
        }
    }
    // Where the screenshot run writes its pictures (ZIRU_SCREENSHOTS); empty: no pictures.
    Q_INVOKABLE QString screenshotFolder() const { return qEnvironmentVariable("ZIRU_SCREENSHOTS"); }
    // The id of the n-th newest entry.
    Q_INVOKABLE QString entryId(int newest) const
    {
        return m_stored.value(m_stored.size() - 1 - newest).id.toString(QUuid::WithoutBraces);
    }
    Q_INVOKABLE bool isUndone(const QString &id) const
    {
        for (const HistoryEntry &entry : m_stored) {
            if (entry.id == QUuid::fromString(id))
                return entry.state.kind == HistoryState::Kind::undone;
        }
        return false;
    }

private:
    std::optional<UndoOutcome> undoInStore(const QUuid &id)
    {
        for (HistoryEntry &entry : m_stored) {
            if (entry.id != id || !entry.isUndoable())
                continue;
            const int tidied = entry.tidiedCount();
            const int restored = m_leavesChanged ? tidied - 1 : tidied;
            for (qsizetype i = 0; i < restored; ++i)
                entry.records[i] = HistoryFixtures::restored(entry.records[i], m_now);
            if (restored < tidied) {
                m_changed.insert(entry.id);
                entry.state = HistoryState::partiallyUndone(restored, tidied);
            } else {
                entry.state = HistoryState::undone(m_now);
            }
            return UndoOutcome{.report = UndoReport{.restored = restored}, .history = m_stored};
        }
        return std::nullopt;
    }

    std::optional<UndoTarget> latestTarget() const
    {
        for (auto entry = m_stored.crbegin(); entry != m_stored.crend(); ++entry) {
            if (entry->isUndoable())
                return UndoTarget{.entryID = entry->id, .availability = UndoAvailability::all(entry->tidiedCount())};
        }
        return std::nullopt;
    }

    QDateTime m_now = inBerlin(2026, 6, 10, 12, 0);
    FakeEngine m_engine;
    FakeScanControl m_scans;
    DataHealth m_health;
    QList<HistoryEntry> m_stored;
    bool m_leavesChanged = false;
    QSet<QUuid> m_changed;
    std::unique_ptr<HistoryModel> m_model;
};

// The whole model layer on the real engine, in a temporary home, for the end-to-end test:
// files in Downloads, listed in Review ("Ask first"), moved, then shown in History.
class MachineDriver : public QObject
{
    Q_OBJECT
    Q_PROPERTY(AppModel *app READ app NOTIFY appChanged)
    Q_PROPERTY(int pendingCount READ pendingCount)

public:
    [[nodiscard]] AppModel *app() const { return m_app.get(); }
    [[nodiscard]] int pendingCount() const { return m_app ? int(m_app->review()->pending().size()) : 0; }

    // Writes the files into Downloads and starts the application on them.
    Q_INVOKABLE void launch(const QStringList &names)
    {
        m_app.reset();
        m_machine = std::make_unique<AppFixtures::Machine>();
        m_machine->storePreferences({{QStringLiteral("onboardingStage"), QStringLiteral("completed")},
                                     {QStringLiteral("autoTidy"), false},
                                     {QStringLiteral("watchedFolders"), QVariantList{m_machine->downloads()}}});
        for (const QString &name : names)
            writeFile(m_machine->downloads() + QLatin1Char('/') + name, name.toUtf8());
        auto app = std::make_unique<AppModel>(m_machine->environment());
        AppModel *started = app.get();
        QQmlEngine::setObjectOwnership(started, QQmlEngine::CppOwnership);
        QCoro::connect(started->start(), this, [this, started] {
            if (!m_app && m_starting.get() == started) {
                m_app = std::move(m_starting);
                Q_EMIT appChanged();
            }
        });
        m_starting = std::move(app);
    }

    // Moves everything Review lists, as Move does.
    Q_INVOKABLE void moveAll()
    {
        ReviewModel *review = m_app->review();
        QCoro::connect(review->tidy(review->pending(), false, HistoryKind::reviewed), this, [] {});
    }

    // Whether a file of that name is in Downloads itself, and with its own contents.
    Q_INVOKABLE bool isInDownloads(const QString &name) const
    {
        QFile file(m_machine->downloads() + QLatin1Char('/') + name);
        return file.open(QIODevice::ReadOnly) && file.readAll() == name.toUtf8();
    }

Q_SIGNALS:
    void appChanged();

private:
    std::unique_ptr<AppFixtures::Machine> m_machine;
    std::unique_ptr<AppModel> m_starting;
    std::unique_ptr<AppModel> m_app;
};

class HistoryFixture : public ScreenTestSetup
{
    Q_OBJECT

protected:
    void prepareModels(QQmlEngine &) override
    {
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Ziru"));
        ViewTexts::installTranslations(*QCoreApplication::instance());
        m_driver.reset(QStringLiteral("list"));
        qmlRegisterSingletonInstance("Ziru.Testing", 1, 0, "Fixture", &m_driver);
        qmlRegisterSingletonInstance("Ziru.Testing", 1, 0, "Machine", &m_machine);
    }

private:
    HistoryDriver m_driver;
    MachineDriver m_machine;
};

QUICK_TEST_MAIN_WITH_SETUP(HistoryScreen, HistoryFixture)

#include "HistoryFixture.moc"
