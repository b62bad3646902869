import QtQuick

Walkthrough {
}
