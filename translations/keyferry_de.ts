<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DeviceMessages</name>
    <message>
        <source>The Move did not answer in time</source>
        <translation>Das Move hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>The connection to the Move was lost.</source>
        <translation>Die Verbindung zum Move wurde unterbrochen.</translation>
    </message>
    <message>
        <source>The tablet refused the password.</source>
        <translation>Das Tablet hat das Passwort abgelehnt.</translation>
    </message>
    <message>
        <source>No SSH key was accepted; enter the tablet&apos;s password.</source>
        <translation>Kein SSH-Schlüssel wurde akzeptiert; geben Sie das Passwort des Tablets ein.</translation>
    </message>
    <message>
        <source>The tablet sent no host key.</source>
        <translation>Das Tablet hat keinen Host-Schlüssel gesendet.</translation>
    </message>
    <message>
        <source>Could not read the tablet&apos;s host key</source>
        <translation>Der Host-Schlüssel des Tablets konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Could not create an SSH session</source>
        <translation>Es konnte keine SSH-Sitzung erstellt werden</translation>
    </message>
    <message>
        <source>Could not create a channel.</source>
        <translation>Es konnte kein Kanal erstellt werden.</translation>
    </message>
    <message>
        <source>Could not watch the command&apos;s exit status.</source>
        <translation>Der Exit-Status des Befehls konnte nicht überwacht werden.</translation>
    </message>
    <message>
        <source>The tablet stopped taking input on the terminal channel</source>
        <translation>Das Tablet nimmt auf dem Terminalkanal keine Eingaben mehr an</translation>
    </message>
    <message>
        <source>The tablet did not open a terminal channel in time</source>
        <translation>Das Tablet hat nicht rechtzeitig einen Terminalkanal geöffnet</translation>
    </message>
    <message>
        <source>The tablet sent a malformed SFTP message</source>
        <translation>Das Tablet hat eine fehlerhafte SFTP-Nachricht gesendet</translation>
    </message>
    <message>
        <source>The tablet&apos;s SFTP server did not answer as expected</source>
        <translation>Der SFTP-Server des Tablets hat nicht wie erwartet geantwortet</translation>
    </message>
    <message>
        <source>The tablet closed the SFTP session</source>
        <translation>Das Tablet hat die SFTP-Sitzung geschlossen</translation>
    </message>
    <message>
        <source>The tablet answered an SFTP request that was never sent</source>
        <translation>Das Tablet hat auf eine nie gesendete SFTP-Anfrage geantwortet</translation>
    </message>
    <message>
        <source>The tablet sent more SFTP data than was asked for</source>
        <translation>Das Tablet hat mehr SFTP-Daten gesendet als angefordert</translation>
    </message>
    <message>
        <source>Could not make the Move&apos;s system partition writable</source>
        <translation>Die Systempartition des Move konnte nicht beschreibbar gemacht werden</translation>
    </message>
    <message>
        <source>Could not make the Move&apos;s system partition read-only again</source>
        <translation>Die Systempartition des Move konnte nicht wieder schreibgeschützt werden</translation>
    </message>
    <message>
        <source>Pairing succeeded but device is not connected</source>
        <translation>Kopplung erfolgreich, aber das Gerät ist nicht verbunden</translation>
    </message>
    <message>
        <source>Could not save the keyboard on the Move</source>
        <translation>Die Tastatur konnte auf dem Move nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Could not install the reconnect script</source>
        <translation>Das Skript zum erneuten Verbinden konnte nicht installiert werden</translation>
    </message>
    <message>
        <source>Could not send the service unit to the Move</source>
        <translation>Die Dienst-Unit konnte nicht an das Move gesendet werden</translation>
    </message>
    <message>
        <source>Could not install the service unit</source>
        <translation>Die Dienst-Unit konnte nicht installiert werden</translation>
    </message>
    <message>
        <source>Could not create the boot folder of the service</source>
        <translation>Der Startordner des Dienstes konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Could not enable the service for boot</source>
        <translation>Der Dienst konnte nicht für den Systemstart aktiviert werden</translation>
    </message>
    <message>
        <source>Could not remove the service unit</source>
        <translation>Die Dienst-Unit konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>Could not disable the service for boot</source>
        <translation>Der Dienst konnte nicht für den Systemstart deaktiviert werden</translation>
    </message>
    <message>
        <source>Backing up original libepaper.so...</source>
        <translation>Originale libepaper.so wird gesichert...</translation>
    </message>
    <message>
        <source>Downloading library...</source>
        <translation>Bibliothek wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Restarting display app...</source>
        <translation>Anzeige-App wird neu gestartet...</translation>
    </message>
    <message>
        <source>Layout applied</source>
        <translation>Belegung angewendet</translation>
    </message>
    <message>
        <source>Could not start the Move&apos;s interface again</source>
        <translation>Die Oberfläche des Move konnte nicht wieder gestartet werden</translation>
    </message>
    <message>
        <source>The new library could not be put in place; the Move keeps its previous one</source>
        <translation>Die neue Bibliothek konnte nicht eingesetzt werden; das Move behält die bisherige</translation>
    </message>
    <message>
        <source>The new library did not arrive whole on the Move; nothing was changed</source>
        <translation>Die neue Bibliothek ist nicht vollständig auf dem Move angekommen; es wurde nichts geändert</translation>
    </message>
    <message>
        <source>Could not record the layout on the Move</source>
        <translation>Die Belegung konnte auf dem Move nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Checking prerequisites...</source>
        <translation>Voraussetzungen werden geprüft...</translation>
    </message>
    <message>
        <source>Installing entware (package manager)...</source>
        <translation>Entware (Paketverwaltung) wird installiert...</translation>
    </message>
    <message>
        <source>Installing Python 3...</source>
        <translation>Python 3 wird installiert...</translation>
    </message>
    <message>
        <source>Installing Vellum...</source>
        <translation>Vellum wird installiert...</translation>
    </message>
    <message>
        <source>Installing XOVI...</source>
        <translation>XOVI wird installiert...</translation>
    </message>
    <message>
        <source>Installing AppLoad...</source>
        <translation>AppLoad wird installiert...</translation>
    </message>
    <message>
        <source>Python 3 install failed</source>
        <translation>Installation von Python 3 fehlgeschlagen</translation>
    </message>
    <message>
        <source>Vellum install failed</source>
        <translation>Installation von Vellum fehlgeschlagen</translation>
    </message>
    <message>
        <source>XOVI install failed</source>
        <translation>Installation von XOVI fehlgeschlagen</translation>
    </message>
    <message>
        <source>AppLoad install failed</source>
        <translation>Installation von AppLoad fehlgeschlagen</translation>
    </message>
    <message>
        <source>Updating components for current firmware...</source>
        <translation>Komponenten werden für die aktuelle Firmware aktualisiert...</translation>
    </message>
    <message>
        <source>Restoring system modifications...</source>
        <translation>Systemänderungen werden wiederhergestellt...</translation>
    </message>
    <message>
        <source>Uploading app files...</source>
        <translation>App-Dateien werden hochgeladen...</translation>
    </message>
    <message>
        <source>Installing crash protection...</source>
        <translation>Absturzschutz wird installiert...</translation>
    </message>
    <message>
        <source>Setting up boot autostart...</source>
        <translation>Autostart beim Hochfahren wird eingerichtet...</translation>
    </message>
    <message>
        <source>Rebuilding interface resources (~1-2 min; screen will flicker — please wait)...</source>
        <translation>Oberflächenressourcen werden neu aufgebaut (ca. 1–2 Min.; der Bildschirm flackert – bitte warten)...</translation>
    </message>
    <message>
        <source>Rebuilding interface resources (~1-2 min; screen will flicker — please wait) — retrying...</source>
        <translation>Oberflächenressourcen werden neu aufgebaut (ca. 1–2 Min.; der Bildschirm flackert – bitte warten) – neuer Versuch...</translation>
    </message>
    <message>
        <source>Activating KeyFerry...</source>
        <translation>KeyFerry wird aktiviert...</translation>
    </message>
    <message>
        <source>Install complete</source>
        <translation>Installation abgeschlossen</translation>
    </message>
    <message>
        <source>Removing app files...</source>
        <translation>App-Dateien werden entfernt...</translation>
    </message>
    <message>
        <source>Removing crash protection...</source>
        <translation>Absturzschutz wird entfernt...</translation>
    </message>
    <message>
        <source>Removing boot autostart...</source>
        <translation>Autostart beim Hochfahren wird entfernt...</translation>
    </message>
    <message>
        <source>Restarting Move interface...</source>
        <translation>Oberfläche des Move wird neu gestartet...</translation>
    </message>
    <message>
        <source>Uninstall complete</source>
        <translation>Deinstallation abgeschlossen</translation>
    </message>
    <message>
        <source>Could not prepare the app&apos;s files on the Move</source>
        <translation>Die App-Dateien konnten auf dem Move nicht vorbereitet werden</translation>
    </message>
    <message>
        <source>The app&apos;s files did not arrive whole on the Move; the app there was left as it was</source>
        <translation>Die App-Dateien sind nicht vollständig auf dem Move angekommen; die App dort blieb unverändert</translation>
    </message>
    <message>
        <source>Could not put the app&apos;s files in place on the Move</source>
        <translation>Die App-Dateien konnten auf dem Move nicht an ihren Platz gebracht werden</translation>
    </message>
    <message>
        <source>Could not record the finished install on the Move</source>
        <translation>Die abgeschlossene Installation konnte auf dem Move nicht vermerkt werden</translation>
    </message>
    <message>
        <source>Could not make the autostart script executable</source>
        <translation>Das Autostart-Skript konnte nicht ausführbar gemacht werden</translation>
    </message>
    <message>
        <source>Could not create the boot folder of the autostart</source>
        <translation>Der Startordner des Autostarts konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Could not enable the autostart for boot</source>
        <translation>Der Autostart konnte nicht für den Systemstart aktiviert werden</translation>
    </message>
    <message>
        <source>Could not remove the app&apos;s files from the Move</source>
        <translation>Die App-Dateien konnten nicht vom Move entfernt werden</translation>
    </message>
    <message>
        <source>Couldn&apos;t rebuild the interface resources — xochitl kept hanging during the rebuild. Stopped before activation so the device isn&apos;t left in a bad state; your Bluetooth keyboard service is unaffected. Please try the install again.</source>
        <translation>Die Oberflächenressourcen konnten nicht neu aufgebaut werden – xochitl blieb beim Neuaufbau wiederholt hängen. Vor der Aktivierung abgebrochen, damit das Gerät nicht in einem schlechten Zustand bleibt; Ihr Bluetooth-Tastaturdienst ist nicht betroffen. Bitte versuchen Sie die Installation erneut.</translation>
    </message>
    <message>
        <source>XOVI didn&apos;t activate after install, so KeyFerry may not appear in the menu. Try rebooting the Move and reinstalling.</source>
        <translation>XOVI wurde nach der Installation nicht aktiviert, daher erscheint KeyFerry möglicherweise nicht im Menü. Starten Sie das Move neu und installieren Sie erneut.</translation>
    </message>
    <message>
        <source>The app was removed, but the Move&apos;s interface still runs with XOVI loaded. Restart the Move to finish.</source>
        <translation>Die App wurde entfernt, aber die Oberfläche des Move läuft noch mit geladenem XOVI. Starten Sie das Move neu, um den Vorgang abzuschließen.</translation>
    </message>
    <message>
        <source>Waiting for another keyboard language change on the Move to end...</source>
        <translation>Warten, bis eine andere Änderung der Tastatursprache auf dem Move beendet ist...</translation>
    </message>
    <message>
        <source>Could not start the safety guard on the Move; the next step was not taken</source>
        <translation>Die Schutzwache auf dem Move konnte nicht gestartet werden; der nächste Schritt wurde nicht ausgeführt</translation>
    </message>
    <message>
        <source>The Move&apos;s display library already holds a keyboard language (%1), and KeyFerry has no copy of this firmware&apos;s original library; nothing was changed.
