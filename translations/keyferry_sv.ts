<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>DeviceMessages</name>
    <message>
        <source>The Move did not answer in time</source>
        <translation>Move svarade inte i tid</translation>
    </message>
    <message>
        <source>The connection to the Move was lost.</source>
        <translation>Anslutningen till Move bröts.</translation>
    </message>
    <message>
        <source>The tablet refused the password.</source>
        <translation>Surfplattan avvisade lösenordet.</translation>
    </message>
    <message>
        <source>No SSH key was accepted; enter the tablet&apos;s password.</source>
        <translation>Ingen SSH-nyckel godtogs; ange surfplattans lösenord.</translation>
    </message>
    <message>
        <source>The tablet sent no host key.</source>
        <translation>Surfplattan skickade ingen värdnyckel.</translation>
    </message>
    <message>
        <source>Could not read the tablet&apos;s host key</source>
        <translation>Det gick inte att läsa surfplattans värdnyckel</translation>
    </message>
    <message>
        <source>Could not create an SSH session</source>
        <translation>Det gick inte att skapa en SSH-session</translation>
    </message>
    <message>
        <source>Could not create a channel.</source>
        <translation>Det gick inte att skapa en kanal.</translation>
    </message>
    <message>
        <source>Could not watch the command&apos;s exit status.</source>
        <translation>Det gick inte att följa kommandots slutstatus.</translation>
    </message>
    <message>
        <source>The tablet stopped taking input on the terminal channel</source>
        <translation>Surfplattan slutade ta emot inmatning på terminalkanalen</translation>
    </message>
    <message>
        <source>The tablet did not open a terminal channel in time</source>
        <translation>Surfplattan öppnade inte en terminalkanal i tid</translation>
    </message>
    <message>
        <source>The tablet sent a malformed SFTP message</source>
        <translation>Surfplattan skickade ett felaktigt SFTP-meddelande</translation>
    </message>
    <message>
        <source>The tablet&apos;s SFTP server did not answer as expected</source>
        <translation>Surfplattans SFTP-server svarade inte som väntat</translation>
    </message>
    <message>
        <source>The tablet closed the SFTP session</source>
        <translation>Surfplattan stängde SFTP-sessionen</translation>
    </message>
    <message>
        <source>The tablet answered an SFTP request that was never sent</source>
        <translation>Surfplattan svarade på en SFTP-begäran som aldrig skickades</translation>
    </message>
    <message>
        <source>The tablet sent more SFTP data than was asked for</source>
        <translation>Surfplattan skickade mer SFTP-data än som begärdes</translation>
    </message>
    <message>
        <source>Could not make the Move&apos;s system partition writable</source>
        <translation>Det gick inte att göra Moves systempartition skrivbar</translation>
    </message>
    <message>
        <source>Could not make the Move&apos;s system partition read-only again</source>
        <translation>Det gick inte att göra Moves systempartition skrivskyddad igen</translation>
    </message>
    <message>
        <source>Pairing succeeded but device is not connected</source>
        <translation>Parkopplingen lyckades men enheten är inte ansluten</translation>
    </message>
    <message>
        <source>Could not save the keyboard on the Move</source>
        <translation>Det gick inte att spara tangentbordet på Move</translation>
    </message>
    <message>
        <source>Could not install the reconnect script</source>
        <translation>Det gick inte att installera återanslutningsskriptet</translation>
    </message>
    <message>
        <source>Could not send the service unit to the Move</source>
        <translation>Det gick inte att skicka tjänstenheten till Move</translation>
    </message>
    <message>
        <source>Could not install the service unit</source>
        <translation>Det gick inte att installera tjänstenheten</translation>
    </message>
    <message>
        <source>Could not create the boot folder of the service</source>
        <translation>Det gick inte att skapa tjänstens startmapp</translation>
    </message>
    <message>
        <source>Could not enable the service for boot</source>
        <translation>Det gick inte att aktivera tjänsten vid uppstart</translation>
    </message>
    <message>
        <source>Could not remove the service unit</source>
        <translation>Det gick inte att ta bort tjänstenheten</translation>
    </message>
    <message>
        <source>Could not disable the service for boot</source>
        <translation>Det gick inte att inaktivera tjänsten vid uppstart</translation>
    </message>
    <message>
        <source>Backing up original libepaper.so...</source>
        <translation>Säkerhetskopierar originalet av libepaper.so...</translation>
    </message>
    <message>
        <source>Downloading library...</source>
        <translation>Hämtar biblioteket...</translation>
    </message>
    <message>
        <source>Restarting display app...</source>
        <translation>Startar om visningsappen...</translation>
    </message>
    <message>
        <source>Layout applied</source>
        <translation>Layouten tillämpad</translation>
    </message>
    <message>
        <source>Could not start the Move&apos;s interface again</source>
        <translation>Det gick inte att starta Moves gränssnitt igen</translation>
    </message>
    <message>
        <source>The new library could not be put in place; the Move keeps its previous one</source>
        <translation>Det nya biblioteket kunde inte läggas på plats; Move behåller det tidigare</translation>
    </message>
    <message>
        <source>The new library did not arrive whole on the Move; nothing was changed</source>
        <translation>Det nya biblioteket kom inte fram helt till Move; inget ändrades</translation>
    </message>
    <message>
        <source>Could not record the layout on the Move</source>
        <translation>Det gick inte att spara layouten på Move</translation>
    </message>
    <message>
        <source>Checking prerequisites...</source>
        <translation>Kontrollerar förutsättningar...</translation>
    </message>
    <message>
        <source>Installing entware (package manager)...</source>
        <translation>Installerar Entware (pakethanterare)...</translation>
    </message>
    <message>
        <source>Installing Python 3...</source>
        <translation>Installerar Python 3...</translation>
    </message>
    <message>
        <source>Installing Vellum...</source>
        <translation>Installerar Vellum...</translation>
    </message>
    <message>
        <source>Installing XOVI...</source>
        <translation>Installerar XOVI...</translation>
    </message>
    <message>
        <source>Installing AppLoad...</source>
        <translation>Installerar AppLoad...</translation>
    </message>
    <message>
        <source>Python 3 install failed</source>
        <translation>Installationen av Python 3 misslyckades</translation>
    </message>
    <message>
        <source>Vellum install failed</source>
        <translation>Installationen av Vellum misslyckades</translation>
    </message>
    <message>
        <source>XOVI install failed</source>
        <translation>Installationen av XOVI misslyckades</translation>
    </message>
    <message>
        <source>AppLoad install failed</source>
        <translation>Installationen av AppLoad misslyckades</translation>
    </message>
    <message>
        <source>Updating components for current firmware...</source>
        <translation>Uppdaterar komponenter för aktuell firmware...</translation>
    </message>
    <message>
        <source>Restoring system modifications...</source>
        <translation>Återställer systemändringar...</translation>
    </message>
    <message>
        <source>Uploading app files...</source>
        <translation>Laddar upp appens filer...</translation>
    </message>
    <message>
        <source>Installing crash protection...</source>
        <translation>Installerar kraschskydd...</translation>
    </message>
    <message>
        <source>Setting up boot autostart...</source>
        <translation>Ställer in autostart vid uppstart...</translation>
    </message>
    <message>
        <source>Rebuilding interface resources (~1-2 min; screen will flicker — please wait)...</source>
        <translation>Bygger om gränssnittsresurser (~1–2 min; skärmen kommer att flimra – vänta)...</translation>
    </message>
    <message>
        <source>Rebuilding interface resources (~1-2 min; screen will flicker — please wait) — retrying...</source>
        <translation>Bygger om gränssnittsresurser (~1–2 min; skärmen kommer att flimra – vänta) – försöker igen...</translation>
    </message>
    <message>
        <source>Activating KeyFerry...</source>
        <translation>Aktiverar KeyFerry...</translation>
    </message>
    <message>
        <source>Install complete</source>
        <translation>Installationen är klar</translation>
    </message>
    <message>
        <source>Removing app files...</source>
        <translation>Tar bort appens filer...</translation>
    </message>
    <message>
        <source>Removing crash protection...</source>
        <translation>Tar bort kraschskydd...</translation>
    </message>
    <message>
        <source>Removing boot autostart...</source>
        <translation>Tar bort autostart vid uppstart...</translation>
    </message>
    <message>
        <source>Restarting Move interface...</source>
        <translation>Startar om Moves gränssnitt...</translation>
    </message>
    <message>
        <source>Uninstall complete</source>
        <translation>Avinstallationen är klar</translation>
    </message>
    <message>
        <source>Could not prepare the app&apos;s files on the Move</source>
        <translation>Det gick inte att förbereda appens filer på Move</translation>
    </message>
    <message>
        <source>The app&apos;s files did not arrive whole on the Move; the app there was left as it was</source>
        <translation>Appens filer kom inte fram hela till Move; appen där lämnades som den var</translation>
    </message>
    <message>
        <source>Could not put the app&apos;s files in place on the Move</source>
        <translation>Det gick inte att lägga appens filer på plats på Move</translation>
    </message>
    <message>
        <source>Could not record the finished install on the Move</source>
        <translation>Det gick inte att registrera den slutförda installationen på Move</translation>
    </message>
    <message>
        <source>Could not make the autostart script executable</source>
        <translation>Det gick inte att göra autostartskriptet körbart</translation>
    </message>
    <message>
        <source>Could not create the boot folder of the autostart</source>
        <translation>Det gick inte att skapa startmappen för autostarten</translation>
    </message>
    <message>
        <source>Could not enable the autostart for boot</source>
        <translation>Det gick inte att aktivera autostarten vid uppstart</translation>
    </message>
    <message>
        <source>Could not remove the app&apos;s files from the Move</source>
        <translation>Det gick inte att ta bort appens filer från Move</translation>
    </message>
    <message>
        <source>Couldn&apos;t rebuild the interface resources — xochitl kept hanging during the rebuild. Stopped before activation so the device isn&apos;t left in a bad state; your Bluetooth keyboard service is unaffected. Please try the install again.</source>
        <translation>Det gick inte att bygga om gränssnittsresurserna – xochitl hängde sig upprepade gånger under ombyggnaden. Stoppade före aktiveringen så att enheten inte lämnas i ett dåligt tillstånd; din Bluetooth-tangentbordstjänst påverkas inte. Försök installera igen.</translation>
    </message>
    <message>
        <source>XOVI didn&apos;t activate after install, so KeyFerry may not appear in the menu. Try rebooting the Move and reinstalling.</source>
        <translation>XOVI aktiverades inte efter installationen, så KeyFerry kanske inte visas i menyn. Starta om Move och installera igen.</translation>
    </message>
    <message>
        <source>The app was removed, but the Move&apos;s interface still runs with XOVI loaded. Restart the Move to finish.</source>
        <translation>Appen togs bort, men Moves gränssnitt körs fortfarande med XOVI inläst. Starta om Move för att slutföra.</translation>
    </message>
    <message>
        <source>Waiting for another keyboard language change on the Move to end...</source>
        <translation>Väntar på att en annan ändring av tangentbordsspråket på Move ska bli klar...</translation>
    </message>
    <message>
        <source>Could not start the safety guard on the Move; the next step was not taken</source>
        <translation>Kunde inte starta skyddet på Move; nästa steg utfördes inte</translation>
    </message>
    <message>
        <source>The Move&apos;s display library already holds a keyboard language (%1), and KeyFerry has no copy of this firmware&apos;s original library; nothing was changed.
