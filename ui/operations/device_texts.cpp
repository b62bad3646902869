#include "operations/device_texts.h"

#include <QCoreApplication>
#include <QStringList>

namespace keyferry {

namespace {

// The QT_TRANSLATE_NOOP calls repeat this name as a literal, because the extraction tool reads it
// from the source text. The macro itself yields only the sentence, so the lookups in wrongParts
// and filled pass this constant; the two must agree or the sentences stay English.
constexpr char CONTEXT[] = "DeviceMessages";

// No default: a code without its sentence does not build.
const char* sourceOf(FailureCode code)
{
    // What is returned is the untranslated sentence with its placeholders still in it. That lets
    // one table serve both the window's language and plain English, and it keeps the text usable
    // as a translation key, which it would no longer be once an argument was filled in.
    switch (code) {
    case FailureCode::NotConnected: return QT_TRANSLATE_NOOP("DeviceMessages", "Not connected");
    case FailureCode::NoAnswerInTime:
        return QT_TRANSLATE_NOOP("DeviceMessages", "The Move did not answer in time");
    // The seconds come first and the command second: {"30", "uname -r"} gives "The Move did not
    // finish a command within 30 seconds: uname -r". Swapped arguments would still build and would
    // only show in the finished sentence.
    case FailureCode::CommandTimedOut:
        return QT_TRANSLATE_NOOP("DeviceMessages", "The Move did not finish a command within %1 seconds: %2");
    // The full stop at the end of a sentence has an effect here: wordsOf puts a failure's detail
    // on a new line after it, but after ": " when there is none. Adding or dropping a stop changes
    // how the detail is joined, and changes the translation key as well.
    case FailureCode::LinkLost:
        return QT_TRANSLATE_NOOP("DeviceMessages", "The connection to the Move was lost.");
    case FailureCode::SessionNotCreated:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Could not create an SSH session");
    case FailureCode::ConnectFailed:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Could not connect to the Move at %1.");
    case FailureCode::SessionFailed:
        return QT_TRANSLATE_NOOP("DeviceMessages", "The SSH session to the Move failed.");
    case FailureCode::NoHostKey: return QT_TRANSLATE_NOOP("DeviceMessages", "The tablet sent no host key.");
    case FailureCode::HostKeyUnreadable:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Could not read the tablet's host key");
    // The line breaks belong to the sentence and to its translation key. The one argument, the
    // fingerprint, ends the third of four lines; a detail from the tablet would follow as a fifth,
    // since the text ends with a full stop.
    case FailureCode::HostKeyChanged:
        return QT_TRANSLATE_NOOP(
            "DeviceMessages",
            "The Move's SSH key has changed since the last connection.\nThis is expected after a "
            "software update of the tablet. If you did not update it, someone may be intercepting "
            "the connection.\nNew key fingerprint: %1\nTo trust the new key, remove the old one "
            "for this address and connect again.");
    case FailureCode::PasswordRefused:
        return QT_TRANSLATE_NOOP("DeviceMessages", "The tablet refused the password.");
    case FailureCode::NoKeyAccepted:
        return QT_TRANSLATE_NOOP("DeviceMessages", "No SSH key was accepted; enter the tablet's password.");
    case FailureCode::ChannelNotCreated:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Could not create a channel.");
    case FailureCode::ChannelRequestRefused:
        return QT_TRANSLATE_NOOP("DeviceMessages", "The Move refused a request on its channel.");
    case FailureCode::ChannelClosed: return QT_TRANSLATE_NOOP("DeviceMessages", "The Move closed a channel.");
    case FailureCode::ChannelFailed:
        return QT_TRANSLATE_NOOP("DeviceMessages", "A channel to the Move failed.");
    case FailureCode::ChannelClosedBeforeStart:
        return QT_TRANSLATE_NOOP("DeviceMessages",
                                 "The Move closed the channel before its work could start.");
    case FailureCode::ChannelClosedAfterRequest:
        return QT_TRANSLATE_NOOP("DeviceMessages",
                                 "The Move closed the channel before it said whether its work started.");
    case FailureCode::ExitStatusUnwatched:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Could not watch the command's exit status.");
    case FailureCode::NoSftpServer: return QT_TRANSLATE_NOOP("DeviceMessages", "The Move has no SFTP server");
    case FailureCode::SftpMalformed:
        return QT_TRANSLATE_NOOP("DeviceMessages", "The tablet sent a malformed SFTP message");
    case FailureCode::SftpClosed:
        return QT_TRANSLATE_NOOP("DeviceMessages", "The tablet closed the SFTP session");
    case FailureCode::SftpNotAnswering:
        return QT_TRANSLATE_NOOP("DeviceMessages", "The tablet's SFTP server did not answer as expected");
    case FailureCode::SftpUnexpected:
        return QT_TRANSLATE_NOOP("DeviceMessages", "The tablet sent an unexpected SFTP message for %1");
    case FailureCode::SftpStatus:
        return QT_TRANSLATE_NOOP("DeviceMessages", "The tablet's SFTP server refused %1");
    case FailureCode::SftpNoHandle:
        return QT_TRANSLATE_NOOP("DeviceMessages", "The tablet's SFTP server opened no file for %1");
    case FailureCode::SftpUnasked:
        return QT_TRANSLATE_NOOP("DeviceMessages", "The tablet answered an SFTP request that was never sent");
    case FailureCode::SftpTooMuchData:
        return QT_TRANSLATE_NOOP("DeviceMessages", "The tablet sent more SFTP data than was asked for");
    case FailureCode::FileChangedWhileRead:
        return QT_TRANSLATE_NOOP("DeviceMessages", "The file changed while it was being read: %1");
    case FailureCode::TerminalStalled:
        return QT_TRANSLATE_NOOP("DeviceMessages", "The tablet stopped taking input on the terminal channel");
    case FailureCode::TerminalNotOpened:
        return QT_TRANSLATE_NOOP("DeviceMessages", "The tablet did not open a terminal channel in time");
    case FailureCode::RemoteWriteFailed:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Could not write %1 on the Move");
    case FailureCode::RemoteCopyIncomplete:
        return QT_TRANSLATE_NOOP("DeviceMessages", "The copy of %1 did not arrive whole on the Move");
    case FailureCode::RemotePutFailed:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Could not put %1 in place on the Move");
    // The second argument is the exit status as text, so {"notes.txt", "1"} ends in "notes.txt on
    // the Move failed (exit 1)".
    case FailureCode::RemoteWriteExit:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Writing %1 on the Move failed (exit %2)");
    case FailureCode::RemoteReadFailed:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Could not read %1 on the Move");
    case FailureCode::WriteStalled:
        return QT_TRANSLATE_NOOP("DeviceMessages", "The tablet stopped answering while %1 was being written");
    case FailureCode::ReadStalled:
        return QT_TRANSLATE_NOOP("DeviceMessages", "The tablet stopped answering while %1 was being read");
    case FailureCode::RemoteFolderNotCreated:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Could not create %1 on the Move");
    case FailureCode::LocalReadFailed: return QT_TRANSLATE_NOOP("DeviceMessages", "Could not read %1");
    case FailureCode::LocalWriteFailed: return QT_TRANSLATE_NOOP("DeviceMessages", "Could not write %1");
    case FailureCode::LocalFolderNotCreated:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Could not create the folder %1");
    case FailureCode::SettingsNotMovedAside:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Could not move the unreadable settings file %1 aside");
    case FailureCode::GuardNotStarted:
        return QT_TRANSLATE_NOOP("DeviceMessages",
                                 "Could not start the safety guard on the Move; the next step was not taken");
    // The placeholders stand out of order on purpose: %1 is the number of seconds, the first
    // argument, although it appears last. For %2 wordsOf does not use the second argument as it
    // came but a phrase that wrongParts builds from everything after the seconds.
    case FailureCode::NotBackAsExpected:
        return QT_TRANSLATE_NOOP(
            "DeviceMessages",
            "The Move did not come back as expected: %2. It puts itself right within %1 seconds; "
            "then try again.");
    case FailureCode::FreeSpaceUnreadable:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Could not read the Move's free space for %1");
    // Takes three arguments: what needs the room, the kilobytes needed and the kilobytes free.
    // With {"the library", "2048", "512"} it reads "for the library: 2048 KB needed, 512 KB free".
    // The numbers arrive as text and are not converted or rounded here, so they must already be in
    // KB.
    case FailureCode::NotEnoughSpace:
        return QT_TRANSLATE_NOOP(
            "DeviceMessages",
            "Not enough free space on the Move for %1: %2 KB needed, %3 KB free. Nothing was "
            "changed.");
    case FailureCode::RootNotWritable:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Could not make the Move's system partition writable");
    case FailureCode::RootNotReadOnly:
        return QT_TRANSLATE_NOOP("DeviceMessages",
                                 "Could not make the Move's system partition read-only again");
    case FailureCode::KeyboardNoAnswer:
        return QT_TRANSLATE_NOOP(
            "DeviceMessages",
            "The keyboard did not answer. Put it in pairing mode, bring it close to the Move and "
            "try again");
    case FailureCode::CodeRefused:
        return QT_TRANSLATE_NOOP(
            "DeviceMessages",
            "The keyboard did not accept the code. Try again, and type the code exactly as shown");
    case FailureCode::PairingCanceled:
        return QT_TRANSLATE_NOOP("DeviceMessages",
                                 "The pairing was canceled. Put the keyboard in pairing mode and try again");
    case FailureCode::PairingRejected:
        return QT_TRANSLATE_NOOP("DeviceMessages",
                                 "The keyboard rejected the pairing. Put it in pairing mode and try again");
    case FailureCode::PasskeyNotTyped:
        return QT_TRANSLATE_NOOP(
            "DeviceMessages",
            "The passkey was not typed in time. Try again, and press Enter after the last digit");
    case FailureCode::BluetoothOff:
        return QT_TRANSLATE_NOOP(
            "DeviceMessages",
            "Bluetooth is switched off on the Move. Turn it on in the Move's settings and try again");
    case FailureCode::NoBluetooth:
        return QT_TRANSLATE_NOOP("DeviceMessages",
                                 "The Move's Bluetooth is not available. Restart the Move and try again");
    case FailureCode::BluetoothBusy:
        return QT_TRANSLATE_NOOP("DeviceMessages",
                                 "The Move is busy pairing another device. Wait a moment and try again");
    case FailureCode::KeyboardNotFound:
        return QT_TRANSLATE_NOOP(
            "DeviceMessages",
            "The keyboard is no longer found. Put it in pairing mode, bring it close and scan again");
    // filled reads a single digit after the percent sign, so the "s" right behind it stays as the
    // unit: "60" gives "Pairing timed out after 60s".
    case FailureCode::PairingTimedOut:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Pairing timed out after %1s");
    case FailureCode::KeyboardNotRemoved:
        return QT_TRANSLATE_NOOP("DeviceMessages",
                                 "The Move did not forget the keyboard (%1); it stays paired. Try again");
    // The reason in the brackets is inserted as it was given, without translation, so a translated
    // sentence can hold an untranslated reason.
    case FailureCode::PairingFailed:
        return QT_TRANSLATE_NOOP("DeviceMessages",
                                 "Pairing failed (%1). Put the keyboard in pairing mode and try again");
    case FailureCode::PairCommandFailed:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Pairing the keyboard failed");
    case FailureCode::TrustFailed:
        return QT_TRANSLATE_NOOP("DeviceMessages", "The Move could not trust the keyboard");
    case FailureCode::ConnectCommandFailed:
        return QT_TRANSLATE_NOOP("DeviceMessages", "The Move could not connect to the keyboard");
    case FailureCode::PairedNotConnected:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Pairing succeeded but device is not connected");
    case FailureCode::KeyboardNotSaved:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Could not save the keyboard on the Move");
    case FailureCode::ScriptNotInstalled:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Could not install the reconnect script");
    case FailureCode::UnitNotSent:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Could not send the service unit to the Move");
    case FailureCode::UnitNotInstalled:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Could not install the service unit");
    case FailureCode::BootFolderNotCreated:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Could not create the boot folder of the service");
    case FailureCode::ServiceNotEnabled:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Could not enable the service for boot");
    case FailureCode::UnitNotRemoved:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Could not remove the service unit");
    case FailureCode::ServiceNotDisabled:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Could not disable the service for boot");
    case FailureCode::ServiceNotStarted:
        return QT_TRANSLATE_NOOP("DeviceMessages", "The reconnect service did not start");
    case FailureCode::UnknownLayout:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Unknown keyboard language: %1");
    case FailureCode::LibraryTooShort:
        return QT_TRANSLATE_NOOP("DeviceMessages",
                                 "The display library is too short to hold its keyboard table (%1 bytes)");
    case FailureCode::FirmwareNotSupported:
        return QT_TRANSLATE_NOOP("DeviceMessages",
                                 "This firmware is not supported; nothing was changed.\nIts display library "
                                 "(libepaper.so) has no keyboard table where KeyFerry expects one");
    // The same sentence stands in the table of device_messages.cpp under the same context, so one
    // translation serves both. Rewording it in one place only would leave the two with separate
    // keys, each needing a translation of its own.
    case FailureCode::NoStockCopy:
        return QT_TRANSLATE_NOOP(
            "DeviceMessages",
            "The Move's display library already holds a keyboard language (%1), and KeyFerry "
            "has no copy of this firmware's original library; nothing was changed.\nWithout "
            "that copy KeyFerry cannot tell which of the library's keys are the firmware's own.");
    case FailureCode::RecordUnreadable:
        return QT_TRANSLATE_NOOP("DeviceMessages",
                                 "Could not read KeyFerry's record on the Move; nothing was changed");
    case FailureCode::RecordNotSaved:
        return QT_TRANSLATE_NOOP("DeviceMessages",
                                 "Could not save KeyFerry's record on the Move; nothing was changed");
    case FailureCode::LibraryNotBeside:
        return QT_TRANSLATE_NOOP(
            "DeviceMessages",
            "The new library could not be put beside the old one; the Move keeps its previous one");
    case FailureCode::LibraryNotInPlace:
        return QT_TRANSLATE_NOOP(
            "DeviceMessages", "The new library could not be put in place; the Move keeps its previous one");
    case FailureCode::LibraryIncomplete:
        return QT_TRANSLATE_NOOP("DeviceMessages",
                                 "The new library did not arrive whole on the Move; nothing was changed");
    case FailureCode::InterfaceNotStarted:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Could not start the Move's interface again");
    case FailureCode::LayoutNotRecorded:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Could not record the layout on the Move");
    case FailureCode::RecordNotUpdated:
        return QT_TRANSLATE_NOOP(
            "DeviceMessages",
            "The original display library is back, but KeyFerry's record on the Move could not be "
            "updated");
    case FailureCode::LayoutNotForgotten:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Could not forget the layout on the Move");
    case FailureCode::LanguageBusy:
        return QT_TRANSLATE_NOOP(
            "DeviceMessages",
            "The keyboard language is being changed on the Move itself; try again when it is done.");
    case FailureCode::LanguageLockFailed:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Could not take the Move's language lock");
    case FailureCode::AppSourceMissing:
        return QT_TRANSLATE_NOOP(
            "DeviceMessages", "The Native App's files are missing from this copy of KeyFerry (%1); install "
                              "KeyFerry again.");
    case FailureCode::AppFileMissing:
        return QT_TRANSLATE_NOOP(
            "DeviceMessages",
            "The Native App's file %1 is missing from this copy of KeyFerry; install KeyFerry "
            "again.");
    case FailureCode::EntwareNotInstalled:
        return QT_TRANSLATE_NOOP("DeviceMessages", "entware install failed");
    case FailureCode::PythonNotInstalled:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Python 3 install failed");
    case FailureCode::VellumNotInstalled: return QT_TRANSLATE_NOOP("DeviceMessages", "Vellum install failed");
    case FailureCode::XoviNotInstalled: return QT_TRANSLATE_NOOP("DeviceMessages", "XOVI install failed");
    case FailureCode::AppLoadNotInstalled:
        return QT_TRANSLATE_NOOP("DeviceMessages", "AppLoad install failed");
    // The firmware version is named twice, and both places are filled from the first argument,
    // since filled looks up the number at each placeholder instead of using the arguments up one
    // by one. A translation may therefore repeat, reorder or leave out a placeholder.
    case FailureCode::FirmwareTooNewForXovi:
        return QT_TRANSLATE_NOOP(
            "DeviceMessages",
            "XOVI/AppLoad don't support firmware %1 yet, so the on-device app can't be installed "
            "safely right now. Your Bluetooth keyboard still works \u2014 try the native app again "
            "once XOVI adds %1 support.");
    // The first argument is the target of the write, the second the text that led to the refusal.
    // The quotes around %2 belong to the sentence, so the caller passes the bare text.
    case FailureCode::PersistentWriteRefused:
        return QT_TRANSLATE_NOOP("DeviceMessages",
                                 "Refusing to write %1 with '%2' in the Move's system partition");
    case FailureCode::FileNotPrepared: return QT_TRANSLATE_NOOP("DeviceMessages", "Could not prepare %1");
    case FailureCode::FileNotInstalled:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Could not install %1 on the Move");
    case FailureCode::FileNotRemoved: return QT_TRANSLATE_NOOP("DeviceMessages", "Could not remove %1");
    case FailureCode::AppNotPrepared:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Could not prepare the app's files on the Move");
    case FailureCode::AppIncomplete:
        return QT_TRANSLATE_NOOP(
            "DeviceMessages",
            "The app's files did not arrive whole on the Move; the app there was left as it was");
    case FailureCode::AppNotInPlace:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Could not put the app's files in place on the Move");
    case FailureCode::InstallNotRecorded:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Could not record the finished install on the Move");
    case FailureCode::AutostartNotExecutable:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Could not make the autostart script executable");
    case FailureCode::AutostartFolderNotCreated:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Could not create the boot folder of the autostart");
    case FailureCode::AutostartNotEnabled:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Could not enable the autostart for boot");
    case FailureCode::AppNotRemoved:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Could not remove the app's files from the Move");
    // The dash is written as an escape, which does not depend on how this source file is encoded.
    // The compiled bytes must still be UTF-8, because the sentence is read back as UTF-8 when it
    // is filled.
    case FailureCode::RebuildFailed:
        return QT_TRANSLATE_NOOP(
            "DeviceMessages",
            "Couldn't rebuild the interface resources \u2014 xochitl kept hanging during the "
            "rebuild. Stopped before activation so the device isn't left in a bad state; your "
            "Bluetooth keyboard service is unaffected. Please try the install again.");
    case FailureCode::NotActivated:
        return QT_TRANSLATE_NOOP(
            "DeviceMessages",
            "XOVI didn't activate after install, so KeyFerry may not appear in the menu. Try "
            "rebooting the Move and reinstalling.");
    case FailureCode::RemovedXoviStillLoaded:
        return QT_TRANSLATE_NOOP(
            "DeviceMessages",
            "The app was removed, but the Move's interface still runs with XOVI loaded. Restart "
            "the Move to finish.");
    // As with NotBackAsExpected, the number of seconds is the first argument; here it is the only
    // one the sentence uses.
    case FailureCode::RemovedInterfaceDown:
        return QT_TRANSLATE_NOOP(
            "DeviceMessages",
            "The app was removed, but the Move's interface did not start again. It starts by "
            "itself within %1 seconds.");
    case FailureCode::OtherTaskRunning:
        return QT_TRANSLATE_NOOP("DeviceMessages",
                                 "Another task is still running on the Move; try again when it is done.");
    case FailureCode::Unexpected: return QT_TRANSLATE_NOOP("DeviceMessages", "Something went wrong");
    }
    // An enum variable can hold a value that no case names, for example after a cast. Such a value
    // lands here and gets the same words as Unexpected; without this return the function would run
    // off its end, which is undefined behaviour.
    return QT_TRANSLATE_NOOP("DeviceMessages", "Something went wrong");
}

const char* sourceOf(StatusCode code)
{
    // Works like the table for failures: it returns the source sentence and leaves translating and
    // filling to filled. There is no default here either, so a compiler that checks enum switches
    // can point out a status without a sentence.
    switch (code) {
    case StatusCode::ReadingLibrary: return QT_TRANSLATE_NOOP("DeviceMessages", "Downloading library...");
    case StatusCode::KeepingStockTable:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Backing up original libepaper.so...");
    // One of the two statuses with a placeholder: the first argument names the layout, so
    // {"German"} gives "Patching for German...". The other is CompatibilityUnconfirmed.
    case StatusCode::Patching: return QT_TRANSLATE_NOOP("DeviceMessages", "Patching for %1...");
    case StatusCode::RestartingDisplay:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Restarting display app...");
    case StatusCode::LayoutApplied: return QT_TRANSLATE_NOOP("DeviceMessages", "Layout applied");
    case StatusCode::WaitingForLanguageLock:
        return QT_TRANSLATE_NOOP("DeviceMessages",
                                 "Waiting for another keyboard language change on the Move to end...");
    case StatusCode::CheckingPrerequisites:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Checking prerequisites...");
    case StatusCode::InstallingEntware:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Installing entware (package manager)...");
    case StatusCode::InstallingPython: return QT_TRANSLATE_NOOP("DeviceMessages", "Installing Python 3...");
    case StatusCode::InstallingVellum: return QT_TRANSLATE_NOOP("DeviceMessages", "Installing Vellum...");
    case StatusCode::InstallingXovi: return QT_TRANSLATE_NOOP("DeviceMessages", "Installing XOVI...");
    case StatusCode::InstallingAppLoad: return QT_TRANSLATE_NOOP("DeviceMessages", "Installing AppLoad...");
    case StatusCode::UpdatingComponents:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Updating components for current firmware...");
    case StatusCode::RestoringModifications:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Restoring system modifications...");
    case StatusCode::UploadingAppFiles: return QT_TRANSLATE_NOOP("DeviceMessages", "Uploading app files...");
    case StatusCode::InstallingCrashProtection:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Installing crash protection...");
    case StatusCode::SettingUpAutostart:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Setting up boot autostart...");
    // Unlike the escaped dashes among the failures, the ones here and in the next case are typed
    // directly, so this file has to be saved and compiled as UTF-8 for them to survive.
    case StatusCode::RebuildingResources:
        return QT_TRANSLATE_NOOP(
            "DeviceMessages",
            "Rebuilding interface resources (~1-2 min; screen will flicker — please wait)...");
    case StatusCode::RebuildingResourcesAgain:
        return QT_TRANSLATE_NOOP(
            "DeviceMessages",
            "Rebuilding interface resources (~1-2 min; screen will flicker — please wait) — retrying...");
    case StatusCode::ActivatingApp: return QT_TRANSLATE_NOOP("DeviceMessages", "Activating KeyFerry...");
    case StatusCode::InstallComplete: return QT_TRANSLATE_NOOP("DeviceMessages", "Install complete");
    case StatusCode::RemovingAppFiles: return QT_TRANSLATE_NOOP("DeviceMessages", "Removing app files...");
    case StatusCode::RemovingCrashProtection:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Removing crash protection...");
    case StatusCode::RemovingAutostart:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Removing boot autostart...");
    case StatusCode::RestartingInterface:
        return QT_TRANSLATE_NOOP("DeviceMessages", "Restarting Move interface...");
    case StatusCode::UninstallComplete: return QT_TRANSLATE_NOOP("DeviceMessages", "Uninstall complete");
    case StatusCode::CompatibilityUnconfirmed:
        return QT_TRANSLATE_NOOP("DeviceMessages",
                                 "Note: couldn't confirm %1 compatibility; the rebuild step verifies it.");
    }
    // Needed for a value outside the enumerators only, so that the function returns on every path.
    return "";
}

// What is wrong with a Move that did not come back, one part per argument after the seconds.
QString wrongParts(const std::vector<std::string>& args, bool translated)
{
    const auto say = [translated](const char* text) {
        return translated ? QCoreApplication::translate(CONTEXT, text) : QString::fromUtf8(text);
    };
    QStringList parts;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "interface")
            parts << say(QT_TRANSLATE_NOOP("DeviceMessages", "its interface is not running"));
        else if (args[i] == "library")
            parts << say(
                QT_TRANSLATE_NOOP("DeviceMessages", "its interface still runs the previous display library"));
        else if (args[i] == "root")
            parts << say(QT_TRANSLATE_NOOP("DeviceMessages", "its system partition is still writable"));
        else
            parts << say(QT_TRANSLATE_NOOP("DeviceMessages", "%1 is not the file that was written"))
                         .arg(QString::fromStdString(args[i]));
    }
    return parts.join(QStringLiteral("; "));
}

