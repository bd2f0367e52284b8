/*
 * Translates settings, onboarding progress and suggestion memories to and from the loosely typed
 * values of a key-value store. Reads pass through strict decoders that return nothing for a value
 * of the wrong type, and the caller then falls back to the factory setting or a neutral value. One
 * map of keys to values, built by registeredDefaults, serves registration, saving and the search
 * for changes. Dates are kept as seconds from the start of 2001 in UTC. The migration and seeding
 * steps look for keys in the persistent domain, and both should run before the values they prepare
 * are loaded.
 */
#include "PreferencesStore.h"

#include "rules/AutoTidyWait.h"

#include <QMetaType>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace ReferenceDate {

QDateTime origin()
{
    return QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
}

// Midnight UTC on 2 January 2001 gives 86400.0; earlier dates than the origin give negative
// numbers. Milliseconds survive as the fraction.
double secondsSince(const QDateTime &date)
{
    return double(origin().msecsTo(date)) / 1000.0;
}

std::optional<QDateTime> date(double seconds)
{
    // About ±100,000 years: far beyond any real date, and safe to turn into milliseconds.
    constexpr double bound = 3.2e12;
    // The finiteness test is needed for NaN, which compares false with the bound. Both tests come
    // before the rounding, whose result must fit into 64 bits.
    if (!std::isfinite(seconds) || std::abs(seconds) > bound)
        return std::nullopt;
    // Rounded, not cut off: a fraction written by secondsSince may come out just below its whole
    // millisecond when multiplied, and cutting would lose that millisecond on each round trip.
    // 86400.25 gives 86400250 ms, a quarter second past midnight on 2 January.
    const QDateTime date = origin().addMSecs(qint64(std::llround(seconds * 1000.0)));
    if (!date.isValid())
        return std::nullopt;
    return date;
}

} // namespace ReferenceDate

