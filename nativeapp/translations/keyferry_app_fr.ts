<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>DeviceList</name>
    <message>
        <source>Unnamed device</source>
        <translation>Appareil sans nom</translation>
    </message>
    <message>
        <source>  – not a keyboard</source>
        <translation>  – pas un clavier</translation>
    </message>
</context>
<context>
    <name>KeyboardSection</name>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Pair new</source>
        <translation>Associer un autre</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Dissocier</translation>
    </message>
    <message>
        <source>Switch the keyboard to pairing mode, then scan.</source>
        <translation>Mettez le clavier en mode d&apos;association, puis lancez la recherche.</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Pair selected</source>
        <translation>Associer la sélection</translation>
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
</context>
<context>
    <name>PasskeyOverlay</name>
    <message>
        <source>Pairing with %1</source>
        <translation>Association avec %1</translation>
    </message>
    <message>
        <source>Waiting for the keyboard…</source>
        <translation>En attente du clavier…</translation>
    </message>
    <message>
        <source>Type this number on the keyboard, then press Enter:</source>
        <translation>Tapez ce nombre sur le clavier, puis appuyez sur Entrée :</translation>
    </message>
    <message>
        <source>Does the keyboard show this number?</source>
        <translation>Le clavier affiche-t-il ce nombre ?</translation>
    </message>
    <message>
        <source>Choose a PIN, then type the same digits on the keyboard and press Enter.</source>
        <translation>Choisissez un code PIN, puis tapez les mêmes chiffres sur le clavier et appuyez sur Entrée.</translation>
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
        <source>Yes, it matches</source>
        <translation>Oui, il correspond</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ServiceSection</name>
    <message>
        <source>Reconnect service</source>
        <translation>Service de reconnexion</translation>
    </message>
    <message>
        <source>On: the keyboard reconnects by itself after every restart. Turning it off also puts back the US keyboard table.</source>
        <translation>Activé : le clavier se reconnecte tout seul après chaque redémarrage. Le désactiver rétablit aussi la table de clavier américaine.</translation>
    </message>
    <message>
        <source>Off: the keyboard is not reconnected after a restart.</source>
        <translation>Désactivé : le clavier n&apos;est pas reconnecté après un redémarrage.</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>En cours…</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Activer</translation>
    </message>
</context>
<context>
    <name>StatusDot</name>
    <message>
        <source>Not set up</source>
        <translation>Non configuré</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>En cours…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problème</translation>
    </message>
</context>
<context>
    <name>Texts</name>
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
    <message>
        <source>Scanning for %1 seconds…</source>
        <translation>Recherche pendant %1 secondes…</translation>
    </message>
    <message>
        <source>Devices found: %1. Select yours:</source>
        <translation>Appareils trouvés : %1. Choisissez le vôtre :</translation>
    </message>
    <message>
        <source>No devices found. Try again.</source>
        <translation>Aucun appareil trouvé. Réessayez.</translation>
    </message>
    <message>
        <source>Pairing with %1…</source>
        <translation>Association avec %1…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Unpairing…</source>
        <translation>Dissociation…</translation>
    </message>
    <message>
        <source>Scan error: %1</source>
        <translation>Erreur de recherche : %1</translation>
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
        <source>Pairing timed out waiting for the passkey to be confirmed</source>
        <translation>Délai d&apos;association dépassé : le code n&apos;a pas été confirmé</translation>
    </message>
    <message>
        <source>Pairing timed out waiting for a PIN</source>
        <translation>Délai d&apos;association dépassé : aucun code PIN saisi</translation>
    </message>
    <message>
        <source>Pairing failed (%1). Put the keyboard in pairing mode and try again</source>
        <translation>Échec de l&apos;association (%1). Mettez le clavier en mode d&apos;association et réessayez</translation>
    </message>
    <message>
        <source>Pairing succeeded but device is not connected</source>
        <translation>Association réussie, mais l&apos;appareil n&apos;est pas connecté</translation>
    </message>
    <message>
        <source>Trust failed: %1</source>
        <translation>Échec de l&apos;approbation : %1</translation>
    </message>
    <message>
        <source>Connect failed: %1</source>
        <translation>Échec de la connexion : %1</translation>
    </message>
    <message>
        <source>Command timed out after %1s: %2</source>
        <translation>Commande interrompue après %1 s : %2</translation>
    </message>
    <message>
        <source>Enabling…</source>
        <translation>Activation…</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Disabling…</source>
        <translation>Désactivation…</translation>
    </message>
    <message>
        <source>Restoring the original keyboard table…</source>
        <translation>Restauration de la table d&apos;origine du clavier…</translation>
    </message>
    <message>
        <source>Removing the service…</source>
        <translation>Suppression du service…</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Échec : %1</translation>
    </message>
    <message>
        <source>Failed to start service: %1</source>
        <translation>Impossible de démarrer le service : %1</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>Switching to %1; the screen restarts…</source>
        <translation>Passage à %1 ; l&apos;écran redémarre…</translation>
    </message>
    <message>
        <source>Reading the display library…</source>
        <translation>Lecture de la bibliothèque d&apos;affichage…</translation>
    </message>
    <message>
        <source>Keeping the original keyboard table…</source>
        <translation>Conservation de la table d&apos;origine du clavier…</translation>
    </message>
    <message>
        <source>Patching for %1…</source>
        <translation>Adaptation pour %1…</translation>
    </message>
    <message>
        <source>Restarting the display app…</source>
        <translation>Redémarrage de l&apos;application d&apos;affichage…</translation>
    </message>
    <message>
        <source>Layout applied</source>
        <translation>Disposition appliquée</translation>
    </message>
    <message>
        <source>This firmware is not supported; nothing was changed.