Without that copy KeyFerry cannot tell which of the library&apos;s keys are the firmware&apos;s own.</source>
        <translation>Move:ns visningsbibliotek har redan ett tangentbordsspråk (%1), och KeyFerry har ingen kopia av den här firmwarens ursprungliga bibliotek; inget ändrades.
Utan den kopian kan KeyFerry inte avgöra vilka av bibliotekets tangenter som är firmwarens egna.</translation>
    </message>
    <message>
        <source>Could not read KeyFerry&apos;s record on the Move; nothing was changed</source>
        <translation>Kunde inte läsa KeyFerrys register på Move; inget ändrades</translation>
    </message>
    <message>
        <source>Could not save KeyFerry&apos;s record on the Move; nothing was changed</source>
        <translation>Kunde inte spara KeyFerrys register på Move; inget ändrades</translation>
    </message>
    <message>
        <source>The new library could not be put beside the old one; the Move keeps its previous one</source>
        <translation>Det nya biblioteket kunde inte läggas bredvid det gamla; Move behåller sitt tidigare</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Inte ansluten</translation>
    </message>
    <message>
        <source>The Move did not finish a command within %1 seconds: %2</source>
        <translation>Move slutförde inte ett kommando inom %1 sekunder: %2</translation>
    </message>
    <message>
        <source>Could not connect to the Move at %1.</source>
        <translation>Det gick inte att ansluta till Move på %1.</translation>
    </message>
    <message>
        <source>The SSH session to the Move failed.</source>
        <translation>SSH-sessionen till Move misslyckades.</translation>
    </message>
    <message>
        <source>The Move&apos;s SSH key has changed since the last connection.
