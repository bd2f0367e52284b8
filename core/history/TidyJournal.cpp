#include "TidyJournal.h"

#include "fs/FileMoves.h"
#include "fs/OwnChangeLog.h"
#include "plan/PlannedMove.h"
#include "text/Text.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr qint64 journalVersion = 1;
const QLatin1String planPrefix("tidy-journal-");
const QLatin1String planSuffix(".json");
const QLatin1String logSuffix(".log");

QLatin1String key(const char *name)
{
    return QLatin1String(name);
}

QString planFileOf(const QString &dataFolder, const QUuid &id)
{
    return Text::appendingPathComponent(dataFolder, planPrefix + StoreIds::toText(id) + planSuffix);
}

QString logFileOf(const QString &planFile)
{
    return planFile.chopped(planSuffix.size()) + logSuffix;
}

// The journal's files are names no other program uses.
void noteIn(const OwnChangeLog *changes, const QString &path)
{
    if (changes)
        changes->notePath(path, OwnChangeLog::Change::any);
}

// The journal's own names: "tidy-journal-<id>.json", its log "….log", and the
// temporary files of the plan's atomic write "….json.<hex>".
const QRegularExpression &journalName()
{
    static const QRegularExpression pattern(QStringLiteral(
        "^tidy-journal-([0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12})(\\.json|\\.log|\\.json\\.[0-9a-f]{1,8})$"));
    return pattern;
}

void writePlan(StoreJson::IndentedWriter &writer, const JournalPlan &plan)
{
    writer.beginObject();
    writer.key(key("date"));
    writer.value(StoreDates::toText(plan.date));
    writer.key(key("id"));
    writer.value(StoreIds::toText(plan.id));
    writer.key(key("kind"));
    writer.value(toString(plan.kind));
    writer.key(key("missingFolders"));
    writer.beginArray();
    for (const QString &folder : plan.missingFolders)
        writer.value(folder);
    writer.endArray();
    writer.key(key("moves"));
    writer.beginArray();
    for (const JournalMove &move : plan.moves) {
        writer.beginObject();
        writer.key(key("action"));
        writer.value(toString(move.action));
        writer.key(key("from"));
        writer.value(move.from);
        if (move.identity) {
            writer.key(key("identity"));
            move.identity->writeJson(writer);
        }
        writer.key(key("to"));
        writer.value(move.to);
        writer.endObject();
    }
    writer.endArray();
    writer.key(key("ruleNames"));
    writer.beginArray();
    for (const QString &name : plan.ruleNames)
        writer.value(name);
    writer.endArray();
    writer.key(key("schemaVersion"));
    writer.value(journalVersion);
    writer.endObject();
}

std::optional<JournalMove> moveFromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const QJsonValue from = object.value(key("from"));
    const QJsonValue to = object.value(key("to"));
    if (!from.isString() || !to.isString())
        return std::nullopt;
    JournalMove move{.from = from.toString(), .to = to.toString()};
    move.action = object.value(key("action")).toString() == toString(RuleAction::trash) ? RuleAction::trash
                                                                                         : RuleAction::move;
    if (const QJsonValue identity = object.value(key("identity")); !StoreJson::isAbsent(identity)) {
        move.identity = FileIdentity::fromJson(identity);
        if (!move.identity)
            return std::nullopt;
    }
    return move;
}

std::optional<JournalPlan> planFromJson(const QJsonObject &object)
{
    const std::optional<QUuid> id = StoreIds::fromText(object.value(key("id")).toString());
    const std::optional<QDateTime> date = StoreDates::fromJson(object.value(key("date")));
    const std::optional<QStringList> ruleNames = StoreJson::textList(object.value(key("ruleNames")));
    const std::optional<QStringList> missing = StoreJson::textList(object.value(key("missingFolders")));
    const QJsonValue moves = object.value(key("moves"));
    if (!id || !date || !ruleNames || !missing || !moves.isArray())
        return std::nullopt;
    JournalPlan plan{.id = *id,
                     .date = *date,
                     .kind = historyKindFromString(object.value(key("kind")).toString()),
                     .ruleNames = *ruleNames,
                     .missingFolders = *missing};
    const QJsonArray array = moves.toArray();
    plan.moves.reserve(array.size());
    for (const QJsonValue &item : array) {
        std::optional<JournalMove> move = moveFromJson(item);
        if (!move)
            return std::nullopt;
        plan.moves.append(std::move(*move));
    }
    return plan;
}

