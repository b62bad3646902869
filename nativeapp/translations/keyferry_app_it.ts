<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>DeviceList</name>
    <message>
        <source>Unnamed device</source>
        <translation>Dispositivo senza nome</translation>
    </message>
    <message>
        <source>  – not a keyboard</source>
        <translation>  – non è una tastiera</translation>
    </message>
</context>
<context>
    <name>KeyboardSection</name>
    <message>
        <source>Keyboard</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>Pair new</source>
        <translation>Associa nuova</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Dissocia</translation>
    </message>
    <message>
        <source>Switch the keyboard to pairing mode, then scan.</source>
        <translation>Metti la tastiera in modalità di associazione, poi avvia la ricerca.</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Ricerca…</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Pair selected</source>
        <translation>Associa selezionato</translation>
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
</context>
<context>
    <name>PasskeyOverlay</name>
    <message>
        <source>Pairing with %1</source>
        <translation>Associazione con %1</translation>
    </message>
    <message>
        <source>Waiting for the keyboard…</source>
        <translation>In attesa della tastiera…</translation>
    </message>
    <message>
        <source>Type this number on the keyboard, then press Enter:</source>
        <translation>Digita questo numero sulla tastiera, poi premi Invio:</translation>
    </message>
    <message>
        <source>Does the keyboard show this number?</source>
        <translation>La tastiera mostra questo numero?</translation>
    </message>
    <message>
        <source>Choose a PIN, then type the same digits on the keyboard and press Enter.</source>
        <translation>Scegli un PIN, poi digita le stesse cifre sulla tastiera e premi Invio.</translation>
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
        <source>Yes, it matches</source>
        <translation>Sì, corrisponde</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ServiceSection</name>
    <message>
        <source>Reconnect service</source>
        <translation>Servizio di riconnessione</translation>
    </message>
    <message>
        <source>On: the keyboard reconnects by itself after every restart. Turning it off also puts back the US keyboard table.</source>
        <translation>Attivo: la tastiera si ricollega da sola dopo ogni riavvio. Disattivandolo viene ripristinata anche la tabella della tastiera USA.</translation>
    </message>
    <message>
        <source>Off: the keyboard is not reconnected after a restart.</source>
        <translation>Disattivo: la tastiera non viene ricollegata dopo un riavvio.</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>In corso…</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Attiva</translation>
    </message>
</context>
<context>
    <name>StatusDot</name>
    <message>
        <source>Not set up</source>
        <translation>Non configurato</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>In corso…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