namespace {

// Applied on saving and again on loading, so a longer list found in the store is cut as well.
constexpr qsizetype carriedLimit = 3;

// Booleans are not numbers here, unlike texts "7" and "true", which are neither.
bool isNumber(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

bool isWholeNumberType(const QVariant &value)
{
    return isNumber(value) && value.metaType().id() != QMetaType::Double
        && value.metaType().id() != QMetaType::Float;
}

// Gives the value as a double only when nothing is lost. Doubles hold whole numbers without gaps
// up to 2^53, so 9007199254740993 turns into 9007199254740992, fails the comparison on the way
// back and yields nothing.
std::optional<double> number(const QVariant &value)
{
    if (!isNumber(value))
        return std::nullopt;
    if (value.metaType().id() == QMetaType::ULongLong || value.metaType().id() == QMetaType::ULong) {
        const qulonglong whole = value.toULongLong();
        const double converted = double(whole);
        // The largest unsigned values round up to 2^64, which cannot be converted back, so the
        // bound has to be tested before the cast.
        if (converted >= 18446744073709551616.0 || qulonglong(converted) != whole)
            return std::nullopt;
        return converted;
    }
    if (isWholeNumberType(value)) {
        const qint64 whole = value.toLongLong();
        const double converted = double(whole);
        // 2^63 itself does not fit back into qint64.
        if (converted >= 9223372036854775808.0 || qint64(converted) != whole)
            return std::nullopt;
        return converted;
    }
    // Floating values pass unchecked, NaN and infinities included; ReferenceDate::date and
    // exactInteger turn those away.
    return value.toDouble();
}

// An exact whole number in the 64-bit range.
std::optional<qint64> exactInteger(const QVariant &value)
{
    if (!isNumber(value))
        return std::nullopt;
    // Whole types are read directly and not through a double, so large values above 2^53 keep
    // every digit.
    if (isWholeNumberType(value)) {
        if (value.metaType().id() == QMetaType::ULongLong || value.metaType().id() == QMetaType::ULong) {
            const qulonglong whole = value.toULongLong();
            if (whole > qulonglong(std::numeric_limits<qint64>::max()))
                return std::nullopt;
            return qint64(whole);
        }
        return value.toLongLong();
    }
    const double real = value.toDouble();
    constexpr double bound = 9223372036854775808.0; // 2^63
    // The lower bound is allowed and the upper is not: -2^63 fits into qint64, 2^63 does not. 3.0
    // gives 3, while 3.5 gives nothing.
    if (!std::isfinite(real) || std::trunc(real) != real || real < -bound || real >= bound)
        return std::nullopt;
    return qint64(real);
}

// A number's whole part, the fraction dropped.
std::optional<qint64> integerPart(const QVariant &value)
{
    // Whole types skip number, which would refuse large values that a double cannot hold exactly.
    // For the rest, 3.7 gives 3 and -3.7 gives -3.
    if (isWholeNumberType(value))
        return exactInteger(value);
    if (const auto real = number(value))
        return exactInteger(QVariant(std::trunc(*real)));
    return std::nullopt;
}

std::optional<QString> text(const QVariant &value)
{
    if (value.metaType().id() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

// Arrays come back from the file as lists of variants, but as string lists from a
// write in this process that was not read back yet.
std::optional<QVariantList> array(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::QVariantList:
        return value.toList();
    case QMetaType::QStringList: {
        QVariantList list;
        for (const QString &element : value.toStringList())
            list.append(element);
        return list;
    }
    default:
        return std::nullopt;
    }
}

// One element that is not text rejects the whole list, so loadSettings falls back to the factory
// folders instead of watching a part of them. An empty list is valid and stays empty.
std::optional<QStringList> stringArray(const QVariant &value)
{
    const auto list = array(value);
    if (!list)
        return std::nullopt;
    QStringList texts;
    texts.reserve(list->size());
    for (const QVariant &element : *list) {
        const auto elementText = text(element);
        if (!elementText)
            return std::nullopt;
        texts.append(*elementText);
    }
    return texts;
}

// Accepts both map types of QVariant and returns the sorted one; an absent value is neither and
// gives nothing.
std::optional<QVariantMap> dictionary(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::QVariantMap:
        return value.toMap();
    case QMetaType::QVariantHash: {
        QVariantMap map;
        const QVariantHash hash = value.toHash();
        for (auto it = hash.begin(); it != hash.end(); ++it)
            map.insert(it.key(), it.value());
        return map;
    }
    default:
        return std::nullopt;
    }
}

// Lower-case ASCII letters and digits only: "jpg" and "7z" pass, while "JPG", ".jpg" and "tar.gz"
// do not.
bool isExtension(const QString &extension)
{
    if (extension.isEmpty())
        return false;
    for (const QChar c : extension) {
        const char16_t unit = c.unicode();
        if (!((unit >= u'a' && unit <= u'z') || (unit >= u'0' && unit <= u'9')))
            return false;
    }
    return true;
}

// Returns nothing as soon as one field is missing or unusable. A missing key reads as an invalid
// QVariant, which each decoder refuses, so absence needs no test of its own.
std::optional<CarriedSuggestion> decodeCarried(const QVariantMap &map)
{
    const auto rawKind = integerPart(map.value(u"kind"_s));
    const auto kind = rawKind ? RuleSuggestion::kindFromRawValue(*rawKind) : std::nullopt;
    if (!kind)
        return std::nullopt;
    const auto extension = text(map.value(u"extension"_s));
    if (!extension || !isExtension(*extension))
        return std::nullopt;
    // Required for every kind, even for fileType, where the text is dropped further down.
    auto word = text(map.value(u"word"_s));
    if (!word)
        return std::nullopt;
    const auto count = integerPart(map.value(u"count"_s));
    // Tested after the fraction is dropped: 2.9 counts as 2, and 0.9 becomes 0 and is refused.
    if (!count || *count < 1)
        return std::nullopt;
    const auto seconds = number(map.value(u"date"_s));
    const auto date = seconds ? ReferenceDate::date(*seconds) : std::nullopt;
    if (!date)
        return std::nullopt;
    // A fileType suggestion carries no word, so whatever was stored is cleared. For other kinds
    // the word must be one that leadingWord leaves unchanged; otherwise the record is dropped, not
    // corrected.
    if (*kind == RuleSuggestion::Kind::fileType) {
        word = QString();
    } else if (NameStem::leadingWord(*word) != *word) {
        return std::nullopt;
    }
    return CarriedSuggestion{
        .kind = *kind,
        .fileExtension = *extension,
        .word = *word,
        .fileCount = *count,
        .date = *date,
    };
}

// The keys and value types here must stay in step with decodeCarried, which drops a record it
// cannot read.
QVariantMap encodeCarried(const CarriedSuggestion &suggestion)
{
    return {
        {u"kind"_s, qint64(suggestion.kind)},
        {u"extension"_s, suggestion.fileExtension},
        {u"word"_s, suggestion.word},
        {u"count"_s, suggestion.fileCount},
        {u"date"_s, ReferenceDate::secondsSince(suggestion.date)},
    };
}

} // namespace

PreferencesStore PreferencesStore::make(std::shared_ptr<UserDefaults> defaults, const TidyLocations &locations,
                                        const std::optional<QString> &domainName)
{
    TidySettings factory = TidySettings::factory(locations);
    // The rules live in their own file.
    factory.rules.clear();
    // Has to come before the return, which moves both the defaults and the factory settings away.
    defaults->registerDefaults(registeredDefaults(factory));
    return {.defaults = std::move(defaults), .factory = std::move(factory), .domainName = domainName};
}

// The one place that pairs settings with their keys. A setting added here is registered, saved and
// compared without further work, but loadSettings must be taught to read it. The rules and
// minAgeSeconds are absent, so neither is saved through this map.
QVariantMap PreferencesStore::registeredDefaults(const TidySettings &settings)
{
    return {
        {toString(DefaultsKey::watchedFolders), settings.watchedFolders},
        {toString(DefaultsKey::organizeMode), toString(settings.mode)},
        {toString(DefaultsKey::autoTidy), settings.autoMove},
        {toString(DefaultsKey::watching), settings.watching},
        {toString(DefaultsKey::autoTidyWaitMinutes), qint64(settings.autoTidyWaitMinutes)},
        {toString(DefaultsKey::unmatchedFolder), settings.otherFolder},
        {toString(DefaultsKey::groupByMonth), settings.subfoldersByMonth},
        {toString(DefaultsKey::appearance), toString(settings.appearance)},
        {toString(DefaultsKey::notifyAfterAutoTidy), settings.notifyOnAutoTidy},
    };
}

TidySettings PreferencesStore::loadSettings(const QList<Rule> &rules) const
{
    // Falls back in three cases: no value, a value that is not text, and a text that names no case
    // of the enumeration.
    const auto textCase = [this](DefaultsKey key, auto fromString, auto fallback) {
        const auto stored = textValue(key);
        return (stored ? fromString(*stored) : std::nullopt).value_or(fallback);
    };
    // Whole numbers only: a stored 90 is clamped to 60, whereas 7.5 is ignored and the factory
    // wait is used.
    const auto wait = integerValue(DefaultsKey::autoTidyWaitMinutes);
    return {
        .watchedFolders = stringArray(object(DefaultsKey::watchedFolders)).value_or(factory.watchedFolders),
        .rules = rules,
        .mode = textCase(DefaultsKey::organizeMode, enumFromString<OrganizeMode>, factory.mode),
        .autoMove = boolValue(DefaultsKey::autoTidy).value_or(factory.autoMove),
        .watching = boolValue(DefaultsKey::watching).value_or(factory.watching),
        .minAgeSeconds = TidySettings::defaultMinAgeSeconds,
        .autoTidyWaitMinutes = wait ? AutoTidyWait::clamp(*wait) : factory.autoTidyWaitMinutes,
        .otherFolder = textValue(DefaultsKey::unmatchedFolder).value_or(factory.otherFolder),
        .subfoldersByMonth = boolValue(DefaultsKey::groupByMonth).value_or(factory.subfoldersByMonth),
        .appearance = textCase(DefaultsKey::appearance, enumFromString<AppearanceMode>, factory.appearance),
        .notifyOnAutoTidy = boolValue(DefaultsKey::notifyAfterAutoTidy).value_or(factory.notifyOnAutoTidy),
    };
}

void PreferencesStore::saveSettings(const TidySettings &settings) const
{
    const QVariantMap factoryValues = registeredDefaults(factory);
    const QVariantMap values = registeredDefaults(settings);
    for (auto it = values.begin(); it != values.end(); ++it) {
        // A value equal to the factory one is removed instead of stored, so such a setting follows
        // the factory value from then on.
        if (factoryValues.contains(it.key()) && factoryValues.value(it.key()) == it.value())
            defaults->removeObject(it.key());
        else
            defaults->setObject(it.key(), it.value());
    }
}

// Writes only the keys that differ: moving the wait from 5 to 10 touches one key. Unlike
// saveSettings it removes nothing, so a setting put back to its factory value is stored
// explicitly.
void PreferencesStore::saveChanges(const TidySettings &settings, const TidySettings &previous) const
{
    const QVariantMap previousValues = registeredDefaults(previous);
    const QVariantMap values = registeredDefaults(settings);
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (!(previousValues.contains(it.key()) && previousValues.value(it.key()) == it.value()))
            defaults->setObject(it.key(), it.value());
    }
}

