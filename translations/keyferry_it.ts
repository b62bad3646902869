<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>DeviceMessages</name>
    <message>
        <source>The Move did not answer in time</source>
        <translation>Il Move non ha risposto in tempo</translation>
    </message>
    <message>
        <source>The connection to the Move was lost.</source>
        <translation>La connessione al Move si è interrotta.</translation>
    </message>
    <message>
        <source>The tablet refused the password.</source>
        <translation>Il tablet ha rifiutato la password.</translation>
    </message>
    <message>
        <source>No SSH key was accepted; enter the tablet&apos;s password.</source>
        <translation>Nessuna chiave SSH è stata accettata; inserisci la password del tablet.</translation>
    </message>
    <message>
        <source>The tablet sent no host key.</source>
        <translation>Il tablet non ha inviato alcuna chiave host.</translation>
    </message>
    <message>
        <source>Could not read the tablet&apos;s host key</source>
        <translation>Impossibile leggere la chiave host del tablet</translation>
    </message>
    <message>
        <source>Could not create an SSH session</source>
        <translation>Impossibile creare una sessione SSH</translation>
    </message>
    <message>
        <source>Could not create a channel.</source>
        <translation>Impossibile creare un canale.</translation>
    </message>
    <message>
        <source>Could not watch the command&apos;s exit status.</source>
        <translation>Impossibile controllare lo stato di uscita del comando.</translation>
    </message>
    <message>
        <source>The tablet stopped taking input on the terminal channel</source>
        <translation>Il tablet ha smesso di accettare input sul canale del terminale</translation>
    </message>
    <message>
        <source>The tablet did not open a terminal channel in time</source>
        <translation>Il tablet non ha aperto in tempo un canale del terminale</translation>
    </message>
    <message>
        <source>The tablet sent a malformed SFTP message</source>
        <translation>Il tablet ha inviato un messaggio SFTP malformato</translation>
    </message>
    <message>
        <source>The tablet&apos;s SFTP server did not answer as expected</source>
        <translation>Il server SFTP del tablet non ha risposto come previsto</translation>
    </message>
    <message>
        <source>The tablet closed the SFTP session</source>
        <translation>Il tablet ha chiuso la sessione SFTP</translation>
    </message>
    <message>
        <source>The tablet answered an SFTP request that was never sent</source>
        <translation>Il tablet ha risposto a una richiesta SFTP mai inviata</translation>
    </message>
    <message>
        <source>The tablet sent more SFTP data than was asked for</source>
        <translation>Il tablet ha inviato più dati SFTP di quelli richiesti</translation>
    </message>
    <message>
        <source>Could not make the Move&apos;s system partition writable</source>
        <translation>Impossibile rendere scrivibile la partizione di sistema del Move</translation>
    </message>
    <message>
        <source>Could not make the Move&apos;s system partition read-only again</source>
        <translation>Impossibile rimettere in sola lettura la partizione di sistema del Move</translation>
    </message>
    <message>
        <source>Pairing succeeded but device is not connected</source>
        <translation>Associazione riuscita, ma il dispositivo non è connesso</translation>
    </message>
    <message>
        <source>Could not save the keyboard on the Move</source>
        <translation>Impossibile salvare la tastiera sul Move</translation>
    </message>
    <message>
        <source>Could not install the reconnect script</source>
        <translation>Impossibile installare lo script di riconnessione</translation>
    </message>
    <message>
        <source>Could not send the service unit to the Move</source>
        <translation>Impossibile inviare l&apos;unità di servizio al Move</translation>
    </message>
    <message>
        <source>Could not install the service unit</source>
        <translation>Impossibile installare l&apos;unità di servizio</translation>
    </message>
    <message>
        <source>Could not create the boot folder of the service</source>
        <translation>Impossibile creare la cartella di avvio del servizio</translation>
    </message>
    <message>
        <source>Could not enable the service for boot</source>
        <translation>Impossibile attivare il servizio all&apos;avvio</translation>
    </message>
    <message>
        <source>Could not remove the service unit</source>
        <translation>Impossibile rimuovere l&apos;unità di servizio</translation>
    </message>
    <message>
        <source>Could not disable the service for boot</source>
        <translation>Impossibile disattivare il servizio all&apos;avvio</translation>
    </message>
    <message>
        <source>Backing up original libepaper.so...</source>
        <translation>Backup della libepaper.so originale...</translation>
    </message>
    <message>
        <source>Downloading library...</source>
        <translation>Download della libreria...</translation>
    </message>
    <message>
        <source>Restarting display app...</source>
        <translation>Riavvio dell&apos;app di visualizzazione...</translation>
    </message>
    <message>
        <source>Layout applied</source>
        <translation>Layout applicato</translation>
    </message>
    <message>
        <source>Could not start the Move&apos;s interface again</source>
        <translation>Impossibile riavviare l&apos;interfaccia del Move</translation>
    </message>
    <message>
        <source>The new library could not be put in place; the Move keeps its previous one</source>
        <translation>Impossibile installare la nuova libreria; il Move mantiene quella precedente</translation>
    </message>
    <message>
        <source>The new library did not arrive whole on the Move; nothing was changed</source>
        <translation>La nuova libreria non è arrivata integra sul Move; non è stato modificato nulla</translation>
    </message>
    <message>
        <source>Could not record the layout on the Move</source>
        <translation>Impossibile registrare il layout sul Move</translation>
    </message>
    <message>
        <source>Checking prerequisites...</source>
        <translation>Verifica dei prerequisiti...</translation>
    </message>
    <message>
        <source>Installing entware (package manager)...</source>
        <translation>Installazione di Entware (gestore di pacchetti)...</translation>
    </message>
    <message>
        <source>Installing Python 3...</source>
        <translation>Installazione di Python 3...</translation>
    </message>
    <message>
        <source>Installing Vellum...</source>
        <translation>Installazione di Vellum...</translation>
    </message>
    <message>
        <source>Installing XOVI...</source>
        <translation>Installazione di XOVI...</translation>
    </message>
    <message>
        <source>Installing AppLoad...</source>
        <translation>Installazione di AppLoad...</translation>
    </message>
    <message>
        <source>Python 3 install failed</source>
        <translation>Installazione di Python 3 non riuscita</translation>
    </message>
    <message>
        <source>Vellum install failed</source>
        <translation>Installazione di Vellum non riuscita</translation>
    </message>
    <message>
        <source>XOVI install failed</source>
        <translation>Installazione di XOVI non riuscita</translation>
    </message>
    <message>
        <source>AppLoad install failed</source>
        <translation>Installazione di AppLoad non riuscita</translation>
    </message>
    <message>
        <source>Updating components for current firmware...</source>
        <translation>Aggiornamento dei componenti per il firmware attuale...</translation>
    </message>
    <message>
        <source>Restoring system modifications...</source>
        <translation>Ripristino delle modifiche di sistema...</translation>
    </message>
    <message>
        <source>Uploading app files...</source>
        <translation>Caricamento dei file dell&apos;app...</translation>
    </message>
    <message>
        <source>Installing crash protection...</source>
        <translation>Installazione della protezione dai crash...</translation>
    </message>
    <message>
        <source>Setting up boot autostart...</source>
        <translation>Configurazione dell&apos;avvio automatico...</translation>
    </message>
    <message>
        <source>Rebuilding interface resources (~1-2 min; screen will flicker — please wait)...</source>
        <translation>Ricostruzione delle risorse dell&apos;interfaccia (~1-2 min; lo schermo lampeggerà — attendi)...</translation>
    </message>
    <message>
        <source>Rebuilding interface resources (~1-2 min; screen will flicker — please wait) — retrying...</source>
        <translation>Ricostruzione delle risorse dell&apos;interfaccia (~1-2 min; lo schermo lampeggerà — attendi) — nuovo tentativo...</translation>
    </message>
    <message>
        <source>Activating KeyFerry...</source>
        <translation>Attivazione di KeyFerry...</translation>
    </message>
    <message>
        <source>Install complete</source>
        <translation>Installazione completata</translation>
    </message>
    <message>
        <source>Removing app files...</source>
        <translation>Rimozione dei file dell&apos;app...</translation>
    </message>
    <message>
        <source>Removing crash protection...</source>
        <translation>Rimozione della protezione dai crash...</translation>
    </message>
    <message>
        <source>Removing boot autostart...</source>
        <translation>Rimozione dell&apos;avvio automatico...</translation>
    </message>
    <message>
        <source>Restarting Move interface...</source>
        <translation>Riavvio dell&apos;interfaccia del Move...</translation>
    </message>
    <message>
        <source>Uninstall complete</source>
        <translation>Disinstallazione completata</translation>
    </message>
    <message>
        <source>Could not prepare the app&apos;s files on the Move</source>
        <translation>Impossibile preparare i file dell&apos;app sul Move</translation>
    </message>
    <message>
        <source>The app&apos;s files did not arrive whole on the Move; the app there was left as it was</source>
        <translation>I file dell&apos;app non sono arrivati integri sul Move; l&apos;app presente è stata lasciata com&apos;era</translation>
    </message>
    <message>
        <source>Could not put the app&apos;s files in place on the Move</source>
        <translation>Impossibile collocare i file dell&apos;app sul Move</translation>
    </message>
    <message>
        <source>Could not record the finished install on the Move</source>
        <translation>Impossibile registrare l&apos;installazione completata sul Move</translation>
    </message>
    <message>
        <source>Could not make the autostart script executable</source>
        <translation>Impossibile rendere eseguibile lo script di avvio automatico</translation>
    </message>
    <message>
        <source>Could not create the boot folder of the autostart</source>
        <translation>Impossibile creare la cartella di avvio dell&apos;avvio automatico</translation>
    </message>
    <message>
        <source>Could not enable the autostart for boot</source>
        <translation>Impossibile attivare l&apos;avvio automatico all&apos;accensione</translation>
    </message>
    <message>
        <source>Could not remove the app&apos;s files from the Move</source>
        <translation>Impossibile rimuovere i file dell&apos;app dal Move</translation>
    </message>
    <message>
        <source>Couldn&apos;t rebuild the interface resources — xochitl kept hanging during the rebuild. Stopped before activation so the device isn&apos;t left in a bad state; your Bluetooth keyboard service is unaffected. Please try the install again.</source>
        <translation>Impossibile ricostruire le risorse dell&apos;interfaccia: xochitl continuava a bloccarsi durante la ricostruzione. Interrotto prima dell&apos;attivazione per non lasciare il dispositivo in uno stato anomalo; il servizio della tastiera Bluetooth non è interessato. Riprova l&apos;installazione.</translation>
    </message>
    <message>
        <source>XOVI didn&apos;t activate after install, so KeyFerry may not appear in the menu. Try rebooting the Move and reinstalling.</source>
        <translation>XOVI non si è attivato dopo l&apos;installazione, quindi KeyFerry potrebbe non comparire nel menu. Riavvia il Move e reinstalla.</translation>
    </message>
    <message>
        <source>The app was removed, but the Move&apos;s interface still runs with XOVI loaded. Restart the Move to finish.</source>
        <translation>L&apos;app è stata rimossa, ma l&apos;interfaccia del Move è ancora in esecuzione con XOVI caricato. Riavvia il Move per completare.</translation>
    </message>
    <message>
        <source>Waiting for another keyboard language change on the Move to end...</source>
        <translation>In attesa che termini un altro cambio di lingua della tastiera sul Move...</translation>
    </message>
    <message>
        <source>Could not start the safety guard on the Move; the next step was not taken</source>
        <translation>Impossibile avviare la protezione sul Move; il passo successivo non è stato eseguito</translation>
    </message>
    <message>
        <source>The Move&apos;s display library already holds a keyboard language (%1), and KeyFerry has no copy of this firmware&apos;s original library; nothing was changed.
