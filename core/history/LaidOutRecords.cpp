/*
 * Lays out three fixed shapes of JSON object straight into a writer's buffer. Each bool function
 * first turns away the forms it does not cover, then works out an upper bound for the bytes, then
 * gives laidOutValue a callback that fills that room through an Out cursor and returns the length
 * used. Out checks no bounds, so a bound and the text its callback puts must change together. Keys
 * are spelled out in alphabetical order, and a caller that gets false has to write the same object
 * token by token.
 */
#include "LaidOutRecords.h"

#include "history/HistoryEntry.h"
#include "history/TidyJournal.h"
#include "store/JSONStoreFile.h"

#include <cstring>

namespace LaidOutRecords {

namespace {

// The longest qint64 in decimal, sign included.
constexpr qsizetype numberRoom = 20;

// Two digits at a time from a table: std::to_chars took about 150 instructions for
// a file identifier's 13 digits, and a tidy writes four numbers per file.
char *writeUnsigned(char *out, std::uint64_t value)
{
    static constexpr char pairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                    "8081828384858687888990919293949596979899";
    // Division yields the lowest digits first, so they are gathered from the back here and copied
    // to `out` afterwards. Twenty places also hold the largest unsigned 64-bit value.
    char digits[numberRoom];
    char *end = digits + numberRoom;
    char *at = end;
    // 12345 stores "45", then "23", and leaves 1 for the step below.
    while (value >= 100) {
        const auto pair = unsigned(value % 100) * 2;
        value /= 100;
        *--at = pairs[pair + 1];
        *--at = pairs[pair];
    }
    // At most two digits are left. A single one goes through the else branch, so 7 gets no leading
    // zero and 0 still gives "0".
    if (value >= 10) {
        *--at = pairs[value * 2 + 1];
        *--at = pairs[value * 2];
    } else {
        *--at = char('0' + value);
    }
    std::memcpy(out, at, std::size_t(end - at));
    return out + (end - at);
}

// A cursor into the writer's room; every piece is copied whole.
struct Out
{
    char *at;

