<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>DeviceMessages</name>
    <message>
        <source>The Move did not answer in time</source>
        <translation>Le Move n&apos;a pas répondu à temps</translation>
    </message>
    <message>
        <source>The connection to the Move was lost.</source>
        <translation>La connexion au Move a été perdue.</translation>
    </message>
    <message>
        <source>The tablet refused the password.</source>
        <translation>La tablette a refusé le mot de passe.</translation>
    </message>
    <message>
        <source>No SSH key was accepted; enter the tablet&apos;s password.</source>
        <translation>Aucune clé SSH n&apos;a été acceptée ; saisissez le mot de passe de la tablette.</translation>
    </message>
    <message>
        <source>The tablet sent no host key.</source>
        <translation>La tablette n&apos;a envoyé aucune clé d&apos;hôte.</translation>
    </message>
    <message>
        <source>Could not read the tablet&apos;s host key</source>
        <translation>Impossible de lire la clé d&apos;hôte de la tablette</translation>
    </message>
    <message>
        <source>Could not create an SSH session</source>
        <translation>Impossible de créer une session SSH</translation>
    </message>
    <message>
        <source>Could not create a channel.</source>
        <translation>Impossible de créer un canal.</translation>
    </message>
    <message>
        <source>Could not watch the command&apos;s exit status.</source>
        <translation>Impossible de suivre le code de sortie de la commande.</translation>
    </message>
    <message>
        <source>The tablet stopped taking input on the terminal channel</source>
        <translation>La tablette n&apos;accepte plus de saisie sur le canal du terminal</translation>
    </message>
    <message>
        <source>The tablet did not open a terminal channel in time</source>
        <translation>La tablette n&apos;a pas ouvert de canal de terminal à temps</translation>
    </message>
    <message>
        <source>The tablet sent a malformed SFTP message</source>
        <translation>La tablette a envoyé un message SFTP mal formé</translation>
    </message>
    <message>
        <source>The tablet&apos;s SFTP server did not answer as expected</source>
        <translation>Le serveur SFTP de la tablette n&apos;a pas répondu comme prévu</translation>
    </message>
    <message>
        <source>The tablet closed the SFTP session</source>
        <translation>La tablette a fermé la session SFTP</translation>
    </message>
    <message>
        <source>The tablet answered an SFTP request that was never sent</source>
        <translation>La tablette a répondu à une requête SFTP jamais envoyée</translation>
    </message>
    <message>
        <source>The tablet sent more SFTP data than was asked for</source>
        <translation>La tablette a envoyé plus de données SFTP que demandé</translation>
    </message>
    <message>
        <source>Could not make the Move&apos;s system partition writable</source>
        <translation>Impossible de rendre la partition système du Move accessible en écriture</translation>
    </message>
    <message>
        <source>Could not make the Move&apos;s system partition read-only again</source>
        <translation>Impossible de remettre la partition système du Move en lecture seule</translation>
    </message>
    <message>
        <source>Pairing succeeded but device is not connected</source>
        <translation>Association réussie, mais l&apos;appareil n&apos;est pas connecté</translation>
    </message>
    <message>
        <source>Could not save the keyboard on the Move</source>
        <translation>Impossible d&apos;enregistrer le clavier sur le Move</translation>
    </message>
    <message>
        <source>Could not install the reconnect script</source>
        <translation>Impossible d&apos;installer le script de reconnexion</translation>
    </message>
    <message>
        <source>Could not send the service unit to the Move</source>
        <translation>Impossible d&apos;envoyer l&apos;unité de service au Move</translation>
    </message>
    <message>
        <source>Could not install the service unit</source>
        <translation>Impossible d&apos;installer l&apos;unité de service</translation>
    </message>
    <message>
        <source>Could not create the boot folder of the service</source>
        <translation>Impossible de créer le dossier de démarrage du service</translation>
    </message>
    <message>
        <source>Could not enable the service for boot</source>
        <translation>Impossible d&apos;activer le service au démarrage</translation>
    </message>
    <message>
        <source>Could not remove the service unit</source>
        <translation>Impossible de supprimer l&apos;unité de service</translation>
    </message>
    <message>
        <source>Could not disable the service for boot</source>
        <translation>Impossible de désactiver le service au démarrage</translation>
    </message>
    <message>
        <source>Backing up original libepaper.so...</source>
        <translation>Sauvegarde de la libepaper.so d&apos;origine...</translation>
    </message>
    <message>
        <source>Downloading library...</source>
        <translation>Téléchargement de la bibliothèque...</translation>
    </message>
    <message>
        <source>Restarting display app...</source>
        <translation>Redémarrage de l&apos;application d&apos;affichage...</translation>
    </message>
    <message>
        <source>Layout applied</source>
        <translation>Disposition appliquée</translation>
    </message>
    <message>
        <source>Could not start the Move&apos;s interface again</source>
        <translation>Impossible de redémarrer l&apos;interface du Move</translation>
    </message>
    <message>
        <source>The new library could not be put in place; the Move keeps its previous one</source>
        <translation>La nouvelle bibliothèque n&apos;a pas pu être mise en place ; le Move conserve la précédente</translation>
    </message>
    <message>
        <source>The new library did not arrive whole on the Move; nothing was changed</source>
        <translation>La nouvelle bibliothèque n&apos;est pas arrivée entière sur le Move ; rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>Could not record the layout on the Move</source>
        <translation>Impossible d&apos;enregistrer la disposition sur le Move</translation>
    </message>
    <message>
        <source>Checking prerequisites...</source>
        <translation>Vérification des prérequis...</translation>
    </message>
    <message>
        <source>Installing entware (package manager)...</source>
        <translation>Installation d&apos;Entware (gestionnaire de paquets)...</translation>
    </message>
    <message>
        <source>Installing Python 3...</source>
        <translation>Installation de Python 3...</translation>
    </message>
    <message>
        <source>Installing Vellum...</source>
        <translation>Installation de Vellum...</translation>
    </message>
    <message>
        <source>Installing XOVI...</source>
        <translation>Installation de XOVI...</translation>
    </message>
    <message>
        <source>Installing AppLoad...</source>
        <translation>Installation d&apos;AppLoad...</translation>
    </message>
    <message>
        <source>Python 3 install failed</source>
        <translation>Échec de l&apos;installation de Python 3</translation>
    </message>
    <message>
        <source>Vellum install failed</source>
        <translation>Échec de l&apos;installation de Vellum</translation>
    </message>
    <message>
        <source>XOVI install failed</source>
        <translation>Échec de l&apos;installation de XOVI</translation>
    </message>
    <message>
        <source>AppLoad install failed</source>
        <translation>Échec de l&apos;installation d&apos;AppLoad</translation>
    </message>
    <message>
        <source>Updating components for current firmware...</source>
        <translation>Mise à jour des composants pour le firmware actuel...</translation>
    </message>
    <message>
        <source>Restoring system modifications...</source>
        <translation>Restauration des modifications du système...</translation>
    </message>
    <message>
        <source>Uploading app files...</source>
        <translation>Envoi des fichiers de l&apos;application...</translation>
    </message>
    <message>
        <source>Installing crash protection...</source>
        <translation>Installation de la protection contre les plantages...</translation>
    </message>
    <message>
        <source>Setting up boot autostart...</source>
        <translation>Configuration du lancement au démarrage...</translation>
    </message>
    <message>
        <source>Rebuilding interface resources (~1-2 min; screen will flicker — please wait)...</source>
        <translation>Reconstruction des ressources de l&apos;interface (~1-2 min ; l&apos;écran va clignoter — veuillez patienter)...</translation>
    </message>
    <message>
        <source>Rebuilding interface resources (~1-2 min; screen will flicker — please wait) — retrying...</source>
        <translation>Reconstruction des ressources de l&apos;interface (~1-2 min ; l&apos;écran va clignoter — veuillez patienter) — nouvelle tentative...</translation>
    </message>
    <message>
        <source>Activating KeyFerry...</source>
        <translation>Activation de KeyFerry...</translation>
    </message>
    <message>
        <source>Install complete</source>
        <translation>Installation terminée</translation>
    </message>
    <message>
        <source>Removing app files...</source>
        <translation>Suppression des fichiers de l&apos;application...</translation>
    </message>
    <message>
        <source>Removing crash protection...</source>
        <translation>Suppression de la protection contre les plantages...</translation>
    </message>
    <message>
        <source>Removing boot autostart...</source>
        <translation>Suppression du lancement au démarrage...</translation>
    </message>
    <message>
        <source>Restarting Move interface...</source>
        <translation>Redémarrage de l&apos;interface du Move...</translation>
    </message>
    <message>
        <source>Uninstall complete</source>
        <translation>Désinstallation terminée</translation>
    </message>
    <message>
        <source>Could not prepare the app&apos;s files on the Move</source>
        <translation>Impossible de préparer les fichiers de l&apos;application sur le Move</translation>
    </message>
    <message>
        <source>The app&apos;s files did not arrive whole on the Move; the app there was left as it was</source>
        <translation>Les fichiers de l&apos;application ne sont pas arrivés entiers sur le Move ; l&apos;application qui s&apos;y trouve n&apos;a pas été modifiée</translation>
    </message>
    <message>
        <source>Could not put the app&apos;s files in place on the Move</source>
        <translation>Impossible de mettre en place les fichiers de l&apos;application sur le Move</translation>
    </message>
    <message>
        <source>Could not record the finished install on the Move</source>
        <translation>Impossible d&apos;enregistrer la fin de l&apos;installation sur le Move</translation>
    </message>
    <message>
        <source>Could not make the autostart script executable</source>
        <translation>Impossible de rendre le script de lancement automatique exécutable</translation>
    </message>
    <message>
        <source>Could not create the boot folder of the autostart</source>
        <translation>Impossible de créer le dossier de démarrage du lancement automatique</translation>
    </message>
    <message>
        <source>Could not enable the autostart for boot</source>
        <translation>Impossible d&apos;activer le lancement automatique au démarrage</translation>
    </message>
    <message>
        <source>Could not remove the app&apos;s files from the Move</source>
        <translation>Impossible de supprimer les fichiers de l&apos;application du Move</translation>
    </message>
    <message>
        <source>Couldn&apos;t rebuild the interface resources — xochitl kept hanging during the rebuild. Stopped before activation so the device isn&apos;t left in a bad state; your Bluetooth keyboard service is unaffected. Please try the install again.</source>
        <translation>Impossible de reconstruire les ressources de l&apos;interface — xochitl se bloquait pendant la reconstruction. Arrêt avant l&apos;activation pour ne pas laisser l&apos;appareil dans un mauvais état ; votre service de clavier Bluetooth n&apos;est pas affecté. Veuillez relancer l&apos;installation.</translation>
    </message>
    <message>
        <source>XOVI didn&apos;t activate after install, so KeyFerry may not appear in the menu. Try rebooting the Move and reinstalling.</source>
        <translation>XOVI ne s&apos;est pas activé après l&apos;installation ; KeyFerry risque de ne pas apparaître dans le menu. Redémarrez le Move et réinstallez.</translation>
    </message>
    <message>
        <source>The app was removed, but the Move&apos;s interface still runs with XOVI loaded. Restart the Move to finish.</source>
        <translation>L&apos;application a été supprimée, mais l&apos;interface du Move tourne encore avec XOVI chargé. Redémarrez le Move pour terminer.</translation>
    </message>
    <message>
        <source>Waiting for another keyboard language change on the Move to end...</source>
        <translation>Attente de la fin d&apos;un autre changement de langue du clavier sur le Move...</translation>
    </message>
    <message>
        <source>Could not start the safety guard on the Move; the next step was not taken</source>
        <translation>Impossible de démarrer la protection sur le Move ; l’étape suivante n’a pas été faite</translation>
    </message>
    <message>
        <source>The Move&apos;s display library already holds a keyboard language (%1), and KeyFerry has no copy of this firmware&apos;s original library; nothing was changed.