Without that copy KeyFerry cannot tell which of the library&apos;s keys are the firmware&apos;s own.</source>
        <translation>La libreria di visualizzazione del Move contiene già una lingua di tastiera (%1) e KeyFerry non ha una copia della libreria originale di questo firmware; non è stato modificato nulla.
Senza quella copia KeyFerry non può sapere quali tasti della libreria sono quelli del firmware.</translation>
    </message>
    <message>
        <source>Could not read KeyFerry&apos;s record on the Move; nothing was changed</source>
        <translation>Impossibile leggere il registro di KeyFerry sul Move; non è stato modificato nulla</translation>
    </message>
    <message>
        <source>Could not save KeyFerry&apos;s record on the Move; nothing was changed</source>
        <translation>Impossibile salvare il registro di KeyFerry sul Move; non è stato modificato nulla</translation>
    </message>
    <message>
        <source>The new library could not be put beside the old one; the Move keeps its previous one</source>
        <translation>Impossibile mettere la nuova libreria accanto a quella vecchia; il Move mantiene quella precedente</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>The Move did not finish a command within %1 seconds: %2</source>
        <translation>Il Move non ha completato un comando entro %1 secondi: %2</translation>
    </message>
    <message>
        <source>Could not connect to the Move at %1.</source>
        <translation>Impossibile connettersi al Move all&apos;indirizzo %1.</translation>
    </message>
    <message>
        <source>The SSH session to the Move failed.</source>
        <translation>La sessione SSH con il Move non è riuscita.</translation>
    </message>
    <message>
        <source>The Move&apos;s SSH key has changed since the last connection.
