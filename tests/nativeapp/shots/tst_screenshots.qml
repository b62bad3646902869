import QtQuick
import "../qml"

// Run by make_screenshots.sh: the walkthrough, saving each main state.
Walkthrough {
    shotFolder: Qt.resolvedUrl("../../../docs/screenshots")
}
