#include "ScreenCapture.h"

#include "files/PropertyList.h"
#include "text/Text.h"

#include <QFile>
#include <QHash>

#include <unicode/uchar.h>

#include <sys/syscall.h>
#include <sys/xattr.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>

namespace ScreenCaptures {

namespace {

bool isCombining(QChar c)
{
    const auto category = c.category();
    return c.isLowSurrogate() || category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
        || category == QChar::Mark_Enclosing;
}

char32_t codePointAt(const QString &text, qsizetype at)
{
    const QChar c = text.at(at);
    if (c.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(c, text.at(at + 1));
    return c.unicode();
}

qsizetype codePointLength(const QString &text, qsizetype at)
{
    return text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate() ? 2 : 1;
}

} // namespace

const QList<Start> &builtInStarts()
{
    static const QList<Start> starts{
        {.start = QStringLiteral("Screenshot"), .kind = ScreenCapture::screenshot},
        {.start = QStringLiteral("Screen Shot"), .kind = ScreenCapture::screenshot},
        {.start = QStringLiteral("Screen Recording"), .kind = ScreenCapture::recording},
    };
    return starts;
}

const QStringList &screenshotNames()
{
    static const QStringList names{
        QStringLiteral("Bildschirmfoto"),
        QStringLiteral("Captura de Tela"),
        QStringLiteral("Captura de ecrã"),
        QStringLiteral("Captura de pantalla"),
        QStringLiteral("Capture d'écran"),
        QStringLiteral("Captură de ecran"),
        QStringLiteral("Ekran Resmi"),
        QStringLiteral("Képernyőfotó"),
        QStringLiteral("Näyttökuva"),
        QStringLiteral("Posnetek zaslona"),
        QStringLiteral("Schermafbeelding"),
        QStringLiteral("Skjermbilde"),
        QStringLiteral("Skärmavbild"),
        QStringLiteral("Skærmbillede"),
        QStringLiteral("Slika zaslona"),
        QStringLiteral("Snímek obrazovky"),
        QStringLiteral("Snímka obrazovky"),
        QStringLiteral("Tangkapan Layar"),
        QStringLiteral("Tangkapan Skrin"),
        QStringLiteral("Zrzut ekranu"),
        QStringLiteral("Στιγμιότυπο οθόνης"),
        QStringLiteral("Знімок екрана"),
        QStringLiteral("Снимок экрана"),
        QStringLiteral("צילום מסך"),
        QStringLiteral("لقطة الشاشة"),
        QStringLiteral("स्क्रीनशॉट"),
        QStringLiteral("ภาพถ่ายหน้าจอ"),
        QStringLiteral("Ảnh màn hình"),
        QStringLiteral("スクリーンショット"),
        QStringLiteral("截圖"),
        QStringLiteral("截屏"),
        QStringLiteral("螢幕截圖"),
        QStringLiteral("스크린샷"),
    };
    return names;
}

const QStringList &recordingNames()
{
    static const QStringList names{
        QStringLiteral("Bildschirmaufnahme"),
        QStringLiteral("Ekran Kaydı"),
        QStringLiteral("Enregistrement d'écran"),
        QStringLiteral("Enregistrement de l'écran"),
        QStringLiteral("Ghi Màn hình"),
        QStringLiteral("Grabación de pantalla"),
        QStringLiteral("Gravació de pantalla"),
        QStringLiteral("Gravação de Tela"),
        QStringLiteral("Gravação do ecrã"),
        QStringLiteral("Képernyőfelvétel"),
        QStringLiteral("Nagranie z ekranu"),
        QStringLiteral("Näyttötallennus"),
        QStringLiteral("Perekaman Layar"),
        QStringLiteral("Rakaman Skrin"),
        QStringLiteral("Registrazione schermo"),
        QStringLiteral("Schermopname"),
        QStringLiteral("Skjermopptak"),
        QStringLiteral("Skärminspelning"),
        QStringLiteral("Skærmoptagelse"),
        QStringLiteral("Snemanje zaslona"),
        QStringLiteral("Snimka zaslona"),
        QStringLiteral("Záznam obrazovky"),
        QStringLiteral("Înregistrare ecran"),
        QStringLiteral("Εγγραφή οθόνης"),
        QStringLiteral("Запис екрана"),
        QStringLiteral("Запись экрана"),
        QStringLiteral("הקלטת מסך"),
        QStringLiteral("تسجيل الشاشة"),
        QStringLiteral("स्क्रीन रिकॉर्डिंग"),
        QStringLiteral("การบันทึกหน้าจอ"),
        QStringLiteral("录屏"),
        QStringLiteral("画面収録"),
        QStringLiteral("螢幕錄影"),
        QStringLiteral("螢幕錄製"),
        QStringLiteral("화면 기록"),
    };
    return names;
}

const QList<Start> &normalizedStarts()
{
    static const QList<Start> starts = [] {
        QList<Start> all;
        for (const Start &start : builtInStarts())
            all.append({.start = normalize(start.start), .kind = start.kind});
        for (const QString &name : screenshotNames())
            all.append({.start = normalize(name), .kind = ScreenCapture::screenshot});
        for (const QString &name : recordingNames())
            all.append({.start = normalize(name), .kind = ScreenCapture::recording});
        return all;
    }();
    return starts;
}

namespace {

constexpr std::array<QLatin1StringView, 9> pictureExtensionNames{
    QLatin1StringView("png"),  QLatin1StringView("jpg"), QLatin1StringView("jpeg"),
    QLatin1StringView("heic"), QLatin1StringView("tiff"), QLatin1StringView("tif"),
    QLatin1StringView("gif"),  QLatin1StringView("bmp"), QLatin1StringView("pdf")};
constexpr std::array<QLatin1StringView, 2> recordingExtensionNames{QLatin1StringView("mov"),
                                                                   QLatin1StringView("mp4")};

template<std::size_t N>
void insertAll(QSet<QString> &set, const std::array<QLatin1StringView, N> &names)
{
    for (const QLatin1StringView name : names)
        set.insert(QString(name));
}

} // namespace

const QSet<QString> &captureExtensions()
{
    static const QSet<QString> extensions = [] {
        QSet<QString> set;
        insertAll(set, pictureExtensionNames);
        insertAll(set, recordingExtensionNames);
        return set;
    }();
    return extensions;
}

const QSet<QString> &recordingExtensions()
{
    static const QSet<QString> extensions = [] {
        QSet<QString> set;
        insertAll(set, recordingExtensionNames);
        return set;
    }();
    return extensions;
}

QString normalize(const QString &text)
{
    // Text::lowercased of the composed text, lower-cased in place: one copy less.
    QString result = Text::composed(text).toLower();
    result.replace(QChar(0x2019), QLatin1Char('\''));
    result.remove(QChar(0x00AD));
    return result;
}

namespace {

// A marker is a short property list; one read into this buffer is the usual case.
constexpr std::size_t markerBufferSize = 256;

// `read(buffer, size)` reads the marker attribute like getxattr.
template<typename Read>
std::optional<bool> markerFrom(const Read &read)
{
    char small[markerBufferSize];
    ssize_t got = read(small, sizeof small);
    if (got >= 1)
        return PropertyList::boolean(QByteArray(small, got));
    if (got == 0 || errno != ERANGE)
        return std::nullopt;
    // Larger than the buffer: ask for the size, then read it whole.
    const ssize_t size = read(nullptr, 0);
    if (size < 1)
        return std::nullopt;
    QByteArray buffer(size, '\0');
    got = read(buffer.data(), static_cast<std::size_t>(buffer.size()));
    if (got < 1)
        return std::nullopt;
    buffer.truncate(got);
    return PropertyList::boolean(buffer);
}

#ifdef SYS_getxattrat
constexpr long getxattratCall = SYS_getxattrat;
#else
constexpr long getxattratCall = 464; // the same number on every architecture
#endif

// The kernel's argument block for getxattrat (Linux 6.13 and later).
struct XattrArgs
{
    std::uint64_t value = 0;
    std::uint32_t size = 0;
    std::uint32_t flags = 0;
};

// Cleared once the kernel says it has no getxattrat; then full paths are used.
std::atomic<bool> haveGetxattrat{true};

} // namespace

std::optional<bool> isMarked(const QString &path)
{
    const QByteArray file = QFile::encodeName(path);
    return markerFrom([&](void *buffer, std::size_t size) {
        return ::lgetxattr(file.constData(), markerAttribute, buffer, size);
    });
}

std::optional<bool> isMarkedAt(int directory, const char *name, const QString &path)
{
    if (haveGetxattrat.load(std::memory_order_relaxed)) {
        // Relative to the open folder: no walk of the whole path for every file.
        bool unsupported = false;
        const auto marker = markerFrom([&](void *buffer, std::size_t size) -> ssize_t {
            XattrArgs arguments{.value = reinterpret_cast<std::uintptr_t>(buffer),
                                .size = static_cast<std::uint32_t>(size), .flags = 0};
            const long got = ::syscall(getxattratCall, directory, name, AT_SYMLINK_NOFOLLOW, markerAttribute,
                                       &arguments, sizeof arguments);
            if (got < 0 && errno == ENOSYS)
                unsupported = true;
            return static_cast<ssize_t>(got);
        });
        if (!unsupported)
            return marker;
        haveGetxattrat.store(false, std::memory_order_relaxed);
    }
    return isMarked(path);
}

namespace {

enum class CaptureExtension { none, picture, recording };

// Runs for every listed file.
CaptureExtension captureExtension(const QString &name)
{
    // The last dot, unless a slash follows it or comes right before it.
    qsizetype dot = name.size() - 1;
    while (dot >= 0 && name.at(dot) != u'.' && name.at(dot) != u'/')
        --dot;
    if (dot <= 0 || name.at(dot) == u'/' || name.at(dot - 1) == u'/')
        return CaptureExtension::none;
    const QStringView extension = QStringView(name).sliced(dot + 1);
    const bool ascii = std::all_of(extension.begin(), extension.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii) {
        // The common case, without allocating: every capture extension is ASCII, and
        // for ASCII a case-insensitive comparison folds A-Z only.
        constexpr qsizetype longest = 4;
        if (extension.size() > longest)
            return CaptureExtension::none;
        std::array<char, longest> lower{};
        for (qsizetype i = 0; i < extension.size(); ++i) {
            const char c = char(extension[i].unicode());
            lower[std::size_t(i)] = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
        }
        const QLatin1StringView lowered(lower.data(), extension.size());
        const auto is = [&lowered](QLatin1StringView known) { return lowered == known; };
        if (std::any_of(recordingExtensionNames.begin(), recordingExtensionNames.end(), is))
            return CaptureExtension::recording;
        return std::any_of(pictureExtensionNames.begin(), pictureExtensionNames.end(), is)
            ? CaptureExtension::picture
            : CaptureExtension::none;
    }
    // Decided by the full lower-casing, as the sets are defined.
    const QString lowered = extension.toString().toLower();
    if (!captureExtensions().contains(lowered))
        return CaptureExtension::none;
    return recordingExtensions().contains(lowered) ? CaptureExtension::recording : CaptureExtension::picture;
}

} // namespace

bool hasCaptureExtension(const QString &name)
{
    return captureExtension(name) != CaptureExtension::none;
}

std::optional<ScreenCapture> detect(const QString &name, std::optional<bool> marker)
{
    const CaptureExtension extension = captureExtension(name);
    if (extension == CaptureExtension::none)
        return std::nullopt;
    if (!marker)
        return kindForName(name);
    if (*marker)
        return extension == CaptureExtension::recording ? ScreenCapture::recording : ScreenCapture::screenshot;
    return std::nullopt;
}

namespace {

bool isAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// An ASCII name normalises to its ASCII lower case, so only the ASCII starts can
// match it. This path avoids normalising every name a rule looks at.
std::optional<ScreenCapture> asciiKindForName(const QString &name)
{
    // The ASCII starts by their first letter, so most names are turned away at once.
    using Bucket = QList<Start>;
    static const std::array<Bucket, 128> asciiStarts = [] {
        std::array<Bucket, 128> buckets;
        for (const Start &start : normalizedStarts()) {
            if (!isAscii(start.start))
                continue;
            if (start.start.isEmpty()) {
                for (Bucket &bucket : buckets)
                    bucket.append(start);
                continue;
            }
            const char16_t first = start.start.front().unicode();
            buckets[first].append(start);
            if (first >= u'a' && first <= u'z')
                buckets[first - u'a' + u'A'].append(start);
        }
        return buckets;
    }();
    if (name.isEmpty())
        return std::nullopt;
    // Both ASCII and the start lower-case: a case-insensitive comparison folds A-Z only.
    const auto startsWith = [&name](const QString &start) {
        if (name.size() < start.size())
            return false;
        for (qsizetype i = 0; i < start.size(); ++i) {
            char16_t c = name.at(i).unicode();
            if (c >= u'A' && c <= u'Z')
                c += u'a' - u'A';
            if (c != start.at(i).unicode())
                return false;
        }
        return true;
    };
    for (const Start &start : asciiStarts[name.front().unicode()]) {
        if (!startsWith(start.start))
            continue;
        qsizetype at = start.start.size();
        while (at < name.size() && u_isUWhiteSpace(name.at(at).unicode()))
            ++at;
        if (at < name.size() && name.at(at).isDigit())
            return start.kind;
    }
    return std::nullopt;
}

std::optional<ScreenCapture> kindByStarts(const QString &normalized, const QList<Start> &starts);

// A unit that normalize() turns into the unit lower-cased, wherever it stands, as long
// as the unit after it is not one that composes with it: below U+0300 no unit
// decomposes, none is a mark and none composes with the unit before it (save the soft
// hyphen, which is removed, and U+0130, which lower-cases to two units); CJK ideographs
// have no case and compose with nothing.
bool isPlainUnit(char16_t unit)
{
    return (unit < 0x300 && unit != 0xAD && unit != 0x130) || (unit >= 0x4E00 && unit <= 0x9FFF);
}

// False when no start can begin normalize(name), told from the name's leading plain
// units without normalising it: most names that are not ASCII are turned away here.
// Oracle: tst_ScreenCapture's kindForNameAgreesWithNormalizing. Measured by
// bench_Planner: normalising every non-ASCII name with a picture's extension was a
// tenth of planning.
bool someStartMayBegin(const QString &name, const QHash<char16_t, QList<Start>> &startsByFirstUnit)
{
    qsizetype plain = 0;
    while (plain < name.size() && isPlainUnit(name[plain].unicode()))
        ++plain;
    // What follows may be a mark composing with the last plain unit (ideographs compose with none).
    if (plain > 0 && plain < name.size() && name[plain - 1].unicode() < 0x300)
        --plain;
    if (plain == 0 || startsByFirstUnit.contains(char16_t(0)))
        return true;
    const auto lowered = [&name](qsizetype at) {
        const char16_t unit = name[at].unicode();
        // The simple lower-casing is the full one below U+0300, U+0130 aside.
        return unit < 0x300 ? char16_t(QChar::toLower(unit)) : unit;
    };
    const auto bucket = startsByFirstUnit.constFind(lowered(0));
    if (bucket == startsByFirstUnit.constEnd())
        return false;
    for (const Start &start : *bucket) {
        const qsizetype compared = std::min(plain, start.start.size());
        qsizetype at = 1;
        while (at < compared && start.start[at].unicode() == lowered(at))
            ++at;
        if (at == compared)
            return true;
    }
    return false;
}

} // namespace

std::optional<ScreenCapture> kindForName(const QString &name)
{
    if (isAscii(name))
        return asciiKindForName(name);
    // The starts by their first unit, in their order: only those can begin the name.
    static const QHash<char16_t, QList<Start>> startsByFirstUnit = [] {
        QHash<char16_t, QList<Start>> buckets;
        for (const Start &start : normalizedStarts())
            buckets[start.start.isEmpty() ? char16_t(0) : start.start.front().unicode()].append(start);
        return buckets;
    }();
    if (!someStartMayBegin(name, startsByFirstUnit))
        return std::nullopt;
    const QString normalized = normalize(name);
    if (normalized.isEmpty() || startsByFirstUnit.contains(char16_t(0)))
        return kindByStarts(normalized, normalizedStarts());
    return kindByStarts(normalized, startsByFirstUnit.value(normalized.front().unicode()));
}

std::optional<ScreenCapture> kindForAsciiName(const QString &name)
{
    return asciiKindForName(name);
}

namespace {

// The first of `starts` that a capture name made of it and a number begins with.
std::optional<ScreenCapture> kindByStarts(const QString &normalized, const QList<Start> &starts)
{
    for (const Start &start : starts) {
        if (!normalized.startsWith(start.start))
            continue;
        qsizetype at = start.start.size();
        // Whole characters: a start must not end inside a character that a
        // following combining mark still belongs to.
        if (at < normalized.size() && isCombining(normalized.at(at)))
            continue;
        while (at < normalized.size() && u_isUWhiteSpace(static_cast<UChar32>(codePointAt(normalized, at))))
            at += codePointLength(normalized, at);
        if (at == normalized.size())
            continue;
        if (u_getNumericValue(static_cast<UChar32>(codePointAt(normalized, at))) != U_NO_NUMERIC_VALUE)
            return start.kind;
    }
    return std::nullopt;
}

} // namespace

std::optional<ScreenCapture> kindForNormalizedName(const QString &normalized)
{
    return kindByStarts(normalized, normalizedStarts());
}

std::optional<ScreenCapture> forPrefix(const QString &prefix)
{
    const QString lowered = Text::lowercased(prefix);
    for (const Start &start : builtInStarts()) {
        if (lowered == Text::lowercased(start.start))
            return start.kind;
    }
    return std::nullopt;
}

} // namespace ScreenCaptures
