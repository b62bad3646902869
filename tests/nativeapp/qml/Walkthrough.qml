import QtQuick
import QtTest
import KeyCapsMessage

// The app's screen walked through pairing with a passkey (and the confirm
// and PIN questions), the service switch and a language pick with the
// picture of each language, with this test playing the backend through the
// stand-in AppLoad module (and the backend's own key-caps message). With
// shotFolder set it also saves a screenshot of each main state.
Item {
    id: window

    property string shotFolder: ""
    readonly property string kb: "AA:BB:CC:DD:EE:01"
    // The first request: the tablet's languages, for the texts in the first one the app has.
    readonly property var hello: JSON.parse(JSON.stringify({ "languages": Qt.locale().uiLanguages }))

    width: 954
    height: 1696

    function baseState() {
        const layouts = [["us", "US English"], ["uk", "UK English"], ["de", "German"], ["fr", "French"],
                         ["fr_ca", "Canadian French"], ["es", "Spanish"], ["it", "Italian"], ["pt", "Portuguese"],
                         ["br", "Brazilian"], ["nl", "Dutch"], ["sv", "Swedish"], ["no", "Norwegian"],
                         ["dk", "Danish"], ["fi", "Finnish"], ["is", "Icelandic"], ["de_ch", "Swiss German"],
                         ["fr_ch", "Swiss French"], ["be", "Belgian"], ["ru", "Russian"], ["ua", "Ukrainian"],
                         ["cz", "Czech"], ["hu", "Hungarian"], ["tr", "Turkish"], ["gr", "Greek"], ["he", "Hebrew"]];
        return {
            "keyboard": null,
            "devices": [],
            "busy": "",
            "pairing": { "stage": "idle", "name": "", "digits": "", "suggestion": "" },
            "serviceEnabled": false,
            "layout": "us",
            "layouts": layouts.map(l => ({ "key": l[0], "name": l[1] })),
            "cards": { "keyboard": window.card("pending"), "service": window.card("pending"), "layout": window.card("done") }
        };
    }

    // A card's state and status as the backend sends it.
    function card(state, code, args) {
        return { "state": state, "code": code || "", "args": args || [] };
    }

    TestCase {
        id: test

        property var app: null
        property var link: null
        property var state: null

        name: "AppWalkthrough"
        when: windowShown

        function push(changes) {
            for (const key in changes)
                state[key] = changes[key];
            link.messageReceived(app.msgState, JSON.stringify(state));
        }

        // The state with one card changed.
        function pushCard(name, card, changes) {
            const cards = Object.assign({}, state.cards);
            cards[name] = card;
            push(Object.assign({ "cards": cards }, changes || {}));
        }

        function lastSent() {
            return link.sent[link.sent.length - 1];
        }

        function expectRequest(type, payload) {
            const sent = lastSent();
            compare(sent.type, type);
            compare(JSON.parse(sent.contents), payload);
        }

        function item(name) {
            const found = findChild(app, name);
            verify(found !== null, "no " + name);
            return found;
        }

        function click(name) {
            const target = item(name);
            verify(target.visible && target.enabled, name + " cannot be pressed");
            mouseClick(target);
        }

        function shot(name) {
            if (window.shotFolder === "")
                return;
            waitForRendering(app);
            const folder = window.shotFolder.replace(/^file:\/\//, "");
            grabImage(app).save(folder + "/nativeapp-" + name + ".png");
        }

        function scrollTo(name) {
            const page = item("page");
            const target = item(name);
            page.contentY = Math.min(page.contentHeight - page.height, target.mapToItem(page.contentItem, 0, 0).y - 30);
            waitForRendering(app);
        }

        function init() {
            const component = Qt.createComponent("../../../nativeapp/qml/main.qml");
            verify(component.status === Component.Ready, component.errorString());
            app = createTemporaryObject(component, window);
            link = findChild(app, "appLoad");
            verify(link !== null);
            state = window.baseState();
        }

        function test_1_asks_for_the_state_and_waits_for_it() {
            compare(link.applicationID, "keyferry");
            expectRequest(app.msgHello, window.hello);
            verify(!item("scanButton").enabled, "nothing can be pressed before the backend answers");
            push({});
            verify(item("scanButton").enabled);
            shot("start");
        }

        function test_2_pairs_a_keyboard_with_a_passkey() {
            push({});
            click("scanButton");
            expectRequest(app.msgScan, {});
            pushCard("keyboard", window.card("running", "scanning", ["15"]), { "busy": "scan" });
            verify(!item("scanButton").enabled);
            compare(item("keyboardMessage").text, "Scanning for 15 seconds\u2026");
            compare(item("keyboardSection").status, "running");
            pushCard("keyboard", window.card("pending", "devices-found", ["2"]),
                     { "busy": "", "devices": [{ "mac": "11:22:33:44:55:66", "name": "Mouse" }, { "mac": window.kb, "name": "Keys K380" }] });
            compare(item("keyboardMessage").text, "Devices found: 2. Select yours:");
            verify(!item("pairButton").enabled, "nothing is selected yet");
            const list = item("deviceList");
            mouseClick(list.children[1]);
            compare(list.selectedMac, window.kb);
            shot("scan");
            click("pairButton");
            expectRequest(app.msgPair, { "mac": window.kb });

            push({ "busy": "pair", "pairing": { "stage": "working", "name": "Keys K380", "digits": "", "suggestion": "" } });
            verify(item("passkeyOverlay").visible);
            compare(item("overlayInstruction").text, "Waiting for the keyboard\u2026");
            push({ "pairing": { "stage": "passkey", "name": "Keys K380", "digits": "123456", "suggestion": "" } });
            compare(item("overlayDigits").text, "123456");
            shot("passkey");

            pushCard("keyboard", window.card("done", "connected"),
                     { "busy": "", "devices": [], "pairing": { "stage": "idle", "name": "", "digits": "", "suggestion": "" },
                       "keyboard": { "mac": window.kb, "name": "Keys K380", "connected": true } });
            compare(item("keyboardSection").status, "done");
            verify(!item("passkeyOverlay").visible);
            verify(item("unpairButton").visible);
            shot("keyboard");

            // "Pair new" keeps the scan view while states about the same keyboard arrive.
            click("pairNewButton");
            verify(item("scanButton").visible);
            push({ "busy": "scan" });
            push({ "busy": "" });
            verify(item("scanButton").visible);
            click("backButton");
            verify(!item("scanButton").visible);
        }

        function test_3_answers_a_confirm_and_a_pin_question() {
            push({ "busy": "pair", "pairing": { "stage": "confirm", "name": "Keys", "digits": "654321", "suggestion": "" } });
            compare(item("overlayDigits").text, "654321");
            shot("confirm");
            click("confirmYesButton");
            expectRequest(app.msgConfirm, { "accept": true });

            push({ "pairing": { "stage": "pin", "name": "Keys", "digits": "", "suggestion": "3857" } });
            compare(item("overlayDigits").text, "3857");
            click("pinKey\u232B");
            click("pinKey\u232B");
            click("pinKey1");
            click("pinKey2");
            compare(item("overlayDigits").text, "3812");
            shot("pin");
            click("pinKeyOK");
            expectRequest(app.msgPin, { "pin": "3812" });
            click("cancelPairingButton");
            expectRequest(app.msgCancelPair, {});
        }

        function test_4_switches_the_service() {
            push({ "keyboard": { "mac": window.kb, "name": "Keys K380", "connected": true } });
            compare(item("serviceButton").text, "Turn on");
            click("serviceButton");
            expectRequest(app.msgService, { "enabled": true });
            pushCard("service", window.card("running", "enabling"), { "busy": "service" });
            verify(!item("serviceButton").enabled);
            verify(!item("unpairButton").enabled, "one task at a time");
            compare(item("serviceMessage").text, "Enabling\u2026");
            pushCard("service", window.card("done", "enabled"), { "busy": "", "serviceEnabled": true });
            compare(item("serviceButton").text, "Turn off");
            compare(item("serviceSection").status, "done");
            click("serviceButton");
            expectRequest(app.msgService, { "enabled": false });
        }

        // The text of one level of a key in the picture of the language.
        function keyText(keycode, level) {
            const key = findChild(item("layoutPicture"), "key_" + keycode);
            verify(key !== null, "no key " + keycode);
            return findChild(key, level + "Text").text;
        }

        function test_5_picks_a_language() {
            link.messageReceived(KeyCaps.type, KeyCaps.text);
            push({ "keyboard": { "mac": window.kb, "name": "Keys K380", "connected": true }, "serviceEnabled": true });
            scrollTo("languageSection");
            verify(!item("applyLayoutButton").visible);
            verify(item("layout_us").checked);
            compare(item("layoutPictureCaption").text, "US English");
            compare(keyText(21, "shift"), "Y");

            // The picture follows the choice before anything is applied.
            click("layout_de");
            verify(item("layout_de").checked);
            verify(!item("layout_us").checked);
            compare(item("layoutPictureCaption").text, "German");
            compare(keyText(21, "shift"), "Z");
            compare(keyText(12, "plain"), "\u00DF");
            expectRequest(app.msgHello, window.hello);
            scrollTo("languageSection");
            shot("layout-de");
            click("layout_fr_ca");
            compare(item("layoutPictureCaption").text, "Canadian French");
            compare(keyText(53, "shift"), "\u00C9");
            compare(keyText(26, "plain"), "^");
            scrollTo("languageSection");
            shot("layout-fr_ca");
            expectRequest(app.msgHello, window.hello);

            click("layout_de");
            compare(item("applyLayoutButton").text, "Apply German");
            scrollTo("applyLayoutButton");
            click("applyLayoutButton");
            expectRequest(app.msgLayout, { "key": "de" });
            pushCard("layout", window.card("running", "switching-layout", ["German"]), { "busy": "layout" });
            verify(!item("layout_fr").enabled);
            compare(item("layoutMessage").text, "Switching to German; the screen restarts\u2026");
            compare(item("languageSection").status, "running");
            scrollTo("languageSection");
            shot("language");
        }

        function test_5b_offers_a_layout_an_update_removed_again() {
            push({ "layout": "de", "layoutActive": false });
            scrollTo("languageSection");
            compare(item("layoutNow").text,
                    "German is no longer in the keyboard table: a software update removed it. Apply it again; the screen restarts.");
            verify(!item("applyLayoutButton").visible);
            click("layout_de");
            compare(item("applyLayoutButton").text, "Apply German");
            click("applyLayoutButton");
            expectRequest(app.msgLayout, { "key": "de" });
            push({ "layoutActive": true });
            compare(item("layoutNow").text, "Now: German. Pick another, then apply it; the screen restarts.");
        }

        function test_7_shows_the_texts_in_the_tablets_language() {
            push({ "keyboard": { "mac": window.kb, "name": "Keys K380", "connected": true } });
            compare(item("unpairButton").text, "Unpair");
            // The backend's texts message, as it reads it from the German translation.
            link.messageReceived(app.msgTexts, JSON.stringify({ "language": "de", "texts": {
                "Unpair": "Entkoppeln", "Now: %1. Pick another, then apply it; the screen restarts.":
                "Aktuell: %1. Eine andere wählen und anwenden; der Bildschirm startet neu.", "German": "Deutsch" } }));
            try {
                compare(item("unpairButton").text, "Entkoppeln");
                push({ "layout": "de" });
                compare(item("layoutNow").text, "Aktuell: Deutsch. Eine andere wählen und anwenden; der Bildschirm startet neu.");
                compare(item("layout_de").text, "Deutsch");
                // A text the translation lacks stays English.
                compare(item("pairNewButton").text, "Pair new");
            } finally {
                link.messageReceived(app.msgTexts, JSON.stringify({ "language": "en", "texts": {} }));
            }
            compare(item("unpairButton").text, "Unpair");
        }

        function test_8_binds_each_card_to_its_state_and_says_its_status_in_the_tablets_language() {
            push({ "keyboard": { "mac": window.kb, "name": "Keys K380", "connected": true } });
            // The state decides, whatever words a status holds.
            pushCard("keyboard", window.card("done", "pairing", ["Error: failed keys"]));
            compare(item("keyboardSection").status, "done");
            compare(item("keyboardMessage").text, "Pairing with Error: failed keys\u2026");
            pushCard("service", window.card("error", "enabled"));
            compare(item("serviceSection").status, "error");
            pushCard("layout", window.card("error", "task-ended-silently"));
            compare(item("languageSection").status, "error");

            // The tablet's words are shown as they are, even one that looks like a placeholder.
            pushCard("keyboard", window.card("error", "command-timed-out", ["30", "bluetoothctl %1 %2"]));
            compare(item("keyboardMessage").text, "Command timed out after 30s: bluetoothctl %1 %2");
            // A code this screen does not know shows as it came.
            pushCard("service", window.card("error", "newer-code", ["a", "b"]));
            compare(item("serviceMessage").text, "newer-code a b");
            pushCard("service", window.card("pending"));
            verify(!item("serviceMessage").visible);

            link.messageReceived(app.msgTexts, JSON.stringify({ "language": "de", "texts": {
                "Pairing failed (%1). Put the keyboard in pairing mode and try again":
                "Koppeln fehlgeschlagen (%1). Tastatur in den Kopplungsmodus versetzen und erneut versuchen",
                "Switching to %1; the screen restarts\u2026": "Wechsel zu %1; der Bildschirm startet neu\u2026",
                "German": "Deutsch", "Unknown layout": "Unbekannte Sprache" } }));
            try {
                pushCard("keyboard", window.card("error", "pairing-failed", ["AuthenticationFailed"]));
                compare(item("keyboardMessage").text,
                        "Koppeln fehlgeschlagen (AuthenticationFailed). Tastatur in den Kopplungsmodus versetzen und erneut versuchen");
                // A layout's name is translated; a device named like a text is not.
                pushCard("layout", window.card("running", "switching-layout", ["German"]), { "busy": "layout" });
                compare(item("layoutMessage").text, "Wechsel zu Deutsch; der Bildschirm startet neu\u2026");
                pushCard("keyboard", window.card("running", "pairing", ["German"]));
                compare(item("keyboardMessage").text, "Pairing with German\u2026");
                link.messageReceived(app.msgError, JSON.stringify({ "code": "unknown-layout", "args": [] }));
                compare(item("errorText").text, "Unbekannte Sprache");
            } finally {
                link.messageReceived(app.msgTexts, JSON.stringify({ "language": "en", "texts": {} }));
            }
        }

        function test_6_shows_errors_and_closes() {
            push({});
            link.messageReceived(app.msgError, JSON.stringify({ "code": "task-running", "args": [] }));
            compare(item("errorText").text, "Busy: wait until the running task ends");
            push({});
            compare(item("errorText").text, "");
            const closed = signalSpy.createObject(test, { "target": app, "signalName": "close" });
            click("closeButton");
            compare(closed.count, 1);
            app.unloading();
        }

        property Component signalSpy: SignalSpy {}
    }
}
