<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>DeviceMessages</name>
    <message>
        <source>The Move did not answer in time</source>
        <translation>De Move reageerde niet op tijd</translation>
    </message>
    <message>
        <source>The connection to the Move was lost.</source>
        <translation>De verbinding met de Move is verbroken.</translation>
    </message>
    <message>
        <source>The tablet refused the password.</source>
        <translation>De tablet heeft het wachtwoord geweigerd.</translation>
    </message>
    <message>
        <source>No SSH key was accepted; enter the tablet&apos;s password.</source>
        <translation>Er is geen SSH-sleutel geaccepteerd; voer het wachtwoord van de tablet in.</translation>
    </message>
    <message>
        <source>The tablet sent no host key.</source>
        <translation>De tablet stuurde geen hostsleutel.</translation>
    </message>
    <message>
        <source>Could not read the tablet&apos;s host key</source>
        <translation>Kon de hostsleutel van de tablet niet lezen</translation>
    </message>
    <message>
        <source>Could not create an SSH session</source>
        <translation>Kon geen SSH-sessie maken</translation>
    </message>
    <message>
        <source>Could not create a channel.</source>
        <translation>Kon geen kanaal maken.</translation>
    </message>
    <message>
        <source>Could not watch the command&apos;s exit status.</source>
        <translation>Kon de afsluitstatus van de opdracht niet volgen.</translation>
    </message>
    <message>
        <source>The tablet stopped taking input on the terminal channel</source>
        <translation>De tablet neemt geen invoer meer aan op het terminalkanaal</translation>
    </message>
    <message>
        <source>The tablet did not open a terminal channel in time</source>
        <translation>De tablet opende niet op tijd een terminalkanaal</translation>
    </message>
    <message>
        <source>The tablet sent a malformed SFTP message</source>
        <translation>De tablet stuurde een ongeldig SFTP-bericht</translation>
    </message>
    <message>
        <source>The tablet&apos;s SFTP server did not answer as expected</source>
        <translation>De SFTP-server van de tablet antwoordde niet zoals verwacht</translation>
    </message>
    <message>
        <source>The tablet closed the SFTP session</source>
        <translation>De tablet heeft de SFTP-sessie gesloten</translation>
    </message>
    <message>
        <source>The tablet answered an SFTP request that was never sent</source>
        <translation>De tablet beantwoordde een SFTP-verzoek dat nooit is verstuurd</translation>
    </message>
    <message>
        <source>The tablet sent more SFTP data than was asked for</source>
        <translation>De tablet stuurde meer SFTP-gegevens dan gevraagd</translation>
    </message>
    <message>
        <source>Could not make the Move&apos;s system partition writable</source>
        <translation>Kon de systeempartitie van de Move niet beschrijfbaar maken</translation>
    </message>
    <message>
        <source>Could not make the Move&apos;s system partition read-only again</source>
        <translation>Kon de systeempartitie van de Move niet weer alleen-lezen maken</translation>
    </message>
    <message>
        <source>Pairing succeeded but device is not connected</source>
        <translation>Koppelen gelukt, maar het apparaat is niet verbonden</translation>
    </message>
    <message>
        <source>Could not save the keyboard on the Move</source>
        <translation>Kon het toetsenbord niet op de Move opslaan</translation>
    </message>
    <message>
        <source>Could not install the reconnect script</source>
        <translation>Kon het script voor opnieuw verbinden niet installeren</translation>
    </message>
    <message>
        <source>Could not send the service unit to the Move</source>
        <translation>Kon de service-unit niet naar de Move sturen</translation>
    </message>
    <message>
        <source>Could not install the service unit</source>
        <translation>Kon de service-unit niet installeren</translation>
    </message>
    <message>
        <source>Could not create the boot folder of the service</source>
        <translation>Kon de opstartmap van de dienst niet maken</translation>
    </message>
    <message>
        <source>Could not enable the service for boot</source>
        <translation>Kon de dienst niet inschakelen bij het opstarten</translation>
    </message>
    <message>
        <source>Could not remove the service unit</source>
        <translation>Kon de service-unit niet verwijderen</translation>
    </message>
    <message>
        <source>Could not disable the service for boot</source>
        <translation>Kon de dienst niet uitschakelen bij het opstarten</translation>
    </message>
    <message>
        <source>Backing up original libepaper.so...</source>
        <translation>Reservekopie van de originele libepaper.so maken...</translation>
    </message>
    <message>
        <source>Downloading library...</source>
        <translation>Bibliotheek downloaden...</translation>
    </message>
    <message>
        <source>Restarting display app...</source>
        <translation>Weergave-app opnieuw starten...</translation>
    </message>
    <message>
        <source>Layout applied</source>
        <translation>Indeling toegepast</translation>
    </message>
    <message>
        <source>Could not start the Move&apos;s interface again</source>
        <translation>Kon de interface van de Move niet opnieuw starten</translation>
    </message>
    <message>
        <source>The new library could not be put in place; the Move keeps its previous one</source>
        <translation>De nieuwe bibliotheek kon niet worden geplaatst; de Move houdt de vorige</translation>
    </message>
    <message>
        <source>The new library did not arrive whole on the Move; nothing was changed</source>
        <translation>De nieuwe bibliotheek kwam niet volledig aan op de Move; er is niets gewijzigd</translation>
    </message>
    <message>
        <source>Could not record the layout on the Move</source>
        <translation>Kon de indeling niet op de Move vastleggen</translation>
    </message>
    <message>
        <source>Checking prerequisites...</source>
        <translation>Vereisten controleren...</translation>
    </message>
    <message>
        <source>Installing entware (package manager)...</source>
        <translation>Entware installeren (pakketbeheerder)...</translation>
    </message>
    <message>
        <source>Installing Python 3...</source>
        <translation>Python 3 installeren...</translation>
    </message>
    <message>
        <source>Installing Vellum...</source>
        <translation>Vellum installeren...</translation>
    </message>
    <message>
        <source>Installing XOVI...</source>
        <translation>XOVI installeren...</translation>
    </message>
    <message>
        <source>Installing AppLoad...</source>
        <translation>AppLoad installeren...</translation>
    </message>
    <message>
        <source>Python 3 install failed</source>
        <translation>Installatie van Python 3 mislukt</translation>
    </message>
    <message>
        <source>Vellum install failed</source>
        <translation>Installatie van Vellum mislukt</translation>
    </message>
    <message>
        <source>XOVI install failed</source>
        <translation>Installatie van XOVI mislukt</translation>
    </message>
    <message>
        <source>AppLoad install failed</source>
        <translation>Installatie van AppLoad mislukt</translation>
    </message>
    <message>
        <source>Updating components for current firmware...</source>
        <translation>Onderdelen bijwerken voor de huidige firmware...</translation>
    </message>
    <message>
        <source>Restoring system modifications...</source>
        <translation>Systeemwijzigingen herstellen...</translation>
    </message>
    <message>
        <source>Uploading app files...</source>
        <translation>App-bestanden uploaden...</translation>
    </message>
    <message>
        <source>Installing crash protection...</source>
        <translation>Crashbeveiliging installeren...</translation>
    </message>
    <message>
        <source>Setting up boot autostart...</source>
        <translation>Automatisch starten bij opstarten instellen...</translation>
    </message>
    <message>
        <source>Rebuilding interface resources (~1-2 min; screen will flicker — please wait)...</source>
        <translation>Interfacebronnen opnieuw opbouwen (~1-2 min; het scherm knippert — even geduld)...</translation>
    </message>
    <message>
        <source>Rebuilding interface resources (~1-2 min; screen will flicker — please wait) — retrying...</source>
        <translation>Interfacebronnen opnieuw opbouwen (~1-2 min; het scherm knippert — even geduld) — nieuwe poging...</translation>
    </message>
    <message>
        <source>Activating KeyFerry...</source>
        <translation>KeyFerry activeren...</translation>
    </message>
    <message>
        <source>Install complete</source>
        <translation>Installatie voltooid</translation>
    </message>
    <message>
        <source>Removing app files...</source>
        <translation>App-bestanden verwijderen...</translation>
    </message>
    <message>
        <source>Removing crash protection...</source>
        <translation>Crashbeveiliging verwijderen...</translation>
    </message>
    <message>
        <source>Removing boot autostart...</source>
        <translation>Automatisch starten bij opstarten verwijderen...</translation>
    </message>
    <message>
        <source>Restarting Move interface...</source>
        <translation>Interface van de Move opnieuw starten...</translation>
    </message>
    <message>
        <source>Uninstall complete</source>
        <translation>Verwijderen voltooid</translation>
    </message>
    <message>
        <source>Could not prepare the app&apos;s files on the Move</source>
        <translation>Kon de app-bestanden op de Move niet voorbereiden</translation>
    </message>
    <message>
        <source>The app&apos;s files did not arrive whole on the Move; the app there was left as it was</source>
        <translation>De app-bestanden kwamen niet volledig aan op de Move; de app daar is ongewijzigd gelaten</translation>
    </message>
    <message>
        <source>Could not put the app&apos;s files in place on the Move</source>
        <translation>Kon de app-bestanden niet op hun plaats zetten op de Move</translation>
    </message>
    <message>
        <source>Could not record the finished install on the Move</source>
        <translation>Kon de voltooide installatie niet vastleggen op de Move</translation>
    </message>
    <message>
        <source>Could not make the autostart script executable</source>
        <translation>Kon het autostartscript niet uitvoerbaar maken</translation>
    </message>
    <message>
        <source>Could not create the boot folder of the autostart</source>
        <translation>Kon de opstartmap van de autostart niet maken</translation>
    </message>
    <message>
        <source>Could not enable the autostart for boot</source>
        <translation>Kon de autostart niet inschakelen bij het opstarten</translation>
    </message>
    <message>
        <source>Could not remove the app&apos;s files from the Move</source>
        <translation>Kon de app-bestanden niet van de Move verwijderen</translation>
    </message>
    <message>
        <source>Couldn&apos;t rebuild the interface resources — xochitl kept hanging during the rebuild. Stopped before activation so the device isn&apos;t left in a bad state; your Bluetooth keyboard service is unaffected. Please try the install again.</source>
        <translation>Kon de interfacebronnen niet opnieuw opbouwen — xochitl bleef hangen tijdens het opbouwen. Gestopt vóór de activering zodat het apparaat niet in een slechte staat blijft; je Bluetooth-toetsenborddienst is niet geraakt. Probeer de installatie opnieuw.</translation>
    </message>
    <message>
        <source>XOVI didn&apos;t activate after install, so KeyFerry may not appear in the menu. Try rebooting the Move and reinstalling.</source>
        <translation>XOVI is na de installatie niet geactiveerd, dus KeyFerry verschijnt mogelijk niet in het menu. Start de Move opnieuw op en installeer opnieuw.</translation>
    </message>
    <message>
        <source>The app was removed, but the Move&apos;s interface still runs with XOVI loaded. Restart the Move to finish.</source>
        <translation>De app is verwijderd, maar de interface van de Move draait nog met XOVI geladen. Start de Move opnieuw op om af te ronden.</translation>
    </message>
    <message>
        <source>Waiting for another keyboard language change on the Move to end...</source>
        <translation>Wachten tot een andere wijziging van de toetsenbordtaal op de Move klaar is...</translation>
    </message>
    <message>
        <source>Could not start the safety guard on the Move; the next step was not taken</source>
        <translation>Kon de beveiliging op de Move niet starten; de volgende stap is niet uitgevoerd</translation>
    </message>
    <message>
        <source>The Move&apos;s display library already holds a keyboard language (%1), and KeyFerry has no copy of this firmware&apos;s original library; nothing was changed.
