<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>DeviceList</name>
    <message>
        <source>Unnamed device</source>
        <translation>Naamloos apparaat</translation>
    </message>
    <message>
        <source>  – not a keyboard</source>
        <translation>  – geen toetsenbord</translation>
    </message>
</context>
<context>
    <name>KeyboardSection</name>
    <message>
        <source>Keyboard</source>
        <translation>Toetsenbord</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Niet verbonden</translation>
    </message>
    <message>
        <source>Pair new</source>
        <translation>Nieuw koppelen</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Ontkoppelen</translation>
    </message>
    <message>
        <source>Switch the keyboard to pairing mode, then scan.</source>
        <translation>Zet het toetsenbord in koppelmodus en zoek daarna.</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Zoeken…</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Pair selected</source>
        <translation>Selectie koppelen</translation>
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
        <translation>Caps</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>AltGr</source>
        <translation>AltGr</translation>
    </message>
    <message>
        <source>Differs from US English</source>
        <translation>Anders dan Amerikaans-Engels</translation>
    </message>
    <message>
        <source>Dead key: press it, then the letter</source>
        <translation>Dode toets: druk erop en daarna op de letter</translation>
    </message>
    <message>
        <source>No character</source>
        <translation>Geen teken</translation>
    </message>
</context>
<context>
    <name>PasskeyOverlay</name>
    <message>
        <source>Pairing with %1</source>
        <translation>Koppelen met %1</translation>
    </message>
    <message>
        <source>Waiting for the keyboard…</source>
        <translation>Wachten op het toetsenbord…</translation>
    </message>
    <message>
        <source>Type this number on the keyboard, then press Enter:</source>
        <translation>Typ dit nummer op het toetsenbord en druk dan op Enter:</translation>
    </message>
    <message>
        <source>Does the keyboard show this number?</source>
        <translation>Toont het toetsenbord dit nummer?</translation>
    </message>
    <message>
        <source>Choose a PIN, then type the same digits on the keyboard and press Enter.</source>
        <translation>Kies een pincode, typ dezelfde cijfers op het toetsenbord en druk op Enter.</translation>
    </message>
    <message>
        <source>%1 of %2 digits typed</source>
        <translation>%1 van %2 cijfers getypt</translation>
    </message>
    <message>
        <source>All digits typed: now press Enter</source>
        <translation>Alle cijfers getypt: druk nu op Enter</translation>
    </message>
    <message>
        <source>Yes, it matches</source>
        <translation>Ja, het komt overeen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>ServiceSection</name>
    <message>
        <source>Reconnect service</source>
        <translation>Dienst voor opnieuw verbinden</translation>
    </message>
    <message>
        <source>On: the keyboard reconnects by itself after every restart. Turning it off also puts back the US keyboard table.</source>
        <translation>Aan: het toetsenbord maakt na elke herstart vanzelf weer verbinding. Uitzetten zet ook de Amerikaanse toetsenbordtabel terug.</translation>
    </message>
    <message>
        <source>Off: the keyboard is not reconnected after a restart.</source>
        <translation>Uit: het toetsenbord wordt na een herstart niet opnieuw verbonden.</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Bezig…</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Uitzetten</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Aanzetten</translation>
    </message>
