<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>DeviceMessages</name>
    <message>
        <source>The Move did not answer in time</source>
        <translation>El Move no ha respondido a tiempo</translation>
    </message>
    <message>
        <source>The connection to the Move was lost.</source>
        <translation>Se ha perdido la conexión con el Move.</translation>
    </message>
    <message>
        <source>The tablet refused the password.</source>
        <translation>La tableta ha rechazado la contraseña.</translation>
    </message>
    <message>
        <source>No SSH key was accepted; enter the tablet&apos;s password.</source>
        <translation>No se ha aceptado ninguna clave SSH; introduce la contraseña de la tableta.</translation>
    </message>
    <message>
        <source>The tablet sent no host key.</source>
        <translation>La tableta no ha enviado ninguna clave de host.</translation>
    </message>
    <message>
        <source>Could not read the tablet&apos;s host key</source>
        <translation>No se ha podido leer la clave de host de la tableta</translation>
    </message>
    <message>
        <source>Could not create an SSH session</source>
        <translation>No se ha podido crear una sesión SSH</translation>
    </message>
    <message>
        <source>Could not create a channel.</source>
        <translation>No se ha podido crear un canal.</translation>
    </message>
    <message>
        <source>Could not watch the command&apos;s exit status.</source>
        <translation>No se ha podido seguir el estado de salida del comando.</translation>
    </message>
    <message>
        <source>The tablet stopped taking input on the terminal channel</source>
        <translation>La tableta ha dejado de aceptar entradas en el canal del terminal</translation>
    </message>
    <message>
        <source>The tablet did not open a terminal channel in time</source>
        <translation>La tableta no ha abierto un canal de terminal a tiempo</translation>
    </message>
    <message>
        <source>The tablet sent a malformed SFTP message</source>
        <translation>La tableta ha enviado un mensaje SFTP mal formado</translation>
    </message>
    <message>
        <source>The tablet&apos;s SFTP server did not answer as expected</source>
        <translation>El servidor SFTP de la tableta no ha respondido como se esperaba</translation>
    </message>
    <message>
        <source>The tablet closed the SFTP session</source>
        <translation>La tableta ha cerrado la sesión SFTP</translation>
    </message>
    <message>
        <source>The tablet answered an SFTP request that was never sent</source>
        <translation>La tableta ha respondido a una solicitud SFTP que nunca se envió</translation>
    </message>
    <message>
        <source>The tablet sent more SFTP data than was asked for</source>
        <translation>La tableta ha enviado más datos SFTP de los solicitados</translation>
    </message>
    <message>
        <source>Could not make the Move&apos;s system partition writable</source>
        <translation>No se ha podido hacer escribible la partición del sistema del Move</translation>
    </message>
    <message>
        <source>Could not make the Move&apos;s system partition read-only again</source>
        <translation>No se ha podido volver a poner en solo lectura la partición del sistema del Move</translation>
    </message>
    <message>
        <source>Pairing succeeded but device is not connected</source>
        <translation>Emparejamiento correcto, pero el dispositivo no está conectado</translation>
    </message>
    <message>
        <source>Could not save the keyboard on the Move</source>
        <translation>No se ha podido guardar el teclado en el Move</translation>
    </message>
    <message>
        <source>Could not install the reconnect script</source>
        <translation>No se ha podido instalar el script de reconexión</translation>
    </message>
    <message>
        <source>Could not send the service unit to the Move</source>
        <translation>No se ha podido enviar la unidad de servicio al Move</translation>
    </message>
    <message>
        <source>Could not install the service unit</source>
        <translation>No se ha podido instalar la unidad de servicio</translation>
    </message>
    <message>
        <source>Could not create the boot folder of the service</source>
        <translation>No se ha podido crear la carpeta de arranque del servicio</translation>
    </message>
    <message>
        <source>Could not enable the service for boot</source>
        <translation>No se ha podido activar el servicio al arrancar</translation>
    </message>
    <message>
        <source>Could not remove the service unit</source>
        <translation>No se ha podido eliminar la unidad de servicio</translation>
    </message>
    <message>
        <source>Could not disable the service for boot</source>
        <translation>No se ha podido desactivar el servicio al arrancar</translation>
    </message>
    <message>
        <source>Backing up original libepaper.so...</source>
        <translation>Haciendo copia de seguridad de la libepaper.so original...</translation>
    </message>
    <message>
        <source>Downloading library...</source>
        <translation>Descargando la biblioteca...</translation>
    </message>
    <message>
        <source>Restarting display app...</source>
        <translation>Reiniciando la app de pantalla...</translation>
    </message>
    <message>
        <source>Layout applied</source>
        <translation>Distribución aplicada</translation>
    </message>
    <message>
        <source>Could not start the Move&apos;s interface again</source>
        <translation>No se ha podido volver a iniciar la interfaz del Move</translation>
    </message>
    <message>
        <source>The new library could not be put in place; the Move keeps its previous one</source>
        <translation>No se ha podido colocar la nueva biblioteca; el Move conserva la anterior</translation>
    </message>
    <message>
        <source>The new library did not arrive whole on the Move; nothing was changed</source>
        <translation>La nueva biblioteca no ha llegado completa al Move; no se ha cambiado nada</translation>
    </message>
    <message>
        <source>Could not record the layout on the Move</source>
        <translation>No se ha podido registrar la distribución en el Move</translation>
    </message>
    <message>
        <source>Checking prerequisites...</source>
        <translation>Comprobando los requisitos...</translation>
    </message>
    <message>
        <source>Installing entware (package manager)...</source>
        <translation>Instalando Entware (gestor de paquetes)...</translation>
    </message>
    <message>
        <source>Installing Python 3...</source>
        <translation>Instalando Python 3...</translation>
    </message>
    <message>
        <source>Installing Vellum...</source>
        <translation>Instalando Vellum...</translation>
    </message>
    <message>
        <source>Installing XOVI...</source>
        <translation>Instalando XOVI...</translation>
    </message>
    <message>
        <source>Installing AppLoad...</source>
        <translation>Instalando AppLoad...</translation>
    </message>
    <message>
        <source>Python 3 install failed</source>
        <translation>Error al instalar Python 3</translation>
    </message>
    <message>
        <source>Vellum install failed</source>
        <translation>Error al instalar Vellum</translation>
    </message>
    <message>
        <source>XOVI install failed</source>
        <translation>Error al instalar XOVI</translation>
    </message>
    <message>
        <source>AppLoad install failed</source>
        <translation>Error al instalar AppLoad</translation>
    </message>
    <message>
        <source>Updating components for current firmware...</source>
        <translation>Actualizando los componentes para el firmware actual...</translation>
    </message>
    <message>
        <source>Restoring system modifications...</source>
        <translation>Restaurando las modificaciones del sistema...</translation>
    </message>
    <message>
        <source>Uploading app files...</source>
        <translation>Subiendo los archivos de la app...</translation>
    </message>
    <message>
        <source>Installing crash protection...</source>
        <translation>Instalando la protección contra fallos...</translation>
    </message>
    <message>
        <source>Setting up boot autostart...</source>
        <translation>Configurando el inicio automático al arrancar...</translation>
    </message>
    <message>
        <source>Rebuilding interface resources (~1-2 min; screen will flicker — please wait)...</source>
        <translation>Reconstruyendo los recursos de la interfaz (~1-2 min; la pantalla parpadeará; espera, por favor)...</translation>
    </message>
    <message>
        <source>Rebuilding interface resources (~1-2 min; screen will flicker — please wait) — retrying...</source>
        <translation>Reconstruyendo los recursos de la interfaz (~1-2 min; la pantalla parpadeará; espera, por favor): reintentando...</translation>
    </message>
    <message>
        <source>Activating KeyFerry...</source>
        <translation>Activando KeyFerry...</translation>
    </message>
    <message>
        <source>Install complete</source>
        <translation>Instalación completada</translation>
    </message>
    <message>
        <source>Removing app files...</source>
        <translation>Eliminando los archivos de la app...</translation>
    </message>
    <message>
        <source>Removing crash protection...</source>
        <translation>Eliminando la protección contra fallos...</translation>
    </message>
    <message>
        <source>Removing boot autostart...</source>
        <translation>Eliminando el inicio automático al arrancar...</translation>
    </message>
    <message>
        <source>Restarting Move interface...</source>
        <translation>Reiniciando la interfaz del Move...</translation>
    </message>
    <message>
        <source>Uninstall complete</source>
        <translation>Desinstalación completada</translation>
    </message>
    <message>
        <source>Could not prepare the app&apos;s files on the Move</source>
        <translation>No se han podido preparar los archivos de la app en el Move</translation>
    </message>
    <message>
        <source>The app&apos;s files did not arrive whole on the Move; the app there was left as it was</source>
        <translation>Los archivos de la app no han llegado completos al Move; la app que había se ha dejado como estaba</translation>
    </message>
    <message>
        <source>Could not put the app&apos;s files in place on the Move</source>
        <translation>No se han podido colocar los archivos de la app en el Move</translation>
    </message>
    <message>
        <source>Could not record the finished install on the Move</source>
        <translation>No se ha podido registrar la instalación completada en el Move</translation>
    </message>
    <message>
        <source>Could not make the autostart script executable</source>
        <translation>No se ha podido hacer ejecutable el script de inicio automático</translation>
    </message>
    <message>
        <source>Could not create the boot folder of the autostart</source>
        <translation>No se ha podido crear la carpeta de arranque del inicio automático</translation>
    </message>
    <message>
        <source>Could not enable the autostart for boot</source>
        <translation>No se ha podido activar el inicio automático al arrancar</translation>
    </message>
    <message>
        <source>Could not remove the app&apos;s files from the Move</source>
        <translation>No se han podido eliminar los archivos de la app del Move</translation>
    </message>
    <message>
        <source>Couldn&apos;t rebuild the interface resources — xochitl kept hanging during the rebuild. Stopped before activation so the device isn&apos;t left in a bad state; your Bluetooth keyboard service is unaffected. Please try the install again.</source>
        <translation>No se han podido reconstruir los recursos de la interfaz: xochitl se quedaba bloqueado durante la reconstrucción. Se ha detenido antes de la activación para no dejar el dispositivo en mal estado; el servicio del teclado Bluetooth no se ha visto afectado. Vuelve a intentar la instalación.</translation>
    </message>
    <message>
        <source>XOVI didn&apos;t activate after install, so KeyFerry may not appear in the menu. Try rebooting the Move and reinstalling.</source>
        <translation>XOVI no se ha activado tras la instalación, así que puede que KeyFerry no aparezca en el menú. Reinicia el Move y vuelve a instalar.</translation>
    </message>
    <message>
        <source>The app was removed, but the Move&apos;s interface still runs with XOVI loaded. Restart the Move to finish.</source>
        <translation>Se ha eliminado la app, pero la interfaz del Move sigue funcionando con XOVI cargado. Reinicia el Move para terminar.</translation>
    </message>
    <message>
        <source>Waiting for another keyboard language change on the Move to end...</source>
        <translation>Esperando a que termine otro cambio de idioma del teclado en el Move...</translation>
    </message>
    <message>
        <source>Could not start the safety guard on the Move; the next step was not taken</source>
        <translation>No se pudo iniciar la protección en el Move; el siguiente paso no se realizó</translation>
    </message>
    <message>
        <source>The Move&apos;s display library already holds a keyboard language (%1), and KeyFerry has no copy of this firmware&apos;s original library; nothing was changed.