Without that copy KeyFerry cannot tell which of the library&apos;s keys are the firmware&apos;s own.</source>
        <translation>La bibliothèque d’affichage du Move contient déjà une langue de clavier (%1), et KeyFerry n’a pas de copie de la bibliothèque d’origine de ce firmware ; rien n’a été modifié.
Sans cette copie, KeyFerry ne peut pas savoir quelles touches de la bibliothèque sont celles du firmware.</translation>
    </message>
    <message>
        <source>Could not read KeyFerry&apos;s record on the Move; nothing was changed</source>
        <translation>Impossible de lire l’enregistrement de KeyFerry sur le Move ; rien n’a été modifié</translation>
    </message>
    <message>
        <source>Could not save KeyFerry&apos;s record on the Move; nothing was changed</source>
        <translation>Impossible d’enregistrer l’enregistrement de KeyFerry sur le Move ; rien n’a été modifié</translation>
    </message>
    <message>
        <source>The new library could not be put beside the old one; the Move keeps its previous one</source>
        <translation>La nouvelle bibliothèque n’a pas pu être placée à côté de l’ancienne ; le Move garde la précédente</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>The Move did not finish a command within %1 seconds: %2</source>
        <translation>Le Move n&apos;a pas terminé une commande dans les %1 secondes : %2</translation>
    </message>
    <message>
        <source>Could not connect to the Move at %1.</source>
        <translation>Impossible de se connecter au Move à l&apos;adresse %1.</translation>
    </message>
    <message>
        <source>The SSH session to the Move failed.</source>
        <translation>La session SSH avec le Move a échoué.</translation>
    </message>
    <message>
        <source>The Move&apos;s SSH key has changed since the last connection.
