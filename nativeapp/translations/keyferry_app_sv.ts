<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>DeviceList</name>
    <message>
        <source>Unnamed device</source>
        <translation>Namnlös enhet</translation>
    </message>
    <message>
        <source>  – not a keyboard</source>
        <translation>  – inget tangentbord</translation>
    </message>
</context>
<context>
    <name>KeyboardSection</name>
    <message>
        <source>Keyboard</source>
        <translation>Tangentbord</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Ansluten</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Inte ansluten</translation>
    </message>
    <message>
        <source>Pair new</source>
        <translation>Parkoppla ny</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Koppla bort</translation>
    </message>
    <message>
        <source>Switch the keyboard to pairing mode, then scan.</source>
        <translation>Sätt tangentbordet i parkopplingsläge och sök sedan.</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Söker…</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Pair selected</source>
        <translation>Parkoppla vald</translation>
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
        <translation>Backsteg</translation>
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
        <translation>Alt Gr</translation>
    </message>
    <message>
        <source>Differs from US English</source>
        <translation>Skiljer sig från amerikansk engelska</translation>
    </message>
    <message>
        <source>Dead key: press it, then the letter</source>
        <translation>Dödtangent: tryck på den, sedan på bokstaven</translation>
    </message>
    <message>
        <source>No character</source>
        <translation>Inget tecken</translation>
    </message>
</context>
<context>
    <name>PasskeyOverlay</name>
    <message>
        <source>Pairing with %1</source>
        <translation>Parkopplar med %1</translation>
    </message>
    <message>
        <source>Waiting for the keyboard…</source>
        <translation>Väntar på tangentbordet…</translation>
    </message>
    <message>
        <source>Type this number on the keyboard, then press Enter:</source>
        <translation>Skriv det här numret på tangentbordet och tryck sedan på Enter:</translation>
    </message>
    <message>
        <source>Does the keyboard show this number?</source>
        <translation>Visar tangentbordet det här numret?</translation>
    </message>
    <message>
        <source>Choose a PIN, then type the same digits on the keyboard and press Enter.</source>
        <translation>Välj en PIN-kod, skriv sedan samma siffror på tangentbordet och tryck på Enter.</translation>
    </message>
    <message>
        <source>%1 of %2 digits typed</source>
        <translation>%1 av %2 siffror skrivna</translation>
    </message>
    <message>
        <source>All digits typed: now press Enter</source>
        <translation>Alla siffror skrivna: tryck nu på Enter</translation>
    </message>
    <message>
        <source>Yes, it matches</source>
        <translation>Ja, det stämmer</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>ServiceSection</name>
    <message>
        <source>Reconnect service</source>
        <translation>Återanslutningstjänst</translation>
    </message>
    <message>
        <source>On: the keyboard reconnects by itself after every restart. Turning it off also puts back the US keyboard table.</source>
        <translation>På: tangentbordet återansluter av sig självt efter varje omstart. Om du stänger av den återställs även den amerikanska tangentbordstabellen.</translation>
    </message>
    <message>
        <source>Off: the keyboard is not reconnected after a restart.</source>
        <translation>Av: tangentbordet återansluts inte efter en omstart.</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Arbetar…</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Stäng av</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Slå på</translation>
    </message>
</context>
<context>
    <name>StatusDot</name>
    <message>
        <source>Not set up</source>
        <translation>Inte konfigurerad</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Arbetar…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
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
        <translation>Engelska (USA)</translation>
    </message>
    <message>
        <source>UK English</source>
        <translation>Engelska (Storbritannien)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tyska</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Franska</translation>
    </message>
    <message>
        <source>Canadian French</source>
        <translation>Franska (Kanada)</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanska</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienska</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugisiska</translation>
    </message>
    <message>
        <source>Brazilian</source>
        <translation>Portugisiska (Brasilien)</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederländska</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svenska</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norska</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danska</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finska</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Isländska</translation>
    </message>
    <message>
        <source>Swiss German</source>
        <translation>Tyska (Schweiz)</translation>
    </message>
    <message>
        <source>Swiss French</source>
        <translation>Franska (Schweiz)</translation>
    </message>
    <message>
        <source>Belgian</source>
        <translation>Belgiska</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ryska</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainska</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tjeckiska</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungerska</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turkiska</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grekiska</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebreiska</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Startar…</translation>
    </message>
    <message>
        <source>Keyboard language</source>
        <translation>Tangentbordsspråk</translation>
    </message>
    <message>
        <source>%1 is no longer in the keyboard table: a software update removed it. Apply it again; the screen restarts.</source>
        <translation>%1 finns inte längre i tangentbordstabellen: en programuppdatering tog bort den. Tillämpa den igen; skärmen startas om.</translation>
    </message>
    <message>
        <source>Now: %1. Pick another, then apply it; the screen restarts.</source>
        <translation>Nu: %1. Välj en annan och tillämpa den; skärmen startas om.</translation>
    </message>
    <message>
        <source>Apply %1</source>
        <translation>Tillämpa %1</translation>
    </message>
</context>
</TS>
