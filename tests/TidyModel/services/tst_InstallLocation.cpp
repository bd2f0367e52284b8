/*
 * Checks how a program's path is judged to be installed, temporary or elsewhere. initTestCase
 * builds a small tree of empty files and links under m_root once, and the path tests that follow
 * only read it, so a change to the tree can affect several rows. classify() turns the relative
 * names of a row into paths in that tree and passes the read-only flag in, so no read-only volume
 * is needed. The remaining tests work on plain path texts or on the running test program itself.
 */
#include "InstallLocation.h"

#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

class tst_InstallLocation : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;

    // An empty name means the root itself. QTemporaryDir::filePath wants a relative name and does
    // not clean it, so ".." reaches the code under test unchanged.
    [[nodiscard]] QString at(const QString &relative) const
    {
        return relative.isEmpty() ? m_root.path() : m_root.filePath(relative);
    }

    // Parent folders come first, since opening a file does not create them. The file stays empty
    // because only its path matters.
    void makeProgram(const QString &relative) const
    {
        QVERIFY(QDir().mkpath(QFileInfo(at(relative)).path()));
        QFile file(at(relative));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A small file system: system and user program folders, a build folder, a
        // sibling whose name starts like a program folder, and links across them.
        makeProgram(u"usr/bin/ziru"_s);
        makeProgram(u"home/.local/bin/tools/ziru"_s);
        makeProgram(u"home/src/ziru/build/ziru"_s);
        makeProgram(u"usrx/bin/ziru"_s);
        makeProgram(u"usr/AppTranslocation/X1/ziru"_s);
        // Differs from the folder above only in letter case; a file system that ignores case would
        // treat both as one folder.
        makeProgram(u"usr/apptranslocation/X1/ziru"_s);
        // QFile::link takes the existing target first and the new link second. One link leads out
        // of a program folder, one leads into it, and one stands for a whole folder.
        QVERIFY(QFile::link(at(u"home/src/ziru/build/ziru"_s), at(u"usr/bin/ziru-dev"_s)));
        QVERIFY(QFile::link(at(u"usr/bin/ziru"_s), at(u"home/src/ziru-link"_s)));
        QVERIFY(QFile::link(at(u"usr"_s), at(u"system"_s)));
    }

    void classify_data()
    {
        // Program and folders are relative to the temporary root; classify() makes them absolute.
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<InstallLocation>("expected");

        const QStringList folders{u"home/.local"_s, u"usr"_s};
        QTest::addRow("directly in the system folder") << u"usr/bin/ziru"_s << folders << false
                                                       << InstallLocation::applications;
        QTest::addRow("in a sub-folder of the user's folder")
            << u"home/.local/bin/tools/ziru"_s << folders << false << InstallLocation::applications;
        QTest::addRow("a build folder") << u"home/src/ziru/build/ziru"_s << folders << false
                                        << InstallLocation::elsewhere;
        // "usrx" starts with the text "usr", so comparing beginnings without the separator would
        // wrongly match.
        QTest::addRow("sibling whose name begins like a folder")
            << u"usrx/bin/ziru"_s << folders << false << InstallLocation::elsewhere;
        QTest::addRow("folder given with a trailing slash")
            << u"usr/bin/ziru"_s << QStringList{u"usr/"_s} << false << InstallLocation::applications;
        // Only what lies below a program folder counts as installed, so the folder's own path
        // gives elsewhere.
        QTest::addRow("the folder itself is not inside it")
            << u"usr"_s << folders << false << InstallLocation::elsewhere;
        QTest::addRow("no folders") << u"usr/bin/ziru"_s << QStringList() << false << InstallLocation::elsewhere;
        // The path is inside "usr", yet the result is temporary: this check goes before the one
        // for program folders.
        QTest::addRow("translocated inside a program folder")
            << u"usr/AppTranslocation/X1/ziru"_s << folders << false << InstallLocation::temporary;
        // The folder name must match in exact letter case; otherwise the ordinary rule for "usr"
        // applies.
        QTest::addRow("translocation in other letter case")
            << u"usr/apptranslocation/X1/ziru"_s << folders << false << InstallLocation::applications;
        // The read-only flag also outweighs a matching program folder.
        QTest::addRow("read-only volume inside a program folder")
            << u"usr/bin/ziru"_s << folders << true << InstallLocation::temporary;
        QTest::addRow("read-only volume elsewhere")
            << u"home/src/ziru/build/ziru"_s << folders << true << InstallLocation::temporary;
        // The link's target decides: usr/bin/ziru-dev leads to home/src/ziru/build/ziru, which is
        // in no program folder.
        QTest::addRow("link in a program folder to a build")
            << u"usr/bin/ziru-dev"_s << folders << false << InstallLocation::elsewhere;
        QTest::addRow("link elsewhere to an installed program")
            << u"home/src/ziru-link"_s << folders << false << InstallLocation::applications;
        // The folders are resolved like the program: "system" leads to "usr", which holds the
        // program.
        QTest::addRow("program folder given through a link")
            << u"usr/bin/ziru"_s << QStringList{u"system"_s} << false << InstallLocation::applications;
        // The two ".." steps undo "src" and "home", which leaves usr/bin/ziru.
        QTest::addRow("path with dot-dot is standardised")
            << u"home/src/../../usr/bin/ziru"_s << folders << false << InstallLocation::applications;
        QTest::addRow("program that does not exist yet")
            << u"usr/bin/ziru-next"_s << folders << false << InstallLocation::applications;
        // Neither the file nor "lib" exists. The existing part, "system", is still resolved, so
        // the path counts as usr/lib/ziru.
        QTest::addRow("missing program below a linked folder")
            << u"system/lib/ziru"_s << folders << false << InstallLocation::applications;
    }

    void classify()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, folders);
        QFETCH(bool, readOnly);
        QFETCH(InstallLocation, expected);

        QStringList absolute;
        for (const QString &folder : std::as_const(folders))
            absolute.append(at(folder));
        QCOMPARE(toString(InstallLocationPolicy::classify(at(program), absolute, readOnly)), toString(expected));
    }

    void normalizedResolvesLinksAsFarAsThePathExists()
    {
        // The temporary folder may itself be reached through a link, so the expected paths start
        // from its canonical form.
        const QString real = QFileInfo(at(u"usr"_s)).canonicalFilePath();
        QCOMPARE(InstallLocationPolicy::normalized(at(u"system/bin/ziru"_s)), real + u"/bin/ziru"_s);
        // "system" exists and resolves to "usr"; the missing rest, "none/deeper", is appended as
        // it is.
        QCOMPARE(InstallLocationPolicy::normalized(at(u"system/none/deeper"_s)), real + u"/none/deeper"_s);
        // The root has no parent to go up to and must come back as "/", not as an empty text.
        QCOMPARE(InstallLocationPolicy::normalized(u"/"_s), u"/"_s);
    }

    void applicationsFoldersUserFirst()
    {
        QCOMPARE(InstallLocationPolicy::applicationsFolders(u"/home/ana"_s),
                 (QStringList{u"/home/ana/.local"_s, u"/usr/local"_s, u"/usr"_s, u"/opt"_s}));
        QCOMPARE(toString(InstallLocationPolicy::classify(u"/home/ana/.local/bin/ziru"_s,
                                                          InstallLocationPolicy::applicationsFolders(u"/home/ana"_s),
                                                          false)),
                 toString(InstallLocation::applications));
        // "/optional" begins with the text "/opt" but is a different folder.
        QCOMPARE(toString(InstallLocationPolicy::classify(u"/optional/ziru"_s,
                                                          InstallLocationPolicy::applicationsFolders(u"/home/ana"_s),
                                                          false)),
                 toString(InstallLocation::elsewhere));
    }

    void appImageMount_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("temp");
        QTest::addColumn<bool>("mounted");

        QTest::addRow("AppImage mount") << u"/tmp/.mount_ZiruAbC123/usr/bin/ziru"_s << u"/tmp"_s << true;
        // A trailing slash on the temp folder must not hide the mount.
        QTest::addRow("temp folder given with slash") << u"/tmp/.mount_Ziru/ziru"_s << u"/tmp/"_s << true;
        QTest::addRow("other temp folder") << u"/var/tmp/.mount_Ziru/ziru"_s << u"/tmp"_s << false;
        QTest::addRow("a plain temp file") << u"/tmp/ziru"_s << u"/tmp"_s << false;
        // The ".mount_" folder has to lie directly below the temp folder; here "build" stands
        // between them.
        QTest::addRow("mount name deeper down") << u"/tmp/build/.mount_Ziru/ziru"_s << u"/tmp"_s << false;
    }

    void appImageMount()
    {
        QFETCH(QString, path);
        QFETCH(QString, temp);
        QFETCH(bool, mounted);

        // The test creates none of these paths; the decision rests on the two texts.
        QCOMPARE(InstallLocationPolicy::isAppImageMount(path, temp), mounted);
    }

    void writableTemporaryFolderIsNotReadOnly()
    {
        QVERIFY(!InstallLocationPolicy::isOnReadOnlyVolume(at(u"usr/bin/ziru"_s)));
        // Unreadable flag: passed as false.
        QVERIFY(!InstallLocationPolicy::isOnReadOnlyVolume(at(u"no/such/file"_s)));
    }

    void testProgramRunsFromABuildFolder()
    {
        const QString program = QCoreApplication::applicationFilePath();
        // current() judges the place where the tests run. Where that is a program folder or a
        // read-only volume, another answer would be right, so the test is skipped.
        for (const QString &folder : InstallLocationPolicy::applicationsFolders(QDir::homePath())) {
            if (program.startsWith(folder + u'/'))
                QSKIP("The tests were built inside a program folder");
        }
        if (InstallLocationPolicy::isOnReadOnlyVolume(program))
            QSKIP("The tests run from a read-only volume");
        QCOMPARE(toString(InstallLocationPolicy::current()), toString(InstallLocation::elsewhere));
    }

    void textsRoundTrip()
    {
        // Goes through the program's own list of locations, so a value added there is checked
        // without a change here.
        for (InstallLocation location : allInstallLocations())
            QCOMPARE(enumFromString<InstallLocation>(toString(location)), std::optional(location));
        QCOMPARE(enumFromString<InstallLocation>(u"Applications"_s), std::nullopt);
    }
};

ZIRU_TEST_MAIN(tst_InstallLocation)
#include "tst_InstallLocation.moc"
