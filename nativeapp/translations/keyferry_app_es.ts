<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>DeviceList</name>
    <message>
        <source>Unnamed device</source>
        <translation>Dispositivo sin nombre</translation>
    </message>
    <message>
        <source>  – not a keyboard</source>
        <translation>  – no es un teclado</translation>
    </message>
</context>
<context>
    <name>KeyboardSection</name>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Pair new</source>
        <translation>Emparejar otro</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Desvincular</translation>
    </message>
    <message>
        <source>Switch the keyboard to pairing mode, then scan.</source>
        <translation>Pon el teclado en modo de emparejamiento y luego busca.</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Pair selected</source>
        <translation>Emparejar seleccionado</translation>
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
        <translation>Bloq Mayús</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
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
        <translation>Distinto del inglés (EE. UU.)</translation>
    </message>
    <message>
        <source>Dead key: press it, then the letter</source>
        <translation>Tecla muerta: púlsala y luego la letra</translation>
    </message>
    <message>
        <source>No character</source>
        <translation>Sin carácter</translation>
    </message>
</context>
<context>
    <name>PasskeyOverlay</name>
    <message>
        <source>Pairing with %1</source>
        <translation>Emparejando con %1</translation>
    </message>
    <message>
        <source>Waiting for the keyboard…</source>
        <translation>Esperando al teclado…</translation>
    </message>
    <message>
        <source>Type this number on the keyboard, then press Enter:</source>
        <translation>Escribe este número en el teclado y pulsa Intro:</translation>
    </message>
    <message>
        <source>Does the keyboard show this number?</source>
        <translation>¿Muestra el teclado este número?</translation>
    </message>
    <message>
        <source>Choose a PIN, then type the same digits on the keyboard and press Enter.</source>
        <translation>Elige un PIN, escribe los mismos dígitos en el teclado y pulsa Intro.</translation>
    </message>
    <message>
        <source>%1 of %2 digits typed</source>
        <translation>%1 de %2 dígitos escritos</translation>
    </message>
    <message>
        <source>All digits typed: now press Enter</source>
        <translation>Todos los dígitos escritos: ahora pulsa Intro</translation>
    </message>
    <message>
        <source>Yes, it matches</source>
        <translation>Sí, coincide</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ServiceSection</name>
    <message>
        <source>Reconnect service</source>
        <translation>Servicio de reconexión</translation>
    </message>
    <message>
        <source>On: the keyboard reconnects by itself after every restart. Turning it off also puts back the US keyboard table.</source>
        <translation>Activado: el teclado se vuelve a conectar solo tras cada reinicio. Al desactivarlo también se restaura la tabla de teclado de EE. UU.</translation>
    </message>
    <message>
        <source>Off: the keyboard is not reconnected after a restart.</source>
        <translation>Desactivado: el teclado no se vuelve a conectar tras un reinicio.</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>En curso…</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Activar</translation>
    </message>
</context>
<context>
    <name>StatusDot</name>
    <message>
        <source>Not set up</source>
        <translation>Sin configurar</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>En curso…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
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
        <translation>Inglés (EE. UU.)</translation>
    </message>
    <message>
        <source>UK English</source>
        <translation>Inglés (Reino Unido)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Canadian French</source>
        <translation>Francés (Canadá)</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Brazilian</source>
        <translation>Portugués (Brasil)</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Noruego</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danés</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finlandés</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Islandés</translation>
    </message>
    <message>
        <source>Swiss German</source>
        <translation>Alemán (Suiza)</translation>
    </message>
    <message>
        <source>Swiss French</source>
        <translation>Francés (Suiza)</translation>
    </message>
    <message>
        <source>Belgian</source>
        <translation>Belga</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ucraniano</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Checo</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Húngaro</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griego</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebreo</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Iniciando…</translation>
    </message>
    <message>
        <source>Keyboard language</source>
        <translation>Idioma del teclado</translation>
    </message>
    <message>
        <source>%1 is no longer in the keyboard table: a software update removed it. Apply it again; the screen restarts.</source>
        <translation>%1 ya no está en la tabla del teclado: una actualización de software la ha eliminado. Vuelve a aplicarla; la pantalla se reinicia.</translation>
    </message>
    <message>
        <source>Now: %1. Pick another, then apply it; the screen restarts.</source>
        <translation>Ahora: %1. Elige otra y aplícala; la pantalla se reinicia.</translation>
    </message>
    <message>
        <source>Apply %1</source>
        <translation>Aplicar %1</translation>
    </message>
</context>
</TS>