</context>
<context>
    <name>Texts</name>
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
    <message>
        <source>Scanning for %1 seconds…</source>
        <translation>Ricerca per %1 secondi…</translation>
    </message>
    <message>
        <source>Devices found: %1. Select yours:</source>
        <translation>Dispositivi trovati: %1. Scegli il tuo:</translation>
    </message>
    <message>
        <source>No devices found. Try again.</source>
        <translation>Nessun dispositivo trovato. Riprova.</translation>
    </message>
    <message>
        <source>Pairing with %1…</source>
        <translation>Associazione con %1…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Unpairing…</source>
        <translation>Dissociazione…</translation>
    </message>
    <message>
        <source>Scan error: %1</source>
        <translation>Errore di ricerca: %1</translation>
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
        <source>Pairing timed out waiting for the passkey to be confirmed</source>
        <translation>Tempo scaduto per l&apos;associazione: il codice non è stato confermato</translation>
    </message>
    <message>
        <source>Pairing timed out waiting for a PIN</source>
        <translation>Tempo scaduto per l&apos;associazione: nessun PIN inserito</translation>
    </message>
    <message>
        <source>Pairing failed (%1). Put the keyboard in pairing mode and try again</source>
        <translation>Associazione non riuscita (%1). Metti la tastiera in modalità di associazione e riprova</translation>
    </message>
    <message>
        <source>Pairing succeeded but device is not connected</source>
        <translation>Associazione riuscita, ma il dispositivo non è connesso</translation>
    </message>
    <message>
        <source>Trust failed: %1</source>
        <translation>Autorizzazione non riuscita: %1</translation>
    </message>
    <message>
        <source>Connect failed: %1</source>
        <translation>Connessione non riuscita: %1</translation>
    </message>
    <message>
        <source>Command timed out after %1s: %2</source>
        <translation>Comando interrotto dopo %1 s: %2</translation>
    </message>
    <message>
        <source>Enabling…</source>
        <translation>Attivazione…</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Disabling…</source>
        <translation>Disattivazione…</translation>
    </message>
    <message>
        <source>Restoring the original keyboard table…</source>
        <translation>Ripristino della tabella originale della tastiera…</translation>
    </message>
    <message>
        <source>Removing the service…</source>
        <translation>Rimozione del servizio…</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Non riuscito: %1</translation>
    </message>
    <message>
        <source>Failed to start service: %1</source>
        <translation>Impossibile avviare il servizio: %1</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Switching to %1; the screen restarts…</source>
        <translation>Passaggio a %1; lo schermo si riavvia…</translation>
    </message>
    <message>
        <source>Reading the display library…</source>
        <translation>Lettura della libreria dello schermo…</translation>
    </message>
    <message>
        <source>Keeping the original keyboard table…</source>
        <translation>Conservazione della tabella originale della tastiera…</translation>
    </message>
    <message>
        <source>Patching for %1…</source>
        <translation>Adattamento per %1…</translation>
    </message>
    <message>
        <source>Restarting the display app…</source>
        <translation>Riavvio dell&apos;app dello schermo…</translation>
    </message>
    <message>
        <source>Layout applied</source>
        <translation>Layout applicato</translation>
    </message>
    <message>
        <source>This firmware is not supported; nothing was changed.
Its display library (libepaper.so) has no keyboard table where KeyFerry expects one: %1.</source>
        <translation>Questo firmware non è supportato; non è stato modificato nulla.
La sua libreria dello schermo (libepaper.so) non ha una tabella della tastiera dove KeyFerry se l&apos;aspetta: %1.</translation>
    </message>
    <message>
        <source>The display library is too short to hold its keyboard table (%1 bytes)</source>
        <translation>La libreria dello schermo è troppo corta per contenere la sua tabella della tastiera (%1 byte)</translation>
    </message>
    <message>
        <source>The Move&apos;s display library already holds a keyboard language (%1), and KeyFerry has no copy of this firmware&apos;s original library; nothing was changed.
Without that copy KeyFerry cannot tell which of the library&apos;s keys are the firmware&apos;s own.</source>
        <translation>La libreria dello schermo del Move contiene già una lingua della tastiera (%1) e KeyFerry non ha alcuna copia della libreria originale di questo firmware; non è stato modificato nulla.