Without that copy KeyFerry cannot tell which of the library&apos;s keys are the firmware&apos;s own.</source>
        <translation>De weergavebibliotheek van de Move bevat al een toetsenbordtaal (%1), en KeyFerry heeft geen kopie van de oorspronkelijke bibliotheek van deze firmware; er is niets gewijzigd.
Zonder die kopie kan KeyFerry niet zien welke toetsen van de bibliotheek die van de firmware zijn.</translation>
    </message>
    <message>
        <source>Could not read KeyFerry&apos;s record on the Move; nothing was changed</source>
        <translation>Kon het register van KeyFerry op de Move niet lezen; er is niets gewijzigd</translation>
    </message>
    <message>
        <source>Could not save KeyFerry&apos;s record on the Move; nothing was changed</source>
        <translation>Kon het register van KeyFerry op de Move niet opslaan; er is niets gewijzigd</translation>
    </message>
    <message>
        <source>The new library could not be put beside the old one; the Move keeps its previous one</source>
        <translation>De nieuwe bibliotheek kon niet naast de oude worden gezet; de Move houdt zijn vorige</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Niet verbonden</translation>
    </message>
    <message>
        <source>The Move did not finish a command within %1 seconds: %2</source>
        <translation>De Move heeft een opdracht niet binnen %1 seconden voltooid: %2</translation>
    </message>
    <message>
        <source>Could not connect to the Move at %1.</source>
        <translation>Kon geen verbinding maken met de Move op %1.</translation>
    </message>
    <message>
        <source>The SSH session to the Move failed.</source>
        <translation>De SSH-sessie met de Move is mislukt.</translation>
    </message>
    <message>
        <source>The Move&apos;s SSH key has changed since the last connection.
