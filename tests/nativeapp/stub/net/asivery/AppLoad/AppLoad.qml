import QtQuick

// Stands in for AppLoad's QML type in tests: what the interface sends is
// kept and announced, and a test plays the backend by emitting messageReceived.
QtObject {
    id: link

    property string applicationID
    property var sent: []
    property bool terminated: false

    signal messageReceived(int type, string contents)
    signal messageSent(int type, string contents)

    function sendMessage(type, contents) {
        sent.push({ "type": type, "contents": contents });
        messageSent(type, contents);
    }

    function terminate() {
        terminated = true;
    }
}
