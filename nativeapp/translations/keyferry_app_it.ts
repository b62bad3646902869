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