// One batch of the log. Pretty-printed, so only its own closing brace stands alone
// on a line: that line ends the batch.
void readBatch(const QJsonObject &batch, const QUuid &id, JournalContents &contents)
{
    if (StoreIds::fromText(batch.value(key("entry")).toString()) != id)
        return;
    const qint64 count = contents.plan.moves.size();
    const auto validIndex = [count](const QJsonValue &value) -> std::optional<qsizetype> {
        const std::optional<qint64> index = StoreJson::integer(value);
        if (!index || *index < 0 || *index >= count)
            return std::nullopt;
        return qsizetype(*index);
    };
    for (const QJsonValue &item : batch.value(key("records")).toArray()) {
        const QJsonObject object = item.toObject();
        const std::optional<qsizetype> index = validIndex(object.value(key("index")));
        std::optional<HistoryRecord> record = HistoryRecord::fromJson(object.value(key("record")));
        // A record is only believed for the file the plan names at that place.
        if (index && record && record->from == contents.plan.moves.at(*index).from)
            contents.records.insert(*index, std::move(*record));
    }
    if (const QJsonValue copy = batch.value(key("copy")); copy.isObject()) {
        const QJsonObject object = copy.toObject();
        const std::optional<qsizetype> index = validIndex(object.value(key("index")));
        const std::optional<FileIdentity> identity = FileIdentity::fromJson(object.value(key("identity")));
        if (index && identity)
            contents.copies.insert(*index, *identity);
    }
}

} // namespace

JournalPlan JournalPlan::of(const QList<PlannedMove> &moves, HistoryKind kind, const QDateTime &date)
{
    JournalPlan plan{.id = QUuid::createUuid(), .date = date, .kind = kind};
    plan.moves.reserve(moves.size());
    QSet<QString> reasons;
    QSet<QString> checkedFolders;
    QString lastFolder;
    for (const PlannedMove &move : moves) {
        if (!reasons.contains(move.reason)) {
            reasons.insert(move.reason);
            plan.ruleNames.append(move.reason);
        }
        plan.moves.append(JournalMove{
            .from = move.source, .to = move.destination, .action = move.action, .identity = move.sourceIdentity});
        if (move.action != RuleAction::move)
            continue;
        // Files of one folder come in a row: each folder is looked at once.
        const QString folder = Text::parentPath(move.destination);
        if (folder == lastFolder || checkedFolders.contains(folder))
            continue;
        lastFolder = folder;
        checkedFolders.insert(folder);
        QStringList missing;
        for (QString current = Text::standardized(folder);
             !current.isEmpty() && current != QLatin1String("/") && !FileMoves::exists(current);
             current = Text::parentPath(current))
            missing.prepend(current);
        for (const QString &path : std::as_const(missing)) {
            if (!plan.missingFolders.contains(path))
                plan.missingFolders.append(path);
        }
    }
    return plan;
}

TidyJournal::TidyJournal(JournalPlan plan, QString planFile, QString logFile, int log, const OwnChangeLog *changes)
    : m_plan(std::move(plan))
    , m_planFile(std::move(planFile))
    , m_logFile(std::move(logFile))
    , m_log(log)
    , m_changes(changes)
{
}

TidyJournal::~TidyJournal()
{
    if (m_log >= 0)
        ::close(m_log);
}

