/*
 * Finds the English sentence that a message from the device logic is built on and swaps it for its
 * translation, leaving values and added details as they came. A message is first compared whole
 * with the table; if that fails, the table is walked again for an entry with a value inside it or
 * one followed by details. What fits nothing is handed back unchanged, so a sentence missing from
 * the table shows up in English. The table's wording is therefore the lookup key twice over: for
 * recognising the message and for finding its translation.
 */
#include "operations/device_messages.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace keyferry {

namespace {

// Must stay equal to the first argument of the QT_TRANSLATE_NOOP calls below. The macro only marks
// a sentence for extraction and expands to the bare text, so the context has to be given again at
// run time; with a different name the lookup would find no translation.
constexpr char CONTEXT[] = "DeviceMessages";

// Word for word as core/ writes them.
constexpr const char* MESSAGES[] = {
    // The link.
    QT_TRANSLATE_NOOP("DeviceMessages", "The Move did not answer in time"),
    QT_TRANSLATE_NOOP("DeviceMessages", "The connection to the Move was lost."),
    QT_TRANSLATE_NOOP("DeviceMessages", "The tablet refused the password"),
    QT_TRANSLATE_NOOP("DeviceMessages", "No SSH key was accepted; enter the tablet's password"),
    QT_TRANSLATE_NOOP("DeviceMessages", "The tablet sent no host key"),
    QT_TRANSLATE_NOOP("DeviceMessages", "Could not read the tablet's host key"),
    QT_TRANSLATE_NOOP("DeviceMessages", "Could not create an SSH session"),
    QT_TRANSLATE_NOOP("DeviceMessages", "Could not create a channel"),
    QT_TRANSLATE_NOOP("DeviceMessages", "Could not watch the command's exit status"),
    QT_TRANSLATE_NOOP("DeviceMessages", "The tablet stopped taking input on the terminal channel"),
    QT_TRANSLATE_NOOP("DeviceMessages", "The tablet did not open a terminal channel in time"),
    QT_TRANSLATE_NOOP("DeviceMessages", "The tablet sent a malformed SFTP message"),
    QT_TRANSLATE_NOOP("DeviceMessages", "The tablet's SFTP server did not answer as expected"),
    QT_TRANSLATE_NOOP("DeviceMessages", "The tablet closed the SFTP session"),
    QT_TRANSLATE_NOOP("DeviceMessages", "The tablet answered an SFTP request that was never sent"),
    QT_TRANSLATE_NOOP("DeviceMessages", "The tablet sent more SFTP data than was asked for"),
    // Safety.
    QT_TRANSLATE_NOOP("DeviceMessages",
                      "Could not start the safety guard on the Move; the next step was not taken"),
    QT_TRANSLATE_NOOP("DeviceMessages", "The Move did not come back as expected"),
    QT_TRANSLATE_NOOP("DeviceMessages", "Could not read the Move's free space"),
    QT_TRANSLATE_NOOP("DeviceMessages", "Could not make the Move's system partition writable"),
    QT_TRANSLATE_NOOP("DeviceMessages", "Could not make the Move's system partition read-only again"),
    // The keyboard and its service.
    QT_TRANSLATE_NOOP("DeviceMessages", "Pairing succeeded but device is not connected"),
    QT_TRANSLATE_NOOP("DeviceMessages", "Could not save the keyboard on the Move"),
    QT_TRANSLATE_NOOP("DeviceMessages", "Could not install the reconnect script"),
    QT_TRANSLATE_NOOP("DeviceMessages", "Could not send the service unit to the Move"),
    QT_TRANSLATE_NOOP("DeviceMessages", "Could not install the service unit"),
    QT_TRANSLATE_NOOP("DeviceMessages", "Could not create the boot folder of the service"),
    QT_TRANSLATE_NOOP("DeviceMessages", "Could not enable the service for boot"),
    QT_TRANSLATE_NOOP("DeviceMessages", "Could not remove the service unit"),
    QT_TRANSLATE_NOOP("DeviceMessages", "Could not disable the service for boot"),
    // The keyboard language.
    QT_TRANSLATE_NOOP("DeviceMessages", "Backing up original libepaper.so..."),
    QT_TRANSLATE_NOOP("DeviceMessages", "Downloading library..."),
    QT_TRANSLATE_NOOP("DeviceMessages", "Restarting display app..."),
    QT_TRANSLATE_NOOP("DeviceMessages", "Layout applied"),
    QT_TRANSLATE_NOOP("DeviceMessages", "Waiting for another keyboard language change on the Move to end..."),
    QT_TRANSLATE_NOOP("DeviceMessages",
                      "The Move's display library already holds a keyboard language (%1), and KeyFerry "
                      "has no copy of this firmware's original library; nothing was changed.\nWithout "
                      "that copy KeyFerry cannot tell which of the library's keys are the firmware's own."),
    QT_TRANSLATE_NOOP("DeviceMessages", "Could not read KeyFerry's record on the Move; nothing was changed"),
    QT_TRANSLATE_NOOP("DeviceMessages", "Could not save KeyFerry's record on the Move; nothing was changed"),
    QT_TRANSLATE_NOOP("DeviceMessages",
                      "The new library could not be put beside the old one; the Move keeps its previous one"),
    QT_TRANSLATE_NOOP("DeviceMessages", "Could not start the Move's interface again"),
    QT_TRANSLATE_NOOP("DeviceMessages",
                      "The new library could not be put in place; the Move keeps its previous one"),
    QT_TRANSLATE_NOOP("DeviceMessages",
                      "The new library did not arrive whole on the Move; nothing was changed"),
    QT_TRANSLATE_NOOP("DeviceMessages", "Could not record the layout on the Move"),
    // The on-device app.
    QT_TRANSLATE_NOOP("DeviceMessages", "Checking prerequisites..."),
    QT_TRANSLATE_NOOP("DeviceMessages", "Installing entware (package manager)..."),
    QT_TRANSLATE_NOOP("DeviceMessages", "Installing Python 3..."),
    QT_TRANSLATE_NOOP("DeviceMessages", "Installing Vellum..."),
    QT_TRANSLATE_NOOP("DeviceMessages", "Installing XOVI..."),
    QT_TRANSLATE_NOOP("DeviceMessages", "Installing AppLoad..."),
    QT_TRANSLATE_NOOP("DeviceMessages", "Python 3 install failed"),
    QT_TRANSLATE_NOOP("DeviceMessages", "Vellum install failed"),
    QT_TRANSLATE_NOOP("DeviceMessages", "XOVI install failed"),
    QT_TRANSLATE_NOOP("DeviceMessages", "AppLoad install failed"),
    QT_TRANSLATE_NOOP("DeviceMessages", "Updating components for current firmware..."),
    QT_TRANSLATE_NOOP("DeviceMessages", "Restoring system modifications..."),
    QT_TRANSLATE_NOOP("DeviceMessages", "Uploading app files..."),
    QT_TRANSLATE_NOOP("DeviceMessages", "Installing crash protection..."),
    QT_TRANSLATE_NOOP("DeviceMessages", "Setting up boot autostart..."),
    QT_TRANSLATE_NOOP("DeviceMessages",
                      "Rebuilding interface resources (~1-2 min; screen will flicker — please wait)..."),
    QT_TRANSLATE_NOOP(
        "DeviceMessages",
        "Rebuilding interface resources (~1-2 min; screen will flicker — please wait) — retrying..."),
    QT_TRANSLATE_NOOP("DeviceMessages", "Activating KeyFerry..."),
    QT_TRANSLATE_NOOP("DeviceMessages", "Install complete"),
    QT_TRANSLATE_NOOP("DeviceMessages", "Removing app files..."),
    QT_TRANSLATE_NOOP("DeviceMessages", "Removing crash protection..."),
    QT_TRANSLATE_NOOP("DeviceMessages", "Removing boot autostart..."),
    QT_TRANSLATE_NOOP("DeviceMessages", "Restarting Move interface..."),
    QT_TRANSLATE_NOOP("DeviceMessages", "Uninstall complete"),
    QT_TRANSLATE_NOOP("DeviceMessages",
                      "Cannot locate KeyFerry native app source. Expected at nativeapp/ alongside core/."),
    QT_TRANSLATE_NOOP("DeviceMessages", "Could not prepare the app's files on the Move"),
    QT_TRANSLATE_NOOP("DeviceMessages",
                      "The app's files did not arrive whole on the Move; the app there was left as it was"),
    QT_TRANSLATE_NOOP("DeviceMessages", "Could not put the app's files in place on the Move"),
    QT_TRANSLATE_NOOP("DeviceMessages", "Could not record the finished install on the Move"),
    QT_TRANSLATE_NOOP("DeviceMessages", "Could not make the autostart script executable"),
    QT_TRANSLATE_NOOP("DeviceMessages", "Could not create the boot folder of the autostart"),
    QT_TRANSLATE_NOOP("DeviceMessages", "Could not enable the autostart for boot"),
    QT_TRANSLATE_NOOP("DeviceMessages", "Could not remove the app's files from the Move"),
    QT_TRANSLATE_NOOP(
        "DeviceMessages",
        "Couldn't rebuild the interface resources — xochitl kept hanging during the rebuild. Stopped "
        "before activation so the device isn't left in a bad state; your Bluetooth keyboard service "
        "is unaffected. Please try the install again."),
    QT_TRANSLATE_NOOP(
        "DeviceMessages",
        "XOVI didn't activate after install, so KeyFerry may not appear in the menu. Try rebooting "
        "the Move and reinstalling."),
    QT_TRANSLATE_NOOP(
        "DeviceMessages",
        "The app was removed, but the Move's interface still runs with XOVI loaded. Restart the Move "
        "to finish."),
};

QString translate(const char* message)
{
    // When no installed translator knows the sentence, Qt returns the source text itself, so the
    // callers can go on to fill in a value or append details in either case.
    return QCoreApplication::translate(CONTEXT, message);
}

// What may follow a fixed message when the device logic adds its details.
bool startsDetails(QStringView rest)
{
    // Demanding one of these marks keeps a sentence from matching just because another one begins
    // with the same words: "Layout applied: done" counts as "Layout applied" with details, while
    // "Layout applied twice" does not. An empty rest is no match either, which is why whole
    // messages are looked up separately.
    return rest.startsWith(QLatin1String(": ")) || rest.startsWith(QLatin1String(" (")) ||
           rest.startsWith(QLatin1Char('\n'));
}

} // namespace

