import QtQuick
import "."

// The devices a scan found, keyboards first; a tap selects one (shown inverted).
Column {
    id: list

    property var devices: []
    property string selectedMac: ""

    spacing: 12

    Repeater {
        model: list.devices

        delegate: Rectangle {
            id: row

            required property var modelData
            property bool selected: false

            signal picked

            height: 120
            radius: 10
            color: selected ? "black" : "white"
            border.color: "black"
            border.width: 3

            Column {
                anchors.verticalCenter: parent.verticalCenter
                x: 24
                width: parent.width - 48
                spacing: 4

                // Names are outside text: never read as markup.
                Text {
                    width: parent.width
                    textFormat: Text.PlainText
                    text: (row.selected ? "\u25B6 " : "") + (row.modelData.named === false ? Texts.tr(qsTr("Unnamed device"))
                                                                                        : row.modelData.name)
                    elide: Text.ElideRight
                    font.pixelSize: 34
                    font.bold: row.selected
                    color: row.selected ? "white" : "black"
                }

                Text {
                    textFormat: Text.PlainText
                    text: row.modelData.mac + (row.modelData.keyboard === false ? Texts.tr(qsTr("  \u2013 not a keyboard")) : "")
                    font.pixelSize: 26
                    color: row.selected ? "white" : "black"
                }
            }

            MouseArea {
                anchors.fill: parent
                onClicked: row.picked()
            }
        }

        // Delegates see only their own row (Qt 6.4 has no bound components);
        // what they need of the list is wired here.
        onItemAdded: (index, item) => {
            const mac = list.devices[index].mac;
            item.width = Qt.binding(() => list.width);
            item.selected = Qt.binding(() => list.selectedMac === mac);
            item.picked.connect(() => list.selectedMac = mac);
        }
    }
}