This is expected after a software update of the tablet. If you did not update it, someone may be intercepting the connection.
New key fingerprint: %1
To trust the new key, remove the old one for this address and connect again.</source>
        <translation>De SSH-sleutel van de Move is veranderd sinds de vorige verbinding.
Dat is normaal na een software-update van de tablet. Heb je hem niet bijgewerkt, dan onderschept iemand mogelijk de verbinding.
Vingerafdruk van de nieuwe sleutel: %1
Om de nieuwe sleutel te vertrouwen, verwijder je de oude voor dit adres en maak je opnieuw verbinding.</translation>
    </message>
    <message>
        <source>The Move refused a request on its channel.</source>
        <translation>De Move heeft een verzoek op zijn kanaal geweigerd.</translation>
    </message>
    <message>
        <source>The Move closed a channel.</source>
        <translation>De Move heeft een kanaal gesloten.</translation>
    </message>
    <message>
        <source>A channel to the Move failed.</source>
        <translation>Een kanaal naar de Move is mislukt.</translation>
    </message>
    <message>
        <source>The Move closed the channel before its work could start.</source>
        <translation>De Move heeft het kanaal gesloten voordat het werk kon beginnen.</translation>
    </message>
    <message>
        <source>The Move closed the channel before it said whether its work started.</source>
        <translation>De Move heeft het kanaal gesloten voordat hij meldde of het werk was begonnen.</translation>
    </message>
    <message>
        <source>The Move has no SFTP server</source>
        <translation>De Move heeft geen SFTP-server</translation>
    </message>
    <message>
        <source>The tablet sent an unexpected SFTP message for %1</source>
        <translation>De tablet stuurde een onverwacht SFTP-bericht voor %1</translation>
    </message>
    <message>
        <source>The tablet&apos;s SFTP server refused %1</source>
        <translation>De SFTP-server van de tablet weigerde %1</translation>
    </message>
    <message>
        <source>The tablet&apos;s SFTP server opened no file for %1</source>
        <translation>De SFTP-server van de tablet opende geen bestand voor %1</translation>
    </message>
    <message>
        <source>The file changed while it was being read: %1</source>
        <translation>Het bestand is gewijzigd terwijl het werd gelezen: %1</translation>
    </message>
    <message>
        <source>Could not write %1 on the Move</source>
        <translation>Kon %1 niet op de Move schrijven</translation>
    </message>
    <message>
        <source>The copy of %1 did not arrive whole on the Move</source>
        <translation>De kopie van %1 kwam niet volledig aan op de Move</translation>
    </message>
    <message>
        <source>Could not put %1 in place on the Move</source>
        <translation>Kon %1 niet op de Move plaatsen</translation>
    </message>
    <message>
        <source>Writing %1 on the Move failed (exit %2)</source>
        <translation>Schrijven van %1 op de Move mislukt (afsluitcode %2)</translation>
    </message>
    <message>
        <source>Could not read %1 on the Move</source>
        <translation>Kon %1 niet lezen op de Move</translation>
    </message>
    <message>
        <source>The tablet stopped answering while %1 was being written</source>
        <translation>De tablet reageerde niet meer terwijl %1 werd geschreven</translation>
    </message>
    <message>
        <source>The tablet stopped answering while %1 was being read</source>
        <translation>De tablet reageerde niet meer terwijl %1 werd gelezen</translation>
    </message>
    <message>
        <source>Could not create %1 on the Move</source>
        <translation>Kon %1 niet maken op de Move</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>Kon %1 niet lezen</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Kon %1 niet schrijven</translation>
    </message>
    <message>
        <source>The Move did not come back as expected: %2. It puts itself right within %1 seconds; then try again.</source>
        <translation>De Move kwam niet terug zoals verwacht: %2. Hij herstelt zichzelf binnen %1 seconden; probeer het daarna opnieuw.</translation>
    </message>
    <message>
        <source>Could not read the Move&apos;s free space for %1</source>
        <translation>Kon de vrije ruimte van de Move voor %1 niet lezen</translation>
    </message>
    <message>
        <source>Not enough free space on the Move for %1: %2 KB needed, %3 KB free. Nothing was changed.</source>
        <translation>Niet genoeg vrije ruimte op de Move voor %1: %2 KB nodig, %3 KB vrij. Er is niets gewijzigd.</translation>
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
        <source>The Move did not forget the keyboard (%1); it stays paired. Try again</source>
        <translation>De Move is het toetsenbord niet vergeten (%1); het blijft gekoppeld. Probeer het opnieuw</translation>
    </message>
    <message>
        <source>Pairing failed (%1). Put the keyboard in pairing mode and try again</source>
        <translation>Koppelen mislukt (%1). Zet het toetsenbord in koppelmodus en probeer het opnieuw</translation>
    </message>
    <message>
        <source>Pairing the keyboard failed</source>
        <translation>Koppelen van het toetsenbord mislukt</translation>
    </message>
    <message>
        <source>The Move could not trust the keyboard</source>
        <translation>De Move kon het toetsenbord niet als vertrouwd markeren</translation>
    </message>
    <message>
        <source>The Move could not connect to the keyboard</source>
        <translation>De Move kon geen verbinding maken met het toetsenbord</translation>
    </message>
    <message>
        <source>The reconnect service did not start</source>
        <translation>De dienst voor opnieuw verbinden is niet gestart</translation>
    </message>
    <message>
        <source>Unknown keyboard language: %1</source>
        <translation>Onbekende toetsenbordtaal: %1</translation>
    </message>
    <message>
        <source>The display library is too short to hold its keyboard table (%1 bytes)</source>
        <translation>De weergavebibliotheek is te kort voor de toetsenbordtabel (%1 bytes)</translation>
    </message>
    <message>
        <source>This firmware is not supported; nothing was changed.