This is expected after a software update of the tablet. If you did not update it, someone may be intercepting the connection.
New key fingerprint: %1
To trust the new key, remove the old one for this address and connect again.</source>
        <translation>La chiave SSH del Move è cambiata dall&apos;ultima connessione.
È normale dopo un aggiornamento software del tablet. Se non l&apos;hai aggiornato, qualcuno potrebbe intercettare la connessione.
Impronta della nuova chiave: %1
Per considerare attendibile la nuova chiave, rimuovi quella vecchia per questo indirizzo e connettiti di nuovo.</translation>
    </message>
    <message>
        <source>The Move refused a request on its channel.</source>
        <translation>Il Move ha rifiutato una richiesta sul suo canale.</translation>
    </message>
    <message>
        <source>The Move closed a channel.</source>
        <translation>Il Move ha chiuso un canale.</translation>
    </message>
    <message>
        <source>A channel to the Move failed.</source>
        <translation>Errore in un canale verso il Move.</translation>
    </message>
    <message>
        <source>The Move closed the channel before its work could start.</source>
        <translation>Il Move ha chiuso il canale prima che il suo lavoro potesse iniziare.</translation>
    </message>
    <message>
        <source>The Move closed the channel before it said whether its work started.</source>
        <translation>Il Move ha chiuso il canale prima di indicare se il suo lavoro era iniziato.</translation>
    </message>
    <message>
        <source>The Move has no SFTP server</source>
        <translation>Il Move non ha un server SFTP</translation>
    </message>
    <message>
        <source>The tablet sent an unexpected SFTP message for %1</source>
        <translation>Il tablet ha inviato un messaggio SFTP inatteso per %1</translation>
    </message>
    <message>
        <source>The tablet&apos;s SFTP server refused %1</source>
        <translation>Il server SFTP del tablet ha rifiutato %1</translation>
    </message>
    <message>
        <source>The tablet&apos;s SFTP server opened no file for %1</source>
        <translation>Il server SFTP del tablet non ha aperto alcun file per %1</translation>
    </message>
    <message>
        <source>The file changed while it was being read: %1</source>
        <translation>Il file è cambiato durante la lettura: %1</translation>
    </message>
    <message>
        <source>Could not write %1 on the Move</source>
        <translation>Impossibile scrivere %1 sul Move</translation>
    </message>
    <message>
        <source>The copy of %1 did not arrive whole on the Move</source>
        <translation>La copia di %1 non è arrivata integra sul Move</translation>
    </message>
    <message>
        <source>Could not put %1 in place on the Move</source>
        <translation>Impossibile collocare %1 al suo posto sul Move</translation>
    </message>
    <message>
        <source>Writing %1 on the Move failed (exit %2)</source>
        <translation>Scrittura di %1 sul Move non riuscita (codice di uscita %2)</translation>
    </message>
    <message>
        <source>Could not read %1 on the Move</source>
        <translation>Impossibile leggere %1 sul Move</translation>
    </message>
    <message>
        <source>The tablet stopped answering while %1 was being written</source>
        <translation>Il tablet ha smesso di rispondere durante la scrittura di %1</translation>
    </message>
    <message>
        <source>The tablet stopped answering while %1 was being read</source>
        <translation>Il tablet ha smesso di rispondere durante la lettura di %1</translation>
    </message>
    <message>
        <source>Could not create %1 on the Move</source>
        <translation>Impossibile creare %1 sul Move</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>Impossibile leggere %1</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Impossibile scrivere %1</translation>
    </message>
    <message>
        <source>The Move did not come back as expected: %2. It puts itself right within %1 seconds; then try again.</source>
        <translation>Il Move non è tornato come previsto: %2. Si sistema da solo entro %1 secondi; poi riprova.</translation>
    </message>
    <message>
        <source>Could not read the Move&apos;s free space for %1</source>
        <translation>Impossibile leggere lo spazio libero del Move per %1</translation>
    </message>
    <message>
        <source>Not enough free space on the Move for %1: %2 KB needed, %3 KB free. Nothing was changed.</source>
        <translation>Spazio libero insufficiente sul Move per %1: servono %2 KB, liberi %3 KB. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The keyboard did not answer. Put it in pairing mode, bring it close to the Move and try again</source>
        <translation>La tastiera non ha risposto. Mettila in modalità di associazione, avvicinala al Move e riprova</translation>
    </message>
    <message>
        <source>The keyboard did not accept the code. Try again, and type the code exactly as shown</source>
        <translation>La tastiera non ha accettato il codice. Riprova e digita il codice esattamente come mostrato</translation>
    </message>
    <message>
        <source>The pairing was canceled. Put the keyboard in pairing mode and try again</source>
        <translation>L&apos;associazione è stata annullata. Metti la tastiera in modalità di associazione e riprova</translation>
    </message>
    <message>
        <source>The keyboard rejected the pairing. Put it in pairing mode and try again</source>
        <translation>La tastiera ha rifiutato l&apos;associazione. Mettila in modalità di associazione e riprova</translation>
    </message>
    <message>
        <source>The passkey was not typed in time. Try again, and press Enter after the last digit</source>
        <translation>Il codice non è stato digitato in tempo. Riprova e premi Invio dopo l&apos;ultima cifra</translation>
    </message>
    <message>
        <source>Bluetooth is switched off on the Move. Turn it on in the Move&apos;s settings and try again</source>
        <translation>Il Bluetooth è disattivato sul Move. Attivalo nelle impostazioni del Move e riprova</translation>
    </message>
    <message>
        <source>The Move&apos;s Bluetooth is not available. Restart the Move and try again</source>
        <translation>Il Bluetooth del Move non è disponibile. Riavvia il Move e riprova</translation>
    </message>
    <message>
        <source>The Move is busy pairing another device. Wait a moment and try again</source>
        <translation>Il Move sta associando un altro dispositivo. Attendi un momento e riprova</translation>
    </message>
    <message>
        <source>The keyboard is no longer found. Put it in pairing mode, bring it close and scan again</source>
        <translation>La tastiera non viene più trovata. Mettila in modalità di associazione, avvicinala e cerca di nuovo</translation>
    </message>
    <message>
        <source>Pairing timed out after %1s</source>
        <translation>Tempo scaduto per l&apos;associazione dopo %1 s</translation>
    </message>
    <message>
        <source>The Move did not forget the keyboard (%1); it stays paired. Try again</source>
        <translation>Il Move non ha dimenticato la tastiera (%1); resta associata. Riprova</translation>
    </message>
    <message>
        <source>Pairing failed (%1). Put the keyboard in pairing mode and try again</source>
        <translation>Associazione non riuscita (%1). Metti la tastiera in modalità di associazione e riprova</translation>
    </message>
    <message>
        <source>Pairing the keyboard failed</source>
        <translation>Associazione della tastiera non riuscita</translation>
    </message>
    <message>
        <source>The Move could not trust the keyboard</source>
        <translation>Il Move non è riuscito a contrassegnare la tastiera come attendibile</translation>
    </message>
    <message>
        <source>The Move could not connect to the keyboard</source>
        <translation>Il Move non è riuscito a connettersi alla tastiera</translation>
    </message>
    <message>
        <source>The reconnect service did not start</source>
        <translation>Il servizio di riconnessione non si è avviato</translation>
    </message>
    <message>
        <source>Unknown keyboard language: %1</source>
        <translation>Lingua della tastiera sconosciuta: %1</translation>
    </message>
    <message>
        <source>The display library is too short to hold its keyboard table (%1 bytes)</source>
        <translation>La libreria di visualizzazione è troppo corta per contenere la sua tabella della tastiera (%1 byte)</translation>
    </message>
    <message>
        <source>This firmware is not supported; nothing was changed.
