#pragma once

#include "fs/FsError.h"
#include "text/EnumText.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

// Dates in stored files: UTC, whole seconds, "Z" (2026-11-05T14:03:22Z).
namespace StoreDates {

// Fractions of a second are dropped, not rounded.
[[nodiscard]] QString toText(const QDateTime &date);
// Exactly YYYY-MM-DDTHH:MM:SSZ naming a real date and time; anything else is none.
[[nodiscard]] std::optional<QDateTime> fromText(const QString &text);
// A stored date value: text in the form above; none for any other value.
[[nodiscard]] std::optional<QDateTime> fromJson(const QJsonValue &value);

} // namespace StoreDates

// Identifiers in stored files: the 36-character form with hyphens, upper case.
namespace StoreIds {

[[nodiscard]] QString toText(const QUuid &id);
// Either case; braces or any other length are not a stored identifier.
[[nodiscard]] std::optional<QUuid> fromText(const QString &text);

} // namespace StoreIds

namespace StoreJson {

// A JSON number that is a whole number in the 64-bit range, read without a double
// when it was written as an integer.
[[nodiscard]] std::optional<qint64> integer(const QJsonValue &value);

// Pretty-printed; QJsonObject already keeps its keys sorted.
[[nodiscard]] QByteArray encode(const QJsonObject &object);

// How a writer lays out its document: as encode() does, or compact, each top-level
// value on one line of its own.
enum class Layout { indented, compact };

// Writes the bytes encode() gives for the same object straight from the values,
// for files too large to build as a QJsonObject first. The caller gives each
// object's keys in sorted order, as QJsonObject keeps them.
class IndentedWriter
{
public:
    using Sink = std::function<void(const char *bytes, qsizetype size)>;

    explicit IndentedWriter(Layout layout = Layout::indented) : m_compact(layout == Layout::compact) {}
    // Hands the document to `sink` in pieces as it grows, so that a large one is
    // never held whole: a fresh buffer of megabytes costs a page fault per page.
    explicit IndentedWriter(Sink sink, Layout layout = Layout::indented)
        : m_sink(std::move(sink))
        , m_compact(layout == Layout::compact)
    {
    }

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }
    // The next member of the open object; its value follows.
    void key(QLatin1String name);
    // The same for a name written in the program, checked and copied whole where it
    // is used (bench_Mover: a tidy writes a dozen keys for every file it moves).
    template <std::size_t N>
    void key(const char (&name)[N])
    {
        const qsizetype size = qsizetype(N) - 1;
        bool plain = true;
        for (qsizetype i = 0; i < size; ++i)
            plain = plain && name[i] >= 0x20 && name[i] != '"' && name[i] != '\\';
        if (!plain) {
            key(QLatin1String(name, size));
            return;
        }
        startItem();
        char *out = room(size + 4);
        out[0] = '"';
        std::memcpy(out + 1, name, std::size_t(size));
        qsizetype used = size + 1;
        out[used++] = '"';
        out[used++] = ':';
        if (!m_compact)
            out[used++] = ' ';
        m_used += used;
        m_afterKey = true;
    }
    // A value the caller lays out itself, for an object written thousands of times
    // over (bench_Mover): `fill` gets room for `size` bytes at the value's place,
    // writes it as the calls above would have, and returns the bytes it used. At the
    // top level the newline that ends the document is the caller's.
    template <typename Fill>
    void laidOutValue(qsizetype size, Fill &&fill)
    {
        startItem();
        m_used += fill(room(size));
    }
    // How deep the next value lies (0 for the document itself) and the layout, for
    // such a caller.
    [[nodiscard]] int depth() const { return m_depth; }
    [[nodiscard]] bool isCompact() const { return m_compact; }
    void value(const QString &text);
    void value(qint64 number);
    void value(int number) { value(qint64{number}); }
    void nullValue();
    // What is not yet handed to the sink: with no sink, the whole document, which is
    // complete once every container is closed.
    [[nodiscard]] QByteArray take();

private:
    void open(char bracket);
    void close(char bracket);
    // Starts an array element or a member: separator, then indentation.
    void startItem();
    // Room for `count` more bytes at the end; the caller commits what it used.
    char *room(qsizetype count)
    {
        // Called for every token: the common case stays inline.
        return m_used + count <= m_limit ? m_data + m_used : makeRoom(count);
    }
    char *makeRoom(qsizetype count);
    void append(const char *bytes, qsizetype count);