Without that copy KeyFerry cannot tell which of the library&apos;s keys are the firmware&apos;s own.</source>
        <translation>La biblioteca de pantalla del Move ya contiene un idioma de teclado (%1) y KeyFerry no tiene una copia de la biblioteca original de este firmware; no se cambió nada.
Sin esa copia, KeyFerry no puede saber qué teclas de la biblioteca son las del firmware.</translation>
    </message>
    <message>
        <source>Could not read KeyFerry&apos;s record on the Move; nothing was changed</source>
        <translation>No se pudo leer el registro de KeyFerry en el Move; no se cambió nada</translation>
    </message>
    <message>
        <source>Could not save KeyFerry&apos;s record on the Move; nothing was changed</source>
        <translation>No se pudo guardar el registro de KeyFerry en el Move; no se cambió nada</translation>
    </message>
    <message>
        <source>The new library could not be put beside the old one; the Move keeps its previous one</source>
        <translation>La nueva biblioteca no se pudo colocar junto a la anterior; el Move conserva la que tenía</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>The Move did not finish a command within %1 seconds: %2</source>
        <translation>El Move no ha terminado un comando en %1 segundos: %2</translation>
    </message>
    <message>
        <source>Could not connect to the Move at %1.</source>
        <translation>No se ha podido conectar con el Move en %1.</translation>
    </message>
    <message>
        <source>The SSH session to the Move failed.</source>
        <translation>La sesión SSH con el Move ha fallado.</translation>
    </message>
    <message>
        <source>The Move&apos;s SSH key has changed since the last connection.
