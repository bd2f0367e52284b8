/*
 * Checks how PopoverState::of turns one Inputs value into what the popover shows: status,
 * headline, buttons, group chips, folder names, the strip and the backlog question. Most tests
 * come in pairs: a _data slot fills a table, and the slot of the same name builds the Inputs,
 * calls PopoverState::of and compares parts of the result. Inputs start from settled() or
 * waiting() and change only the fields a case is about, so the default field values are part of
 * what is expected. LastTidy::of is tested by itself, on history entries made with
 * HistoryFixtures.
 */
#include "TestEnvironment.h"

#include "HistoryFixtures.h"
#include "PopoverState.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace HistoryFixtures;

namespace {

using Inputs = PopoverState::Inputs;
using Status = PopoverState::Status;
using Headline = PopoverState::Headline;
using Primary = PopoverState::Primary;
using Strip = PopoverState::Strip;
using Chip = PopoverState::Chip;
using LastTidy = PopoverState::LastTidy;
using AccessMap = QHash<QString, FolderAccess>;
using OptionalPrimary = std::optional<Primary>;
using OptionalStrip = std::optional<Strip>;
using OptionalLastTidy = std::optional<LastTidy>;
using OptionalTarget = std::optional<UndoTarget>;

// The last path component matters: the expected folder names are "Downloads", "Desktop" and
// "Archive".
const QString downloads = u"/home/u/Downloads"_s;
const QString desktop = u"/home/u/Desktop"_s;
const QString archive = u"/home/u/Archive"_s;
// A fixed UTC time, so that entries can be placed milliseconds or seconds after it and expected
// dates compare exactly.
const QDateTime tidiedAt = QDateTime(QDate(2026, 6, 10), QTime(9, 30), Qt::UTC);

// Set up, watching, Ask first, loaded, one scan done, nothing waiting.
Inputs settled()
{
    // Fields not named here keep their defaults. The rows rely on that for watching, which they
    // only ever switch off, and for autoTidy, which they only ever switch on.
    return {.preferencesLoaded = true, .watchedFolders = {downloads}, .setupComplete = true, .hasScanned = true};
}

// Builds on settled() with files waiting. The two numbers are independent: the headline rows
// expect count, the tidy action expects selected.
Inputs waiting(int count, int selected)
{
    Inputs inputs = settled();
    inputs.waitingCount = count;
    inputs.selectedCount = selected;
    return inputs;
}

// The category is documents whatever the name says, so groups differ only by name, count and the
// trash flag.
GroupCount group(const QString &name, qint64 count, bool isTrash = false)
{
    return {.name = name, .count = count, .category = FileCategory::documents, .isTrash = isTrash};
}

// Called once for the strip's input and once for the expected strip. Both calls must give equal
// values, which the fixed date ensures.
LastTidy someLastTidy()
{
    return {.moved = 4, .kind = HistoryKind::automatic, .date = tidiedAt, .folders = 2,
            .availability = UndoAvailability::all(4)};
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs a test once per row of its
// _data slot. A renamed slot therefore needs its _data partner renamed too, or it runs without a
// table.
class tst_PopoverState : public QObject
{
    Q_OBJECT

private slots:
    // Status, headline, Review button and main action, which follow from the same few inputs.
    void headlineAndActions_data()
    {
        // The names in quotes must match the variable names in the QFETCH lines of
        // headlineAndActions(), and the types must match exactly.
        QTest::addColumn<Inputs>("inputs");
        QTest::addColumn<Status>("status");
        QTest::addColumn<Headline>("headline");
        QTest::addColumn<bool>("showsReview");
        QTest::addColumn<OptionalPrimary>("primary");
        QTest::addColumn<bool>("reviewIsDefault");

        // Five files wait and are selected, yet the setup headline replaces the count, Review is
        // hidden and the main action is to finish setup.
        Inputs setup = waiting(5, 5);
        setup.setupComplete = false;
        QTest::addRow("setup not complete wins over waiting files")
            << setup << Status::watching() << Headline::setup() << false << OptionalPrimary(Primary::finishSetup())
            << false;

        // The status still says paused, but finishing setup comes before resuming as the main
        // action.
        Inputs setupPaused = settled();
        setupPaused.setupComplete = false;
        setupPaused.watching = false;
        QTest::addRow("setup not complete while paused")
            << setupPaused << Status::paused() << Headline::setup() << false
            << OptionalPrimary(Primary::finishSetup()) << false;

        // 12 files wait and 9 are selected: the headline gets 12 and the button 9, so swapping the
        // two numbers would fail here.
        QTest::addRow("files waiting in Ask first: tidy the selection, Review is the default")
            << waiting(12, 9) << Status::watching() << Headline::waiting(12) << true
            << OptionalPrimary(Primary::tidy(9, false)) << true;

        // Automatic mode changes two things against the row above: the second argument of
        // Primary::tidy is true, and Review is shown without being the default.
        Inputs automatic = waiting(3, 3);
        automatic.autoTidy = true;
        QTest::addRow("files waiting in Automatic: tidy now")
            << automatic << Status::watching() << Headline::waiting(3) << true
            << OptionalPrimary(Primary::tidy(3, true)) << false;

        // An empty selection still gives a tidy action, with 0, and not an empty optional. The
        // headline keeps counting the 4 waiting files.
        QTest::addRow("files waiting, none selected: tidy with 0")
            << waiting(4, 0) << Status::watching() << Headline::waiting(4) << true
            << OptionalPrimary(Primary::tidy(0, false)) << true;

        // Although all 12 files are selected, resuming replaces tidying as the main action while
        // paused. Review stays available but is not the default.
        Inputs pausedWaiting = waiting(12, 12);
        pausedWaiting.watching = false;
        QTest::addRow("paused with 12 waiting: the count, Review, resume watching")
            << pausedWaiting << Status::paused() << Headline::waiting(12) << true
            << OptionalPrimary(Primary::resumeWatching()) << false;

        // Without waiting files the headline has no count to give, so it says paused, and Review
        // goes away.
        Inputs pausedEmpty = settled();
        pausedEmpty.watching = false;
        QTest::addRow("paused with nothing waiting")
            << pausedEmpty << Status::paused() << Headline::paused() << false
            << OptionalPrimary(Primary::resumeWatching()) << false;

        // The empty OptionalPrimary means that there is no main button at all, unlike the row that
        // tidies 0 files.
        QTest::addRow("watching, nothing waiting, scanned: all tidy, no main action")
            << settled() << Status::watching() << Headline::allTidy() << false << OptionalPrimary() << false;

        // Both flags change together: no scan has finished and one is running. Without a finished
        // scan the popover must not claim that all is tidy.
        Inputs firstScan = settled();
        firstScan.hasScanned = false;
        firstScan.scanning = true;
        QTest::addRow("no scan finished yet: looking while checking")
            << firstScan << Status::checking() << Headline::looking() << false << OptionalPrimary() << false;

        // Denied access changes only the status here; headline, Review and main action are those
        // of two waiting files in Ask first. The folders are held in a hash, which has no fixed
        // order, so the status needs sorted names to be predictable.
        Inputs blocked = waiting(2, 2);
        blocked.watchedFolders = {desktop, downloads};
        blocked.unreadableFolders = {{desktop, FolderAccess::denied()}, {downloads, FolderAccess::denied()}};
        QTest::addRow("denied folders block, names sorted")
            << blocked << Status::blocked({u"Desktop"_s, u"Downloads"_s}) << Headline::waiting(2) << true
            << OptionalPrimary(Primary::tidy(2, false)) << true;
    }

    void headlineAndActions()
    {
        QFETCH(Inputs, inputs);
        QFETCH(Status, status);
        QFETCH(Headline, headline);
        QFETCH(bool, showsReview);
        QFETCH(OptionalPrimary, primary);
        QFETCH(bool, reviewIsDefault);

        const PopoverState state = PopoverState::of(inputs);
        QCOMPARE(state.status, status);
        QCOMPARE(state.headline, headline);
        QCOMPARE(state.showsReview, showsReview);
        QCOMPARE(state.primary, primary);
        // The default button is a method on the state, not a stored field, so it is checked
        // against the finished state.
        QCOMPARE(state.reviewIsDefault(), reviewIsDefault);
    }

    void chips_data()
    {
        QTest::addColumn<int>("waiting");
        QTest::addColumn<QList<GroupCount>>("groups");
        QTest::addColumn<QList<Chip>>("chips");
        QTest::addColumn<int>("moreFiles");

        // The counts are chosen to add up to 10, the number of waiting files in the first row.
        const GroupCount documents = group(u"Documents"_s, 5);
        const GroupCount images = group(u"Images"_s, 3);
        const GroupCount trash = group(u"Trash"_s, 2, true);
        // Two chips cover 5 + 3 = 8 of the 10 waiting files, which leaves 2 for moreFiles. The
        // trash group gets no chip but its files are still counted.
        QTest::addRow("the two biggest of three, the rest counted")
            << 10 << QList{documents, images, trash} << QList{Chip::of(documents), Chip::of(images)} << 2;
        // 5 + 2 covers all 7 files, so nothing is left over. The second chip must be equal to one
        // made from a group with isTrash set.
        QTest::addRow("a trash chip keeps its flag")
            << 7 << QList{documents, trash} << QList{Chip::of(documents), Chip::of(trash)} << 0;
        QTest::addRow("no groups: every file is more") << 10 << QList<GroupCount>() << QList<Chip>() << 10;
        // 6 waiting less 5 in the chip leaves 1, a file that belongs to no group.
        QTest::addRow("one group") << 6 << QList{documents} << QList{Chip::of(documents)} << 1;
        // 4 waiting less 5 + 3 in the chips would be -4, and the expected result is 0.
        QTest::addRow("groups counting more than wait: never negative")
            << 4 << QList{documents, images} << QList{Chip::of(documents), Chip::of(images)} << 0;
    }

    void chips()
    {
        QFETCH(int, waiting);
        QFETCH(QList<GroupCount>, groups);
        QFETCH(QList<Chip>, chips);
        QFETCH(int, moreFiles);

        // The leading :: is needed because the fetched int named waiting hides the helper function
        // of the same name.
        Inputs inputs = ::waiting(waiting, waiting);
        inputs.groupCounts = groups;
        const PopoverState state = PopoverState::of(inputs);
        QCOMPARE(state.chips, chips);
        QCOMPARE(state.moreFiles, moreFiles);
        // first() must not be called on an empty list, and the row without groups has no chips.
        if (!chips.isEmpty()) {
            QCOMPARE(state.chips.first().name, groups.first().name);
            QCOMPARE(state.chips.first().category, groups.first().category);
        }
    }

    // Chips still show before setup is complete.
    void chipsBeforeSetup()
    {
        // The setup headline hides the number of waiting files, but the chips do not depend on it:
        // one chip of 6 out of 10 leaves 4 more.
        Inputs inputs = waiting(10, 10);
        inputs.setupComplete = false;
        inputs.groupCounts = {group(u"Documents"_s, 6)};
        const PopoverState state = PopoverState::of(inputs);
        QCOMPARE(state.chips.size(), 1);
        QCOMPARE(state.moreFiles, 4);
    }

    void folders_data()
    {
        QTest::addColumn<QStringList>("watched");
        QTest::addColumn<AccessMap>("unreadable");
        QTest::addColumn<QStringList>("folderNames");
        QTest::addColumn<QStringList>("blockedFolders");

        // Downloads comes before Desktop as stored, so sorting the names would fail this row. Only
        // the blocked names are sorted.
        QTest::addRow("all readable, stored order")
            << QStringList{downloads, desktop} << AccessMap() << QStringList{u"Downloads"_s, u"Desktop"_s}
            << QStringList();
        // Only denied access blocks a folder. Desktop moves from the folder names to the blocked
        // ones, while the missing Archive stays a folder name and does not block.
        QTest::addRow("denied Desktop dropped, missing Archive kept")
            << QStringList{desktop, archive}
            << AccessMap{{desktop, FolderAccess::denied()}, {archive, FolderAccess::missing()}}
            << QStringList{u"Archive"_s} << QStringList{u"Desktop"_s};
        // An I/O error is neither denied nor missing; the folder keeps its name in the list and
        // the blocked list stays empty.
        QTest::addRow("an otherwise unreadable folder stays")
            << QStringList{downloads} << AccessMap{{downloads, FolderAccess::unreadable(u"I/O error"_s)}}
            << QStringList{u"Downloads"_s} << QStringList();
    }

    void folders()
    {
        QFETCH(QStringList, watched);
        // The alias is needed: written out, QHash<QString, FolderAccess> has a comma, which the
        // macro would take for the end of its first argument.
        QFETCH(AccessMap, unreadable);
        QFETCH(QStringList, folderNames);
        QFETCH(QStringList, blockedFolders);

        // Nothing is waiting here, so the result depends only on the watched folders and on the
        // access problems, which are keyed by full path.
        Inputs inputs = settled();
        inputs.watchedFolders = watched;
        inputs.unreadableFolders = unreadable;
        const PopoverState state = PopoverState::of(inputs);
        QCOMPARE(state.folderNames, folderNames);
        QCOMPARE(state.blockedFolders(), blockedFolders);
    }

    void strip_data()
    {
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("undone");
        QTest::addColumn<bool>("failure");
        QTest::addColumn<bool>("lastTidy");
        QTest::addColumn<OptionalStrip>("strip");

        // The numbers must match those that strip() puts into the inputs: 7 kept, 3 restored and 1
        // not restored, 2 failures.
        const Strip kept = Strip::keptInReview(7);
        const Strip undone = Strip::undone(3, 1);
        const Strip failed = Strip::failed(2);
        const Strip last = Strip::lastTidy(someLastTidy());
        // From here each row switches off the strongest remaining input, which proves the whole
        // order: kept, undone, failure, last tidy, nothing.
        QTest::addRow("the kept notice before everything") << true << true << true << true << OptionalStrip(kept);
        QTest::addRow("the undone notice before a failure") << false << true << true << true << OptionalStrip(undone);
        QTest::addRow("a failure before the last tidy") << false << false << true << true << OptionalStrip(failed);
        QTest::addRow("the last tidy") << false << false << false << true << OptionalStrip(last);
        QTest::addRow("nothing to say") << false << false << false << false << OptionalStrip();
    }

    void strip()
    {
        QFETCH(bool, kept);
        QFETCH(bool, undone);
        QFETCH(bool, failure);
        QFETCH(bool, lastTidy);
        QFETCH(OptionalStrip, strip);

        Inputs inputs = settled();
        // The random id does not disturb the comparison, because the expected strip is made from
        // the count alone.
        if (kept)
            inputs.keptNotice = PopoverKeptNotice{.id = QUuid::createUuid(), .count = 7};
        if (undone)
            inputs.undone = PopoverUndone{.id = QUuid::createUuid(), .restored = 3, .notRestored = 1};
        // The failure reason is filled in but the expected strip is built from the count 2 only.
        if (failure)
            inputs.failure = FailureSummary{.count = 2, .reason = FailureReason::of(FailureReason::Kind::fileBusy)};
        if (lastTidy)
            inputs.lastTidy = someLastTidy();
        QCOMPARE(PopoverState::of(inputs).strip, strip);
    }

    // The plain copies: moving, mode, enabled switch, the Trash question and the backlog count.
    void copiedInputs()
    {
        // Every value set below differs from what settled() gives, so a field that was not copied
        // would show.
        Inputs inputs = waiting(3, 3);
        const MoveConfirmation question = MoveConfirmation::trashInSelection({});
        inputs.moving = true;
        inputs.autoTidy = true;
        inputs.preferencesLoaded = false;
        inputs.confirmation = question;
        inputs.backlogCount = 7;
        const PopoverState state = PopoverState::of(inputs);
        QVERIFY(state.isMoving);
        QVERIFY(state.autoTidy);
        // The switch follows preferencesLoaded: it is off until the preferences are loaded, even
        // while files wait.
        QVERIFY(!state.isEnabled);
        QCOMPARE(state.confirmation, std::optional(question));
        QCOMPARE(state.backlogQuestion, std::optional(7));

        QVERIFY(PopoverState::of(settled()).isEnabled);
        // With no backlog count set there is no question, rather than a question about 0 files.
        QCOMPARE(PopoverState::of(settled()).backlogQuestion, std::nullopt);
    }

    void lastTidy_data()
    {
        QTest::addColumn<QList<HistoryEntry>>("entries");
        QTest::addColumn<OptionalTarget>("target");
        QTest::addColumn<OptionalLastTidy>("expected");

        // Five records: three moved, one trashed and one failed. The expected count is 3 + 1 = 4
        // because the failed one is left out, and the folders are Documents and Images, so 2.
        const HistoryEntry mixed = entry(tidiedAt,
                                         {moved(u"/d/a.pdf"_s, u"/d/Documents/a.pdf"_s),
                                          moved(u"/d/b.pdf"_s, u"/d/Documents/b.pdf"_s),
                                          moved(u"/d/c.png"_s, u"/d/Images/c.png"_s),
                                          trashed(u"/d/old.zip"_s, u"/home/u/.local/share/Trash/files/old.zip"_s),
                                          failed(u"/d/busy.pdf"_s)},
                                         HistoryKind::automatic);
        // No kind is passed, and the row below expects reviewed, so that is the default of
        // entry().
        const HistoryEntry trashOnly = entry(tidiedAt.addSecs(60),
                                             {trashed(u"/d/x.zip"_s, u"/t/x.zip"_s),
                                              trashed(u"/d/y.zip"_s, u"/t/y.zip"_s)});
        // 2 of 4 can be undone. For a tidy that is not merged, this value is expected back just as
        // the target gave it.
        const UndoAvailability some = UndoAvailability::some(2, 4);

        QTest::addRow("moved counts trashed, folders only moved files")
            << QList{mixed, trashOnly} << OptionalTarget(UndoTarget{mixed.id, some})
            << OptionalLastTidy(LastTidy{.moved = 4, .kind = HistoryKind::automatic, .date = tidiedAt,
                                         .folders = 2, .availability = some, .entryIDs = {mixed.id}});
        // The target picks the entry by id, not by its place in the list. Both files went to the
        // Trash, which does not count as a folder.
        QTest::addRow("a tidy that only trashed has no folders")
            << QList{mixed, trashOnly} << OptionalTarget(UndoTarget{trashOnly.id, UndoAvailability::all(2)})
            << OptionalLastTidy(LastTidy{.moved = 2, .kind = HistoryKind::reviewed, .date = trashOnly.date,
                                         .folders = 0, .availability = UndoAvailability::all(2),
                                         .entryIDs = {trashOnly.id}});
        // The history may have lost the entry that the target names. The result is then empty, and
        // the entry that remains is not used instead.
        QTest::addRow("a target no longer among the entries")
            << QList{trashOnly} << OptionalTarget(UndoTarget{mixed.id, some}) << OptionalLastTidy();
        QTest::addRow("no target") << QList{mixed} << OptionalTarget() << OptionalLastTidy();

        // Files dropped together may come of age a moment apart and be tidied in two
        // automatic tidies; their notification merged them, and so does the strip.
        const auto automaticAt = [](qint64 msAfter, const QString &name, const QString &folder) {
            // For example (5, "b.png", "Images") gives an automatic entry 5 ms after tidiedAt that
            // moved /d/b.png to /d/Images/b.png.
            return entry(tidiedAt.addMSecs(msAfter), {moved(u"/d/"_s + name, u"/d/"_s + folder + u'/' + name)},
                         HistoryKind::automatic);
        };
        const HistoryEntry first = automaticAt(0, u"a.pdf"_s, u"Documents"_s);
        const HistoryEntry moment = automaticAt(5, u"b.png"_s, u"Images"_s);
        // The target covers only its own single file, so the expected all(2) has to include the
        // file of the earlier tidy. The date is that of the newest tidy, and the ids run from
        // newest to oldest.
        QTest::addRow("automatic tidies a moment apart count as one")
            << QList{moment, first} << OptionalTarget(UndoTarget{moment.id, UndoAvailability::all(1)})
            << OptionalLastTidy(LastTidy{.moved = 2, .kind = HistoryKind::automatic, .date = moment.date,
                                         .folders = 2, .availability = UndoAvailability::all(2),
                                         .entryIDs = {moment.id, first.id}});
        const HistoryEntry fifty = automaticAt(50'000, u"c.pdf"_s, u"Documents"_s);
        const HistoryEntry hundred = automaticAt(100'000, u"d.pdf"_s, u"Documents"_s);
        // The gaps are 50 s each, although the first and last are 100 s apart, so the limit
        // applies between neighbours and not to the whole group. The target has 0 of 1 undoable
        // and the other two add 1 each, which makes 2 of 3.
        QTest::addRow("each less than a minute after the one before, in any order")
            << QList{first, hundred, fifty}
            << OptionalTarget(UndoTarget{hundred.id, UndoAvailability::some(0, 1)})
            << OptionalLastTidy(LastTidy{.moved = 3, .kind = HistoryKind::automatic, .date = hundred.date,
                                         .folders = 1, .availability = UndoAvailability::some(2, 3),
                                         .entryIDs = {hundred.id, fifty.id, first.id}});
        // Exactly 60 s after the first entry, which shows that the limit itself no longer merges.
        const HistoryEntry minute = automaticAt(60'000, u"e.pdf"_s, u"Documents"_s);
        QTest::addRow("a minute apart: on its own, as its notification was")
            << QList{minute, first} << OptionalTarget(UndoTarget{minute.id, UndoAvailability::all(1)})
            << OptionalLastTidy(LastTidy{.moved = 1, .kind = HistoryKind::automatic, .date = minute.date,
                                         .folders = 1, .availability = UndoAvailability::all(1),
                                         .entryIDs = {minute.id}});
        // A copy with the same id and date as first but with its only record restored. At 5 ms it
        // would otherwise have merged with moment.
        HistoryEntry putBack = first;
        putBack.records = {restored(putBack.records.constFirst(), tidiedAt.addSecs(1))};
        QTest::addRow("an earlier tidy already put back does not count")
            << QList{moment, putBack} << OptionalTarget(UndoTarget{moment.id, UndoAvailability::all(1)})
            << OptionalLastTidy(LastTidy{.moved = 1, .kind = HistoryKind::automatic, .date = moment.date,
                                         .folders = 1, .availability = UndoAvailability::all(1),
                                         .entryIDs = {moment.id}});
        // Only the kind differs from moment, so the time gap alone would allow merging; the kind
        // is what keeps it apart.
        HistoryEntry reviewed = moment;
        reviewed.kind = HistoryKind::reviewed;
        QTest::addRow("a reviewed tidy counts alone")
            << QList{reviewed, first} << OptionalTarget(UndoTarget{reviewed.id, UndoAvailability::all(1)})
            << OptionalLastTidy(LastTidy{.moved = 1, .kind = HistoryKind::reviewed, .date = reviewed.date,
                                         .folders = 1, .availability = UndoAvailability::all(1),
                                         .entryIDs = {reviewed.id}});
    }

    void lastTidy()
    {
        QFETCH(QList<HistoryEntry>, entries);
        QFETCH(OptionalTarget, target);
        QFETCH(OptionalLastTidy, expected);
        // Called directly, without Inputs, because finding and merging entries is a separate step
        // from choosing the strip.
        QCOMPARE(LastTidy::of(target, entries), expected);
    }

    void kindTexts()
    {
        using HK = Headline::Kind;
        // Turns each kind into text and back, so two kinds with the same text, or a text that
        // cannot be read back, would fail. A new kind has to be added to these lists by hand.
        for (const HK kind : {HK::count, HK::allTidy, HK::looking, HK::paused, HK::setup})
            QCOMPARE(enumFromString<PopoverState::Headline::Kind>(toString(kind)), std::optional(kind));
        using PK = Primary::Kind;
        for (const PK kind : {PK::tidy, PK::resumeWatching, PK::finishSetup})
            QCOMPARE(enumFromString<PopoverState::Primary::Kind>(toString(kind)), std::optional(kind));
        using SK = Strip::Kind;
        for (const SK kind : {SK::undone, SK::failed, SK::keptInReview, SK::lastTidy})
            QCOMPARE(enumFromString<PopoverState::Strip::Kind>(toString(kind)), std::optional(kind));
        // Reading is case-sensitive: the capital U makes this an unknown text, which gives an
        // empty result and not some default kind.
        QCOMPARE(enumFromString<PopoverState::Strip::Kind>(u"Undone"_s), std::nullopt);
    }
};

// The class has Q_OBJECT in a .cpp file, so the .moc file must be included after it for the
// meta-object code to be built.
ZIRU_TEST_MAIN(tst_PopoverState)
#include "tst_PopoverState.moc"
