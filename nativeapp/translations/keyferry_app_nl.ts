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