This is expected after a software update of the tablet. If you did not update it, someone may be intercepting the connection.
New key fingerprint: %1
To trust the new key, remove the old one for this address and connect again.</source>
        <translation>La clé SSH du Move a changé depuis la dernière connexion.
C&apos;est normal après une mise à jour logicielle de la tablette. Si vous ne l&apos;avez pas mise à jour, quelqu&apos;un intercepte peut-être la connexion.
Empreinte de la nouvelle clé : %1
Pour faire confiance à la nouvelle clé, supprimez l&apos;ancienne pour cette adresse et reconnectez-vous.</translation>
    </message>
    <message>
        <source>The Move refused a request on its channel.</source>
        <translation>Le Move a refusé une requête sur son canal.</translation>
    </message>
    <message>
        <source>The Move closed a channel.</source>
        <translation>Le Move a fermé un canal.</translation>
    </message>
    <message>
        <source>A channel to the Move failed.</source>
        <translation>Un canal vers le Move a échoué.</translation>
    </message>
    <message>
        <source>The Move closed the channel before its work could start.</source>
        <translation>Le Move a fermé le canal avant que son travail puisse commencer.</translation>
    </message>
    <message>
        <source>The Move closed the channel before it said whether its work started.</source>
        <translation>Le Move a fermé le canal avant d&apos;indiquer si son travail avait commencé.</translation>
    </message>
    <message>
        <source>The Move has no SFTP server</source>
        <translation>Le Move n&apos;a pas de serveur SFTP</translation>
    </message>
    <message>
        <source>The tablet sent an unexpected SFTP message for %1</source>
        <translation>La tablette a envoyé un message SFTP inattendu pour %1</translation>
    </message>
    <message>
        <source>The tablet&apos;s SFTP server refused %1</source>
        <translation>Le serveur SFTP de la tablette a refusé %1</translation>
    </message>
    <message>
        <source>The tablet&apos;s SFTP server opened no file for %1</source>
        <translation>Le serveur SFTP de la tablette n&apos;a ouvert aucun fichier pour %1</translation>
    </message>
    <message>
        <source>The file changed while it was being read: %1</source>
        <translation>Le fichier a changé pendant sa lecture : %1</translation>
    </message>
    <message>
        <source>Could not write %1 on the Move</source>
        <translation>Impossible d&apos;écrire %1 sur le Move</translation>
    </message>
    <message>
        <source>The copy of %1 did not arrive whole on the Move</source>
        <translation>La copie de %1 n&apos;est pas arrivée entière sur le Move</translation>
    </message>
    <message>
        <source>Could not put %1 in place on the Move</source>
        <translation>Impossible de mettre %1 en place sur le Move</translation>
    </message>
    <message>
        <source>Writing %1 on the Move failed (exit %2)</source>
        <translation>Échec de l&apos;écriture de %1 sur le Move (code de sortie %2)</translation>
    </message>
    <message>
        <source>Could not read %1 on the Move</source>
        <translation>Impossible de lire %1 sur le Move</translation>
    </message>
    <message>
        <source>The tablet stopped answering while %1 was being written</source>
        <translation>La tablette a cessé de répondre pendant l&apos;écriture de %1</translation>
    </message>
    <message>
        <source>The tablet stopped answering while %1 was being read</source>
        <translation>La tablette a cessé de répondre pendant la lecture de %1</translation>
    </message>
    <message>
        <source>Could not create %1 on the Move</source>
        <translation>Impossible de créer %1 sur le Move</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>The Move did not come back as expected: %2. It puts itself right within %1 seconds; then try again.</source>
        <translation>Le Move n&apos;est pas revenu comme prévu : %2. Il se rétablit de lui-même dans les %1 secondes ; réessayez ensuite.</translation>
    </message>
    <message>
        <source>Could not read the Move&apos;s free space for %1</source>
        <translation>Impossible de lire l&apos;espace libre du Move pour %1</translation>
    </message>
    <message>
        <source>Not enough free space on the Move for %1: %2 KB needed, %3 KB free. Nothing was changed.</source>
        <translation>Espace libre insuffisant sur le Move pour %1 : %2 Ko nécessaires, %3 Ko libres. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The keyboard did not answer. Put it in pairing mode, bring it close to the Move and try again</source>
        <translation>Le clavier n&apos;a pas répondu. Mettez-le en mode d&apos;association, approchez-le du Move et réessayez</translation>
    </message>
    <message>
        <source>The keyboard did not accept the code. Try again, and type the code exactly as shown</source>
        <translation>Le clavier n&apos;a pas accepté le code. Réessayez en tapant le code exactement comme affiché</translation>
    </message>
    <message>
        <source>The pairing was canceled. Put the keyboard in pairing mode and try again</source>
        <translation>L&apos;association a été annulée. Mettez le clavier en mode d&apos;association et réessayez</translation>
    </message>
    <message>
        <source>The keyboard rejected the pairing. Put it in pairing mode and try again</source>
        <translation>Le clavier a refusé l&apos;association. Mettez-le en mode d&apos;association et réessayez</translation>
    </message>
    <message>
        <source>The passkey was not typed in time. Try again, and press Enter after the last digit</source>
        <translation>Le code n&apos;a pas été saisi à temps. Réessayez et appuyez sur Entrée après le dernier chiffre</translation>
    </message>
    <message>
        <source>Bluetooth is switched off on the Move. Turn it on in the Move&apos;s settings and try again</source>
        <translation>Le Bluetooth est désactivé sur le Move. Activez-le dans les réglages du Move et réessayez</translation>
    </message>
    <message>
        <source>The Move&apos;s Bluetooth is not available. Restart the Move and try again</source>
        <translation>Le Bluetooth du Move n&apos;est pas disponible. Redémarrez le Move et réessayez</translation>
    </message>
    <message>
        <source>The Move is busy pairing another device. Wait a moment and try again</source>
        <translation>Le Move est en train d&apos;associer un autre appareil. Patientez un instant et réessayez</translation>
    </message>
    <message>
        <source>The keyboard is no longer found. Put it in pairing mode, bring it close and scan again</source>
        <translation>Le clavier est introuvable. Mettez-le en mode d&apos;association, approchez-le et relancez la recherche</translation>
    </message>
    <message>
        <source>Pairing timed out after %1s</source>
        <translation>Délai d&apos;association dépassé après %1 s</translation>
    </message>
    <message>
        <source>The Move did not forget the keyboard (%1); it stays paired. Try again</source>
        <translation>Le Move n&apos;a pas oublié le clavier (%1) ; il reste associé. Réessayez</translation>
    </message>
    <message>
        <source>Pairing failed (%1). Put the keyboard in pairing mode and try again</source>
        <translation>Échec de l&apos;association (%1). Mettez le clavier en mode d&apos;association et réessayez</translation>
    </message>
    <message>
        <source>Pairing the keyboard failed</source>
        <translation>Échec de l&apos;association du clavier</translation>
    </message>
    <message>
        <source>The Move could not trust the keyboard</source>
        <translation>Le Move n&apos;a pas pu marquer le clavier comme fiable</translation>
    </message>
    <message>
        <source>The Move could not connect to the keyboard</source>
        <translation>Le Move n&apos;a pas pu se connecter au clavier</translation>
    </message>
    <message>
        <source>The reconnect service did not start</source>
        <translation>Le service de reconnexion n&apos;a pas démarré</translation>
    </message>
    <message>
        <source>Unknown keyboard language: %1</source>
        <translation>Langue du clavier inconnue : %1</translation>
    </message>
    <message>
        <source>The display library is too short to hold its keyboard table (%1 bytes)</source>
        <translation>La bibliothèque d&apos;affichage est trop courte pour contenir sa table de clavier (%1 octets)</translation>
    </message>
    <message>
        <source>This firmware is not supported; nothing was changed.