This is expected after a software update of the tablet. If you did not update it, someone may be intercepting the connection.
New key fingerprint: %1
To trust the new key, remove the old one for this address and connect again.</source>
        <translation>La clave SSH del Move ha cambiado desde la última conexión.
Esto es normal tras una actualización de software de la tableta. Si no la has actualizado, alguien podría estar interceptando la conexión.
Huella de la nueva clave: %1
Para confiar en la nueva clave, elimina la anterior para esta dirección y vuelve a conectarte.</translation>
    </message>
    <message>
        <source>The Move refused a request on its channel.</source>
        <translation>El Move ha rechazado una solicitud en su canal.</translation>
    </message>
    <message>
        <source>The Move closed a channel.</source>
        <translation>El Move ha cerrado un canal.</translation>
    </message>
    <message>
        <source>A channel to the Move failed.</source>
        <translation>Ha fallado un canal con el Move.</translation>
    </message>
    <message>
        <source>The Move closed the channel before its work could start.</source>
        <translation>El Move ha cerrado el canal antes de que su trabajo pudiera empezar.</translation>
    </message>
    <message>
        <source>The Move closed the channel before it said whether its work started.</source>
        <translation>El Move ha cerrado el canal antes de indicar si su trabajo había empezado.</translation>
    </message>
    <message>
        <source>The Move has no SFTP server</source>
        <translation>El Move no tiene servidor SFTP</translation>
    </message>
    <message>
        <source>The tablet sent an unexpected SFTP message for %1</source>
        <translation>La tableta ha enviado un mensaje SFTP inesperado para %1</translation>
    </message>
    <message>
        <source>The tablet&apos;s SFTP server refused %1</source>
        <translation>El servidor SFTP de la tableta ha rechazado %1</translation>
    </message>
    <message>
        <source>The tablet&apos;s SFTP server opened no file for %1</source>
        <translation>El servidor SFTP de la tableta no ha abierto ningún archivo para %1</translation>
    </message>
    <message>
        <source>The file changed while it was being read: %1</source>
        <translation>El archivo ha cambiado mientras se leía: %1</translation>
    </message>
    <message>
        <source>Could not write %1 on the Move</source>
        <translation>No se ha podido escribir %1 en el Move</translation>
    </message>
    <message>
        <source>The copy of %1 did not arrive whole on the Move</source>
        <translation>La copia de %1 no ha llegado completa al Move</translation>
    </message>
    <message>
        <source>Could not put %1 in place on the Move</source>
        <translation>No se ha podido colocar %1 en el Move</translation>
    </message>
    <message>
        <source>Writing %1 on the Move failed (exit %2)</source>
        <translation>Error al escribir %1 en el Move (código de salida %2)</translation>
    </message>
    <message>
        <source>Could not read %1 on the Move</source>
        <translation>No se ha podido leer %1 en el Move</translation>
    </message>
    <message>
        <source>The tablet stopped answering while %1 was being written</source>
        <translation>La tableta ha dejado de responder mientras se escribía %1</translation>
    </message>
    <message>
        <source>The tablet stopped answering while %1 was being read</source>
        <translation>La tableta ha dejado de responder mientras se leía %1</translation>
    </message>
    <message>
        <source>Could not create %1 on the Move</source>
        <translation>No se ha podido crear %1 en el Move</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>No se ha podido leer %1</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>No se ha podido escribir %1</translation>
    </message>
    <message>
        <source>The Move did not come back as expected: %2. It puts itself right within %1 seconds; then try again.</source>
        <translation>El Move no ha vuelto al estado esperado: %2. Se corregirá solo en un máximo de %1 segundos; después, inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Could not read the Move&apos;s free space for %1</source>
        <translation>No se ha podido leer el espacio libre del Move para %1</translation>
    </message>
    <message>
        <source>Not enough free space on the Move for %1: %2 KB needed, %3 KB free. Nothing was changed.</source>
        <translation>No hay suficiente espacio libre en el Move para %1: se necesitan %2 KB y hay %3 KB libres. No se ha cambiado nada.</translation>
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
        <source>The Move did not forget the keyboard (%1); it stays paired. Try again</source>
        <translation>El Move no ha olvidado el teclado (%1); sigue emparejado. Inténtalo de nuevo</translation>
    </message>
    <message>
        <source>Pairing failed (%1). Put the keyboard in pairing mode and try again</source>
        <translation>Error de emparejamiento (%1). Pon el teclado en modo de emparejamiento e inténtalo de nuevo</translation>
    </message>
    <message>
        <source>Pairing the keyboard failed</source>
        <translation>Error al emparejar el teclado</translation>
    </message>
    <message>
        <source>The Move could not trust the keyboard</source>
        <translation>El Move no ha podido marcar el teclado como de confianza</translation>
    </message>
    <message>
        <source>The Move could not connect to the keyboard</source>
        <translation>El Move no ha podido conectarse al teclado</translation>
    </message>
    <message>
        <source>The reconnect service did not start</source>
        <translation>El servicio de reconexión no se ha iniciado</translation>
    </message>
    <message>
        <source>Unknown keyboard language: %1</source>
        <translation>Idioma del teclado desconocido: %1</translation>
    </message>
    <message>
        <source>The display library is too short to hold its keyboard table (%1 bytes)</source>
        <translation>La biblioteca de pantalla es demasiado corta para contener su tabla de teclado (%1 bytes)</translation>
    </message>
    <message>
        <source>This firmware is not supported; nothing was changed.
