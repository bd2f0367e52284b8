#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QtTest>

// Points HOME and the XDG folders at a fresh temporary folder for the whole test
// process, so that no test can touch the real home folder.
class TestEnvironment
{
public:
    TestEnvironment();

    [[nodiscard]] QString home() const { return m_root.path() + QStringLiteral("/home"); }
    [[nodiscard]] QString dataHome() const { return home() + QStringLiteral("/.local/share"); }
    [[nodiscard]] QString configHome() const { return home() + QStringLiteral("/.config"); }

private:
    QTemporaryDir m_root;
};

// QTEST_GUILESS_MAIN with the isolated environment set up before anything else.
#define ZIRU_TEST_MAIN(TestObject)                                    \
    int main(int argc, char *argv[])                                  \
    {                                                                 \
        TestEnvironment environment;                                  \
        QCoreApplication app(argc, argv);                             \
        app.setAttribute(Qt::AA_Use96Dpi, true);                      \
        QTEST_SET_MAIN_SOURCE_PATH                                    \
        TestObject tc;                                                \
        return QTest::qExec(&tc, argc, argv);                         \
    }

// The same with a QGuiApplication, for tests of fonts, images and scenes.
#define ZIRU_GUI_TEST_MAIN(TestObject)                                \
    int main(int argc, char *argv[])                                  \
    {                                                                 \
        TestEnvironment environment;                                  \
        QGuiApplication app(argc, argv);                              \
        QTEST_SET_MAIN_SOURCE_PATH                                    \
        TestObject tc;                                                \
        return QTest::qExec(&tc, argc, argv);                         \
    }