Its display library (libepaper.so) has no keyboard table where KeyFerry expects one</source>
        <translation>Ce firmware n&apos;est pas pris en charge ; rien n&apos;a été modifié.
Sa bibliothèque d&apos;affichage (libepaper.so) n&apos;a pas de table de clavier là où KeyFerry en attend une</translation>
    </message>
    <message>
        <source>The original display library is back, but KeyFerry&apos;s record on the Move could not be updated</source>
        <translation>La bibliothèque d&apos;affichage d&apos;origine est rétablie, mais l&apos;enregistrement de KeyFerry sur le Move n&apos;a pas pu être mis à jour</translation>
    </message>
    <message>
        <source>Could not forget the layout on the Move</source>
        <translation>Impossible d&apos;oublier la disposition sur le Move</translation>
    </message>
    <message>
        <source>The keyboard language is being changed on the Move itself; try again when it is done.</source>
        <translation>La langue du clavier est en cours de modification sur le Move lui-même ; réessayez quand ce sera terminé.</translation>
    </message>
    <message>
        <source>Could not take the Move&apos;s language lock</source>
        <translation>Impossible de prendre le verrou de langue du Move</translation>
    </message>
    <message>
        <source>The Native App&apos;s file %1 is missing from this copy of KeyFerry; install KeyFerry again.</source>
        <translation>Le fichier %1 de l&apos;application native manque dans cette copie de KeyFerry ; réinstallez KeyFerry.</translation>
    </message>
    <message>
        <source>entware install failed</source>
        <translation>Échec de l&apos;installation d&apos;entware</translation>
    </message>
    <message>
        <source>XOVI/AppLoad don&apos;t support firmware %1 yet, so the on-device app can&apos;t be installed safely right now. Your Bluetooth keyboard still works — try the native app again once XOVI adds %1 support.</source>
        <translation>XOVI/AppLoad ne prennent pas encore en charge le firmware %1 : l&apos;application sur l&apos;appareil ne peut donc pas être installée en toute sécurité pour le moment. Votre clavier Bluetooth fonctionne toujours — réessayez l&apos;application native quand XOVI prendra en charge %1.</translation>
    </message>
    <message>
        <source>Refusing to write %1 with &apos;%2&apos; in the Move&apos;s system partition</source>
        <translation>Refus d&apos;écrire %1 avec &apos;%2&apos; dans la partition système du Move</translation>
    </message>
    <message>
        <source>Could not prepare %1</source>
        <translation>Impossible de préparer %1</translation>
    </message>
    <message>
        <source>Could not install %1 on the Move</source>
        <translation>Impossible d&apos;installer %1 sur le Move</translation>
    </message>
    <message>
        <source>Could not remove %1</source>
        <translation>Impossible de supprimer %1</translation>
    </message>
    <message>
        <source>The app was removed, but the Move&apos;s interface did not start again. It starts by itself within %1 seconds.</source>
        <translation>L&apos;application a été supprimée, mais l&apos;interface du Move n&apos;a pas redémarré. Elle redémarre d&apos;elle-même dans les %1 secondes.</translation>
    </message>
    <message>
        <source>Another task is still running on the Move; try again when it is done.</source>
        <translation>Une autre tâche est encore en cours sur le Move ; réessayez quand elle sera terminée.</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Un problème est survenu</translation>
    </message>
    <message>
        <source>Patching for %1...</source>
        <translation>Adaptation pour %1...</translation>
    </message>
    <message>
        <source>Note: couldn&apos;t confirm %1 compatibility; the rebuild step verifies it.</source>
        <translation>Remarque : impossible de confirmer la compatibilité avec %1 ; l&apos;étape de reconstruction la vérifie.</translation>
    </message>
    <message>
        <source>its interface is not running</source>
        <translation>son interface ne fonctionne pas</translation>
    </message>
    <message>
        <source>its system partition is still writable</source>
        <translation>sa partition système est encore accessible en écriture</translation>
    </message>
    <message>
        <source>%1 is not the file that was written</source>
        <translation>%1 n&apos;est pas le fichier qui a été écrit</translation>
    </message>
    <message>
        <source>The Native App&apos;s files are missing from this copy of KeyFerry (%1); install KeyFerry again.</source>
        <translation>Les fichiers de l&apos;application native manquent dans cette copie de KeyFerry (%1) ; réinstallez KeyFerry.</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Could not move the unreadable settings file %1 aside</source>
        <translation>Impossible de mettre de côté le fichier de réglages illisible %1</translation>
    </message>
    <message>
        <source>its interface still runs the previous display library</source>
        <translation>son interface utilise encore l&apos;ancienne bibliothèque d&apos;affichage</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>US English</source>
        <translation>Anglais (États-Unis)</translation>
    </message>
    <message>
        <source>UK English</source>
        <translation>Anglais (Royaume-Uni)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Canadian French</source>
        <translation>Français (Canada)</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Brazilian</source>
        <translation>Portugais (Brésil)</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Suédois</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norvégien</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danois</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnois</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Islandais</translation>
    </message>
    <message>
        <source>Swiss German</source>
        <translation>Allemand (Suisse)</translation>
    </message>
    <message>
        <source>Swiss French</source>
        <translation>Français (Suisse)</translation>
    </message>
    <message>
        <source>Belgian</source>
        <translation>Belge</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainien</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tchèque</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Hongrois</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turc</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grec</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hébreu</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Working</source>
        <translation>En cours</translation>
    </message>
