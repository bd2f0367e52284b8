#include "rules/RuleMatcher.h"

#include "rules/PackedText.h"
#include "text/Text.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

constexpr qsizetype bitsPerWord = 64;

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

bool isPlainLowerAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() < 0x80 && !(c.unicode() >= u'A' && c.unicode() <= u'Z'); });
}

// For ASCII texts a case-insensitive comparison folds A-Z only, as QString's does.
bool startsWithAsciiIgnoringCase(QStringView text, QStringView lowerStart)
{
    if (text.size() < lowerStart.size())
        return false;
    for (qsizetype i = 0; i < lowerStart.size(); ++i) {
        char16_t c = text[i].unicode();
        if (c >= u'A' && c <= u'Z')
            c += u'a' - u'A';
        if (c != lowerStart[i].unicode())
            return false;
    }
    return true;
}

// What a unit of a name becomes in its composed, lower-cased form when that is ASCII:
// A-Z lower-cased, the Kelvin sign lower-cased to "k", the Greek question mark and
// varia composed to ";" and "`" (canonical singletons). 0 for every other unit: its
// lower-cased, composed form is never ASCII.
char16_t asciiOfUnit(char16_t c)
{
    if (c < 0x80)
        return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
    switch (c) {
    case 0x212A:
        return u'k';
    case 0x037E:
        return u';';
    case 0x1FEF:
        return u'`';
    default:
        return 0;
    }
}

// Text::hasComposedPrefix(Text::composed(Text::lowercased(name)), start) for a start
// of lower-case ASCII, without normalising the name. Such a start is a prefix of the
// name's composed lower-case form exactly when the name's first units become the
// start's one by one (asciiOfUnit) and the unit after them does not belong to the last
// of them: lower-casing maps no other unit to ASCII (U+0130 gives "i" and a combining
// dot, which never matches), composition never makes ASCII except from the singletons
// above, and an ASCII character composes only with a following combining mark.
// Oracle: tst_RuleMatcher's asciiStartShortcut, against Rule::matches. Measured by
// bench_Planner: a non-ASCII name met every default rule with starts this way.
bool hasAsciiStartComposed(QStringView name, QStringView start)
{
    const qsizetype length = start.size();
    if (name.size() < length)
        return false;
    for (qsizetype i = 0; i < length; ++i) {
        if (asciiOfUnit(name[i].unicode()) != start[i].unicode())
            return false;
    }
    if (name.size() == length)
        return true;
    const QChar next = name[length];
    if (next.isLowSurrogate())
        return false;
    const QChar::Category category = next.category();
    return category != QChar::Mark_NonSpacing && category != QChar::Mark_SpacingCombining
        && category != QChar::Mark_Enclosing;
}

struct NameScan
{
    bool ascii = true;
    bool slash = false;
};

// Runs for every file: four UTF-16 units at a time.
NameScan scanName(QStringView text)
{
    constexpr std::uint64_t lanes = 0x0001000100010001ull;
    const char16_t *units = text.utf16();
    const qsizetype size = text.size();
    std::uint64_t any = 0;
    std::uint64_t slashes = 0; // non-zero once a slash was seen
    qsizetype i = 0;
    for (; i + 4 <= size; i += 4) {
        std::uint64_t chunk;
        std::memcpy(&chunk, units + i, sizeof chunk);
        any |= chunk;
        // A lane of `x` is zero where the unit is a slash.
        const std::uint64_t x = chunk ^ (lanes * u'/');
        slashes |= (x - lanes) & ~x & (lanes * 0x8000);
    }
    for (; i < size; ++i) {
        any |= units[i];
        slashes |= units[i] == u'/';
    }
    return {.ascii = (any & (lanes * 0xFF80)) == 0, .slash = slashes != 0};
}

bool sameText(QStringView a, QStringView b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

} // namespace

