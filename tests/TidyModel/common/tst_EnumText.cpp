// Every stored or logged enumeration text is its case name, read off the meta-object.
// The expected texts are the ones the hand-written functions wrote before, so a renamed
// case shows up here before it changes a stored file.

#include "AppModel.h"
#include "text/EnumText.h"
#include "LegacyFiles.h"
#include "MoveFeedback.h"
#include "OnboardingSteps.h"
#include "RuleRowTexts.h"
#include "SidebarSelection.h"
#include "TestEnvironment.h"

#include "files/FileCategory.h"
#include "files/FolderScanner.h"
#include "history/HistoryEntry.h"
#include "history/LegacyUndoLog.h"
#include "rules/TidySettings.h"
#include "store/JSONStoreFile.h"
#include "suggest/RuleSuggestion.h"

#include <QtTest>

// Two tables work together here. storedText compares the text of each listed case, and
// everyCaseListed compares the number of cases in each enumeration with a number written by hand.
// A new case therefore needs both a row in storedText_data() and a higher count in
// everyCaseListed_data(); a new enumeration needs its rows and an addEnum line.
class TestEnumText : public QObject
{
    Q_OBJECT

    template<MetaEnum E>
    static void addCase(E value, const char *stored)
    {
        // The row name is made of scope, enumeration and case. The scope is needed because many of
        // these enumerations are simply called Kind, and without it rows such as the "failed" of
        // RecordOutcome and of PopoverState::Strip would look alike in a failure report.
        const QMetaEnum meta = QMetaEnum::fromType<E>();
        QTest::addRow("%s::%s::%s", meta.scope(), meta.name(), stored)
            << toString(value) << QString::fromLatin1(stored)
            << (enumFromString<E>(QString::fromLatin1(stored)) == std::optional<E>(value));
    }

