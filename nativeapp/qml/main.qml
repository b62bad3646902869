import QtQuick
import net.asivery.AppLoad 1.0
import "components"

// KeyFerry on the Move: the keyboard, the reconnect service and the keyboard
// language. Everything the screen shows comes from the backend's state
// message; every button sends one request and waits for the next state.
Rectangle {
    id: root

    // Requests to the backend, then its replies.
    // BEGIN MESSAGES: made from backend/protocol.py by tests/nativeapp/update_contract.py
    readonly property int msgHello: 1
    readonly property int msgScan: 2
    readonly property int msgPair: 3
    readonly property int msgConfirm: 4
    readonly property int msgPin: 5
    readonly property int msgCancelPair: 6
    readonly property int msgUnpair: 7
    readonly property int msgService: 8
    readonly property int msgLayout: 9
    readonly property int msgState: 100
    readonly property int msgError: 101
    readonly property int msgKeyCaps: 102
    readonly property int msgTexts: 103
    // END MESSAGES

    property var appState: ({
            "keyboard": null,
            "devices": [],
            "busy": "starting",
            "pairing": { "stage": "idle", "name": "", "digits": "", "suggestion": "" },
            "serviceEnabled": false,
            "layout": "us",
            "layoutActive": true,
            "layouts": [],
            // Each card's state ("pending", "running", "done", "error") and status.
            "cards": {
                "keyboard": { "state": "pending", "code": "", "args": [] },
                "service": { "state": "pending", "code": "", "args": [] },
                "layout": { "state": "done", "code": "", "args": [] }
            }
        })
    // What the pictures of the layouts show: the ISO rows, each layout's caps.
    property var keyCaps: ({ "rows": [], "layouts": {} })
    property bool connected: false
    // The last request the backend refused: a status.
    property var refusal: null
    property string chosenLayout: ""

    signal close

    function unloading() {
        // The backend keeps running; the next window asks it for the state.
    }

    function request(type, payload) {
        backend.sendMessage(type, JSON.stringify(payload || {}));
    }

    function receive(type, contents) {
        let message;
        try {
            message = JSON.parse(contents);
        } catch (e) {
            return;
        }
        if (type === msgState) {
            appState = message;
            connected = true;
            refusal = null;
        } else if (type === msgError) {
            refusal = message;
        } else if (type === msgKeyCaps) {
            keyCaps = message;
        } else if (type === msgTexts) {
            Texts.texts = message.texts || {};
        }
    }

    // The layout file names a layout that the keyboard table no longer has
    // (a software update put the stock table back).
    readonly property bool layoutLost: appState.layoutActive === false

    function layoutName(key) {
        for (let i = 0; i < appState.layouts.length; ++i)
            if (appState.layouts[i].key === key)
                return Texts.tr(appState.layouts[i].name);
        return key;
    }

    width: 954
    height: 1696
    color: "white"

    // The tablet's languages, most preferred first: the backend answers with
    // the app's texts in the first one it has.
    Component.onCompleted: request(msgHello, { "languages": Qt.locale().uiLanguages })

    AppLoad {
        id: backend

        objectName: "appLoad"
        applicationID: "keyferry"
        onMessageReceived: (type, contents) => root.receive(type, contents)
    }

    Rectangle {
        id: header

        width: parent.width
        height: 150
        color: "white"

        Text {
            textFormat: Text.PlainText
            x: 40
            anchors.verticalCenter: parent.verticalCenter
            text: "KeyFerry"
            font.pixelSize: 56
            font.bold: true
        }

        ActionButton {
            objectName: "closeButton"
            anchors.right: parent.right
            anchors.rightMargin: 30
            anchors.verticalCenter: parent.verticalCenter
            text: Texts.tr(qsTr("Close"))
            onClicked: root.close()
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 3
            color: "black"
        }
    }

    Flickable {
        id: page

        objectName: "page"
        anchors.top: header.bottom
        anchors.bottom: footer.top
        width: parent.width
        contentHeight: cards.height + 60
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // E-paper: the page stops where the finger leaves it.
        flickDeceleration: 100000

        Column {
            id: cards

            x: 30
            y: 30
            width: page.width - 60
            spacing: 30

            Text {
                textFormat: Text.PlainText
                visible: !root.connected
                width: parent.width
                wrapMode: Text.WordWrap
                text: Texts.tr(qsTr("Starting\u2026"))
                font.pixelSize: 34
            }

            KeyboardSection {
                objectName: "keyboardSection"
                width: parent.width
                keyboard: root.appState.keyboard
                devices: root.appState.devices
                busy: root.appState.busy
                card: root.appState.cards.keyboard
                onScanRequested: root.request(root.msgScan)
                onPairRequested: mac => root.request(root.msgPair, { "mac": mac })
                onUnpairRequested: root.request(root.msgUnpair)
            }

            ServiceSection {
                objectName: "serviceSection"
                width: parent.width
                enabledOnTablet: root.appState.serviceEnabled
                busy: root.appState.busy
                card: root.appState.cards.service
                onToggleRequested: enable => root.request(root.msgService, { "enabled": enable })
            }

            Card {
                id: languageCard

                objectName: "languageSection"
                width: parent.width
                title: Texts.tr(qsTr("Keyboard language"))
                status: root.appState.cards.layout.state

                Text {
                    objectName: "layoutNow"
                    textFormat: Text.PlainText
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: root.layoutLost ? Texts.tr(qsTr("%1 is no longer in the keyboard table: a software update removed it. Apply it again; the screen restarts.")).arg(root.layoutName(root.appState.layout))
                                          : Texts.tr(qsTr("Now: %1. Pick another, then apply it; the screen restarts.")).arg(root.layoutName(root.appState.layout))
                    font.pixelSize: 30
                }

                // The chosen language, before it is applied.
                LayoutPicture {
                    readonly property string shownLayout: root.chosenLayout || root.appState.layout

                    objectName: "layoutPicture"
                    width: parent.width
                    visible: caps.length > 0
                    rows: root.keyCaps.rows
                    caps: root.keyCaps.layouts[shownLayout] || []
                    caption: root.layoutName(shownLayout)
                }

                Grid {
                    id: languageGrid

                    width: parent.width
                    columns: 3
                    spacing: 12

                    Repeater {
                        model: root.appState.layouts

                        delegate: ActionButton {
                            required property var modelData

                            objectName: "layout_" + modelData.key
                            height: 100
                            fontSize: 28
                            text: Texts.tr(modelData.name)
                        }

                        // Delegates see only their own row (Qt 6.4 has no bound
                        // components); what they need of the page is wired here.
                        onItemAdded: (index, item) => {
                            const key = root.appState.layouts[index].key;
                            item.width = Qt.binding(() => (languageGrid.width - 2 * languageGrid.spacing) / 3);
                            item.checked = Qt.binding(() => (root.chosenLayout || root.appState.layout) === key);
                            item.enabled = Qt.binding(() => root.appState.busy === "");
                            item.clicked.connect(() => root.chosenLayout = key);
                        }
                    }
                }

                ActionButton {
                    objectName: "applyLayoutButton"
                    width: parent.width
                    visible: root.chosenLayout !== "" && (root.chosenLayout !== root.appState.layout || root.layoutLost)
                    enabled: root.appState.busy === ""
                    text: Texts.tr(qsTr("Apply %1")).arg(root.layoutName(root.chosenLayout))
                    onClicked: {
                        root.request(root.msgLayout, { "key": root.chosenLayout });
                        root.chosenLayout = "";
                    }
                }

                Text {
                    objectName: "layoutMessage"
                    textFormat: Text.PlainText
                    visible: text !== ""
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: Texts.status(root.appState.cards.layout)
                    font.pixelSize: 30
                }
            }
        }
    }

    Rectangle {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width
        height: errorText.text === "" ? 0 : 110
        visible: errorText.text !== ""
        color: "black"

        Text {
            id: errorText

            objectName: "errorText"
            textFormat: Text.PlainText
            anchors.fill: parent
            anchors.margins: 20
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            text: Texts.status(root.refusal)
            color: "white"
            font.pixelSize: 30
        }
    }

    PasskeyOverlay {
        objectName: "passkeyOverlay"
        anchors.fill: parent
        pairing: root.appState.pairing
        onConfirmAnswered: accept => root.request(root.msgConfirm, { "accept": accept })
        onPinEntered: pin => root.request(root.msgPin, { "pin": pin })
        onCancelRequested: root.request(root.msgCancelPair)
    }
}
