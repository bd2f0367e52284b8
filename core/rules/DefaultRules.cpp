/*
 * Builds the starting set of rules and hands it out as one shared list. Rule::defaults() runs
 * makeDefaults() on its first call, and makeDefaults() makes each entry through defaultRule(),
 * which gives it a fresh random id. Position in the list matters: RuleMatcher::nextMatch returns
 * the lowest matching index, so a narrow rule has to stand before a broader one that would take
 * the same file.
 */
#include "Rule.h"

namespace {

// Each default sets either extensions or name starts, not both, and with one kind of test
// RuleMatch::all and RuleMatch::any give the same answer. A default that set both would take only
// files passing both.
Rule defaultRule(const QString &name, const QStringList &extensions, const QStringList &namePrefixes,
                 const QString &folder, bool enabled = true, int minAgeDays = 0,
                 RuleAction action = RuleAction::move)
{
    // Two calls with the same arguments give rules that operator== finds different, since the id
    // is compared too.
    return Rule{
        .id = QUuid::createUuid(),
        .name = name,
        .extensions = extensions,
        .namePrefixes = namePrefixes,
        .folder = folder,
        .enabled = enabled,
        .destination = {},
        .minAgeDays = minAgeDays,
        .action = action,
        .unrecognizedAction = std::nullopt,
        .match = RuleMatch::all,
        .unrecognizedMatch = std::nullopt,
    };
}

// Extensions are in lower case without a dot because Rule::matches compares them exactly with the
// lower-cased extension. Screenshots precedes Images so that "Screenshot 1.png" is met by its
// start before its "png".
QList<Rule> makeDefaults()
{
    // Shared by two rules. Old installers is off at first; matchesWithAge refuses a "dmg" for it
    // until 14 days have passed, which leaves a younger one to Installers, next in the list. Its
    // age must stay at 1 or more, as a Trash rule below that takes nothing.
    const QStringList installerTypes{QStringLiteral("dmg"), QStringLiteral("pkg"), QStringLiteral("iso")};
    return {
        defaultRule(QStringLiteral("Screenshots"), {},
                    {QStringLiteral("Screenshot"), QStringLiteral("Screen Shot"), QStringLiteral("Screen Recording")},
                    QStringLiteral("Screenshots")),
        defaultRule(QStringLiteral("Images"),
                    {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("gif"),
                     QStringLiteral("heic"), QStringLiteral("heif"), QStringLiteral("webp"), QStringLiteral("tiff"),
                     QStringLiteral("tif"), QStringLiteral("bmp"), QStringLiteral("svg"), QStringLiteral("avif"),
                     QStringLiteral("raw"), QStringLiteral("cr2"), QStringLiteral("nef"), QStringLiteral("arw")},
                    {}, QStringLiteral("Images")),
        defaultRule(QStringLiteral("Videos"),
                    {QStringLiteral("mov"), QStringLiteral("mp4"), QStringLiteral("m4v"), QStringLiteral("avi"),
                     QStringLiteral("mkv"), QStringLiteral("webm")},
                    {}, QStringLiteral("Videos")),
        defaultRule(QStringLiteral("Audio"),
                    {QStringLiteral("mp3"), QStringLiteral("wav"), QStringLiteral("aac"), QStringLiteral("m4a"),
                     QStringLiteral("flac"), QStringLiteral("aiff"), QStringLiteral("ogg")},
                    {}, QStringLiteral("Audio")),
        defaultRule(QStringLiteral("Documents"),
                    {QStringLiteral("pdf"), QStringLiteral("doc"), QStringLiteral("docx"), QStringLiteral("txt"),
                     QStringLiteral("rtf"), QStringLiteral("pages"), QStringLiteral("md"), QStringLiteral("odt"),
                     QStringLiteral("epub")},
                    {}, QStringLiteral("Documents")),
        defaultRule(QStringLiteral("Spreadsheets & Slides"),
                    {QStringLiteral("xls"), QStringLiteral("xlsx"), QStringLiteral("csv"), QStringLiteral("numbers"),
                     QStringLiteral("key"), QStringLiteral("ppt"), QStringLiteral("pptx")},
                    {}, QStringLiteral("Spreadsheets & Slides")),
        defaultRule(QStringLiteral("Archives"),
                    {QStringLiteral("zip"), QStringLiteral("rar"), QStringLiteral("7z"), QStringLiteral("tar"),
                     QStringLiteral("gz"), QStringLiteral("tgz"), QStringLiteral("bz2"), QStringLiteral("xz")},
                    {}, QStringLiteral("Archives")),
        defaultRule(QStringLiteral("Old installers"), installerTypes, {}, QStringLiteral("Installers"), false, 14,
                    RuleAction::trash),
        defaultRule(QStringLiteral("Installers"), installerTypes, {}, QStringLiteral("Installers")),
        defaultRule(QStringLiteral("Design"),
                    {QStringLiteral("psd"), QStringLiteral("ai"), QStringLiteral("fig"), QStringLiteral("sketch"),
                     QStringLiteral("xd"), QStringLiteral("indd")},
                    {}, QStringLiteral("Design")),
        defaultRule(QStringLiteral("Code & Data"),
                    {QStringLiteral("json"), QStringLiteral("xml"), QStringLiteral("yaml"), QStringLiteral("yml"),
                     QStringLiteral("py"), QStringLiteral("js"), QStringLiteral("ts"), QStringLiteral("swift"),
                     QStringLiteral("html"), QStringLiteral("css"), QStringLiteral("sh"), QStringLiteral("sql"),
                     QStringLiteral("log")},
                    {}, QStringLiteral("Code & Data")),
    };
}

} // namespace

// The static is initialised on the first call, which C++ makes thread-safe, and the returned
// reference stays valid until static objects are destroyed at exit.
const QList<Rule> &Rule::defaults()
{
    // Built once so that every fallback and restore within a run shares the same ids.
    static const QList<Rule> rules = makeDefaults();
    return rules;
}