    template<MetaEnum E>
    static void addEnum(int cases)
    {
        // keyCount() is the number of enumerators the meta-object knows, so it grows by itself
        // when a case is added, while the number passed in does not. The enumeration has to be
        // registered with Qt's meta-object system for fromType to compile.
        const QMetaEnum meta = QMetaEnum::fromType<E>();
        QTest::addRow("%s::%s", meta.scope(), meta.name()) << meta.keyCount() << cases;
    }

private Q_SLOTS:
    // When a case is renamed, the enumerator in its row has to follow or the row won't compile,
    // but the string beside it must stay as it was. The two then differ and the test fails, which
    // is the warning that files already written hold the old text.
    void storedText_data()
    {
        // "text" is what toString() gives now and "stored" is what it has to be; they are kept as
        // separate columns so that a failure prints both.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        // Worked out in addCase(), where the enumeration type is still known. storedText() is an
        // ordinary slot that serves every enumeration, so only the resulting bool can travel in
        // the table. Text that cannot be read gives an empty optional, which compares unequal and
        // makes this false.
        QTest::addColumn<bool>("readsBack");

        // Written to history.json and the tidy journal.
        addCase(HistoryKind::reviewed, "reviewed");
        addCase(HistoryKind::automatic, "automatic");
        addCase(HistoryKind::onboarding, "onboarding");
        // Here the enumeration is nested in the type that carries it, so the row uses
        // RecordOutcome::Kind. Only the bare case name is expected as text; neither the type nor
        // Kind appears in it.
        addCase(RecordOutcome::Kind::moved, "moved");
        addCase(RecordOutcome::Kind::trashed, "trashed");
        addCase(RecordOutcome::Kind::failed, "failed");
        addCase(HistoryState::Kind::active, "active");
        addCase(HistoryState::Kind::undone, "undone");
        addCase(HistoryState::Kind::partiallyUndone, "partiallyUndone");
        // Seven reasons, matching the 7 given for FailureReason::Kind in everyCaseListed_data().
        addCase(FailureReason::Kind::noPermission, "noPermission");
        addCase(FailureReason::Kind::destinationUnavailable, "destinationUnavailable");
        addCase(FailureReason::Kind::nameTooLong, "nameTooLong");
        addCase(FailureReason::Kind::sourceGone, "sourceGone");
        addCase(FailureReason::Kind::fileBusy, "fileBusy");
        addCase(FailureReason::Kind::differentFile, "differentFile");
        addCase(FailureReason::Kind::other, "other");
        // What reading the old undo log found.
        addCase(LegacyUndoLog::Contents::Kind::entries, "entries");
        addCase(LegacyUndoLog::Contents::Kind::missing, "missing");
        addCase(LegacyUndoLog::Contents::Kind::unreadable, "unreadable");
        // Written to rules.json and the tidy journal.
        addCase(RuleAction::move, "move");
        addCase(RuleAction::trash, "trash");
        addCase(RuleMatch::all, "all");
        addCase(RuleMatch::any, "any");
        // Written to the preferences.
        addCase(OrganizeMode::byType, "byType");
        addCase(OrganizeMode::byDate, "byDate");
        addCase(AppearanceMode::system, "system");
        addCase(AppearanceMode::light, "light");
        addCase(AppearanceMode::dark, "dark");

        // Several texts from here on repeat ones used elsewhere: "undone", for example, belongs to
        // HistoryState, OnboardingUndo and PopoverState::Strip. A text is unique only within its
        // own enumeration, so whoever reads it back has to name the type, as enumFromString<E>
        // does.
        addCase(AppPhase::idle, "idle");
        addCase(AppPhase::starting, "starting");
        addCase(AppPhase::started, "started");
        addCase(RulesSaveIssue::readOnly, "readOnly");
        // This pair is what the data health reports after a rules save goes wrong. "readOnly" is
        // also the text of the StoreError case at the end of this list, but the two are different
        // types and each is checked on its own.
        addCase(RulesSaveIssue::failed, "failed");
        addCase(UndoOffer::Kind::all, "all");
        addCase(UndoOffer::Kind::some, "some");
        addCase(UndoOffer::Kind::none, "none");
        addCase(OnboardingStep::welcome, "welcome");
        addCase(OnboardingStep::folders, "folders");
        addCase(OnboardingStep::preview, "preview");
        addCase(OnboardingStep::success, "success");
        addCase(OnboardingFolder::Check::Kind::notChecked, "notChecked");
        addCase(OnboardingFolder::Check::Kind::checking, "checking");
        addCase(OnboardingFolder::Check::Kind::result, "result");
        addCase(OnboardingUndo::Kind::available, "available");
        addCase(OnboardingUndo::Kind::undone, "undone");
        addCase(OnboardingUndo::Kind::unavailable, "unavailable");
        addCase(PopoverState::Headline::Kind::count, "count");
        addCase(PopoverState::Headline::Kind::allTidy, "allTidy");
        addCase(PopoverState::Headline::Kind::looking, "looking");
        addCase(PopoverState::Headline::Kind::paused, "paused");
        addCase(PopoverState::Headline::Kind::setup, "setup");
        addCase(PopoverState::Primary::Kind::tidy, "tidy");
        addCase(PopoverState::Primary::Kind::resumeWatching, "resumeWatching");
        addCase(PopoverState::Primary::Kind::finishSetup, "finishSetup");
        addCase(PopoverState::Strip::Kind::undone, "undone");
        addCase(PopoverState::Strip::Kind::failed, "failed");
        addCase(PopoverState::Strip::Kind::keptInReview, "keptInReview");
        addCase(PopoverState::Strip::Kind::lastTidy, "lastTidy");
        // The longest enumeration in the table, with twenty rows from here to installHintShown.
        // readsOnlyExactCaseNames_data() builds its rejected texts from autoTidy and watching, so
        // renaming either of those two means adjusting those rows as well, or they would no longer
        // be near misses.
        addCase(DefaultsKey::dataSchemaVersion, "dataSchemaVersion");
        addCase(DefaultsKey::watchedFolders, "watchedFolders");
        addCase(DefaultsKey::organizeMode, "organizeMode");
        addCase(DefaultsKey::autoTidy, "autoTidy");
        addCase(DefaultsKey::watching, "watching");
        addCase(DefaultsKey::minimumAgeSeconds, "minimumAgeSeconds");
        addCase(DefaultsKey::autoTidyWaitMinutes, "autoTidyWaitMinutes");
        addCase(DefaultsKey::unmatchedFolder, "unmatchedFolder");
        addCase(DefaultsKey::groupByMonth, "groupByMonth");
        addCase(DefaultsKey::appearance, "appearance");
        addCase(DefaultsKey::notifyAfterAutoTidy, "notifyAfterAutoTidy");
        addCase(DefaultsKey::onboardingStage, "onboardingStage");
        addCase(DefaultsKey::manualTidyCount, "manualTidyCount");
        addCase(DefaultsKey::onboardingCompletedAt, "onboardingCompletedAt");
        addCase(DefaultsKey::suggestionsShown, "suggestionsShown");
        addCase(DefaultsKey::automaticCutoff, "automaticCutoff");
        addCase(DefaultsKey::dismissedSuggestions, "dismissedSuggestions");
        addCase(DefaultsKey::snoozedSuggestions, "snoozedSuggestions");
        addCase(DefaultsKey::carriedSuggestions, "carriedSuggestions");
        addCase(DefaultsKey::installHintShown, "installHintShown");
        addCase(MigrationReport::Outcome::Kind::incomplete, "incomplete");
        addCase(MigrationReport::Outcome::Kind::alreadyDone, "alreadyDone");
        addCase(MigrationReport::Outcome::Kind::nothingToMigrate, "nothingToMigrate");
        addCase(MigrationReport::Outcome::Kind::migrated, "migrated");
        addCase(MigrationError::Kind::couldNotWrite, "couldNotWrite");
        addCase(MigrationError::Kind::verificationFailed, "verificationFailed");
        // Shares "folders" and "preview" with OnboardingStep, but the ends differ: notStarted and
        // completed here, welcome and success there. A text from one enumeration can therefore be
        // read as the other only for the two middle cases.
        addCase(OnboardingProgress::Stage::notStarted, "notStarted");
        addCase(OnboardingProgress::Stage::folders, "folders");
        addCase(OnboardingProgress::Stage::preview, "preview");
        addCase(OnboardingProgress::Stage::completed, "completed");
        addCase(BacklogAnswer::tidyNow, "tidyNow");
        addCase(BacklogAnswer::onlyNewFiles, "onlyNewFiles");
        addCase(AutomaticOrigin::settings, "settings");
        addCase(AutomaticOrigin::popover, "popover");
        addCase(ReviewPhase::Kind::blocked, "blocked");
        addCase(ReviewPhase::Kind::noMatches, "noMatches");
        addCase(ReviewPhase::Kind::folderClear, "folderClear");
        addCase(ReviewPhase::Kind::loading, "loading");
        addCase(ReviewPhase::Kind::allTidy, "allTidy");
        addCase(ReviewPhase::Kind::files, "files");
        // ReviewHeadline shares "files", "looking" and "allTidy" with other enumerations in this
        // list, and filesInFolder is the only one of its four texts that appears just once.
        addCase(ReviewHeadline::Kind::files, "files");
        addCase(ReviewHeadline::Kind::filesInFolder, "filesInFolder");
        addCase(ReviewHeadline::Kind::looking, "looking");
        addCase(ReviewHeadline::Kind::allTidy, "allTidy");
        addCase(ReviewSubhead::Kind::goingInto, "goingInto");
        addCase(ReviewSubhead::Kind::bigBatch, "bigBatch");
        addCase(ReviewSubhead::Kind::heldBack, "heldBack");
        addCase(ReviewSubhead::Kind::autoTidyPaused, "autoTidyPaused");
        addCase(ReviewSubhead::Kind::none, "none");
        addCase(MenuBarTip::filesWaiting, "filesWaiting");
        addCase(MenuBarTip::allClear, "allClear");
        addCase(ReviewNotice::Kind::blockedFolders, "blockedFolders");
        addCase(ReviewNotice::Kind::autoTidyPaused, "autoTidyPaused");
        addCase(ReviewNotice::Kind::failed, "failed");
        addCase(ReviewActivity::idle, "idle");
        addCase(ReviewActivity::moving, "moving");
        addCase(SelectionState::all, "all");
        addCase(SelectionState::nothing, "nothing");
        addCase(SelectionState::mixed, "mixed");
        addCase(ReviewRow::Content::Kind::header, "header");
        addCase(ReviewRow::Content::Kind::file, "file");
        addCase(ReviewRow::Content::Kind::more, "more");
        addCase(MoveConfirmation::Kind::trashInSelection, "trashInSelection");
        addCase(MoveConfirmation::Kind::trashGroup, "trashGroup");
        // RuleDraft::Issue is the enumeration itself, while RuleStore::Issue further down is a
        // type with a Kind inside. That is why one row says Issue::nameMissing and the other
        // Issue::Kind::file.
        addCase(RuleDraft::Issue::nameMissing, "nameMissing");
        addCase(RuleDraft::Issue::nothingToMatch, "nothingToMatch");
        addCase(RuleDraft::Issue::ageOutOfRange, "ageOutOfRange");
        addCase(RuleDraft::Issue::trashNeedsAge, "trashNeedsAge");
        addCase(RuleDraft::Issue::folderInvalid, "folderInvalid");
        addCase(RuleTarget::Kind::trash, "trash");
        addCase(RuleTarget::Kind::folder, "folder");
        addCase(RuleTarget::Kind::path, "path");
        addCase(RuleStore::Issue::Kind::file, "file");
        addCase(RuleStore::Issue::Kind::migrationIncomplete, "migrationIncomplete");
        addCase(LoginItemStatus::disabled, "disabled");
        addCase(LoginItemStatus::enabled, "enabled");
        addCase(LoginItemStatus::requiresApproval, "requiresApproval");
        addCase(NotificationAuthorization::notDetermined, "notDetermined");
        addCase(NotificationAuthorization::allowed, "allowed");
        addCase(NotificationAuthorization::denied, "denied");
        addCase(InstallLocation::applications, "applications");
        addCase(InstallLocation::elsewhere, "elsewhere");
        addCase(InstallLocation::temporary, "temporary");
        addCase(PlanSuggestionCard::Kind::offer, "offer");
        addCase(PlanSuggestionCard::Kind::added, "added");
        addCase(NotifyRowState::available, "available");
        addCase(NotifyRowState::denied, "denied");
        // Close to FolderAccess::State below but not the same set: blocked exists only here, ok
        // and denied only there, and the two share readable's opposite, unreadable, and missing.
        addCase(WatchedFolderRow::Access::Kind::readable, "readable");
        addCase(WatchedFolderRow::Access::Kind::unreadable, "unreadable");
        addCase(WatchedFolderRow::Access::Kind::blocked, "blocked");
        addCase(WatchedFolderRow::Access::Kind::missing, "missing");
        addCase(SidebarFooterState::Status::Kind::blocked, "blocked");
        addCase(SidebarFooterState::Status::Kind::watching, "watching");
        addCase(SidebarFooterState::Status::Kind::checking, "checking");
        addCase(SidebarFooterState::Status::Kind::paused, "paused");
        addCase(SidebarFooterState::Mode::askFirst, "askFirst");
        addCase(SidebarFooterState::Mode::automatic, "automatic");
        addCase(SidebarSelection::Kind::screen, "screen");
        addCase(SidebarSelection::Kind::folder, "folder");
        // The suggestion memory stores the kind's number; its name is for logs and tests.
        addCase(RuleSuggestion::Kind::fileType, "fileType");
        addCase(RuleSuggestion::Kind::nameCluster, "nameCluster");
        // Read by the screens' category styles and names.
        addCase(FileCategory::documents, "documents");
        addCase(FileCategory::images, "images");
        addCase(FileCategory::screenshots, "screenshots");
        addCase(FileCategory::videos, "videos");
        addCase(FileCategory::audio, "audio");
        addCase(FileCategory::archives, "archives");
        addCase(FileCategory::codeAndData, "codeAndData");
        addCase(FileCategory::installers, "installers");
        addCase(FileCategory::other, "other");
        // Handed to the screens as the state of an unreadable folder.
        addCase(FolderAccess::State::ok, "ok");
        addCase(FolderAccess::State::denied, "denied");
        addCase(FolderAccess::State::missing, "missing");
        addCase(FolderAccess::State::unreadable, "unreadable");
        // Logged when a stored file loads badly or cannot be saved.
        addCase(StoreLoadIssue::Kind::unreadable, "unreadable");
        addCase(StoreLoadIssue::Kind::newerVersion, "newerVersion");
        addCase(StoreLoadIssue::Kind::unreadableLeftInPlace, "unreadableLeftInPlace");
        addCase(StoreLoadIssue::Kind::inUse, "inUse");
        addCase(StoreError::readOnly, "readOnly");
    }