Its display library (libepaper.so) has no keyboard table where KeyFerry expects one</source>
        <translation>Deze firmware wordt niet ondersteund; er is niets gewijzigd.
De weergavebibliotheek (libepaper.so) heeft geen toetsenbordtabel waar KeyFerry die verwacht</translation>
    </message>
    <message>
        <source>The original display library is back, but KeyFerry&apos;s record on the Move could not be updated</source>
        <translation>De oorspronkelijke weergavebibliotheek is terug, maar het register van KeyFerry op de Move kon niet worden bijgewerkt</translation>
    </message>
    <message>
        <source>Could not forget the layout on the Move</source>
        <translation>Kon de indeling op de Move niet vergeten</translation>
    </message>
    <message>
        <source>The keyboard language is being changed on the Move itself; try again when it is done.</source>
        <translation>De toetsenbordtaal wordt op de Move zelf gewijzigd; probeer het opnieuw als dat klaar is.</translation>
    </message>
    <message>
        <source>Could not take the Move&apos;s language lock</source>
        <translation>Kon de taalvergrendeling van de Move niet verkrijgen</translation>
    </message>
    <message>
        <source>The Native App&apos;s file %1 is missing from this copy of KeyFerry; install KeyFerry again.</source>
        <translation>Het bestand %1 van de native app ontbreekt in deze kopie van KeyFerry; installeer KeyFerry opnieuw.</translation>
    </message>
    <message>
        <source>entware install failed</source>
        <translation>Installatie van entware mislukt</translation>
    </message>
    <message>
        <source>XOVI/AppLoad don&apos;t support firmware %1 yet, so the on-device app can&apos;t be installed safely right now. Your Bluetooth keyboard still works — try the native app again once XOVI adds %1 support.</source>
        <translation>XOVI/AppLoad ondersteunen firmware %1 nog niet, dus de app op het apparaat kan nu niet veilig worden geïnstalleerd. Je Bluetooth-toetsenbord werkt nog steeds — probeer de native app opnieuw zodra XOVI %1 ondersteunt.</translation>
    </message>
    <message>
        <source>Refusing to write %1 with &apos;%2&apos; in the Move&apos;s system partition</source>
        <translation>%1 met &apos;%2&apos; wordt niet naar de systeempartitie van de Move geschreven</translation>
    </message>
    <message>
        <source>Could not prepare %1</source>
        <translation>Kon %1 niet voorbereiden</translation>
    </message>
    <message>
        <source>Could not install %1 on the Move</source>
        <translation>Kon %1 niet op de Move installeren</translation>
    </message>
    <message>
        <source>Could not remove %1</source>
        <translation>Kon %1 niet verwijderen</translation>
    </message>
    <message>
        <source>The app was removed, but the Move&apos;s interface did not start again. It starts by itself within %1 seconds.</source>
        <translation>De app is verwijderd, maar de interface van de Move is niet opnieuw gestart. Die start vanzelf binnen %1 seconden.</translation>
    </message>
    <message>
        <source>Another task is still running on the Move; try again when it is done.</source>
        <translation>Er loopt nog een andere taak op de Move; probeer het opnieuw als die klaar is.</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Er is iets misgegaan</translation>
    </message>
    <message>
        <source>Patching for %1...</source>
        <translation>Aanpassen voor %1...</translation>
    </message>
    <message>
        <source>Note: couldn&apos;t confirm %1 compatibility; the rebuild step verifies it.</source>
        <translation>Let op: kon de compatibiliteit met %1 niet bevestigen; de stap voor opnieuw opbouwen controleert dit.</translation>
    </message>
    <message>
        <source>its interface is not running</source>
        <translation>de interface draait niet</translation>
    </message>
    <message>
        <source>its system partition is still writable</source>
        <translation>de systeempartitie is nog beschrijfbaar</translation>
    </message>
    <message>
        <source>%1 is not the file that was written</source>
        <translation>%1 is niet het bestand dat is geschreven</translation>
    </message>
    <message>
        <source>The Native App&apos;s files are missing from this copy of KeyFerry (%1); install KeyFerry again.</source>
        <translation>De bestanden van de native app ontbreken in deze kopie van KeyFerry (%1); installeer KeyFerry opnieuw.</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>De map %1 kon niet worden gemaakt</translation>
    </message>
    <message>
        <source>Could not move the unreadable settings file %1 aside</source>
        <translation>Het onleesbare instellingenbestand %1 kon niet opzij worden gezet</translation>
    </message>
    <message>
        <source>its interface still runs the previous display library</source>
        <translation>de interface gebruikt nog de vorige weergavebibliotheek</translation>
    </message>
