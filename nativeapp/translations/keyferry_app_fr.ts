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
