import QtQuick

// One framed section: a title with its state, then the section's content.
Rectangle {
    id: card

    property string title
    property string status: "pending"
    default property alias content: body.data

    implicitHeight: header.height + body.implicitHeight + 3 * 28
    color: "white"
    border.color: "black"
    border.width: 3
    radius: 16

    Item {
        id: header

        x: 28
        y: 28
        width: card.width - 56
        height: 56

        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: card.title
            font.pixelSize: 42
            font.bold: true
            color: "black"
        }

        StatusDot {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            status: card.status
        }
    }

    Column {
        id: body

        x: 28
        y: header.y + header.height + 28
        width: card.width - 56
        spacing: 20
    }
}