RuleMatcher::RuleMatcher(const QList<Rule> &rules)
{
    m_wordsPerMask = (rules.size() + bitsPerWord - 1) / bitsPerWord;
    m_typeOnlyRules.assign(std::size_t(m_wordsPerMask), 0);
    m_startRules.assign(std::size_t(m_wordsPerMask), 0);

    std::size_t texts = std::size_t(ScreenCaptures::captureExtensions().size());
    for (const Rule &rule : rules)
        texts += std::size_t(rule.extensions.size());
    // At most a quarter full: most look-ups end at the first slot.
    m_extensions.resize(std::bit_ceil(texts * 4 + 1));
    for (const QString &text : ScreenCaptures::captureExtensions())
        addEntry(text).capture = true;

    m_rules.reserve(std::size_t(rules.size()));
    for (qsizetype index = 0; index < rules.size(); ++index) {
        const Rule &rule = rules.at(index);
        const std::size_t word = std::size_t(index / bitsPerWord);
        const std::uint64_t bit = std::uint64_t(1) << (index % bitsPerWord);
        CompiledRule compiled;
        compiled.match = rule.match;
        for (const QString &type : rule.extensions) {
            // An empty type never equals a file's extension: Rule::matches tests
            // only non-empty extensions.
            if (type.isEmpty())
                continue;
            compiled.hasTypes = true;
            m_maskWords[std::size_t(addEntry(type).firstWord) + word] |= bit;
        }
        for (const QString &start : rule.namePrefixes) {
            if (start.isEmpty())
                continue;
            compiled.hasStarts = true;
            const bool ascii = isAscii(start);
            compiled.starts.push_back(Start{
                .lowerAscii = ascii ? Text::lowercased(start) : QString(),
                .canonical = Text::composed(Text::lowercased(start)),
                .ascii = ascii,
            });
            const std::optional<ScreenCapture> kind = ScreenCaptures::forPrefix(start);
            if (kind == ScreenCapture::screenshot)
                compiled.takesScreenshots = true;
            else if (kind == ScreenCapture::recording)
                compiled.takesRecordings = true;
        }
        compiled.firstUnitsKnown = !compiled.starts.empty();
        for (const Start &start : compiled.starts) {
            const char16_t first = start.ascii ? start.lowerAscii.front().unicode() : 0;
            if (first == 0) {
                compiled.firstUnitsKnown = false;
                break;
            }
            compiled.firstUnits[first / 64] |= std::uint64_t(1) << (first % 64);
        }
        compiled.never = rule.hasUnrecognizedValues() || (!compiled.hasTypes && !compiled.hasStarts);
        if (!compiled.never) {
            if (compiled.hasStarts)
                m_startRules[word] |= bit;
            else
                m_typeOnlyRules[word] |= bit;
        }
        m_rules.push_back(std::move(compiled));
    }
}

// The slot holding `extension`, or the free slot where it would go.
std::size_t RuleMatcher::slotOf(QStringView extension) const
{
    const std::size_t mask = m_extensions.size() - 1;
    if (extension.size() <= PackedText::maxUnits) {
        const PackedText::Key key = PackedText::of(extension);
        for (std::size_t at = PackedText::hash(key) & mask;; at = (at + 1) & mask) {
            const ExtensionEntry &slot = m_extensions[at];
            if (slot.text.isEmpty() || (slot.packed == key.units && slot.text.size() == key.size))
                return at;
        }
    }
    // FNV-1a for longer types.
    std::uint64_t hash = 14695981039346656037ull;
    for (const QChar c : extension)
        hash = (hash ^ c.unicode()) * 1099511628211ull;
    for (std::size_t at = std::size_t(hash) & mask;; at = (at + 1) & mask) {
        const ExtensionEntry &slot = m_extensions[at];
        if (slot.text.isEmpty() || sameText(slot.text, extension))
            return at;
    }
}

RuleMatcher::ExtensionEntry &RuleMatcher::addEntry(const QString &extension)
{
    ExtensionEntry &slot = m_extensions[slotOf(extension)];
    if (slot.text.isEmpty()) {
        slot.text = extension;
        if (extension.size() <= PackedText::maxUnits)
            slot.packed = PackedText::of(extension).units;
        slot.firstWord = qsizetype(m_maskWords.size());
        m_maskWords.resize(m_maskWords.size() + std::size_t(m_wordsPerMask), 0);
    }
    return slot;
}

const RuleMatcher::ExtensionEntry *RuleMatcher::entry(QStringView extension) const
{
    const ExtensionEntry &slot = m_extensions[slotOf(extension)];
    return slot.text.isEmpty() ? nullptr : &slot;
}

RuleMatcher::Name::Name(const RuleMatcher &matcher, QStringView name, std::optional<ScreenCapture> screenCapture)
    : m_name(name)
    , m_givenCapture(screenCapture)
{
    const NameScan scan = scanName(name);
    m_ascii = scan.ascii;
    m_slash = scan.slash;
    if (!scan.slash) {
        // Text::pathExtension's rule for a last path component, without copying.
        qsizetype dot = name.size() - 1;
        while (dot >= 0 && name[dot] != u'.')
            --dot;
        m_extension = dot > 0 ? name.sliced(dot + 1) : QStringView();
    } else {
        m_extensionStorage = Text::pathExtension(name.toString());
        m_extension = m_extensionStorage;
    }
    // A lower-case ASCII extension, the usual one, is its own lower-casing; another
    // short ASCII one is lower-cased into the name's own buffer, A-Z only, as full
    // lower-casing does for ASCII.
    if (!isPlainLowerAscii(m_extension)) {
        if (isAscii(m_extension) && m_extension.size() <= qsizetype(m_lowerAscii.size())) {
            for (qsizetype i = 0; i < m_extension.size(); ++i) {
                const char16_t c = m_extension[i].unicode();
                m_lowerAscii[std::size_t(i)] = c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
            }
            m_extension = QStringView(m_lowerAscii.data(), m_extension.size());
        } else {
            m_extensionStorage = Text::lowercased(m_extension.toString());
            m_extension = m_extensionStorage;
        }
    }
    if (!m_extension.isEmpty())
        m_entry = matcher.entry(m_extension);
}

