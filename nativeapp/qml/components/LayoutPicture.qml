import QtQuick
import "."

// The picture of a keyboard language, black on white for e-paper: an ISO
// keyboard whose character keys show what the tablet types under the layout
// (the backend's key caps, made from the layout catalogue). The Shift
// character stands above the plain one, a capital alone where Shift gives
// the capital; dead keys are white on black (a key whose two levels are
// both dead is black all over); keys that differ from US English have a
// heavy frame.
Item {
    id: picture

    // From the backend's key-caps message: the ISO rows as keycodes, and the
    // caps of the layout to show. The caption names the layout.
    property var rows: []
    property var caps: []
    property string caption: ""

    readonly property real unit: width / 15
    readonly property var keys: picture.layoutKeys(picture.rows, picture.caps, picture.unit)
    readonly property bool hasChanges: picture.caps.some(cap => cap.differs)
    readonly property bool hasDeadKeys: picture.caps.some(cap => cap.plainDead || cap.shiftDead)
    readonly property bool hasUnusedKeys: picture.keys.some(key => key.unused)

    // Every key with its place and what it shows; rows start after Tab, Caps
    // Lock and the left Shift, as on an ISO keyboard 15 keys wide.
    function layoutKeys(rows, caps, unit) {
        const byCode = {};
        for (let i = 0; i < caps.length; ++i)
            byCode[caps[i].code] = caps[i];
        const gap = 0.1 * unit;
        const out = [];
        function add(name, column, row, width, height, fields) {
            const key = {
                "name": name,
                "unit": unit,
                "x": column * unit + gap / 2,
                "y": row * unit + gap / 2,
                "w": width * unit - gap,
                "h": height * unit - gap,
                "code": 0,
                "label": "",
                "plain": "",
                "shift": "",
                "plainDead": false,
                "shiftDead": false,
                "differs": false,
                "single": false,
                "unused": false,
                "enter": false
            };
            for (const field in fields)
                key[field] = fields[field];
            out.push(key);
        }
        const starts = [0, 1.5, 1.75, 1.25];
        for (let r = 0; r < rows.length && r < starts.length; ++r) {
            if (r === 1)
                add("key_tab", 0, r, 1.5, 1, { "label": Texts.tr(qsTr("Tab")) });
            else if (r === 2)
                add("key_caps", 0, r, 1.75, 1, { "label": Texts.tr(qsTr("Caps")) });
            else if (r === 3)
                add("key_shift_left", 0, r, 1.25, 1, { "label": Texts.tr(qsTr("Shift")) });
            for (let i = 0; i < rows[r].length; ++i) {
                const code = rows[r][i];
                const cap = byCode[code];
                add("key_" + code, starts[r] + i, r, 1, 1, cap ? {
                        "code": code,
                        "plain": cap.plain,
                        "shift": cap.shift,
                        "plainDead": cap.plainDead,
                        "shiftDead": cap.shiftDead,
                        "differs": cap.differs,
                        "single": cap.single
                    } : { "code": code, "unused": true });
            }
            if (r === 0)
                add("key_backspace", 13, r, 2, 1, { "label": Texts.tr(qsTr("Backspace")) });
            else if (r === 1)
                add("key_enter", 13.5, r, 1.5, 2, { "label": Texts.tr(qsTr("Enter")), "enter": true });
            else if (r === 3)
                add("key_shift_right", 12.25, r, 2.75, 1, { "label": Texts.tr(qsTr("Shift")) });
        }
        if (rows.length > 0) {
            add("key_ctrl_left", 0, 4, 1.5, 1, { "label": Texts.tr(qsTr("Ctrl")) });
            add("key_alt", 1.5, 4, 1.5, 1, { "label": Texts.tr(qsTr("Alt")) });
            add("key_space", 3, 4, 9, 1, {});
            add("key_altgr", 12, 4, 1.5, 1, { "label": Texts.tr(qsTr("AltGr")) });
            add("key_ctrl_right", 13.5, 4, 1.5, 1, { "label": Texts.tr(qsTr("Ctrl")) });
        }
        return out;
    }

    implicitHeight: captionText.height + 12 + board.height + 16 + legend.height

    Text {
        id: captionText

        objectName: "layoutPictureCaption"
        width: parent.width
        text: picture.caption
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: 32
        font.bold: true
        color: "black"
    }

    Item {
        id: board

        y: captionText.height + 12
        width: parent.width
        height: 5 * picture.unit

        Repeater {
            model: picture.keys

            delegate: Item {
                id: key

                required property var modelData
                readonly property real unit: modelData.unit
                readonly property real frame: modelData.unused ? 1 : (modelData.differs ? 5 : 2)
                readonly property bool allDead: modelData.plainDead && modelData.shiftDead

                objectName: modelData.name
                x: modelData.x
                y: modelData.y
                width: modelData.w
                height: modelData.h

                // The outline; an ISO Enter key is two boxes joined.
                Rectangle {
                    objectName: "outline"
                    width: parent.width
                    height: key.modelData.enter ? 0.9 * key.unit : parent.height
                    radius: key.modelData.enter ? 0 : 0.1 * key.unit
                    color: key.allDead ? "black" : "white"
                    border.color: key.modelData.unused ? "#888888" : "black"
                    border.width: key.frame
                }

                Rectangle {
                    visible: key.modelData.enter
                    x: 0.25 * key.unit
                    width: parent.width - x
                    height: parent.height
                    color: "white"
                    border.color: "black"
                    border.width: key.frame
                }

                // White over the lines inside the joined boxes.
                Rectangle {
                    visible: key.modelData.enter
                    x: 0.25 * key.unit + key.frame
                    y: key.frame
                    width: parent.width - x - key.frame
                    height: 0.9 * key.unit
                    color: "white"
                }

                Rectangle {
                    visible: key.modelData.enter
                    x: 0.25 * key.unit
                    y: key.frame
                    width: key.frame
                    height: 0.9 * key.unit - 2 * key.frame
                    color: "white"
                }

                Text {
                    visible: key.modelData.label !== ""
                    x: 0.13 * key.unit
                    y: 0.9 * key.unit - height - 0.08 * key.unit
                    text: key.modelData.label
                    textFormat: Text.PlainText
                    font.pixelSize: Math.max(12, Math.round(0.28 * key.unit))
                    color: "black"
                }

                // The Shift level above the plain one; a dead key's accent
                // larger, white on black.
                Rectangle {
                    objectName: "shiftPlate"
                    visible: key.modelData.code !== 0 && !key.modelData.unused
                    x: 0.14 * key.unit
                    y: 0.1 * key.unit
                    width: Math.max(shiftText.implicitWidth, 0.26 * key.unit) + 0.08 * key.unit
                    height: key.modelData.single ? 0.7 * key.unit : 0.36 * key.unit
                    radius: 0.05 * key.unit
                    color: key.modelData.shiftDead && !key.allDead ? "black" : "transparent"

                    Text {
                        id: shiftText

                        objectName: "shiftText"
                        anchors.centerIn: parent
                        // Accents sit high in their line: lower them into their half.
                        anchors.verticalCenterOffset: key.modelData.shiftDead ? 0.1 * key.unit : 0
                        text: key.modelData.shift
                        textFormat: Text.PlainText
                        font.pixelSize: Math.round((key.modelData.single ? 0.5 : (key.modelData.shiftDead ? 0.46 : 0.38)) * key.unit)
                        font.bold: key.modelData.shiftDead
                        color: key.modelData.shiftDead ? "white" : "black"
                    }
                }

                Rectangle {
                    objectName: "plainPlate"
                    visible: key.modelData.code !== 0 && !key.modelData.unused && !key.modelData.single
                    x: 0.14 * key.unit
                    y: 0.46 * key.unit
                    width: Math.max(plainText.implicitWidth, 0.26 * key.unit) + 0.08 * key.unit
                    height: 0.36 * key.unit
                    radius: 0.05 * key.unit
                    color: key.modelData.plainDead && !key.allDead ? "black" : "transparent"

                    Text {
                        id: plainText

                        objectName: "plainText"
                        anchors.centerIn: parent
                        // Accents sit high in their line: lower them into their half.
                        anchors.verticalCenterOffset: key.modelData.plainDead ? 0.1 * key.unit : 0
                        text: key.modelData.plain
                        textFormat: Text.PlainText
                        font.pixelSize: Math.round((key.modelData.plainDead ? 0.46 : 0.38) * key.unit)
                        font.bold: key.modelData.plainDead
                        color: key.modelData.plainDead ? "white" : "black"
                    }
                }
            }
        }
    }

    // What the marks mean.
    Flow {
        id: legend

        y: board.y + board.height + 16
        width: parent.width
        spacing: 28

        Row {
            visible: picture.hasChanges
            spacing: 12

            Rectangle {
                width: 40
                height: 40
                radius: 5
                border.width: 5
                border.color: "black"
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: Texts.tr(qsTr("Differs from US English"))
                textFormat: Text.PlainText
                font.pixelSize: 26
                color: "black"
            }
        }

        Row {
            visible: picture.hasDeadKeys
            spacing: 12

            Rectangle {
                width: 40
                height: 40
                radius: 5
                color: "black"

                Text {
                    anchors.centerIn: parent
                    text: "^"
                    textFormat: Text.PlainText
                    font.pixelSize: 26
                    color: "white"
                }
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: Texts.tr(qsTr("Dead key: press it, then the letter"))
                textFormat: Text.PlainText
                font.pixelSize: 26
                color: "black"
            }
        }

        Row {
            visible: picture.hasUnusedKeys
            spacing: 12

            Rectangle {
                width: 40
                height: 40
                radius: 5
                border.width: 1
                border.color: "#888888"
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: Texts.tr(qsTr("No character"))
                textFormat: Text.PlainText
                font.pixelSize: 26
                color: "black"
            }
        }
    }
}
