/*
 * Checks the words of the history list: row titles and details, undo states and offers, day and
 * time headings, and a few short labels. Most cases are table rows whose expected strings are
 * exact, so a change of wording, separator or quote mark fails here. Days, zones and locales are
 * passed in as arguments, which keeps the date and time results the same whenever and wherever the
 * test runs. The sentences need the English setup of initTestCase, but only a core application
 * object is created.
 */
#include "TextsTestSetup.h"

#include "HistoryTexts.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class tst_HistoryTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpEnglishTexts(); }

    void rowTitle_data()
    {
        QTest::addColumn<HistoryKind>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("trashOnly");
        QTest::addColumn<QString>("expected");
        QTest::addRow("reviewed, one") << HistoryKind::reviewed << 1 << false << u"Moved 1 file"_s;
        QTest::addRow("reviewed, many") << HistoryKind::reviewed << 1200 << false << u"Moved 1,200 files"_s;
        QTest::addRow("automatic") << HistoryKind::automatic << 3 << false << u"Tidied 3 files automatically"_s;
        // The onboarding kind has no wording of its own in the title and shares "Moved" with
        // reviewed.
        QTest::addRow("onboarding reads as moved") << HistoryKind::onboarding << 2 << false << u"Moved 2 files"_s;
        // The Trash wording is decided before the kind: an automatic tidy of one file that went to
        // the Trash reads "Moved 1 file to the Trash", without "automatically".
        QTest::addRow("trash only wins over automatic")
            << HistoryKind::automatic << 1 << true << u"Moved 1 file to the Trash"_s;
    }

    void rowTitle()
    {
        QFETCH(HistoryKind, kind);
        QFETCH(int, count);
        QFETCH(bool, trashOnly);
        QFETCH(QString, expected);
        QCOMPARE(HistoryTexts::rowTitle(kind, count, trashOnly), expected);
    }

    void rowDetail_data()
    {
        QTest::addColumn<HistoryKind>("kind");
        QTest::addColumn<QList<HistorySource>>("sources");
        QTest::addColumn<QString>("expected");
        // Designated initializers must follow the order in which the fields are declared, so name
        // comes before count.
        const QList<HistorySource> one{{.name = u"Downloads"_s, .count = 4}};
        const QList<HistorySource> three{{.name = u"Desktop"_s, .count = 3},
                                         {.name = u"Downloads"_s, .count = 2},
                                         {.name = u"%1 Inbox"_s, .count = 1}};
        // A single source reads "All from" and its count of 4 is not shown. The approval note
        // belongs to the reviewed kind and is joined in front with a middle dot.
        QTest::addRow("reviewed, one folder") << HistoryKind::reviewed << one
                                              << u"You approved the move first · All from Downloads"_s;
        QTest::addRow("automatic, one folder") << HistoryKind::automatic << one << u"All from Downloads"_s;
        // With several sources each one gets its own count, in the order of the list. The marker
        // in "%1 Inbox" must stay as it is.
        QTest::addRow("onboarding, several folders")
            << HistoryKind::onboarding << three << u"3 from Desktop, 2 from Downloads, 1 from %1 Inbox"_s;
        // Without sources the note stands alone, with no dangling separator.
        QTest::addRow("reviewed, no folder") << HistoryKind::reviewed << QList<HistorySource>()
                                             << u"You approved the move first"_s;
        // Nothing is left to say here, so the detail is empty. QString compares a null and an
        // empty string as equal, so either one passes.
        QTest::addRow("automatic, no folder") << HistoryKind::automatic << QList<HistorySource>() << QString();
    }

    void rowDetail()
    {
        QFETCH(HistoryKind, kind);
        QFETCH(QList<HistorySource>, sources);
        QFETCH(QString, expected);
        // The narrow "and" list of English ICU data joins with commas only.
        QCOMPARE(HistoryTexts::rowDetail(kind, sources), expected);
    }

    void spokenLabel()
    {
        QCOMPARE(HistoryTexts::rowSpokenLabel(u"Moved 2 files"_s, u"9:41 AM"_s, u"All from Desktop"_s),
                 u"Moved 2 files at 9:41 AM, All from Desktop"_s);
        // An empty detail also drops the comma that would lead into it.
        QCOMPARE(HistoryTexts::rowSpokenLabel(u"Moved 2 files"_s, u"9:41 AM"_s, QString()), u"Moved 2 files at 9:41 AM"_s);
    }

    // State and offer are separate inputs with separate texts: the state tells what has been
    // undone, the offer what can still come back. They share a row only to save a second table.
    void stateAndUndo_data()
    {
        QTest::addColumn<HistoryState>("state");
        QTest::addColumn<UndoOffer>("offer");
        QTest::addColumn<QString>("stateText");
        QTest::addColumn<QString>("undoTitle");
        QTest::addColumn<QString>("undoHelp");
        // An active state has no text. A full offer keeps the plain "Undo" title, and its help
        // says "these 5 files", while a single file reads "Put 1 file back".
        QTest::addRow("active, all five") << HistoryState::active() << UndoOffer::all(5) << QString() << u"Undo"_s
                                          << u"Put these 5 files back"_s;
        QTest::addRow("active, one") << HistoryState::active() << UndoOffer::all(1) << QString() << u"Undo"_s
                                     << u"Put 1 file back"_s;
        // The help counts what is gone as total minus available: 5 - 3 = 2 files moved or deleted,
        // and the other 3 come back. The state's own 2 of 5 is only used in the state text.
        QTest::addRow("partly undone, 3 of 5 can come back")
            << HistoryState::partiallyUndone(2, 5) << UndoOffer::some(3, 5) << u"Undone 2 of 5"_s << u"Undo 3 of 5"_s
            << u"2 files were moved or deleted since. “Undo” puts the other 3 back."_s;
        // Here 5 - 4 = 1, so the sentence switches to "1 file was".
        QTest::addRow("one gone") << HistoryState::active() << UndoOffer::some(4, 5) << QString() << u"Undo 4 of 5"_s
                                  << u"1 file was moved or deleted since. “Undo” puts the other 4 back."_s;
        // The moment of undoing can be the current time because the state text does not show it.
        // With no offer the title stays "Undo" and the help is empty.
        QTest::addRow("undone, nothing left") << HistoryState::undone(QDateTime::currentDateTimeUtc())
                                              << UndoOffer::none() << u"Undone"_s << u"Undo"_s << QString();
    }

    void stateAndUndo()
    {
        QFETCH(HistoryState, state);
        QFETCH(UndoOffer, offer);
        QFETCH(QString, stateText);
        QFETCH(QString, undoTitle);
        QFETCH(QString, undoHelp);
        QCOMPARE(HistoryTexts::stateText(state), stateText);
        QCOMPARE(HistoryTexts::undoTitle(offer), undoTitle);
        QCOMPARE(HistoryTexts::undoHelp(offer), undoHelp);
    }

    void dayTitle_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("expected");
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        // Today is an argument and not read from the clock, so these rows do not age.
        QTest::addRow("today") << QDate(2026, 3, 29) << QDate(2026, 3, 29) << us << u"Today"_s;
        QTest::addRow("yesterday") << QDate(2026, 3, 28) << QDate(2026, 3, 29) << us << u"Yesterday"_s;
        // The day before January 1 lies in another year, so comparing day numbers within a year
        // would miss it.
        QTest::addRow("yesterday across a year") << QDate(2025, 12, 31) << QDate(2026, 1, 1) << us << u"Yesterday"_s;
        QTest::addRow("two days ago") << QDate(2026, 3, 27) << QDate(2026, 3, 29) << us << u"Friday, March 27"_s;
        // The order of day and month, the dot and the names come from the locale argument, not
        // from the English text setup.
        QTest::addRow("German order and words")
            << QDate(2026, 3, 27) << QDate(2026, 3, 29) << german << u"Freitag, 27. März"_s;
        // Only the same day and the day before get a word. A later day falls through to the
        // weekday and date.
        QTest::addRow("a day in the future is no today")
            << QDate(2026, 3, 30) << QDate(2026, 3, 29) << us << u"Monday, March 30"_s;
    }

    void dayTitle()
    {
        QFETCH(QDate, day);
        QFETCH(QDate, today);
        QFETCH(QLocale, locale);
        QFETCH(QString, expected);
        QCOMPARE(HistoryTexts::dayTitle(day, today, locale), expected);
    }

    // Times are read in the user's zone, also on the night the clocks change.
    void timeText_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("expected");
        // Berlin skips from 2:00 to 3:00 at 1:00 UTC on this date. At 0:30 UTC it is still one
        // hour ahead, which gives 1:30.
        QTest::addRow("before the change") << QDateTime(QDate(2026, 3, 29), QTime(0, 30), QTimeZone::utc())
                                           << QByteArray("Europe/Berlin") << u"1:30 AM"_s;
        // One hour later the offset is two hours, so 1:30 UTC reads 3:30. A fixed offset would
        // fail one of these two rows.
        QTest::addRow("after the change") << QDateTime(QDate(2026, 3, 29), QTime(1, 30), QTimeZone::utc())
                                          << QByteArray("Europe/Berlin") << u"3:30 AM"_s;
        // New York is already on summer time, four hours behind: 17:05 UTC is 13:05 there.
        QTest::addRow("another zone") << QDateTime(QDate(2026, 3, 29), QTime(17, 5), QTimeZone::utc())
                                      << QByteArray("America/New_York") << u"1:05 PM"_s;
    }

    void timeText()
    {
        QFETCH(QDateTime, date);
        QFETCH(QByteArray, zone);
        QFETCH(QString, expected);
        // ICU may put a narrow space before AM/PM.
        QString text = HistoryTexts::timeText(date, QTimeZone(zone), QLocale(QLocale::English, QLocale::UnitedStates));
        text.replace(QChar(0x202F), QLatin1Char(' '));
        QCOMPARE(text, expected);
    }

    void smallTexts()
    {
        QCOMPARE(HistoryTexts::categoryName(FileCategory::codeAndData), u"Code & Data"_s);
        QCOMPARE(HistoryTexts::mostCommonText(std::nullopt), u"None yet"_s);
        QCOMPARE(HistoryTexts::mostCommonText(FileCategory::screenshots), u"Screenshots"_s);
        QCOMPARE(HistoryTexts::fileStatus({.failed = true}), u"Couldn’t be moved"_s);
        // A failure is checked before a restore, so a file with both flags shows the failure.
        QCOMPARE(HistoryTexts::fileStatus({.isRestored = true, .failed = true}), u"Couldn’t be moved"_s);
        QCOMPARE(HistoryTexts::fileStatus({.isRestored = true}), u"Put back"_s);
        QCOMPARE(HistoryTexts::fileStatus({}), QString());
        QCOMPARE(HistoryTexts::hiddenDestinationsText(4), QString());
        // Four destinations fit without a remark. With six, the text counts the rest: 6 - 4 = 2.
        QCOMPARE(HistoryTexts::hiddenDestinationsText(6), u"+2"_s);
        QCOMPARE(HistoryTexts::showAllFilesTitle(21), u"Show All 21"_s);
        // The search text is quoted as typed: its outer spaces are not trimmed and its marker is
        // not filled.
        QCOMPARE(HistoryTexts::noResultsTitle(u"  %1 x "_s), u"No tidy has moved a file called “  %1 x ”."_s);
        QCOMPARE(HistoryTexts::emptyMessage(), u"When Ziru moves files, you’ll see them here, with a way to undo."_s);
    }
};

QTEST_GUILESS_MAIN(tst_HistoryTexts)
#include "tst_HistoryTexts.moc"
