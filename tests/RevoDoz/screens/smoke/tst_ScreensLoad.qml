import QtQuick
import QtTest

TestCase {
    name: "ScreensLoad"

    function test_loads_data() {
        return [
            { tag: "PopupView", source: "popup/PopupView.qml" },
            { tag: "MainWindow", source: "shell/MainWindow.qml" },
            { tag: "OnboardingWindow", source: "onboarding/OnboardingWindow.qml" },
            { tag: "OptionalSettingsWindow", source: "settings/OptionalSettingsWindow.qml" },
        ]
    }

    function test_loads(data) {
        const component = Qt.createComponent("qrc:/qt/qml/Ziru/Screens/" + data.source)
        verify(component.status === Component.Ready, component.errorString())
    }
}
