import QtQuick

// The devices a scan found; a tap selects one (shown inverted).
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
            readonly property bool selected: list.selectedMac === modelData.mac

            width: list.width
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

                Text {
                    width: parent.width
                    text: (row.selected ? "\u25B6 " : "") + row.modelData.name
                    elide: Text.ElideRight
                    font.pixelSize: 34
                    font.bold: row.selected
                    color: row.selected ? "white" : "black"
                }

                Text {
                    text: row.modelData.mac
                    font.pixelSize: 26
                    color: row.selected ? "white" : "black"
                }
            }

            MouseArea {
                anchors.fill: parent
                onClicked: list.selectedMac = row.modelData.mac
            }
        }
    }
}
