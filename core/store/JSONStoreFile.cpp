#include "JSONStoreFile.h"

#include "fs/FileMoves.h"
#include "text/Text.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <iterator>
#include <utility>
#include <fcntl.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace StoreDates {

QString toText(const QDateTime &date)
{
    return date.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss'Z'"));
}

std::optional<QDateTime> fromText(const QString &text)
{
    // Anchored exactly: "$" would also match before a final line feed.
    static const QRegularExpression form(QRegularExpression::anchoredPattern(
        QStringLiteral("([0-9]{4})-([0-9]{2})-([0-9]{2})T([0-9]{2}):([0-9]{2}):([0-9]{2})Z")));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const auto number = [&match](int group) { return match.capturedView(group).toInt(); };
    // QDate and QTime refuse 2026-02-30, 24:00:00 and leap seconds, which the
    // pattern alone would let through.
    const QDate day(number(1), number(2), number(3));
    const QTime time(number(4), number(5), number(6));
    if (!day.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(day, time, Qt::UTC);
}

std::optional<QDateTime> fromJson(const QJsonValue &value)
{
    if (!value.isString())
        return std::nullopt;
    return fromText(value.toString());
}

} // namespace StoreDates

namespace StoreIds {

QString toText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

std::optional<QUuid> fromText(const QString &text)
{
    if (text.size() != 36)
        return std::nullopt;
    const QUuid id = QUuid::fromString(text);
    // QUuid::fromString gives the nil id for text it cannot read, and the nil id's
    // own text is a valid stored id too: the round trip tells them apart.
    if (id.toString(QUuid::WithoutBraces) != text.toLower())
        return std::nullopt;
    return id;
}

} // namespace StoreIds

