#pragma once

#include "files/ScreenCapture.h"
#include "rules/Rule.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// Rule::matches for a whole list of rules and many files. Each rule's lists are
// read once, when the matcher is made; each file's name once, however many rules
// test it: its extension is looked up once for every rule's types, and its
// case-folded, composed or capture forms are worked out at most once.
// Gives exactly Rule::matches' answers.
class RuleMatcher
{
private:
    struct ExtensionEntry
    {
        QString text;
        std::uint64_t packed = 0; // PackedText::of(text).units, for a short text
        qsizetype firstWord = 0;  // of the mask of the rules whose types include it
        bool capture = false;    // one of ScreenCaptures::captureExtensions()
    };

public:
    explicit RuleMatcher(const QList<Rule> &rules);

    // One file name being tested. `name` must outlive it.
    class Name
    {
    public:
        Name(const RuleMatcher &matcher, QStringView name, std::optional<ScreenCapture> screenCapture);
        Name(const Name &) = delete;
        Name &operator=(const Name &) = delete;

        // As Text::lowercased(Text::pathExtension(name)).
        [[nodiscard]] QStringView lowerExtension() const { return m_extension; }
        // Whether the name holds a '/', that is, is a path.
        [[nodiscard]] bool hasSlash() const { return m_slash; }

    private:
        friend class RuleMatcher;

        [[nodiscard]] const QString &canonical();
        [[nodiscard]] std::optional<ScreenCapture> kind();

        QStringView m_name;
        std::array<char16_t, 16> m_lowerAscii{}; // a short ASCII extension, lower-cased
        QString m_extensionStorage;
        QStringView m_extension;
        std::optional<ScreenCapture> m_givenCapture;
        // None when the extension is neither a rule's type nor a capture extension.
        const ExtensionEntry *m_entry = nullptr;
        bool m_ascii = true;
        bool m_slash = false;
        std::optional<QString> m_canonical;
        std::optional<std::optional<ScreenCapture>> m_kind;
    };

    // Whether the rule at `index` of the list the matcher was made from takes the file.
    [[nodiscard]] bool matches(qsizetype index, Name &name) const;
    // The first rule at `from` or after that takes the file; the number of rules when none does.
    [[nodiscard]] qsizetype nextMatch(qsizetype from, Name &name) const;

private:
    struct Start
    {
        QString lowerAscii; // ASCII starts only
        QString canonical;  // composed and lower-cased, as Text::hasCanonicalPrefix compares
        bool ascii = false;
    };

    struct CompiledRule
    {
        bool never = false; // unrecognised values, or neither types nor starts
        bool hasTypes = false;
        bool hasStarts = false;
        RuleMatch match = RuleMatch::all;
        std::vector<Start> starts; // the non-empty ones
        // When every start is ASCII (and none begins with U+0000): the first units a
        // name can begin with, as asciiOfUnit() gives them, to turn most names away at once.
        bool firstUnitsKnown = false;
        std::array<std::uint64_t, 2> firstUnits{};
        bool takesScreenshots = false;
        bool takesRecordings = false;
    };

    [[nodiscard]] bool typeTest(qsizetype index, const Name &name) const;
    [[nodiscard]] static bool startTest(const CompiledRule &rule, Name &name);
    [[nodiscard]] const ExtensionEntry *entry(QStringView extension) const;
    ExtensionEntry &addEntry(const QString &extension);
    [[nodiscard]] std::size_t slotOf(QStringView extension) const;

    std::vector<CompiledRule> m_rules;
    // Sets of rules as bits by rule index, m_wordsPerMask words each.
    qsizetype m_wordsPerMask = 0;
    std::vector<std::uint64_t> m_typeOnlyRules; // take a file by its type alone
    std::vector<std::uint64_t> m_startRules;    // have starts (and may have types)
    // Open addressing by exact type text, as QStringList::contains compares;
    // a slot with an empty text is free.
    std::vector<ExtensionEntry> m_extensions;
    std::vector<std::uint64_t> m_maskWords; // the entries' sets of rules
};
