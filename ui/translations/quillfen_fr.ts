<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ActionWindow</name>
    <message>
        <source>Extract Here</source>
        <translation>Extraire ici</translation>
    </message>
    <message>
        <source>Extract to Folder</source>
        <translation>Extraire dans un dossier</translation>
    </message>
    <message>
        <source>Test Archive</source>
        <translation>Tester l’archive</translation>
    </message>
    <message>
        <source>Error opening file.</source>
        <translation>Erreur à l’ouverture du fichier.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Failed to extract file.</source>
        <translation>Échec de l’extraction du fichier.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>ApplicationChooser</name>
    <message>
        <source>Open With</source>
        <translation>Ouvrir avec</translation>
    </message>
    <message>
        <source>Open “%1”, a file of type %2, with:</source>
        <translation>Ouvrir « %1 », un fichier de type %2, avec :</translation>
    </message>
</context>
<context>
    <name>ArchiveStatusBar</name>
    <message>
        <source>%1 file</source>
        <translation>%1 fichier</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 fichiers</translation>
    </message>
    <message>
        <source>%1 folder</source>
        <translation>%1 dossier</translation>
    </message>
    <message>
        <source>%1 folders</source>
        <translation>%1 dossiers</translation>
    </message>
    <message>
        <source>%1 entry selected</source>
        <translation>%1 élément sélectionné</translation>
    </message>
    <message>
        <source>%1 entries selected</source>
        <translation>%1 éléments sélectionnés</translation>
    </message>
    <message>
        <source>Testing %1%: </source>
        <translation>Test %1 % : </translation>
    </message>
    <message>
        <source>Reading the archive: %1 entry</source>
        <translation>Lecture de l&apos;archive : %1 entrée</translation>
    </message>
    <message>
        <source>Reading the archive: %1 entries</source>
        <translation>Lecture de l&apos;archive : %1 entrées</translation>
    </message>
    <message>
        <source>Extracting %1%: </source>
        <translation>Extraction %1 % : </translation>
    </message>
</context>
<context>
    <name>ComicMode</name>
    <message>
        <source>&amp;Read as Comic</source>
        <translation>&amp;Lire comme une bande dessinée</translation>
    </message>
    <message>
        <source>Fit to &amp;Width</source>
        <translation>Ajuster à la &amp;largeur</translation>
    </message>
    <message>
        <source>Fit to Pa&amp;ge</source>
        <translation>Ajuster à la pa&amp;ge</translation>
    </message>
    <message>
        <source>Tw&amp;o Pages</source>
        <translation>&amp;Deux pages</translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>Plein é&amp;cran</translation>
    </message>
</context>
<context>
    <name>ComicReader</name>
    <message>
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>%1
This page is larger than %2 MiB and is not shown.</source>
        <translation>%1
Cette page dépasse %2 Mio et n’est pas affichée.</translation>
    </message>
    <message>
        <source>This page is encrypted and no password was given.</source>
        <translation>Cette page est chiffrée et aucun mot de passe n’a été fourni.</translation>
    </message>
    <message>
        <source>the data does not match its size</source>
        <translation>les données ne correspondent pas à leur taille</translation>
    </message>
    <message>
        <source>%1
This page could not be read from the archive: %2.</source>
        <translation>%1
Cette page n’a pas pu être lue dans l’archive : %2.</translation>
    </message>
    <message>
        <source>%1
This page is not an image that can be shown (%2).</source>
        <translation>%1
Cette page n’est pas une image affichable (%2).</translation>
    </message>
    <message>
        <source>The last password was wrong.</source>
        <translation>Le dernier mot de passe était erroné.</translation>
    </message>
    <message>
        <source>Password required for %1</source>
        <translation>Mot de passe requis pour %1</translation>
    </message>
