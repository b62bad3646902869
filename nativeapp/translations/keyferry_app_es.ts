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
    <message>
        <source>Scanning for %1 seconds…</source>
        <translation>Buscando durante %1 segundos…</translation>
    </message>
    <message>
        <source>Devices found: %1. Select yours:</source>
        <translation>Dispositivos encontrados: %1. Elige el tuyo:</translation>
    </message>
    <message>
        <source>No devices found. Try again.</source>
        <translation>No se han encontrado dispositivos. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Pairing with %1…</source>
        <translation>Emparejando con %1…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Unpairing…</source>
        <translation>Desvinculando…</translation>
    </message>
    <message>
        <source>Scan error: %1</source>
        <translation>Error de búsqueda: %1</translation>
    </message>
    <message>
        <source>Pair error: %1</source>
        <translation>Error de emparejamiento: %1</translation>
    </message>
    <message>
        <source>Unpair failed: %1</source>
        <translation>Error al desvincular: %1</translation>
    </message>
    <message>
        <source>The keyboard did not answer. Put it in pairing mode, bring it close to the Move and try again</source>
        <translation>El teclado no ha respondido. Ponlo en modo de emparejamiento, acércalo al Move e inténtalo de nuevo</translation>
    </message>
    <message>
        <source>The keyboard did not accept the code. Try again, and type the code exactly as shown</source>
        <translation>El teclado no ha aceptado el código. Inténtalo de nuevo y escribe el código exactamente como se muestra</translation>
    </message>
    <message>
        <source>The pairing was canceled. Put the keyboard in pairing mode and try again</source>
        <translation>Se ha cancelado el emparejamiento. Pon el teclado en modo de emparejamiento e inténtalo de nuevo</translation>
    </message>
    <message>
        <source>The keyboard rejected the pairing. Put it in pairing mode and try again</source>
        <translation>El teclado ha rechazado el emparejamiento. Ponlo en modo de emparejamiento e inténtalo de nuevo</translation>
    </message>
    <message>
        <source>The passkey was not typed in time. Try again, and press Enter after the last digit</source>
        <translation>El código no se ha escrito a tiempo. Inténtalo de nuevo y pulsa Intro después del último dígito</translation>
    </message>
    <message>
        <source>Bluetooth is switched off on the Move. Turn it on in the Move&apos;s settings and try again</source>
        <translation>El Bluetooth está desactivado en el Move. Actívalo en los ajustes del Move e inténtalo de nuevo</translation>
    </message>
    <message>
        <source>The Move&apos;s Bluetooth is not available. Restart the Move and try again</source>
        <translation>El Bluetooth del Move no está disponible. Reinicia el Move e inténtalo de nuevo</translation>
    </message>
    <message>
        <source>The Move is busy pairing another device. Wait a moment and try again</source>
        <translation>El Move está emparejando otro dispositivo. Espera un momento e inténtalo de nuevo</translation>
    </message>
    <message>
        <source>The keyboard is no longer found. Put it in pairing mode, bring it close and scan again</source>
        <translation>Ya no se encuentra el teclado. Ponlo en modo de emparejamiento, acércalo y vuelve a buscar</translation>
    </message>
    <message>
        <source>Pairing timed out after %1s</source>
        <translation>El emparejamiento ha superado el tiempo límite tras %1 s</translation>
    </message>
    <message>
        <source>Pairing timed out waiting for the passkey to be confirmed</source>
        <translation>Se agotó el tiempo de emparejamiento: no se confirmó el código</translation>
    </message>
    <message>
        <source>Pairing timed out waiting for a PIN</source>
        <translation>Se agotó el tiempo de emparejamiento: no se introdujo ningún PIN</translation>
    </message>
    <message>
        <source>Pairing failed (%1). Put the keyboard in pairing mode and try again</source>
        <translation>Error de emparejamiento (%1). Pon el teclado en modo de emparejamiento e inténtalo de nuevo</translation>
    </message>
    <message>
        <source>Pairing succeeded but device is not connected</source>
        <translation>Emparejamiento correcto, pero el dispositivo no está conectado</translation>
    </message>
    <message>
        <source>Trust failed: %1</source>
        <translation>Error al confiar: %1</translation>
    </message>
    <message>
        <source>Connect failed: %1</source>
        <translation>Error al conectar: %1</translation>
    </message>
    <message>
        <source>Command timed out after %1s: %2</source>
        <translation>Orden interrumpida tras %1 s: %2</translation>
    </message>
    <message>
        <source>Enabling…</source>
        <translation>Activando…</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Disabling…</source>
        <translation>Desactivando…</translation>
    </message>
    <message>
        <source>Restoring the original keyboard table…</source>
        <translation>Restaurando la tabla original del teclado…</translation>
    </message>
    <message>
        <source>Removing the service…</source>
        <translation>Eliminando el servicio…</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Failed to start service: %1</source>
        <translation>No se pudo iniciar el servicio: %1</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>Switching to %1; the screen restarts…</source>
        <translation>Cambiando a %1; la pantalla se reinicia…</translation>
    </message>
    <message>
        <source>Reading the display library…</source>
        <translation>Leyendo la biblioteca de pantalla…</translation>
    </message>
    <message>
        <source>Keeping the original keyboard table…</source>
        <translation>Guardando la tabla original del teclado…</translation>
    </message>
    <message>
        <source>Patching for %1…</source>
        <translation>Adaptando para %1…</translation>
    </message>
    <message>
        <source>Restarting the display app…</source>
        <translation>Reiniciando la aplicación de pantalla…</translation>
    </message>
    <message>
        <source>Layout applied</source>
        <translation>Distribución aplicada</translation>
    </message>
    <message>
        <source>This firmware is not supported; nothing was changed.