namespace StoreJson {

std::optional<qint64> integer(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    // toInteger gives the default for a fraction or a number out of range; two
    // different defaults tell that apart from a stored value equal to one of them.
    const qint64 first = value.toInteger(0);
    if (first != 0)
        return first;
    if (value.toInteger(1) != 0)
        return std::nullopt;
    return 0;
}

QByteArray encode(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

namespace {

char hexDigit(unsigned value)
{
    return "0123456789abcdef"[value & 0xf];
}

char *escapeTo(char *out, char16_t unit)
{
    *out++ = '\\';
    *out++ = 'u';
    *out++ = hexDigit(unit >> 12);
    *out++ = hexDigit(unit >> 8);
    *out++ = hexDigit(unit >> 4);
    *out++ = hexDigit(unit);
    return out;
}

// Copies the leading units that are printable ASCII other than the two specials,
// eight at a time: most stored text is paths, and a history holds thousands.
const char16_t *copyPlainRun(char *&out, const char16_t *text, const char16_t *end)
{
#if defined(__SSE2__)
    const __m128i space = _mm_set1_epi16(0x20);
    const __m128i last = _mm_set1_epi16(0x7f);
    const __m128i quote = _mm_set1_epi16(u'"');
    const __m128i backslash = _mm_set1_epi16(u'\\');
    // Signed compares: a unit of 0x8000 or more is negative, so below the space.
    const auto specialIn = [&](const char16_t *at, __m128i &units) {
        units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
        const __m128i special = _mm_or_si128(
            _mm_or_si128(_mm_cmplt_epi16(units, space), _mm_cmpgt_epi16(units, last)),
            _mm_or_si128(_mm_cmpeq_epi16(units, quote), _mm_cmpeq_epi16(units, backslash)));
        return _mm_movemask_epi8(special);
    };
    const char16_t *const start = text;
    __m128i units;
    while (end - text >= 8) {
        const int mask = specialIn(text, units);
        // Eight units leave room for eight bytes, whatever part of them is kept.
        _mm_storel_epi64(reinterpret_cast<__m128i *>(out), _mm_packus_epi16(units, units));
        if (mask != 0) {
            const int plain = __builtin_ctz(static_cast<unsigned>(mask)) / 2;
            out += plain;
            return text + plain;
        }
        out += 8;
        text += 8;
    }
    // The last few units as one block that ends at the end and overlaps units this
    // call has just copied, one byte each, so their bytes are written again unchanged.
    const std::ptrdiff_t rest = end - text;
    if (rest > 0 && text - start >= 8 - rest && specialIn(end - 8, units) == 0) {
        _mm_storel_epi64(reinterpret_cast<__m128i *>(out - (8 - rest)), _mm_packus_epi16(units, units));
        out += rest;
        return end;
    }
#else
    Q_UNUSED(out);
    Q_UNUSED(end);
#endif
    return text;
}

// QJsonDocument's escaping: the two JSON specials and control characters escaped,
// everything else as UTF-8, and a surrogate without its partner as \uXXXX.
char *writeEscaped(char *out, const char16_t *text, const char16_t *end)
{
    while (text != end) {
        text = copyPlainRun(out, text, end);
        if (text == end)
            break;
        const char16_t unit = *text++;
        if (unit < 0x80) {
            if (unit >= 0x20 && unit != u'"' && unit != u'\\') {
                *out++ = char(unit);
                continue;
            }
            *out++ = '\\';
            switch (unit) {
            case u'"':
                *out++ = '"';
                break;
            case u'\\':
                *out++ = '\\';
                break;
            case u'\b':
                *out++ = 'b';
                break;
            case u'\f':
                *out++ = 'f';
                break;
            case u'\n':
                *out++ = 'n';
                break;
            case u'\r':
                *out++ = 'r';
                break;
            case u'\t':
                *out++ = 't';
                break;
            default:
                *out++ = 'u';
                *out++ = '0';
                *out++ = '0';
                *out++ = hexDigit(unit >> 4);
                *out++ = hexDigit(unit);
            }
        } else if (unit < 0x800) {
            *out++ = char(0xc0 | (unit >> 6));
            *out++ = char(0x80 | (unit & 0x3f));
        } else if (!QChar::isSurrogate(unit)) {
            *out++ = char(0xe0 | (unit >> 12));
            *out++ = char(0x80 | ((unit >> 6) & 0x3f));
            *out++ = char(0x80 | (unit & 0x3f));
        } else if (QChar::isHighSurrogate(unit) && text != end && QChar::isLowSurrogate(*text)) {
            const char32_t point = QChar::surrogateToUcs4(unit, *text++);
            *out++ = char(0xf0 | (point >> 18));
            *out++ = char(0x80 | ((point >> 12) & 0x3f));
            *out++ = char(0x80 | ((point >> 6) & 0x3f));
            *out++ = char(0x80 | (point & 0x3f));
        } else {
            out = escapeTo(out, unit);
        }
    }
    return out;
}

} // namespace

char *writeEscaped(char *out, QStringView text)
{
    const auto *units = reinterpret_cast<const char16_t *>(text.utf16());
    return writeEscaped(out, units, units + text.size());
}

void IndentedWriter::key(QLatin1String name)
{
    startItem();
    char *out = room(name.size() * 6 + 4);
    char *const start = out;
    *out++ = '"';
    for (const char c : name) {
        // Signed: a Latin-1 letter past ASCII is below the space and becomes UTF-8.
        if (c >= 0x20 && c != '"' && c != '\\') {
            *out++ = c;
        } else {
            const char16_t unit = static_cast<unsigned char>(c);
            out = writeEscaped(out, &unit, &unit + 1);
        }
    }
    *out++ = '"';
    *out++ = ':';
    if (!m_compact)
        *out++ = ' ';
    m_used += out - start;
    m_afterKey = true;
}

void IndentedWriter::value(const QString &text)
{
    startItem();
    // Six bytes for the longest escape of one UTF-16 unit; a pair gives four.
    char *out = room(text.size() * 6 + 2);
    char *const start = out;
    *out++ = '"';
    const auto *units = reinterpret_cast<const char16_t *>(text.constData());
    out = writeEscaped(out, units, units + text.size());
    *out++ = '"';
    m_used += out - start;
}

void IndentedWriter::value(qint64 number)
{
    startItem();
    char digits[24];
    const auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), number);
    append(digits, end - digits);
}

void IndentedWriter::nullValue()
{
    startItem();
    append("null", 4);
}