</context>
<context>
    <name>keyferry::AppOperation</name>
    <message>
        <source>Busy: installing the Native App…</source>
        <translation>Occupé : installation de l&apos;application native…</translation>
    </message>
    <message>
        <source>Busy: removing the Native App…</source>
        <translation>Occupé : suppression de l&apos;application native…</translation>
    </message>
</context>
<context>
    <name>keyferry::Card</name>
    <message>
        <source>Copy details</source>
        <translation>Copier les détails</translation>
    </message>
    <message>
        <source>Copies a report of this error for a bug report</source>
        <translation>Copie un rapport de cette erreur pour un signalement de bug</translation>
    </message>
    <message>
        <source>%1 status</source>
        <translation>État : %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>KeyFerry version: %1</source>
        <translation>Version de KeyFerry : %1</translation>
    </message>
    <message>
        <source>Move firmware: %1</source>
        <translation>Firmware du Move : %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Last lines of the log:</source>
        <translation>Dernières lignes du journal :</translation>
    </message>
</context>
<context>
    <name>keyferry::DeviceCard</name>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>SSH Password</source>
        <translation>Mot de passe SSH</translation>
    </message>
    <message>
        <source>Settings → Help → About → Copyrights and licenses</source>
        <translation>Settings → Help → About → Copyrights and licenses</translation>
    </message>
    <message>
        <source>Connect to Device</source>
        <translation>Se connecter à l&apos;appareil</translation>
    </message>
    <message>
        <source>Enter IP address</source>
        <translation>Saisissez l&apos;adresse IP</translation>
    </message>
    <message>
        <source>Still working on the Move; connect again when it is done.</source>
        <translation>Le Move est encore occupé ; reconnectez-vous quand il aura terminé.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Échec : %1</translation>
    </message>
    <message>
        <source>Trust the Move&apos;s new key?</source>
        <translation>Faire confiance à la nouvelle clé du Move ?</translation>
    </message>
    <message>
        <source>The Move at %1 presented a different SSH key than before.

This is expected after a software update of the Move. If you have not updated it, someone may be intercepting the connection.

New key fingerprint:
%2

Trust the new key and connect?</source>
        <translation>Le Move à l&apos;adresse %1 a présenté une clé SSH différente de la précédente.

C&apos;est normal après une mise à jour logicielle du Move. Si vous ne l&apos;avez pas mis à jour, quelqu&apos;un intercepte peut-être la connexion.

Empreinte de la nouvelle clé :
%2

Faire confiance à la nouvelle clé et se connecter ?</translation>
    </message>
    <message>
        <source>Forget this Move&apos;s SSH key</source>
        <translation>Oublier la clé SSH de ce Move</translation>
    </message>
    <message>
        <source>The Move does not answer; waiting for it...</source>
        <translation>Le Move ne répond pas ; en attente...</translation>
    </message>
    <message>
        <source>Forget the Move&apos;s SSH key?</source>
        <translation>Oublier la clé SSH du Move ?</translation>
    </message>
    <message>
        <source>KeyFerry will forget the SSH key it saved for the Move at %1. The next connection trusts the key the Move presents then.