</context>
<context>
    <name>CommandReport</name>
    <message>
        <source>Stopped at your request.</source>
        <translation>Arrêté à votre demande.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>%1 entry was tested, no error found in them.</source>
        <translation>%1 élément a été testé, aucune erreur n’y a été trouvée.</translation>
    </message>
    <message>
        <source>%1 entries were tested, no error found in them.</source>
        <translation>%1 éléments ont été testés, aucune erreur n’y a été trouvée.</translation>
    </message>
    <message>
        <source>No error found in this archive.</source>
        <translation>Aucune erreur trouvée dans cette archive.</translation>
    </message>
    <message>
        <source>%1 OK, %2 failed.</source>
        <translation>%1 corrects, %2 en échec.</translation>
    </message>
    <message>
        <source>Not every entry could be tested.</source>
        <translation>Tous les éléments n’ont pas pu être testés.</translation>
    </message>
    <message>
        <source>, %1 skipped</source>
        <translation>, %1 ignorés</translation>
    </message>
    <message>
        <source>%1 file was extracted into &quot;%2&quot;</source>
        <translation>%1 fichier a été extrait dans « %2 »</translation>
    </message>
    <message>
        <source>%1 files were extracted into &quot;%2&quot;</source>
        <translation>%1 fichiers ont été extraits dans « %2 »</translation>
    </message>
    <message>
        <source>Extract the file has been successfully</source>
        <translation>Les fichiers ont été extraits avec succès</translation>
    </message>
    <message>
        <source>Failed to extract file.</source>
        <translation>Échec de l’extraction du fichier.</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, %1 en échec</translation>
    </message>
</context>
<context>
    <name>CommandRun</name>
    <message>
        <source>The volume %1 is missing: the entries from there on could not be read.</source>
        <translation>Le volume %1 est manquant : les éléments à partir de là n’ont pas pu être lus.</translation>
    </message>
    <message>
        <source>The archive could not be read: %1.</source>
        <translation>L’archive n’a pas pu être lue : %1.</translation>
    </message>
    <message>
        <source>The archive could not be read past %1: %2.</source>
        <translation>L’archive n’a pas pu être lue au-delà de %1 : %2.</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>… et %1 de plus.</translation>
    </message>
</context>
<context>
    <name>CommandRunner</name>
    <message>
        <source>Open Folder</source>
        <translation>&amp;Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Failed to extract file.</source>
        <translation>Échec de l’extraction du fichier.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Extract the file has been successfully</source>
        <translation>Les fichiers ont été extraits avec succès</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>No private temporary folder can be made in &quot;%1&quot;.</source>
        <translation>Aucun dossier temporaire privé ne peut être créé dans « %1 ».</translation>
    </message>
    <message>
        <source>Not handed to the desktop:</source>
        <translation>Non transmis au bureau :</translation>
    </message>
    <message>
        <source>The files are in &quot;%1&quot;.</source>
        <translation>Les fichiers se trouvent dans « %1 ».</translation>
    </message>
    <message>
        <source>Show the Files</source>
        <translation>Afficher les fichiers</translation>
    </message>
</context>
<context>
    <name>CommandSession</name>
    <message>
        <source>&quot;%1&quot; does not exist.</source>
        <translation>« %1 » n’existe pas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not an archive.</source>
        <translation>« %1 » est un dossier, pas une archive.</translation>
    </message>
    <message>
        <source>The last password was wrong.</source>
        <translation>Le dernier mot de passe était erroné.</translation>
    </message>
    <message>
        <source>Password required for %1</source>
        <translation>Mot de passe requis pour %1</translation>
    </message>
</context>
<context>
    <name>DestinationFolder</name>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>« %1 » n’est pas un dossier.</translation>
    </message>
    <message>
        <source>it is no folder</source>
        <translation>ce n’est pas un dossier</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created: %2.</source>
        <translation>Le dossier « %1 » n’a pas pu être créé : %2.</translation>
    </message>
</context>
<context>
    <name>EntryFacts</name>
    <message>
        <source>Name: %1</source>
        <translation>Nom : %1</translation>
    </message>
    <message>
        <source>Type: folder</source>
        <translation>Type : dossier</translation>
    </message>
    <message>
        <source>Type: link to %1</source>
        <translation>Type : lien vers %1</translation>
    </message>
    <message>
        <source>Size: %1</source>
        <translation>Taille : %1</translation>
    </message>
    <message>
        <source>Packed: %1</source>
        <translation>Compressé : %1</translation>
    </message>
    <message>
        <source>Modified: %1</source>
        <translation>Modifié : %1</translation>
    </message>
    <message>
        <source>Method: %1</source>
        <translation>Méthode : %1</translation>
    </message>
    <message>
        <source>Encrypted: %1</source>
        <translation>Chiffré : %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Attributes: %1</source>
        <translation>Attributs : %1</translation>
    </message>
    <message>
        <source>Host: %1</source>
        <translation>Système : %1</translation>
    </message>
