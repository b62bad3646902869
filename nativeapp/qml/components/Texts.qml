pragma Singleton
import QtQml

// The app's texts in the tablet's language. AppLoad shows the app in the
// tablet's own Qt Quick engine, where QML alone cannot install a translator,
// so qsTr() finds none there and keeps the English text. The backend reads
// the app's compiled translation for the language the screen asks for and
// sends its texts; tr() looks each qsTr() text up in them. English, or a text
// without a translation, stays as it is.
QtObject {
    // English text -> translated text, from the backend's texts message.
    property var texts: ({})

    // The layout names the backend sends, listed for the translators.
    readonly property var layoutNames: [
        QT_TR_NOOP("US English"), QT_TR_NOOP("UK English"), QT_TR_NOOP("German"), QT_TR_NOOP("French"),
        QT_TR_NOOP("Canadian French"), QT_TR_NOOP("Spanish"), QT_TR_NOOP("Italian"), QT_TR_NOOP("Portuguese"),
        QT_TR_NOOP("Brazilian"), QT_TR_NOOP("Dutch"), QT_TR_NOOP("Swedish"), QT_TR_NOOP("Norwegian"),
        QT_TR_NOOP("Danish"), QT_TR_NOOP("Finnish"), QT_TR_NOOP("Icelandic"), QT_TR_NOOP("Swiss German"),
        QT_TR_NOOP("Swiss French"), QT_TR_NOOP("Belgian"), QT_TR_NOOP("Russian"), QT_TR_NOOP("Ukrainian"),
        QT_TR_NOOP("Czech"), QT_TR_NOOP("Hungarian"), QT_TR_NOOP("Turkish"), QT_TR_NOOP("Greek"),
        QT_TR_NOOP("Hebrew")
    ]

    // Each status code of the backend: its English text and the names of its
    // arguments (%1, %2...).
    // BEGIN STATUSES: made from backend/protocol.py by tests/nativeapp/update_contract.py
    readonly property var statuses: ({
            "scanning": { "text": QT_TR_NOOP("Scanning for %1 seconds…"), "args": ["seconds"] },
            "devices-found": { "text": QT_TR_NOOP("Devices found: %1. Select yours:"), "args": ["count"] },
            "no-devices": { "text": QT_TR_NOOP("No devices found. Try again."), "args": [] },
            "pairing": { "text": QT_TR_NOOP("Pairing with %1…"), "args": ["name"] },
            "connected": { "text": QT_TR_NOOP("Connected"), "args": [] },
            "unpairing": { "text": QT_TR_NOOP("Unpairing…"), "args": [] },
            "scan-failed": { "text": QT_TR_NOOP("Scan error: %1"), "args": ["detail"] },
            "pair-failed": { "text": QT_TR_NOOP("Pair error: %1"), "args": ["detail"] },
            "unpair-failed": { "text": QT_TR_NOOP("Unpair failed: %1"), "args": ["detail"] },
            "no-answer": { "text": QT_TR_NOOP("The keyboard did not answer. Put it in pairing mode, bring it close to the Move and try again"), "args": [] },
            "code-refused": { "text": QT_TR_NOOP("The keyboard did not accept the code. Try again, and type the code exactly as shown"), "args": [] },
            "canceled": { "text": QT_TR_NOOP("The pairing was canceled. Put the keyboard in pairing mode and try again"), "args": [] },
            "rejected": { "text": QT_TR_NOOP("The keyboard rejected the pairing. Put it in pairing mode and try again"), "args": [] },
            "not-typed-in-time": { "text": QT_TR_NOOP("The passkey was not typed in time. Try again, and press Enter after the last digit"), "args": [] },
            "bluetooth-off": { "text": QT_TR_NOOP("Bluetooth is switched off on the Move. Turn it on in the Move's settings and try again"), "args": [] },
            "no-bluetooth": { "text": QT_TR_NOOP("The Move's Bluetooth is not available. Restart the Move and try again"), "args": [] },
            "busy": { "text": QT_TR_NOOP("The Move is busy pairing another device. Wait a moment and try again"), "args": [] },
            "not-found": { "text": QT_TR_NOOP("The keyboard is no longer found. Put it in pairing mode, bring it close and scan again"), "args": [] },
            "timed-out": { "text": QT_TR_NOOP("Pairing timed out after %1s"), "args": ["seconds"] },
            "timed-out-confirm": { "text": QT_TR_NOOP("Pairing timed out waiting for the passkey to be confirmed"), "args": [] },
            "timed-out-pin": { "text": QT_TR_NOOP("Pairing timed out waiting for a PIN"), "args": [] },
            "pairing-failed": { "text": QT_TR_NOOP("Pairing failed (%1). Put the keyboard in pairing mode and try again"), "args": ["error"] },
            "not-connected": { "text": QT_TR_NOOP("Pairing succeeded but device is not connected"), "args": [] },
            "trust-failed": { "text": QT_TR_NOOP("Trust failed: %1"), "args": ["output"] },
            "connect-failed": { "text": QT_TR_NOOP("Connect failed: %1"), "args": ["output"] },
            "command-timed-out": { "text": QT_TR_NOOP("Command timed out after %1s: %2"), "args": ["seconds", "command"] },
            "enabling": { "text": QT_TR_NOOP("Enabling…"), "args": [] },
            "enabled": { "text": QT_TR_NOOP("Enabled"), "args": [] },
            "disabling": { "text": QT_TR_NOOP("Disabling…"), "args": [] },
            "restoring-table": { "text": QT_TR_NOOP("Restoring the original keyboard table…"), "args": [] },
            "removing-service": { "text": QT_TR_NOOP("Removing the service…"), "args": [] },
            "disabled": { "text": QT_TR_NOOP("Disabled"), "args": [] },
            "service-failed": { "text": QT_TR_NOOP("Failed: %1"), "args": ["detail"] },
            "service-not-started": { "text": QT_TR_NOOP("Failed to start service: %1"), "args": ["output"] },
            "payload-unreadable": { "text": QT_TR_NOOP("Could not read %1: %2"), "args": ["path", "reason"] },
            "switching-layout": { "text": QT_TR_NOOP("Switching to %1; the screen restarts…"), "args": ["layout"] },
            "reading-library": { "text": QT_TR_NOOP("Reading the display library…"), "args": [] },
            "backing-up": { "text": QT_TR_NOOP("Keeping the original keyboard table…"), "args": [] },
            "patching": { "text": QT_TR_NOOP("Patching for %1…"), "args": ["layout"] },
            "restarting-display": { "text": QT_TR_NOOP("Restarting the display app…"), "args": [] },
            "layout-applied": { "text": QT_TR_NOOP("Layout applied"), "args": [] },
            "language-waiting": { "text": QT_TR_NOOP("Waiting for another keyboard language change on the Move to end…"), "args": [] },
            "language-busy": { "text": QT_TR_NOOP("Another keyboard language change is under way on the Move; try again when it is done"), "args": [] },
            "firmware-unsupported": { "text": QT_TR_NOOP("This firmware is not supported; nothing was changed.\nIts display library (libepaper.so) has no keyboard table where KeyFerry expects one: %1."), "args": ["problem"] },
            "library-too-short": { "text": QT_TR_NOOP("The display library is too short to hold its keyboard table (%1 bytes)"), "args": ["size"] },
            "no-stock-copy": { "text": QT_TR_NOOP("The Move's display library already holds a keyboard language (%1), and KeyFerry has no copy of this firmware's original library; nothing was changed.\nWithout that copy KeyFerry cannot tell which of the library's keys are the firmware's own."), "args": ["held"] },
            "record-unreadable": { "text": QT_TR_NOOP("Could not read KeyFerry's record on the Move; nothing was changed (%1)"), "args": ["reason"] },
            "record-not-saved": { "text": QT_TR_NOOP("Could not save KeyFerry's record on the Move; nothing was changed (%1)"), "args": ["reason"] },
            "record-not-updated": { "text": QT_TR_NOOP("The original display library is back, but KeyFerry's record on the Move could not be updated (%1)"), "args": ["reason"] },
            "earlier-copy-unreadable": { "text": QT_TR_NOOP("Could not read the library an earlier version of KeyFerry saved; nothing was changed (%1)"), "args": ["reason"] },
            "library-not-written": { "text": QT_TR_NOOP("The library could not be written whole (%1); %2 was left as it was"), "args": ["reason", "path"] },
            "interface-not-started": { "text": QT_TR_NOOP("Could not start the Move's interface again: %1"), "args": ["output"] },
            "root-not-writable": { "text": QT_TR_NOOP("Could not make the Move's system partition writable: %1"), "args": ["output"] },
            "root-not-writable-code": { "text": QT_TR_NOOP("Could not make the Move's system partition writable (exit code %1)"), "args": ["exit"] },
            "root-not-read-only": { "text": QT_TR_NOOP("Could not make the Move's system partition read-only again: %1"), "args": ["output"] },
            "root-not-read-only-code": { "text": QT_TR_NOOP("Could not make the Move's system partition read-only again (exit code %1)"), "args": ["exit"] },
            "task-not-started": { "text": QT_TR_NOOP("The task could not be started: %1"), "args": ["output"] },
            "task-ended-silently": { "text": QT_TR_NOOP("The task ended without a result"), "args": [] },
            "task-failed": { "text": QT_TR_NOOP("Error: %1"), "args": ["detail"] },
            "request-not-json": { "text": QT_TR_NOOP("The request is not JSON"), "args": [] },
            "request-not-object": { "text": QT_TR_NOOP("The request is not a JSON object"), "args": [] },
            "request-needs-field": { "text": QT_TR_NOOP("The request needs '%1'"), "args": ["field"] },
            "request-needs-languages": { "text": QT_TR_NOOP("The request needs 'languages' as a list of names"), "args": [] },
            "request-unreadable": { "text": QT_TR_NOOP("The request could not be read"), "args": [] },
            "unknown-request": { "text": QT_TR_NOOP("Unknown request %1"), "args": ["type"] },
            "not-a-mac": { "text": QT_TR_NOOP("Not a Bluetooth address"), "args": [] },
            "bad-pin": { "text": QT_TR_NOOP("A PIN is 1 to 16 digits"), "args": [] },
            "unknown-layout": { "text": QT_TR_NOOP("Unknown layout"), "args": [] },
            "no-pairing": { "text": QT_TR_NOOP("No pairing is running"), "args": [] },
            "not-asked": { "text": QT_TR_NOOP("The pairing is not asking for that"), "args": [] },
            "task-running": { "text": QT_TR_NOOP("Busy: wait until the running task ends"), "args": [] }
        })
    // END STATUSES

    function tr(text: string): string {
        const translated = texts[text];
        return typeof translated === "string" && translated !== "" ? translated : text;
    }

    // A status of the backend ({ "code", "args" }) in the tablet's language:
    // the code's text with its arguments as they are (a device's name, a
    // command's output), but a layout's name, which is translated. Empty
    // without a code; a code this screen does not know shows with its arguments.
    function status(shown: var): string {
        if (!shown || typeof shown.code !== "string" || shown.code === "")
            return "";
        const args = Array.isArray(shown.args) ? shown.args.map(arg => String(arg)) : [];
        const entry = statuses[shown.code];
        if (entry === undefined)
            return [shown.code].concat(args).join(" ");
        // One pass, so that an argument holding "%2" stays as it is.
        return tr(entry.text).replace(/%(\d+)/g, (whole, number) => {
            const index = Number(number) - 1;
            if (index < 0 || index >= args.length)
                return whole;
            return entry.args[index] === "layout" ? tr(args[index]) : args[index];
        });
    }
}