</context>
<context>
    <name>Languages</name>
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
    <name>QObject</name>
    <message>
        <source>Working</source>
        <translation>Bezig</translation>
    </message>
</context>
<context>
    <name>keyferry::AppOperation</name>
    <message>
        <source>Busy: installing the Native App…</source>
        <translation>Bezig: native app wordt geïnstalleerd…</translation>
    </message>
    <message>
        <source>Busy: removing the Native App…</source>
        <translation>Bezig: native app wordt verwijderd…</translation>
    </message>
</context>
<context>
    <name>keyferry::Card</name>
    <message>
        <source>Copy details</source>
        <translation>Details kopiëren</translation>
    </message>
    <message>
        <source>Copies a report of this error for a bug report</source>
        <translation>Kopieert een verslag van deze fout voor een foutmelding</translation>
    </message>
    <message>
        <source>%1 status</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fout: %1</translation>
    </message>
    <message>
        <source>KeyFerry version: %1</source>
        <translation>KeyFerry-versie: %1</translation>
    </message>
    <message>
        <source>Move firmware: %1</source>
        <translation>Firmware van de Move: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>Last lines of the log:</source>
        <translation>Laatste regels van het logboek:</translation>
    </message>
</context>
<context>
    <name>keyferry::DeviceCard</name>
    <message>
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adres</translation>
    </message>
    <message>
        <source>SSH Password</source>
        <translation>SSH-wachtwoord</translation>
    </message>
    <message>
        <source>Settings → Help → About → Copyrights and licenses</source>
        <translation>Settings → Help → About → Copyrights and licenses</translation>
    </message>
    <message>
        <source>Connect to Device</source>
        <translation>Verbinden met apparaat</translation>
    </message>
    <message>
        <source>Enter IP address</source>
        <translation>Voer het IP-adres in</translation>
    </message>
    <message>
        <source>Still working on the Move; connect again when it is done.</source>
        <translation>De Move is nog bezig; maak opnieuw verbinding als hij klaar is.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbinding maken...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Verbinding verbroken</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Mislukt: %1</translation>
    </message>
    <message>
        <source>Trust the Move&apos;s new key?</source>
        <translation>De nieuwe sleutel van de Move vertrouwen?</translation>
    </message>
    <message>
        <source>The Move at %1 presented a different SSH key than before.

This is expected after a software update of the Move. If you have not updated it, someone may be intercepting the connection.

New key fingerprint:
%2

Trust the new key and connect?</source>
        <translation>De Move op %1 gaf een andere SSH-sleutel dan eerder.

Dat is normaal na een software-update van de Move. Heb je hem niet bijgewerkt, dan onderschept iemand mogelijk de verbinding.

Vingerafdruk van de nieuwe sleutel:
%2

De nieuwe sleutel vertrouwen en verbinden?</translation>
    </message>
    <message>
        <source>Forget this Move&apos;s SSH key</source>
        <translation>SSH-sleutel van deze Move vergeten</translation>
    </message>
    <message>
        <source>The Move does not answer; waiting for it...</source>
        <translation>De Move reageert niet; even wachten...</translation>
    </message>
    <message>
        <source>Forget the Move&apos;s SSH key?</source>
        <translation>SSH-sleutel van de Move vergeten?</translation>
    </message>
    <message>
        <source>KeyFerry will forget the SSH key it saved for the Move at %1. The next connection trusts the key the Move presents then.

Do this only when the Move was reset or replaced.

Forget the key?</source>
        <translation>KeyFerry vergeet de SSH-sleutel die het voor de Move op %1 heeft bewaard. De volgende verbinding vertrouwt de sleutel die de Move dan toont.

Doe dit alleen als de Move is teruggezet of vervangen.

Sleutel vergeten?</translation>
    </message>
    <message>
        <source>The SSH key of %1 was forgotten</source>
        <translation>De SSH-sleutel van %1 is vergeten</translation>
    </message>
    <message>
        <source>No SSH key was saved for %1</source>
        <translation>Er was geen SSH-sleutel bewaard voor %1</translation>
    </message>
    <message>
        <source>Could not forget the key: %1</source>
        <translation>De sleutel kon niet worden vergeten: %1</translation>
    </message>