</context>
<context>
    <name>EntryFilterField</name>
    <message>
        <source>No entries match the filter.</source>
        <translation>Aucun élément ne correspond au filtre.</translation>
    </message>
    <message>
        <source>Filter by name (Ctrl+F)</source>
        <translation>Filtrer par nom (Ctrl+F)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Filter by name</source>
        <translation>Filtrer par nom</translation>
    </message>
</context>
<context>
    <name>EntryOpenMenu</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Open &amp;With…</source>
        <translation>Ouvrir a&amp;vec…</translation>
    </message>
</context>
<context>
    <name>EntryOpener</name>
    <message>
        <source>“%1” is %2 (%3). The desktop could run it rather than show it, so it is not opened with the default application. Choose an application to open it with?</source>
        <translation>« %1 » est %2 (%3). Le bureau pourrait l’exécuter au lieu de l’afficher ; il n’est donc pas ouvert avec l’application par défaut. Choisir une application pour l’ouvrir ?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>No application is set up to open “%1”, a file of type %2. Choose one with Open With…</source>
        <translation>Aucune application n’est configurée pour ouvrir « %1 », un fichier de type %2. Choisissez-en une avec Ouvrir avec…</translation>
    </message>
    <message>
        <source>The desktop could not open “%1”.</source>
        <translation>Le bureau n’a pas pu ouvrir « %1 ».</translation>
    </message>
    <message>
        <source>No application on this desktop can open files.</source>
        <translation>Aucune application de ce bureau ne peut ouvrir de fichiers.</translation>
    </message>
    <message>
        <source>Open With</source>
        <translation>Ouvrir avec</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1 n’a pas pu être lancé.</translation>
    </message>
</context>
<context>
    <name>ExtraMenus</name>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Folders</source>
        <translation>&amp;Dossiers</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>A&amp;perçu</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>FailureCause</name>
    <message>
        <source>&quot;%1&quot;: %2.</source>
        <translation>« %1 » : %2.</translation>
    </message>
    <message>
        <source> (the system&apos;s library path, then &quot;%1&quot;)</source>
        <translation> (le chemin des bibliothèques du système, puis « %1 »)</translation>
    </message>
    <message>
        <source>Stopped at your request.</source>
        <translation>Arrêté à votre demande.</translation>
    </message>
    <message>
        <source>The volume &quot;%1&quot; is missing.</source>
        <translation>Le volume « %1 » est manquant.</translation>
    </message>
    <message>
        <source>The password prompt was cancelled.</source>
        <translation>La demande de mot de passe a été annulée.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left out: the password prompt was cancelled.</source>
        <translation>« %1 » a été omis : la demande de mot de passe a été annulée.</translation>
    </message>
    <message>
        <source>The password was wrong.</source>
        <translation>Le mot de passe était erroné.</translation>
    </message>
    <message>
        <source>The password was wrong for &quot;%1&quot;.</source>
        <translation>Le mot de passe était erroné pour « %1 ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>« %1 » n’est pas un dossier.</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Compressé</translation>
    </message>
    <message>
        <source>Uncompressed</source>
        <translation>Décompressé</translation>
    </message>
    <message>
        <source>Attr</source>
        <translation>Attr.</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Encrypted</source>
        <translation>Chiffré</translation>
    </message>
    <message>
        <source>CRC</source>
        <translation>CRC</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
</context>
<context>
    <name>FolderDlg</name>
    <message>
        <source>Select a Destionation and Extract Files</source>
        <translation>Choisir une destination et extraire les fichiers</translation>
    </message>
    <message>
        <source>&amp;Files will be extracted to this folder:</source>
        <translation>Les &amp;fichiers seront extraits dans ce dossier :</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>&amp;Extraire</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir…</translation>
    </message>
    <message>
        <source>&amp;Show extracted files when complete</source>
        <translation>&amp;Afficher les fichiers extraits à la fin</translation>
    </message>
</context>
<context>
    <name>FolderPathBar</name>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Dossier parent</translation>
    </message>
</context>
<context>
    <name>ForgetPasswordItem</name>
    <message>
        <source>&amp;Forget Password</source>
        <translation>&amp;Oublier le mot de passe</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manuel</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>RAR library interface version %1</source>
        <translation>Bibliothèque RAR, version d’interface %1</translation>
    </message>
    <message>
        <source>The RAR library could not be loaded.</source>
        <translation>La bibliothèque RAR n’a pas pu être chargée.</translation>
    </message>
    <message>
        <source>Licensed under the MIT License.</source>
        <translation>Distribué sous la licence MIT.</translation>
    </message>
    <message>
        <source>Home page: 	</source>
        <translation>Page d’accueil : 	</translation>
    </message>
    <message>
        <source>The manual is not installed with this copy of Quillfen. Once it is installed, &quot;man quillfen&quot; in a terminal shows it.</source>
        <translation>Le manuel n’est pas installé avec cette copie de Quillfen. Une fois installé, « man quillfen » dans un terminal l’affiche.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>No program on this desktop shows manual pages. &quot;man quillfen&quot; in a terminal shows the manual.</source>
        <translation>Aucun programme de ce bureau n’affiche les pages de manuel. « man quillfen » dans un terminal affiche le manuel.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
