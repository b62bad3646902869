<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DeviceList</name>
    <message>
        <source>Unnamed device</source>
        <translation>Unbenanntes Gerät</translation>
    </message>
    <message>
        <source>  – not a keyboard</source>
        <translation>  – keine Tastatur</translation>
    </message>
</context>
<context>
    <name>KeyboardSection</name>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Pair new</source>
        <translation>Neu koppeln</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Entkoppeln</translation>
    </message>
    <message>
        <source>Switch the keyboard to pairing mode, then scan.</source>
        <translation>Tastatur in den Kopplungsmodus versetzen, dann suchen.</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Suche läuft…</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Pair selected</source>
        <translation>Auswahl koppeln</translation>
    </message>
</context>
<context>
    <name>LayoutPicture</name>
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
</context>
<context>
    <name>PasskeyOverlay</name>
    <message>
        <source>Pairing with %1</source>
        <translation>Kopplung mit %1</translation>
    </message>
    <message>
        <source>Waiting for the keyboard…</source>
        <translation>Warten auf die Tastatur…</translation>
    </message>
    <message>
        <source>Type this number on the keyboard, then press Enter:</source>
        <translation>Diese Zahl auf der Tastatur eingeben, dann die Eingabetaste drücken:</translation>
    </message>
    <message>
        <source>Does the keyboard show this number?</source>
        <translation>Zeigt die Tastatur diese Zahl?</translation>
    </message>
    <message>
        <source>Choose a PIN, then type the same digits on the keyboard and press Enter.</source>
        <translation>Eine PIN wählen, dann dieselben Ziffern auf der Tastatur eingeben und die Eingabetaste drücken.</translation>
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
        <source>Yes, it matches</source>
        <translation>Ja, stimmt überein</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ServiceSection</name>
    <message>
        <source>Reconnect service</source>
        <translation>Dienst zum Wiederverbinden</translation>
    </message>
    <message>
        <source>On: the keyboard reconnects by itself after every restart. Turning it off also puts back the US keyboard table.</source>
        <translation>An: Die Tastatur verbindet sich nach jedem Neustart von selbst wieder. Beim Ausschalten wird auch die US-Tastaturtabelle wiederhergestellt.</translation>
    </message>
    <message>
        <source>Off: the keyboard is not reconnected after a restart.</source>
        <translation>Aus: Die Tastatur wird nach einem Neustart nicht wieder verbunden.</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Läuft…</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Einschalten</translation>
    </message>
</context>
<context>
    <name>StatusDot</name>
    <message>
        <source>Not set up</source>
        <translation>Nicht eingerichtet</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Läuft…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