Its display library (libepaper.so) has no keyboard table where KeyFerry expects one</source>
        <translation>Este firmware no es compatible; no se ha cambiado nada.
Su biblioteca de pantalla (libepaper.so) no tiene una tabla de teclado donde KeyFerry la espera</translation>
    </message>
    <message>
        <source>The original display library is back, but KeyFerry&apos;s record on the Move could not be updated</source>
        <translation>Se ha restaurado la biblioteca de pantalla original, pero no se ha podido actualizar el registro de KeyFerry en el Move</translation>
    </message>
    <message>
        <source>Could not forget the layout on the Move</source>
        <translation>No se ha podido olvidar la distribución en el Move</translation>
    </message>
    <message>
        <source>The keyboard language is being changed on the Move itself; try again when it is done.</source>
        <translation>Se está cambiando el idioma del teclado en el propio Move; inténtalo de nuevo cuando termine.</translation>
    </message>
    <message>
        <source>Could not take the Move&apos;s language lock</source>
        <translation>No se ha podido obtener el bloqueo de idioma del Move</translation>
    </message>
    <message>
        <source>The Native App&apos;s file %1 is missing from this copy of KeyFerry; install KeyFerry again.</source>
        <translation>Falta el archivo %1 de la app nativa en esta copia de KeyFerry; vuelve a instalar KeyFerry.</translation>
    </message>
    <message>
        <source>entware install failed</source>
        <translation>Error al instalar entware</translation>
    </message>
    <message>
        <source>XOVI/AppLoad don&apos;t support firmware %1 yet, so the on-device app can&apos;t be installed safely right now. Your Bluetooth keyboard still works — try the native app again once XOVI adds %1 support.</source>
        <translation>XOVI/AppLoad aún no son compatibles con el firmware %1, así que ahora mismo no se puede instalar de forma segura la app en el dispositivo. Tu teclado Bluetooth sigue funcionando; vuelve a probar la app nativa cuando XOVI sea compatible con %1.</translation>
    </message>
    <message>
        <source>Refusing to write %1 with &apos;%2&apos; in the Move&apos;s system partition</source>
        <translation>Se rechaza escribir %1 con &apos;%2&apos; en la partición del sistema del Move</translation>
    </message>
    <message>
        <source>Could not prepare %1</source>
        <translation>No se ha podido preparar %1</translation>
    </message>
    <message>
        <source>Could not install %1 on the Move</source>
        <translation>No se ha podido instalar %1 en el Move</translation>
    </message>
    <message>
        <source>Could not remove %1</source>
        <translation>No se ha podido eliminar %1</translation>
    </message>
    <message>
        <source>The app was removed, but the Move&apos;s interface did not start again. It starts by itself within %1 seconds.</source>
        <translation>Se ha eliminado la app, pero la interfaz del Move no se ha vuelto a iniciar. Se iniciará sola en un máximo de %1 segundos.</translation>
    </message>
    <message>
        <source>Another task is still running on the Move; try again when it is done.</source>
        <translation>Otra tarea sigue en curso en el Move; inténtalo de nuevo cuando termine.</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Algo ha salido mal</translation>
    </message>
    <message>
        <source>Patching for %1...</source>
        <translation>Adaptando para %1...</translation>
    </message>
    <message>
        <source>Note: couldn&apos;t confirm %1 compatibility; the rebuild step verifies it.</source>
        <translation>Nota: no se ha podido confirmar la compatibilidad con %1; el paso de reconstrucción la comprueba.</translation>
    </message>
    <message>
        <source>its interface is not running</source>
        <translation>su interfaz no se está ejecutando</translation>
    </message>
    <message>
        <source>its system partition is still writable</source>
        <translation>su partición del sistema sigue siendo escribible</translation>
    </message>
    <message>
        <source>%1 is not the file that was written</source>
        <translation>%1 no es el archivo que se escribió</translation>
    </message>
    <message>
        <source>The Native App&apos;s files are missing from this copy of KeyFerry (%1); install KeyFerry again.</source>
        <translation>Faltan los archivos de la app nativa en esta copia de KeyFerry (%1); vuelve a instalar KeyFerry.</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>No se ha podido crear la carpeta %1</translation>
    </message>
    <message>
        <source>Could not move the unreadable settings file %1 aside</source>
        <translation>No se ha podido apartar el archivo de ajustes ilegible %1</translation>
    </message>
    <message>
        <source>its interface still runs the previous display library</source>
        <translation>su interfaz aún usa la biblioteca de pantalla anterior</translation>
    </message>