Without that copy KeyFerry cannot tell which of the library&apos;s keys are the firmware&apos;s own.</source>
        <translation>Die Anzeigebibliothek des Move enthält bereits eine Tastatursprache (%1), und KeyFerry hat keine Kopie der Originalbibliothek dieser Firmware; nichts wurde geändert.
Ohne diese Kopie kann KeyFerry nicht erkennen, welche Tasten der Bibliothek die der Firmware sind.</translation>
    </message>
    <message>
        <source>Could not read KeyFerry&apos;s record on the Move; nothing was changed</source>
        <translation>KeyFerrys Aufzeichnung auf dem Move konnte nicht gelesen werden; nichts wurde geändert</translation>
    </message>
    <message>
        <source>Could not save KeyFerry&apos;s record on the Move; nothing was changed</source>
        <translation>KeyFerrys Aufzeichnung auf dem Move konnte nicht gespeichert werden; nichts wurde geändert</translation>
    </message>
    <message>
        <source>The new library could not be put beside the old one; the Move keeps its previous one</source>
        <translation>Die neue Bibliothek konnte nicht neben die alte gelegt werden; der Move behält seine bisherige</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>The Move did not finish a command within %1 seconds: %2</source>
        <translation>Das Move hat einen Befehl nicht innerhalb von %1 Sekunden beendet: %2</translation>
    </message>
    <message>
        <source>Could not connect to the Move at %1.</source>
        <translation>Es konnte keine Verbindung zum Move unter %1 hergestellt werden.</translation>
    </message>
    <message>
        <source>The SSH session to the Move failed.</source>
        <translation>Die SSH-Sitzung zum Move ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The Move&apos;s SSH key has changed since the last connection.
