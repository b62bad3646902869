import QtQuick
import "components"

// Covers the screen while a pairing runs: the number to type on the
// keyboard, a yes/no for a number to compare, or a PIN pad.
Rectangle {
    id: overlay

    property var pairing: ({ "stage": "idle", "name": "", "digits": "", "typed": -1, "suggestion": "" })
    readonly property string stage: pairing.stage
    property string pin: ""
    readonly property var pinKeys: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "\u232B", "0", "OK"]

    signal confirmAnswered(bool accept)
    signal pinEntered(string pin)
    signal cancelRequested

    visible: stage === "working" || stage === "passkey" || stage === "confirm" || stage === "pin"
    color: "white"

    onStageChanged: if (stage === "pin") pin = pairing.suggestion

    // Nothing below reacts while the overlay is up.
    MouseArea {
        anchors.fill: parent
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 120
        spacing: 40

        Text {
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: Texts.tr(qsTr("Pairing with %1")).arg(overlay.pairing.name)
            font.pixelSize: 44
            font.bold: true
        }

        Text {
            objectName: "overlayInstruction"
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 34
            text: ({
                    "working": Texts.tr(qsTr("Waiting for the keyboard\u2026")),
                    "passkey": Texts.tr(qsTr("Type this number on the keyboard, then press Enter:")),
                    "confirm": Texts.tr(qsTr("Does the keyboard show this number?")),
                    "pin": Texts.tr(qsTr("Choose a PIN, then type the same digits on the keyboard and press Enter."))
                })[overlay.stage] || ""
        }

        Text {
            objectName: "overlayDigits"
            textFormat: Text.PlainText
            visible: overlay.stage === "passkey" || overlay.stage === "confirm" || overlay.stage === "pin"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: overlay.stage === "pin" ? (overlay.pin === "" ? "\u2013" : overlay.pin) : overlay.pairing.digits
            font.pixelSize: 150
            font.bold: true
            font.letterSpacing: 16
        }

        // The keyboard reports each key typed, as desktop pairing dialogs show.
        Text {
            objectName: "overlayTyped"
            textFormat: Text.PlainText
            readonly property int typed: overlay.pairing.typed === undefined ? -1 : overlay.pairing.typed
            readonly property int count: overlay.pairing.digits.length
            visible: overlay.stage === "passkey" && typed >= 0
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 34
            text: typed < count ? Texts.tr(qsTr("%1 of %2 digits typed")).arg(typed).arg(count) : Texts.tr(qsTr("All digits typed: now press Enter"))
        }

        Row {
            visible: overlay.stage === "confirm"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 40

            ActionButton {
                objectName: "confirmYesButton"
                text: Texts.tr(qsTr("Yes, it matches"))
                onClicked: overlay.confirmAnswered(true)
            }

            ActionButton {
                objectName: "confirmNoButton"
                text: Texts.tr(qsTr("No"))
                onClicked: overlay.confirmAnswered(false)
            }
        }

        Grid {
            visible: overlay.stage === "pin"
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 3
            spacing: 16

            Repeater {
                model: overlay.pinKeys

                delegate: ActionButton {
                    required property string modelData

                    objectName: "pinKey" + modelData
                    width: 200
                    text: modelData
                }

                // Delegates see only their own key (Qt 6.4 has no bound
                // components); what they do to the PIN is wired here.
                onItemAdded: (index, item) => {
                    const key = overlay.pinKeys[index];
                    if (key === "OK") {
                        item.enabled = Qt.binding(() => overlay.pin !== "");
                        item.clicked.connect(() => overlay.pinEntered(overlay.pin));
                    } else if (key === "\u232B") {
                        item.clicked.connect(() => overlay.pin = overlay.pin.slice(0, -1));
                    } else {
                        item.enabled = Qt.binding(() => overlay.pin.length < 16);
                        item.clicked.connect(() => overlay.pin += key);
                    }
                }
            }
        }

        ActionButton {
            objectName: "cancelPairingButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Texts.tr(qsTr("Cancel"))
            onClicked: overlay.cancelRequested()
        }
    }
}