</context>
<context>
    <name>Languages</name>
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
    <name>QObject</name>
    <message>
        <source>Working</source>
        <translation>En curso</translation>
    </message>
</context>
<context>
    <name>keyferry::AppOperation</name>
    <message>
        <source>Busy: installing the Native App…</source>
        <translation>Ocupado: instalando la app nativa…</translation>
    </message>
    <message>
        <source>Busy: removing the Native App…</source>
        <translation>Ocupado: eliminando la app nativa…</translation>
    </message>
</context>
<context>
    <name>keyferry::Card</name>
    <message>
        <source>Copy details</source>
        <translation>Copiar detalles</translation>
    </message>
    <message>
        <source>Copies a report of this error for a bug report</source>
        <translation>Copia un informe de este error para notificar un fallo</translation>
    </message>
    <message>
        <source>%1 status</source>
        <translation>Estado: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>KeyFerry version: %1</source>
        <translation>Versión de KeyFerry: %1</translation>
    </message>
    <message>
        <source>Move firmware: %1</source>
        <translation>Firmware del Move: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Last lines of the log:</source>
        <translation>Últimas líneas del registro:</translation>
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
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>SSH Password</source>
        <translation>Contraseña SSH</translation>
    </message>
    <message>
        <source>Settings → Help → About → Copyrights and licenses</source>
        <translation>Settings → Help → About → Copyrights and licenses</translation>
    </message>
    <message>
        <source>Connect to Device</source>
        <translation>Conectar al dispositivo</translation>
    </message>
    <message>
        <source>Enter IP address</source>
        <translation>Introduce la dirección IP</translation>
    </message>
    <message>
        <source>Still working on the Move; connect again when it is done.</source>
        <translation>El Move todavía está ocupado; vuelve a conectar cuando termine.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Trust the Move&apos;s new key?</source>
        <translation>¿Confiar en la nueva clave del Move?</translation>
    </message>
    <message>
        <source>The Move at %1 presented a different SSH key than before.

This is expected after a software update of the Move. If you have not updated it, someone may be intercepting the connection.

New key fingerprint:
%2

Trust the new key and connect?</source>
        <translation>El Move en %1 ha presentado una clave SSH distinta de la anterior.

Esto es normal tras una actualización de software del Move. Si no lo has actualizado, alguien podría estar interceptando la conexión.

Huella de la nueva clave:
%2

¿Confiar en la nueva clave y conectar?</translation>
    </message>
    <message>
        <source>Forget this Move&apos;s SSH key</source>
        <translation>Olvidar la clave SSH de este Move</translation>
    </message>
    <message>
        <source>The Move does not answer; waiting for it...</source>
        <translation>El Move no responde; esperando...</translation>
    </message>
    <message>
        <source>Forget the Move&apos;s SSH key?</source>
        <translation>¿Olvidar la clave SSH del Move?</translation>
    </message>
    <message>
        <source>KeyFerry will forget the SSH key it saved for the Move at %1. The next connection trusts the key the Move presents then.

Do this only when the Move was reset or replaced.

Forget the key?</source>
        <translation>KeyFerry olvidará la clave SSH que guardó para el Move en %1. La próxima conexión confiará en la clave que presente entonces el Move.

Hazlo solo si el Move se ha restablecido o sustituido.

¿Olvidar la clave?</translation>
    </message>
    <message>
        <source>The SSH key of %1 was forgotten</source>
        <translation>Se ha olvidado la clave SSH de %1</translation>
    </message>
    <message>
        <source>No SSH key was saved for %1</source>
        <translation>No había ninguna clave SSH guardada para %1</translation>
    </message>
    <message>
        <source>Could not forget the key: %1</source>
        <translation>No se ha podido olvidar la clave: %1</translation>
    </message>