</context>
<context>
    <name>StatusDot</name>
    <message>
        <source>Not set up</source>
        <translation>Niet ingesteld</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Bezig…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Probleem</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>US English</source>
        <translation>Engels (VS)</translation>
    </message>
    <message>
        <source>UK English</source>
        <translation>Engels (VK)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Duits</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Frans</translation>
    </message>
    <message>
        <source>Canadian French</source>
        <translation>Frans (Canada)</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiaans</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugees</translation>
    </message>
    <message>
        <source>Brazilian</source>
        <translation>Portugees (Brazilië)</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Zweeds</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Noors</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Deens</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Fins</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>IJslands</translation>
    </message>
    <message>
        <source>Swiss German</source>
        <translation>Duits (Zwitserland)</translation>
    </message>
    <message>
        <source>Swiss French</source>
        <translation>Frans (Zwitserland)</translation>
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
        <translation>Oekraïens</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tsjechisch</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Hongaars</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turks</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grieks</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebreeuws</translation>
    </message>
    <message>
        <source>Scanning for %1 seconds…</source>
        <translation>%1 seconden zoeken…</translation>
    </message>
    <message>
        <source>Devices found: %1. Select yours:</source>
        <translation>Gevonden apparaten: %1. Kies het jouwe:</translation>
    </message>
    <message>
        <source>No devices found. Try again.</source>
        <translation>Geen apparaten gevonden. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Pairing with %1…</source>
        <translation>Koppelen met %1…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Unpairing…</source>
        <translation>Ontkoppelen…</translation>
    </message>
    <message>
        <source>Scan error: %1</source>
        <translation>Zoekfout: %1</translation>
    </message>
    <message>
        <source>Pair error: %1</source>
        <translation>Koppelfout: %1</translation>
    </message>
    <message>
        <source>Unpair failed: %1</source>
        <translation>Ontkoppelen mislukt: %1</translation>
    </message>
    <message>
        <source>The keyboard did not answer. Put it in pairing mode, bring it close to the Move and try again</source>
        <translation>Het toetsenbord reageerde niet. Zet het in koppelmodus, houd het dicht bij de Move en probeer het opnieuw</translation>
    </message>
    <message>
        <source>The keyboard did not accept the code. Try again, and type the code exactly as shown</source>
        <translation>Het toetsenbord accepteerde de code niet. Probeer het opnieuw en typ de code precies zoals getoond</translation>
    </message>
    <message>
        <source>The pairing was canceled. Put the keyboard in pairing mode and try again</source>
        <translation>Het koppelen is geannuleerd. Zet het toetsenbord in koppelmodus en probeer het opnieuw</translation>
    </message>
    <message>
        <source>The keyboard rejected the pairing. Put it in pairing mode and try again</source>
        <translation>Het toetsenbord weigerde het koppelen. Zet het in koppelmodus en probeer het opnieuw</translation>
    </message>
    <message>
        <source>The passkey was not typed in time. Try again, and press Enter after the last digit</source>
        <translation>De code is niet op tijd getypt. Probeer het opnieuw en druk na het laatste cijfer op Enter</translation>
    </message>
    <message>
        <source>Bluetooth is switched off on the Move. Turn it on in the Move&apos;s settings and try again</source>
        <translation>Bluetooth staat uit op de Move. Zet het aan in de instellingen van de Move en probeer het opnieuw</translation>
    </message>
    <message>
        <source>The Move&apos;s Bluetooth is not available. Restart the Move and try again</source>
        <translation>Bluetooth van de Move is niet beschikbaar. Start de Move opnieuw op en probeer het opnieuw</translation>
    </message>
    <message>
        <source>The Move is busy pairing another device. Wait a moment and try again</source>
        <translation>De Move is bezig een ander apparaat te koppelen. Wacht even en probeer het opnieuw</translation>
    </message>
    <message>
        <source>The keyboard is no longer found. Put it in pairing mode, bring it close and scan again</source>
        <translation>Het toetsenbord wordt niet meer gevonden. Zet het in koppelmodus, houd het dichtbij en zoek opnieuw</translation>
    </message>
    <message>
        <source>Pairing timed out after %1s</source>
        <translation>Koppelen verlopen na %1 s</translation>
    </message>
    <message>
        <source>Pairing timed out waiting for the passkey to be confirmed</source>
        <translation>Time-out bij koppelen: de code is niet bevestigd</translation>
    </message>
    <message>
        <source>Pairing timed out waiting for a PIN</source>
        <translation>Time-out bij koppelen: er is geen pincode ingevoerd</translation>
    </message>
    <message>
        <source>Pairing failed (%1). Put the keyboard in pairing mode and try again</source>
        <translation>Koppelen mislukt (%1). Zet het toetsenbord in koppelmodus en probeer het opnieuw</translation>
    </message>
    <message>
        <source>Pairing succeeded but device is not connected</source>
        <translation>Koppelen gelukt, maar het apparaat is niet verbonden</translation>
    </message>
    <message>
        <source>Trust failed: %1</source>
        <translation>Vertrouwen mislukt: %1</translation>
    </message>
    <message>
        <source>Connect failed: %1</source>
        <translation>Verbinden mislukt: %1</translation>
    </message>
    <message>
        <source>Command timed out after %1s: %2</source>
        <translation>Opdracht na %1 s afgebroken: %2</translation>
    </message>
    <message>
        <source>Enabling…</source>
        <translation>Inschakelen…</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <source>Disabling…</source>
        <translation>Uitschakelen…</translation>
    </message>
    <message>
        <source>Restoring the original keyboard table…</source>
        <translation>Oorspronkelijke toetsenbordtabel wordt hersteld…</translation>
    </message>
    <message>
        <source>Removing the service…</source>
        <translation>Dienst wordt verwijderd…</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Mislukt: %1</translation>
    </message>
    <message>
        <source>Failed to start service: %1</source>
        <translation>Dienst kon niet worden gestart: %1</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Kon %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>Switching to %1; the screen restarts…</source>
        <translation>Overschakelen naar %1; het scherm start opnieuw…</translation>
    </message>
    <message>
        <source>Reading the display library…</source>
        <translation>Schermbibliotheek wordt gelezen…</translation>
    </message>
    <message>
        <source>Keeping the original keyboard table…</source>
        <translation>Oorspronkelijke toetsenbordtabel wordt bewaard…</translation>
    </message>
    <message>
        <source>Patching for %1…</source>
        <translation>Aanpassen voor %1…</translation>
    </message>
    <message>
        <source>Restarting the display app…</source>
        <translation>Scherm-app wordt opnieuw gestart…</translation>
    </message>
    <message>
        <source>Layout applied</source>
        <translation>Indeling toegepast</translation>
    </message>
    <message>
        <source>This firmware is not supported; nothing was changed.