Its display library (libepaper.so) has no keyboard table where KeyFerry expects one: %1.</source>
        <translation>Ce firmware n&apos;est pas pris en charge ; rien n&apos;a été modifié.
Sa bibliothèque d&apos;affichage (libepaper.so) n&apos;a pas de table du clavier là où KeyFerry l&apos;attend : %1.</translation>
    </message>
    <message>
        <source>The display library is too short to hold its keyboard table (%1 bytes)</source>
        <translation>La bibliothèque d&apos;affichage est trop courte pour contenir sa table du clavier (%1 octets)</translation>
    </message>
    <message>
        <source>The Move&apos;s display library already holds a keyboard language (%1), and KeyFerry has no copy of this firmware&apos;s original library; nothing was changed.
Without that copy KeyFerry cannot tell which of the library&apos;s keys are the firmware&apos;s own.</source>
        <translation>La bibliothèque d&apos;affichage du Move contient déjà une langue de clavier (%1), et KeyFerry n&apos;a aucune copie de la bibliothèque d&apos;origine de ce firmware ; rien n&apos;a été modifié.
Sans cette copie, KeyFerry ne peut pas savoir quelles touches de la bibliothèque sont celles du firmware.</translation>
    </message>
    <message>
        <source>Could not read KeyFerry&apos;s record on the Move; nothing was changed (%1)</source>
        <translation>Impossible de lire l&apos;enregistrement de KeyFerry sur le Move ; rien n&apos;a été modifié (%1)</translation>
    </message>
    <message>
        <source>Could not save KeyFerry&apos;s record on the Move; nothing was changed (%1)</source>
        <translation>Impossible d&apos;enregistrer l&apos;enregistrement de KeyFerry sur le Move ; rien n&apos;a été modifié (%1)</translation>
    </message>
    <message>
        <source>The original display library is back, but KeyFerry&apos;s record on the Move could not be updated (%1)</source>
        <translation>La bibliothèque d&apos;affichage d&apos;origine est rétablie, mais l&apos;enregistrement de KeyFerry sur le Move n&apos;a pas pu être mis à jour (%1)</translation>
    </message>
    <message>
        <source>Could not read the library an earlier version of KeyFerry saved; nothing was changed (%1)</source>
        <translation>Impossible de lire la bibliothèque sauvegardée par une version précédente de KeyFerry ; rien n&apos;a été modifié (%1)</translation>
    </message>
    <message>
        <source>The library could not be written whole (%1); %2 was left as it was</source>
        <translation>La bibliothèque n&apos;a pas pu être écrite entièrement (%1) ; %2 est resté tel quel</translation>
    </message>
    <message>
        <source>Could not start the Move&apos;s interface again: %1</source>
        <translation>Impossible de redémarrer l&apos;interface du Move : %1</translation>
    </message>
    <message>
        <source>Could not make the Move&apos;s system partition writable: %1</source>
        <translation>Impossible de rendre la partition système du Move inscriptible : %1</translation>
    </message>
    <message>
        <source>Could not make the Move&apos;s system partition writable (exit code %1)</source>
        <translation>Impossible de rendre la partition système du Move inscriptible (code de sortie %1)</translation>
    </message>
    <message>
        <source>Could not make the Move&apos;s system partition read-only again: %1</source>
        <translation>Impossible de remettre la partition système du Move en lecture seule : %1</translation>
    </message>
    <message>
        <source>Could not make the Move&apos;s system partition read-only again (exit code %1)</source>
        <translation>Impossible de remettre la partition système du Move en lecture seule (code de sortie %1)</translation>
    </message>
    <message>
        <source>The task could not be started: %1</source>
        <translation>La tâche n&apos;a pas pu être démarrée : %1</translation>
    </message>
    <message>
        <source>The task ended without a result</source>
        <translation>La tâche a pris fin sans résultat</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>The request is not JSON</source>
        <translation>La requête n&apos;est pas du JSON</translation>
    </message>
    <message>
        <source>The request is not a JSON object</source>
        <translation>La requête n&apos;est pas un objet JSON</translation>
    </message>
    <message>
        <source>The request needs &apos;%1&apos;</source>
        <translation>La requête doit contenir &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The request needs &apos;languages&apos; as a list of names</source>
        <translation>La requête doit contenir &apos;languages&apos; sous forme de liste de noms</translation>
    </message>
    <message>
        <source>The request could not be read</source>
        <translation>La requête n&apos;a pas pu être lue</translation>
    </message>
    <message>
        <source>Unknown request %1</source>
        <translation>Requête inconnue %1</translation>
    </message>
    <message>
        <source>Not a Bluetooth address</source>
        <translation>Ce n&apos;est pas une adresse Bluetooth</translation>
    </message>
    <message>
        <source>A PIN is 1 to 16 digits</source>
        <translation>Un code PIN compte de 1 à 16 chiffres</translation>
    </message>
    <message>
        <source>Unknown layout</source>
        <translation>Disposition inconnue</translation>
    </message>
    <message>
        <source>No pairing is running</source>
        <translation>Aucune association n&apos;est en cours</translation>
    </message>
    <message>
        <source>The pairing is not asking for that</source>
        <translation>L&apos;association ne demande pas cela</translation>
    </message>
    <message>
        <source>Busy: wait until the running task ends</source>
        <translation>Occupé : attendez la fin de la tâche en cours</translation>
    </message>
    <message>
        <source>Waiting for another keyboard language change on the Move to end…</source>
        <translation>Attente de la fin d&apos;un autre changement de langue du clavier sur le Move…</translation>
    </message>
    <message>
        <source>Another keyboard language change is under way on the Move; try again when it is done</source>
        <translation>Un autre changement de langue du clavier est en cours sur le Move ; réessayez quand il sera terminé</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Démarrage…</translation>
    </message>
    <message>
        <source>Keyboard language</source>
        <translation>Langue du clavier</translation>
    </message>
    <message>
        <source>%1 is no longer in the keyboard table: a software update removed it. Apply it again; the screen restarts.</source>
        <translation>%1 ne figure plus dans la table du clavier : une mise à jour logicielle l&apos;a supprimée. Appliquez-la de nouveau ; l&apos;écran redémarre.</translation>
    </message>
    <message>
        <source>Now: %1. Pick another, then apply it; the screen restarts.</source>
        <translation>Actuellement : %1. Choisissez-en une autre, puis appliquez-la ; l&apos;écran redémarre.</translation>
    </message>
    <message>
        <source>Apply %1</source>
        <translation>Appliquer : %1</translation>
    </message>
</context>
</TS>