This is expected after a software update of the tablet. If you did not update it, someone may be intercepting the connection.
New key fingerprint: %1
To trust the new key, remove the old one for this address and connect again.</source>
        <translation>Der SSH-Schlüssel des Move hat sich seit der letzten Verbindung geändert.
Das ist nach einem Software-Update des Tablets zu erwarten. Wenn Sie es nicht aktualisiert haben, fängt möglicherweise jemand die Verbindung ab.
Fingerabdruck des neuen Schlüssels: %1
Um dem neuen Schlüssel zu vertrauen, entfernen Sie den alten für diese Adresse und verbinden Sie sich erneut.</translation>
    </message>
    <message>
        <source>The Move refused a request on its channel.</source>
        <translation>Das Move hat eine Anfrage auf seinem Kanal abgelehnt.</translation>
    </message>
    <message>
        <source>The Move closed a channel.</source>
        <translation>Das Move hat einen Kanal geschlossen.</translation>
    </message>
    <message>
        <source>A channel to the Move failed.</source>
        <translation>Ein Kanal zum Move ist ausgefallen.</translation>
    </message>
    <message>
        <source>The Move closed the channel before its work could start.</source>
        <translation>Das Move hat den Kanal geschlossen, bevor seine Arbeit beginnen konnte.</translation>
    </message>
    <message>
        <source>The Move closed the channel before it said whether its work started.</source>
        <translation>Das Move hat den Kanal geschlossen, bevor es mitgeteilt hat, ob seine Arbeit begonnen hat.</translation>
    </message>
    <message>
        <source>The Move has no SFTP server</source>
        <translation>Das Move hat keinen SFTP-Server</translation>
    </message>
    <message>
        <source>The tablet sent an unexpected SFTP message for %1</source>
        <translation>Das Tablet hat eine unerwartete SFTP-Nachricht für %1 gesendet</translation>
    </message>
    <message>
        <source>The tablet&apos;s SFTP server refused %1</source>
        <translation>Der SFTP-Server des Tablets hat %1 abgelehnt</translation>
    </message>
    <message>
        <source>The tablet&apos;s SFTP server opened no file for %1</source>
        <translation>Der SFTP-Server des Tablets hat keine Datei für %1 geöffnet</translation>
    </message>
    <message>
        <source>The file changed while it was being read: %1</source>
        <translation>Die Datei hat sich beim Lesen geändert: %1</translation>
    </message>
    <message>
        <source>Could not write %1 on the Move</source>
        <translation>%1 konnte auf dem Move nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The copy of %1 did not arrive whole on the Move</source>
        <translation>Die Kopie von %1 ist nicht vollständig auf dem Move angekommen</translation>
    </message>
    <message>
        <source>Could not put %1 in place on the Move</source>
        <translation>%1 konnte auf dem Move nicht eingesetzt werden</translation>
    </message>
    <message>
        <source>Writing %1 on the Move failed (exit %2)</source>
        <translation>Schreiben von %1 auf dem Move fehlgeschlagen (Exit-Status %2)</translation>
    </message>
    <message>
        <source>Could not read %1 on the Move</source>
        <translation>%1 konnte auf dem Move nicht gelesen werden</translation>
    </message>
    <message>
        <source>The tablet stopped answering while %1 was being written</source>
        <translation>Das Tablet hat nicht mehr geantwortet, während %1 geschrieben wurde</translation>
    </message>
    <message>
        <source>The tablet stopped answering while %1 was being read</source>
        <translation>Das Tablet hat nicht mehr geantwortet, während %1 gelesen wurde</translation>
    </message>
    <message>
        <source>Could not create %1 on the Move</source>
        <translation>%1 konnte auf dem Move nicht erstellt werden</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>%1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The Move did not come back as expected: %2. It puts itself right within %1 seconds; then try again.</source>
        <translation>Das Move ist nicht wie erwartet wieder bereit: %2. Es bringt sich innerhalb von %1 Sekunden selbst in Ordnung; versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Could not read the Move&apos;s free space for %1</source>
        <translation>Der freie Speicherplatz auf dem Move konnte für %1 nicht gelesen werden</translation>
    </message>
    <message>
        <source>Not enough free space on the Move for %1: %2 KB needed, %3 KB free. Nothing was changed.</source>
        <translation>Nicht genug freier Speicherplatz auf dem Move für %1: %2 KB benötigt, %3 KB frei. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The keyboard did not answer. Put it in pairing mode, bring it close to the Move and try again</source>
        <translation>Die Tastatur hat nicht geantwortet. Versetzen Sie sie in den Kopplungsmodus, bringen Sie sie nah an das Move und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>The keyboard did not accept the code. Try again, and type the code exactly as shown</source>
        <translation>Die Tastatur hat den Code nicht angenommen. Versuchen Sie es erneut und geben Sie den Code genau wie angezeigt ein</translation>
    </message>
    <message>
        <source>The pairing was canceled. Put the keyboard in pairing mode and try again</source>
        <translation>Die Kopplung wurde abgebrochen. Versetzen Sie die Tastatur in den Kopplungsmodus und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>The keyboard rejected the pairing. Put it in pairing mode and try again</source>
        <translation>Die Tastatur hat die Kopplung abgelehnt. Versetzen Sie sie in den Kopplungsmodus und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>The passkey was not typed in time. Try again, and press Enter after the last digit</source>
        <translation>Der Code wurde nicht rechtzeitig eingegeben. Versuchen Sie es erneut und drücken Sie nach der letzten Ziffer die Eingabetaste</translation>
    </message>
    <message>
        <source>Bluetooth is switched off on the Move. Turn it on in the Move&apos;s settings and try again</source>
        <translation>Bluetooth ist auf dem Move ausgeschaltet. Schalten Sie es in den Einstellungen des Move ein und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>The Move&apos;s Bluetooth is not available. Restart the Move and try again</source>
        <translation>Bluetooth ist auf dem Move nicht verfügbar. Starten Sie das Move neu und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>The Move is busy pairing another device. Wait a moment and try again</source>
        <translation>Das Move koppelt gerade ein anderes Gerät. Warten Sie einen Moment und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>The keyboard is no longer found. Put it in pairing mode, bring it close and scan again</source>
        <translation>Die Tastatur wird nicht mehr gefunden. Versetzen Sie sie in den Kopplungsmodus, bringen Sie sie näher und suchen Sie erneut</translation>
    </message>
    <message>
        <source>Pairing timed out after %1s</source>
        <translation>Zeitüberschreitung beim Koppeln nach %1 s</translation>
    </message>
    <message>
        <source>The Move did not forget the keyboard (%1); it stays paired. Try again</source>
        <translation>Das Move hat die Tastatur nicht vergessen (%1); sie bleibt gekoppelt. Versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Pairing failed (%1). Put the keyboard in pairing mode and try again</source>
        <translation>Kopplung fehlgeschlagen (%1). Versetzen Sie die Tastatur in den Kopplungsmodus und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Pairing the keyboard failed</source>
        <translation>Kopplung der Tastatur fehlgeschlagen</translation>
    </message>
    <message>
        <source>The Move could not trust the keyboard</source>
        <translation>Das Move konnte die Tastatur nicht als vertrauenswürdig markieren</translation>
    </message>
    <message>
        <source>The Move could not connect to the keyboard</source>
        <translation>Das Move konnte keine Verbindung zur Tastatur herstellen</translation>
    </message>
    <message>
        <source>The reconnect service did not start</source>
        <translation>Der Dienst zum erneuten Verbinden ist nicht gestartet</translation>
    </message>
    <message>
        <source>Unknown keyboard language: %1</source>
        <translation>Unbekannte Tastatursprache: %1</translation>
    </message>
    <message>
        <source>The display library is too short to hold its keyboard table (%1 bytes)</source>
        <translation>Die Anzeigebibliothek ist zu kurz für ihre Tastaturtabelle (%1 Byte)</translation>
    </message>
    <message>
        <source>This firmware is not supported; nothing was changed.
