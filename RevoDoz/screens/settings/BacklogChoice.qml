pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Texts

// What to do on Save with the files already waiting: leave them in Review (the
// default) or tidy them. The count only chooses the one-file wording of the options.
Item {
    id: root

    property int count
    property int answer: BacklogAnswers.BacklogAnswer.onlyNewFiles

    signal chosen(int answer)

    width: parent ? parent.width : implicitWidth
    implicitHeight: column.implicitHeight + 12

    Column {
        id: column
        x: 40
        width: root.width - 40
        spacing: 8

        PlainText {
            objectName: "waitingLine"
            width: parent.width
            text: BacklogTexts.laterPromptWaitingLine(root.count)
            textStyle: Theme.Meta
        }
        Column {
            objectName: "backlogOptions"
            spacing: 4
            Accessible.role: Accessible.Grouping
            Accessible.name: BacklogTexts.laterPromptChoiceLabel(root.count)

            Repeater {
                model: [
                    { value: BacklogAnswers.BacklogAnswer.onlyNewFiles, title: BacklogTexts.leaveInReviewOptionTitle(root.count) },
                    { value: BacklogAnswers.BacklogAnswer.tidyNow, title: BacklogTexts.tidyWhenSavedOptionTitle(root.count) }
                ]

                delegate: RadioButton {
                    id: option

                    required property var modelData

                    objectName: "backlogOption"
                    text: option.modelData.title
                    checked: root.answer === option.modelData.value
                    padding: 0
                    spacing: 8
                    onClicked: {
                        root.chosen(option.modelData.value);
                        option.checked = Qt.binding(() => root.answer === option.modelData.value);
                    }
                    indicator: Rectangle {
                        x: 0
                        y: (option.height - height) / 2
                        width: 16
                        height: 16
                        radius: 8
                        color: option.checked ? Theme.accentColor : Theme.raised
                        border.width: option.checked ? 0 : 1
                        border.color: Theme.hairlineStrong

                        Rectangle {
                            anchors.centerIn: parent
                            visible: option.checked
                            width: 6
                            height: 6
                            radius: 3
                            color: Theme.white
                        }
                        FocusRing {
                            target: parent
                            shown: option.visualFocus
                            outset: 2
                            radius: 10
                        }
                    }
                    contentItem: PlainText {
                        leftPadding: 24
                        text: option.text
                        verticalAlignment: Text.AlignVCenter
                        Accessible.ignored: true
                    }
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: option.text
                    Accessible.checkable: true
                    Accessible.checked: option.checked
                    Accessible.onPressAction: option.clicked()
                    Accessible.onToggleAction: option.clicked()
                }
            }
        }
        PlainText {
            width: parent.width
            text: BacklogTexts.laterPromptFootnote()
            textStyle: Theme.Meta
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
        }
    }
}