</context>
<context>
    <name>keyferry::FinishLibraryChangeOperation</name>
    <message>
        <source>Busy: restarting the Move&apos;s interface…</source>
        <translation>Ocupado: reiniciando la interfaz del Move…</translation>
    </message>
</context>
<context>
    <name>keyferry::KeyboardCard</name>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>After pairing, your keyboard will stay connected even after closing this app.</source>
        <translation>Tras el emparejamiento, el teclado seguirá conectado aunque cierres esta aplicación.</translation>
    </message>
    <message>
        <source>Changing language will reboot your Move to take effect.</source>
        <translation>Cambiar el idioma reiniciará tu Move para aplicarlo.</translation>
    </message>
    <message>
        <source>Change Keyboard</source>
        <translation>Cambiar de teclado</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Desvincular</translation>
    </message>
    <message>
        <source>← Back to saved keyboard</source>
        <translation>← Volver al teclado guardado</translation>
    </message>
    <message>
        <source>Put your keyboard in pairing mode. If it&apos;s connected to another device, remove it there first.</source>
        <translation>Pon el teclado en modo de emparejamiento. Si está conectado a otro dispositivo, elimínalo primero allí.</translation>
    </message>
    <message>
        <source>Scan for Keyboards</source>
        <translation>Buscar teclados</translation>
    </message>
    <message>
        <source>Devices found</source>
        <translation>Dispositivos encontrados</translation>
    </message>
    <message>
        <source>Pair Selected</source>
        <translation>Emparejar seleccionado</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Paired but not connected</source>
        <translation>Emparejado pero no conectado</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Connect to device first.</source>
        <translation>Conéctate primero al dispositivo.</translation>
    </message>
    <message>
        <source>Scan error: %1</source>
        <translation>Error de búsqueda: %1</translation>
    </message>
    <message>
        <source>Scanning for %1 seconds...</source>
        <translation>Buscando durante %1 segundos...</translation>
    </message>
    <message>
        <source>No devices found. Try again.</source>
        <translation>No se han encontrado dispositivos. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Unnamed device  (%1)</source>
        <translation>Dispositivo sin nombre  (%1)</translation>
    </message>
    <message>
        <source>  – not a keyboard</source>
        <translation>  – no es un teclado</translation>
    </message>
    <message>
        <source>Select a device first.</source>
        <translation>Selecciona primero un dispositivo.</translation>
    </message>
    <message>
        <source>Pairing with %1...</source>
        <translation>Emparejando con %1...</translation>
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
        <source>Unpairing...</source>
        <translation>Desvinculando...</translation>
    </message>
    <message numerus="yes">
        <source>Found %n device(s). Select yours:</source>
        <translation>
            <numerusform>Se ha encontrado %n dispositivo. Selecciona el tuyo:</numerusform>
            <numerusform>Se han encontrado %n dispositivos. Selecciona el tuyo:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · battery %2%</source>
        <translation>%1 · batería %2 %</translation>
    </message>
    <message>
        <source>This device is not a keyboard: it is a mouse.</source>
        <translation>Este dispositivo no es un teclado: es un ratón.</translation>
    </message>
    <message>
        <source>This device is not a keyboard: it is a game controller.</source>
        <translation>Este dispositivo no es un teclado: es un mando de juegos.</translation>
    </message>
    <message>
        <source>This device is not a keyboard: it is a drawing tablet.</source>
        <translation>Este dispositivo no es un teclado: es una tableta gráfica.</translation>
    </message>
    <message>
        <source>This device is not a keyboard: it is an audio device.</source>
        <translation>Este dispositivo no es un teclado: es un dispositivo de audio.</translation>
    </message>
    <message>
        <source>This device is not a keyboard: it is a phone.</source>
        <translation>Este dispositivo no es un teclado: es un teléfono.</translation>
    </message>
    <message>
        <source>This device is not a keyboard: it is a computer.</source>
        <translation>Este dispositivo no es un teclado: es un ordenador.</translation>
    </message>
    <message>
        <source>This device is not a keyboard.</source>
        <translation>Este dispositivo no es un teclado.</translation>
    </message>
    <message>
        <source>Not read from the Move</source>
        <translation>No leído del Move</translation>
    </message>
    <message>
        <source>Connected. The previous keyboard could not be removed and may still connect to the Move.</source>
        <translation>Conectado. No se ha podido quitar el teclado anterior, que aún puede conectarse al Move.</translation>
    </message>
