/*
 * Tests the autostart entry from its text to a launch. The static DesktopEntry functions are
 * checked alone first: quoting one argument, building the Exec line and choosing the program to
 * start. LiveLoginItemService then writes, reads and removes the file in temporary folders, so the
 * user's own autostart folder is left alone. The last test hands the written file to
 * desktop-file-validate and gio, when they are installed, to see that other programs read it the
 * same way.
 */
#include "DesktopEntry.h"
#include "LiveLoginItemService.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <optional>

#include <unistd.h>

// The autostart entry: how the program's path is written into Exec, and the file that
// turns the login start on and off.
class TestLoginItem : public QObject
{
    Q_OBJECT

private:
    // Gives an empty array both for an empty file and for one that cannot be opened; where the
    // difference matters the tests ask QFile::exists.
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A failing QVERIFY leaves this helper but not the test that called it. The file is closed
    // when the function returns, so the contents can be read right after.
    static void write(const QString &path, const QByteArray &contents)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

private Q_SLOTS:
    void execArgument_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<std::optional<QString>>("written");
        using Written = std::optional<QString>;
        QTest::addRow("plain path unquoted") << u"/usr/bin/ziru"_qs << Written(u"/usr/bin/ziru"_qs);
        QTest::addRow("space quoted") << u"/opt/My Apps/ziru"_qs << Written(u"\"/opt/My Apps/ziru\""_qs);
        QTest::addRow("single quote quoted, not escaped") << u"/opt/it's/ziru"_qs << Written(u"\"/opt/it's/ziru\""_qs);
        // Two layers are at work. Quoting puts a backslash before the dollar, and the rules for
        // values in a desktop entry then double that backslash, so the file holds a\\$b. The C++
        // literal doubles them once more.
        QTest::addRow("dollar escaped, backslash doubled")
            << u"/opt/a$b/ziru"_qs << Written(u"\"/opt/a\\\\$b/ziru\""_qs);
        QTest::addRow("double quote escaped") << u"/opt/a\"b/ziru"_qs << Written(u"\"/opt/a\\\\\"b/ziru\""_qs);
        QTest::addRow("backquote escaped") << u"/opt/a`b/ziru"_qs << Written(u"\"/opt/a\\\\`b/ziru\""_qs);
        // One backslash becomes two by quoting and four by the value rules, which makes eight in
        // the literal.
        QTest::addRow("backslash escaped then doubled")
            << u"/opt/a\\b/ziru"_qs << Written(u"\"/opt/a\\\\\\\\b/ziru\""_qs);
        // A percent sign begins a field code in Exec, so a literal one is written twice. That
        // alone does not call for quotes.
        QTest::addRow("percent doubled, no quotes") << u"/opt/100%/ziru"_qs << Written(u"/opt/100%%/ziru"_qs);
        QTest::addRow("percent inside quotes doubled") << u"/opt/a b%u"_qs << Written(u"\"/opt/a b%%u\""_qs);
        // The tab gets a single backslash, since \t is the value layer's own escape and is not
        // doubled again.
        QTest::addRow("tab quoted, written as \\t") << u"/opt/a\tb"_qs << Written(u"\"/opt/a\\tb\""_qs);
        QTest::addRow("semicolon and hash quoted") << u"/opt/a;b#c"_qs << Written(u"\"/opt/a;b#c\""_qs);
        // Without the quotes an empty argument would vanish from the line and those after it would
        // move up.
        QTest::addRow("empty argument quoted") << QString() << Written(u"\"\""_qs);
        // The empty optional means the argument is refused as a whole; the line break is neither
        // dropped nor replaced.
        QTest::addRow("newline refused") << u"/opt/a\nb/ziru"_qs << Written();
        QTest::addRow("carriage return refused") << u"/opt/a\rb/ziru"_qs << Written();
    }

    void execArgument()
    {
        QFETCH(QString, argument);
        QFETCH(std::optional<QString>, written);
        QCOMPARE(DesktopEntry::execArgument(argument), written);
    }

    void execLineNeedsAnAbsoluteProgram()
    {
        QCOMPARE(DesktopEntry::execLine(u"/usr/bin/ziru"_qs, {u"--background"_qs}), u"/usr/bin/ziru --background"_qs);
        QCOMPARE(DesktopEntry::execLine(u"ziru"_qs, {u"--background"_qs}), std::nullopt);
        // The refusal of one argument carries through: no line is built when the program's path
        // cannot be written.
        QCOMPARE(DesktopEntry::execLine(u"/opt/a\nb"_qs, {}), std::nullopt);
    }

    void launchProgram_data()
    {
        QTest::addColumn<QString>("running");
        QTest::addColumn<QString>("appImage");
        QTest::addColumn<QString>("expected");
        QTest::addRow("installed program") << u"/usr/bin/ziru"_qs << QString() << u"/usr/bin/ziru"_qs;
        // An AppImage's mount folder is gone once the program ends, so an entry pointing into it
        // would start nothing at the next login. The AppImage file itself stays.
        QTest::addRow("AppImage mount gives the AppImage")
            << u"/tmp/.mount_ZiruAB12/usr/bin/ziru"_qs << u"/home/u/Apps/Ziru.AppImage"_qs
            << u"/home/u/Apps/Ziru.AppImage"_qs;
        // The variable can be inherited from another AppImage that started this program, so it
        // counts just when the running path lies in a mount.
        QTest::addRow("APPIMAGE ignored outside a mount")
            << u"/usr/bin/ziru"_qs << u"/home/u/Apps/Ziru.AppImage"_qs << u"/usr/bin/ziru"_qs;
        QTest::addRow("relative APPIMAGE ignored")
            << u"/tmp/.mount_ZiruAB12/usr/bin/ziru"_qs << u"Ziru.AppImage"_qs << u"/tmp/.mount_ZiruAB12/usr/bin/ziru"_qs;
    }

    void launchProgram()
    {
        QFETCH(QString, running);
        QFETCH(QString, appImage);
        QFETCH(QString, expected);
        QCOMPARE(DesktopEntry::launchProgram(running, appImage, u"/tmp"_qs), expected);
    }

    void enableDisableAndStatus()
    {
        QTemporaryDir dir;
        // Neither level of this folder exists yet, so turning the entry on has to create both.
        const QString folder = dir.path() + u"/config/autostart"_qs;
        LiveLoginItemService service(folder, u"/usr/bin/ziru"_qs, {});
        QCOMPARE(service.filePath(), folder + u"/app.larkspan.ziru.desktop"_qs);
        QCOMPARE(toString(service.status()), toString(LoginItemStatus::disabled));

        // An empty optional is success; a value would be the error.
        QCOMPARE(service.setEnabled(true), std::nullopt);
        QCOMPARE(toString(service.status()), toString(LoginItemStatus::enabled));
        const QByteArray contents = read(service.filePath());
        QVERIFY(contents.startsWith("[Desktop Entry]\n"));
        QVERIFY(contents.contains("\nExec=/usr/bin/ziru --background\n"));
        QVERIFY(!contents.contains("Hidden"));

        // Turning it off deletes the file and does not write Hidden=true into it.
        QCOMPARE(service.setEnabled(false), std::nullopt);
        QVERIFY(!QFile::exists(service.filePath()));
        QCOMPARE(toString(service.status()), toString(LoginItemStatus::disabled));
        // Disabling what is already off is no error.
        QCOMPARE(service.setEnabled(false), std::nullopt);
    }

    void hiddenEntries_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<LoginItemStatus>("status");
        QTest::addRow("Hidden=true turns it off")
            << QByteArray("[Desktop Entry]\nType=Application\nExec=ziru\nHidden=true\n") << LoginItemStatus::disabled;
        QTest::addRow("Hidden=true with spaces")
            << QByteArray("[Desktop Entry]\nHidden = true\n") << LoginItemStatus::disabled;
        QTest::addRow("Hidden=false leaves it on")
            << QByteArray("[Desktop Entry]\nExec=ziru\nHidden=false\n") << LoginItemStatus::enabled;
        // The key counts in the main group alone. A reader that searched the whole file for it
        // would report disabled here.
        QTest::addRow("Hidden in an action group does not count")
            << QByteArray("[Desktop Entry]\nExec=ziru\n[Desktop Action x]\nHidden=true\n") << LoginItemStatus::enabled;
        // Presence is what turns the entry on, so a file with no keys at all is still enabled.
        QTest::addRow("empty file still present") << QByteArray() << LoginItemStatus::enabled;
    }

    void hiddenEntries()
    {
        QFETCH(QByteArray, contents);
        QFETCH(LoginItemStatus, status);
        QTemporaryDir dir;
        LiveLoginItemService service(dir.path(), u"/usr/bin/ziru"_qs, {});
        write(service.filePath(), contents);
        QCOMPARE(toString(service.status()), toString(status));
        // Turning it on again writes our own entry over the hidden one.
        QCOMPARE(service.setEnabled(true), std::nullopt);
        QCOMPARE(toString(service.status()), toString(LoginItemStatus::enabled));
    }

    void writesAtomically()
    {
        QTemporaryDir dir;
        LiveLoginItemService service(dir.path(), u"/usr/bin/ziru"_qs, {});
        write(service.filePath(), "[Desktop Entry]\nExec=old\nHidden=true\n");
        // A second name for the old file: a write in place would change what it shows.
        const QString oldLink = dir.path() + u"/old-link"_qs;
        // Both names now lead to the same file on disk. Renaming a new file over one name leaves
        // the other with the old contents, while writing in place would show through both.
        QCOMPARE(::link(QFile::encodeName(service.filePath()).constData(), QFile::encodeName(oldLink).constData()), 0);
        QCOMPARE(service.setEnabled(true), std::nullopt);
        QVERIFY(read(service.filePath()).contains("Exec=/usr/bin/ziru --background"));
        // The new entry is a new file put in place whole; the old one was never rewritten.
        QCOMPARE(read(oldLink), QByteArray("[Desktop Entry]\nExec=old\nHidden=true\n"));
        // The entry and the link make two. A temporary file left behind would be a third, and
        // hidden files are listed so that one starting with a dot is counted too.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    void refusesAProgramPathItCannotWrite()
    {
        QTemporaryDir dir;
        // Written as it is, the line break would end Exec and turn the rest of the path into a key
        // of its own.
        LiveLoginItemService service(dir.path(), u"/opt/evil\nX-Other=1/ziru"_qs, {});
        QVERIFY(service.setEnabled(true).has_value());
        QVERIFY(!QFile::exists(service.filePath()));
        QCOMPARE(toString(service.status()), toString(LoginItemStatus::disabled));
    }

    void settingsOpenTheAutostartFolder()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + u"/autostart"_qs;
        QStringList shown;
        LiveLoginItemService service(folder, u"/usr/bin/ziru"_qs, [&](const QString &path) { shown << path; });
        service.openSystemSettings();
        QCOMPARE(shown, QStringList{folder});
        // The folder did not exist before the call. It has to be created, or there would be
        // nothing for the callback to show.
        QVERIFY(QFileInfo(folder).isDir());
    }

    void validatesAndLaunchesWithTheExactProgram()
    {
        const QString validate = QStandardPaths::findExecutable(u"desktop-file-validate"_qs);
        if (validate.isEmpty())
            QSKIP("desktop-file-validate is not installed (scripts/setup.sh installs it)");
        QTemporaryDir dir;
        // Every character that needs quoting or escaping, in a folder of its own. No `%`:
        // GLib looks for the program under its escaped name (%%) and then finds none.
        const QString programFolder = dir.path() + u"/My $HOME \"quoted\" `cmd` back\\slash it's; #1 (a|b)"_qs;
        QVERIFY(QDir().mkpath(programFolder));
        const QString program = programFolder + u"/ziru"_qs;
        const QString output = dir.path() + u"/argv.txt"_qs;
        // The script writes its own path and then its arguments, one to a line, into the file
        // named by ZIRU_ARGV_OUT. That makes visible what came through the quoting.
        write(program, "#!/bin/sh\nfor a in \"$0\" \"$@\"; do printf '%s\\n' \"$a\"; done > \"$ZIRU_ARGV_OUT\"\n");
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        LiveLoginItemService service(dir.path() + u"/autostart"_qs, program, {});
        QCOMPARE(service.setEnabled(true), std::nullopt);

        QProcess validating;
        validating.start(validate, {service.filePath()});
        QVERIFY(validating.waitForFinished());
        QVERIFY2(validating.exitCode() == 0, validating.readAllStandardOutput().constData());

        const QString gio = QStandardPaths::findExecutable(u"gio"_qs);
        // The validation above has already run by now, so skipping here gives up the launch part
        // alone.
        if (gio.isEmpty())
            QSKIP("gio is not installed: the launch itself is not checked");
        QProcess launching;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"ZIRU_ARGV_OUT"_qs, output);
        launching.setProcessEnvironment(environment);
        launching.start(gio, {u"launch"_qs, service.filePath()});
        QVERIFY(launching.waitForFinished());
        // gio may finish before the program it launched has written anything, and the shell
        // creates the file before the first line is in it. Hence the wait for a line end, not just
        // for the file.
        QTRY_VERIFY(QFile::exists(output) && read(output).endsWith('\n'));
        // Tried repeatedly as well, because the file ends in a line break already after the first
        // of its two lines.
        QTRY_COMPARE(QString::fromUtf8(read(output)), program + u"\n--background\n"_qs);
    }
};

ZIRU_TEST_MAIN(TestLoginItem)
#include "tst_LoginItem.moc"
