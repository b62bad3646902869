import QtQuick
import "."

// A card's state as a shape and a word, so it reads without colour:
// an empty ring (not set up), a ring with a dot (working), a filled disc
// with a tick (done), a filled disc with "!" (error).
Row {
    id: dot

    property string status: "pending"   // "pending", "running", "done" or "error"
    readonly property bool filled: status === "done" || status === "error"

    spacing: 14

    Rectangle {
        width: 44
        height: 44
        radius: 22
        color: dot.filled ? "black" : "white"
        border.color: "black"
        border.width: 4
        anchors.verticalCenter: parent.verticalCenter

        Rectangle {
            visible: dot.status === "running"
            width: 16
            height: 16
            radius: 8
            color: "black"
            anchors.centerIn: parent
        }

        Text {
            textFormat: Text.PlainText
            visible: dot.filled
            anchors.centerIn: parent
            text: dot.status === "done" ? "\u2713" : "!"
            color: "white"
            font.pixelSize: 30
            font.bold: true
        }
    }

    Text {
        textFormat: Text.PlainText
        anchors.verticalCenter: parent.verticalCenter
        text: ({ "pending": Texts.tr(qsTr("Not set up")), "running": Texts.tr(qsTr("Working\u2026")), "done": Texts.tr(qsTr("Ready")), "error": Texts.tr(qsTr("Problem")) })[dot.status] || ""
        font.pixelSize: 28
        color: "black"
    }
}