</context>
<context>
    <name>keyferry::LanguageRow</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Saved (apply on next connect)</source>
        <translation>Guardado (se aplicará en la próxima conexión)</translation>
    </message>
    <message>
        <source>Not active on the Move</source>
        <translation>No activo en el Move</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Aplicado</translation>
    </message>
    <message>
        <source>Applying...</source>
        <translation>Aplicando...</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Not finished on the Move: it still types the previous language</source>
        <translation>No terminado en el Move: todavía escribe en el idioma anterior</translation>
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
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>%1 (dead key)</source>
        <translation>%1 (tecla muerta)</translation>
    </message>
    <message>
        <source>the extra key beside the left Shift</source>
        <translation>la tecla adicional junto a la Mayús izquierda</translation>
    </message>
    <message>
        <source>the %1 key</source>
        <translation>la tecla %1</translation>
    </message>
    <message>
        <source>%1 types %2, with Shift %3</source>
        <translation>%1 escribe %2, con Mayús %3</translation>
    </message>
    <message>
        <source>Keyboard picture: %1</source>
        <translation>Imagen del teclado: %1</translation>
    </message>
    <message>
        <source>%1: every key types what a US English keyboard shows.</source>
        <translation>%1: cada tecla escribe lo que muestra un teclado de inglés (EE. UU.).</translation>
    </message>
    <message>
        <source>%1: one key differs from US English: %2.</source>
        <translation>%1: una tecla es distinta del inglés (EE. UU.): %2.</translation>
    </message>
    <message>
        <source>%1: %2 keys differ from US English: %3.</source>
        <translation>%1: %2 teclas son distintas del inglés (EE. UU.): %3.</translation>
    </message>
    <message>
        <source>This layout puts no character on the extra key beside the left Shift.</source>
        <translation>Esta distribución no asigna ningún carácter a la tecla adicional junto a la Mayús izquierda.</translation>
    </message>
</context>
<context>
    <name>keyferry::MainScreen</name>
    <message>
        <source>Your settings file could not be read and was moved to %1</source>
        <translation>No se ha podido leer tu archivo de ajustes y se ha movido a %1</translation>
    </message>
</context>
<context>
    <name>keyferry::MainWindow</name>
    <message>
        <source>Quit KeyFerry?</source>
        <translation>¿Salir de KeyFerry?</translation>
    </message>
    <message>
        <source>KeyFerry is still working on your Move. If you quit now, the Move&apos;s screen may stay off until you restart it.

Quit anyway?</source>
        <translation>KeyFerry todavía está trabajando en tu Move. Si sales ahora, la pantalla del Move podría quedarse apagada hasta que lo reinicies.

¿Salir de todos modos?</translation>
    </message>
</context>
<context>
    <name>keyferry::NativeAppCard</name>
    <message>
        <source>Native App (Experimental)</source>
        <translation>App nativa (experimental)</translation>
    </message>
    <message>
        <source>Install KeyFerry on your Move so you can toggle Bluetooth, pair/unpair keyboards, and change language directly on the device — no computer needed.</source>
        <translation>Instala KeyFerry en tu Move para activar o desactivar el Bluetooth, emparejar o desvincular teclados y cambiar el idioma directamente en el dispositivo, sin necesidad de ordenador.</translation>
    </message>
    <message>
        <source>⚠ The Native App can be buggy and isn&apos;t recommended for general use. Install it only if you need to manage keyboards on the Move without your computer.</source>
        <translation>⚠ La app nativa puede tener fallos y no se recomienda para un uso general. Instálala solo si necesitas gestionar teclados en el Move sin el ordenador.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
    </message>
    <message>
        <source>Install on Move</source>
        <translation>Instalar en el Move</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalada</translation>
    </message>
    <message>
        <source>Connect to device first.</source>
        <translation>Conéctate primero al dispositivo.</translation>
    </message>
    <message>
        <source>Uninstall Native App</source>
        <translation>Desinstalar la app nativa</translation>
    </message>
    <message>
        <source>This will remove KeyFerry from your Move and briefly restart the interface. Continue?</source>
        <translation>Esto eliminará KeyFerry de tu Move y reiniciará brevemente la interfaz. ¿Continuar?</translation>
    </message>
    <message>
        <source>Install Native App</source>
        <translation>Instalar la app nativa</translation>
    </message>
    <message>
        <source>This installs KeyFerry on your Move and takes up to ~2 minutes.

During setup the Move&apos;s screen will go blank and flicker once or twice — that&apos;s normal, not a crash. Please wait until this says &quot;Installed&quot; and don&apos;t close the app or unplug the Move.

Continue?</source>
        <translation>Esto instala KeyFerry en tu Move y tarda hasta unos 2 minutos.

Durante la instalación, la pantalla del Move se quedará en blanco y parpadeará una o dos veces; es normal, no es un fallo. Espera hasta que aquí aparezca «Instalada» y no cierres la aplicación ni desconectes el Move.

¿Continuar?</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Iniciando...</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Not read from the Move</source>
        <translation>No leído del Move</translation>
    </message>
    <message>
        <source>Only partly installed: repair or remove it</source>
        <translation>Instalada solo en parte: repárala o quítala</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparar</translation>
    </message>
</context>
<context>
    <name>keyferry::PairOperation</name>
    <message>
        <source>Busy: pairing a keyboard…</source>
        <translation>Ocupado: emparejando un teclado…</translation>
    </message>
</context>
<context>
    <name>keyferry::PasskeyDialog</name>
    <message>
        <source>Bluetooth Passkey</source>
        <translation>Código Bluetooth</translation>
    </message>
    <message>
        <source>Passkey required</source>
        <translation>Se necesita un código</translation>
    </message>
    <message>
        <source>Type this code on your keyboard, then press Enter.</source>
        <translation>Escribe este código en el teclado y pulsa Intro.</translation>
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
        <source>Waiting for the passkey</source>
        <translation>Esperando el código</translation>
    </message>
    <message>
        <source>Waiting for the keyboard to ask for a passkey.</source>
        <translation>Esperando a que el teclado pida un código.</translation>
    </message>
    <message>
        <source>Passkey %1</source>
        <translation>Código %1</translation>
    </message>
    <message>
        <source>Type %1 on the keyboard, then press Enter.</source>
        <translation>Escriba %1 en el teclado y pulse Intro.</translation>
    </message>