    // N counts the literal's closing zero byte, which must not reach the file, hence N - 1.
    template <std::size_t N>
    void put(const char (&text)[N])
    {
        std::memcpy(at, text, N - 1);
        at += N - 1;
    }
    void put(QLatin1String text)
    {
        std::memcpy(at, text.data(), std::size_t(text.size()));
        at += text.size();
    }
    void indent(qsizetype count)
    {
        std::memset(at, ' ', std::size_t(count));
        at += count;
    }
    void text(const QString &value)
    {
        *at++ = '"';
        at = StoreJson::writeEscaped(at, value);
        *at++ = '"';
    }
    void number(qint64 value) { at = writeInteger(at, value); }
};

// The room a string takes at most: six bytes per UTF-16 unit and its quotes.
qsizetype textRoom(const QString &text)
{
    return 6 * text.size() + 2;
}

// FileIdentity::writeJson's object, compact.
void compactIdentity(Out &out, const FileIdentity &identity)
{
    out.put("{\"fileID\":");
    out.number(static_cast<qint64>(identity.fileID));
    out.put(",\"size\":");
    out.number(static_cast<qint64>(identity.size));
    out.put("}");
}

std::optional<QLatin1String> outcomeText(const HistoryRecord &record)
{
    // A failed record gives no text, which makes writeRecord return false. There is no default
    // case, so a kind not named here would end the same way.
    switch (record.outcome.kind) {
    case RecordOutcome::Kind::moved:
        return QLatin1String("moved");
    case RecordOutcome::Kind::trashed:
        return QLatin1String("trashed");
    case RecordOutcome::Kind::failed:
        break;
    }
    return std::nullopt;
}

} // namespace

// No zero byte is added; the caller goes on at the returned position. For -5 the sign is written
// first, then 0 minus the wrapped unsigned value, which is 5.
char *writeInteger(char *out, qint64 value)
{
    if (value >= 0)
        return writeUnsigned(out, std::uint64_t(value));
    *out++ = '-';
    // The magnitude of the smallest value does not fit a qint64; its unsigned one does.
    return writeUnsigned(out, std::uint64_t(0) - std::uint64_t(value));
}

bool writeRecord(StoreJson::IndentedWriter &writer, const HistoryRecord &record)
{
    const std::optional<QLatin1String> outcome = outcomeText(record);
    const int depth = writer.depth();
    // Depth 0 is refused because a top-level value has to end its line, and the layouts below add
    // no line feed after the closing brace.
    if (!outcome || depth == 0 || record.restoredAt || record.restoredIdentity || record.restoredPath)
        return false;
    const bool compact = writer.isCompact();
    // The record's members one level in, the identity's and the outcome's two.
    const qsizetype closing = compact ? 0 : 4 * qsizetype(depth);
    // At depth 2 the closing brace is indented by 8, the members by 12 and the inner members by
    // 16.
    const qsizetype member = compact ? 0 : closing + 4;
    const qsizetype inner = compact ? 0 : member + 4;
    // The two numbers are the identity's. The indented form makes ten indents, none wider than
    // `inner`, and its keys, punctuation and longest outcome take 95 of the 128 bytes. A new
    // member needs this sum raised.
    const qsizetype size = textRoom(record.from) + (record.to ? textRoom(*record.to) : 0) + 2 * numberRoom
                           + 10 * inner + 128;
    writer.laidOutValue(size, [&](char *start) {
        Out out{start};
        if (compact) {
            out.put("{\"from\":");
            out.text(record.from);
            if (record.identity) {
                out.put(",\"identity\":");
                compactIdentity(out, *record.identity);
            }
            out.put(",\"outcome\":{\"outcome\":\"");
            out.put(*outcome);
            out.put("\"}");
            if (record.to) {
                out.put(",\"to\":");
                out.text(*record.to);
            }
            out.put("}");
            return out.at - start;
        }
        out.put("{\n");
        out.indent(member);
        out.put("\"from\": ");
        out.text(record.from);
        // This comma is unconditional because "outcome" follows in every case. "to" is optional
        // and comes last, so it brings its own comma before it.
        out.put(",\n");
        if (record.identity) {
            out.indent(member);
            out.put("\"identity\": {\n");
            out.indent(inner);
            out.put("\"fileID\": ");
            out.number(static_cast<qint64>(record.identity->fileID));
            out.put(",\n");
            out.indent(inner);
            out.put("\"size\": ");
            out.number(static_cast<qint64>(record.identity->size));
            out.put("\n");
            out.indent(member);
            out.put("},\n");
        }
        out.indent(member);
        out.put("\"outcome\": {\n");
        out.indent(inner);
        out.put("\"outcome\": \"");
        out.put(*outcome);
        out.put("\"\n");
        out.indent(member);
        out.put("}");
        if (record.to) {
            out.put(",\n");
            out.indent(member);
            out.put("\"to\": ");
            out.text(*record.to);
        }
        out.put("\n");
        out.indent(closing);
        out.put("}");
        return out.at - start;
    });
    return true;
}

bool writePlanMove(StoreJson::IndentedWriter &writer, const JournalMove &move)
{
    // The plan is written compact; a move is a plain move unless it says otherwise.
    if (!writer.isCompact() || writer.depth() == 0 || move.action != RuleAction::move)
        return false;
    // The numbers are the identity's two and the record index. With all options present the fixed
    // text takes 56 of the 64 bytes.
    const qsizetype size = textRoom(move.from) + textRoom(move.to) + 3 * numberRoom + 64;
    writer.laidOutValue(size, [&](char *start) {
        Out out{start};
        out.put("{\"from\":");
        out.text(move.from);
        if (move.identity) {
            out.put(",\"identity\":");
            compactIdentity(out, *move.identity);
        }
        // A negative index means the move belongs to no stored record, and the key is left out. An
        // undo's plan sets it to the position in the entry's records.
        if (move.record >= 0) {
            out.put(",\"record\":");
            out.number(qint64(move.record));
        }
        out.put(",\"to\":");
        out.text(move.to);
        out.put("}");
        return out.at - start;
    });
    return true;
}

bool writeOutcomeLine(StoreJson::IndentedWriter &writer, bool noteIdentity, const std::optional<FileIdentity> &identity,
                      qint64 index, QLatin1String outcome, const QString *to)
{
    // The reverse of the other two functions: only a top-level value is taken, since the journal's
    // log is read back line by line.
    if (!writer.isCompact() || writer.depth() != 0)
        return false;
    // The fixed text takes up to 61 of the 64 bytes, so even a short new key needs a larger
    // constant.
    const qsizetype size = (to ? textRoom(*to) : 0) + 3 * numberRoom + outcome.size() + 64;
    writer.laidOutValue(size, [&](char *start) {
        Out out{start};
        out.put("{");
        // The journal's reader tells the two cases apart: a missing "identity" stands for the
        // planned one, while null says that there is none.
        if (noteIdentity) {
            out.put("\"identity\":");
            if (identity)
                compactIdentity(out, *identity);
            else
                out.put("null");
            out.put(",");
        }
        out.put("\"index\":");
        out.number(index);
        out.put(",\"outcome\":\"");
        // Copied without escaping, so `outcome` must hold no quote, backslash or control
        // character.
        out.put(outcome);
        out.put("\"");
        if (to) {
            out.put(",\"to\":");
            out.text(*to);
        }
        // A top-level value ends its line.
        out.put("}\n");
        return out.at - start;
    });
    return true;
}

} // namespace LaidOutRecords