QByteArray IndentedWriter::take()
{
    m_bytes.truncate(m_used);
    m_used = 0;
    m_data = nullptr;
    m_limit = 0;
    m_depth = 0;
    m_empty = true;
    m_afterKey = false;
    return std::exchange(m_bytes, {});
}

void IndentedWriter::open(char bracket)
{
    startItem();
    const char opening[2] = {bracket, '\n'};
    append(opening, m_compact ? 1 : 2);
    ++m_depth;
    m_empty = true;
}

void IndentedWriter::close(char bracket)
{
    if (!m_empty && !m_compact)
        append("\n", 1);
    --m_depth;
    const qsizetype indent = m_compact ? 0 : 4 * qsizetype(m_depth);
    char *out = room(indent + 2);
    std::memset(out, ' ', size_t(indent));
    out[indent] = bracket;
    m_used += indent + 1;
    // The enclosing container now holds this one; the document ends with a newline.
    m_empty = false;
    if (m_depth == 0)
        append("\n", 1);
}

void IndentedWriter::startItem()
{
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_depth == 0)
        return;
    const qsizetype indent = m_compact ? 0 : 4 * qsizetype(m_depth);
    char *out = room(indent + 2);
    char *const start = out;
    if (!m_empty) {
        *out++ = ',';
        if (!m_compact)
            *out++ = '\n';
    }
    std::memset(out, ' ', size_t(indent));
    out += indent;
    m_used += out - start;
    m_empty = false;
}

char *IndentedWriter::makeRoom(qsizetype count)
{
    if (m_sink && m_used > 0 && m_used + count > sinkPiece) {
        m_sink(m_bytes.constData(), m_used);
        m_used = 0;
    }
    if (m_bytes.size() - m_used < count)
        m_bytes.resize(std::max({m_bytes.size() * 2, m_used + count, m_sink ? sinkPiece : qsizetype{4096}}));
    m_data = m_bytes.data();
    m_limit = m_sink ? std::min(m_bytes.size(), sinkPiece) : m_bytes.size();
    return m_data + m_used;
}

void IndentedWriter::append(const char *bytes, qsizetype count)
{
    std::memcpy(room(count), bytes, size_t(count));
    m_used += count;
}

bool readText(const QJsonObject &object, QLatin1String key, std::optional<QString> &into)
{
    const QJsonValue value = object.value(key);
    into.reset();
    if (isAbsent(value))
        return true;
    if (!value.isString())
        return false;
    into = value.toString();
    return true;
}

bool readInteger(const QJsonObject &object, QLatin1String key, std::optional<qint64> &into)
{
    const QJsonValue value = object.value(key);
    into.reset();
    if (isAbsent(value))
        return true;
    into = integer(value);
    return into.has_value();
}

bool readDate(const QJsonObject &object, QLatin1String key, std::optional<QDateTime> &into)
{
    const QJsonValue value = object.value(key);
    into.reset();
    if (isAbsent(value))
        return true;
    into = StoreDates::fromJson(value);
    return into.has_value();
}

std::optional<QStringList> textList(const QJsonValue &value)
{
    if (!value.isArray())
        return std::nullopt;
    QStringList texts;
    const QJsonArray array = value.toArray();
    texts.reserve(array.size());
    for (const QJsonValue &item : array) {
        if (!item.isString())
            return std::nullopt;
        texts.append(item.toString());
    }
    return texts;
}

} // namespace StoreJson

JSONStoreFile::Envelope JSONStoreFile::readEnvelope() const
{
    if (!FileMoves::exists(url))
        return {.state = Envelope::State::missing};
    QFile file(url);
    if (!file.open(QIODevice::ReadOnly))
        return {.state = Envelope::State::unreadable};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {.state = Envelope::State::unreadable};

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {.state = Envelope::State::unreadable};
    QJsonObject object = document.object();

    const QJsonValue version = object.value(QLatin1String("schemaVersion"));
    if (version.isUndefined() || version.isNull())
        return {.state = Envelope::State::found, .object = std::move(object)};
    const std::optional<qint64> number = StoreJson::integer(version);
    if (!number)
        return {.state = Envelope::State::unreadable};
    return {.state = Envelope::State::found, .version = *number, .object = std::move(object)};
}