</context>
<context>
    <name>Texts</name>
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
    <message>
        <source>Scanning for %1 seconds…</source>
        <translation>Suche läuft (%1 Sekunden)…</translation>
    </message>
    <message>
        <source>Devices found: %1. Select yours:</source>
        <translation>Gefundene Geräte: %1. Das eigene auswählen:</translation>
    </message>
    <message>
        <source>No devices found. Try again.</source>
        <translation>Keine Geräte gefunden. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Pairing with %1…</source>
        <translation>Kopplung mit %1…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Unpairing…</source>
        <translation>Wird entkoppelt…</translation>
    </message>
    <message>
        <source>Scan error: %1</source>
        <translation>Suchfehler: %1</translation>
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
        <source>Pairing timed out waiting for the passkey to be confirmed</source>
        <translation>Zeitüberschreitung beim Koppeln: Der Code wurde nicht bestätigt</translation>
    </message>
    <message>
        <source>Pairing timed out waiting for a PIN</source>
        <translation>Zeitüberschreitung beim Koppeln: Es wurde keine PIN eingegeben</translation>
    </message>
    <message>
        <source>Pairing failed (%1). Put the keyboard in pairing mode and try again</source>
        <translation>Kopplung fehlgeschlagen (%1). Versetzen Sie die Tastatur in den Kopplungsmodus und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Pairing succeeded but device is not connected</source>
        <translation>Kopplung erfolgreich, aber das Gerät ist nicht verbunden</translation>
    </message>
    <message>
        <source>Trust failed: %1</source>
        <translation>Vertrauen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Connect failed: %1</source>
        <translation>Verbinden fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Command timed out after %1s: %2</source>
        <translation>Befehl nach %1 s abgebrochen: %2</translation>
    </message>
    <message>
        <source>Enabling…</source>
        <translation>Wird aktiviert…</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Disabling…</source>
        <translation>Wird deaktiviert…</translation>
    </message>
    <message>
        <source>Restoring the original keyboard table…</source>
        <translation>Originale Tastaturtabelle wird wiederhergestellt…</translation>
    </message>
    <message>
        <source>Removing the service…</source>
        <translation>Dienst wird entfernt…</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Failed to start service: %1</source>
        <translation>Dienst konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Switching to %1; the screen restarts…</source>
        <translation>Wechsel zu %1; der Bildschirm startet neu…</translation>
    </message>
    <message>
        <source>Reading the display library…</source>
        <translation>Anzeigebibliothek wird gelesen…</translation>
    </message>
    <message>
        <source>Keeping the original keyboard table…</source>
        <translation>Originale Tastaturtabelle wird aufbewahrt…</translation>
    </message>
    <message>
        <source>Patching for %1…</source>
        <translation>Anpassung für %1…</translation>
    </message>
    <message>
        <source>Restarting the display app…</source>
        <translation>Anzeige-App wird neu gestartet…</translation>
    </message>
    <message>
        <source>Layout applied</source>
        <translation>Belegung angewendet</translation>
    </message>
    <message>
        <source>This firmware is not supported; nothing was changed.
Its display library (libepaper.so) has no keyboard table where KeyFerry expects one: %1.</source>
        <translation>Diese Firmware wird nicht unterstützt; nichts wurde geändert.
Ihre Anzeigebibliothek (libepaper.so) hat keine Tastaturtabelle an der Stelle, an der KeyFerry sie erwartet: %1.</translation>
    </message>
    <message>
        <source>The display library is too short to hold its keyboard table (%1 bytes)</source>
        <translation>Die Anzeigebibliothek ist zu kurz für ihre Tastaturtabelle (%1 Bytes)</translation>
    </message>
    <message>
        <source>The Move&apos;s display library already holds a keyboard language (%1), and KeyFerry has no copy of this firmware&apos;s original library; nothing was changed.
Without that copy KeyFerry cannot tell which of the library&apos;s keys are the firmware&apos;s own.</source>
        <translation>Die Anzeigebibliothek des Move enthält bereits eine Tastatursprache (%1), und KeyFerry hat keine Kopie der Originalbibliothek dieser Firmware; nichts wurde geändert.