const QString &RuleMatcher::Name::canonical()
{
    if (!m_canonical)
        m_canonical = Text::composed(Text::lowercased(m_name.toString()));
    return *m_canonical;
}

std::optional<ScreenCapture> RuleMatcher::Name::kind()
{
    if (!m_kind) {
        std::optional<ScreenCapture> kind = m_givenCapture;
        // A string that borrows the name: kindForName only reads it.
        if (!kind && m_entry && m_entry->capture) {
            const QString borrowed = QString::fromRawData(m_name.data(), m_name.size());
            kind = m_ascii ? ScreenCaptures::kindForAsciiName(borrowed) : ScreenCaptures::kindForName(borrowed);
        }
        m_kind = kind;
    }
    return *m_kind;
}

bool RuleMatcher::typeTest(qsizetype index, const Name &name) const
{
    if (!name.m_entry)
        return false;
    const std::uint64_t word = m_maskWords[std::size_t(name.m_entry->firstWord + index / bitsPerWord)];
    return (word >> (index % bitsPerWord)) & 1;
}

bool RuleMatcher::startTest(const CompiledRule &rule, Name &name)
{
    // An ASCII start begins a name only where the name's first unit becomes the start's
    // first (asciiOfUnit), for ASCII names and others alike. Measured by bench_Planner:
    // the capture starts of the first default rule are tested against every file.
    if (rule.firstUnitsKnown) {
        if (name.m_name.isEmpty())
            return false;
        const char16_t first = asciiOfUnit(name.m_name.front().unicode());
        if (first == 0 || !((rule.firstUnits[first / 64] >> (first % 64)) & 1))
            return false;
    }
    for (const Start &start : rule.starts) {
        if (start.ascii) {
            if (name.m_ascii ? startsWithAsciiIgnoringCase(name.m_name, start.lowerAscii)
                             : hasAsciiStartComposed(name.m_name, start.lowerAscii))
                return true;
            continue;
        }
        if (Text::hasComposedPrefix(name.canonical(), start.canonical))
            return true;
    }
    return false;
}

bool RuleMatcher::matches(qsizetype index, Name &name) const
{
    const CompiledRule &rule = m_rules[std::size_t(index)];
    if (rule.never)
        return false;
    const bool typeTaken = rule.hasTypes && typeTest(index, name);
    if (!rule.hasStarts)
        return typeTaken;
    if (rule.hasTypes) {
        if (rule.match == RuleMatch::all && !typeTaken)
            return false;
        if (rule.match == RuleMatch::any && typeTaken)
            return true;
    }
    if (startTest(rule, name))
        return true;
    // Only a capture start takes a file by its capture kind.
    if (!rule.takesScreenshots && !rule.takesRecordings)
        return false;
    const std::optional<ScreenCapture> kind = name.kind();
    if (!kind)
        return false;
    return *kind == ScreenCapture::screenshot ? rule.takesScreenshots : rule.takesRecordings;
}

qsizetype RuleMatcher::nextMatch(qsizetype from, Name &name) const
{
    const qsizetype count = qsizetype(m_rules.size());
    if (from < 0)
        from = 0;
    for (qsizetype word = from / bitsPerWord; word < m_wordsPerMask; ++word) {
        // A rule of types alone takes the file when its bit is in the extension's
        // mask; a rule with starts has to be asked.
        std::uint64_t candidates = m_startRules[std::size_t(word)];
        if (name.m_entry)
            candidates |= m_typeOnlyRules[std::size_t(word)]
                & m_maskWords[std::size_t(name.m_entry->firstWord + word)];
        if (word == from / bitsPerWord)
            candidates &= ~std::uint64_t(0) << (from % bitsPerWord);
        while (candidates) {
            const qsizetype index = word * bitsPerWord + std::countr_zero(candidates);
            candidates &= candidates - 1;
            if (!m_rules[std::size_t(index)].hasStarts || matches(index, name))
                return index;
        }
    }
    return count;
}