Its display library (libepaper.so) has no keyboard table where KeyFerry expects one</source>
        <translation>Diese Firmware wird nicht unterstützt; nichts wurde geändert.
Ihre Anzeigebibliothek (libepaper.so) hat keine Tastaturtabelle an der Stelle, an der KeyFerry eine erwartet</translation>
    </message>
    <message>
        <source>The original display library is back, but KeyFerry&apos;s record on the Move could not be updated</source>
        <translation>Die originale Anzeigebibliothek ist wiederhergestellt, aber KeyFerrys Aufzeichnung auf dem Move konnte nicht aktualisiert werden</translation>
    </message>
    <message>
        <source>Could not forget the layout on the Move</source>
        <translation>Die Belegung konnte auf dem Move nicht vergessen werden</translation>
    </message>
    <message>
        <source>The keyboard language is being changed on the Move itself; try again when it is done.</source>
        <translation>Die Tastatursprache wird gerade auf dem Move selbst geändert; versuchen Sie es erneut, wenn das fertig ist.</translation>
    </message>
    <message>
        <source>Could not take the Move&apos;s language lock</source>
        <translation>Die Sprachsperre des Move konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>The Native App&apos;s file %1 is missing from this copy of KeyFerry; install KeyFerry again.</source>
        <translation>Die Datei %1 der Native App fehlt in dieser Kopie von KeyFerry; installieren Sie KeyFerry erneut.</translation>
    </message>
    <message>
        <source>entware install failed</source>
        <translation>Installation von entware fehlgeschlagen</translation>
    </message>
    <message>
        <source>XOVI/AppLoad don&apos;t support firmware %1 yet, so the on-device app can&apos;t be installed safely right now. Your Bluetooth keyboard still works — try the native app again once XOVI adds %1 support.</source>
        <translation>XOVI/AppLoad unterstützen Firmware %1 noch nicht, daher kann die App auf dem Gerät derzeit nicht sicher installiert werden. Ihre Bluetooth-Tastatur funktioniert weiterhin – versuchen Sie es mit der Native App erneut, sobald XOVI %1 unterstützt.</translation>
    </message>
    <message>
        <source>Refusing to write %1 with &apos;%2&apos; in the Move&apos;s system partition</source>
        <translation>%1 mit &apos;%2&apos; wird nicht in die Systempartition des Move geschrieben</translation>
    </message>
    <message>
        <source>Could not prepare %1</source>
        <translation>%1 konnte nicht vorbereitet werden</translation>
    </message>
    <message>
        <source>Could not install %1 on the Move</source>
        <translation>%1 konnte nicht auf dem Move installiert werden</translation>
    </message>
    <message>
        <source>Could not remove %1</source>
        <translation>%1 konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>The app was removed, but the Move&apos;s interface did not start again. It starts by itself within %1 seconds.</source>
        <translation>Die App wurde entfernt, aber die Oberfläche des Move ist nicht wieder gestartet. Sie startet innerhalb von %1 Sekunden von selbst.</translation>
    </message>
    <message>
        <source>Another task is still running on the Move; try again when it is done.</source>
        <translation>Auf dem Move läuft noch eine andere Aufgabe; versuchen Sie es erneut, wenn sie fertig ist.</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Etwas ist schiefgelaufen</translation>
    </message>
    <message>
        <source>Patching for %1...</source>
        <translation>Anpassung für %1...</translation>
    </message>
    <message>
        <source>Note: couldn&apos;t confirm %1 compatibility; the rebuild step verifies it.</source>
        <translation>Hinweis: Die Kompatibilität mit %1 konnte nicht bestätigt werden; der Schritt zum Neuaufbau prüft sie.</translation>
    </message>
    <message>
        <source>its interface is not running</source>
        <translation>seine Oberfläche läuft nicht</translation>
    </message>
    <message>
        <source>its system partition is still writable</source>
        <translation>seine Systempartition ist noch beschreibbar</translation>
    </message>
    <message>
        <source>%1 is not the file that was written</source>
        <translation>%1 ist nicht die Datei, die geschrieben wurde</translation>
    </message>
    <message>
        <source>The Native App&apos;s files are missing from this copy of KeyFerry (%1); install KeyFerry again.</source>
        <translation>Die Dateien der Native App fehlen in dieser Kopie von KeyFerry (%1); installieren Sie KeyFerry erneut.</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>Der Ordner %1 konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Could not move the unreadable settings file %1 aside</source>
        <translation>Die unlesbare Einstellungsdatei %1 konnte nicht beiseitegelegt werden</translation>
    </message>
    <message>
        <source>its interface still runs the previous display library</source>
        <translation>seine Oberfläche läuft noch mit der vorherigen Anzeigebibliothek</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>US English</source>
        <translation>Englisch (USA)</translation>
    </message>
    <message>
        <source>UK English</source>
        <translation>Englisch (UK)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Canadian French</source>
        <translation>Französisch (Kanada)</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Brazilian</source>
        <translation>Portugiesisch (Brasilien)</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norwegisch</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dänisch</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnisch</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Isländisch</translation>
    </message>
    <message>
        <source>Swiss German</source>
        <translation>Deutsch (Schweiz)</translation>
    </message>
    <message>
        <source>Swiss French</source>
        <translation>Französisch (Schweiz)</translation>
    </message>
    <message>
        <source>Belgian</source>
        <translation>Belgisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainisch</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tschechisch</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungarisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Working</source>
        <translation>Läuft</translation>
    </message>