This is expected after a software update of the tablet. If you did not update it, someone may be intercepting the connection.
New key fingerprint: %1
To trust the new key, remove the old one for this address and connect again.</source>
        <translation>Moves SSH-nyckel har ändrats sedan den senaste anslutningen.
Det är väntat efter en programuppdatering av surfplattan. Om du inte har uppdaterat den kan någon avlyssna anslutningen.
Fingeravtryck för den nya nyckeln: %1
Om du vill lita på den nya nyckeln tar du bort den gamla för den här adressen och ansluter igen.</translation>
    </message>
    <message>
        <source>The Move refused a request on its channel.</source>
        <translation>Move avvisade en begäran på sin kanal.</translation>
    </message>
    <message>
        <source>The Move closed a channel.</source>
        <translation>Move stängde en kanal.</translation>
    </message>
    <message>
        <source>A channel to the Move failed.</source>
        <translation>En kanal till Move misslyckades.</translation>
    </message>
    <message>
        <source>The Move closed the channel before its work could start.</source>
        <translation>Move stängde kanalen innan arbetet kunde börja.</translation>
    </message>
    <message>
        <source>The Move closed the channel before it said whether its work started.</source>
        <translation>Move stängde kanalen innan den meddelade om arbetet hade börjat.</translation>
    </message>
    <message>
        <source>The Move has no SFTP server</source>
        <translation>Move har ingen SFTP-server</translation>
    </message>
    <message>
        <source>The tablet sent an unexpected SFTP message for %1</source>
        <translation>Surfplattan skickade ett oväntat SFTP-meddelande för %1</translation>
    </message>
    <message>
        <source>The tablet&apos;s SFTP server refused %1</source>
        <translation>Surfplattans SFTP-server avvisade %1</translation>
    </message>
    <message>
        <source>The tablet&apos;s SFTP server opened no file for %1</source>
        <translation>Surfplattans SFTP-server öppnade ingen fil för %1</translation>
    </message>
    <message>
        <source>The file changed while it was being read: %1</source>
        <translation>Filen ändrades medan den lästes: %1</translation>
    </message>
    <message>
        <source>Could not write %1 on the Move</source>
        <translation>Det gick inte att skriva %1 på Move</translation>
    </message>
    <message>
        <source>The copy of %1 did not arrive whole on the Move</source>
        <translation>Kopian av %1 kom inte fram hel till Move</translation>
    </message>
    <message>
        <source>Could not put %1 in place on the Move</source>
        <translation>Det gick inte att lägga %1 på plats på Move</translation>
    </message>
    <message>
        <source>Writing %1 on the Move failed (exit %2)</source>
        <translation>Skrivningen av %1 på Move misslyckades (slutstatus %2)</translation>
    </message>
    <message>
        <source>Could not read %1 on the Move</source>
        <translation>Det gick inte att läsa %1 på Move</translation>
    </message>
    <message>
        <source>The tablet stopped answering while %1 was being written</source>
        <translation>Surfplattan slutade svara medan %1 skrevs</translation>
    </message>
    <message>
        <source>The tablet stopped answering while %1 was being read</source>
        <translation>Surfplattan slutade svara medan %1 lästes</translation>
    </message>
    <message>
        <source>Could not create %1 on the Move</source>
        <translation>Det gick inte att skapa %1 på Move</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>Det gick inte att läsa %1</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Det gick inte att skriva %1</translation>
    </message>
    <message>
        <source>The Move did not come back as expected: %2. It puts itself right within %1 seconds; then try again.</source>
        <translation>Move kom inte tillbaka som väntat: %2. Den återställer sig själv inom %1 sekunder; försök sedan igen.</translation>
    </message>
    <message>
        <source>Could not read the Move&apos;s free space for %1</source>
        <translation>Det gick inte att läsa Moves lediga utrymme för %1</translation>
    </message>
    <message>
        <source>Not enough free space on the Move for %1: %2 KB needed, %3 KB free. Nothing was changed.</source>
        <translation>Inte tillräckligt med ledigt utrymme på Move för %1: %2 KB behövs, %3 KB ledigt. Inget ändrades.</translation>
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
        <source>The Move did not forget the keyboard (%1); it stays paired. Try again</source>
        <translation>Move glömde inte tangentbordet (%1); det förblir parkopplat. Försök igen</translation>
    </message>
    <message>
        <source>Pairing failed (%1). Put the keyboard in pairing mode and try again</source>
        <translation>Parkopplingen misslyckades (%1). Sätt tangentbordet i parkopplingsläge och försök igen</translation>
    </message>
    <message>
        <source>Pairing the keyboard failed</source>
        <translation>Parkopplingen av tangentbordet misslyckades</translation>
    </message>
    <message>
        <source>The Move could not trust the keyboard</source>
        <translation>Move kunde inte markera tangentbordet som betrott</translation>
    </message>
    <message>
        <source>The Move could not connect to the keyboard</source>
        <translation>Move kunde inte ansluta till tangentbordet</translation>
    </message>
    <message>
        <source>The reconnect service did not start</source>
        <translation>Återanslutningstjänsten startade inte</translation>
    </message>
    <message>
        <source>Unknown keyboard language: %1</source>
        <translation>Okänt tangentbordsspråk: %1</translation>
    </message>
    <message>
        <source>The display library is too short to hold its keyboard table (%1 bytes)</source>
        <translation>Visningsbiblioteket är för kort för att rymma sin tangentbordstabell (%1 byte)</translation>
    </message>
    <message>
        <source>This firmware is not supported; nothing was changed.
