/*
 * Turns UTF-16 into NUL-terminated UTF-8 in one pass, without allocating. A block step copies runs
 * of eight ASCII units where SSE2 is there; the scalar step below it encodes the one character
 * that stopped the run, or the last few units. Both keep the last byte of the buffer free for the
 * NUL.
 */
#include "NativeUtf8.h"

#include <QChar>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace NativeUtf8 {

// `room` must be at least 1, since even an empty text gets its NUL.
qsizetype encode(QStringView text, char *out, qsizetype room)
{
    const char16_t *unit = text.utf16();
    const char16_t *const end = unit + text.size();
    char *const start = out;
    // The NUL's place: no byte of the text is written there or past it.
    const char *const last = out + room - 1;
    while (unit != end) {
#if defined(__SSE2__)
        // Eight ASCII units at a time, as most of a path is. Signed compares: a unit
        // of 0x8000 or more is negative.
        const __m128i zero = _mm_setzero_si128();
        const __m128i top = _mm_set1_epi16(0x7f);
        // The store below writes eight bytes at once, so both sides need eight left.
        while (end - unit >= 8 && last - out >= 8) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(unit));
            const __m128i wide = _mm_or_si128(_mm_cmplt_epi16(block, zero), _mm_cmpgt_epi16(block, top));
            if (_mm_movemask_epi8(wide) != 0)
                break;
            _mm_storel_epi64(reinterpret_cast<__m128i *>(out), _mm_packus_epi16(block, block));
            unit += 8;
            out += 8;
        }
        if (unit == end)
            break;
#endif
        const char16_t u = *unit++;
        // A surrogate counts as four bytes before its partner has been seen; a lone one ends in -1
        // either way.
        const qsizetype size = u < 0x80 ? 1 : u < 0x800 ? 2 : QChar::isSurrogate(u) ? 4 : 3;
        if (last - out < size)
            return -1;
        // U+00E9 takes the two-byte branch: 0xc0 | 3 gives 0xc3, 0x80 | 0x29 gives 0xa9.
        if (u < 0x80) {
            *out++ = char(u);
        } else if (u < 0x800) {
            *out++ = char(0xc0 | (u >> 6));
            *out++ = char(0x80 | (u & 0x3f));
        } else if (!QChar::isSurrogate(u)) {
            *out++ = char(0xe0 | (u >> 12));
            *out++ = char(0x80 | ((u >> 6) & 0x3f));
            *out++ = char(0x80 | (u & 0x3f));
        } else if (QChar::isHighSurrogate(u) && unit != end && QChar::isLowSurrogate(*unit)) {
            const char32_t point = QChar::surrogateToUcs4(u, *unit++);
            *out++ = char(0xf0 | (point >> 18));
            *out++ = char(0x80 | ((point >> 12) & 0x3f));
            *out++ = char(0x80 | ((point >> 6) & 0x3f));
            *out++ = char(0x80 | (point & 0x3f));
        } else {
            return -1;
        }
    }
    *out = '\0';
    return out - start;
}

} // namespace NativeUtf8
