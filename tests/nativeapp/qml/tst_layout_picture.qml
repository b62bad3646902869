import QtQuick
import QtTest
import KeyCapsMessage

// The picture of a keyboard language on the app's screen, drawn from the
// backend's own key-caps message: every layout drawn, and the drawn keys
// walked against the caps and against a few keys of the catalogue.
Item {
    id: window

    width: 954
    height: 1696

    TestCase {
        id: test

        property var message: JSON.parse(KeyCaps.text)
        property var picture: null

        name: "LayoutPicture"
        when: windowShown

        function show(layout, width) {
            picture.width = width || 838;
            picture.rows = message.rows;
            picture.caps = message.layouts[layout];
            picture.caption = layout;
            waitForRendering(picture);
        }

        function key(keycode) {
            const found = findChild(picture, "key_" + keycode);
            verify(found !== null, "no key " + keycode);
            return found;
        }

        // What the key shows: its texts as drawn, which of them are white on
        // black (dead), and how heavy its frame is.
        function drawn(keycode) {
            const k = key(keycode);
            const shiftText = findChild(k, "shiftText"), plainText = findChild(k, "plainText");
            return {
                "shift": shiftText.visible ? shiftText.text : "",
                "plain": plainText.visible ? plainText.text : "",
                "shiftDead": Qt.colorEqual(shiftText.color, "white"),
                "plainDead": plainText.visible && Qt.colorEqual(plainText.color, "white"),
                "frame": findChild(k, "outline").border.width
            };
        }

        function init() {
            const component = Qt.createComponent("../../../nativeapp/qml/components/LayoutPicture.qml");
            verify(component.status === Component.Ready, component.errorString());
            picture = createTemporaryObject(component, window);
        }

        function test_every_layout_is_drawn_as_its_caps_say() {
            const layouts = Object.keys(message.layouts);
            compare(layouts.length, 25);
            for (let i = 0; i < layouts.length; ++i) {
                show(layouts[i]);
                const caps = message.layouts[layouts[i]];
                for (let c = 0; c < caps.length; ++c) {
                    const cap = caps[c];
                    const seen = drawn(cap.code);
                    const where = layouts[i] + " key " + cap.code;
                    compare(seen.shift, cap.shift, where);
                    compare(seen.plain, cap.single ? "" : cap.plain, where);
                    compare(seen.shiftDead, cap.shiftDead, where);
                    compare(seen.plainDead, cap.plainDead, where);
                    compare(seen.frame > 2, cap.differs, where);
                    verify(key(cap.code).x + key(cap.code).width <= picture.width, where);
                }
                // 47 character keys, the 102nd key and 11 others.
                compare(picture.keys.length, 59);
            }
        }

        function test_a_few_keys_of_the_catalogue_data() {
            // layout, keycode, Shift text, plain text ("" where a capital stands alone), dead, differs
            return [
                { "tag": "de Z", "layout": "de", "code": 21, "shift": "Z", "plain": "", "dead": false, "differs": true },
                { "tag": "de Y", "layout": "de", "code": 44, "shift": "Y", "plain": "", "dead": false, "differs": true },
                { "tag": "de circumflex", "layout": "de", "code": 41, "shift": "\u00B0", "plain": "^", "dead": false, "differs": true },
                { "tag": "de A", "layout": "de", "code": 30, "shift": "A", "plain": "", "dead": false, "differs": false },
                { "tag": "fr A on US Q", "layout": "fr", "code": 16, "shift": "A", "plain": "", "dead": false, "differs": true },
                { "tag": "fr 1", "layout": "fr", "code": 2, "shift": "1", "plain": "&", "dead": false, "differs": true },
                { "tag": "fr_ca dead circumflex", "layout": "fr_ca", "code": 26, "shift": "\u00A8", "plain": "^", "dead": true, "differs": true },
                { "tag": "fr_ca dead grave", "layout": "fr_ca", "code": 41, "shift": "~", "plain": "`", "dead": true, "differs": true },
                { "tag": "de_ch asterisk", "layout": "de_ch", "code": 4, "shift": "*", "plain": "3", "dead": false, "differs": true },
                { "tag": "de section", "layout": "de", "code": 4, "shift": "\u00A7", "plain": "3", "dead": false, "differs": true },
                { "tag": "tr dotless i", "layout": "tr", "code": 23, "shift": "I", "plain": "\u0131", "dead": false, "differs": true },
                { "tag": "he qof", "layout": "he", "code": 18, "shift": "\u05E7", "plain": "", "dead": false, "differs": true },
                { "tag": "us less-than", "layout": "us", "code": 51, "shift": "<", "plain": ",", "dead": false, "differs": false }
            ];
        }

        function test_a_few_keys_of_the_catalogue(data) {
            show(data.layout);
            const seen = drawn(data.code);
            compare(seen.shift, data.shift);
            compare(seen.plain, data.plain);
            compare(seen.shiftDead, data.dead);
            compare(seen.plainDead, data.dead);
            compare(seen.frame > 2, data.differs);
        }

        function test_the_102nd_key_is_empty_and_the_legend_follows_the_layout() {
            show("fr_ca");
            const extra = key(86);
            verify(!findChild(extra, "shiftPlate").visible);
            verify(extra.x + extra.width <= key(44).x);
            verify(picture.hasDeadKeys && picture.hasChanges && picture.hasUnusedKeys);
            show("us");
            verify(!picture.hasDeadKeys && !picture.hasChanges);
        }

        function test_the_picture_scales_with_its_width() {
            show("de", 600);
            const small = key(16).width;
            const smallHeight = picture.height;
            show("de", 900);
            fuzzyCompare(key(16).width / small, 1.5, 0.01);
            verify(picture.height > smallHeight);
            // Nothing at all before the backend's message.
            picture.rows = [];
            picture.caps = [];
            compare(picture.keys.length, 0);
        }
    }
}