</context>
<context>
    <name>keyferry::AppOperation</name>
    <message>
        <source>Busy: installing the Native App…</source>
        <translation>Beschäftigt: Native App wird installiert…</translation>
    </message>
    <message>
        <source>Busy: removing the Native App…</source>
        <translation>Beschäftigt: Native App wird entfernt…</translation>
    </message>
</context>
<context>
    <name>keyferry::Card</name>
    <message>
        <source>Copy details</source>
        <translation>Details kopieren</translation>
    </message>
    <message>
        <source>Copies a report of this error for a bug report</source>
        <translation>Kopiert einen Bericht zu diesem Fehler für eine Fehlermeldung</translation>
    </message>
    <message>
        <source>%1 status</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>KeyFerry version: %1</source>
        <translation>KeyFerry-Version: %1</translation>
    </message>
    <message>
        <source>Move firmware: %1</source>
        <translation>Move-Firmware: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Last lines of the log:</source>
        <translation>Letzte Zeilen des Protokolls:</translation>
    </message>
</context>
<context>
    <name>keyferry::DeviceCard</name>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>SSH Password</source>
        <translation>SSH-Passwort</translation>
    </message>
    <message>
        <source>Settings → Help → About → Copyrights and licenses</source>
        <translation>Settings → Help → About → Copyrights and licenses</translation>
    </message>
    <message>
        <source>Connect to Device</source>
        <translation>Mit Gerät verbinden</translation>
    </message>
    <message>
        <source>Enter IP address</source>
        <translation>IP-Adresse eingeben</translation>
    </message>
    <message>
        <source>Still working on the Move; connect again when it is done.</source>
        <translation>Auf dem Move läuft noch eine Aufgabe; verbinden Sie sich erneut, wenn sie fertig ist.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Trust the Move&apos;s new key?</source>
        <translation>Dem neuen Schlüssel des Move vertrauen?</translation>
    </message>
    <message>
        <source>The Move at %1 presented a different SSH key than before.

This is expected after a software update of the Move. If you have not updated it, someone may be intercepting the connection.

New key fingerprint:
%2

Trust the new key and connect?</source>
        <translation>Das Move unter %1 hat einen anderen SSH-Schlüssel vorgelegt als zuvor.

Das ist nach einem Software-Update des Move zu erwarten. Wenn Sie es nicht aktualisiert haben, fängt möglicherweise jemand die Verbindung ab.

Fingerabdruck des neuen Schlüssels:
%2

Dem neuen Schlüssel vertrauen und verbinden?</translation>
    </message>
    <message>
        <source>Forget this Move&apos;s SSH key</source>
        <translation>SSH-Schlüssel dieses Move vergessen</translation>
    </message>
    <message>
        <source>The Move does not answer; waiting for it...</source>
        <translation>Das Move antwortet nicht; warte darauf...</translation>
    </message>
    <message>
        <source>Forget the Move&apos;s SSH key?</source>
        <translation>SSH-Schlüssel des Move vergessen?</translation>
    </message>
    <message>
        <source>KeyFerry will forget the SSH key it saved for the Move at %1. The next connection trusts the key the Move presents then.

Do this only when the Move was reset or replaced.

Forget the key?</source>
        <translation>KeyFerry vergisst den SSH-Schlüssel, den es für das Move unter %1 gespeichert hat. Die nächste Verbindung vertraut dem Schlüssel, den das Move dann vorlegt.

Tun Sie das nur, wenn das Move zurückgesetzt oder ersetzt wurde.

