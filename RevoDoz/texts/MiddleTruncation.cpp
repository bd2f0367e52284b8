/*
 * Shortens a long name by listing where each grapheme cluster ends, then cutting the UTF-16 string
 * at two of those offsets.
 */
#include "MiddleTruncation.h"

#include <QList>
#include <QTextBoundaryFinder>

namespace {

constexpr qsizetype shortenFrom = 25;
constexpr qsizetype keptAtStart = 11;
constexpr qsizetype keptAtEnd = 12;

// Code-unit offsets of every grapheme boundary after the start, the end last.
QList<qsizetype> characterEnds(const QString &text)
{
    QList<qsizetype> ends;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = finder.toNextBoundary(); at != -1; at = finder.toNextBoundary())
        ends.append(at);
    return ends;
}

} // namespace

qsizetype MiddleTruncation::characterCount(const QString &text)
{
    return characterEnds(text).size();
}

QString MiddleTruncation::middleTruncated(const QString &text)
{
    const QList<qsizetype> ends = characterEnds(text);
    const qsizetype count = ends.size();
    if (count < shortenFrom)
        return text;
    // For 30 characters, index 10 ends the 11th and index 17 the 18th, leaving 12 after it. The
    // length check above keeps both indexes in range.
    const qsizetype headEnd = ends.at(keptAtStart - 1);
    const qsizetype tailStart = ends.at(count - keptAtEnd - 1);
    return text.left(headEnd) + QChar(0x2026) + text.mid(tailStart);
}