Its display library (libepaper.so) has no keyboard table where KeyFerry expects one: %1.</source>
        <translation>Deze firmware wordt niet ondersteund; er is niets gewijzigd.
De schermbibliotheek (libepaper.so) heeft geen toetsenbordtabel waar KeyFerry die verwacht: %1.</translation>
    </message>
    <message>
        <source>The display library is too short to hold its keyboard table (%1 bytes)</source>
        <translation>De schermbibliotheek is te kort voor haar toetsenbordtabel (%1 bytes)</translation>
    </message>
    <message>
        <source>The Move&apos;s display library already holds a keyboard language (%1), and KeyFerry has no copy of this firmware&apos;s original library; nothing was changed.
Without that copy KeyFerry cannot tell which of the library&apos;s keys are the firmware&apos;s own.</source>
        <translation>De schermbibliotheek van de Move bevat al een toetsenbordtaal (%1), en KeyFerry heeft geen kopie van de oorspronkelijke bibliotheek van deze firmware; er is niets gewijzigd.
Zonder die kopie kan KeyFerry niet zien welke toetsen van de bibliotheek die van de firmware zijn.</translation>
    </message>
    <message>
        <source>Could not read KeyFerry&apos;s record on the Move; nothing was changed (%1)</source>
        <translation>Kon het register van KeyFerry op de Move niet lezen; er is niets gewijzigd (%1)</translation>
    </message>
    <message>
        <source>Could not save KeyFerry&apos;s record on the Move; nothing was changed (%1)</source>
        <translation>Kon het register van KeyFerry op de Move niet opslaan; er is niets gewijzigd (%1)</translation>
    </message>
    <message>
        <source>The original display library is back, but KeyFerry&apos;s record on the Move could not be updated (%1)</source>
        <translation>De oorspronkelijke schermbibliotheek is terug, maar het register van KeyFerry op de Move kon niet worden bijgewerkt (%1)</translation>
    </message>
    <message>
        <source>Could not read the library an earlier version of KeyFerry saved; nothing was changed (%1)</source>
        <translation>Kon de bibliotheek die een eerdere versie van KeyFerry bewaarde niet lezen; er is niets gewijzigd (%1)</translation>
    </message>
    <message>
        <source>The library could not be written whole (%1); %2 was left as it was</source>
        <translation>De bibliotheek kon niet volledig worden geschreven (%1); %2 is gebleven zoals het was</translation>
    </message>
    <message>
        <source>Could not start the Move&apos;s interface again: %1</source>
        <translation>Kon de interface van de Move niet opnieuw starten: %1</translation>
    </message>
    <message>
        <source>Could not make the Move&apos;s system partition writable: %1</source>
        <translation>Kon de systeempartitie van de Move niet beschrijfbaar maken: %1</translation>
    </message>
    <message>
        <source>Could not make the Move&apos;s system partition writable (exit code %1)</source>
        <translation>Kon de systeempartitie van de Move niet beschrijfbaar maken (afsluitcode %1)</translation>
    </message>
    <message>
        <source>Could not make the Move&apos;s system partition read-only again: %1</source>
        <translation>Kon de systeempartitie van de Move niet weer alleen-lezen maken: %1</translation>
    </message>
    <message>
        <source>Could not make the Move&apos;s system partition read-only again (exit code %1)</source>
        <translation>Kon de systeempartitie van de Move niet weer alleen-lezen maken (afsluitcode %1)</translation>
    </message>
    <message>
        <source>The task could not be started: %1</source>
        <translation>De taak kon niet worden gestart: %1</translation>
    </message>
    <message>
        <source>The task ended without a result</source>
        <translation>De taak is zonder resultaat geëindigd</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fout: %1</translation>
    </message>
    <message>
        <source>The request is not JSON</source>
        <translation>Het verzoek is geen JSON</translation>
    </message>
    <message>
        <source>The request is not a JSON object</source>
        <translation>Het verzoek is geen JSON-object</translation>
    </message>
    <message>
        <source>The request needs &apos;%1&apos;</source>
        <translation>Het verzoek heeft &apos;%1&apos; nodig</translation>
    </message>
    <message>
        <source>The request needs &apos;languages&apos; as a list of names</source>
        <translation>Het verzoek heeft &apos;languages&apos; nodig als lijst van namen</translation>
    </message>
    <message>
        <source>The request could not be read</source>
        <translation>Het verzoek kon niet worden gelezen</translation>
    </message>
    <message>
        <source>Unknown request %1</source>
        <translation>Onbekend verzoek %1</translation>
    </message>
    <message>
        <source>Not a Bluetooth address</source>
        <translation>Geen Bluetooth-adres</translation>
    </message>
    <message>
        <source>A PIN is 1 to 16 digits</source>
        <translation>Een pincode heeft 1 tot 16 cijfers</translation>
    </message>
    <message>
        <source>Unknown layout</source>
        <translation>Onbekende indeling</translation>
    </message>
    <message>
        <source>No pairing is running</source>
        <translation>Er loopt geen koppeling</translation>
    </message>
    <message>
        <source>The pairing is not asking for that</source>
        <translation>De koppeling vraagt daar nu niet om</translation>
    </message>
    <message>
        <source>Busy: wait until the running task ends</source>
        <translation>Bezig: wacht tot de lopende taak klaar is</translation>
    </message>
    <message>
        <source>Waiting for another keyboard language change on the Move to end…</source>
        <translation>Wachten tot een andere wijziging van de toetsenbordtaal op de Move klaar is…</translation>
    </message>
    <message>
        <source>Another keyboard language change is under way on the Move; try again when it is done</source>
        <translation>Er loopt al een andere wijziging van de toetsenbordtaal op de Move; probeer het opnieuw als die klaar is</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Starten…</translation>
    </message>
    <message>
        <source>Keyboard language</source>
        <translation>Taal van het toetsenbord</translation>
    </message>
    <message>
        <source>%1 is no longer in the keyboard table: a software update removed it. Apply it again; the screen restarts.</source>
        <translation>%1 staat niet meer in de toetsenbordtabel: een software-update heeft de indeling verwijderd. Pas hem opnieuw toe; het scherm start opnieuw.</translation>
    </message>
    <message>
        <source>Now: %1. Pick another, then apply it; the screen restarts.</source>
        <translation>Nu: %1. Kies een andere en pas die toe; het scherm start opnieuw.</translation>
    </message>
    <message>
        <source>Apply %1</source>
        <translation>%1 toepassen</translation>
    </message>
</context>
</TS>