</context>
<context>
    <name>KeyringPasswords</name>
    <message>
        <source>Remember in keyring</source>
        <translation>Mémoriser dans le trousseau</translation>
    </message>
    <message>
        <source>Remember in keyring (no keyring is running)</source>
        <translation>Mémoriser dans le trousseau (aucun trousseau actif)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>The archive&apos;s identity cannot be read: no password is kept for it.</source>
        <translation>L&apos;identité de l&apos;archive ne peut pas être lue : aucun mot de passe n&apos;est conservé pour elle.</translation>
    </message>
    <message>
        <source>The password of this archive was removed from the keyring.</source>
        <translation>Le mot de passe de cette archive a été retiré du trousseau.</translation>
    </message>
    <message>
        <source>The keyring holds no password for this archive.</source>
        <translation>Le trousseau ne contient aucun mot de passe pour cette archive.</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Toolbar</source>
        <translation>Barre d’outils</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barre d’outils</translation>
    </message>
</context>
<context>
    <name>MemoryAllowance</name>
    <message>
        <source>Unpacking this archive needs up to %1 MiB of memory, more than the usual limit of %2 MiB.

Only allow it for an archive you trust: a damaged or hostile archive can ask for this much to exhaust the computer&apos;s memory.

Allow %1 MiB for this archive?</source>
        <translation>La décompression de cette archive nécessite jusqu’à %1 Mio de mémoire, plus que la limite habituelle de %2 Mio.

N’autorisez cela que pour une archive de confiance : une archive endommagée ou malveillante peut demander autant pour épuiser la mémoire de l’ordinateur.

Autoriser %1 Mio pour cette archive ?</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
</context>
<context>
    <name>MissingVolumeNotice</name>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 et %2 de plus</translation>
    </message>
    <message>
        <source>The volumes before %1 are missing: entries that start in them are not shown.</source>
        <translation>Les volumes précédant %1 sont manquants : les éléments qui y commencent ne sont pas affichés.</translation>
    </message>
    <message>
        <source>The volume %1 is missing: entries that start in it are not shown.</source>
        <translation>Le volume %1 est manquant : les éléments qui y commencent ne sont pas affichés.</translation>
    </message>
    <message>
        <source>The volume %1 is missing, so the volumes before it cannot be read either: entries that start in them are not shown.</source>
        <translation>Le volume %1 est manquant, donc les volumes qui le précèdent ne peuvent pas non plus être lus : les éléments qui y commencent ne sont pas affichés.</translation>
    </message>
    <message>
        <source>Listed but starting there, so they cannot be tested or extracted: %1.</source>
        <translation>Listés mais commençant là, ils ne peuvent être ni testés ni extraits : %1.</translation>
    </message>
    <message>
        <source>%1 could not be tested: it needs a volume that is missing.</source>
        <translation>%1 n’a pas pu être testé : il nécessite un volume manquant.</translation>
    </message>
    <message>
        <source>%1 could not be tested: it needs the volume %2, which is missing.</source>
        <translation>%1 n’a pas pu être testé : il nécessite le volume %2, qui est manquant.</translation>
    </message>
    <message>
        <source>%1 could not be tested: they need a volume that is missing.</source>
        <translation>%1 n’ont pas pu être testés : ils nécessitent un volume manquant.</translation>
    </message>
    <message>
        <source>%1 could not be tested: they need the volume %2, which is missing.</source>
        <translation>%1 n’ont pas pu être testés : ils nécessitent le volume %2, qui est manquant.</translation>
    </message>
    <message>
        <source>%1 could not be extracted: it needs a volume that is missing.</source>
        <translation>%1 n’a pas pu être extrait : il nécessite un volume manquant.</translation>
    </message>
    <message>
        <source>%1 could not be extracted: it needs the volume %2, which is missing.</source>
        <translation>%1 n’a pas pu être extrait : il nécessite le volume %2, qui est manquant.</translation>
    </message>
    <message>
        <source>%1 could not be extracted: they need a volume that is missing.</source>
        <translation>%1 n’ont pas pu être extraits : ils nécessitent un volume manquant.</translation>
    </message>
    <message>
        <source>%1 could not be extracted: they need the volume %2, which is missing.</source>
        <translation>%1 n’ont pas pu être extraits : ils nécessitent le volume %2, qui est manquant.</translation>
    </message>