void PreferencesStore::migrateMinimumAge() const
{
    const QVariant stored = object(DefaultsKey::minimumAgeSeconds);
    if (!stored.isValid())
        return;
    // A wait already present in the domain wins over the older value, which is then discarded
    // unconverted.
    if (const auto seconds = number(stored); seconds && !domainHasKey(toString(DefaultsKey::autoTidyWaitMinutes)))
        setObject(DefaultsKey::autoTidyWaitMinutes, qint64(AutoTidyWait::migratedMinutes(*seconds)));
    // Removed even when it was unreadable, so the next call returns early. Doing this last keeps
    // the old value available until the new one has been set.
    removeObject(DefaultsKey::minimumAgeSeconds);
}

// Marks onboarding as completed where settings or data already exist, and leaves a fresh start
// alone. A stage already in the domain is not overwritten. Saving any setting beforehand would
// make a new user look like an existing one, so this has to be called first.
void PreferencesStore::seedOnboarding(bool hasData, const QDateTime &now) const
{
    if (domainHasKey(toString(DefaultsKey::onboardingStage)))
        return;
    const QVariantMap settingsKeys = registeredDefaults(factory);
    const bool hasSettings = std::any_of(settingsKeys.keyBegin(), settingsKeys.keyEnd(),
                                         [this](const QString &key) { return domainHasKey(key); });
    if (!hasSettings && !hasData)
        return;
    // With the completion date set to now and the count at zero, the suggestions prompt waits its
    // full three days or three tidies from this moment.
    saveOnboarding({
        .stage = OnboardingProgress::Stage::completed,
        .manualTidies = 0,
        .completedAt = now,
        .suggestionsShown = false,
    });
}

