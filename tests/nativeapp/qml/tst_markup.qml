import QtQuick
import QtTest

// Keyboard names, layout names and the backend's messages come from outside
// (a keyboard names itself over the air): the screen shows them as they are.
// Read as markup, a name could draw links, images or lines of its own; here a
// link in every such text must stay plain characters.
Item {
    id: window

    width: 954
    height: 1696

    TestCase {
        id: test

        readonly property string marked: "<a href=\"kf:markup\">Keys</a><br><b>K380</b>"

        name: "OutsideTextIsPlain"
        when: windowShown

        // Every visible Text below `item` that shows the marked text.
        function textsShowing(item, found) {
            if (item.visible && item.text !== undefined && typeof item.text === "string"
                    && item.text.indexOf("kf:markup") >= 0 && item.linkAt !== undefined)
                found.push(item);
            for (let i = 0; i < item.children.length; ++i)
                textsShowing(item.children[i], found);
            return found;
        }

        // A link anywhere in the text's area means it was read as markup.
        function linkIn(text) {
            for (let y = 1; y < Math.max(text.height, text.contentHeight); y += 6)
                for (let x = 1; x < text.width; x += 4)
                    if (text.linkAt(x, y) !== "")
                        return text.linkAt(x, y);
            return "";
        }

        function show(app, state) {
            const link = findChild(app, "appLoad");
            verify(link !== null);
            link.messageReceived(app.msgState, JSON.stringify(state));
        }

        // Every card with a status that carries the text.
        function cards(state) {
            return { "keyboard": { "state": state, "code": "pairing", "args": [marked] },
                     "service": { "state": state, "code": "service-not-started", "args": [marked] },
                     "layout": { "state": state, "code": "task-failed", "args": [marked] } };
        }

        function test_names_and_messages_are_never_markup() {
            const component = Qt.createComponent("../../../nativeapp/qml/main.qml");
            verify(component.status === Component.Ready, component.errorString());
            const app = createTemporaryObject(component, window);
            const layouts = [{ "key": "us", "name": marked }, { "key": "de", "name": "German" }];

            // Scanning: devices and the keyboard message.
            show(app, { "keyboard": null, "busy": "", "serviceEnabled": false, "layout": "us", "layouts": layouts,
                        "devices": [{ "mac": "AA:BB:CC:DD:EE:01", "name": marked }],
                        "pairing": { "stage": "idle", "name": "", "digits": "", "suggestion": "" },
                        "cards": cards("done") });
            waitForRendering(app);
            let shown = textsShowing(app, []);
            // The device, the three messages, the current layout and the layout's button.
            verify(shown.length >= 6, shown.length + " texts show the name");
            for (const text of shown)
                compare(linkIn(text), "", "read as markup: " + text.text);

            // A saved keyboard, a pairing under way and an error from the backend.
            show(app, { "keyboard": { "mac": "AA:BB:CC:DD:EE:01", "name": marked, "connected": true }, "busy": "pair",
                        "serviceEnabled": true, "layout": "us", "layouts": layouts, "devices": [],
                        "pairing": { "stage": "working", "name": marked, "digits": "", "suggestion": "" },
                        "cards": cards("error") });
            findChild(app, "appLoad").messageReceived(app.msgError,
                                                      JSON.stringify({ "code": "request-needs-field", "args": [marked] }));
            waitForRendering(app);
            shown = textsShowing(app, []);
            verify(shown.length >= 7, shown.length + " texts show the name");
            for (const text of shown)
                compare(linkIn(text), "", "read as markup: " + text.text);
        }
    }
}