</context>
<context>
    <name>keyferry::FinishLibraryChangeOperation</name>
    <message>
        <source>Busy: restarting the Move&apos;s interface…</source>
        <translation>Bezig: de interface van de Move wordt opnieuw gestart…</translation>
    </message>
</context>
<context>
    <name>keyferry::KeyboardCard</name>
    <message>
        <source>Keyboard</source>
        <translation>Toetsenbord</translation>
    </message>
    <message>
        <source>After pairing, your keyboard will stay connected even after closing this app.</source>
        <translation>Na het koppelen blijft je toetsenbord verbonden, ook als je deze app sluit.</translation>
    </message>
    <message>
        <source>Changing language will reboot your Move to take effect.</source>
        <translation>Een andere taal kiezen start je Move opnieuw om de wijziging toe te passen.</translation>
    </message>
    <message>
        <source>Change Keyboard</source>
        <translation>Ander toetsenbord</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Ontkoppelen</translation>
    </message>
    <message>
        <source>← Back to saved keyboard</source>
        <translation>← Terug naar opgeslagen toetsenbord</translation>
    </message>
    <message>
        <source>Put your keyboard in pairing mode. If it&apos;s connected to another device, remove it there first.</source>
        <translation>Zet je toetsenbord in koppelmodus. Is het met een ander apparaat verbonden, verwijder het daar dan eerst.</translation>
    </message>
    <message>
        <source>Scan for Keyboards</source>
        <translation>Zoeken naar toetsenborden</translation>
    </message>
    <message>
        <source>Devices found</source>
        <translation>Gevonden apparaten</translation>
    </message>
    <message>
        <source>Pair Selected</source>
        <translation>Selectie koppelen</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Paired but not connected</source>
        <translation>Gekoppeld maar niet verbonden</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Niet verbonden</translation>
    </message>
    <message>
        <source>Connect to device first.</source>
        <translation>Maak eerst verbinding met het apparaat.</translation>
    </message>
    <message>
        <source>Scan error: %1</source>
        <translation>Zoekfout: %1</translation>
    </message>
    <message>
        <source>Scanning for %1 seconds...</source>
        <translation>%1 seconden zoeken...</translation>
    </message>
    <message>
        <source>No devices found. Try again.</source>
        <translation>Geen apparaten gevonden. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Unnamed device  (%1)</source>
        <translation>Naamloos apparaat  (%1)</translation>
    </message>
    <message>
        <source>  – not a keyboard</source>
        <translation>  – geen toetsenbord</translation>
    </message>
    <message>
        <source>Select a device first.</source>
        <translation>Kies eerst een apparaat.</translation>
    </message>
    <message>
        <source>Pairing with %1...</source>
        <translation>Koppelen met %1...</translation>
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
        <source>Unpairing...</source>
        <translation>Ontkoppelen...</translation>
    </message>
    <message numerus="yes">
        <source>Found %n device(s). Select yours:</source>
        <translation>
            <numerusform>%n apparaat gevonden. Kies het jouwe:</numerusform>
            <numerusform>%n apparaten gevonden. Kies het jouwe:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · battery %2%</source>
        <translation>%1 · batterij %2%</translation>
    </message>
    <message>
        <source>This device is not a keyboard: it is a mouse.</source>
        <translation>Dit apparaat is geen toetsenbord maar een muis.</translation>
    </message>
    <message>
        <source>This device is not a keyboard: it is a game controller.</source>
        <translation>Dit apparaat is geen toetsenbord maar een gamecontroller.</translation>
    </message>
    <message>
        <source>This device is not a keyboard: it is a drawing tablet.</source>
        <translation>Dit apparaat is geen toetsenbord maar een tekentablet.</translation>
    </message>
    <message>
        <source>This device is not a keyboard: it is an audio device.</source>
        <translation>Dit apparaat is geen toetsenbord maar een audioapparaat.</translation>
    </message>
    <message>
        <source>This device is not a keyboard: it is a phone.</source>
        <translation>Dit apparaat is geen toetsenbord maar een telefoon.</translation>
    </message>
    <message>
        <source>This device is not a keyboard: it is a computer.</source>
        <translation>Dit apparaat is geen toetsenbord maar een computer.</translation>
    </message>
    <message>
        <source>This device is not a keyboard.</source>
        <translation>Dit apparaat is geen toetsenbord.</translation>
    </message>
    <message>
        <source>Not read from the Move</source>
        <translation>Niet van de Move gelezen</translation>
    </message>
    <message>
        <source>Connected. The previous keyboard could not be removed and may still connect to the Move.</source>
        <translation>Verbonden. Het vorige toetsenbord kon niet worden verwijderd en kan nog verbinding maken met de Move.</translation>
    </message>