    void storedText()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        QFETCH(bool, readsBack);
        // A mismatch ends the function here, so a failure on the next line means the text was
        // right but could not be turned back into its case. For RuleAction::move, toString() has
        // to give "move", and reading "move" has to give RuleAction::move again.
        QCOMPARE(text, stored);
        QVERIFY(readsBack);
    }

    // A case added without a row above would write a text nobody has compared.
    void everyCaseListed_data()
    {
        // "keys" comes from the meta-object and "cases" from the number typed in the line, which
        // should equal the number of addCase() rows for that enumeration.
        QTest::addColumn<int>("keys");
        QTest::addColumn<int>("cases");

        // Three, for the rows reviewed, automatic and onboarding.
        addEnum<HistoryKind>(3);
        addEnum<RecordOutcome::Kind>(3);
        addEnum<HistoryState::Kind>(3);
        addEnum<FailureReason::Kind>(7);
        addEnum<LegacyUndoLog::Contents::Kind>(3);
        addEnum<RuleAction>(2);
        addEnum<RuleMatch>(2);
        addEnum<OrganizeMode>(2);
        addEnum<AppearanceMode>(3);
        addEnum<AppPhase>(3);
        addEnum<RulesSaveIssue>(2);
        addEnum<UndoOffer::Kind>(3);
        addEnum<OnboardingStep>(4);
        addEnum<OnboardingFolder::Check::Kind>(3);
        addEnum<OnboardingUndo::Kind>(3);
        addEnum<PopoverState::Headline::Kind>(5);
        addEnum<PopoverState::Primary::Kind>(3);
        addEnum<PopoverState::Strip::Kind>(4);
        // Raise this together with a new row whenever a preference key is added.
        addEnum<DefaultsKey>(20);
        addEnum<MigrationReport::Outcome::Kind>(4);
        addEnum<MigrationError::Kind>(2);
        addEnum<OnboardingProgress::Stage>(4);
        addEnum<BacklogAnswer>(2);
        addEnum<AutomaticOrigin>(2);
        addEnum<ReviewPhase::Kind>(6);
        addEnum<ReviewHeadline::Kind>(4);
        addEnum<ReviewSubhead::Kind>(5);
        addEnum<MenuBarTip>(2);
        addEnum<ReviewNotice::Kind>(3);
        addEnum<ReviewActivity>(2);
        addEnum<SelectionState>(3);
        addEnum<ReviewRow::Content::Kind>(3);
        addEnum<MoveConfirmation::Kind>(2);
        addEnum<RuleDraft::Issue>(5);
        addEnum<RuleTarget::Kind>(3);
        addEnum<RuleStore::Issue::Kind>(2);
        addEnum<LoginItemStatus>(3);
        addEnum<NotificationAuthorization>(3);
        addEnum<InstallLocation>(3);
        addEnum<PlanSuggestionCard::Kind>(2);
        addEnum<NotifyRowState>(2);
        addEnum<WatchedFolderRow::Access::Kind>(4);
        addEnum<SidebarFooterState::Status::Kind>(4);
        addEnum<SidebarFooterState::Mode>(2);
        addEnum<SidebarSelection::Kind>(2);
        addEnum<RuleSuggestion::Kind>(2);
        addEnum<FileCategory>(9);
        addEnum<FolderAccess::State>(4);
        addEnum<StoreLoadIssue::Kind>(4);
        // An enumeration with a single case is listed too, so that a second one cannot be added
        // unnoticed.
        addEnum<StoreError>(1);
    }

    void everyCaseListed()
    {
        QFETCH(int, keys);
        QFETCH(int, cases);
        // The numbers must match exactly. A fourth AppPhase, for instance, would give 4 keys
        // against 3 cases and fail under the row name that ends in AppPhase.
        QCOMPARE(keys, cases);
    }

    // Near misses that must all be refused. Reading one leniently would accept text that
    // toString() never writes.
    void readsOnlyExactCaseNames_data()
    {
        QTest::addColumn<QString>("text");

        QTest::addRow("empty") << QString();
        // Differs from a real key only in its first letter, so matching has to respect case.
        QTest::addRow("other case") << QStringLiteral("AutoTidy");
        QTest::addRow("qualified") << QStringLiteral("DefaultsKey::autoTidy");
        QTest::addRow("padded") << QStringLiteral(" autoTidy");
        // Digits must not be taken for the underlying value of a case.
        QTest::addRow("number") << QStringLiteral("3");
        // Both halves are real keys. QMetaEnum::keysToValue() would split this at the bar and
        // combine the values, so reading has to go by one whole key.
        QTest::addRow("two keys") << QStringLiteral("autoTidy|watching");
    }

    void readsOnlyExactCaseNames()
    {
        QFETCH(QString, text);
        // The answer has to be an empty optional and not some default case, so that a caller can
        // tell unknown text from a real value. DefaultsKey serves as the sample type for the
        // template.
        QCOMPARE(enumFromString<DefaultsKey>(text), std::nullopt);
    }

    void valueWithoutCaseHasNoText()
    {
        // -1 is also what QMetaEnum's own key lookup returns for an unknown key, so it must not
        // turn into the text of a real case.
        QCOMPARE(toString(static_cast<DefaultsKey>(-1)), QString());
        // OnboardingStep has four cases, and 7 belongs to none of them. The text must be empty,
        // not a number or a neighbouring name.
        QCOMPARE(toString(static_cast<OnboardingStep>(7)), QString());
    }
};

ZIRU_TEST_MAIN(TestEnumText)
#include "tst_EnumText.moc"