qint64 PreferencesStore::dataSchemaVersion() const
{
    // Version 0 stands for a value that is missing or not a number; a fraction is dropped.
    return integerPart(object(DefaultsKey::dataSchemaVersion)).value_or(0);
}

void PreferencesStore::setDataSchemaVersion(qint64 version) const
{
    setObject(DefaultsKey::dataSchemaVersion, version);
}

OnboardingProgress PreferencesStore::loadOnboarding() const
{
    // Each part is decoded separately, so one damaged value does not cost the others. An unknown
    // stage counts as notStarted, a negative tidy count as 0, and an unusable date as none.
    const auto stage = textValue(DefaultsKey::onboardingStage);
    const auto completedAt = doubleValue(DefaultsKey::onboardingCompletedAt);
    return {
        .stage = (stage ? enumFromString<OnboardingProgress::Stage>(*stage) : std::nullopt).value_or(OnboardingProgress::Stage::notStarted),
        .manualTidies = std::max<qint64>(integerValue(DefaultsKey::manualTidyCount).value_or(0), 0),
        .completedAt = completedAt ? ReferenceDate::date(*completedAt) : std::nullopt,
        .suggestionsShown = boolValue(DefaultsKey::suggestionsShown).value_or(false),
    };
}

void PreferencesStore::saveOnboarding(const OnboardingProgress &progress) const
{
    setObject(DefaultsKey::onboardingStage, toString(progress.stage));
    setObject(DefaultsKey::manualTidyCount, progress.manualTidies);
    // An absent date must remove the key, or the date from an earlier save would return at the
    // next load.
    if (progress.completedAt)
        setObject(DefaultsKey::onboardingCompletedAt, ReferenceDate::secondsSince(*progress.completedAt));
    else
        removeObject(DefaultsKey::onboardingCompletedAt);
    setObject(DefaultsKey::suggestionsShown, progress.suggestionsShown);
}

SuggestionDismissals PreferencesStore::loadDismissals() const
{
    return loadMemory(DefaultsKey::dismissedSuggestions, SuggestionDismissals::dismissLifetime);
}

SuggestionDismissals PreferencesStore::loadSnoozes() const
{
    return loadMemory(DefaultsKey::snoozedSuggestions, SuggestionDismissals::snoozeLifetime);
}

void PreferencesStore::saveDismissals(const QMap<QString, QDateTime> &dates) const
{
    saveMemory(DefaultsKey::dismissedSuggestions, dates);
}

void PreferencesStore::saveSnoozes(const QMap<QString, QDateTime> &dates) const
{
    saveMemory(DefaultsKey::snoozedSuggestions, dates);
}

QList<CarriedSuggestion> PreferencesStore::loadCarriedSuggestions() const
{
    const auto elements = array(object(DefaultsKey::carriedSuggestions));
    if (!elements)
        return {};
    // Two passes with different strictness: an element that is no dictionary empties the whole
    // result, while a dictionary with unusable fields is merely skipped in the second pass.
    QList<QVariantMap> maps;
    for (const QVariant &element : *elements) {
        auto map = dictionary(element);
        if (!map)
            return {};
        maps.append(std::move(*map));
    }
    QList<CarriedSuggestion> suggestions;
    for (const QVariantMap &map : std::as_const(maps)) {
        // Counts decoded suggestions, not elements: of five stored records with the second
        // unusable, the first, third and fourth are returned.
        if (suggestions.size() == carriedLimit)
            break;
        if (auto suggestion = decodeCarried(map))
            suggestions.append(std::move(*suggestion));
    }
    return suggestions;
}