Ohne diese Kopie kann KeyFerry nicht erkennen, welche Tasten der Bibliothek die der Firmware sind.</translation>
    </message>
    <message>
        <source>Could not read KeyFerry&apos;s record on the Move; nothing was changed (%1)</source>
        <translation>Die Aufzeichnung von KeyFerry auf dem Move konnte nicht gelesen werden; nichts wurde geändert (%1)</translation>
    </message>
    <message>
        <source>Could not save KeyFerry&apos;s record on the Move; nothing was changed (%1)</source>
        <translation>Die Aufzeichnung von KeyFerry auf dem Move konnte nicht gespeichert werden; nichts wurde geändert (%1)</translation>
    </message>
    <message>
        <source>The original display library is back, but KeyFerry&apos;s record on the Move could not be updated (%1)</source>
        <translation>Die originale Anzeigebibliothek ist zurück, aber die Aufzeichnung von KeyFerry auf dem Move konnte nicht aktualisiert werden (%1)</translation>
    </message>
    <message>
        <source>Could not read the library an earlier version of KeyFerry saved; nothing was changed (%1)</source>
        <translation>Die von einer früheren Version von KeyFerry gesicherte Bibliothek konnte nicht gelesen werden; nichts wurde geändert (%1)</translation>
    </message>
    <message>
        <source>The library could not be written whole (%1); %2 was left as it was</source>
        <translation>Die Bibliothek konnte nicht vollständig geschrieben werden (%1); %2 blieb unverändert</translation>
    </message>
    <message>
        <source>Could not start the Move&apos;s interface again: %1</source>
        <translation>Die Oberfläche des Move konnte nicht wieder gestartet werden: %1</translation>
    </message>
    <message>
        <source>Could not make the Move&apos;s system partition writable: %1</source>
        <translation>Die Systempartition des Move konnte nicht beschreibbar gemacht werden: %1</translation>
    </message>
    <message>
        <source>Could not make the Move&apos;s system partition writable (exit code %1)</source>
        <translation>Die Systempartition des Move konnte nicht beschreibbar gemacht werden (Exit-Code %1)</translation>
    </message>
    <message>
        <source>Could not make the Move&apos;s system partition read-only again: %1</source>
        <translation>Die Systempartition des Move konnte nicht wieder schreibgeschützt werden: %1</translation>
    </message>
    <message>
        <source>Could not make the Move&apos;s system partition read-only again (exit code %1)</source>
        <translation>Die Systempartition des Move konnte nicht wieder schreibgeschützt werden (Exit-Code %1)</translation>
    </message>
    <message>
        <source>The task could not be started: %1</source>
        <translation>Die Aufgabe konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>The task ended without a result</source>
        <translation>Die Aufgabe endete ohne Ergebnis</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>The request is not JSON</source>
        <translation>Die Anfrage ist kein JSON</translation>
    </message>
    <message>
        <source>The request is not a JSON object</source>
        <translation>Die Anfrage ist kein JSON-Objekt</translation>
    </message>
    <message>
        <source>The request needs &apos;%1&apos;</source>
        <translation>Die Anfrage braucht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The request needs &apos;languages&apos; as a list of names</source>
        <translation>Die Anfrage braucht &apos;languages&apos; als Liste von Namen</translation>
    </message>
    <message>
        <source>The request could not be read</source>
        <translation>Die Anfrage konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Unknown request %1</source>
        <translation>Unbekannte Anfrage %1</translation>
    </message>
    <message>
        <source>Not a Bluetooth address</source>
        <translation>Keine Bluetooth-Adresse</translation>
    </message>
    <message>
        <source>A PIN is 1 to 16 digits</source>
        <translation>Eine PIN hat 1 bis 16 Ziffern</translation>
    </message>
    <message>
        <source>Unknown layout</source>
        <translation>Unbekannte Belegung</translation>
    </message>
    <message>
        <source>No pairing is running</source>
        <translation>Es läuft keine Kopplung</translation>
    </message>
    <message>
        <source>The pairing is not asking for that</source>
        <translation>Die Kopplung fragt gerade nicht danach</translation>
    </message>
    <message>
        <source>Busy: wait until the running task ends</source>
        <translation>Beschäftigt: Bitte warten, bis die laufende Aufgabe endet</translation>
    </message>
    <message>
        <source>Waiting for another keyboard language change on the Move to end…</source>
        <translation>Warten, bis eine andere Änderung der Tastatursprache auf dem Move endet…</translation>
    </message>
    <message>
        <source>Another keyboard language change is under way on the Move; try again when it is done</source>
        <translation>Auf dem Move läuft bereits eine andere Änderung der Tastatursprache; bitte erneut versuchen, wenn sie fertig ist</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Wird gestartet…</translation>
    </message>
    <message>
        <source>Keyboard language</source>
        <translation>Tastatursprache</translation>
    </message>
    <message>
        <source>%1 is no longer in the keyboard table: a software update removed it. Apply it again; the screen restarts.</source>
        <translation>%1 ist nicht mehr in der Tastaturtabelle: Ein Software-Update hat die Belegung entfernt. Erneut anwenden; der Bildschirm startet neu.</translation>
    </message>
    <message>
        <source>Now: %1. Pick another, then apply it; the screen restarts.</source>
        <translation>Aktuell: %1. Eine andere wählen und anwenden; der Bildschirm startet neu.</translation>
    </message>
    <message>
        <source>Apply %1</source>
        <translation>%1 anwenden</translation>
    </message>
</context>
</TS>