Do this only when the Move was reset or replaced.

Forget the key?</source>
        <translation>KeyFerry va oublier la clé SSH enregistrée pour le Move à l&apos;adresse %1. La prochaine connexion fera confiance à la clé que le Move présentera alors.

Ne le faites que si le Move a été réinitialisé ou remplacé.

Oublier la clé ?</translation>
    </message>
    <message>
        <source>The SSH key of %1 was forgotten</source>
        <translation>La clé SSH de %1 a été oubliée</translation>
    </message>
    <message>
        <source>No SSH key was saved for %1</source>
        <translation>Aucune clé SSH n&apos;était enregistrée pour %1</translation>
    </message>
    <message>
        <source>Could not forget the key: %1</source>
        <translation>Impossible d&apos;oublier la clé : %1</translation>
    </message>
</context>
<context>
    <name>keyferry::FinishLibraryChangeOperation</name>
    <message>
        <source>Busy: restarting the Move&apos;s interface…</source>
        <translation>Occupé : redémarrage de l&apos;interface du Move…</translation>
    </message>
</context>
<context>
    <name>keyferry::KeyboardCard</name>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>After pairing, your keyboard will stay connected even after closing this app.</source>
        <translation>Une fois associé, votre clavier reste connecté même après la fermeture de cette application.</translation>
    </message>
    <message>
        <source>Changing language will reboot your Move to take effect.</source>
        <translation>Changer de langue redémarre votre Move pour que le changement prenne effet.</translation>
    </message>
    <message>
        <source>Change Keyboard</source>
        <translation>Changer de clavier</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Dissocier</translation>
    </message>
    <message>
        <source>← Back to saved keyboard</source>
        <translation>← Retour au clavier enregistré</translation>
    </message>
    <message>
        <source>Put your keyboard in pairing mode. If it&apos;s connected to another device, remove it there first.</source>
        <translation>Mettez votre clavier en mode d&apos;association. S&apos;il est connecté à un autre appareil, supprimez-le d&apos;abord de celui-ci.</translation>
    </message>
    <message>
        <source>Scan for Keyboards</source>
        <translation>Rechercher des claviers</translation>
    </message>
    <message>
        <source>Devices found</source>
        <translation>Appareils trouvés</translation>
    </message>
    <message>
        <source>Pair Selected</source>
        <translation>Associer la sélection</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Paired but not connected</source>
        <translation>Associé mais non connecté</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Connect to device first.</source>
        <translation>Connectez-vous d&apos;abord à l&apos;appareil.</translation>
    </message>
    <message>
        <source>Scan error: %1</source>
        <translation>Erreur de recherche : %1</translation>
    </message>
    <message>
        <source>Scanning for %1 seconds...</source>
        <translation>Recherche pendant %1 secondes...</translation>
    </message>
    <message>
        <source>No devices found. Try again.</source>
        <translation>Aucun appareil trouvé. Réessayez.</translation>
    </message>
    <message>
        <source>Unnamed device  (%1)</source>
        <translation>Appareil sans nom  (%1)</translation>
    </message>
    <message>
        <source>  – not a keyboard</source>
        <translation>  – pas un clavier</translation>
    </message>
    <message>
        <source>Select a device first.</source>
        <translation>Sélectionnez d&apos;abord un appareil.</translation>
    </message>
    <message>
        <source>Pairing with %1...</source>
        <translation>Association avec %1...</translation>
    </message>
    <message>
        <source>Pair error: %1</source>
        <translation>Erreur d&apos;association : %1</translation>
    </message>
    <message>
        <source>Unpair failed: %1</source>
        <translation>Échec de la dissociation : %1</translation>
    </message>
    <message>
        <source>Unpairing...</source>
        <translation>Dissociation...</translation>
    </message>
    <message numerus="yes">
        <source>Found %n device(s). Select yours:</source>
        <translation>
            <numerusform>%n appareil trouvé. Sélectionnez le vôtre :</numerusform>
            <numerusform>%n appareils trouvés. Sélectionnez le vôtre :</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · battery %2%</source>
        <translation>%1 · batterie %2 %</translation>
    </message>
    <message>
        <source>This device is not a keyboard: it is a mouse.</source>
        <translation>Cet appareil n&apos;est pas un clavier : c&apos;est une souris.</translation>
    </message>
    <message>
        <source>This device is not a keyboard: it is a game controller.</source>
        <translation>Cet appareil n&apos;est pas un clavier : c&apos;est une manette de jeu.</translation>
    </message>
    <message>
        <source>This device is not a keyboard: it is a drawing tablet.</source>
        <translation>Cet appareil n&apos;est pas un clavier : c&apos;est une tablette graphique.</translation>
    </message>
    <message>
        <source>This device is not a keyboard: it is an audio device.</source>
        <translation>Cet appareil n&apos;est pas un clavier : c&apos;est un appareil audio.</translation>
    </message>
    <message>
        <source>This device is not a keyboard: it is a phone.</source>
        <translation>Cet appareil n&apos;est pas un clavier : c&apos;est un téléphone.</translation>
    </message>
    <message>
        <source>This device is not a keyboard: it is a computer.</source>
        <translation>Cet appareil n&apos;est pas un clavier : c&apos;est un ordinateur.</translation>
    </message>
    <message>
        <source>This device is not a keyboard.</source>
        <translation>Cet appareil n&apos;est pas un clavier.</translation>
    </message>
    <message>
        <source>Not read from the Move</source>
        <translation>Non lu depuis le Move</translation>
    </message>
    <message>
        <source>Connected. The previous keyboard could not be removed and may still connect to the Move.</source>
        <translation>Connecté. L&apos;ancien clavier n&apos;a pas pu être supprimé et peut encore se connecter au Move.</translation>
    </message>