Schlüssel vergessen?</translation>
    </message>
    <message>
        <source>The SSH key of %1 was forgotten</source>
        <translation>Der SSH-Schlüssel von %1 wurde vergessen</translation>
    </message>
    <message>
        <source>No SSH key was saved for %1</source>
        <translation>Für %1 war kein SSH-Schlüssel gespeichert</translation>
    </message>
    <message>
        <source>Could not forget the key: %1</source>
        <translation>Der Schlüssel konnte nicht vergessen werden: %1</translation>
    </message>
</context>
<context>
    <name>keyferry::FinishLibraryChangeOperation</name>
    <message>
        <source>Busy: restarting the Move&apos;s interface…</source>
        <translation>Beschäftigt: die Oberfläche des Move wird neu gestartet…</translation>
    </message>
</context>
<context>
    <name>keyferry::KeyboardCard</name>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>After pairing, your keyboard will stay connected even after closing this app.</source>
        <translation>Nach dem Koppeln bleibt Ihre Tastatur verbunden, auch wenn Sie diese App schließen.</translation>
    </message>
    <message>
        <source>Changing language will reboot your Move to take effect.</source>
        <translation>Ein Sprachwechsel startet Ihr Move neu, damit er wirksam wird.</translation>
    </message>
    <message>
        <source>Change Keyboard</source>
        <translation>Tastatur wechseln</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Entkoppeln</translation>
    </message>
    <message>
        <source>← Back to saved keyboard</source>
        <translation>← Zurück zur gespeicherten Tastatur</translation>
    </message>
    <message>
        <source>Put your keyboard in pairing mode. If it&apos;s connected to another device, remove it there first.</source>
        <translation>Versetzen Sie Ihre Tastatur in den Kopplungsmodus. Ist sie mit einem anderen Gerät verbunden, entfernen Sie sie zuerst dort.</translation>
    </message>
    <message>
        <source>Scan for Keyboards</source>
        <translation>Nach Tastaturen suchen</translation>
    </message>
    <message>
        <source>Devices found</source>
        <translation>Gefundene Geräte</translation>
    </message>
    <message>
        <source>Pair Selected</source>
        <translation>Auswahl koppeln</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Paired but not connected</source>
        <translation>Gekoppelt, aber nicht verbunden</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Connect to device first.</source>
        <translation>Verbinden Sie sich zuerst mit dem Gerät.</translation>
    </message>
    <message>
        <source>Scan error: %1</source>
        <translation>Suchfehler: %1</translation>
    </message>
    <message>
        <source>Scanning for %1 seconds...</source>
        <translation>Suche läuft (%1 Sekunden)...</translation>
    </message>
    <message>
        <source>No devices found. Try again.</source>
        <translation>Keine Geräte gefunden. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Unnamed device  (%1)</source>
        <translation>Unbenanntes Gerät  (%1)</translation>
    </message>
    <message>
        <source>  – not a keyboard</source>
        <translation>  – keine Tastatur</translation>
    </message>
    <message>
        <source>Select a device first.</source>
        <translation>Wählen Sie zuerst ein Gerät aus.</translation>
    </message>
    <message>
        <source>Pairing with %1...</source>
        <translation>Kopplung mit %1...</translation>
    </message>
    <message>
        <source>Pair error: %1</source>
        <translation>Kopplungsfehler: %1</translation>
    </message>
    <message>
        <source>Unpair failed: %1</source>
        <translation>Entkoppeln fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Unpairing...</source>
        <translation>Wird entkoppelt...</translation>
    </message>
    <message numerus="yes">
        <source>Found %n device(s). Select yours:</source>
        <translation>
            <numerusform>%n Gerät gefunden. Wählen Sie Ihres aus:</numerusform>
            <numerusform>%n Geräte gefunden. Wählen Sie Ihres aus:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · battery %2%</source>
        <translation>%1 · Akku %2 %</translation>
    </message>
    <message>
        <source>This device is not a keyboard: it is a mouse.</source>
        <translation>Dieses Gerät ist keine Tastatur, sondern eine Maus.</translation>
    </message>
    <message>
        <source>This device is not a keyboard: it is a game controller.</source>
        <translation>Dieses Gerät ist keine Tastatur, sondern ein Gamecontroller.</translation>
    </message>
    <message>
        <source>This device is not a keyboard: it is a drawing tablet.</source>
        <translation>Dieses Gerät ist keine Tastatur, sondern ein Grafiktablett.</translation>
    </message>
    <message>
        <source>This device is not a keyboard: it is an audio device.</source>
        <translation>Dieses Gerät ist keine Tastatur, sondern ein Audiogerät.</translation>
    </message>
    <message>
        <source>This device is not a keyboard: it is a phone.</source>
        <translation>Dieses Gerät ist keine Tastatur, sondern ein Telefon.</translation>
    </message>
    <message>
        <source>This device is not a keyboard: it is a computer.</source>
        <translation>Dieses Gerät ist keine Tastatur, sondern ein Computer.</translation>
    </message>
    <message>
        <source>This device is not a keyboard.</source>
        <translation>Dieses Gerät ist keine Tastatur.</translation>
    </message>
    <message>
        <source>Not read from the Move</source>
        <translation>Nicht vom Move gelesen</translation>
    </message>
    <message>
        <source>Connected. The previous keyboard could not be removed and may still connect to the Move.</source>
        <translation>Verbunden. Die vorherige Tastatur konnte nicht entfernt werden und verbindet sich möglicherweise weiterhin mit dem Move.</translation>
    </message>
</context>
<context>
    <name>keyferry::LanguageRow</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Saved (apply on next connect)</source>
        <translation>Gespeichert (wird bei der nächsten Verbindung angewendet)</translation>
    </message>
    <message>
        <source>Not active on the Move</source>
        <translation>Auf dem Move nicht aktiv</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Angewendet</translation>
    </message>
    <message>
        <source>Applying...</source>
        <translation>Wird angewendet...</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Abschließen</translation>
    </message>
    <message>
        <source>Not finished on the Move: it still types the previous language</source>
        <translation>Auf dem Move nicht abgeschlossen: er tippt noch in der vorherigen Sprache</translation>
    </message>