Senza quella copia KeyFerry non può sapere quali tasti della libreria sono quelli del firmware.</translation>
    </message>
    <message>
        <source>Could not read KeyFerry&apos;s record on the Move; nothing was changed (%1)</source>
        <translation>Impossibile leggere il registro di KeyFerry sul Move; non è stato modificato nulla (%1)</translation>
    </message>
    <message>
        <source>Could not save KeyFerry&apos;s record on the Move; nothing was changed (%1)</source>
        <translation>Impossibile salvare il registro di KeyFerry sul Move; non è stato modificato nulla (%1)</translation>
    </message>
    <message>
        <source>The original display library is back, but KeyFerry&apos;s record on the Move could not be updated (%1)</source>
        <translation>La libreria dello schermo originale è tornata, ma il registro di KeyFerry sul Move non è stato aggiornato (%1)</translation>
    </message>
    <message>
        <source>Could not read the library an earlier version of KeyFerry saved; nothing was changed (%1)</source>
        <translation>Impossibile leggere la libreria salvata da una versione precedente di KeyFerry; non è stato modificato nulla (%1)</translation>
    </message>
    <message>
        <source>The library could not be written whole (%1); %2 was left as it was</source>
        <translation>Impossibile scrivere la libreria per intero (%1); %2 è rimasto com&apos;era</translation>
    </message>
    <message>
        <source>Could not start the Move&apos;s interface again: %1</source>
        <translation>Impossibile riavviare l&apos;interfaccia del Move: %1</translation>
    </message>
    <message>
        <source>Could not make the Move&apos;s system partition writable: %1</source>
        <translation>Impossibile rendere scrivibile la partizione di sistema del Move: %1</translation>
    </message>
    <message>
        <source>Could not make the Move&apos;s system partition writable (exit code %1)</source>
        <translation>Impossibile rendere scrivibile la partizione di sistema del Move (codice di uscita %1)</translation>
    </message>
    <message>
        <source>Could not make the Move&apos;s system partition read-only again: %1</source>
        <translation>Impossibile riportare in sola lettura la partizione di sistema del Move: %1</translation>
    </message>
    <message>
        <source>Could not make the Move&apos;s system partition read-only again (exit code %1)</source>
        <translation>Impossibile riportare in sola lettura la partizione di sistema del Move (codice di uscita %1)</translation>
    </message>
    <message>
        <source>The task could not be started: %1</source>
        <translation>Impossibile avviare l&apos;attività: %1</translation>
    </message>
    <message>
        <source>The task ended without a result</source>
        <translation>L&apos;attività è terminata senza risultato</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>The request is not JSON</source>
        <translation>La richiesta non è JSON</translation>
    </message>
    <message>
        <source>The request is not a JSON object</source>
        <translation>La richiesta non è un oggetto JSON</translation>
    </message>
    <message>
        <source>The request needs &apos;%1&apos;</source>
        <translation>La richiesta richiede &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The request needs &apos;languages&apos; as a list of names</source>
        <translation>La richiesta richiede &apos;languages&apos; come elenco di nomi</translation>
    </message>
    <message>
        <source>The request could not be read</source>
        <translation>Impossibile leggere la richiesta</translation>
    </message>
    <message>
        <source>Unknown request %1</source>
        <translation>Richiesta sconosciuta %1</translation>
    </message>
    <message>
        <source>Not a Bluetooth address</source>
        <translation>Non è un indirizzo Bluetooth</translation>
    </message>
    <message>
        <source>A PIN is 1 to 16 digits</source>
        <translation>Un PIN ha da 1 a 16 cifre</translation>
    </message>
    <message>
        <source>Unknown layout</source>
        <translation>Layout sconosciuto</translation>
    </message>
    <message>
        <source>No pairing is running</source>
        <translation>Nessuna associazione in corso</translation>
    </message>
    <message>
        <source>The pairing is not asking for that</source>
        <translation>L&apos;associazione non sta chiedendo questo</translation>
    </message>
    <message>
        <source>Busy: wait until the running task ends</source>
        <translation>Occupato: attendi la fine dell&apos;attività in corso</translation>
    </message>
    <message>
        <source>Waiting for another keyboard language change on the Move to end…</source>
        <translation>In attesa che finisca un altro cambio della lingua della tastiera sul Move…</translation>
    </message>
    <message>
        <source>Another keyboard language change is under way on the Move; try again when it is done</source>
        <translation>Un altro cambio della lingua della tastiera è in corso sul Move; riprova quando sarà terminato</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Avvio…</translation>
    </message>
    <message>
        <source>Keyboard language</source>
        <translation>Lingua della tastiera</translation>
    </message>
    <message>
        <source>%1 is no longer in the keyboard table: a software update removed it. Apply it again; the screen restarts.</source>
        <translation>%1 non è più nella tabella della tastiera: un aggiornamento software l&apos;ha rimosso. Applicalo di nuovo; lo schermo si riavvia.</translation>
    </message>
    <message>
        <source>Now: %1. Pick another, then apply it; the screen restarts.</source>
        <translation>Ora: %1. Scegline un&apos;altra, poi applicala; lo schermo si riavvia.</translation>
    </message>
    <message>
        <source>Apply %1</source>
        <translation>Applica %1</translation>
    </message>
</context>
</TS>