</context>
<context>
    <name>keyferry::LanguageRow</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Saved (apply on next connect)</source>
        <translation>Enregistré (appliqué à la prochaine connexion)</translation>
    </message>
    <message>
        <source>Not active on the Move</source>
        <translation>Pas actif sur le Move</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Appliqué</translation>
    </message>
    <message>
        <source>Applying...</source>
        <translation>Application...</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Not finished on the Move: it still types the previous language</source>
        <translation>Pas terminé sur le Move : il tape encore dans la langue précédente</translation>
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
        <translation>Verr Maj</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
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
        <translation>Diffère de l&apos;anglais américain</translation>
    </message>
    <message>
        <source>Dead key: press it, then the letter</source>
        <translation>Touche morte : appuyez dessus, puis sur la lettre</translation>
    </message>
    <message>
        <source>No character</source>
        <translation>Aucun caractère</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>%1 (dead key)</source>
        <translation>%1 (touche morte)</translation>
    </message>
    <message>
        <source>the extra key beside the left Shift</source>
        <translation>la touche supplémentaire à côté de la touche Maj gauche</translation>
    </message>
    <message>
        <source>the %1 key</source>
        <translation>la touche %1</translation>
    </message>
    <message>
        <source>%1 types %2, with Shift %3</source>
        <translation>%1 donne %2, avec Maj %3</translation>
    </message>
    <message>
        <source>Keyboard picture: %1</source>
        <translation>Image du clavier : %1</translation>
    </message>
    <message>
        <source>%1: every key types what a US English keyboard shows.</source>
        <translation>%1 : chaque touche donne ce qu&apos;indique un clavier anglais américain.</translation>
    </message>
    <message>
        <source>%1: one key differs from US English: %2.</source>
        <translation>%1 : une touche diffère de l&apos;anglais américain : %2.</translation>
    </message>
    <message>
        <source>%1: %2 keys differ from US English: %3.</source>
        <translation>%1 : %2 touches diffèrent de l&apos;anglais américain : %3.</translation>
    </message>
    <message>
        <source>This layout puts no character on the extra key beside the left Shift.</source>
        <translation>Cette disposition n&apos;attribue aucun caractère à la touche supplémentaire à côté de la touche Maj gauche.</translation>
    </message>
</context>
<context>
    <name>keyferry::MainScreen</name>
    <message>
        <source>Your settings file could not be read and was moved to %1</source>
        <translation>Votre fichier de réglages était illisible et a été déplacé vers %1</translation>
    </message>
</context>
<context>
    <name>keyferry::MainWindow</name>
    <message>
        <source>Quit KeyFerry?</source>
        <translation>Quitter KeyFerry ?</translation>
    </message>
    <message>
        <source>KeyFerry is still working on your Move. If you quit now, the Move&apos;s screen may stay off until you restart it.

Quit anyway?</source>
        <translation>KeyFerry travaille encore sur votre Move. Si vous quittez maintenant, l&apos;écran du Move risque de rester éteint jusqu&apos;à ce que vous le redémarriez.

Quitter quand même ?</translation>
    </message>
</context>
<context>
    <name>keyferry::NativeAppCard</name>
    <message>
        <source>Native App (Experimental)</source>
        <translation>Application native (expérimentale)</translation>
    </message>
    <message>
        <source>Install KeyFerry on your Move so you can toggle Bluetooth, pair/unpair keyboards, and change language directly on the device — no computer needed.</source>
        <translation>Installez KeyFerry sur votre Move pour activer ou désactiver le Bluetooth, associer ou dissocier des claviers et changer de langue directement sur l&apos;appareil — sans ordinateur.</translation>
    </message>
    <message>
        <source>⚠ The Native App can be buggy and isn&apos;t recommended for general use. Install it only if you need to manage keyboards on the Move without your computer.</source>
        <translation>⚠ L&apos;application native peut comporter des bugs et n&apos;est pas recommandée pour un usage courant. Installez-la uniquement si vous devez gérer des claviers sur le Move sans ordinateur.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Désinstaller</translation>
    </message>
    <message>
        <source>Install on Move</source>
        <translation>Installer sur le Move</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installée</translation>
    </message>
    <message>
        <source>Connect to device first.</source>
        <translation>Connectez-vous d&apos;abord à l&apos;appareil.</translation>
    </message>
    <message>
        <source>Uninstall Native App</source>
        <translation>Désinstaller l&apos;application native</translation>
    </message>
    <message>
        <source>This will remove KeyFerry from your Move and briefly restart the interface. Continue?</source>
        <translation>KeyFerry sera supprimé de votre Move et l&apos;interface redémarrera brièvement. Continuer ?</translation>
    </message>
    <message>
        <source>Install Native App</source>
        <translation>Installer l&apos;application native</translation>
    </message>
    <message>
        <source>This installs KeyFerry on your Move and takes up to ~2 minutes.

During setup the Move&apos;s screen will go blank and flicker once or twice — that&apos;s normal, not a crash. Please wait until this says &quot;Installed&quot; and don&apos;t close the app or unplug the Move.

Continue?</source>
        <translation>KeyFerry va être installé sur votre Move, ce qui prend jusqu&apos;à 2 minutes environ.

Pendant l&apos;installation, l&apos;écran du Move devient blanc et clignote une ou deux fois — c&apos;est normal, ce n&apos;est pas un plantage. Attendez que s&apos;affiche « Installée » et ne fermez pas l&apos;application ni ne débranchez le Move.

Continuer ?</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Démarrage...</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Not read from the Move</source>
        <translation>Non lu depuis le Move</translation>
    </message>
    <message>
        <source>Only partly installed: repair or remove it</source>
        <translation>Installée en partie seulement : réparez-la ou supprimez-la</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Réparer</translation>
    </message>
</context>
<context>
    <name>keyferry::PairOperation</name>
    <message>
        <source>Busy: pairing a keyboard…</source>
        <translation>Occupé : association d&apos;un clavier…</translation>
    </message>
