// An assistive technology's "press" runs a control's click, as a pointer click does.
#include "EngineSetup.h"
#include "TestEnvironment.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

// The design module is a static plugin; this reference keeps it in the test binary so that the
// import in make() can be resolved.
Q_IMPORT_QML_PLUGIN(Ziru_DesignPlugin)

namespace {

// One design control made from its QML, shown in a window of its own.
struct Shown
{
    // Members are destroyed in reverse order, so the control goes before the window that shows it
    // and the engine that made it.
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> control;
    QString error;

    // Takes the QML of one object without imports, which are put in front here. On false, `error`
    // holds the component's messages and no window has been shown.
    bool make(const QByteArray &qml)
    {
        EngineSetup::prepare(engine);
        window.resize(300, 100);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Ziru.Design\n" + qml, QUrl());
        control.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!control) {
            // Copied out because the component ends with this call.
            error = component.errorString();
            return false;
        }
        // Sets only the visual parent, which puts the item in the window's scene; the unique_ptr
        // stays its owner.
        control->setParentItem(window.contentItem());
        window.show();
        return true;
    }
};

} // namespace

// Both tests build a fresh Shown for every row, so focus, the click count and the disabled state
// never carry over.
class tst_AccessiblePress : public QObject
{
    Q_OBJECT

private slots:
    // Pairs each control with the accessible name it must report; some rows set a symbol or a
    // shortcut as well, to show that these stay out of the name.
    void pressActsLikeAClick_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<QString>("name");
        QTest::addRow("pill button") << QByteArray("PillButton { text: 'Move 3 Files' }") << "Move 3 Files";
        QTest::addRow("pill button with only a symbol")
            << QByteArray("PillButton { symbol: 'plus'; Accessible.name: 'Add Folder' }") << "Add Folder";
        QTest::addRow("text link") << QByteArray("TextLinkButton { text: 'Show in History' }") << "Show in History";
        QTest::addRow("icon button reads its title, not its symbol")
            << QByteArray("IconButton { symbol: 'xmark'; title: 'Dismiss' }") << "Dismiss";
        QTest::addRow("suggestion dismiss button")
            << QByteArray("SuggestionDismissButton { title: 'Dismiss suggestion' }") << "Dismiss suggestion";
        QTest::addRow("pop-up menu, named by what it chooses")
            << QByteArray("PopUpMenu { accessibilityTitle: 'Organise files by'; value: 'Rules' }") << "Organise files by";
        QTest::addRow("menu entry, named by its title without the shortcut")
            << QByteArray("PlainMenuItem { text: 'Duplicate'; shortcut: 'Ctrl+D' }") << "Duplicate";
        // The expected name joins token and noun with a comma: pdf and file type give "pdf, file
        // type".
        QTest::addRow("token chip, named by token and noun")
            << QByteArray("TokenChip { token: 'pdf'; noun: 'file type' }") << "pdf, file type";
    }

    void pressActsLikeAClick()
    {
        QFETCH(QByteArray, qml);
        QFETCH(QString, name);
        Shown shown;
        QVERIFY2(shown.make(qml), qPrintable(shown.error));
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        QQuickItem *const control = shown.control.get();

        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QAccessibleActionInterface *actions = accessible->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

        // The string form finds the signal by name at run time; QQuickItem itself declares no
        // clicked.
        QSignalSpy clicked(control, SIGNAL(clicked()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicked.count(), 1);

        // A disabled control ignores the press, as it ignores the pointer.
        control->setEnabled(false);
        actions->doAction(QAccessibleActionInterface::pressAction());
        // The count is kept from before, so 1 still means that this second press added nothing.
        QCOMPARE(clicked.count(), 1);
    }

    // Qt's buttons answer Space alone; ours answer Return and Enter too, and leave a
    // modified Return to the screen's shortcuts.
    void returnPressesTheFocusedButton_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addRow("pill button") << QByteArray("PillButton { text: 'Move 3 Files' }");
        QTest::addRow("text link") << QByteArray("TextLinkButton { text: 'Show in History' }");
        QTest::addRow("icon button") << QByteArray("IconButton { symbol: 'xmark'; title: 'Dismiss' }");
        QTest::addRow("suggestion dismiss button") << QByteArray("SuggestionDismissButton { title: 'Dismiss' }");
        QTest::addRow("pop-up menu") << QByteArray("PopUpMenu { accessibilityTitle: 'Organise files by'; value: 'Rules' }");
    }

    // The spy is never cleared, so the expected counts run on: Return gives 1, Enter 2, and both
    // Ctrl+Return and a Return while disabled leave it at 2.
    void returnPressesTheFocusedButton()
    {
        QFETCH(QByteArray, qml);
        Shown shown;
        QVERIFY2(shown.make(qml), qPrintable(shown.error));
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        QQuickItem *const control = shown.control.get();
        QQuickWindow &window = shown.window;
        control->forceActiveFocus(Qt::TabFocusReason);
        // Key events go to the window's focus item, so without focus the counts below would say
        // nothing about the control.
        QVERIFY(control->hasActiveFocus());

        QSignalSpy clicked(control, SIGNAL(clicked()));
        // A pop-up menu's press opens its menu, which takes the keys: closed again each time.
        const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::keyClick(&window, key, modifiers);
            // Controls without a menu property yield null here and skip the close.
            if (auto *menu = control->property("menu").value<QObject *>())
                QMetaObject::invokeMethod(menu, "close");
            control->forceActiveFocus(Qt::TabFocusReason);
        };
        press(Qt::Key_Return);
        QCOMPARE(clicked.count(), 1);
        // The keypad's Enter arrives with KeypadModifier, which must not make it count as a
        // modified key.
        press(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(clicked.count(), 2);
        press(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(clicked.count(), 2);

        control->setEnabled(false);
        press(Qt::Key_Return);
        QCOMPARE(clicked.count(), 2);
    }
};

ZIRU_GUI_TEST_MAIN(tst_AccessiblePress)

#include "tst_AccessiblePress.moc"