QString translatedDeviceMessage(const QString& message)
{
    // The table holds UTF-8 bytes, and some entries contain dashes outside ASCII, so the message
    // is converted once and compared byte for byte.
    const QByteArray utf8 = message.toUtf8();
    const auto whole = std::find_if(std::begin(MESSAGES), std::end(MESSAGES),
                                    [&](const char* known) { return utf8 == known; });
    // The table's own pointer is passed on, as it is the key the translator looks up.
    if (whole != std::end(MESSAGES))
        return translate(*whole);
    // The first entry that fits wins. A new entry that equals the beginning of another up to a
    // details mark would have to stand after the longer one, or it would take that message and
    // leave its rest in English.
    for (const char* known : MESSAGES) {
        const QString pattern = QString::fromUtf8(known);
        // A message with one value inside it: the value is kept as it is.
        if (const qsizetype slot = pattern.indexOf(QLatin1String("%1")); slot >= 0) {
            // The pattern is split around the two characters of "%1": head is what must stand
            // before the value, tail what must follow it.
            const QString head = pattern.left(slot);
            const QString tail = pattern.mid(slot + 2);
            // The search for the tail starts behind the head, so its position is also where the
            // value ends. For the keyboard language sentence the head is 62 characters long; with
            // "German" in the brackets the tail is found at 68, and the value is the 6 characters
            // from 62 on.
            const qsizetype end = message.indexOf(tail, head.size());
            // Requiring end to lie beyond the head rejects an empty value and also the -1 of a
            // tail that was not found. After the tail the message must stop or go on with details.
            // These are appended after arg has run, so a "%1" among the tablet's own words is not
            // taken for a place to fill.
            if (message.startsWith(head) && end > head.size() &&
                (end + tail.size() == message.size() ||
                 startsDetails(QStringView(message).mid(end + tail.size()))))
                return translate(known).arg(message.mid(head.size(), end - head.size())) +
                       message.mid(end + tail.size());
            // An entry with a slot must not reach the plain comparison below, which would look for
            // a literal "%1" in the message.
            continue;
        }
        // For "Could not install the service unit: Permission denied" the entry ends before the
        // colon; the sentence is translated and ": Permission denied" is added as it stands,
        // separator included.
        if (message.startsWith(pattern) && startsDetails(QStringView(message).mid(pattern.size())))
            return translate(known) + message.mid(pattern.size());
    }
    // Callers can pass in text that did not come from the table, since nothing is lost or altered
    // when no entry fits.
    return message;
}

} // namespace keyferry