Its display library (libepaper.so) has no keyboard table where KeyFerry expects one</source>
        <translation>Den här firmwaren stöds inte; inget ändrades.
Dess visningsbibliotek (libepaper.so) har ingen tangentbordstabell där KeyFerry väntar sig en</translation>
    </message>
    <message>
        <source>The original display library is back, but KeyFerry&apos;s record on the Move could not be updated</source>
        <translation>Det ursprungliga visningsbiblioteket är tillbaka, men KeyFerrys register på Move kunde inte uppdateras</translation>
    </message>
    <message>
        <source>Could not forget the layout on the Move</source>
        <translation>Det gick inte att glömma layouten på Move</translation>
    </message>
    <message>
        <source>The keyboard language is being changed on the Move itself; try again when it is done.</source>
        <translation>Tangentbordsspråket ändras just nu på själva Move; försök igen när det är klart.</translation>
    </message>
    <message>
        <source>Could not take the Move&apos;s language lock</source>
        <translation>Det gick inte att ta Moves språklås</translation>
    </message>
    <message>
        <source>The Native App&apos;s file %1 is missing from this copy of KeyFerry; install KeyFerry again.</source>
        <translation>Native-appens fil %1 saknas i den här kopian av KeyFerry; installera KeyFerry igen.</translation>
    </message>
    <message>
        <source>entware install failed</source>
        <translation>Installationen av entware misslyckades</translation>
    </message>
    <message>
        <source>XOVI/AppLoad don&apos;t support firmware %1 yet, so the on-device app can&apos;t be installed safely right now. Your Bluetooth keyboard still works — try the native app again once XOVI adds %1 support.</source>
        <translation>XOVI/AppLoad stöder inte firmware %1 än, så appen på enheten kan inte installeras säkert just nu. Ditt Bluetooth-tangentbord fungerar fortfarande – prova native-appen igen när XOVI har stöd för %1.</translation>
    </message>
    <message>
        <source>Refusing to write %1 with &apos;%2&apos; in the Move&apos;s system partition</source>
        <translation>Vägrar att skriva %1 med &apos;%2&apos; i Moves systempartition</translation>
    </message>
    <message>
        <source>Could not prepare %1</source>
        <translation>Det gick inte att förbereda %1</translation>
    </message>
    <message>
        <source>Could not install %1 on the Move</source>
        <translation>Det gick inte att installera %1 på Move</translation>
    </message>
    <message>
        <source>Could not remove %1</source>
        <translation>Det gick inte att ta bort %1</translation>
    </message>
    <message>
        <source>The app was removed, but the Move&apos;s interface did not start again. It starts by itself within %1 seconds.</source>
        <translation>Appen togs bort, men Moves gränssnitt startade inte igen. Det startar av sig självt inom %1 sekunder.</translation>
    </message>
    <message>
        <source>Another task is still running on the Move; try again when it is done.</source>
        <translation>En annan uppgift pågår fortfarande på Move; försök igen när den är klar.</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Något gick fel</translation>
    </message>
    <message>
        <source>Patching for %1...</source>
        <translation>Anpassar för %1...</translation>
    </message>
    <message>
        <source>Note: couldn&apos;t confirm %1 compatibility; the rebuild step verifies it.</source>
        <translation>Obs: det gick inte att bekräfta kompatibiliteten med %1; ombyggnadssteget kontrollerar den.</translation>
    </message>
    <message>
        <source>its interface is not running</source>
        <translation>dess gränssnitt körs inte</translation>
    </message>
    <message>
        <source>its system partition is still writable</source>
        <translation>dess systempartition är fortfarande skrivbar</translation>
    </message>
    <message>
        <source>%1 is not the file that was written</source>
        <translation>%1 är inte filen som skrevs</translation>
    </message>
    <message>
        <source>The Native App&apos;s files are missing from this copy of KeyFerry (%1); install KeyFerry again.</source>
        <translation>Native-appens filer saknas i den här kopian av KeyFerry (%1); installera KeyFerry igen.</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>Det gick inte att skapa mappen %1</translation>
    </message>
    <message>
        <source>Could not move the unreadable settings file %1 aside</source>
        <translation>Det gick inte att flytta undan den oläsbara inställningsfilen %1</translation>
    </message>
    <message>
        <source>its interface still runs the previous display library</source>
        <translation>dess gränssnitt kör fortfarande det tidigare visningsbiblioteket</translation>
    </message>