</context>
<context>
    <name>keyferry::ProbeNotice</name>
    <message>
        <source>Read Again</source>
        <translation>Volver a leer</translation>
    </message>
    <message>
        <source>the Bluetooth service</source>
        <translation>el servicio Bluetooth</translation>
    </message>
    <message>
        <source>the keyboard</source>
        <translation>el teclado</translation>
    </message>
    <message>
        <source>the keyboard language</source>
        <translation>el idioma del teclado</translation>
    </message>
    <message>
        <source>the Native App</source>
        <translation>la app nativa</translation>
    </message>
    <message>
        <source>The Move did not answer in time, so this was not read: %1. What the window shows of it may be out of date.</source>
        <translation>El Move no respondió a tiempo, así que no se ha leído: %1. Lo que la ventana muestra de ello puede estar desactualizado.</translation>
    </message>
</context>
<context>
    <name>keyferry::ProbeOperation</name>
    <message>
        <source>Busy: reading the Move&apos;s state…</source>
        <translation>Ocupado: leyendo el estado del Move…</translation>
    </message>
</context>
<context>
    <name>keyferry::SavedSettings</name>
    <message>
        <source>Settings could not be saved: %1</source>
        <translation>No se han podido guardar los ajustes: %1</translation>
    </message>
</context>
<context>
    <name>keyferry::ScanOperation</name>
    <message>
        <source>Busy: scanning for keyboards…</source>
        <translation>Ocupado: buscando teclados…</translation>
    </message>
</context>
<context>
    <name>keyferry::ServiceCard</name>
    <message>
        <source>Bluetooth Service</source>
        <translation>Servicio Bluetooth</translation>
    </message>
    <message>
        <source>Enables your Move to remember and reconnect to a Bluetooth keyboard.</source>
        <translation>Permite que tu Move recuerde un teclado Bluetooth y vuelva a conectarse a él.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Connect to verify</source>
        <translation>Conéctate para comprobarlo</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Bluetooth Service was disabled</source>
        <translation>Se ha desactivado el servicio Bluetooth</translation>
    </message>
    <message>
        <source>Connect to device first.</source>
        <translation>Conéctate primero al dispositivo.</translation>
    </message>
    <message>
        <source>Disable Bluetooth Service</source>
        <translation>Desactivar el servicio Bluetooth</translation>
    </message>
    <message>
        <source>The Native App on your Move depends on the Bluetooth Service. Disabling will also remove the Native App.

Continue?</source>
        <translation>La app nativa de tu Move depende del servicio Bluetooth. Al desactivarlo también se eliminará la app nativa.

¿Continuar?</translation>
    </message>
    <message>
        <source>Disabling...</source>
        <translation>Desactivando...</translation>
    </message>
    <message>
        <source>Enabling...</source>
        <translation>Activando...</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Not read from the Move</source>
        <translation>No leído del Move</translation>
    </message>
</context>
<context>
    <name>keyferry::ServiceOperation</name>
    <message>
        <source>Busy: turning the Bluetooth service on…</source>
        <translation>Ocupado: activando el servicio Bluetooth…</translation>
    </message>
    <message>
        <source>Busy: turning the Bluetooth service off…</source>
        <translation>Ocupado: desactivando el servicio Bluetooth…</translation>
    </message>
</context>
<context>
    <name>keyferry::SetUpAgainOperation</name>
    <message>
        <source>Busy: setting up again after the update…</source>
        <translation>Ocupado: configurando de nuevo tras la actualización…</translation>
    </message>
</context>
<context>
    <name>keyferry::SwitchLayoutOperation</name>
    <message>
        <source>Busy: switching the keyboard language…</source>
        <translation>Ocupado: cambiando el idioma del teclado…</translation>
    </message>
</context>
<context>
    <name>keyferry::UnpairOperation</name>
    <message>
        <source>Busy: unpairing the keyboard…</source>
        <translation>Ocupado: desvinculando el teclado…</translation>
    </message>
</context>
<context>
    <name>keyferry::UpdateNotice</name>
    <message>
        <source>Set Up Again</source>
        <translation>Volver a configurar</translation>
    </message>
    <message>
        <source>the %1 layout</source>
        <translation>la distribución «%1»</translation>
    </message>
    <message>
        <source>the keyboard service and %1 were removed by the update.</source>
        <translation>la actualización ha eliminado el servicio del teclado y %1.</translation>
    </message>
    <message>
        <source>the keyboard service was removed by the update.</source>
        <translation>la actualización ha eliminado el servicio del teclado.</translation>
    </message>
    <message>
        <source>%1 was removed by the update.</source>
        <translation>la actualización ha eliminado %1.</translation>
    </message>
    <message>
        <source>The Move was updated to %1; %2</source>
        <translation>El Move se ha actualizado a %1; %2</translation>
    </message>
    <message>
        <source>Could not set up again: %1</source>
        <translation>No se ha podido volver a configurar: %1</translation>
    </message>
    <message>
        <source>Setting up again...</source>
        <translation>Volviendo a configurar...</translation>
    </message>
</context>
</TS>