</context>
<context>
    <name>NameEncodingMenu</name>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatique</translation>
    </message>
    <message>
        <source>Western European (DOS, CP437)</source>
        <translation>Europe occidentale (DOS, CP437)</translation>
    </message>
    <message>
        <source>Western European (DOS, CP850)</source>
        <translation>Europe occidentale (DOS, CP850)</translation>
    </message>
    <message>
        <source>Central European (DOS, CP852)</source>
        <translation>Europe centrale (DOS, CP852)</translation>
    </message>
    <message>
        <source>Cyrillic (DOS, CP866)</source>
        <translation>Cyrillique (DOS, CP866)</translation>
    </message>
    <message>
        <source>Greek (DOS, CP737)</source>
        <translation>Grec (DOS, CP737)</translation>
    </message>
    <message>
        <source>Turkish (DOS, CP857)</source>
        <translation>Turc (DOS, CP857)</translation>
    </message>
    <message>
        <source>Hebrew (DOS, CP862)</source>
        <translation>Hébreu (DOS, CP862)</translation>
    </message>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation>Europe occidentale (Windows-1252)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Europe centrale (Windows-1250)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Cyrillique (Windows-1251)</translation>
    </message>
    <message>
        <source>Japanese (Shift-JIS, CP932)</source>
        <translation>Japonais (Shift-JIS, CP932)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GBK, CP936)</source>
        <translation>Chinois simplifié (GBK, CP936)</translation>
    </message>
    <message>
        <source>Korean (CP949)</source>
        <translation>Coréen (CP949)</translation>
    </message>
    <message>
        <source>Chinese Traditional (Big5, CP950)</source>
        <translation>Chinois traditionnel (Big5, CP950)</translation>
    </message>
    <message>
        <source>Unicode (UTF-8)</source>
        <translation>Unicode (UTF-8)</translation>
    </message>
    <message>
        <source>Name &amp;Encoding</source>
        <translation>&amp;Encodage des noms</translation>
    </message>
</context>
<context>
    <name>NewArchiveFolder</name>
    <message>
        <source>Cannot create a folder in &quot;%1&quot;: %2.</source>
        <translation>Impossible de créer un dossier dans « %1 » : %2.</translation>
    </message>
</context>
<context>
    <name>OpenForm</name>
    <message>
        <source>Archive:</source>
        <translation>Archive :</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fichier :</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Interrompre</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>Extract &amp;Selected</source>
        <translation>Extraire la &amp;sélection</translation>
    </message>
    <message>
        <source>&amp;Extract All</source>
        <translation>&amp;Extraire tout</translation>
    </message>
    <message>
        <source>&amp;Test Archive</source>
        <translation>&amp;Tester l’archive</translation>
    </message>
    <message>
        <source>Archive &amp;Information</source>
        <translation>&amp;Informations sur l’archive</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Home &amp;Page</source>
        <translation>&amp;Page d’accueil</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
</context>
<context>
    <name>ProgressDisplay</name>
    <message>
        <source>Archive: %1 of %2</source>
        <translation>Archive : %1 sur %2</translation>
    </message>
    <message>
        <source>File: %1 of %2</source>
        <translation>Fichier : %1 sur %2</translation>
    </message>
</context>
<context>
    <name>ProgressFacts</name>
    <message>
        <source>about %1 s left</source>
        <translation>environ %1 s restantes</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>environ %1 min restantes</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <translation>environ %1 h %2 min restantes</translation>
    </message>
    <message>
        <source>%1 of %2 file</source>
        <translation>%1 sur %2 fichier</translation>
    </message>
    <message>
        <source>%1 of %2 files</source>
        <translation>%1 sur %2 fichiers</translation>
    </message>
</context>
<context>
    <name>RecentArchives</name>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Effacer</translation>
    </message>