</context>
<context>
    <name>Languages</name>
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
    <name>QObject</name>
    <message>
        <source>Working</source>
        <translation>Arbetar</translation>
    </message>
</context>
<context>
    <name>keyferry::AppOperation</name>
    <message>
        <source>Busy: installing the Native App…</source>
        <translation>Upptagen: installerar native-appen…</translation>
    </message>
    <message>
        <source>Busy: removing the Native App…</source>
        <translation>Upptagen: tar bort native-appen…</translation>
    </message>
</context>
<context>
    <name>keyferry::Card</name>
    <message>
        <source>Copy details</source>
        <translation>Kopiera detaljer</translation>
    </message>
    <message>
        <source>Copies a report of this error for a bug report</source>
        <translation>Kopierar en rapport om felet för en felanmälan</translation>
    </message>
    <message>
        <source>%1 status</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fel: %1</translation>
    </message>
    <message>
        <source>KeyFerry version: %1</source>
        <translation>KeyFerry-version: %1</translation>
    </message>
    <message>
        <source>Move firmware: %1</source>
        <translation>Moves firmware: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>okänd</translation>
    </message>
    <message>
        <source>Last lines of the log:</source>
        <translation>Sista raderna i loggen:</translation>
    </message>
</context>
<context>
    <name>keyferry::DeviceCard</name>
    <message>
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adress</translation>
    </message>
    <message>
        <source>SSH Password</source>
        <translation>SSH-lösenord</translation>
    </message>
    <message>
        <source>Settings → Help → About → Copyrights and licenses</source>
        <translation>Settings → Help → About → Copyrights and licenses</translation>
    </message>
    <message>
        <source>Connect to Device</source>
        <translation>Anslut till enheten</translation>
    </message>
    <message>
        <source>Enter IP address</source>
        <translation>Ange IP-adressen</translation>
    </message>
    <message>
        <source>Still working on the Move; connect again when it is done.</source>
        <translation>Move arbetar fortfarande; anslut igen när den är klar.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Ansluter...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Frånkopplad</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Ansluten</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Misslyckades: %1</translation>
    </message>
    <message>
        <source>Trust the Move&apos;s new key?</source>
        <translation>Lita på Moves nya nyckel?</translation>
    </message>
    <message>
        <source>The Move at %1 presented a different SSH key than before.

This is expected after a software update of the Move. If you have not updated it, someone may be intercepting the connection.

New key fingerprint:
%2

Trust the new key and connect?</source>
        <translation>Move på %1 visade en annan SSH-nyckel än tidigare.

Det är väntat efter en programuppdatering av Move. Om du inte har uppdaterat den kan någon avlyssna anslutningen.

Fingeravtryck för den nya nyckeln:
%2

Lita på den nya nyckeln och ansluta?</translation>
    </message>
    <message>
        <source>Forget this Move&apos;s SSH key</source>
        <translation>Glöm SSH-nyckeln för denna Move</translation>
    </message>
    <message>
        <source>The Move does not answer; waiting for it...</source>
        <translation>Move svarar inte; väntar på den...</translation>
    </message>
    <message>
        <source>Forget the Move&apos;s SSH key?</source>
        <translation>Glömma SSH-nyckeln för Move?</translation>
    </message>
    <message>
        <source>KeyFerry will forget the SSH key it saved for the Move at %1. The next connection trusts the key the Move presents then.

Do this only when the Move was reset or replaced.

Forget the key?</source>
        <translation>KeyFerry glömmer SSH-nyckeln som sparats för Move på %1. Nästa anslutning litar på den nyckel som Move då visar.

Gör detta bara om Move har återställts eller bytts ut.

Glömma nyckeln?</translation>
    </message>
    <message>
        <source>The SSH key of %1 was forgotten</source>
        <translation>SSH-nyckeln för %1 har glömts</translation>
    </message>
    <message>
        <source>No SSH key was saved for %1</source>
        <translation>Ingen SSH-nyckel var sparad för %1</translation>
    </message>
    <message>
        <source>Could not forget the key: %1</source>
        <translation>Det gick inte att glömma nyckeln: %1</translation>
    </message>