Its display library (libepaper.so) has no keyboard table where KeyFerry expects one</source>
        <translation>Questo firmware non è supportato; non è stato modificato nulla.
La sua libreria di visualizzazione (libepaper.so) non ha una tabella della tastiera dove KeyFerry se la aspetta</translation>
    </message>
    <message>
        <source>The original display library is back, but KeyFerry&apos;s record on the Move could not be updated</source>
        <translation>La libreria di visualizzazione originale è stata ripristinata, ma non è stato possibile aggiornare il registro di KeyFerry sul Move</translation>
    </message>
    <message>
        <source>Could not forget the layout on the Move</source>
        <translation>Impossibile dimenticare il layout sul Move</translation>
    </message>
    <message>
        <source>The keyboard language is being changed on the Move itself; try again when it is done.</source>
        <translation>La lingua della tastiera è in fase di modifica sul Move stesso; riprova quando avrà finito.</translation>
    </message>
    <message>
        <source>Could not take the Move&apos;s language lock</source>
        <translation>Impossibile acquisire il blocco della lingua del Move</translation>
    </message>
    <message>
        <source>The Native App&apos;s file %1 is missing from this copy of KeyFerry; install KeyFerry again.</source>
        <translation>In questa copia di KeyFerry manca il file %1 dell&apos;app nativa; reinstalla KeyFerry.</translation>
    </message>
    <message>
        <source>entware install failed</source>
        <translation>Installazione di entware non riuscita</translation>
    </message>
    <message>
        <source>XOVI/AppLoad don&apos;t support firmware %1 yet, so the on-device app can&apos;t be installed safely right now. Your Bluetooth keyboard still works — try the native app again once XOVI adds %1 support.</source>
        <translation>XOVI/AppLoad non supportano ancora il firmware %1, quindi al momento l&apos;app sul dispositivo non può essere installata in sicurezza. La tua tastiera Bluetooth funziona comunque: riprova l&apos;app nativa quando XOVI supporterà %1.</translation>
    </message>
    <message>
        <source>Refusing to write %1 with &apos;%2&apos; in the Move&apos;s system partition</source>
        <translation>Scrittura di %1 con &apos;%2&apos; nella partizione di sistema del Move rifiutata</translation>
    </message>
    <message>
        <source>Could not prepare %1</source>
        <translation>Impossibile preparare %1</translation>
    </message>
    <message>
        <source>Could not install %1 on the Move</source>
        <translation>Impossibile installare %1 sul Move</translation>
    </message>
    <message>
        <source>Could not remove %1</source>
        <translation>Impossibile rimuovere %1</translation>
    </message>
    <message>
        <source>The app was removed, but the Move&apos;s interface did not start again. It starts by itself within %1 seconds.</source>
        <translation>L&apos;app è stata rimossa, ma l&apos;interfaccia del Move non si è riavviata. Si riavvierà da sola entro %1 secondi.</translation>
    </message>
    <message>
        <source>Another task is still running on the Move; try again when it is done.</source>
        <translation>Un&apos;altra attività è ancora in corso sul Move; riprova quando sarà terminata.</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Si è verificato un problema</translation>
    </message>
    <message>
        <source>Patching for %1...</source>
        <translation>Adattamento per %1...</translation>
    </message>
    <message>
        <source>Note: couldn&apos;t confirm %1 compatibility; the rebuild step verifies it.</source>
        <translation>Nota: impossibile confermare la compatibilità con %1; il passaggio di ricostruzione la verifica.</translation>
    </message>
    <message>
        <source>its interface is not running</source>
        <translation>la sua interfaccia non è in esecuzione</translation>
    </message>
    <message>
        <source>its system partition is still writable</source>
        <translation>la sua partizione di sistema è ancora scrivibile</translation>
    </message>
    <message>
        <source>%1 is not the file that was written</source>
        <translation>%1 non è il file che è stato scritto</translation>
    </message>
    <message>
        <source>The Native App&apos;s files are missing from this copy of KeyFerry (%1); install KeyFerry again.</source>
        <translation>In questa copia di KeyFerry mancano i file dell&apos;app nativa (%1); reinstalla KeyFerry.</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>Could not move the unreadable settings file %1 aside</source>
        <translation>Impossibile spostare da parte il file delle impostazioni illeggibile %1</translation>
    </message>
    <message>
        <source>its interface still runs the previous display library</source>
        <translation>la sua interfaccia usa ancora la libreria di visualizzazione precedente</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>US English</source>
        <translation>Inglese (USA)</translation>
    </message>
    <message>
        <source>UK English</source>
        <translation>Inglese (Regno Unito)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Canadian French</source>
        <translation>Francese (Canada)</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>Brazilian</source>
        <translation>Portoghese (Brasile)</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Olandese</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svedese</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norvegese</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danese</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finlandese</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Islandese</translation>
    </message>
    <message>
        <source>Swiss German</source>
        <translation>Tedesco (Svizzera)</translation>
    </message>
    <message>
        <source>Swiss French</source>
        <translation>Francese (Svizzera)</translation>
    </message>
    <message>
        <source>Belgian</source>
        <translation>Belga</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ucraino</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Ceco</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungherese</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Greco</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Ebraico</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Working</source>
        <translation>In corso</translation>
    </message>
