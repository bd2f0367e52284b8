// The Review screen's tests: the models wired as the application wires them, on the
// fake engine, handed to QML as the singleton Fixture of Ziru.Testing, with calls
// that put files in the watched folders, make tidies fail and answer undos.

#include "ScreenTestSetup.h"

#include "AppFixtures.h"

#include "FakeSystemSettings.h"
#include "PlanSuggestionModel.h"
#include "ReviewFixtures.h"
#include "SidebarFooterModel.h"
#include "TidyModel.h"
#include "UndoSuggestionModel.h"
#include "ViewTexts.h"
#include "WiredModels.h"

#include <QAccessible>
#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariantMap>

#include <memory>

namespace RF = ReviewFixtures;

class Fixture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *review READ review NOTIFY modelsChanged)
    Q_PROPERTY(QObject *history READ history NOTIFY modelsChanged)
    Q_PROPERTY(QObject *preferences READ preferences NOTIFY modelsChanged)
    Q_PROPERTY(QObject *footer READ footer NOTIFY modelsChanged)
    Q_PROPERTY(QObject *navigation READ navigation NOTIFY modelsChanged)
    Q_PROPERTY(QObject *presence READ presence NOTIFY modelsChanged)
    Q_PROPERTY(QObject *planSuggestions READ planSuggestions NOTIFY modelsChanged)
    Q_PROPERTY(QObject *undoSuggestion READ undoSuggestion NOTIFY modelsChanged)
    Q_PROPERTY(int tidyCount READ tidyCount NOTIFY changed)
    Q_PROPERTY(int undoCount READ undoCount NOTIFY changed)
    Q_PROPERTY(int scanCount READ scanCount NOTIFY changed)
    Q_PROPERTY(QStringList lastTidied READ lastTidied NOTIFY changed)
    Q_PROPERTY(QStringList folderAccessOpened READ folderAccessOpened NOTIFY changed)