    // With a sink, one buffer of this size is filled and handed over again and again.
    static constexpr qsizetype sinkPiece = 64 * 1024;

    Sink m_sink;
    QByteArray m_bytes;
    char *m_data = nullptr; // m_bytes' data, never shared
    qsizetype m_limit = 0;  // the bytes usable before makeRoom must act
    qsizetype m_used = 0;
    int m_depth = 0;
    bool m_compact = false;
    bool m_empty = true;     // the open container has no item yet
    bool m_afterKey = false; // a key was written and waits for its value
};

// Writes `text` as a JSON string's content, escaped as QJsonDocument does, and
// returns the end; needs room for six bytes per UTF-16 unit.
[[nodiscard]] char *writeEscaped(char *out, QStringView text);

// Stored objects tolerate only absence: a missing or null key is absent, a key of
// another type makes the object unreadable. Each reader below returns false for a
// key of the wrong type and otherwise sets `into` (none when absent).
[[nodiscard]] inline bool isAbsent(const QJsonValue &value) { return value.isUndefined() || value.isNull(); }
[[nodiscard]] bool readText(const QJsonObject &object, QLatin1String key, std::optional<QString> &into);
[[nodiscard]] bool readInteger(const QJsonObject &object, QLatin1String key, std::optional<qint64> &into);
[[nodiscard]] bool readDate(const QJsonObject &object, QLatin1String key, std::optional<QDateTime> &into);

// An array of texts; none for any other value.
[[nodiscard]] std::optional<QStringList> textList(const QJsonValue &value);

} // namespace StoreJson

// How a stored file loaded when not cleanly.
struct StoreLoadIssue
{
    Q_GADGET

public:
    // inUse: another running instance owns the data folder; the file was read, not
    // set aside or written.
    enum class Kind { unreadable, newerVersion, unreadableLeftInPlace, inUse };
    Q_ENUM(Kind)

    Kind kind = Kind::unreadable;
    QString keptCopy = {}; // unreadable: where the damaged file now is
    qint64 version = 0;    // newerVersion: the file's schema version

    [[nodiscard]] static StoreLoadIssue unreadable(const QString &keptCopy)
    {
        return {.kind = Kind::unreadable, .keptCopy = keptCopy};
    }
    [[nodiscard]] static StoreLoadIssue newerVersion(qint64 version)
    {
        return {.kind = Kind::newerVersion, .version = version};
    }
    [[nodiscard]] static StoreLoadIssue unreadableLeftInPlace() { return {.kind = Kind::unreadableLeftInPlace}; }
    [[nodiscard]] static StoreLoadIssue inUse() { return {.kind = Kind::inUse}; }

    // The owner must not write the file: it belongs to a newer program or to another
    // running one, or it is damaged and still in its place.
    [[nodiscard]] bool blocksWriting() const { return kind != Kind::unreadable; }

    friend bool operator==(const StoreLoadIssue &, const StoreLoadIssue &) = default;
};

// The meta-object of the free enumeration below: its case names are its texts.
namespace StoreEnums {
Q_NAMESPACE

// What an owner returns when asked to save a file whose load issue blocks writing.
enum class StoreError { readOnly };
Q_ENUM_NS(StoreError)

} // namespace StoreEnums

using StoreEnums::StoreError;

// One versioned JSON file the system keeps for itself: a top-level object whose
// "schemaVersion" holds an integer next to the content's own keys. A plain value;
// each file's owner serialises its own calls.
struct JSONStoreFile
{
    QString url = {};         // absolute path of the file
    qint64 schemaVersion = 0; // the version this program writes and fully understands