</context>
<context>
    <name>keyferry::LayoutPicture</name>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Caps</source>
        <translation>Feststell</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umsch.</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>AltGr</source>
        <translation>Alt Gr</translation>
    </message>
    <message>
        <source>Differs from US English</source>
        <translation>Anders als US-Englisch</translation>
    </message>
    <message>
        <source>Dead key: press it, then the letter</source>
        <translation>Tottaste: erst sie drücken, dann den Buchstaben</translation>
    </message>
    <message>
        <source>No character</source>
        <translation>Kein Zeichen</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>%1 (dead key)</source>
        <translation>%1 (Tottaste)</translation>
    </message>
    <message>
        <source>the extra key beside the left Shift</source>
        <translation>die zusätzliche Taste neben der linken Umschalttaste</translation>
    </message>
    <message>
        <source>the %1 key</source>
        <translation>die Taste %1</translation>
    </message>
    <message>
        <source>%1 types %2, with Shift %3</source>
        <translation>%1 schreibt %2, mit Umschalt %3</translation>
    </message>
    <message>
        <source>Keyboard picture: %1</source>
        <translation>Tastaturbild: %1</translation>
    </message>
    <message>
        <source>%1: every key types what a US English keyboard shows.</source>
        <translation>%1: Jede Taste schreibt, was eine US-englische Tastatur zeigt.</translation>
    </message>
    <message>
        <source>%1: one key differs from US English: %2.</source>
        <translation>%1: Eine Taste weicht von US-Englisch ab: %2.</translation>
    </message>
    <message>
        <source>%1: %2 keys differ from US English: %3.</source>
        <translation>%1: %2 Tasten weichen von US-Englisch ab: %3.</translation>
    </message>
    <message>
        <source>This layout puts no character on the extra key beside the left Shift.</source>
        <translation>Diese Belegung legt kein Zeichen auf die zusätzliche Taste neben der linken Umschalttaste.</translation>
    </message>
</context>
<context>
    <name>keyferry::MainScreen</name>
    <message>
        <source>Your settings file could not be read and was moved to %1</source>
        <translation>Ihre Einstellungsdatei konnte nicht gelesen werden und wurde nach %1 verschoben</translation>
    </message>
</context>
<context>
    <name>keyferry::MainWindow</name>
    <message>
        <source>Quit KeyFerry?</source>
        <translation>KeyFerry beenden?</translation>
    </message>
    <message>
        <source>KeyFerry is still working on your Move. If you quit now, the Move&apos;s screen may stay off until you restart it.

Quit anyway?</source>
        <translation>KeyFerry arbeitet noch auf Ihrem Move. Wenn Sie jetzt beenden, bleibt der Bildschirm des Move möglicherweise aus, bis Sie ihn neu starten.

Trotzdem beenden?</translation>
    </message>
</context>
<context>
    <name>keyferry::NativeAppCard</name>
    <message>
        <source>Native App (Experimental)</source>
        <translation>Native App (experimentell)</translation>
    </message>
    <message>
        <source>Install KeyFerry on your Move so you can toggle Bluetooth, pair/unpair keyboards, and change language directly on the device — no computer needed.</source>
        <translation>Installieren Sie KeyFerry auf Ihrem Move, um Bluetooth ein- und auszuschalten, Tastaturen zu koppeln und zu entkoppeln und die Sprache direkt auf dem Gerät zu wechseln – ganz ohne Computer.</translation>
    </message>
    <message>
        <source>⚠ The Native App can be buggy and isn&apos;t recommended for general use. Install it only if you need to manage keyboards on the Move without your computer.</source>
        <translation>⚠ Die Native App kann fehlerhaft sein und wird für den allgemeinen Gebrauch nicht empfohlen. Installieren Sie sie nur, wenn Sie Tastaturen auf dem Move ohne Computer verwalten müssen.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
    <message>
        <source>Install on Move</source>
        <translation>Auf Move installieren</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installiert</translation>
    </message>
    <message>
        <source>Connect to device first.</source>
        <translation>Verbinden Sie sich zuerst mit dem Gerät.</translation>
    </message>
    <message>
        <source>Uninstall Native App</source>
        <translation>Native App deinstallieren</translation>
    </message>
    <message>
        <source>This will remove KeyFerry from your Move and briefly restart the interface. Continue?</source>
        <translation>Dadurch wird KeyFerry von Ihrem Move entfernt und die Oberfläche kurz neu gestartet. Fortfahren?</translation>
    </message>
    <message>
        <source>Install Native App</source>
        <translation>Native App installieren</translation>
    </message>
    <message>
        <source>This installs KeyFerry on your Move and takes up to ~2 minutes.

During setup the Move&apos;s screen will go blank and flicker once or twice — that&apos;s normal, not a crash. Please wait until this says &quot;Installed&quot; and don&apos;t close the app or unplug the Move.

Continue?</source>
        <translation>Dadurch wird KeyFerry auf Ihrem Move installiert; das dauert bis zu etwa 2 Minuten.

Während der Einrichtung wird der Bildschirm des Move leer und flackert ein- oder zweimal – das ist normal und kein Absturz. Bitte warten Sie, bis hier „Installiert“ steht, und schließen Sie die App nicht und trennen Sie das Move nicht.

Fortfahren?</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Wird gestartet...</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Not read from the Move</source>
        <translation>Nicht vom Move gelesen</translation>
    </message>
    <message>
        <source>Only partly installed: repair or remove it</source>
        <translation>Nur teilweise installiert: reparieren oder entfernen</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparieren</translation>
    </message>
</context>
<context>
    <name>keyferry::PairOperation</name>
    <message>
        <source>Busy: pairing a keyboard…</source>
        <translation>Beschäftigt: Tastatur wird gekoppelt…</translation>
    </message>
