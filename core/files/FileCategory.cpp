/*
 * Gives a file its coarse kind from its name. forName settles screen captures first and only then
 * passes the extension to forExtension, which looks it up in a table; an extension the table lacks
 * becomes `other`. The table and the list of cases are each built once, on first use, and handed
 * out by reference.
 */
#include "FileCategory.h"

#include "text/Text.h"

#include <QHash>

namespace FileCategories {

namespace {

const QHash<QString, FileCategory> &extensionTable()
{
    static const QHash<QString, FileCategory> table = [] {
        const std::pair<FileCategory, const char *> lists[] = {
            {FileCategory::images,
             "jpg jpeg png gif heic heif webp tiff tif bmp svg avif raw cr2 nef arw psd ai sketch fig xd indd"},
            {FileCategory::documents, "pdf doc docx txt rtf pages md odt epub xls xlsx csv numbers key ppt pptx"},
            {FileCategory::videos, "mov mp4 m4v avi mkv webm"},
            {FileCategory::audio, "mp3 wav aac m4a flac aiff ogg"},
            {FileCategory::archives, "zip rar 7z tar gz tgz bz2 xz"},
            {FileCategory::installers, "dmg pkg iso"},
            {FileCategory::codeAndData, "json xml yaml yml py js ts swift html css sh sql log"},
        };
        QHash<QString, FileCategory> result;
        // Keys must be written in lower case, as lookups lower the extension first: "JPG" is found
        // as "jpg". An extension put in two lists would take the later one's category.
        for (const auto &[category, list] : lists) {
            const QStringList extensions = QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (const QString &extension : extensions)
                result.insert(extension, category);
        }
        return result;
    }();
    return table;
}

} // namespace

const QList<FileCategory> &allCases()
{
    static const QList<FileCategory> cases = [] {
        const QMetaEnum meta = QMetaEnum::fromType<FileCategory>();
        QList<FileCategory> all;
        for (int i = 0; i < meta.keyCount(); ++i)
            all.append(static_cast<FileCategory>(meta.value(i)));
        return all;
    }();
    return cases;
}

FileCategory forExtension(const QString &extension)
{
    return extensionTable().value(Text::lowercased(extension), FileCategory::other);
}

FileCategory forName(const QString &name, std::optional<ScreenCapture> screenCapture)
{
    // A known capture kind wins over the extension, whatever the name is.
    if (screenCapture)
        return FileCategory::screenshots;
    const QString extension = Text::pathExtension(name);
    // The name's pattern counts only together with an extension that captures use.
    if (ScreenCaptures::captureExtensions().contains(Text::lowercased(extension))
        && ScreenCaptures::kindForName(name))
        return FileCategory::screenshots;
    const QString lowered = Text::lowercased(name);
    // These starts are compared without regard to case and count with any extension, unlike the
    // check above.
    for (const ScreenCaptures::Start &start : ScreenCaptures::builtInStarts()) {
        if (lowered.startsWith(Text::lowercased(start.start)))
            return FileCategory::screenshots;
    }
    return forExtension(extension);
}

} // namespace FileCategories