    template<typename T>
    struct Contents
    {
        enum class Kind { current, newer, missing, unreadable };

        Kind kind = Kind::missing;
        qint64 version = 0;       // newer: the file's version
        std::optional<T> content = {}; // current: always; newer: when it decoded

        friend bool operator==(const Contents &, const Contents &) = default;
    };

    template<typename T>
    struct Loaded
    {
        std::optional<T> content = {};
        std::optional<StoreLoadIssue> issue = {};

        friend bool operator==(const Loaded &, const Loaded &) = default;
    };

    // `decode` turns the top-level object into the content, or none when it cannot.
    // Never fails: every problem is a case of the result.
    template<typename Decode,
             typename T = typename std::invoke_result_t<const Decode &, const QJsonObject &>::value_type>
    [[nodiscard]] Contents<T> read(const Decode &decode) const
    {
        using Kind = typename Contents<T>::Kind;
        Envelope envelope = readEnvelope();
        switch (envelope.state) {
        case Envelope::State::missing:
            return {.kind = Kind::missing};
        case Envelope::State::unreadable:
            return {.kind = Kind::unreadable};
        case Envelope::State::found:
            break;
        }
        std::optional<T> content = decode(std::as_const(envelope.object));
        if (envelope.version > schemaVersion)
            return {.kind = Kind::newer, .version = envelope.version, .content = std::move(content)};
        if (!content)
            return {.kind = Kind::unreadable};
        return {.kind = Kind::current, .content = std::move(content)};
    }

    // Removes the stale temporary files of earlier writes cut short, reads, and sets a
    // damaged file aside as of `now`. Never fails. The owner calls it before its first
    // write, so no write of its own is under way.
    template<typename Decode,
             typename T = typename std::invoke_result_t<const Decode &, const QJsonObject &>::value_type>
    [[nodiscard]] Loaded<T> load(const QDateTime &now, const Decode &decode) const
    {
        (void)removeStaleTemporaries();
        Contents<T> contents = read(decode);
        using Kind = typename Contents<T>::Kind;
        switch (contents.kind) {
        case Kind::current:
            return {.content = std::move(contents.content)};
        case Kind::newer:
            return {.content = std::move(contents.content), .issue = StoreLoadIssue::newerVersion(contents.version)};
        case Kind::missing:
            return {};
        case Kind::unreadable:
            break;
        }
        return {.issue = setAside(now)};
    }

    // Moves the damaged file to "<name>.unreadable-<date>.json" in its folder, never
    // replacing anything. Never fails: a file that cannot be moved is left in place.
    [[nodiscard]] StoreLoadIssue setAside(const QDateTime &now) const;

    // Removes the temporary files ("<name>.<hex>" beside the file) that a write left
    // when it was cut short before its rename. Returns how many it removed.
    int removeStaleTemporaries() const;

    // The name a file set aside at `now` is given before the collision rule.
    [[nodiscard]] QString setAsideURL(const QDateTime &now) const;

    // Creates the missing folders above the file, then replaces the file with
    // `bytes` atomically: the old file stays whole until the new one is complete.
    [[nodiscard]] FsStatus write(const QByteArray &bytes) const;
    // The same with the document `produce` gives the writer, written to the file
    // as it is produced.
    [[nodiscard]] FsStatus write(const std::function<void(StoreJson::IndentedWriter &)> &produce,
                                 StoreJson::Layout layout = StoreJson::Layout::indented) const;

    friend bool operator==(const JSONStoreFile &, const JSONStoreFile &) = default;

private:
    struct Envelope
    {
        enum class State { missing, unreadable, found };
        State state = State::missing;
        qint64 version = 0; // an absent or null "schemaVersion" is 0
        QJsonObject object = {};
    };

    [[nodiscard]] Envelope readEnvelope() const;
    // The atomic replacement; `fill` writes the content to the temporary file and
    // gives 0 or the errno that stopped it.
    [[nodiscard]] FsStatus replaceWith(const std::function<int(int fd)> &fill) const;
};