void PreferencesStore::saveCarriedSuggestions(const QList<CarriedSuggestion> &suggestions) const
{
    if (suggestions.isEmpty()) {
        removeObject(DefaultsKey::carriedSuggestions);
        return;
    }
    QVariantList stored;
    // The minimum is needed because first must not be asked for more elements than the list has:
    // five suggestions store three, two store two.
    for (const CarriedSuggestion &suggestion : suggestions.first(std::min(suggestions.size(), carriedLimit)))
        stored.append(encodeCarried(suggestion));
    setObject(DefaultsKey::carriedSuggestions, stored);
}

std::optional<QDateTime> PreferencesStore::loadAutomaticCutoff() const
{
    const auto seconds = doubleValue(DefaultsKey::automaticCutoff);
    return seconds ? ReferenceDate::date(*seconds) : std::nullopt;
}

void PreferencesStore::saveAutomaticCutoff(const std::optional<QDateTime> &cutoff) const
{
    if (cutoff)
        setObject(DefaultsKey::automaticCutoff, ReferenceDate::secondsSince(*cutoff));
    else
        removeObject(DefaultsKey::automaticCutoff);
}

bool PreferencesStore::installHintShown() const
{
    return boolValue(DefaultsKey::installHintShown).value_or(false);
}

void PreferencesStore::markInstallHintShown() const
{
    setObject(DefaultsKey::installHintShown, true);
}

std::optional<bool> PreferencesStore::boolValue(DefaultsKey key) const
{
    const QVariant value = object(key);
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool();
    // Numbers equal to 1 or 0 are accepted as booleans. Others such as 2 or 0.5, and texts such as
    // "true", give nothing, and the caller's fallback applies.
    if (const auto real = number(value)) {
        if (*real == 1)
            return true;
        if (*real == 0)
            return false;
    }
    return std::nullopt;
}

std::optional<qint64> PreferencesStore::integerValue(DefaultsKey key) const
{
    return exactInteger(object(key));
}

std::optional<double> PreferencesStore::doubleValue(DefaultsKey key) const
{
    return number(object(key));
}

std::optional<QString> PreferencesStore::textValue(DefaultsKey key) const
{
    return text(object(key));
}

bool PreferencesStore::domainHasKey(const QString &key) const
{
    // Without a domain name every key counts as absent: migrateMinimumAge then replaces a wait
    // that is already set, and seedOnboarding depends on hasData alone.
    if (!domainName)
        return false;
    const auto domain = defaults->persistentDomain();
    return domain && domain->contains(key);
}

QVariant PreferencesStore::object(DefaultsKey key) const
{
    return defaults->object(toString(key));
}

// Can be const, like the save methods built on it, because the change happens in the object behind
// the defaults pointer and not in this one.
void PreferencesStore::setObject(DefaultsKey key, const QVariant &value) const
{
    defaults->setObject(toString(key), value);
}

void PreferencesStore::removeObject(DefaultsKey key) const
{
    defaults->removeObject(toString(key));
}

// Unusable entries are dropped one by one, so a text in place of a number loses only its own key.
// The lifetime is not stored but given by the caller, and entries past it are not filtered out
// here.
SuggestionDismissals PreferencesStore::loadMemory(DefaultsKey key, double lifetime) const
{
    SuggestionDismissals memory{.dates = {}, .keyLifetime = lifetime};
    const QVariantMap stored = dictionary(object(key)).value_or(QVariantMap());
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        const auto seconds = number(it.value());
        if (const auto date = seconds ? ReferenceDate::date(*seconds) : std::nullopt)
            memory.dates.insert(it.key(), *date);
    }
    return memory;
}

void PreferencesStore::saveMemory(DefaultsKey key, const QMap<QString, QDateTime> &dates) const
{
    // An empty memory is stored as no key at all, which loadMemory reads back as empty.
    if (dates.isEmpty()) {
        removeObject(key);
        return;
    }
    QVariantMap stored;
    for (auto it = dates.begin(); it != dates.end(); ++it)
        stored.insert(it.key(), ReferenceDate::secondsSince(it.value()));
    // Replaces the whole dictionary, so keys no longer in dates disappear from the store.
    setObject(key, stored);
}