</context>
<context>
    <name>keyferry::AppOperation</name>
    <message>
        <source>Busy: installing the Native App…</source>
        <translation>Occupato: installazione dell&apos;app nativa…</translation>
    </message>
    <message>
        <source>Busy: removing the Native App…</source>
        <translation>Occupato: rimozione dell&apos;app nativa…</translation>
    </message>
</context>
<context>
    <name>keyferry::Card</name>
    <message>
        <source>Copy details</source>
        <translation>Copia dettagli</translation>
    </message>
    <message>
        <source>Copies a report of this error for a bug report</source>
        <translation>Copia un resoconto di questo errore per una segnalazione di bug</translation>
    </message>
    <message>
        <source>%1 status</source>
        <translation>Stato: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>KeyFerry version: %1</source>
        <translation>Versione di KeyFerry: %1</translation>
    </message>
    <message>
        <source>Move firmware: %1</source>
        <translation>Firmware del Move: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>Last lines of the log:</source>
        <translation>Ultime righe del registro:</translation>
    </message>
</context>
<context>
    <name>keyferry::DeviceCard</name>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>SSH Password</source>
        <translation>Password SSH</translation>
    </message>
    <message>
        <source>Settings → Help → About → Copyrights and licenses</source>
        <translation>Settings → Help → About → Copyrights and licenses</translation>
    </message>
    <message>
        <source>Connect to Device</source>
        <translation>Connetti al dispositivo</translation>
    </message>
    <message>
        <source>Enter IP address</source>
        <translation>Inserisci l&apos;indirizzo IP</translation>
    </message>
    <message>
        <source>Still working on the Move; connect again when it is done.</source>
        <translation>Il Move è ancora occupato; riconnettiti quando ha finito.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connessione...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Non riuscito: %1</translation>
    </message>
    <message>
        <source>Trust the Move&apos;s new key?</source>
        <translation>Considerare attendibile la nuova chiave del Move?</translation>
    </message>
    <message>
        <source>The Move at %1 presented a different SSH key than before.

This is expected after a software update of the Move. If you have not updated it, someone may be intercepting the connection.

New key fingerprint:
%2

Trust the new key and connect?</source>
        <translation>Il Move all&apos;indirizzo %1 ha presentato una chiave SSH diversa da prima.

È normale dopo un aggiornamento software del Move. Se non l&apos;hai aggiornato, qualcuno potrebbe intercettare la connessione.

Impronta della nuova chiave:
%2

Considerare attendibile la nuova chiave e connettersi?</translation>
    </message>
    <message>
        <source>Forget this Move&apos;s SSH key</source>
        <translation>Dimentica la chiave SSH di questo Move</translation>
    </message>
    <message>
        <source>The Move does not answer; waiting for it...</source>
        <translation>Il Move non risponde; in attesa...</translation>
    </message>
    <message>
        <source>Forget the Move&apos;s SSH key?</source>
        <translation>Dimenticare la chiave SSH del Move?</translation>
    </message>
    <message>
        <source>KeyFerry will forget the SSH key it saved for the Move at %1. The next connection trusts the key the Move presents then.

Do this only when the Move was reset or replaced.

