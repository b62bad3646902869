import QtQuick
import "components"

// The reconnect service: brings the keyboard back at every start.
Card {
    id: section

    property bool enabledOnTablet: false
    property string busy: ""
    // The card's state and status, from the backend.
    property var card: ({ "state": "pending", "code": "", "args": [] })

    signal toggleRequested(bool enable)

    title: Texts.tr(qsTr("Reconnect service"))
    status: card.state

    Text {
        textFormat: Text.PlainText
        width: parent.width
        wrapMode: Text.WordWrap
        text: section.enabledOnTablet ? Texts.tr(qsTr("On: the keyboard reconnects by itself after every restart. Turning it off also puts back the US keyboard table.")) : Texts.tr(qsTr("Off: the keyboard is not reconnected after a restart."))
        font.pixelSize: 30
    }

    ActionButton {
        objectName: "serviceButton"
        text: section.busy === "service" ? Texts.tr(qsTr("Working\u2026")) : (section.enabledOnTablet ? Texts.tr(qsTr("Turn off")) : Texts.tr(qsTr("Turn on")))
        enabled: section.busy === ""
        onClicked: section.toggleRequested(!section.enabledOnTablet)
    }

    Text {
        objectName: "serviceMessage"
        textFormat: Text.PlainText
        visible: text !== ""
        width: parent.width
        wrapMode: Text.WordWrap
        text: Texts.status(section.card)
        font.pixelSize: 30
    }
}
