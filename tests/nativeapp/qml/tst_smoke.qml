import QtQuick
import QtTest

Item {
    id: window
    width: 954
    height: 1696

    TestCase {
        id: test
        name: "Smoke"
        when: windowShown

        function test_loads() {
            const component = Qt.createComponent("../../../nativeapp/qml/main.qml");
            verify(component.status === Component.Ready, component.errorString());
            const app = createTemporaryObject(component, window);
            waitForRendering(app);
            const img = grabImage(app);
            img.save("/tmp/kf-smoke.png");
        }
    }
}