Forget the key?</source>
        <translation>KeyFerry dimenticherà la chiave SSH salvata per il Move all&apos;indirizzo %1. La prossima connessione si fiderà della chiave che il Move presenterà allora.

Fallo solo se il Move è stato ripristinato o sostituito.

Dimenticare la chiave?</translation>
    </message>
    <message>
        <source>The SSH key of %1 was forgotten</source>
        <translation>La chiave SSH di %1 è stata dimenticata</translation>
    </message>
    <message>
        <source>No SSH key was saved for %1</source>
        <translation>Nessuna chiave SSH era salvata per %1</translation>
    </message>
    <message>
        <source>Could not forget the key: %1</source>
        <translation>Impossibile dimenticare la chiave: %1</translation>
    </message>
</context>
<context>
    <name>keyferry::FinishLibraryChangeOperation</name>
    <message>
        <source>Busy: restarting the Move&apos;s interface…</source>
        <translation>Occupato: riavvio dell&apos;interfaccia del Move…</translation>
    </message>
</context>
<context>
    <name>keyferry::KeyboardCard</name>
    <message>
        <source>Keyboard</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>After pairing, your keyboard will stay connected even after closing this app.</source>
        <translation>Dopo l&apos;associazione, la tastiera resterà connessa anche dopo aver chiuso questa app.</translation>
    </message>
    <message>
        <source>Changing language will reboot your Move to take effect.</source>
        <translation>Il cambio di lingua riavvierà il tuo Move per essere applicato.</translation>
    </message>
    <message>
        <source>Change Keyboard</source>
        <translation>Cambia tastiera</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Dissocia</translation>
    </message>
    <message>
        <source>← Back to saved keyboard</source>
        <translation>← Torna alla tastiera salvata</translation>
    </message>
    <message>
        <source>Put your keyboard in pairing mode. If it&apos;s connected to another device, remove it there first.</source>
        <translation>Metti la tastiera in modalità di associazione. Se è collegata a un altro dispositivo, rimuovila prima da lì.</translation>
    </message>
    <message>
        <source>Scan for Keyboards</source>
        <translation>Cerca tastiere</translation>
    </message>
    <message>
        <source>Devices found</source>
        <translation>Dispositivi trovati</translation>
    </message>
    <message>
        <source>Pair Selected</source>
        <translation>Associa selezionato</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Paired but not connected</source>
        <translation>Associato ma non connesso</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>Connect to device first.</source>
        <translation>Connettiti prima al dispositivo.</translation>
    </message>
    <message>
        <source>Scan error: %1</source>
        <translation>Errore di ricerca: %1</translation>
    </message>
    <message>
        <source>Scanning for %1 seconds...</source>
        <translation>Ricerca per %1 secondi...</translation>
    </message>
    <message>
        <source>No devices found. Try again.</source>
        <translation>Nessun dispositivo trovato. Riprova.</translation>
    </message>
    <message>
        <source>Unnamed device  (%1)</source>
        <translation>Dispositivo senza nome  (%1)</translation>
    </message>
    <message>
        <source>  – not a keyboard</source>
        <translation>  – non è una tastiera</translation>
    </message>
    <message>
        <source>Select a device first.</source>
        <translation>Seleziona prima un dispositivo.</translation>
    </message>
    <message>
        <source>Pairing with %1...</source>
        <translation>Associazione con %1...</translation>
    </message>
    <message>
        <source>Pair error: %1</source>
        <translation>Errore di associazione: %1</translation>
    </message>
    <message>
        <source>Unpair failed: %1</source>
        <translation>Dissociazione non riuscita: %1</translation>
    </message>
    <message>
        <source>Unpairing...</source>
        <translation>Dissociazione...</translation>
    </message>
    <message numerus="yes">
        <source>Found %n device(s). Select yours:</source>
        <translation>
            <numerusform>Trovato %n dispositivo. Seleziona il tuo:</numerusform>
            <numerusform>Trovati %n dispositivi. Seleziona il tuo:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · battery %2%</source>
        <translation>%1 · batteria %2%</translation>
    </message>
    <message>
        <source>This device is not a keyboard: it is a mouse.</source>
        <translation>Questo dispositivo non è una tastiera: è un mouse.</translation>
    </message>
    <message>
        <source>This device is not a keyboard: it is a game controller.</source>
        <translation>Questo dispositivo non è una tastiera: è un controller di gioco.</translation>
    </message>
    <message>
        <source>This device is not a keyboard: it is a drawing tablet.</source>
        <translation>Questo dispositivo non è una tastiera: è una tavoletta grafica.</translation>
    </message>
    <message>
        <source>This device is not a keyboard: it is an audio device.</source>
        <translation>Questo dispositivo non è una tastiera: è un dispositivo audio.</translation>
    </message>
    <message>
        <source>This device is not a keyboard: it is a phone.</source>
        <translation>Questo dispositivo non è una tastiera: è un telefono.</translation>
    </message>
    <message>
        <source>This device is not a keyboard: it is a computer.</source>
        <translation>Questo dispositivo non è una tastiera: è un computer.</translation>
    </message>
    <message>
        <source>This device is not a keyboard.</source>
        <translation>Questo dispositivo non è una tastiera.</translation>
    </message>
    <message>
        <source>Not read from the Move</source>
        <translation>Non letto dal Move</translation>
    </message>
    <message>
        <source>Connected. The previous keyboard could not be removed and may still connect to the Move.</source>
        <translation>Connesso. Non è stato possibile rimuovere la tastiera precedente, che potrebbe ancora connettersi al Move.</translation>
    </message>