</context>
<context>
    <name>ReplaceConfirmation</name>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 octets)</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnue</translation>
    </message>
    <message>
        <source>1 existing file was skipped.</source>
        <translation>1 fichier existant a été ignoré.</translation>
    </message>
    <message>
        <source>%1 existing files were skipped.</source>
        <translation>%1 fichiers existants ont été ignorés.</translation>
    </message>
</context>
<context>
    <name>ReplaceDialog</name>
    <message>
        <source>Confirm File Replace</source>
        <translation>Confirmer le remplacement du fichier</translation>
    </message>
    <message>
        <source>This file already exists:</source>
        <translation>Ce fichier existe déjà :</translation>
    </message>
    <message>
        <source>Existing file:</source>
        <translation>Fichier existant :</translation>
    </message>
    <message>
        <source>From the archive:</source>
        <translation>Depuis l’archive :</translation>
    </message>
    <message>
        <source>%1, modified %2</source>
        <translation>%1, modifié le %2</translation>
    </message>
    <message>
        <source>Replace the existing file with the one from the archive?</source>
        <translation>Remplacer le fichier existant par celui de l’archive ?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>Replace &amp;all</source>
        <translation>Remplacer &amp;tout</translation>
    </message>
    <message>
        <source>S&amp;kip all</source>
        <translation>Ig&amp;norer tout</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>RunnableFile</name>
    <message>
        <source>a desktop launcher</source>
        <translation>un lanceur du bureau</translation>
    </message>
    <message>
        <source>a script</source>
        <translation>un script</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>un programme</translation>
    </message>
</context>
<context>
    <name>ScaledImageReader</name>
    <message>
        <source>not enough memory for the image</source>
        <translation>pas assez de mémoire pour l’image</translation>
    </message>
</context>
<context>
    <name>StagedEntry</name>
    <message>
        <source>its stored name leaves no file name to extract to.</source>
        <translation>son nom enregistré ne donne aucun nom de fichier vers lequel extraire.</translation>
    </message>
    <message>
        <source>it was not extracted.</source>
        <translation>il n’a pas été extrait.</translation>
    </message>
    <message>
        <source>it is a link that leads outside the archive&apos;s own files.</source>
        <translation>c’est un lien qui mène hors des propres fichiers de l’archive.</translation>
    </message>
    <message>
        <source>it is neither a file nor a folder.</source>
        <translation>ce n’est ni un fichier ni un dossier.</translation>
    </message>
    <message>
        <source>its stored name is not text that can be given to the desktop as a file name. Extract it instead.</source>
        <translation>son nom enregistré n’est pas un texte pouvant être transmis au bureau comme nom de fichier. Extrayez-le plutôt.</translation>
    </message>
    <message>
        <source>the RAR library in use cannot tell where it extracts it.</source>
        <translation>la bibliothèque RAR utilisée ne peut pas indiquer où elle l’extrait.</translation>
    </message>
</context>
<context>
    <name>TFolderDlg</name>
    <message>
        <source>Extract into a &amp;new folder named after the archive</source>
        <translation>Extraire dans un &amp;nouveau dossier portant le nom de l’archive</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>&amp;Keep folder structure</source>
        <translation>&amp;Conserver la structure des dossiers</translation>
    </message>
    <message>
        <source>Do not &amp;replace newer files</source>
        <translation>Ne pas &amp;remplacer les fichiers plus récents</translation>
    </message>
</context>
<context>
    <name>TOpenForm</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>rar archives (*.rar)</source>
        <translation>Archives RAR (*.rar)</translation>
    </message>
    <message>
        <source>sfx rar archives (*.exe)</source>
        <translation>Archives RAR auto-extractibles (*.exe)</translation>
    </message>
    <message>
        <source>comic book archives (*.cbr)</source>
        <translation>Archives de bandes dessinées (*.cbr)</translation>
    </message>
    <message>
        <source>volumes of split archives (*.r[0-9][0-9] *.part*.rar)</source>
        <translation>Volumes d’archives fractionnées (*.r[0-9][0-9] *.part*.rar)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Error opening file.</source>
        <translation>Erreur à l’ouverture du fichier.</translation>
    </message>
    <message>
        <source>The entries listed before the fault can still be tested and extracted.</source>
        <translation>Les éléments listés avant le défaut peuvent toujours être testés et extraits.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Please select files.</source>
        <translation>Veuillez sélectionner des fichiers.</translation>
    </message>
    <message>
        <source>Archive Information</source>
        <translation>Informations sur l’archive</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>VolumePrompt</name>
    <message>
        <source>&quot;%1&quot; is not this volume of the archive.</source>
        <translation>« %1 » n’est pas ce volume de l’archive.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not exist.</source>
        <translation>« %1 » n’existe pas.</translation>
    </message>
    <message>
        <source>Next volume</source>
        <translation>Volume suivant</translation>
    </message>
    <message>
        <source>The path is too long: a volume&apos;s path may take at most %1 bytes.</source>
        <translation>Le chemin est trop long : le chemin d’un volume peut compter au plus %1 octets.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>listingtext</name>
    <message>
        <source>stored</source>
        <translation>stockée</translation>
    </message>
    <message>
        <source>fastest</source>
        <translation>la plus rapide</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>good</source>
        <translation>bonne</translation>
    </message>
    <message>
        <source>best</source>
        <translation>la meilleure</translation>
    </message>
