#include "TidyJournal.h"

#include "fs/FileMoves.h"
#include "fs/OwnChangeLog.h"
#include "history/LaidOutRecords.h"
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
#include <sys/file.h>
#include <unistd.h>

#include <utility>

namespace {

constexpr qint64 journalVersion = 1;
const QLatin1String tidyPrefix("tidy-journal-");
const QLatin1String undoPrefix("undo-journal-");
const QLatin1String planSuffix(".json");
const QLatin1String logSuffix(".log");

QLatin1String key(const char *name)
{
    return QLatin1String(name);
}

QString planFileOf(const QString &dataFolder, const JournalPlan &plan)
{
    return Text::appendingPathComponent(dataFolder, (plan.isUndo() ? undoPrefix : tidyPrefix)
                                                        + StoreIds::toText(plan.id) + planSuffix);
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

// The journal's own names, matched exactly ("$" would also take a final line feed):
// the stem "tidy-journal-<id>" or "undo-journal-<id>", then what the file is.
const QRegularExpression &journalName()
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral(
        "((?:tidy|undo)-journal-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12})"
        "(\\.json|\\.log|\\.json\\.[0-9a-f]{1,8})")));
    return pattern;
}

std::optional<TidyJournal::FileKind> kindOfSuffix(QStringView suffix)
{
    if (suffix == planSuffix)
        return TidyJournal::FileKind::plan;
    if (suffix == logSuffix)
        return TidyJournal::FileKind::log;
    return TidyJournal::FileKind::temporary;
}

bool isAbsolute(const QString &path)
{
    return path.startsWith(QLatin1Char('/'));
}