</context>
<context>
    <name>keyferry::LanguageRow</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Saved (apply on next connect)</source>
        <translation>Salvato (verrà applicato alla prossima connessione)</translation>
    </message>
    <message>
        <source>Not active on the Move</source>
        <translation>Non attivo sul Move</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Applicato</translation>
    </message>
    <message>
        <source>Applying...</source>
        <translation>Applicazione...</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Not finished on the Move: it still types the previous language</source>
        <translation>Non completato sul Move: scrive ancora nella lingua precedente</translation>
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
        <translation>Bloc Maiusc</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maiusc</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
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
        <translation>Diverso dall&apos;inglese USA</translation>
    </message>
    <message>
        <source>Dead key: press it, then the letter</source>
        <translation>Tasto morto: premilo, poi la lettera</translation>
    </message>
    <message>
        <source>No character</source>
        <translation>Nessun carattere</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>niente</translation>
    </message>
    <message>
        <source>%1 (dead key)</source>
        <translation>%1 (tasto morto)</translation>
    </message>
    <message>
        <source>the extra key beside the left Shift</source>
        <translation>il tasto aggiuntivo accanto al Maiusc sinistro</translation>
    </message>
    <message>
        <source>the %1 key</source>
        <translation>il tasto %1</translation>
    </message>
    <message>
        <source>%1 types %2, with Shift %3</source>
        <translation>%1 scrive %2, con Maiusc %3</translation>
    </message>
    <message>
        <source>Keyboard picture: %1</source>
        <translation>Immagine della tastiera: %1</translation>
    </message>
    <message>
        <source>%1: every key types what a US English keyboard shows.</source>
        <translation>%1: ogni tasto scrive ciò che mostra una tastiera inglese USA.</translation>
    </message>
    <message>
        <source>%1: one key differs from US English: %2.</source>
        <translation>%1: un tasto è diverso dall&apos;inglese USA: %2.</translation>
    </message>
    <message>
        <source>%1: %2 keys differ from US English: %3.</source>
        <translation>%1: %2 tasti sono diversi dall&apos;inglese USA: %3.</translation>
    </message>
    <message>
        <source>This layout puts no character on the extra key beside the left Shift.</source>
        <translation>Questo layout non assegna alcun carattere al tasto aggiuntivo accanto al Maiusc sinistro.</translation>
    </message>
</context>
<context>
    <name>keyferry::MainScreen</name>
    <message>
        <source>Your settings file could not be read and was moved to %1</source>
        <translation>Non è stato possibile leggere il file delle impostazioni, che è stato spostato in %1</translation>
    </message>
</context>
<context>
    <name>keyferry::MainWindow</name>
    <message>
        <source>Quit KeyFerry?</source>
        <translation>Uscire da KeyFerry?</translation>
    </message>
    <message>
        <source>KeyFerry is still working on your Move. If you quit now, the Move&apos;s screen may stay off until you restart it.

Quit anyway?</source>
        <translation>KeyFerry sta ancora lavorando sul tuo Move. Se esci ora, lo schermo del Move potrebbe restare spento finché non lo riavvii.

Uscire comunque?</translation>
    </message>
</context>
<context>
    <name>keyferry::NativeAppCard</name>
    <message>
        <source>Native App (Experimental)</source>
        <translation>App nativa (sperimentale)</translation>
    </message>
    <message>
        <source>Install KeyFerry on your Move so you can toggle Bluetooth, pair/unpair keyboards, and change language directly on the device — no computer needed.</source>
        <translation>Installa KeyFerry sul tuo Move per attivare o disattivare il Bluetooth, associare o dissociare tastiere e cambiare lingua direttamente sul dispositivo, senza computer.</translation>
    </message>
    <message>
        <source>⚠ The Native App can be buggy and isn&apos;t recommended for general use. Install it only if you need to manage keyboards on the Move without your computer.</source>
        <translation>⚠ L&apos;app nativa può contenere errori e non è consigliata per l&apos;uso generale. Installala solo se devi gestire le tastiere sul Move senza computer.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Disinstalla</translation>
    </message>
    <message>
        <source>Install on Move</source>
        <translation>Installa sul Move</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installata</translation>
    </message>
    <message>
        <source>Connect to device first.</source>
        <translation>Connettiti prima al dispositivo.</translation>
    </message>
    <message>
        <source>Uninstall Native App</source>
        <translation>Disinstalla l&apos;app nativa</translation>
    </message>
    <message>
        <source>This will remove KeyFerry from your Move and briefly restart the interface. Continue?</source>
        <translation>KeyFerry verrà rimosso dal tuo Move e l&apos;interfaccia verrà riavviata brevemente. Continuare?</translation>
    </message>
    <message>
        <source>Install Native App</source>
        <translation>Installa l&apos;app nativa</translation>
    </message>
    <message>
        <source>This installs KeyFerry on your Move and takes up to ~2 minutes.

During setup the Move&apos;s screen will go blank and flicker once or twice — that&apos;s normal, not a crash. Please wait until this says &quot;Installed&quot; and don&apos;t close the app or unplug the Move.

Continue?</source>
        <translation>KeyFerry verrà installato sul tuo Move; ci vorranno fino a circa 2 minuti.

Durante la configurazione lo schermo del Move diventerà vuoto e lampeggerà una o due volte: è normale, non è un arresto anomalo. Attendi finché qui non compare «Installata» e non chiudere l&apos;app né scollegare il Move.

Continuare?</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Avvio...</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Not read from the Move</source>
        <translation>Non letto dal Move</translation>
    </message>
    <message>
        <source>Only partly installed: repair or remove it</source>
        <translation>Installata solo in parte: riparala o rimuovila</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Ripara</translation>
    </message>
</context>
<context>
    <name>keyferry::PairOperation</name>
    <message>
        <source>Busy: pairing a keyboard…</source>
        <translation>Occupato: associazione di una tastiera…</translation>
    </message>
