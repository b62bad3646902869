import QtQuick

// A large touch target (110 px, over 10 mm on the Move): black on white,
// inverted when checked, a thin grey frame when it cannot be used.
Rectangle {
    id: button

    property alias text: label.text
    property bool checked: false
    property int fontSize: 34

    signal clicked

    implicitWidth: Math.max(220, label.implicitWidth + 64)
    implicitHeight: 110
    radius: 12
    color: checked ? "black" : "white"
    border.color: enabled ? "black" : "#888888"
    border.width: enabled ? 4 : 2

    Text {
        id: label
        textFormat: Text.PlainText

        anchors.centerIn: parent
        width: parent.width - 24
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        font.pixelSize: button.fontSize
        font.bold: button.checked
        color: button.checked ? "white" : (button.enabled ? "black" : "#666666")
    }

    MouseArea {
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