void writePlan(StoreJson::IndentedWriter &writer, const JournalPlan &plan)
{
    writer.beginObject();
    writer.key("date");
    writer.value(StoreDates::toText(plan.date));
    if (plan.isUndo()) {
        writer.key("entry");
        writer.value(StoreIds::toText(plan.undoOf));
    }
    writer.key("id");
    writer.value(StoreIds::toText(plan.id));
    writer.key("kind");
    writer.value(toString(plan.kind));
    writer.key("missingFolders");
    writer.beginArray();
    for (const QString &folder : plan.missingFolders)
        writer.value(folder);
    writer.endArray();
    writer.key("moves");
    writer.beginArray();
    for (const JournalMove &move : plan.moves) {
        if (LaidOutRecords::writePlanMove(writer, move))
            continue;
        writer.beginObject();
        // A move is what a missing action reads as.
        if (move.action != RuleAction::move) {
            writer.key("action");
            writer.value(toString(move.action));
        }
        writer.key("from");
        writer.value(move.from);
        if (move.identity) {
            writer.key("identity");
            move.identity->writeJson(writer);
        }
        if (move.record >= 0) {
            writer.key("record");
            writer.value(qint64(move.record));
        }
        writer.key("to");
        writer.value(move.to);
        writer.endObject();
    }
    writer.endArray();
    writer.key("ruleNames");
    writer.beginArray();
    for (const QString &name : plan.ruleNames)
        writer.value(name);
    writer.endArray();
    writer.key("schemaVersion");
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
    if (const QJsonValue record = object.value(key("record")); !StoreJson::isAbsent(record)) {
        const std::optional<qint64> index = StoreJson::integer(record);
        if (!index || *index < 0)
            return std::nullopt;
        move.record = qsizetype(*index);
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
    if (const QJsonValue entry = object.value(key("entry")); !StoreJson::isAbsent(entry)) {
        const std::optional<QUuid> undoOf = StoreIds::fromText(entry.toString());
        if (!undoOf || undoOf->isNull())
            return std::nullopt;
        plan.undoOf = *undoOf;
    }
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

std::optional<qsizetype> validIndex(const QJsonValue &value, qsizetype count)
{
    const std::optional<qint64> index = StoreJson::integer(value);
    if (!index || *index < 0 || *index >= count)
        return std::nullopt;
    return qsizetype(*index);
}

// An identity noted in the log: absent means the plan's, null means none.
bool readIdentity(const QJsonObject &object, const std::optional<FileIdentity> &planned,
                  std::optional<FileIdentity> &into)
{
    const QJsonValue value = object.value(key("identity"));
    if (value.isUndefined()) {
        into = planned;
        return true;
    }
    if (value.isNull()) {
        into.reset();
        return true;
    }
    into = FileIdentity::fromJson(value);
    return into.has_value();
}

// One line of the log: a copy about to be put in place, or the outcome of a move.
// Whatever does not read whole is passed over.
void readLine(const QJsonObject &line, JournalContents &contents)
{
    const JournalPlan &plan = contents.plan;
    const qsizetype count = plan.moves.size();
    if (const QJsonValue copy = line.value(key("copy")); !copy.isUndefined()) {
        const std::optional<qsizetype> index = validIndex(copy, count);
        const std::optional<FileIdentity> identity = FileIdentity::fromJson(line.value(key("identity")));
        if (index && identity)
            contents.copies.insert(*index, *identity);
        return;
    }
    const std::optional<qsizetype> index = validIndex(line.value(key("index")), count);
    if (!index)
        return;
    const JournalMove &planned = plan.moves.at(*index);
    const QString outcome = line.value(key("outcome")).toString();
    const QJsonValue to = line.value(key("to"));
    if (!to.isUndefined() && !to.isString())
        return;
    const QString place = to.isString() ? to.toString() : planned.to;
    std::optional<FileIdentity> identity;

    if (plan.isUndo()) {
        if (outcome != QLatin1String("restored") || !readIdentity(line, planned.identity, identity))
            return;
        contents.records.insert(*index, HistoryRecord{.from = planned.to,
                                                      .to = planned.from,
                                                      .identity = planned.identity,
                                                      .outcome = RecordOutcome::moved(),
                                                      .restoredPath = place,
                                                      .restoredAt = plan.date,
                                                      .restoredIdentity = identity});
        return;
    }
    if (outcome == QLatin1String("failed")) {
        const QJsonValue failure = line.value(key("failure"));
        std::optional<FailureReason> reason =
            StoreJson::isAbsent(failure) ? FailureReason::other({}) : FailureReason::fromJson(failure);
        if (!reason)
            return;
        contents.records.insert(*index,
                                HistoryRecord{.from = planned.from, .outcome = RecordOutcome::failed(*reason)});
        return;
    }
    const bool moved = outcome == toString(RecordOutcome::Kind::moved);
    if ((!moved && outcome != toString(RecordOutcome::Kind::trashed))
        || !readIdentity(line, planned.identity, identity))
        return;
    contents.records.insert(*index, HistoryRecord{.from = planned.from,
                                                  .to = place,
                                                  .identity = identity,
                                                  .outcome = moved ? RecordOutcome::moved()
                                                                   : RecordOutcome::trashed()});
}

// One batch of a log in the earlier form: pretty-printed, each outcome with its
// whole history record.
void readBatch(const QJsonObject &batch, JournalContents &contents)
{
    if (StoreIds::fromText(batch.value(key("entry")).toString()) != contents.plan.id || contents.plan.isUndo())
        return;
    const qsizetype count = contents.plan.moves.size();
    for (const QJsonValue &item : batch.value(key("records")).toArray()) {
        const QJsonObject object = item.toObject();
        const std::optional<qsizetype> index = validIndex(object.value(key("index")), count);
        std::optional<HistoryRecord> record = HistoryRecord::fromJson(object.value(key("record")));
        // A record is only believed for the file the plan names at that place.
        if (index && record && record->from == contents.plan.moves.at(*index).from)
            contents.records.insert(*index, std::move(*record));
    }
    if (const QJsonValue copy = batch.value(key("copy")); copy.isObject()) {
        const QJsonObject object = copy.toObject();
        const std::optional<qsizetype> index = validIndex(object.value(key("index")), count);
        const std::optional<FileIdentity> identity = FileIdentity::fromJson(object.value(key("identity")));
        if (index && identity)
            contents.copies.insert(*index, *identity);
    }
}

// Locks the log of a journal without waiting: -1 with `live` set when another
// process holds it, -1 alone when there is no log to lock.
int lockLog(const QString &logFile, bool &live)
{
    live = false;
    const int fd = ::open(FileMoves::nativePath(logFile).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return -1;
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0 && errno == EWOULDBLOCK) {
        ::close(fd);
        live = true;
        return -1;
    }
    // A file system without locks cannot tell; the data folder's own lock still keeps
    // a second instance away.
    return fd;
}

} // namespace

JournalPlan JournalPlan::of(const QList<PlannedMove> &moves, HistoryKind kind, const QDateTime &date)
{
    JournalPlan plan{.id = QUuid::createUuid(), .date = date, .kind = kind};
    plan.moves.reserve(moves.size());
    QSet<QString> reasons;
    QSet<QString> checkedFolders;
    // Views into the destinations, which outlive the loop: a folder seen before is
    // found again without building its path (bench_Mover).
    QSet<QStringView> seenFolders;
    // Files of one folder mostly come in a row: the last folder is compared first.
    QStringView lastFolder;
    const QString *lastReason = nullptr;
    for (const PlannedMove &move : moves) {
        // Files of one rule mostly come in a row: no lookup while the rule stays.
        if (!lastReason || *lastReason != move.reason) {
            lastReason = &move.reason;
            if (!reasons.contains(move.reason)) {
                reasons.insert(move.reason);
                plan.ruleNames.append(move.reason);
            }
        }
        plan.moves.append(JournalMove{
            .from = move.source, .to = move.destination, .action = move.action, .identity = move.sourceIdentity});
        if (move.action != RuleAction::move)
            continue;
        // Each folder is looked at once.
        const QStringView before = Text::textBeforeName(move.destination);
        if (!before.isNull()) {
            if (!lastFolder.isNull() && before == lastFolder)
                continue;
            lastFolder = before;
            if (seenFolders.contains(before))
                continue;
            seenFolders.insert(before);
        }
        const QString folder = Text::parentPath(move.destination);
        if (checkedFolders.contains(folder))
            continue;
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

JournalPlan JournalPlan::undo(const HistoryEntry &entry, const QDateTime &date)
{
    JournalPlan plan{.id = QUuid::createUuid(), .date = date, .kind = entry.kind, .undoOf = entry.id};
    for (qsizetype index = 0; index < entry.records.size(); ++index) {
        const HistoryRecord &record = entry.records.at(index);
        if (!record.isUndoable())
            continue;
        // A record without identity puts back whatever is there: that file's is noted.
        plan.moves.append(JournalMove{.from = *record.to,
                                      .to = record.from,
                                      .identity = record.identity ? record.identity : FileIdentity::current(*record.to),
                                      .record = index});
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
    if (m_plan.isUndo()) {
        m_moveOfRecord.reserve(m_plan.moves.size());
        for (qsizetype index = 0; index < m_plan.moves.size(); ++index)
            m_moveOfRecord.insert(m_plan.moves.at(index).record, index);
    }
}

TidyJournal::~TidyJournal()
{
    if (m_log >= 0)
        ::close(m_log);
}

FsResult<std::shared_ptr<TidyJournal>> TidyJournal::begin(const QString &dataFolder, JournalPlan plan,
                                                          const OwnChangeLog *changes)
{
    // A relative path would name another file in every process: such a plan is never
    // put on record, and recovery refuses it.
    const QString planFile = planFileOf(dataFolder, plan);
    for (const JournalMove &move : std::as_const(plan.moves)) {
        if (!isAbsolute(move.from) || !isAbsolute(move.to))
            return FsError::fromErrno(EINVAL, isAbsolute(move.from) ? move.to : move.from);
    }
    if (!isAbsolute(planFile))
        return FsError::fromErrno(EINVAL, planFile);
    if (FsStatus made = FileMoves::makePath(dataFolder); !made)
        return made.error();
    // The log first, locked for as long as this journal is written: a plan is never
    // on disk without the place its outcomes go, and no other process takes a
    // journal that is still being written for one cut short.
    const QString logFile = logFileOf(planFile);
    const int log = ::open(FileMoves::nativePath(logFile).constData(),
                           O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
    if (log < 0)
        return FsError::fromErrno(errno, logFile);
    // Without locks (some network file systems) the data folder's lock still keeps a
    // second instance away.
    (void)::flock(log, LOCK_EX | LOCK_NB);
    // The atomic write syncs the plan and its folder before it returns.
    const JSONStoreFile file{.url = planFile, .schemaVersion = journalVersion};
    const FsStatus written =
        file.write([&plan](StoreJson::IndentedWriter &writer) { writePlan(writer, plan); }, StoreJson::Layout::compact);
    if (!written) {
        (void)::unlink(FileMoves::nativePath(logFile).constData());
        ::close(log);
        return written.error();
    }
    noteIn(changes, planFile);
    noteIn(changes, logFile);
    return std::shared_ptr<TidyJournal>(new TidyJournal(std::move(plan), planFile, logFile, log, changes));
}

int TidyJournal::append(const QByteArray &bytes)
{
    if (m_log < 0)
        return EBADF;
    return FileMoves::writeAll(m_log, bytes.constData(), bytes.size());
}

qsizetype TidyJournal::moveIndex(qsizetype index) const
{
    if (m_plan.isUndo())
        return m_moveOfRecord.value(index, -1);
    return index >= 0 && index < m_plan.moves.size() ? index : -1;
}

void TidyJournal::flushRecords()
{
    if (m_pendingCount == 0)
        return;
    // Not synced: an outcome lost in a power cut is found again from the plan.
    (void)append(m_batch.take());
    m_pendingCount = 0;
}

int TidyJournal::copyReady(qsizetype index, const QString &temporary)
{
    const qsizetype move = moveIndex(index);
    if (move < 0)
        return EINVAL; // not on record: not made
    const std::optional<FileIdentity> identity = FileIdentity::current(temporary);
    if (!identity)
        return EIO;
    StoreJson::IndentedWriter writer(StoreJson::Layout::compact);
    writer.beginObject();
    writer.key("copy");
    writer.value(qint64(move));
    writer.key("identity");
    identity->writeJson(writer);
    writer.endObject();
    if (const int code = append(writer.take()))
        return code;
    // Synced: once renamed, the copy can only be told from a user's file by this note.
    if (::fdatasync(m_log) != 0)
        return errno;
    return 0;
}

void TidyJournal::recorded(qsizetype index, const HistoryRecord &record)
{
    if (const qsizetype move = moveIndex(index); move >= 0)
        note(m_plan.moves.at(move), move, record);
    if (++m_pendingCount >= batchSize)
        flushRecords();
}

void TidyJournal::note(const JournalMove &planned, qsizetype move, const HistoryRecord &record)
{
    const bool undo = m_plan.isUndo();
    // A record is only noted for the file the plan names at that place.
    if (record.from != (undo ? planned.to : planned.from))
        return;
    // Only what the plan does not already say: a moved file's place and identity are
    // the planned ones unless its name was taken or it was copied.
    const std::optional<QString> &place = undo ? record.restoredPath : record.to;
    const std::optional<FileIdentity> &identity = undo ? record.restoredIdentity : record.identity;
    const bool failed = !undo && record.outcome.kind == RecordOutcome::Kind::failed;
    if (!failed) {
        const bool moved = record.outcome.kind == RecordOutcome::Kind::moved;
        const QLatin1String outcome(undo ? "restored" : moved ? "moved" : "trashed");
        const bool elsewhere = place && *place != planned.to;
        if (LaidOutRecords::writeOutcomeLine(m_batch, identity != planned.identity, identity, qint64(move), outcome,
                                             elsewhere ? &*place : nullptr))
            return;
    }
    m_batch.beginObject();
    if (failed) {
        m_batch.key("failure");
        record.outcome.failure.value_or(FailureReason::other({})).writeJson(m_batch);
    } else if (identity != planned.identity) {
        m_batch.key("identity");
        if (identity)
            identity->writeJson(m_batch);
        else
            m_batch.nullValue();
    }
    m_batch.key("index");
    m_batch.value(qint64(move));
    m_batch.key("outcome");
    m_batch.value(undo ? QStringLiteral("restored") : toString(record.outcome.kind));
    if (!failed && place && *place != planned.to) {
        m_batch.key("to");
        m_batch.value(*place);
    }
    m_batch.endObject();
}

void TidyJournal::finish()
{
    // The plan goes while the log is still locked, so no other process takes the
    // journal meanwhile; the log, a leftover from then on, once it is closed.
    if (::unlink(FileMoves::nativePath(m_planFile).constData()) == 0)
        noteIn(m_changes, m_planFile);
    if (m_log >= 0) {
        ::close(m_log);
        m_log = -1;
    }
    remove(m_planFile, m_changes);
}

std::optional<TidyJournal::FileKind> TidyJournal::fileKind(const QString &name)
{
    const QRegularExpressionMatch match = journalName().match(name);
    if (!match.hasMatch())
        return std::nullopt;
    return kindOfSuffix(match.capturedView(2));
}

QStringList TidyJournal::planFiles(const QString &dataFolder)
{
    QStringList tidies;
    QStringList undos;
    const QStringList names = QDir(dataFolder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : names) {
        if (fileKind(name) != FileKind::plan)
            continue;
        (name.startsWith(undoPrefix) ? undos : tidies).append(Text::appendingPathComponent(dataFolder, name));
    }
    return tidies + undos;
}

TidyJournal::Claim::Claim(Claim &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
{
}

TidyJournal::Claim::~Claim()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

std::optional<TidyJournal::Claim> TidyJournal::claim(const QString &planFile)
{
    bool live = false;
    const int fd = lockLog(logFileOf(planFile), live);
    if (live)
        return std::nullopt;
    return std::optional<Claim>(std::in_place, fd);
}

std::optional<JournalContents> TidyJournal::read(const QString &planFile)
{
    const JSONStoreFile file{.url = planFile, .schemaVersion = journalVersion};
    auto contents = file.read(&planFromJson);
    if (!contents.content)
        return std::nullopt;
    JournalContents journal{.plan = std::move(*contents.content)};
    // A tidy's plan under an undo's name, or the other way round, is no journal of ours.
    if (Text::lastPathComponent(planFile).startsWith(undoPrefix) != journal.plan.isUndo())
        return std::nullopt;

    QFile log(logFileOf(planFile));
    if (!log.open(QIODevice::ReadOnly))
        return journal;
    const QByteArray bytes = log.readAll();
    // One line per note; the earlier form wrote pretty-printed batches, whose own
    // closing brace alone on a line ends them. A line cut off is passed over.
    static const QByteArray batchStart("{\n");
    static const QByteArray batchEnd("\n}\n");
    for (qsizetype start = 0; start < bytes.size();) {
        QJsonParseError error{};
        if (QByteArrayView(bytes).sliced(start).startsWith(batchStart)) {
            const qsizetype end = bytes.indexOf(batchEnd, start);
            if (end < 0)
                break;
            const QJsonDocument batch = QJsonDocument::fromJson(bytes.mid(start, end + 2 - start), &error);
            if (error.error == QJsonParseError::NoError && batch.isObject())
                readBatch(batch.object(), journal);
            start = end + batchEnd.size();
            continue;
        }
        const qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            break;
        const QJsonDocument line = QJsonDocument::fromJson(bytes.mid(start, end - start), &error);
        if (error.error == QJsonParseError::NoError && line.isObject())
            readLine(line.object(), journal);
        start = end + 1;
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

void TidyJournal::setAside(const QString &planFile, const QDateTime &now, const OwnChangeLog *changes)
{
    const JSONStoreFile plan{.url = planFile};
    // The log first: a plan without its log is read again, a log without its plan
    // would be removed as a leftover.
    const QString logFile = logFileOf(planFile);
    if (FileMoves::exists(logFile)) {
        const QString keptLog = plan.setAsideURL(now).chopped(planSuffix.size()) + logSuffix;
        if (const FsResult<QString> kept = FileMoves::moveToFreeName(logFile, keptLog, changes); !kept)
            return;
    }
    (void)FileMoves::moveToFreeName(planFile, plan.setAsideURL(now), changes);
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
        const QString stem = match.captured(1);
        const TidyJournal::FileKind kind = *kindOfSuffix(match.capturedView(2));
        const bool temporary = kind == FileKind::temporary;
        const bool orphanLog = kind == FileKind::log && !present.contains(stem + planSuffix);
        if (!temporary && !orphanLog)
            continue;
        // A journal still being written has its log locked: its plan may be on its way.
        const std::optional<Claim> claimed = claim(Text::appendingPathComponent(dataFolder, stem + planSuffix));
        if (!claimed)
            continue;
        const QString path = Text::appendingPathComponent(dataFolder, name);
        if (::unlink(FileMoves::nativePath(path).constData()) == 0) {
            noteIn(changes, path);
            ++removed;
        }
    }
    return removed;
}