</context>
<context>
    <name>keyferry::PasskeyDialog</name>
    <message>
        <source>Bluetooth Passkey</source>
        <translation>Codice Bluetooth</translation>
    </message>
    <message>
        <source>Passkey required</source>
        <translation>Codice richiesto</translation>
    </message>
    <message>
        <source>Type this code on your keyboard, then press Enter.</source>
        <translation>Digita questo codice sulla tastiera, poi premi Invio.</translation>
    </message>
    <message>
        <source>%1 of %2 digits typed</source>
        <translation>%1 cifre su %2 digitate</translation>
    </message>
    <message>
        <source>All digits typed: now press Enter</source>
        <translation>Tutte le cifre digitate: ora premi Invio</translation>
    </message>
    <message>
        <source>Waiting for the passkey</source>
        <translation>In attesa del codice</translation>
    </message>
    <message>
        <source>Waiting for the keyboard to ask for a passkey.</source>
        <translation>In attesa che la tastiera chieda un codice.</translation>
    </message>
    <message>
        <source>Passkey %1</source>
        <translation>Codice %1</translation>
    </message>
    <message>
        <source>Type %1 on the keyboard, then press Enter.</source>
        <translation>Digita %1 sulla tastiera, poi premi Invio.</translation>
    </message>
</context>
<context>
    <name>keyferry::ProbeNotice</name>
    <message>
        <source>Read Again</source>
        <translation>Rileggi</translation>
    </message>
    <message>
        <source>the Bluetooth service</source>
        <translation>il servizio Bluetooth</translation>
    </message>
    <message>
        <source>the keyboard</source>
        <translation>la tastiera</translation>
    </message>
    <message>
        <source>the keyboard language</source>
        <translation>la lingua della tastiera</translation>
    </message>
    <message>
        <source>the Native App</source>
        <translation>l&apos;app nativa</translation>
    </message>
    <message>
        <source>The Move did not answer in time, so this was not read: %1. What the window shows of it may be out of date.</source>
        <translation>Il Move non ha risposto in tempo, quindi non è stato letto: %1. Ciò che la finestra ne mostra potrebbe non essere aggiornato.</translation>
    </message>
</context>
<context>
    <name>keyferry::ProbeOperation</name>
    <message>
        <source>Busy: reading the Move&apos;s state…</source>
        <translation>Occupato: lettura dello stato del Move…</translation>
    </message>
</context>
<context>
    <name>keyferry::SavedSettings</name>
    <message>
        <source>Settings could not be saved: %1</source>
        <translation>Impossibile salvare le impostazioni: %1</translation>
    </message>
</context>
<context>
    <name>keyferry::ScanOperation</name>
    <message>
        <source>Busy: scanning for keyboards…</source>
        <translation>Occupato: ricerca di tastiere…</translation>
    </message>
</context>
<context>
    <name>keyferry::ServiceCard</name>
    <message>
        <source>Bluetooth Service</source>
        <translation>Servizio Bluetooth</translation>
    </message>
    <message>
        <source>Enables your Move to remember and reconnect to a Bluetooth keyboard.</source>
        <translation>Permette al tuo Move di ricordare una tastiera Bluetooth e di ricollegarsi a essa.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Connect to verify</source>
        <translation>Connettiti per verificare</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Bluetooth Service was disabled</source>
        <translation>Il servizio Bluetooth è stato disattivato</translation>
    </message>
    <message>
        <source>Connect to device first.</source>
        <translation>Connettiti prima al dispositivo.</translation>
    </message>
    <message>
        <source>Disable Bluetooth Service</source>
        <translation>Disattiva il servizio Bluetooth</translation>
    </message>
    <message>
        <source>The Native App on your Move depends on the Bluetooth Service. Disabling will also remove the Native App.

Continue?</source>
        <translation>L&apos;app nativa del tuo Move dipende dal servizio Bluetooth. Disattivandolo verrà rimossa anche l&apos;app nativa.

Continuare?</translation>
    </message>
    <message>
        <source>Disabling...</source>
        <translation>Disattivazione...</translation>
    </message>
    <message>
        <source>Enabling...</source>
        <translation>Attivazione...</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>Not read from the Move</source>
        <translation>Non letto dal Move</translation>
    </message>
</context>
<context>
    <name>keyferry::ServiceOperation</name>
    <message>
        <source>Busy: turning the Bluetooth service on…</source>
        <translation>Occupato: attivazione del servizio Bluetooth…</translation>
    </message>
    <message>
        <source>Busy: turning the Bluetooth service off…</source>
        <translation>Occupato: disattivazione del servizio Bluetooth…</translation>
    </message>
</context>
<context>
    <name>keyferry::SetUpAgainOperation</name>
    <message>
        <source>Busy: setting up again after the update…</source>
        <translation>Occupato: nuova configurazione dopo l&apos;aggiornamento…</translation>
    </message>
</context>
<context>
    <name>keyferry::SwitchLayoutOperation</name>
    <message>
        <source>Busy: switching the keyboard language…</source>
        <translation>Occupato: cambio della lingua della tastiera…</translation>
    </message>
</context>
<context>
    <name>keyferry::UnpairOperation</name>
    <message>
        <source>Busy: unpairing the keyboard…</source>
        <translation>Occupato: dissociazione della tastiera…</translation>
    </message>
</context>
<context>
    <name>keyferry::UpdateNotice</name>
    <message>
        <source>Set Up Again</source>
        <translation>Configura di nuovo</translation>
    </message>
    <message>
        <source>the %1 layout</source>
        <translation>il layout %1</translation>
    </message>
    <message>
        <source>the keyboard service and %1 were removed by the update.</source>
        <translation>l&apos;aggiornamento ha rimosso il servizio della tastiera e %1.</translation>
    </message>
    <message>
        <source>the keyboard service was removed by the update.</source>
        <translation>l&apos;aggiornamento ha rimosso il servizio della tastiera.</translation>
    </message>
    <message>
        <source>%1 was removed by the update.</source>
        <translation>l&apos;aggiornamento ha rimosso %1.</translation>
    </message>
    <message>
        <source>The Move was updated to %1; %2</source>
        <translation>Il Move è stato aggiornato a %1; %2</translation>
    </message>
    <message>
        <source>Could not set up again: %1</source>
        <translation>Impossibile configurare di nuovo: %1</translation>
    </message>
    <message>
        <source>Setting up again...</source>
        <translation>Nuova configurazione...</translation>
    </message>
</context>
</TS>