</context>
<context>
    <name>keyferry::PasskeyDialog</name>
    <message>
        <source>Bluetooth Passkey</source>
        <translation>Code Bluetooth</translation>
    </message>
    <message>
        <source>Passkey required</source>
        <translation>Code requis</translation>
    </message>
    <message>
        <source>Type this code on your keyboard, then press Enter.</source>
        <translation>Tapez ce code sur votre clavier, puis appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>%1 of %2 digits typed</source>
        <translation>%1 chiffres sur %2 saisis</translation>
    </message>
    <message>
        <source>All digits typed: now press Enter</source>
        <translation>Tous les chiffres sont saisis : appuyez maintenant sur Entrée</translation>
    </message>
    <message>
        <source>Waiting for the passkey</source>
        <translation>En attente du code</translation>
    </message>
    <message>
        <source>Waiting for the keyboard to ask for a passkey.</source>
        <translation>En attente que le clavier demande un code.</translation>
    </message>
    <message>
        <source>Passkey %1</source>
        <translation>Code %1</translation>
    </message>
    <message>
        <source>Type %1 on the keyboard, then press Enter.</source>
        <translation>Tapez %1 sur le clavier, puis appuyez sur Entrée.</translation>
    </message>
</context>
<context>
    <name>keyferry::ProbeNotice</name>
    <message>
        <source>Read Again</source>
        <translation>Relire</translation>
    </message>
    <message>
        <source>the Bluetooth service</source>
        <translation>le service Bluetooth</translation>
    </message>
    <message>
        <source>the keyboard</source>
        <translation>le clavier</translation>
    </message>
    <message>
        <source>the keyboard language</source>
        <translation>la langue du clavier</translation>
    </message>
    <message>
        <source>the Native App</source>
        <translation>l&apos;application native</translation>
    </message>
    <message>
        <source>The Move did not answer in time, so this was not read: %1. What the window shows of it may be out of date.</source>
        <translation>Le Move n&apos;a pas répondu à temps, ceci n&apos;a donc pas été lu : %1. Ce que la fenêtre en montre n&apos;est peut-être plus à jour.</translation>
    </message>
</context>
<context>
    <name>keyferry::ProbeOperation</name>
    <message>
        <source>Busy: reading the Move&apos;s state…</source>
        <translation>Occupé : lecture de l&apos;état du Move…</translation>
    </message>
</context>
<context>
    <name>keyferry::SavedSettings</name>
    <message>
        <source>Settings could not be saved: %1</source>
        <translation>Impossible d&apos;enregistrer les réglages : %1</translation>
    </message>
</context>
<context>
    <name>keyferry::ScanOperation</name>
    <message>
        <source>Busy: scanning for keyboards…</source>
        <translation>Occupé : recherche de claviers…</translation>
    </message>
</context>
<context>
    <name>keyferry::ServiceCard</name>
    <message>
        <source>Bluetooth Service</source>
        <translation>Service Bluetooth</translation>
    </message>
    <message>
        <source>Enables your Move to remember and reconnect to a Bluetooth keyboard.</source>
        <translation>Permet à votre Move de mémoriser un clavier Bluetooth et de s&apos;y reconnecter.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Connect to verify</source>
        <translation>Connectez-vous pour vérifier</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Bluetooth Service was disabled</source>
        <translation>Le service Bluetooth a été désactivé</translation>
    </message>
    <message>
        <source>Connect to device first.</source>
        <translation>Connectez-vous d&apos;abord à l&apos;appareil.</translation>
    </message>
    <message>
        <source>Disable Bluetooth Service</source>
        <translation>Désactiver le service Bluetooth</translation>
    </message>
    <message>
        <source>The Native App on your Move depends on the Bluetooth Service. Disabling will also remove the Native App.

Continue?</source>
        <translation>L&apos;application native de votre Move dépend du service Bluetooth. Le désactiver supprimera aussi l&apos;application native.

Continuer ?</translation>
    </message>
    <message>
        <source>Disabling...</source>
        <translation>Désactivation...</translation>
    </message>
    <message>
        <source>Enabling...</source>
        <translation>Activation...</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>Not read from the Move</source>
        <translation>Non lu depuis le Move</translation>
    </message>
</context>
<context>
    <name>keyferry::ServiceOperation</name>
    <message>
        <source>Busy: turning the Bluetooth service on…</source>
        <translation>Occupé : activation du service Bluetooth…</translation>
    </message>
    <message>
        <source>Busy: turning the Bluetooth service off…</source>
        <translation>Occupé : désactivation du service Bluetooth…</translation>
    </message>
</context>
<context>
    <name>keyferry::SetUpAgainOperation</name>
    <message>
        <source>Busy: setting up again after the update…</source>
        <translation>Occupé : nouvelle configuration après la mise à jour…</translation>
    </message>
</context>
<context>
    <name>keyferry::SwitchLayoutOperation</name>
    <message>
        <source>Busy: switching the keyboard language…</source>
        <translation>Occupé : changement de la langue du clavier…</translation>
    </message>
</context>
<context>
    <name>keyferry::UnpairOperation</name>
    <message>
        <source>Busy: unpairing the keyboard…</source>
        <translation>Occupé : dissociation du clavier…</translation>
    </message>
</context>
<context>
    <name>keyferry::UpdateNotice</name>
    <message>
        <source>Set Up Again</source>
        <translation>Reconfigurer</translation>
    </message>
    <message>
        <source>the %1 layout</source>
        <translation>la disposition « %1 »</translation>
    </message>
    <message>
        <source>the keyboard service and %1 were removed by the update.</source>
        <translation>le service du clavier et %1 ont été supprimés par la mise à jour.</translation>
    </message>
    <message>
        <source>the keyboard service was removed by the update.</source>
        <translation>le service du clavier a été supprimé par la mise à jour.</translation>
    </message>
    <message>
        <source>%1 was removed by the update.</source>
        <translation>%1 a été supprimée par la mise à jour.</translation>
    </message>
    <message>
        <source>The Move was updated to %1; %2</source>
        <translation>Le Move a été mis à jour vers %1 ; %2</translation>
    </message>
    <message>
        <source>Could not set up again: %1</source>
        <translation>Impossible de reconfigurer : %1</translation>
    </message>
    <message>
        <source>Setting up again...</source>
        <translation>Reconfiguration...</translation>
    </message>
</context>
</TS>
