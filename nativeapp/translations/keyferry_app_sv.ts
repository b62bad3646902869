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
    <message>
        <source>Scanning for %1 seconds…</source>
        <translation>Söker i %1 sekunder…</translation>
    </message>
    <message>
        <source>Devices found: %1. Select yours:</source>
        <translation>Hittade enheter: %1. Välj din:</translation>
    </message>
    <message>
        <source>No devices found. Try again.</source>
        <translation>Inga enheter hittades. Försök igen.</translation>
    </message>
    <message>
        <source>Pairing with %1…</source>
        <translation>Parkopplar med %1…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Ansluten</translation>
    </message>
    <message>
        <source>Unpairing…</source>
        <translation>Kopplar bort…</translation>
    </message>
    <message>
        <source>Scan error: %1</source>
        <translation>Sökfel: %1</translation>
    </message>
    <message>
        <source>Pair error: %1</source>
        <translation>Parkopplingsfel: %1</translation>
    </message>
    <message>
        <source>Unpair failed: %1</source>
        <translation>Bortkopplingen misslyckades: %1</translation>
    </message>
    <message>
        <source>The keyboard did not answer. Put it in pairing mode, bring it close to the Move and try again</source>
        <translation>Tangentbordet svarade inte. Sätt det i parkopplingsläge, för det nära Move och försök igen</translation>
    </message>
    <message>
        <source>The keyboard did not accept the code. Try again, and type the code exactly as shown</source>
        <translation>Tangentbordet godtog inte koden. Försök igen och skriv koden exakt som den visas</translation>
    </message>
    <message>
        <source>The pairing was canceled. Put the keyboard in pairing mode and try again</source>
        <translation>Parkopplingen avbröts. Sätt tangentbordet i parkopplingsläge och försök igen</translation>
    </message>
    <message>
        <source>The keyboard rejected the pairing. Put it in pairing mode and try again</source>
        <translation>Tangentbordet avvisade parkopplingen. Sätt det i parkopplingsläge och försök igen</translation>
    </message>
    <message>
        <source>The passkey was not typed in time. Try again, and press Enter after the last digit</source>
        <translation>Koden skrevs inte i tid. Försök igen och tryck på Enter efter den sista siffran</translation>
    </message>
    <message>
        <source>Bluetooth is switched off on the Move. Turn it on in the Move&apos;s settings and try again</source>
        <translation>Bluetooth är avstängt på Move. Slå på det i Moves inställningar och försök igen</translation>
    </message>
    <message>
        <source>The Move&apos;s Bluetooth is not available. Restart the Move and try again</source>
        <translation>Moves Bluetooth är inte tillgängligt. Starta om Move och försök igen</translation>
    </message>
    <message>
        <source>The Move is busy pairing another device. Wait a moment and try again</source>
        <translation>Move håller på att parkoppla en annan enhet. Vänta en stund och försök igen</translation>
    </message>
    <message>
        <source>The keyboard is no longer found. Put it in pairing mode, bring it close and scan again</source>
        <translation>Tangentbordet hittas inte längre. Sätt det i parkopplingsläge, för det närmare och sök igen</translation>
    </message>
    <message>
        <source>Pairing timed out after %1s</source>
        <translation>Tidsgränsen för parkopplingen överskreds efter %1 s</translation>
    </message>
    <message>
        <source>Pairing timed out waiting for the passkey to be confirmed</source>
        <translation>Tidsgränsen för parkopplingen löpte ut: koden bekräftades inte</translation>
    </message>
    <message>
        <source>Pairing timed out waiting for a PIN</source>
        <translation>Tidsgränsen för parkopplingen löpte ut: ingen PIN-kod angavs</translation>
    </message>
    <message>
        <source>Pairing failed (%1). Put the keyboard in pairing mode and try again</source>
        <translation>Parkopplingen misslyckades (%1). Sätt tangentbordet i parkopplingsläge och försök igen</translation>
    </message>
    <message>
        <source>Pairing succeeded but device is not connected</source>
        <translation>Parkopplingen lyckades men enheten är inte ansluten</translation>
    </message>
    <message>
        <source>Trust failed: %1</source>
        <translation>Det gick inte att lita på enheten: %1</translation>
    </message>
    <message>
        <source>Connect failed: %1</source>
        <translation>Det gick inte att ansluta: %1</translation>
    </message>
    <message>
        <source>Command timed out after %1s: %2</source>
        <translation>Kommandot avbröts efter %1 s: %2</translation>
    </message>
    <message>
        <source>Enabling…</source>
        <translation>Aktiverar…</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiverad</translation>
    </message>
    <message>
        <source>Disabling…</source>
        <translation>Inaktiverar…</translation>
    </message>
    <message>
        <source>Restoring the original keyboard table…</source>
        <translation>Den ursprungliga tangentbordstabellen återställs…</translation>
    </message>
    <message>
        <source>Removing the service…</source>
        <translation>Tjänsten tas bort…</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Inaktiverad</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Misslyckades: %1</translation>
    </message>
    <message>
        <source>Failed to start service: %1</source>
        <translation>Det gick inte att starta tjänsten: %1</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Det gick inte att läsa %1: %2</translation>
    </message>
    <message>
        <source>Switching to %1; the screen restarts…</source>
        <translation>Byter till %1; skärmen startas om…</translation>
    </message>
    <message>
        <source>Reading the display library…</source>
        <translation>Skärmbiblioteket läses…</translation>
    </message>
    <message>
        <source>Keeping the original keyboard table…</source>
        <translation>Den ursprungliga tangentbordstabellen sparas…</translation>
    </message>
    <message>
        <source>Patching for %1…</source>
        <translation>Anpassar för %1…</translation>
    </message>
    <message>
        <source>Restarting the display app…</source>
        <translation>Skärmappen startas om…</translation>
    </message>
    <message>
        <source>Layout applied</source>
        <translation>Layouten tillämpad</translation>
    </message>
    <message>
        <source>This firmware is not supported; nothing was changed.