Its display library (libepaper.so) has no keyboard table where KeyFerry expects one: %1.</source>
        <translation>Este firmware no es compatible; no se ha cambiado nada.
Su biblioteca de pantalla (libepaper.so) no tiene una tabla del teclado donde KeyFerry la espera: %1.</translation>
    </message>
    <message>
        <source>The display library is too short to hold its keyboard table (%1 bytes)</source>
        <translation>La biblioteca de pantalla es demasiado corta para contener su tabla del teclado (%1 bytes)</translation>
    </message>
    <message>
        <source>The Move&apos;s display library already holds a keyboard language (%1), and KeyFerry has no copy of this firmware&apos;s original library; nothing was changed.
Without that copy KeyFerry cannot tell which of the library&apos;s keys are the firmware&apos;s own.</source>
        <translation>La biblioteca de pantalla del Move ya contiene un idioma de teclado (%1) y KeyFerry no tiene ninguna copia de la biblioteca original de este firmware; no se ha cambiado nada.
Sin esa copia, KeyFerry no puede saber qué teclas de la biblioteca son las del firmware.</translation>
    </message>
    <message>
        <source>Could not read KeyFerry&apos;s record on the Move; nothing was changed (%1)</source>
        <translation>No se pudo leer el registro de KeyFerry en el Move; no se ha cambiado nada (%1)</translation>
    </message>
    <message>
        <source>Could not save KeyFerry&apos;s record on the Move; nothing was changed (%1)</source>
        <translation>No se pudo guardar el registro de KeyFerry en el Move; no se ha cambiado nada (%1)</translation>
    </message>
    <message>
        <source>The original display library is back, but KeyFerry&apos;s record on the Move could not be updated (%1)</source>
        <translation>La biblioteca de pantalla original ha vuelto, pero no se pudo actualizar el registro de KeyFerry en el Move (%1)</translation>
    </message>
    <message>
        <source>Could not read the library an earlier version of KeyFerry saved; nothing was changed (%1)</source>
        <translation>No se pudo leer la biblioteca que guardó una versión anterior de KeyFerry; no se ha cambiado nada (%1)</translation>
    </message>
    <message>
        <source>The library could not be written whole (%1); %2 was left as it was</source>
        <translation>No se pudo escribir la biblioteca completa (%1); %2 se quedó como estaba</translation>
    </message>
    <message>
        <source>Could not start the Move&apos;s interface again: %1</source>
        <translation>No se pudo volver a iniciar la interfaz del Move: %1</translation>
    </message>
    <message>
        <source>Could not make the Move&apos;s system partition writable: %1</source>
        <translation>No se pudo hacer escribible la partición del sistema del Move: %1</translation>
    </message>
    <message>
        <source>Could not make the Move&apos;s system partition writable (exit code %1)</source>
        <translation>No se pudo hacer escribible la partición del sistema del Move (código de salida %1)</translation>
    </message>
    <message>
        <source>Could not make the Move&apos;s system partition read-only again: %1</source>
        <translation>No se pudo volver a poner en solo lectura la partición del sistema del Move: %1</translation>
    </message>
    <message>
        <source>Could not make the Move&apos;s system partition read-only again (exit code %1)</source>
        <translation>No se pudo volver a poner en solo lectura la partición del sistema del Move (código de salida %1)</translation>
    </message>
    <message>
        <source>The task could not be started: %1</source>
        <translation>No se pudo iniciar la tarea: %1</translation>
    </message>
    <message>
        <source>The task ended without a result</source>
        <translation>La tarea terminó sin resultado</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>The request is not JSON</source>
        <translation>La solicitud no es JSON</translation>
    </message>
    <message>
        <source>The request is not a JSON object</source>
        <translation>La solicitud no es un objeto JSON</translation>
    </message>
    <message>
        <source>The request needs &apos;%1&apos;</source>
        <translation>La solicitud necesita &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The request needs &apos;languages&apos; as a list of names</source>
        <translation>La solicitud necesita &apos;languages&apos; como lista de nombres</translation>
    </message>
    <message>
        <source>The request could not be read</source>
        <translation>No se pudo leer la solicitud</translation>
    </message>
    <message>
        <source>Unknown request %1</source>
        <translation>Solicitud desconocida %1</translation>
    </message>
    <message>
        <source>Not a Bluetooth address</source>
        <translation>No es una dirección Bluetooth</translation>
    </message>
    <message>
        <source>A PIN is 1 to 16 digits</source>
        <translation>Un PIN tiene de 1 a 16 dígitos</translation>
    </message>
    <message>
        <source>Unknown layout</source>
        <translation>Distribución desconocida</translation>
    </message>
    <message>
        <source>No pairing is running</source>
        <translation>No hay ningún emparejamiento en curso</translation>
    </message>
    <message>
        <source>The pairing is not asking for that</source>
        <translation>El emparejamiento no está pidiendo eso</translation>
    </message>
    <message>
        <source>Busy: wait until the running task ends</source>
        <translation>Ocupado: espera a que termine la tarea en curso</translation>
    </message>
    <message>
        <source>Waiting for another keyboard language change on the Move to end…</source>
        <translation>Esperando a que termine otro cambio de idioma del teclado en el Move…</translation>
    </message>
    <message>
        <source>Another keyboard language change is under way on the Move; try again when it is done</source>
        <translation>Otro cambio de idioma del teclado está en curso en el Move; vuelve a intentarlo cuando termine</translation>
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