</context>
<context>
    <name>keyferry::LanguageRow</name>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Saved (apply on next connect)</source>
        <translation>Opgeslagen (wordt toegepast bij de volgende verbinding)</translation>
    </message>
    <message>
        <source>Not active on the Move</source>
        <translation>Niet actief op de Move</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Toegepast</translation>
    </message>
    <message>
        <source>Applying...</source>
        <translation>Toepassen...</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fout: %1</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Voltooien</translation>
    </message>
    <message>
        <source>Not finished on the Move: it still types the previous language</source>
        <translation>Niet voltooid op de Move: hij typt nog in de vorige taal</translation>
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
    <message>
        <source>nothing</source>
        <translation>niets</translation>
    </message>
    <message>
        <source>%1 (dead key)</source>
        <translation>%1 (dode toets)</translation>
    </message>
    <message>
        <source>the extra key beside the left Shift</source>
        <translation>de extra toets naast de linker Shift</translation>
    </message>
    <message>
        <source>the %1 key</source>
        <translation>de toets %1</translation>
    </message>
    <message>
        <source>%1 types %2, with Shift %3</source>
        <translation>%1 typt %2, met Shift %3</translation>
    </message>
    <message>
        <source>Keyboard picture: %1</source>
        <translation>Toetsenbordafbeelding: %1</translation>
    </message>
    <message>
        <source>%1: every key types what a US English keyboard shows.</source>
        <translation>%1: elke toets typt wat een Amerikaans-Engels toetsenbord aangeeft.</translation>
    </message>
    <message>
        <source>%1: one key differs from US English: %2.</source>
        <translation>%1: één toets wijkt af van Amerikaans-Engels: %2.</translation>
    </message>
    <message>
        <source>%1: %2 keys differ from US English: %3.</source>
        <translation>%1: %2 toetsen wijken af van Amerikaans-Engels: %3.</translation>
    </message>
    <message>
        <source>This layout puts no character on the extra key beside the left Shift.</source>
        <translation>Deze indeling zet geen teken op de extra toets naast de linker Shift.</translation>
    </message>
</context>
<context>
    <name>keyferry::MainScreen</name>
    <message>
        <source>Your settings file could not be read and was moved to %1</source>
        <translation>Je instellingenbestand kon niet worden gelezen en is verplaatst naar %1</translation>
    </message>
</context>
<context>
    <name>keyferry::MainWindow</name>
    <message>
        <source>Quit KeyFerry?</source>
        <translation>KeyFerry afsluiten?</translation>
    </message>
    <message>
        <source>KeyFerry is still working on your Move. If you quit now, the Move&apos;s screen may stay off until you restart it.

Quit anyway?</source>
        <translation>KeyFerry is nog bezig op je Move. Als je nu afsluit, kan het scherm van de Move uit blijven tot je hem opnieuw opstart.

Toch afsluiten?</translation>
    </message>
</context>
<context>
    <name>keyferry::NativeAppCard</name>
    <message>
        <source>Native App (Experimental)</source>
        <translation>Native app (experimenteel)</translation>
    </message>
    <message>
        <source>Install KeyFerry on your Move so you can toggle Bluetooth, pair/unpair keyboards, and change language directly on the device — no computer needed.</source>
        <translation>Installeer KeyFerry op je Move om Bluetooth aan en uit te zetten, toetsenborden te koppelen en te ontkoppelen en de taal direct op het apparaat te wijzigen — geen computer nodig.</translation>
    </message>
    <message>
        <source>⚠ The Native App can be buggy and isn&apos;t recommended for general use. Install it only if you need to manage keyboards on the Move without your computer.</source>
        <translation>⚠ De native app kan fouten bevatten en wordt niet aangeraden voor algemeen gebruik. Installeer hem alleen als je toetsenborden op de Move zonder computer wilt beheren.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Install on Move</source>
        <translation>Installeren op Move</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Geïnstalleerd</translation>
    </message>
    <message>
        <source>Connect to device first.</source>
        <translation>Maak eerst verbinding met het apparaat.</translation>
    </message>
    <message>
        <source>Uninstall Native App</source>
        <translation>Native app verwijderen</translation>
    </message>
    <message>
        <source>This will remove KeyFerry from your Move and briefly restart the interface. Continue?</source>
        <translation>Hiermee wordt KeyFerry van je Move verwijderd en wordt de interface kort opnieuw gestart. Doorgaan?</translation>
    </message>
    <message>
        <source>Install Native App</source>
        <translation>Native app installeren</translation>
    </message>
    <message>
        <source>This installs KeyFerry on your Move and takes up to ~2 minutes.

During setup the Move&apos;s screen will go blank and flicker once or twice — that&apos;s normal, not a crash. Please wait until this says &quot;Installed&quot; and don&apos;t close the app or unplug the Move.

Continue?</source>
        <translation>Hiermee wordt KeyFerry op je Move geïnstalleerd; dat duurt tot ongeveer 2 minuten.

Tijdens de installatie wordt het scherm van de Move leeg en knippert het een of twee keer — dat is normaal, geen crash. Wacht tot hier &quot;Geïnstalleerd&quot; staat en sluit de app niet af en koppel de Move niet los.

Doorgaan?</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Starten...</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fout: %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Not read from the Move</source>
        <translation>Niet van de Move gelezen</translation>
    </message>
    <message>
        <source>Only partly installed: repair or remove it</source>
        <translation>Slechts gedeeltelijk geïnstalleerd: herstel of verwijder de app</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Herstellen</translation>
    </message>
</context>
<context>
    <name>keyferry::PairOperation</name>
    <message>
        <source>Busy: pairing a keyboard…</source>
        <translation>Bezig: toetsenbord wordt gekoppeld…</translation>
    </message>
</context>
<context>
    <name>keyferry::PasskeyDialog</name>
    <message>
        <source>Bluetooth Passkey</source>
        <translation>Bluetooth-code</translation>
    </message>
    <message>
        <source>Passkey required</source>
        <translation>Code vereist</translation>
    </message>
    <message>
        <source>Type this code on your keyboard, then press Enter.</source>
        <translation>Typ deze code op je toetsenbord en druk daarna op Enter.</translation>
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
        <source>Waiting for the passkey</source>
        <translation>Wachten op de code</translation>
    </message>
    <message>
        <source>Waiting for the keyboard to ask for a passkey.</source>
        <translation>Wachten tot het toetsenbord om een code vraagt.</translation>
    </message>
    <message>
        <source>Passkey %1</source>
        <translation>Code %1</translation>
    </message>
    <message>
        <source>Type %1 on the keyboard, then press Enter.</source>
        <translation>Typ %1 op het toetsenbord en druk op Enter.</translation>
    </message>