</context>
<context>
    <name>preview::PreviewPane</name>
    <message>
        <source>Encoding of the text</source>
        <translation>Encodage du texte</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Select an entry to preview it.</source>
        <translation>Sélectionnez un élément pour en voir l’aperçu.</translation>
    </message>
    <message>
        <source>%1 entries are selected.</source>
        <translation>%1 éléments sont sélectionnés.</translation>
    </message>
    <message>
        <source>There is no preview: the entry is empty.</source>
        <translation>Pas d’aperçu : l’élément est vide.</translation>
    </message>
    <message>
        <source>The image is too large to preview (over %1).</source>
        <translation>L’image est trop grande pour l’aperçu (plus de %1).</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lecture de %1…</translation>
    </message>
    <message>
        <source>There is no preview: the entry could not be read (%1).</source>
        <translation>Pas d’aperçu : l’élément n’a pas pu être lu (%1).</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 pixels</translation>
    </message>
    <message>
        <source>%1, the first %2 of %3</source>
        <translation>%1, les premiers %2 sur %3</translation>
    </message>
    <message>
        <source>There is no preview for this entry.</source>
        <translation>Pas d’aperçu pour cet élément.</translation>
    </message>
    <message>
        <source>Password required for %1</source>
        <translation>Mot de passe requis pour %1</translation>
    </message>
    <message>
        <source>The last password was wrong.</source>
        <translation>Le dernier mot de passe était erroné.</translation>
    </message>
    <message>
        <source>There is no preview: the entry is encrypted, and no password was given.</source>
        <translation>Pas d’aperçu : l’élément est chiffré et aucun mot de passe n’a été fourni.</translation>
    </message>