public:
    Fixture() { reset(); }

    QObject *review() const { return m_models->review.get(); }
    QObject *history() const { return m_models->history.get(); }
    QObject *preferences() const { return m_models->preferences.get(); }
    QObject *footer() const { return m_footer.get(); }
    QObject *navigation() const { return &m_models->navigation; }
    QObject *presence() const { return &m_models->presence; }
    QObject *planSuggestions() const { return m_plan.get(); }
    QObject *undoSuggestion() const { return m_undo.get(); }
    int tidyCount() const { return int(m_models->engine.tidies.size()); }
    int undoCount() const { return int(m_models->engine.undos.size()); }
    int scanCount() const { return int(m_models->engine.scans.size()); }
    QStringList lastTidied() const { return m_lastTidied; }
    QStringList folderAccessOpened() const { return m_settings->opened; }

    // Fresh models: nothing scanned, nothing waiting, Desktop and Downloads watched.
    Q_INVOKABLE void reset()
    {
        m_plan.reset();
        m_undo.reset();
        m_footer.reset();
        m_models.reset();
        m_pending.clear();
        m_history.clear();
        m_failures.clear();
        m_lastTidied.clear();
        m_unreadable.clear();
        m_moved.clear();
        m_undoable = false;
        m_models = std::make_unique<WiredModels>(QDateTime::currentDateTimeUtc());
        m_models->preferences->setWatchedFolders({RF::desktop, RF::downloads});
        m_settings = std::make_shared<FakeSystemSettings>();
        m_footer = std::make_unique<SidebarFooterModel>(*m_models->preferences, *m_models->review, m_settings);
        WiredModels &m = *m_models;
        m_undo = std::make_unique<UndoSuggestionModel>(*m.history, *m.rules, *m.preferences, m.navigation, m.presence,
                                                       m.clock());
        m_undo->watchReview(*m.review);
        m_plan = std::make_unique<PlanSuggestionModel>(*m.review, *m.rules, *m.preferences, m.navigation, m.presence,
                                                       *m_undo, m.clock());
        // As the application model wires them: the suggestions follow the plan, the
        // stored dismissals and snoozes, the rules and the history.
        connect(m.review.get(), &ReviewModel::planReceived, m_plan.get(), &PlanSuggestionModel::refresh);
        connect(m.preferences.get(), &Preferences::preferenceChanged, m_plan.get(), [this] { m_plan->refresh(); });
        connect(m.rules.get(), &RuleBook::edited, m_plan.get(), [this] {
            m_undo->refresh();
            m_plan->refresh();
        });
        FakeEngine &engine = m_models->engine;
        engine.answerScan = [this](const FakeEngine::ScanArguments &) { return std::optional(outcome()); };
        engine.answerTidy = [this](const FakeEngine::TidyArguments &arguments) { return tidy(arguments.moves); };
        engine.answerUndo = [this](const QUuid &id) { return undo(id); };
        engine.answerLatestUndoTarget = [this] { return latestTarget(); };
        connect(m_models->review.get(), &ReviewModel::tidied, this, [this](const TidyResult &result) {
            m_models->history->replaceEntries(result.history);
        });
        m_models->review->setScanRequest(ScanRequest{});
        Q_EMIT modelsChanged();
        Q_EMIT changed();
    }

    // Puts files in the watched folders and scans. Each file: {name, folder ("Desktop"
    // or "Downloads"), group (the folder it goes to), category (a FileCategory case,
    // "documents" when absent), size, trash (bool)}.
    Q_INVOKABLE void setFiles(const QVariantList &files)
    {
        m_pending.clear();
        addFiles(files);
    }

    // As if another program put these files in the watched folders: they join the
    // waiting ones, and a scan follows.
    Q_INVOKABLE void addFiles(const QVariantList &files)
    {
        for (const QVariant &value : files)
            m_pending.append(moveOf(value.toMap()));
        m_models->review->rescan();
    }

    // As if another program deleted the waiting files of these names; a scan follows.
    Q_INVOKABLE void removeFiles(const QStringList &names)
    {
        m_pending.removeIf([&names](const PlannedMove &move) {
            return names.contains(Text::lastPathComponent(move.source));
        });
        m_models->review->rescan();
    }

    // The Review model's rows in order, each {rowId, groupId, kind, category, name,
    // fileName, isIncluded}, read through the row model's own roles.
    Q_INVOKABLE QVariantList modelRows() const
    {
        QVariantList rows;
        for (const ReviewRow &row : m_models->review->rowModel()->rows()) {
            rows.append(QVariantMap{
                {QStringLiteral("rowId"), row.id},
                {QStringLiteral("groupId"), row.groupID},
                {QStringLiteral("kind"), ReviewRowModel::value(row, ReviewRowModel::KindRole)},
                {QStringLiteral("category"), ReviewRowModel::value(row, ReviewRowModel::CategoryRole)},
                {QStringLiteral("name"), ReviewRowModel::value(row, ReviewRowModel::NameRole)},
                {QStringLiteral("fileName"), ReviewRowModel::value(row, ReviewRowModel::FileNameRole)},
                {QStringLiteral("isIncluded"), ReviewRowModel::value(row, ReviewRowModel::IsIncludedRole)},
            });
        }
        return rows;
    }

    // The deselected source paths, sorted: what a click may change.
    Q_INVOKABLE QStringList excludedPaths() const
    {
        QStringList paths = m_models->review->excluded().values();
        paths.sort();
        return paths;
    }

    // The rows of `item` that an assistive technology finds, in the order it reads
    // them: the outermost accessible element of each row, as {rowId, name, role, invisible}.
    Q_INVOKABLE QVariantList accessibleRows(QQuickItem *item) const
    {
        QVariantList rows;
        if (QAccessibleInterface *root = item ? QAccessible::queryAccessibleInterface(item) : nullptr)
            collectAccessibleRows(root, rows);
        return rows;
    }

    // `count` documents of one group, "Report 1.pdf" …, in Downloads.
    Q_INVOKABLE void setDocuments(int count, const QString &group)
    {
        m_pending = RF::documents(count, QStringLiteral("Report"), group);
        m_models->review->rescan();
    }

    // The watched folders that cannot be read: path to "denied", "missing" or "unreadable".
    Q_INVOKABLE void setUnreadable(const QVariantMap &folders)
    {
        m_unreadable.clear();
        for (auto it = folders.cbegin(); it != folders.cend(); ++it) {
            const QString kind = it.value().toString();
            m_unreadable.insert(it.key(), kind == QLatin1String("denied") ? FolderAccess::denied()
                                              : kind == QLatin1String("missing")
                                              ? FolderAccess::missing()
                                              : FolderAccess::unreadable(QStringLiteral("Input/output error")));
        }
        m_models->review->rescan();
    }

    // The next tidies leave these file names where they are.
    Q_INVOKABLE void failFiles(const QStringList &names) { m_failures = names; }
    // Undos wait until releaseUndo().
    Q_INVOKABLE void holdUndos() { m_models->engine.answerUndo = nullptr; }
    // Answers the waiting undo: `restored` of its files come back.
    Q_INVOKABLE void releaseUndo(int restored, int notRestored)
    {
        const auto call = m_models->engine.undos.last();
        UndoReport report{.restored = restored};
        for (int i = 0; i < notRestored; ++i)
            report.notRestored.insert(QStringLiteral("/home/ada/Downloads/kept %1").arg(i), FailureReason::of(FailureReason::Kind::sourceGone));
        call->release(UndoOutcome{.report = report, .history = m_history});
    }
    Q_INVOKABLE QString lastUndoId() const
    {
        return m_models->engine.undos.isEmpty() ? QString()
                                                : m_models->engine.undos.last()->arguments().toString(QUuid::WithoutBraces);
    }
    // The id of the Review model's group at `index`, in display order.
    Q_INVOKABLE QString groupId(int index) const
    {
        const QList<MoveGroup> &groups = m_models->review->groups();
        return index >= 0 && index < groups.size() ? groups.at(index).id : QString();
    }
    Q_INVOKABLE bool hasSheet(const QString &window) const { return m_models->presence.hasSheet(window); }
    Q_INVOKABLE void setMenuBarTip(bool shows) { m_models->review->setShowsMenuBarTip(shows); }
    Q_INVOKABLE void setFailure(int count)
    {
        m_models->review->setFailure(FailureSummary{.count = count, .reason = FailureReason::of(FailureReason::Kind::fileBusy),
                                                    .fileName = count == 1 ? std::optional(QStringLiteral("a.pdf")) : std::nullopt});
    }
    // A history of one tidy of `files` files, `daysAgo` days back, that can be undone.
    Q_INVOKABLE void setHistory(int files, bool undoable)
    {
        HistoryEntry entry{.id = QUuid::createUuid(), .date = QDateTime::currentDateTimeUtc(), .kind = HistoryKind::reviewed};
        for (int i = 0; i < files; ++i)
            entry.records.append({.from = QStringLiteral("/home/ada/Downloads/f%1.pdf").arg(i),
                                  .to = QStringLiteral("/home/ada/Downloads/Documents/f%1.pdf").arg(i),
                                  .outcome = RecordOutcome::moved()});
        m_history = {entry};
        m_undoable = undoable;
        m_models->history->replaceEntries(m_history);
    }

    // Two tidies of `files` files named "<word> <n>.<extension>", all put back since:
    // what makes the application offer a rule for them.
    Q_INVOKABLE void setUndoneHistory(const QString &word, const QString &extension, int files)
    {
        QList<HistoryEntry> entries;
        const QDateTime now = QDateTime::currentDateTimeUtc();
        for (int tidy = 0; tidy < 2; ++tidy) {
            HistoryEntry entry{.id = QUuid::createUuid(), .date = now.addSecs(-3600 + tidy), .kind = HistoryKind::reviewed};
            for (int i = 0; i < files; ++i) {
                const QString name = QStringLiteral("%1 %2-%3.%4").arg(word).arg(tidy).arg(i).arg(extension);
                HistoryRecord record{.from = RF::downloads + QLatin1Char('/') + name,
                                     .to = RF::downloads + QStringLiteral("/Documents/") + name,
                                     .outcome = RecordOutcome::moved()};
                record.restoredPath = record.from;
                record.restoredAt = now.addSecs(-60);
                entry.records.append(record);
            }
            entry.state = HistoryState{.kind = HistoryState::Kind::undone, .date = now.addSecs(-60)};
            entries.append(entry);
        }
        m_history = entries;
        m_undoable = false;
        m_models->history->replaceEntries(entries);
        m_undo->refresh();
    }

    // The whole application on the real engine, in a temporary home with Desktop and
    // Downloads, onboarded, in Ask first mode. Replaces any earlier one.
    Q_INVOKABLE QObject *launchApp()
    {
        m_app.reset();
        m_machine = std::make_unique<AppFixtures::Machine>();
        m_machine->storePreferences({{QStringLiteral("onboardingStage"), QStringLiteral("completed")},
                                     {QStringLiteral("autoTidy"), false}});
        m_app = m_machine->launch();
        return m_app.get();
    }
    Q_INVOKABLE QString desktop() const { return m_machine ? m_machine->desktop() : QString(); }
    Q_INVOKABLE QString writeFile(const QString &folder, const QString &name, const QByteArray &contents)
    {
        const QString path = folder + QLatin1Char('/') + name;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(contents);
        return path;
    }
    // Where the screenshot run puts its pictures.
    Q_INVOKABLE QString shotsDir() const { return qEnvironmentVariable("ZIRU_SCREENSHOTS", QStringLiteral(".")); }
    Q_INVOKABLE bool exists(const QString &path) const { return QFileInfo::exists(path); }
    Q_INVOKABLE QString contents(const QString &path) const { return QString::fromUtf8(AppFixtures::contents(path)); }
    // Every file under the folder, as paths relative to it, sorted.
    Q_INVOKABLE QStringList filesUnder(const QString &folder) const
    {
        QStringList files;
        QDirIterator it(folder, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(QDir(folder).relativeFilePath(it.next()));
        files.sort();
        return files;
    }

Q_SIGNALS:
    void modelsChanged();
    void changed();

private:
    PlannedMove moveOf(const QVariantMap &file) const
    {
        const QString folder = file.value(QStringLiteral("folder")).toString() == QLatin1String("Desktop")
            ? RF::desktop
            : RF::downloads;
        const QString name = file.value(QStringLiteral("name")).toString();
        const FileCategory category = enumFromString<FileCategory>(file.value(QStringLiteral("category")).toString())
                                          .value_or(FileCategory::documents);
        PlannedMove move = file.value(QStringLiteral("trash")).toBool()
            ? RF::trashMove(folder, name)
            : RF::folderMove(folder, name, file.value(QStringLiteral("group"), QStringLiteral("Documents")).toString(),
                             category);
        move.size = file.value(QStringLiteral("size"), 1000).toLongLong();
        return move;
    }

    // The row an element belongs to: the id of the nearest item, itself or above, that
    // carries a `rowId`.
    static QVariant rowIdOf(QObject *object)
    {
        for (auto *item = qobject_cast<QQuickItem *>(object); item; item = item->parentItem()) {
            const QVariant rowId = item->property("rowId");
            if (rowId.isValid())
                return rowId;
        }
        return {};
    }

    // Takes the first element of each row branch and leaves what lies inside it (the
    // header's buttons) to that element.
    static void collectAccessibleRows(QAccessibleInterface *parent, QVariantList &rows)
    {
        for (int i = 0; i < parent->childCount(); ++i) {
            QAccessibleInterface *child = parent->child(i);
            if (!child)
                continue;
            const QVariant rowId = rowIdOf(child->object());
            if (!rowId.isValid()) {
                collectAccessibleRows(child, rows);
                continue;
            }
            rows.append(QVariantMap{{QStringLiteral("rowId"), rowId},
                                    {QStringLiteral("name"), child->text(QAccessible::Name)},
                                    {QStringLiteral("role"), int(child->role())},
                                    {QStringLiteral("invisible"), bool(child->state().invisible)}});
        }
    }

    ScanOutcome outcome() const
    {
        ScanOutcome result = RF::outcome(m_pending, m_models->preferences->watchedFolders());
        for (auto it = m_unreadable.cbegin(); it != m_unreadable.cend(); ++it)
            result.plan.access.insert(it.key(), it.value());
        QMetaObject::invokeMethod(const_cast<Fixture *>(this), &Fixture::changed, Qt::QueuedConnection);
        return result;
    }

    std::optional<TidyResult> tidy(const QList<PlannedMove> &moves)
    {
        QHash<QString, FailureReason> failures;
        for (const PlannedMove &move : moves) {
            if (m_failures.contains(Text::lastPathComponent(move.source)))
                failures.insert(move.source, FailureReason::of(FailureReason::Kind::fileBusy));
        }
        TidyResult result = RF::result(moves, failures);
        m_lastTidied.clear();
        for (const PlannedMove &move : moves) {
            if (!failures.contains(move.source)) {
                m_lastTidied.append(Text::lastPathComponent(move.source));
                m_pending.removeAll(move);
                m_moved.insert(result.entry.id, move);
            }
        }
        m_history.append(result.entry);
        result.history = m_history;
        m_undoable = true;
        Q_EMIT changed();
        return result;
    }

    std::optional<UndoOutcome> undo(const QUuid &id)
    {
        const QList<PlannedMove> back = m_moved.values(id);
        m_pending.append(back);
        m_moved.remove(id);
        m_undoable = false;
        Q_EMIT changed();
        return UndoOutcome{.report = UndoReport{.restored = int(back.size())}, .history = m_history};
    }

    std::optional<UndoTarget> latestTarget() const
    {
        if (!m_undoable || m_history.isEmpty())
            return std::nullopt;
        return UndoTarget{.entryID = m_history.last().id,
                          .availability = UndoAvailability::all(int(m_history.last().records.size()))};
    }

    std::unique_ptr<AppFixtures::Machine> m_machine;
    std::unique_ptr<AppModel> m_app;
    std::unique_ptr<WiredModels> m_models;
    std::shared_ptr<FakeSystemSettings> m_settings;
    std::unique_ptr<SidebarFooterModel> m_footer;
    std::unique_ptr<UndoSuggestionModel> m_undo;
    std::unique_ptr<PlanSuggestionModel> m_plan;
    QList<PlannedMove> m_pending;
    QList<HistoryEntry> m_history;
    QMultiHash<QUuid, PlannedMove> m_moved;
    QHash<QString, FolderAccess> m_unreadable;
    QStringList m_failures;
    QStringList m_lastTidied;
    bool m_undoable = false;
};

class ReviewFixture : public ScreenTestSetup
{
    Q_OBJECT

protected:
    void prepareModels(QQmlEngine &) override
    {
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Ziru"));
        ViewTexts::installTranslations(*QCoreApplication::instance());
        TidyModel::installTranslations(*QCoreApplication::instance());
        m_fixture = new Fixture;
        qmlRegisterSingletonInstance("Ziru.Testing", 1, 0, "Fixture", m_fixture);
    }

private:
    Fixture *m_fixture = nullptr;
};

QUICK_TEST_MAIN_WITH_SETUP(ReviewScreens, ReviewFixture)

#include "ReviewFixture.moc"