</context>
<context>
    <name>keyferry::FinishLibraryChangeOperation</name>
    <message>
        <source>Busy: restarting the Move&apos;s interface…</source>
        <translation>Upptagen: Moves gränssnitt startas om…</translation>
    </message>
</context>
<context>
    <name>keyferry::KeyboardCard</name>
    <message>
        <source>Keyboard</source>
        <translation>Tangentbord</translation>
    </message>
    <message>
        <source>After pairing, your keyboard will stay connected even after closing this app.</source>
        <translation>Efter parkopplingen förblir tangentbordet anslutet även när du stänger appen.</translation>
    </message>
    <message>
        <source>Changing language will reboot your Move to take effect.</source>
        <translation>Byte av språk startar om din Move för att träda i kraft.</translation>
    </message>
    <message>
        <source>Change Keyboard</source>
        <translation>Byt tangentbord</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Koppla bort</translation>
    </message>
    <message>
        <source>← Back to saved keyboard</source>
        <translation>← Tillbaka till sparat tangentbord</translation>
    </message>
    <message>
        <source>Put your keyboard in pairing mode. If it&apos;s connected to another device, remove it there first.</source>
        <translation>Sätt tangentbordet i parkopplingsläge. Om det är anslutet till en annan enhet, ta först bort det där.</translation>
    </message>
    <message>
        <source>Scan for Keyboards</source>
        <translation>Sök efter tangentbord</translation>
    </message>
    <message>
        <source>Devices found</source>
        <translation>Hittade enheter</translation>
    </message>
    <message>
        <source>Pair Selected</source>
        <translation>Parkoppla vald</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Ansluten</translation>
    </message>
    <message>
        <source>Paired but not connected</source>
        <translation>Parkopplat men inte anslutet</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Inte ansluten</translation>
    </message>
    <message>
        <source>Connect to device first.</source>
        <translation>Anslut till enheten först.</translation>
    </message>
    <message>
        <source>Scan error: %1</source>
        <translation>Sökfel: %1</translation>
    </message>
    <message>
        <source>Scanning for %1 seconds...</source>
        <translation>Söker i %1 sekunder...</translation>
    </message>
    <message>
        <source>No devices found. Try again.</source>
        <translation>Inga enheter hittades. Försök igen.</translation>
    </message>
    <message>
        <source>Unnamed device  (%1)</source>
        <translation>Namnlös enhet  (%1)</translation>
    </message>
    <message>
        <source>  – not a keyboard</source>
        <translation>  – inget tangentbord</translation>
    </message>
    <message>
        <source>Select a device first.</source>
        <translation>Välj en enhet först.</translation>
    </message>
    <message>
        <source>Pairing with %1...</source>
        <translation>Parkopplar med %1...</translation>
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
        <source>Unpairing...</source>
        <translation>Kopplar bort...</translation>
    </message>
    <message numerus="yes">
        <source>Found %n device(s). Select yours:</source>
        <translation>
            <numerusform>Hittade %n enhet. Välj din:</numerusform>
            <numerusform>Hittade %n enheter. Välj din:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · battery %2%</source>
        <translation>%1 · batteri %2 %</translation>
    </message>
    <message>
        <source>This device is not a keyboard: it is a mouse.</source>
        <translation>Den här enheten är inget tangentbord utan en mus.</translation>
    </message>
    <message>
        <source>This device is not a keyboard: it is a game controller.</source>
        <translation>Den här enheten är inget tangentbord utan en spelkontroll.</translation>
    </message>
    <message>
        <source>This device is not a keyboard: it is a drawing tablet.</source>
        <translation>Den här enheten är inget tangentbord utan en ritplatta.</translation>
    </message>
    <message>
        <source>This device is not a keyboard: it is an audio device.</source>
        <translation>Den här enheten är inget tangentbord utan en ljudenhet.</translation>
    </message>
    <message>
        <source>This device is not a keyboard: it is a phone.</source>
        <translation>Den här enheten är inget tangentbord utan en telefon.</translation>
    </message>
    <message>
        <source>This device is not a keyboard: it is a computer.</source>
        <translation>Den här enheten är inget tangentbord utan en dator.</translation>
    </message>
    <message>
        <source>This device is not a keyboard.</source>
        <translation>Den här enheten är inget tangentbord.</translation>
    </message>
    <message>
        <source>Not read from the Move</source>
        <translation>Inte läst från Move</translation>
    </message>
    <message>
        <source>Connected. The previous keyboard could not be removed and may still connect to the Move.</source>
        <translation>Ansluten. Det tidigare tangentbordet kunde inte tas bort och kan fortfarande ansluta till Move.</translation>
    </message>