FsResult<std::shared_ptr<TidyJournal>> TidyJournal::begin(const QString &dataFolder, JournalPlan plan,
                                                          const OwnChangeLog *changes)
{
    const QString planFile = planFileOf(dataFolder, plan.id);
    const QString logFile = logFileOf(planFile);
    // The log first: a plan is never on disk without the place its outcomes go.
    const int log = ::open(FileMoves::nativePath(logFile).constData(),
                           O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
    if (log < 0) {
        const int code = errno;
        if (code != ENOENT)
            return FsError::fromErrno(code, logFile);
    }
    // The atomic write syncs the plan and its folder before it returns.
    const JSONStoreFile file{.url = planFile, .schemaVersion = journalVersion};
    const FsStatus written = file.write([&plan](StoreJson::IndentedWriter &writer) { writePlan(writer, plan); });
    int opened = log;
    if (written && opened < 0) {
        // The data folder did not exist until the plan's write made it.
        opened = ::open(FileMoves::nativePath(logFile).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC,
                        0600);
        if (opened < 0) {
            const int code = errno;
            (void)::unlink(FileMoves::nativePath(planFile).constData());
            return FsError::fromErrno(code, logFile);
        }
    }
    if (!written) {
        if (opened >= 0) {
            ::close(opened);
            (void)::unlink(FileMoves::nativePath(logFile).constData());
        }
        return written.error();
    }
    noteIn(changes, planFile);
    noteIn(changes, logFile);
    std::shared_ptr<TidyJournal> journal(new TidyJournal(std::move(plan), planFile, logFile, opened, changes));
    journal->startBatch();
    return journal;
}

int TidyJournal::append(const QByteArray &bytes)
{
    if (m_log < 0)
        return EBADF;
    return FileMoves::writeAll(m_log, bytes.constData(), bytes.size());
}

void TidyJournal::startBatch()
{
    m_batch.beginObject();
    m_batch.key(key("entry"));
    m_batch.value(StoreIds::toText(m_plan.id));
    m_batch.key(key("records"));
    m_batch.beginArray();
    m_pendingCount = 0;
}

void TidyJournal::flushRecords()
{
    if (m_pendingCount == 0)
        return;
    m_batch.endArray();
    m_batch.endObject();
    QByteArray bytes = m_batch.take();
    bytes.append('\n');
    // Not synced: an outcome lost in a power cut is found again from the plan.
    (void)append(bytes);
    startBatch();
}

int TidyJournal::copyReady(qsizetype index, const QString &temporary)
{
    const std::optional<FileIdentity> identity = FileIdentity::current(temporary);
    if (!identity)
        return EIO;
    StoreJson::IndentedWriter writer;
    writer.beginObject();
    writer.key(key("copy"));
    writer.beginObject();
    writer.key(key("identity"));
    identity->writeJson(writer);
    writer.key(key("index"));
    writer.value(qint64(index));
    writer.endObject();
    writer.key(key("entry"));
    writer.value(StoreIds::toText(m_plan.id));
    writer.endObject();
    QByteArray bytes = writer.take();
    bytes.append('\n');
    if (const int code = append(bytes))
        return code;
    // Synced: once renamed, the copy can only be told from a user's file by this note.
    if (::fdatasync(m_log) != 0)
        return errno;
    return 0;
}

void TidyJournal::recorded(qsizetype index, const HistoryRecord &record)
{
    m_batch.beginObject();
    m_batch.key(key("index"));
    m_batch.value(qint64(index));
    m_batch.key(key("record"));
    record.writeJson(m_batch);
    m_batch.endObject();
    if (++m_pendingCount >= batchSize)
        flushRecords();
}

void TidyJournal::finish()
{
    if (m_log >= 0) {
        ::close(m_log);
        m_log = -1;
    }
    remove(m_planFile, m_changes);
}

QStringList TidyJournal::planFiles(const QString &dataFolder)
{
    QStringList files;
    const QStringList names = QDir(dataFolder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : names) {
        const QRegularExpressionMatch match = journalName().match(name);
        if (match.hasMatch() && match.captured(2) == planSuffix)
            files.append(Text::appendingPathComponent(dataFolder, name));
    }
    return files;
}

std::optional<JournalContents> TidyJournal::read(const QString &planFile)
{
    const JSONStoreFile file{.url = planFile, .schemaVersion = journalVersion};
    auto contents = file.read(&planFromJson);
    if (!contents.content)
        return std::nullopt;
    JournalContents journal{.plan = std::move(*contents.content)};

    QFile log(logFileOf(planFile));
    if (!log.open(QIODevice::ReadOnly))
        return journal;
    const QByteArray bytes = log.readAll();
    static const QByteArray end("\n}\n");
    for (qsizetype start = 0; start < bytes.size();) {
        const qsizetype found = bytes.indexOf(end, start);
        if (found < 0)
            break;
        QJsonParseError error{};
        const QJsonDocument batch = QJsonDocument::fromJson(bytes.mid(start, found + 2 - start), &error);
        if (error.error == QJsonParseError::NoError && batch.isObject())
            readBatch(batch.object(), journal.plan.id, journal);
        start = found + end.size();
    }
    return journal;
}

void TidyJournal::remove(const QString &planFile, const OwnChangeLog *changes)
{
    // The plan first: a log without its plan is a leftover, a plan without its log
    // would be a tidy whose outcomes were lost.
    if (::unlink(FileMoves::nativePath(planFile).constData()) == 0)
        noteIn(changes, planFile);
    const QString logFile = logFileOf(planFile);
    if (::unlink(FileMoves::nativePath(logFile).constData()) == 0)
        noteIn(changes, logFile);
}

int TidyJournal::removeLeftovers(const QString &dataFolder, const OwnChangeLog *changes)
{
    int removed = 0;
    const QStringList names = QDir(dataFolder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    const QSet<QString> present(names.begin(), names.end());
    for (const QString &name : names) {
        const QRegularExpressionMatch match = journalName().match(name);
        if (!match.hasMatch())
            continue;
        const QString kind = match.captured(2);
        const bool temporary = kind != planSuffix && kind != logSuffix;
        const bool orphanLog = kind == logSuffix && !present.contains(planPrefix + match.captured(1) + planSuffix);
        if (!temporary && !orphanLog)
            continue;
        const QString path = Text::appendingPathComponent(dataFolder, name);
        if (::unlink(FileMoves::nativePath(path).constData()) == 0) {
            noteIn(changes, path);
            ++removed;
        }
    }
    return removed;
}