QString JSONStoreFile::setAsideURL(const QDateTime &now) const
{
    const QString stamp = StoreDates::toText(now).replace(QLatin1Char(':'), QLatin1Char('-'));
    const QString base = Text::deletingPathExtension(Text::lastPathComponent(url));
    return Text::appendingPathComponent(Text::parentPath(url),
                                        base + QStringLiteral(".unreadable-") + stamp + QStringLiteral(".json"));
}

StoreLoadIssue JSONStoreFile::setAside(const QDateTime &now) const
{
    // The collision rule is applied by the move itself, so a copy set aside in the
    // same second is never replaced, even one that appears while we move.
    const FsResult<QString> moved = FileMoves::moveToFreeName(url, setAsideURL(now));
    if (!moved)
        return StoreLoadIssue::unreadableLeftInPlace();
    return StoreLoadIssue::unreadable(*moved);
}

FsStatus JSONStoreFile::write(const QByteArray &bytes) const
{
    return replaceWith([&bytes](int fd) { return FileMoves::writeAll(fd, bytes.constData(), bytes.size()); });
}

FsStatus JSONStoreFile::write(const std::function<void(StoreJson::IndentedWriter &)> &produce,
                              StoreJson::Layout layout) const
{
    return replaceWith([&produce, layout](int fd) {
        // The first failure stops the writing; the document is still produced to its
        // end, which costs no more than the bytes it would have been.
        int failure = 0;
        StoreJson::IndentedWriter writer(
            [fd, &failure](const char *bytes, qsizetype size) {
                if (failure == 0)
                    failure = FileMoves::writeAll(fd, bytes, size);
            },
            layout);
        produce(writer);
        const QByteArray rest = writer.take();
        if (failure == 0)
            failure = FileMoves::writeAll(fd, rest.constData(), rest.size());
        return failure;
    });
}

int JSONStoreFile::removeStaleTemporaries() const
{
    const QString folder = Text::parentPath(url);
    const QString prefix = Text::lastPathComponent(url) + QLatin1Char('.');
    // The names replaceWith gives its temporary files: a 32-bit random number in hex.
    const auto isTemporary = [&prefix](const QString &name) {
        if (!name.startsWith(prefix))
            return false;
        const QStringView digits = QStringView(name).sliced(prefix.size());
        return !digits.isEmpty() && digits.size() <= 8 && std::all_of(digits.begin(), digits.end(), [](QChar c) {
            return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
        });
    };
    int removed = 0;
    const QStringList names = QDir(folder).entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        if (isTemporary(name)
            && ::unlink(QFile::encodeName(Text::appendingPathComponent(folder, name)).constData()) == 0)
            ++removed;
    }
    return removed;
}

FsStatus JSONStoreFile::replaceWith(const std::function<int(int fd)> &fill) const
{
    const QString folder = Text::parentPath(url);
    if (FsStatus made = FileMoves::makePath(folder); !made)
        return made.error();

    // Written by hand rather than with QSaveFile, which does not report the errno.
    // The new content goes to an exclusive temporary file next to the target and is
    // synced before it is renamed over the old file, so a crash at any moment leaves
    // either the old or the new file, never a part of one.
    int fd = -1;
    QByteArray temporary;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = QFile::encodeName(url) + '.'
                    + QByteArray::number(QRandomGenerator::global()->generate(), 16);
        do {
            fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0 && errno != EEXIST)
            return FsError::fromErrno(errno, url);
    }
    if (fd < 0)
        return FsError::fromErrno(EEXIST, url);

    int failure = fill(fd);
    if (failure == 0 && ::fsync(fd) != 0)
        failure = errno;
    if (::close(fd) != 0 && failure == 0 && errno != EINTR)
        failure = errno;
    if (failure == 0 && ::rename(temporary.constData(), QFile::encodeName(url).constData()) != 0)
        failure = errno;
    if (failure != 0) {
        ::unlink(temporary.constData());
        return FsError::fromErrno(failure, url);
    }

    // Make the rename itself durable; the file is in place whatever this gives.
    const int folderFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return fsOk();
}