</context>
<context>
    <name>keyferry::LanguageRow</name>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Saved (apply on next connect)</source>
        <translation>Sparat (tillämpas vid nästa anslutning)</translation>
    </message>
    <message>
        <source>Not active on the Move</source>
        <translation>Inte aktivt på Move</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Tillämpat</translation>
    </message>
    <message>
        <source>Applying...</source>
        <translation>Tillämpar...</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fel: %1</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Slutför</translation>
    </message>
    <message>
        <source>Not finished on the Move: it still types the previous language</source>
        <translation>Inte slutfört på Move: den skriver fortfarande på det tidigare språket</translation>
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
    <message>
        <source>nothing</source>
        <translation>ingenting</translation>
    </message>
    <message>
        <source>%1 (dead key)</source>
        <translation>%1 (dödtangent)</translation>
    </message>
    <message>
        <source>the extra key beside the left Shift</source>
        <translation>den extra tangenten bredvid vänster Skift</translation>
    </message>
    <message>
        <source>the %1 key</source>
        <translation>tangenten %1</translation>
    </message>
    <message>
        <source>%1 types %2, with Shift %3</source>
        <translation>%1 skriver %2, med Skift %3</translation>
    </message>
    <message>
        <source>Keyboard picture: %1</source>
        <translation>Tangentbordsbild: %1</translation>
    </message>
    <message>
        <source>%1: every key types what a US English keyboard shows.</source>
        <translation>%1: varje tangent skriver det som ett amerikanskt engelskt tangentbord visar.</translation>
    </message>
    <message>
        <source>%1: one key differs from US English: %2.</source>
        <translation>%1: en tangent skiljer sig från amerikansk engelska: %2.</translation>
    </message>
    <message>
        <source>%1: %2 keys differ from US English: %3.</source>
        <translation>%1: %2 tangenter skiljer sig från amerikansk engelska: %3.</translation>
    </message>
    <message>
        <source>This layout puts no character on the extra key beside the left Shift.</source>
        <translation>Den här layouten lägger inget tecken på den extra tangenten bredvid vänster Skift.</translation>
    </message>
</context>
<context>
    <name>keyferry::MainScreen</name>
    <message>
        <source>Your settings file could not be read and was moved to %1</source>
        <translation>Det gick inte att läsa inställningsfilen, så den flyttades till %1</translation>
    </message>
</context>
<context>
    <name>keyferry::MainWindow</name>
    <message>
        <source>Quit KeyFerry?</source>
        <translation>Avsluta KeyFerry?</translation>
    </message>
    <message>
        <source>KeyFerry is still working on your Move. If you quit now, the Move&apos;s screen may stay off until you restart it.

Quit anyway?</source>
        <translation>KeyFerry arbetar fortfarande på din Move. Om du avslutar nu kan Moves skärm förbli släckt tills du startar om den.

Avsluta ändå?</translation>
    </message>
</context>
<context>
    <name>keyferry::NativeAppCard</name>
    <message>
        <source>Native App (Experimental)</source>
        <translation>Native-app (experimentell)</translation>
    </message>
    <message>
        <source>Install KeyFerry on your Move so you can toggle Bluetooth, pair/unpair keyboards, and change language directly on the device — no computer needed.</source>
        <translation>Installera KeyFerry på din Move så kan du slå på och av Bluetooth, parkoppla och koppla bort tangentbord och byta språk direkt på enheten – ingen dator behövs.</translation>
    </message>
    <message>
        <source>⚠ The Native App can be buggy and isn&apos;t recommended for general use. Install it only if you need to manage keyboards on the Move without your computer.</source>
        <translation>⚠ Native-appen kan innehålla buggar och rekommenderas inte för allmänt bruk. Installera den bara om du behöver hantera tangentbord på Move utan dator.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Avinstallera</translation>
    </message>
    <message>
        <source>Install on Move</source>
        <translation>Installera på Move</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installerad</translation>
    </message>
    <message>
        <source>Connect to device first.</source>
        <translation>Anslut till enheten först.</translation>
    </message>
    <message>
        <source>Uninstall Native App</source>
        <translation>Avinstallera native-appen</translation>
    </message>
    <message>
        <source>This will remove KeyFerry from your Move and briefly restart the interface. Continue?</source>
        <translation>Detta tar bort KeyFerry från din Move och startar om gränssnittet en kort stund. Fortsätta?</translation>
    </message>
    <message>
        <source>Install Native App</source>
        <translation>Installera native-appen</translation>
    </message>
    <message>
        <source>This installs KeyFerry on your Move and takes up to ~2 minutes.

During setup the Move&apos;s screen will go blank and flicker once or twice — that&apos;s normal, not a crash. Please wait until this says &quot;Installed&quot; and don&apos;t close the app or unplug the Move.

Continue?</source>
        <translation>Detta installerar KeyFerry på din Move och tar upp till cirka 2 minuter.

Under installationen blir Moves skärm tom och flimrar en eller två gånger – det är normalt, inte en krasch. Vänta tills det står ”Installerad” här och stäng inte appen eller koppla bort Move.

Fortsätta?</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Startar...</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fel: %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Not read from the Move</source>
        <translation>Inte läst från Move</translation>
    </message>
    <message>
        <source>Only partly installed: repair or remove it</source>
        <translation>Bara delvis installerad: reparera eller ta bort den</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparera</translation>
    </message>
</context>
<context>
    <name>keyferry::PairOperation</name>
    <message>
        <source>Busy: pairing a keyboard…</source>
        <translation>Upptagen: parkopplar ett tangentbord…</translation>
    </message>
</context>
<context>
    <name>keyferry::PasskeyDialog</name>
    <message>
        <source>Bluetooth Passkey</source>
        <translation>Bluetooth-kod</translation>
    </message>
    <message>
        <source>Passkey required</source>
        <translation>Kod krävs</translation>
    </message>
    <message>
        <source>Type this code on your keyboard, then press Enter.</source>
        <translation>Skriv den här koden på tangentbordet och tryck sedan på Enter.</translation>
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
        <source>Waiting for the passkey</source>
        <translation>Väntar på koden</translation>
    </message>
    <message>
        <source>Waiting for the keyboard to ask for a passkey.</source>
        <translation>Väntar på att tangentbordet ska be om en kod.</translation>
    </message>
    <message>
        <source>Passkey %1</source>
        <translation>Kod %1</translation>
    </message>
    <message>
        <source>Type %1 on the keyboard, then press Enter.</source>
        <translation>Skriv %1 på tangentbordet och tryck sedan på Retur.</translation>
    </message>
