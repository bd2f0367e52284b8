#include "Text.h"

#include <QDir>

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Text {

namespace {

// Below U+0300 every character is its own canonical form and composes with nothing
// before it: a text made only of those is already normalised.
bool mayNeedNormalising(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0x300; });
}

int compareScalars(const QString &a, const QString &b)
{
    const QChar *const sa = a.constBegin();
    const QChar *const sb = b.constBegin();
    const QChar *const ea = a.constEnd();
    const QChar *const eb = b.constEnd();
    // Equal units are skipped without decoding. A text is read as scalar values from
    // its start (a lone surrogate stands for itself), so where the texts first differ
    // a high surrogate just before may pair with either side: decoding starts there.
    qsizetype same = 0;
    const qsizetype shorter = std::min(a.size(), b.size());
    while (same < shorter && sa[same] == sb[same])
        ++same;
    if (same > 0 && sa[same - 1].isHighSurrogate())
        --same;
    const auto scalar = [](const QChar *&it, const QChar *end) -> char32_t {
        const QChar c = *it++;
        if (c.isHighSurrogate() && it != end && it->isLowSurrogate())
            return QChar::surrogateToUcs4(c, *it++);
        return c.unicode();
    };
    const QChar *ia = sa + same;
    const QChar *ib = sb + same;
    while (ia != ea && ib != eb) {
        const char32_t ca = scalar(ia, ea);
        const char32_t cb = scalar(ib, eb);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (ia == ea)
        return ib == eb ? 0 : -1;
    return 1;
}

} // namespace

int plainCompare(const QString &a, const QString &b)
{
    // The same visible name stored composed or decomposed sorts to one place.
    if (mayNeedNormalising(a) || mayNeedNormalising(b))
        return compareScalars(composed(a), composed(b));
    return compareScalars(a, b);
}

QString lowercased(const QString &text)
{
    return text.toLower();
}

QString composed(const QString &text)
{
    return text.normalized(QString::NormalizationForm_C);
}

bool hasCanonicalPrefix(const QString &text, const QString &start)
{
    if (start.isEmpty())
        return true;
    return hasComposedPrefix(composed(text), composed(start));
}

bool hasComposedPrefix(const QString &t, const QString &s)
{
    if (s.isEmpty())
        return true;
    if (!t.startsWith(s))
        return false;
    if (t.size() == s.size())
        return true;
    // Whole characters: the prefix must not end inside a character that a
    // following combining mark or low surrogate still belongs to.
    const QChar next = t.at(s.size());
    if (next.isLowSurrogate())
        return false;
    return !(next.category() == QChar::Mark_NonSpacing || next.category() == QChar::Mark_SpacingCombining
             || next.category() == QChar::Mark_Enclosing);
}

QString pathExtension(const QString &name)
{
    const QString last = lastPathComponent(name);
    const qsizetype dot = last.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return {};
    return last.mid(dot + 1);
}

QString deletingPathExtension(const QString &name)
{
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= slash + 1)
        return name;
    return name.left(dot);
}

QString lastPathComponent(const QString &path)
{
    QString p = path;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    const qsizetype slash = p.lastIndexOf(QLatin1Char('/'));
    if (slash < 0 || p == QLatin1String("/"))
        return p;
    return p.mid(slash + 1);
}

QString parentPath(const QString &path)
{
    const QString p = standardized(path);
    const qsizetype slash = p.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QStringLiteral(".");
    if (slash == 0)
        return QStringLiteral("/");
    return p.left(slash);
}

QStringView textBeforeName(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QStringView name = QStringView(path).sliced(slash + 1);
    if (slash < 0 || name.isEmpty() || name == u"." || name == u"..")
        return {};
    return QStringView(path).first(slash);
}

QString appendingPathComponent(const QString &folder, const QString &name)
{
    return appendingPathComponent(folder, QStringView(name));
}

QString appendingPathComponent(const QString &folder, QStringView name)
{
    // One allocation: this runs for every file of every listing and plan.
    const bool slash = folder.endsWith(QLatin1Char('/'));
    QString path;
    path.reserve(folder.size() + (slash ? 0 : 1) + name.size());
    path.append(folder);
    if (!slash)
        path.append(QLatin1Char('/'));
    path.append(name);
    return path;
}

namespace {

// Whether the component after the slash at `slash` is empty, "." or "..".
bool isDotOrEmptyAfter(const char16_t *slash, const char16_t *end)
{
    const char16_t *part = slash + 1;
    if (part == end || *part == u'/')
        return true;
    if (*part != u'.')
        return false;
    const char16_t *after = part + 1;
    return after == end || *after == u'/' || (*after == u'.' && (after + 1 == end || after[1] == u'/'));
}

// Whether `path` is already standard: absolute, no trailing slash, no empty,
// "." or ".." component.
bool isStandard(const QString &path)
{
    if (path.size() < 2 || path.front() != u'/' || path.back() == u'/')
        return false;
    const auto *c = reinterpret_cast<const char16_t *>(path.constData());
    const auto *const end = c + path.size();
#if defined(__SSE2__)
    // Slashes found eight units at a time; only what follows each is looked at.
    const __m128i slash = _mm_set1_epi16(u'/');
    for (; end - c >= 8; c += 8) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(c));
        // Each unit sets two bits of the mask; the low one of each pair is kept.
        for (auto mask = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(block, slash))) & 0x5555u; mask != 0;
             mask &= mask - 1) {
            if (isDotOrEmptyAfter(c + __builtin_ctz(mask) / 2, end))
                return false;
        }
    }
#endif
    for (; c != end; ++c) {
        if (*c == u'/' && isDotOrEmptyAfter(c, end))
            return false;
    }
    return true;
}

} // namespace

QString standardized(const QString &path)
{
    // Most paths are standard already; this runs twice for every file a tidy moves.
    if (path.isEmpty() || isStandard(path))
        return path;
    QString clean = QDir::cleanPath(path);
    // cleanPath keeps ".." above the root of an absolute path; the root has no parent.
    while (clean == QLatin1String("/..") || clean.startsWith(QLatin1String("/../")))
        clean.remove(0, 3);
    return clean.isEmpty() ? QStringLiteral("/") : clean;
}

bool narrowAscii(QStringView text, char *out)
{
    const auto *units = text.utf16();
    const auto *const end = units + text.size();
#if defined(__SSE2__)
    // Eight units at a time: paths are narrowed for every call into the system.
    // Signed compares: a unit of 0x8000 or more is negative.
    const __m128i zero = _mm_setzero_si128();
    const __m128i last = _mm_set1_epi16(0x7f);
    for (; end - units >= 8; units += 8, out += 8) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units));
        const __m128i wide = _mm_or_si128(_mm_cmplt_epi16(block, zero), _mm_cmpgt_epi16(block, last));
        if (_mm_movemask_epi8(wide) != 0)
            return false;
        _mm_storel_epi64(reinterpret_cast<__m128i *>(out), _mm_packus_epi16(block, block));
    }
#endif
    for (; units != end; ++units, ++out) {
        if (*units >= 0x80)
            return false;
        *out = char(*units);
    }
    return true;
}

} // namespace Text