</context>
<context>
    <name>keyferry::ProbeNotice</name>
    <message>
        <source>Read Again</source>
        <translation>Opnieuw lezen</translation>
    </message>
    <message>
        <source>the Bluetooth service</source>
        <translation>de Bluetooth-dienst</translation>
    </message>
    <message>
        <source>the keyboard</source>
        <translation>het toetsenbord</translation>
    </message>
    <message>
        <source>the keyboard language</source>
        <translation>de toetsenbordtaal</translation>
    </message>
    <message>
        <source>the Native App</source>
        <translation>de native app</translation>
    </message>
    <message>
        <source>The Move did not answer in time, so this was not read: %1. What the window shows of it may be out of date.</source>
        <translation>De Move antwoordde niet op tijd, dus dit is niet gelezen: %1. Wat het venster ervan toont, is mogelijk verouderd.</translation>
    </message>
</context>
<context>
    <name>keyferry::ProbeOperation</name>
    <message>
        <source>Busy: reading the Move&apos;s state…</source>
        <translation>Bezig: status van de Move wordt gelezen…</translation>
    </message>
</context>
<context>
    <name>keyferry::SavedSettings</name>
    <message>
        <source>Settings could not be saved: %1</source>
        <translation>Instellingen konden niet worden opgeslagen: %1</translation>
    </message>
</context>
<context>
    <name>keyferry::ScanOperation</name>
    <message>
        <source>Busy: scanning for keyboards…</source>
        <translation>Bezig: zoeken naar toetsenborden…</translation>
    </message>
</context>
<context>
    <name>keyferry::ServiceCard</name>
    <message>
        <source>Bluetooth Service</source>
        <translation>Bluetooth-dienst</translation>
    </message>
    <message>
        <source>Enables your Move to remember and reconnect to a Bluetooth keyboard.</source>
        <translation>Laat je Move een Bluetooth-toetsenbord onthouden en er opnieuw verbinding mee maken.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Connect to verify</source>
        <translation>Maak verbinding om te controleren</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Bluetooth Service was disabled</source>
        <translation>De Bluetooth-dienst is uitgeschakeld</translation>
    </message>
    <message>
        <source>Connect to device first.</source>
        <translation>Maak eerst verbinding met het apparaat.</translation>
    </message>
    <message>
        <source>Disable Bluetooth Service</source>
        <translation>Bluetooth-dienst uitschakelen</translation>
    </message>
    <message>
        <source>The Native App on your Move depends on the Bluetooth Service. Disabling will also remove the Native App.

Continue?</source>
        <translation>De native app op je Move heeft de Bluetooth-dienst nodig. Uitschakelen verwijdert ook de native app.

Doorgaan?</translation>
    </message>
    <message>
        <source>Disabling...</source>
        <translation>Uitschakelen...</translation>
    </message>
    <message>
        <source>Enabling...</source>
        <translation>Inschakelen...</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fout: %1</translation>
    </message>
    <message>
        <source>Not read from the Move</source>
        <translation>Niet van de Move gelezen</translation>
    </message>
</context>
<context>
    <name>keyferry::ServiceOperation</name>
    <message>
        <source>Busy: turning the Bluetooth service on…</source>
        <translation>Bezig: Bluetooth-dienst wordt ingeschakeld…</translation>
    </message>
    <message>
        <source>Busy: turning the Bluetooth service off…</source>
        <translation>Bezig: Bluetooth-dienst wordt uitgeschakeld…</translation>
    </message>
</context>
<context>
    <name>keyferry::SetUpAgainOperation</name>
    <message>
        <source>Busy: setting up again after the update…</source>
        <translation>Bezig: opnieuw instellen na de update…</translation>
    </message>
</context>
<context>
    <name>keyferry::SwitchLayoutOperation</name>
    <message>
        <source>Busy: switching the keyboard language…</source>
        <translation>Bezig: taal van het toetsenbord wordt gewijzigd…</translation>
    </message>
</context>
<context>
    <name>keyferry::UnpairOperation</name>
    <message>
        <source>Busy: unpairing the keyboard…</source>
        <translation>Bezig: toetsenbord wordt ontkoppeld…</translation>
    </message>
</context>
<context>
    <name>keyferry::UpdateNotice</name>
    <message>
        <source>Set Up Again</source>
        <translation>Opnieuw instellen</translation>
    </message>
    <message>
        <source>the %1 layout</source>
        <translation>de indeling %1</translation>
    </message>
    <message>
        <source>the keyboard service and %1 were removed by the update.</source>
        <translation>de toetsenborddienst en %1 zijn door de update verwijderd.</translation>
    </message>
    <message>
        <source>the keyboard service was removed by the update.</source>
        <translation>de toetsenborddienst is door de update verwijderd.</translation>
    </message>
    <message>
        <source>%1 was removed by the update.</source>
        <translation>%1 is door de update verwijderd.</translation>
    </message>
    <message>
        <source>The Move was updated to %1; %2</source>
        <translation>De Move is bijgewerkt naar %1; %2</translation>
    </message>
    <message>
        <source>Could not set up again: %1</source>
        <translation>Opnieuw instellen mislukt: %1</translation>
    </message>
    <message>
        <source>Setting up again...</source>
        <translation>Opnieuw instellen...</translation>
    </message>
</context>
</TS>
