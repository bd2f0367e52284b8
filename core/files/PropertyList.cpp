/*
 * Reads a boolean from a property list along one of two separate paths, chosen by the leading
 * bytes. Data starting with "bplist" is followed from the trailer at its end to the offset table
 * and from there to the top object's marker byte; anything else goes through a streaming XML
 * reader. Neither path falls back to the other, and each gives no value as soon as a check fails.
 */
#include "PropertyList.h"

#include <QXmlStreamReader>

#include <cstdint>

namespace {

constexpr qsizetype headerSize = 8;
constexpr qsizetype trailerSize = 32;

// Checks no bounds itself: the caller must ensure that `at + width` stays within `bytes`. A width
// above 8 would push the leading bytes out of the result. The bytes 01 02 give 258.
std::uint64_t readBigEndian(const QByteArray &bytes, qsizetype at, int width)
{
    std::uint64_t value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes.at(at + i));
    return value;
}

std::optional<bool> binaryBoolean(const QByteArray &bytes)
{
    const auto size = static_cast<std::uint64_t>(bytes.size());
    // From 41 bytes up (8 + 1 + 32) the trailer's start cannot be negative, so the fixed reads
    // below stay inside the data.
    if (size < headerSize + 1 + trailerSize)
        return std::nullopt;

    const qsizetype trailer = bytes.size() - trailerSize;
    const int offsetIntSize = static_cast<std::uint8_t>(bytes.at(trailer + 6));
    const int objectRefSize = static_cast<std::uint8_t>(bytes.at(trailer + 7));
    const std::uint64_t objectCount = readBigEndian(bytes, trailer + 8, 8);
    const std::uint64_t topObject = readBigEndian(bytes, trailer + 16, 8);
    const std::uint64_t offsetTable = readBigEndian(bytes, trailer + 24, 8);
    const auto trailerStart = static_cast<std::uint64_t>(trailer);

    if (offsetIntSize < 1 || offsetIntSize > 8 || objectRefSize < 1 || objectRefSize > 8)
        return std::nullopt;
    if (objectCount < 1 || topObject >= objectCount)
        return std::nullopt;
    // Also keeps the subtraction below from wrapping.
    if (offsetTable < headerSize + 1 || offsetTable >= trailerStart)
        return std::nullopt;
    // The offset table must fit between its start and the trailer; divide rather
    // than multiply so a huge object count cannot wrap around.
    if (objectCount > (trailerStart - offsetTable) / static_cast<std::uint64_t>(offsetIntSize))
        return std::nullopt;
    // One-byte references can number 256 objects, so a count of 257 fails. Width 8 is left out
    // because shifting by 64 bits is undefined.
    if (objectRefSize < 8 && objectCount > (std::uint64_t{1} << (8 * objectRefSize)))
        return std::nullopt;

    // In a 42-byte list the trailer starts at 10 and the table at 9; the entry there holds 8, the
    // place of the marker byte.
    const std::uint64_t entry = offsetTable + topObject * static_cast<std::uint64_t>(offsetIntSize);
    const std::uint64_t object = readBigEndian(bytes, static_cast<qsizetype>(entry), offsetIntSize);
    if (object < headerSize || object >= offsetTable)
        return std::nullopt;

    switch (static_cast<std::uint8_t>(bytes.at(static_cast<qsizetype>(object)))) {
    case 0x08:
        return false;
    case 0x09:
        return true;
    default:
        return std::nullopt;
    }
}

bool isBlank(QStringView text)
{
    for (const QChar c : text) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

// Skips what may stand between elements; false on anything else.
bool skipToToken(QXmlStreamReader &reader)
{
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            continue;
        case QXmlStreamReader::Characters:
            if (isBlank(reader.text()))
                continue;
            return false;
        default:
            // Reached on a parse error too, so callers must still test the token's type.
            return true;
        }
    }
    return false;
}

std::optional<bool> xmlBoolean(const QByteArray &bytes)
{
    QXmlStreamReader reader(bytes);
    if (!skipToToken(reader) || !reader.isStartElement() || reader.name() != QLatin1String("plist"))
        return std::nullopt;
    if (!skipToToken(reader) || !reader.isStartElement())
        return std::nullopt;

    std::optional<bool> value;
    if (reader.name() == QLatin1String("true"))
        value = true;
    else if (reader.name() == QLatin1String("false"))
        value = false;
    else
        return std::nullopt;

    // <true/> holds nothing; then only </plist> and the end of the document may follow.
    if (!skipToToken(reader) || !reader.isEndElement())
        return std::nullopt;
    if (!skipToToken(reader) || !reader.isEndElement() || reader.name() != QLatin1String("plist"))
        return std::nullopt;
    // Reading on to the end lets malformed content after the closing tag show up as a reader
    // error, which discards the value already found.
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::Characters && !isBlank(reader.text()))
            return std::nullopt;
    }
    if (reader.hasError())
        return std::nullopt;
    return value;
}

} // namespace

namespace PropertyList {

std::optional<bool> boolean(const QByteArray &bytes)
{
    if (bytes.startsWith("bplist"))
        return bytes.startsWith("bplist00") ? binaryBoolean(bytes) : std::nullopt;
    return xmlBoolean(bytes);
}

} // namespace PropertyList