</context>
<context>
    <name>textformat</name>
    <message>
        <source>not enough memory for this archive</source>
        <translation>pas assez de mémoire pour cette archive</translation>
    </message>
    <message>
        <source>damaged data: a checksum or the compressed stream is wrong</source>
        <translation>données endommagées : une somme de contrôle ou le flux compressé est erroné</translation>
    </message>
    <message>
        <source>this volume cannot be read on its own; open the first volume</source>
        <translation>ce volume ne peut pas être lu seul ; ouvrez le premier volume</translation>
    </message>
    <message>
        <source>unsupported archive format or compression method</source>
        <translation>format d’archive ou méthode de compression non pris en charge</translation>
    </message>
    <message>
        <source>a volume of the archive cannot be opened</source>
        <translation>un volume de l’archive ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>an output file or folder cannot be created</source>
        <translation>un fichier ou dossier de sortie ne peut pas être créé</translation>
    </message>
    <message>
        <source>a file cannot be closed</source>
        <translation>un fichier ne peut pas être fermé</translation>
    </message>
    <message>
        <source>read error on the archive</source>
        <translation>erreur de lecture de l’archive</translation>
    </message>
    <message>
        <source>write error on an output file</source>
        <translation>erreur d’écriture d’un fichier de sortie</translation>
    </message>
    <message>
        <source>the archive comment is too large</source>
        <translation>le commentaire de l’archive est trop volumineux</translation>
    </message>
    <message>
        <source>the library stopped with an unknown error</source>
        <translation>la bibliothèque s’est arrêtée sur une erreur inconnue</translation>
    </message>
    <message>
        <source>not a RAR archive, or it cannot be opened</source>
        <translation>pas une archive RAR, ou elle ne peut pas être ouverte</translation>
    </message>
    <message>
        <source>unexpected error</source>
        <translation>erreur inattendue</translation>
    </message>
    <message>
        <source>Not enough memory to test this archive.</source>
        <translation>Pas assez de mémoire pour tester cette archive.</translation>
    </message>
    <message>
        <source>Archive is damaged.</source>
        <translation>L’archive est endommagée.</translation>
    </message>
    <message>
        <source>not a RAR archive, or a format this program does not read</source>
        <translation>pas une archive RAR, ou un format que ce programme ne lit pas</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>le fichier ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>read error on the archive file</source>
        <translation>erreur de lecture du fichier d’archive</translation>
    </message>
    <message>
        <source>wrong password, or the archive&apos;s headers are damaged</source>
        <translation>mot de passe erroné, ou les en-têtes de l’archive sont endommagés</translation>
    </message>
    <message>
        <source>the archive&apos;s headers are damaged</source>
        <translation>les en-têtes de l’archive sont endommagés</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>mot de passe erroné</translation>
    </message>
    <message>
        <source>the headers are encrypted and no password was given</source>
        <translation>les en-têtes sont chiffrés et aucun mot de passe n’a été fourni</translation>
    </message>
    <message>
        <source>the volumes do not belong to one set</source>
        <translation>les volumes n’appartiennent pas à un même ensemble</translation>
    </message>
    <message>
        <source>the archive cannot be opened: %1</source>
        <translation>l’archive ne peut pas être ouverte : %1</translation>
    </message>
    <message>
        <source>the output file</source>
        <translation>le fichier de sortie</translation>
    </message>
    <message>
        <source>refused: %1 would be written through a link</source>
        <translation>refusé : %1 serait écrit à travers un lien</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>refused or cannot be created: %1 (a path or link that leaves the destination, or no usable file name)</source>
        <translation>refusé ou impossible à créer : %1 (un chemin ou un lien qui sort de la destination, ou aucun nom de fichier utilisable)</translation>
    </message>
    <message>
        <source>write error on %1</source>
        <translation>erreur d’écriture sur %1</translation>
    </message>
    <message>
        <source>the RAR library cannot be loaded: %1 is missing or unusable</source>
        <translation>la bibliothèque RAR ne peut pas être chargée : %1 est manquante ou inutilisable</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erreur</translation>
    </message>
    <message>
        <source>%1 Byte</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Archive:</source>
        <translation>Archive :</translation>
    </message>
    <message>
        <source>Files and Folders:</source>
        <translation>Fichiers et dossiers :</translation>
    </message>
    <message>
        <source>Compressed:</source>
        <translation>Compressé :</translation>
    </message>
    <message>
        <source>Uncompressed:</source>
        <translation>Décompressé :</translation>
    </message>
    <message>
        <source>OS:</source>
        <translation>Système :</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Dictionary Size:</source>
        <translation>Taille du dictionnaire :</translation>
    </message>
    <message>
        <source>Locked:</source>
        <translation>Verrouillée :</translation>
    </message>
    <message>
        <source>Signed:</source>
        <translation>Signée :</translation>
    </message>
    <message>
        <source>Recovery:</source>
        <translation>Récupération :</translation>
    </message>
    <message>
        <source>Solid:</source>
        <translation>Solide :</translation>
    </message>
    <message>
        <source>Multivolume:</source>
        <translation>Multivolume :</translation>
    </message>
    <message>
        <source>Encrypted:</source>
        <translation>Chiffrée :</translation>
    </message>
    <message>
        <source>Header Encrypted:</source>
        <translation>En-têtes chiffrés :</translation>
    </message>
    <message>
        <source>SFX:</source>
        <translation>SFX :</translation>
    </message>
    <message>
        <source>File Comment:</source>
        <translation>Commentaire de fichier :</translation>
    </message>
    <message>
        <source>Archive Comment:</source>
        <translation>Commentaire d’archive :</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commentaire :</translation>
    </message>
    <message>
        <source>(The comment is longer than 64 KiB; only its first 64 KiB are shown.)</source>
        <translation>(Le commentaire dépasse 64 Kio ; seuls ses 64 premiers Kio sont affichés.)</translation>
    </message>
    <message>
        <source>(The comment is damaged or cannot be read; the entries are not affected.)</source>
        <translation>(Le commentaire est endommagé ou illisible ; les éléments ne sont pas affectés.)</translation>
    </message>
    <message>
        <source>wrong password or damaged data</source>
        <translation>mot de passe erroné ou données endommagées</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Mot de passe erroné.</translation>
    </message>
    <message>
        <source>Wrong password or damaged data.</source>
        <translation>Mot de passe erroné ou données endommagées.</translation>
    </message>
</context>
</TS>