Its display library (libepaper.so) has no keyboard table where KeyFerry expects one: %1.</source>
        <translation>Den här firmwaren stöds inte; inget ändrades.
Dess skärmbibliotek (libepaper.so) har ingen tangentbordstabell där KeyFerry väntar sig en: %1.</translation>
    </message>
    <message>
        <source>The display library is too short to hold its keyboard table (%1 bytes)</source>
        <translation>Skärmbiblioteket är för kort för att rymma sin tangentbordstabell (%1 byte)</translation>
    </message>
    <message>
        <source>The Move&apos;s display library already holds a keyboard language (%1), and KeyFerry has no copy of this firmware&apos;s original library; nothing was changed.
Without that copy KeyFerry cannot tell which of the library&apos;s keys are the firmware&apos;s own.</source>
        <translation>Moves skärmbibliotek har redan ett tangentbordsspråk (%1), och KeyFerry har ingen kopia av den här firmwarens ursprungliga bibliotek; inget ändrades.
Utan den kopian kan KeyFerry inte avgöra vilka av bibliotekets tangenter som är firmwarens egna.</translation>
    </message>
    <message>
        <source>Could not read KeyFerry&apos;s record on the Move; nothing was changed (%1)</source>
        <translation>Det gick inte att läsa KeyFerrys register på Move; inget ändrades (%1)</translation>
    </message>
    <message>
        <source>Could not save KeyFerry&apos;s record on the Move; nothing was changed (%1)</source>
        <translation>Det gick inte att spara KeyFerrys register på Move; inget ändrades (%1)</translation>
    </message>
    <message>
        <source>The original display library is back, but KeyFerry&apos;s record on the Move could not be updated (%1)</source>
        <translation>Det ursprungliga skärmbiblioteket är tillbaka, men KeyFerrys register på Move kunde inte uppdateras (%1)</translation>
    </message>
    <message>
        <source>Could not read the library an earlier version of KeyFerry saved; nothing was changed (%1)</source>
        <translation>Det gick inte att läsa biblioteket som en tidigare version av KeyFerry sparade; inget ändrades (%1)</translation>
    </message>
    <message>
        <source>The library could not be written whole (%1); %2 was left as it was</source>
        <translation>Biblioteket kunde inte skrivas helt (%1); %2 lämnades som det var</translation>
    </message>
    <message>
        <source>Could not start the Move&apos;s interface again: %1</source>
        <translation>Det gick inte att starta Moves gränssnitt igen: %1</translation>
    </message>
    <message>
        <source>Could not make the Move&apos;s system partition writable: %1</source>
        <translation>Det gick inte att göra Moves systempartition skrivbar: %1</translation>
    </message>
    <message>
        <source>Could not make the Move&apos;s system partition writable (exit code %1)</source>
        <translation>Det gick inte att göra Moves systempartition skrivbar (slutkod %1)</translation>
    </message>
    <message>
        <source>Could not make the Move&apos;s system partition read-only again: %1</source>
        <translation>Det gick inte att göra Moves systempartition skrivskyddad igen: %1</translation>
    </message>
    <message>
        <source>Could not make the Move&apos;s system partition read-only again (exit code %1)</source>
        <translation>Det gick inte att göra Moves systempartition skrivskyddad igen (slutkod %1)</translation>
    </message>
    <message>
        <source>The task could not be started: %1</source>
        <translation>Uppgiften kunde inte startas: %1</translation>
    </message>
    <message>
        <source>The task ended without a result</source>
        <translation>Uppgiften slutade utan resultat</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fel: %1</translation>
    </message>
    <message>
        <source>The request is not JSON</source>
        <translation>Begäran är inte JSON</translation>
    </message>
    <message>
        <source>The request is not a JSON object</source>
        <translation>Begäran är inte ett JSON-objekt</translation>
    </message>
    <message>
        <source>The request needs &apos;%1&apos;</source>
        <translation>Begäran behöver &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The request needs &apos;languages&apos; as a list of names</source>
        <translation>Begäran behöver &apos;languages&apos; som en lista med namn</translation>
    </message>
    <message>
        <source>The request could not be read</source>
        <translation>Begäran kunde inte läsas</translation>
    </message>
    <message>
        <source>Unknown request %1</source>
        <translation>Okänd begäran %1</translation>
    </message>
    <message>
        <source>Not a Bluetooth address</source>
        <translation>Inte en Bluetooth-adress</translation>
    </message>
    <message>
        <source>A PIN is 1 to 16 digits</source>
        <translation>En PIN-kod har 1 till 16 siffror</translation>
    </message>
    <message>
        <source>Unknown layout</source>
        <translation>Okänd layout</translation>
    </message>
    <message>
        <source>No pairing is running</source>
        <translation>Ingen parkoppling pågår</translation>
    </message>
    <message>
        <source>The pairing is not asking for that</source>
        <translation>Parkopplingen frågar inte efter det</translation>
    </message>
    <message>
        <source>Busy: wait until the running task ends</source>
        <translation>Upptagen: vänta tills den pågående uppgiften är klar</translation>
    </message>
    <message>
        <source>Waiting for another keyboard language change on the Move to end…</source>
        <translation>Väntar på att en annan ändring av tangentbordsspråket på Move ska bli klar…</translation>
    </message>
    <message>
        <source>Another keyboard language change is under way on the Move; try again when it is done</source>
        <translation>En annan ändring av tangentbordsspråket pågår på Move; försök igen när den är klar</translation>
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