</context>
<context>
    <name>keyferry::ProbeNotice</name>
    <message>
        <source>Read Again</source>
        <translation>Läs igen</translation>
    </message>
    <message>
        <source>the Bluetooth service</source>
        <translation>Bluetooth-tjänsten</translation>
    </message>
    <message>
        <source>the keyboard</source>
        <translation>tangentbordet</translation>
    </message>
    <message>
        <source>the keyboard language</source>
        <translation>tangentbordsspråket</translation>
    </message>
    <message>
        <source>the Native App</source>
        <translation>native-appen</translation>
    </message>
    <message>
        <source>The Move did not answer in time, so this was not read: %1. What the window shows of it may be out of date.</source>
        <translation>Move svarade inte i tid, så detta lästes inte: %1. Det som fönstret visar av det kan vara inaktuellt.</translation>
    </message>
</context>
<context>
    <name>keyferry::ProbeOperation</name>
    <message>
        <source>Busy: reading the Move&apos;s state…</source>
        <translation>Upptagen: läser Moves tillstånd…</translation>
    </message>
</context>
<context>
    <name>keyferry::SavedSettings</name>
    <message>
        <source>Settings could not be saved: %1</source>
        <translation>Det gick inte att spara inställningarna: %1</translation>
    </message>
</context>
<context>
    <name>keyferry::ScanOperation</name>
    <message>
        <source>Busy: scanning for keyboards…</source>
        <translation>Upptagen: söker efter tangentbord…</translation>
    </message>
</context>
<context>
    <name>keyferry::ServiceCard</name>
    <message>
        <source>Bluetooth Service</source>
        <translation>Bluetooth-tjänst</translation>
    </message>
    <message>
        <source>Enables your Move to remember and reconnect to a Bluetooth keyboard.</source>
        <translation>Låter din Move komma ihåg ett Bluetooth-tangentbord och ansluta till det igen.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivera</translation>
    </message>
    <message>
        <source>Connect to verify</source>
        <translation>Anslut för att kontrollera</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiverad</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Inaktivera</translation>
    </message>
    <message>
        <source>Bluetooth Service was disabled</source>
        <translation>Bluetooth-tjänsten inaktiverades</translation>
    </message>
    <message>
        <source>Connect to device first.</source>
        <translation>Anslut till enheten först.</translation>
    </message>
    <message>
        <source>Disable Bluetooth Service</source>
        <translation>Inaktivera Bluetooth-tjänsten</translation>
    </message>
    <message>
        <source>The Native App on your Move depends on the Bluetooth Service. Disabling will also remove the Native App.

Continue?</source>
        <translation>Native-appen på din Move behöver Bluetooth-tjänsten. Om du inaktiverar den tas även native-appen bort.

Fortsätta?</translation>
    </message>
    <message>
        <source>Disabling...</source>
        <translation>Inaktiverar...</translation>
    </message>
    <message>
        <source>Enabling...</source>
        <translation>Aktiverar...</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fel: %1</translation>
    </message>
    <message>
        <source>Not read from the Move</source>
        <translation>Inte läst från Move</translation>
    </message>
</context>
<context>
    <name>keyferry::ServiceOperation</name>
    <message>
        <source>Busy: turning the Bluetooth service on…</source>
        <translation>Upptagen: aktiverar Bluetooth-tjänsten…</translation>
    </message>
    <message>
        <source>Busy: turning the Bluetooth service off…</source>
        <translation>Upptagen: inaktiverar Bluetooth-tjänsten…</translation>
    </message>
</context>
<context>
    <name>keyferry::SetUpAgainOperation</name>
    <message>
        <source>Busy: setting up again after the update…</source>
        <translation>Upptagen: konfigurerar om efter uppdateringen…</translation>
    </message>
</context>
<context>
    <name>keyferry::SwitchLayoutOperation</name>
    <message>
        <source>Busy: switching the keyboard language…</source>
        <translation>Upptagen: byter tangentbordsspråk…</translation>
    </message>
</context>
<context>
    <name>keyferry::UnpairOperation</name>
    <message>
        <source>Busy: unpairing the keyboard…</source>
        <translation>Upptagen: kopplar bort tangentbordet…</translation>
    </message>
</context>
<context>
    <name>keyferry::UpdateNotice</name>
    <message>
        <source>Set Up Again</source>
        <translation>Konfigurera igen</translation>
    </message>
    <message>
        <source>the %1 layout</source>
        <translation>layouten %1</translation>
    </message>
    <message>
        <source>the keyboard service and %1 were removed by the update.</source>
        <translation>tangentbordstjänsten och %1 togs bort av uppdateringen.</translation>
    </message>
    <message>
        <source>the keyboard service was removed by the update.</source>
        <translation>tangentbordstjänsten togs bort av uppdateringen.</translation>
    </message>
    <message>
        <source>%1 was removed by the update.</source>
        <translation>%1 togs bort av uppdateringen.</translation>
    </message>
    <message>
        <source>The Move was updated to %1; %2</source>
        <translation>Move uppdaterades till %1; %2</translation>
    </message>
    <message>
        <source>Could not set up again: %1</source>
        <translation>Det gick inte att konfigurera igen: %1</translation>
    </message>
    <message>
        <source>Setting up again...</source>
        <translation>Konfigurerar igen...</translation>
    </message>
</context>
</TS>