QString filled(const char* source, const std::vector<std::string>& args, bool translated)
{
    // Translating has to come before filling, since the translator knows the sentence only with
    // its placeholders. It also means the scan below runs over the translated text, where they may
    // stand in a different order than in English.
    const QString text =
        translated ? QCoreApplication::translate(CONTEXT, source) : QString::fromUtf8(source);
    // One pass, so an argument holding "%2" stays as it is.
    QStringList values;
    // Converted from UTF-8 once, so a placeholder that occurs twice can reuse the value.
    for (const std::string& arg : args)
        values << QString::fromStdString(arg);
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A placeholder is a percent sign followed directly by one digit. The length is tested
        // before the next character is read, so a percent sign at the very end is copied as
        // ordinary text. Only one digit is read: "%10" would be the first argument followed by
        // "0", which limits a sentence to nine arguments.
        if (text[i] == QLatin1Char('%') && i + 1 < text.size() && text[i + 1].isDigit()) {
            const int index = text[i + 1].digitValue() - 1;
            // "%0" gives index -1, and a number beyond the arguments passed fails the upper bound.
            // Both fall through to the plain copy, so a missing argument leaves its "%2" visible
            // in the text instead of reading past the list.
            if (index >= 0 && index < values.size()) {
                result += values[index];
                // Steps over the digit; the loop's own increment then steps over the percent sign.
                // In "Could not read %1" the sign is at 15: i becomes 16 here and 17 on the next
                // round, which is the length, so the scan ends without copying "1" after the
                // value.
                ++i;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}

QString sentenceOf(const Failure& failure, bool translated)
{
    if (failure.code == FailureCode::NotBackAsExpected && !failure.args.empty())
        return filled(sourceOf(failure.code),
                      {failure.args[0], wrongParts(failure.args, translated).toStdString()}, translated);
    return filled(sourceOf(failure.code), failure.args, translated);
}

// What the tablet said, as it said it: after a full stop on a line of its
// own, else after a colon.
QString joined(const QString& sentence, const QString& detail)
{
    if (detail.isEmpty())
        return sentence;
    return sentence.endsWith(QLatin1Char('.')) ? sentence + QLatin1Char('\n') + detail
                                               : sentence + QStringLiteral(": ") + detail;
}

QString wordsOf(const Failure& failure, bool translated)
{
    return joined(sentenceOf(failure, translated), QString::fromStdString(failure.detail));
}

} // namespace

// For the window's language. Only the sentence and the phrases of wrongParts are translated;
// arguments and detail remain as the failure carries them.
QString failureText(const Failure& failure)
{
    return wordsOf(failure, true);
}

QString failureTextCut(const Failure& failure, int length)
{
    const QString whole = failureText(failure);
    const QString sentence = sentenceOf(failure, true);
    if (whole.size() <= length || sentence.size() > length)
        return whole.left(length);
    // The sentence fits: the cut would fall among the tablet's words, or
    // leave none of them. Their first line follows, cut the same way.
    const QString said = QString::fromStdString(failure.detail).trimmed();
    return joined(sentence, said.section(QLatin1Char('\n'), 0, 0).left(length));
}

// Goes the same way as failureText but never asks the translator, so the same failure gives the
// same words whatever language is installed.
QString failureEnglish(const Failure& failure)
{
    return wordsOf(failure, false);
}

// A status needs no wordsOf, as it has no detail to append and no arguments to reshape: its
// sentence is translated and filled directly.
QString statusText(const Status& status)
{
    return filled(sourceOf(status.code), status.args, true);
}

} // namespace keyferry
