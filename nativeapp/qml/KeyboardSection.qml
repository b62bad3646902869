import QtQuick
import "components"

// The keyboard: the saved one with its link, or a scan and the devices found.
Card {
    id: section

    property var keyboard: null
    property var devices: []
    property string busy: ""
    // The card's state and status, from the backend.
    property var card: ({ "state": "pending", "code": "", "args": [] })
    // The scan view while no keyboard is saved, or after "Pair new". Every
    // state message brings a new keyboard object: only another MAC resets it.
    readonly property string keyboardMac: keyboard ? keyboard.mac : ""
    property bool choosing: keyboardMac === ""

    signal scanRequested
    signal pairRequested(string mac)
    signal unpairRequested

    title: Texts.tr(qsTr("Keyboard"))
    status: card.state

    onKeyboardMacChanged: choosing = keyboardMac === ""

    // The saved keyboard.
    Column {
        visible: !section.choosing && section.keyboard !== null
        width: parent.width
        spacing: 12

        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: section.keyboard ? section.keyboard.name : ""
            elide: Text.ElideRight
            font.pixelSize: 38
            font.bold: true
        }

        Text {
            textFormat: Text.PlainText
            text: section.keyboard ? ((section.keyboard.connected ? Texts.tr(qsTr("Connected")) : Texts.tr(qsTr("Not connected"))) + "  \u2022  " + section.keyboard.mac) : ""
            font.pixelSize: 30
        }

        Row {
            spacing: 20

            ActionButton {
                objectName: "pairNewButton"
                text: Texts.tr(qsTr("Pair new"))
                enabled: section.busy === ""
                onClicked: section.choosing = true
            }

            ActionButton {
                objectName: "unpairButton"
                text: Texts.tr(qsTr("Unpair"))
                enabled: section.busy === ""
                onClicked: section.unpairRequested()
            }
        }
    }

    // Scanning and choosing.
    Column {
        visible: section.choosing
        width: parent.width
        spacing: 20

        Text {
            textFormat: Text.PlainText
            width: parent.width
            wrapMode: Text.WordWrap
            text: Texts.tr(qsTr("Switch the keyboard to pairing mode, then scan."))
            font.pixelSize: 30
        }

        Row {
            spacing: 20

            ActionButton {
                objectName: "scanButton"
                text: section.busy === "scan" ? Texts.tr(qsTr("Scanning\u2026")) : Texts.tr(qsTr("Scan"))
                enabled: section.busy === ""
                onClicked: section.scanRequested()
            }

            ActionButton {
                objectName: "backButton"
                visible: section.keyboard !== null
                text: Texts.tr(qsTr("Back"))
                enabled: section.busy === ""
                onClicked: section.choosing = false
            }
        }

        DeviceList {
            id: deviceList

            objectName: "deviceList"
            width: parent.width
            devices: section.devices
        }

        ActionButton {
            objectName: "pairButton"
            visible: section.devices.length > 0
            width: parent.width
            text: Texts.tr(qsTr("Pair selected"))
            enabled: section.busy === "" && deviceList.selectedMac !== ""
            onClicked: section.pairRequested(deviceList.selectedMac)
        }
    }

    Text {
        objectName: "keyboardMessage"
        textFormat: Text.PlainText
        visible: text !== ""
        width: parent.width
        wrapMode: Text.WordWrap
        text: Texts.status(section.card)
        font.pixelSize: 30
    }
}
