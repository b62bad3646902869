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

    function tr(text: string): string {
        const translated = texts[text];
        return typeof translated === "string" && translated !== "" ? translated : text;
    }
}