</context>
<context>
    <name>keyferry::PasskeyDialog</name>
    <message>
        <source>Bluetooth Passkey</source>
        <translation>Bluetooth-Code</translation>
    </message>
    <message>
        <source>Passkey required</source>
        <translation>Code erforderlich</translation>
    </message>
    <message>
        <source>Type this code on your keyboard, then press Enter.</source>
        <translation>Geben Sie diesen Code auf Ihrer Tastatur ein und drücken Sie dann die Eingabetaste.</translation>
    </message>
    <message>
        <source>%1 of %2 digits typed</source>
        <translation>%1 von %2 Ziffern eingegeben</translation>
    </message>
    <message>
        <source>All digits typed: now press Enter</source>
        <translation>Alle Ziffern eingegeben: jetzt die Eingabetaste drücken</translation>
    </message>
    <message>
        <source>Waiting for the passkey</source>
        <translation>Warten auf den Code</translation>
    </message>
    <message>
        <source>Waiting for the keyboard to ask for a passkey.</source>
        <translation>Warten, bis die Tastatur nach einem Code fragt.</translation>
    </message>
    <message>
        <source>Passkey %1</source>
        <translation>Code %1</translation>
    </message>
    <message>
        <source>Type %1 on the keyboard, then press Enter.</source>
        <translation>Geben Sie %1 auf der Tastatur ein und drücken Sie dann die Eingabetaste.</translation>
    </message>
</context>
<context>
    <name>keyferry::ProbeNotice</name>
    <message>
        <source>Read Again</source>
        <translation>Erneut lesen</translation>
    </message>
    <message>
        <source>the Bluetooth service</source>
        <translation>den Bluetooth-Dienst</translation>
    </message>
    <message>
        <source>the keyboard</source>
        <translation>die Tastatur</translation>
    </message>
    <message>
        <source>the keyboard language</source>
        <translation>die Tastatursprache</translation>
    </message>
    <message>
        <source>the Native App</source>
        <translation>die Native App</translation>
    </message>
    <message>
        <source>The Move did not answer in time, so this was not read: %1. What the window shows of it may be out of date.</source>
        <translation>Das Move hat nicht rechtzeitig geantwortet, daher wurde Folgendes nicht gelesen: %1. Was das Fenster davon zeigt, ist möglicherweise veraltet.</translation>
    </message>
</context>
<context>
    <name>keyferry::ProbeOperation</name>
    <message>
        <source>Busy: reading the Move&apos;s state…</source>
        <translation>Beschäftigt: Zustand des Move wird gelesen…</translation>
    </message>
</context>
<context>
    <name>keyferry::SavedSettings</name>
    <message>
        <source>Settings could not be saved: %1</source>
        <translation>Einstellungen konnten nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>keyferry::ScanOperation</name>
    <message>
        <source>Busy: scanning for keyboards…</source>
        <translation>Beschäftigt: Suche nach Tastaturen…</translation>
    </message>
</context>
<context>
    <name>keyferry::ServiceCard</name>
    <message>
        <source>Bluetooth Service</source>
        <translation>Bluetooth-Dienst</translation>
    </message>
    <message>
        <source>Enables your Move to remember and reconnect to a Bluetooth keyboard.</source>
        <translation>Damit merkt sich Ihr Move eine Bluetooth-Tastatur und verbindet sich wieder mit ihr.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Connect to verify</source>
        <translation>Zum Prüfen verbinden</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Bluetooth Service was disabled</source>
        <translation>Der Bluetooth-Dienst wurde deaktiviert</translation>
    </message>
    <message>
        <source>Connect to device first.</source>
        <translation>Verbinden Sie sich zuerst mit dem Gerät.</translation>
    </message>
    <message>
        <source>Disable Bluetooth Service</source>
        <translation>Bluetooth-Dienst deaktivieren</translation>
    </message>
    <message>
        <source>The Native App on your Move depends on the Bluetooth Service. Disabling will also remove the Native App.

Continue?</source>
        <translation>Die Native App auf Ihrem Move benötigt den Bluetooth-Dienst. Beim Deaktivieren wird auch die Native App entfernt.

Fortfahren?</translation>
    </message>
    <message>
        <source>Disabling...</source>
        <translation>Wird deaktiviert...</translation>
    </message>
    <message>
        <source>Enabling...</source>
        <translation>Wird aktiviert...</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Not read from the Move</source>
        <translation>Nicht vom Move gelesen</translation>
    </message>
</context>
<context>
    <name>keyferry::ServiceOperation</name>
    <message>
        <source>Busy: turning the Bluetooth service on…</source>
        <translation>Beschäftigt: Bluetooth-Dienst wird aktiviert…</translation>
    </message>
    <message>
        <source>Busy: turning the Bluetooth service off…</source>
        <translation>Beschäftigt: Bluetooth-Dienst wird deaktiviert…</translation>
    </message>
</context>
<context>
    <name>keyferry::SetUpAgainOperation</name>
    <message>
        <source>Busy: setting up again after the update…</source>
        <translation>Beschäftigt: Neueinrichtung nach dem Update…</translation>
    </message>
</context>
<context>
    <name>keyferry::SwitchLayoutOperation</name>
    <message>
        <source>Busy: switching the keyboard language…</source>
        <translation>Beschäftigt: Tastatursprache wird gewechselt…</translation>
    </message>
</context>
<context>
    <name>keyferry::UnpairOperation</name>
    <message>
        <source>Busy: unpairing the keyboard…</source>
        <translation>Beschäftigt: Tastatur wird entkoppelt…</translation>
    </message>
</context>
<context>
    <name>keyferry::UpdateNotice</name>
    <message>
        <source>Set Up Again</source>
        <translation>Neu einrichten</translation>
    </message>
    <message>
        <source>the %1 layout</source>
        <translation>die Tastaturbelegung %1</translation>
    </message>
    <message>
        <source>the keyboard service and %1 were removed by the update.</source>
        <translation>der Tastaturdienst und %1 wurden durch das Update entfernt.</translation>
    </message>
    <message>
        <source>the keyboard service was removed by the update.</source>
        <translation>der Tastaturdienst wurde durch das Update entfernt.</translation>
    </message>
    <message>
        <source>%1 was removed by the update.</source>
        <translation>%1 wurde durch das Update entfernt.</translation>
    </message>
    <message>
        <source>The Move was updated to %1; %2</source>
        <translation>Das Move wurde auf %1 aktualisiert; %2</translation>
    </message>
    <message>
        <source>Could not set up again: %1</source>
        <translation>Neueinrichtung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Setting up again...</source>
        <translation>Wird neu eingerichtet...</translation>
    </message>
</context>
</TS>
