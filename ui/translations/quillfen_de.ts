<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ActionWindow</name>
    <message>
        <source>Extract Here</source>
        <translation>Hier entpacken</translation>
    </message>
    <message>
        <source>Extract to Folder</source>
        <translation>In Ordner entpacken</translation>
    </message>
    <message>
        <source>Test Archive</source>
        <translation>Archiv prüfen</translation>
    </message>
    <message>
        <source>Error opening file.</source>
        <translation>Fehler beim Öffnen der Datei.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Failed to extract file.</source>
        <translation>Entpacken fehlgeschlagen.</translation>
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
        <translation>Öffnen mit</translation>
    </message>
    <message>
        <source>Open “%1”, a file of type %2, with:</source>
        <translation>„%1“, eine Datei vom Typ %2, öffnen mit:</translation>
    </message>
</context>
<context>
    <name>ArchiveStatusBar</name>
    <message>
        <source>%1 file</source>
        <translation>%1 Datei</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 Dateien</translation>
    </message>
    <message>
        <source>%1 folder</source>
        <translation>%1 Ordner</translation>
    </message>
    <message>
        <source>%1 folders</source>
        <translation>%1 Ordner</translation>
    </message>
    <message>
        <source>%1 entry selected</source>
        <translation>%1 Eintrag ausgewählt</translation>
    </message>
    <message>
        <source>%1 entries selected</source>
        <translation>%1 Einträge ausgewählt</translation>
    </message>
    <message>
        <source>Testing %1%: </source>
        <translation>Prüfe %1 %: </translation>
    </message>
    <message>
        <source>Reading the archive: %1 entry</source>
        <translation>Archiv wird gelesen: %1 Eintrag</translation>
    </message>
    <message>
        <source>Reading the archive: %1 entries</source>
        <translation>Archiv wird gelesen: %1 Einträge</translation>
    </message>
    <message>
        <source>Extracting %1%: </source>
        <translation>Entpacken %1 %: </translation>
    </message>
</context>
<context>
    <name>ComicMode</name>
    <message>
        <source>&amp;Read as Comic</source>
        <translation>Als &amp;Comic lesen</translation>
    </message>
    <message>
        <source>Fit to &amp;Width</source>
        <translation>An &amp;Breite anpassen</translation>
    </message>
    <message>
        <source>Fit to Pa&amp;ge</source>
        <translation>An &amp;Seite anpassen</translation>
    </message>
    <message>
        <source>Tw&amp;o Pages</source>
        <translation>&amp;Zwei Seiten</translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
</context>
<context>
    <name>ComicReader</name>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen …</translation>
    </message>
    <message>
        <source>%1
This page is larger than %2 MiB and is not shown.</source>
        <translation>%1
Diese Seite ist größer als %2 MiB und wird nicht angezeigt.</translation>
    </message>
    <message>
        <source>This page is encrypted and no password was given.</source>
        <translation>Diese Seite ist verschlüsselt, und es wurde kein Passwort angegeben.</translation>
    </message>
    <message>
        <source>the data does not match its size</source>
        <translation>die Daten passen nicht zu ihrer Größe</translation>
    </message>
    <message>
        <source>%1
This page could not be read from the archive: %2.</source>
        <translation>%1
Diese Seite konnte nicht aus dem Archiv gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1
This page is not an image that can be shown (%2).</source>
        <translation>%1
Diese Seite ist kein Bild, das angezeigt werden kann (%2).</translation>
    </message>
    <message>
        <source>The last password was wrong.</source>
        <translation>Das letzte Passwort war falsch.</translation>
    </message>
    <message>
        <source>Password required for %1</source>
        <translation>Passwort erforderlich für %1</translation>
    </message>
</context>
<context>
    <name>CommandReport</name>
    <message>
        <source>Stopped at your request.</source>
        <translation>Auf Ihren Wunsch angehalten.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>%1 entry was tested, no error found in them.</source>
        <translation>%1 Eintrag wurde geprüft, darin wurde kein Fehler gefunden.</translation>
    </message>
    <message>
        <source>%1 entries were tested, no error found in them.</source>
        <translation>%1 Einträge wurden geprüft, darin wurde kein Fehler gefunden.</translation>
    </message>
    <message>
        <source>No error found in this archive.</source>
        <translation>In diesem Archiv wurde kein Fehler gefunden.</translation>
    </message>
    <message>
        <source>%1 OK, %2 failed.</source>
        <translation>%1 in Ordnung, %2 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Not every entry could be tested.</source>
        <translation>Nicht jeder Eintrag konnte geprüft werden.</translation>
    </message>
    <message>
        <source>, %1 skipped</source>
        <translation>, %1 übersprungen</translation>
    </message>
    <message>
        <source>%1 file was extracted into &quot;%2&quot;</source>
        <translation>%1 Datei wurde nach „%2“ entpackt</translation>
    </message>
    <message>
        <source>%1 files were extracted into &quot;%2&quot;</source>
        <translation>%1 Dateien wurden nach „%2“ entpackt</translation>
    </message>
    <message>
        <source>Extract the file has been successfully</source>
        <translation>Die Dateien wurden erfolgreich entpackt</translation>
    </message>
    <message>
        <source>Failed to extract file.</source>
        <translation>Entpacken fehlgeschlagen.</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, %1 fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>CommandRun</name>
    <message>
        <source>The volume %1 is missing: the entries from there on could not be read.</source>
        <translation>Der Datenträger %1 fehlt: Die Einträge ab dort konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The archive could not be read: %1.</source>
        <translation>Das Archiv konnte nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The archive could not be read past %1: %2.</source>
        <translation>Das Archiv konnte nach %1 nicht weiter gelesen werden: %2.</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>… und %1 weitere.</translation>
    </message>
</context>
<context>
    <name>CommandRunner</name>
    <message>
        <source>Open Folder</source>
        <translation>Ordner ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Failed to extract file.</source>
        <translation>Entpacken fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Extract the file has been successfully</source>
        <translation>Die Dateien wurden erfolgreich entpackt</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>No private temporary folder can be made in &quot;%1&quot;.</source>
        <translation>In „%1“ kann kein privater temporärer Ordner angelegt werden.</translation>
    </message>
    <message>
        <source>Not handed to the desktop:</source>
        <translation>Nicht an die Arbeitsumgebung übergeben:</translation>
    </message>
    <message>
        <source>The files are in &quot;%1&quot;.</source>
        <translation>Die Dateien liegen in „%1“.</translation>
    </message>
    <message>
        <source>Show the Files</source>
        <translation>Dateien anzeigen</translation>
    </message>
</context>
<context>
    <name>CommandSession</name>
    <message>
        <source>&quot;%1&quot; does not exist.</source>
        <translation>„%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not an archive.</source>
        <translation>„%1“ ist ein Ordner, kein Archiv.</translation>
    </message>
    <message>
        <source>The last password was wrong.</source>
        <translation>Das letzte Passwort war falsch.</translation>
    </message>
    <message>
        <source>Password required for %1</source>
        <translation>Passwort erforderlich für %1</translation>
    </message>
</context>
<context>
    <name>DestinationFolder</name>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>„%1“ ist kein Ordner.</translation>
    </message>
    <message>
        <source>it is no folder</source>
        <translation>es ist kein Ordner</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created: %2.</source>
        <translation>Der Ordner „%1“ konnte nicht angelegt werden: %2.</translation>
    </message>
</context>
<context>
    <name>EntryFacts</name>
    <message>
        <source>Name: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Type: folder</source>
        <translation>Typ: Ordner</translation>
    </message>
    <message>
        <source>Type: link to %1</source>
        <translation>Typ: Verknüpfung auf %1</translation>
    </message>
    <message>
        <source>Size: %1</source>
        <translation>Größe: %1</translation>
    </message>
    <message>
        <source>Packed: %1</source>
        <translation>Gepackt: %1</translation>
    </message>
    <message>
        <source>Modified: %1</source>
        <translation>Geändert: %1</translation>
    </message>
    <message>
        <source>Method: %1</source>
        <translation>Methode: %1</translation>
    </message>
    <message>
        <source>Encrypted: %1</source>
        <translation>Verschlüsselt: %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Attributes: %1</source>
        <translation>Attribute: %1</translation>
    </message>
    <message>
        <source>Host: %1</source>
        <translation>System: %1</translation>
    </message>
</context>
<context>
    <name>EntryFilterField</name>
    <message>
        <source>No entries match the filter.</source>
        <translation>Keine Einträge passen zum Filter.</translation>
    </message>
    <message>
        <source>Filter by name (Ctrl+F)</source>
        <translation>Nach Name filtern (Strg+F)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Filter by name</source>
        <translation>Nach Name filtern</translation>
    </message>
</context>
<context>
    <name>EntryOpenMenu</name>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open &amp;With…</source>
        <translation>Öffnen &amp;mit …</translation>
    </message>
</context>
<context>
    <name>EntryOpener</name>
    <message>
        <source>“%1” is %2 (%3). The desktop could run it rather than show it, so it is not opened with the default application. Choose an application to open it with?</source>
        <translation>„%1“ ist %2 (%3). Die Arbeitsumgebung könnte es ausführen statt es anzuzeigen, daher wird es nicht mit der Standardanwendung geöffnet. Eine Anwendung zum Öffnen wählen?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>No application is set up to open “%1”, a file of type %2. Choose one with Open With…</source>
        <translation>Keine Anwendung ist zum Öffnen von „%1“, einer Datei vom Typ %2, eingerichtet. Wählen Sie eine mit „Öffnen mit …“.</translation>
    </message>
    <message>
        <source>The desktop could not open “%1”.</source>
        <translation>Die Arbeitsumgebung konnte „%1“ nicht öffnen.</translation>
    </message>
    <message>
        <source>No application on this desktop can open files.</source>
        <translation>Keine Anwendung dieser Arbeitsumgebung kann Dateien öffnen.</translation>
    </message>
    <message>
        <source>Open With</source>
        <translation>Öffnen mit</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1 konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>ExtraMenus</name>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Folders</source>
        <translation>&amp;Ordner</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
</context>
<context>
    <name>FailureCause</name>
    <message>
        <source>&quot;%1&quot;: %2.</source>
        <translation>„%1“: %2.</translation>
    </message>
    <message>
        <source> (the system&apos;s library path, then &quot;%1&quot;)</source>
        <translation> (der Bibliothekspfad des Systems, dann „%1“)</translation>
    </message>
    <message>
        <source>Stopped at your request.</source>
        <translation>Auf Ihren Wunsch angehalten.</translation>
    </message>
    <message>
        <source>The volume &quot;%1&quot; is missing.</source>
        <translation>Der Datenträger „%1“ fehlt.</translation>
    </message>
    <message>
        <source>The password prompt was cancelled.</source>
        <translation>Die Passwortabfrage wurde abgebrochen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left out: the password prompt was cancelled.</source>
        <translation>„%1“ wurde ausgelassen: Die Passwortabfrage wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The password was wrong.</source>
        <translation>Das Passwort war falsch.</translation>
    </message>
    <message>
        <source>The password was wrong for &quot;%1&quot;.</source>
        <translation>Das Passwort für „%1“ war falsch.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>„%1“ ist kein Ordner.</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Gepackt</translation>
    </message>
    <message>
        <source>Uncompressed</source>
        <translation>Entpackt</translation>
    </message>
    <message>
        <source>Attr</source>
        <translation>Attr.</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Kompression</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Encrypted</source>
        <translation>Verschlüsselt</translation>
    </message>
    <message>
        <source>CRC</source>
        <translation>CRC</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
</context>
<context>
    <name>FolderDlg</name>
    <message>
        <source>Select a Destionation and Extract Files</source>
        <translation>Ziel wählen und Dateien entpacken</translation>
    </message>
    <message>
        <source>&amp;Files will be extracted to this folder:</source>
        <translation>&amp;Dateien werden in diesen Ordner entpackt:</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>&amp;Entpacken</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abb&amp;rechen</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen …</translation>
    </message>
    <message>
        <source>&amp;Show extracted files when complete</source>
        <translation>Entpackte Dateien nach Abschluss &amp;anzeigen</translation>
    </message>
</context>
<context>
    <name>FolderPathBar</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
</context>
<context>
    <name>ForgetPasswordItem</name>
    <message>
        <source>&amp;Forget Password</source>
        <translation>Passwort &amp;vergessen</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Handbuch</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>RAR library interface version %1</source>
        <translation>RAR-Bibliothek, Schnittstellenversion %1</translation>
    </message>
    <message>
        <source>The RAR library could not be loaded.</source>
        <translation>Die RAR-Bibliothek konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Licensed under the MIT License.</source>
        <translation>Lizenziert unter der MIT-Lizenz.</translation>
    </message>
    <message>
        <source>Home page: 	</source>
        <translation>Homepage: 	</translation>
    </message>
    <message>
        <source>The manual is not installed with this copy of Quillfen. Once it is installed, &quot;man quillfen&quot; in a terminal shows it.</source>
        <translation>Das Handbuch ist mit dieser Quillfen-Kopie nicht installiert. Sobald es installiert ist, zeigt „man quillfen“ in einem Terminal es an.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>No program on this desktop shows manual pages. &quot;man quillfen&quot; in a terminal shows the manual.</source>
        <translation>Kein Programm dieser Arbeitsumgebung zeigt Handbuchseiten an. „man quillfen“ in einem Terminal zeigt das Handbuch.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
</context>
<context>
    <name>KeyringPasswords</name>
    <message>
        <source>Remember in keyring</source>
        <translation>Im Schlüsselbund merken</translation>
    </message>
    <message>
        <source>Remember in keyring (no keyring is running)</source>
        <translation>Im Schlüsselbund merken (kein Schlüsselbund aktiv)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>The archive&apos;s identity cannot be read: no password is kept for it.</source>
        <translation>Die Kennung des Archivs kann nicht gelesen werden: Für es ist kein Passwort gespeichert.</translation>
    </message>
    <message>
        <source>The password of this archive was removed from the keyring.</source>
        <translation>Das Passwort dieses Archivs wurde aus dem Schlüsselbund entfernt.</translation>
    </message>
    <message>
        <source>The keyring holds no password for this archive.</source>
        <translation>Der Schlüsselbund enthält kein Passwort für dieses Archiv.</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
</context>
<context>
    <name>MemoryAllowance</name>
    <message>
        <source>Unpacking this archive needs up to %1 MiB of memory, more than the usual limit of %2 MiB.

Only allow it for an archive you trust: a damaged or hostile archive can ask for this much to exhaust the computer&apos;s memory.

Allow %1 MiB for this archive?</source>
        <translation>Das Entpacken dieses Archivs benötigt bis zu %1 MiB Speicher, mehr als die übliche Grenze von %2 MiB.

Erlauben Sie das nur für ein Archiv, dem Sie vertrauen: Ein beschädigtes oder bösartiges Archiv kann so viel verlangen, um den Speicher des Computers zu erschöpfen.

%1 MiB für dieses Archiv erlauben?</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Speicher</translation>
    </message>
</context>
<context>
    <name>MissingVolumeNotice</name>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>The volumes before %1 are missing: entries that start in them are not shown.</source>
        <translation>Die Datenträger vor %1 fehlen: Einträge, die darin beginnen, werden nicht angezeigt.</translation>
    </message>
    <message>
        <source>The volume %1 is missing: entries that start in it are not shown.</source>
        <translation>Der Datenträger %1 fehlt: Einträge, die darin beginnen, werden nicht angezeigt.</translation>
    </message>
    <message>
        <source>The volume %1 is missing, so the volumes before it cannot be read either: entries that start in them are not shown.</source>
        <translation>Der Datenträger %1 fehlt, daher können auch die Datenträger davor nicht gelesen werden: Einträge, die darin beginnen, werden nicht angezeigt.</translation>
    </message>
    <message>
        <source>Listed but starting there, so they cannot be tested or extracted: %1.</source>
        <translation>Aufgeführt, aber dort beginnend, daher nicht prüf- oder entpackbar: %1.</translation>
    </message>
    <message>
        <source>%1 could not be tested: it needs a volume that is missing.</source>
        <translation>%1 konnte nicht geprüft werden: Es wird ein Datenträger benötigt, der fehlt.</translation>
    </message>
    <message>
        <source>%1 could not be tested: it needs the volume %2, which is missing.</source>
        <translation>%1 konnte nicht geprüft werden: Es wird der Datenträger %2 benötigt, der fehlt.</translation>
    </message>
    <message>
        <source>%1 could not be tested: they need a volume that is missing.</source>
        <translation>%1 konnten nicht geprüft werden: Sie benötigen einen Datenträger, der fehlt.</translation>
    </message>
    <message>
        <source>%1 could not be tested: they need the volume %2, which is missing.</source>
        <translation>%1 konnten nicht geprüft werden: Sie benötigen den Datenträger %2, der fehlt.</translation>
    </message>
    <message>
        <source>%1 could not be extracted: it needs a volume that is missing.</source>
        <translation>%1 konnte nicht entpackt werden: Es wird ein Datenträger benötigt, der fehlt.</translation>
    </message>
    <message>
        <source>%1 could not be extracted: it needs the volume %2, which is missing.</source>
        <translation>%1 konnte nicht entpackt werden: Es wird der Datenträger %2 benötigt, der fehlt.</translation>
    </message>
    <message>
        <source>%1 could not be extracted: they need a volume that is missing.</source>
        <translation>%1 konnten nicht entpackt werden: Sie benötigen einen Datenträger, der fehlt.</translation>
    </message>
    <message>
        <source>%1 could not be extracted: they need the volume %2, which is missing.</source>
        <translation>%1 konnten nicht entpackt werden: Sie benötigen den Datenträger %2, der fehlt.</translation>
    </message>
</context>
<context>
    <name>NameEncodingMenu</name>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatisch</translation>
    </message>
    <message>
        <source>Western European (DOS, CP437)</source>
        <translation>Westeuropäisch (DOS, CP437)</translation>
    </message>
    <message>
        <source>Western European (DOS, CP850)</source>
        <translation>Westeuropäisch (DOS, CP850)</translation>
    </message>
    <message>
        <source>Central European (DOS, CP852)</source>
        <translation>Mitteleuropäisch (DOS, CP852)</translation>
    </message>
    <message>
        <source>Cyrillic (DOS, CP866)</source>
        <translation>Kyrillisch (DOS, CP866)</translation>
    </message>
    <message>
        <source>Greek (DOS, CP737)</source>
        <translation>Griechisch (DOS, CP737)</translation>
    </message>
    <message>
        <source>Turkish (DOS, CP857)</source>
        <translation>Türkisch (DOS, CP857)</translation>
    </message>
    <message>
        <source>Hebrew (DOS, CP862)</source>
        <translation>Hebräisch (DOS, CP862)</translation>
    </message>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation>Westeuropäisch (Windows-1252)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Mitteleuropäisch (Windows-1250)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Kyrillisch (Windows-1251)</translation>
    </message>
    <message>
        <source>Japanese (Shift-JIS, CP932)</source>
        <translation>Japanisch (Shift-JIS, CP932)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GBK, CP936)</source>
        <translation>Chinesisch vereinfacht (GBK, CP936)</translation>
    </message>
    <message>
        <source>Korean (CP949)</source>
        <translation>Koreanisch (CP949)</translation>
    </message>
    <message>
        <source>Chinese Traditional (Big5, CP950)</source>
        <translation>Chinesisch traditionell (Big5, CP950)</translation>
    </message>
    <message>
        <source>Unicode (UTF-8)</source>
        <translation>Unicode (UTF-8)</translation>
    </message>
    <message>
        <source>Name &amp;Encoding</source>
        <translation>&amp;Kodierung der Namen</translation>
    </message>
</context>
<context>
    <name>NewArchiveFolder</name>
    <message>
        <source>Cannot create a folder in &quot;%1&quot;: %2.</source>
        <translation>In „%1“ kann kein Ordner angelegt werden: %2.</translation>
    </message>
</context>
<context>
    <name>OpenForm</name>
    <message>
        <source>Archive:</source>
        <translation>Archiv:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>A&amp;bbrechen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen …</translation>
    </message>
    <message>
        <source>Extract &amp;Selected</source>
        <translation>&amp;Auswahl entpacken</translation>
    </message>
    <message>
        <source>&amp;Extract All</source>
        <translation>Alles &amp;entpacken</translation>
    </message>
    <message>
        <source>&amp;Test Archive</source>
        <translation>Archiv &amp;prüfen</translation>
    </message>
    <message>
        <source>Archive &amp;Information</source>
        <translation>Archiv&amp;informationen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Home &amp;Page</source>
        <translation>Home&amp;page</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
</context>
<context>
    <name>ProgressDisplay</name>
    <message>
        <source>Archive: %1 of %2</source>
        <translation>Archiv: %1 von %2</translation>
    </message>
    <message>
        <source>File: %1 of %2</source>
        <translation>Datei: %1 von %2</translation>
    </message>
</context>
<context>
    <name>ProgressFacts</name>
    <message>
        <source>about %1 s left</source>
        <translation>noch etwa %1 s</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>noch etwa %1 min</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <translation>noch etwa %1 h %2 min</translation>
    </message>
    <message>
        <source>%1 of %2 file</source>
        <translation>%1 von %2 Datei</translation>
    </message>
    <message>
        <source>%1 of %2 files</source>
        <translation>%1 von %2 Dateien</translation>
    </message>
</context>
<context>
    <name>RecentArchives</name>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
</context>
<context>
    <name>ReplaceConfirmation</name>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 Byte)</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>1 existing file was skipped.</source>
        <translation>1 vorhandene Datei wurde übersprungen.</translation>
    </message>
    <message>
        <source>%1 existing files were skipped.</source>
        <translation>%1 vorhandene Dateien wurden übersprungen.</translation>
    </message>
</context>
<context>
    <name>ReplaceDialog</name>
    <message>
        <source>Confirm File Replace</source>
        <translation>Ersetzen der Datei bestätigen</translation>
    </message>
    <message>
        <source>This file already exists:</source>
        <translation>Diese Datei existiert bereits:</translation>
    </message>
    <message>
        <source>Existing file:</source>
        <translation>Vorhandene Datei:</translation>
    </message>
    <message>
        <source>From the archive:</source>
        <translation>Aus dem Archiv:</translation>
    </message>
    <message>
        <source>%1, modified %2</source>
        <translation>%1, geändert am %2</translation>
    </message>
    <message>
        <source>Replace the existing file with the one from the archive?</source>
        <translation>Die vorhandene Datei durch die aus dem Archiv ersetzen?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>Ü&amp;berspringen</translation>
    </message>
    <message>
        <source>Replace &amp;all</source>
        <translation>&amp;Alle ersetzen</translation>
    </message>
    <message>
        <source>S&amp;kip all</source>
        <translation>A&amp;lle überspringen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abb&amp;rechen</translation>
    </message>
</context>
<context>
    <name>RunnableFile</name>
    <message>
        <source>a desktop launcher</source>
        <translation>ein Starter der Arbeitsumgebung</translation>
    </message>
    <message>
        <source>a script</source>
        <translation>ein Skript</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>ein Programm</translation>
    </message>
</context>
<context>
    <name>ScaledImageReader</name>
    <message>
        <source>not enough memory for the image</source>
        <translation>nicht genug Speicher für das Bild</translation>
    </message>
</context>
<context>
    <name>StagedEntry</name>
    <message>
        <source>its stored name leaves no file name to extract to.</source>
        <translation>sein gespeicherter Name ergibt keinen Dateinamen zum Entpacken.</translation>
    </message>
    <message>
        <source>it was not extracted.</source>
        <translation>es wurde nicht entpackt.</translation>
    </message>
    <message>
        <source>it is a link that leads outside the archive&apos;s own files.</source>
        <translation>es ist eine Verknüpfung, die aus den eigenen Dateien des Archivs hinausführt.</translation>
    </message>
    <message>
        <source>it is neither a file nor a folder.</source>
        <translation>es ist weder eine Datei noch ein Ordner.</translation>
    </message>
    <message>
        <source>its stored name is not text that can be given to the desktop as a file name. Extract it instead.</source>
        <translation>sein gespeicherter Name ist kein Text, der der Arbeitsumgebung als Dateiname übergeben werden kann. Entpacken Sie es stattdessen.</translation>
    </message>
    <message>
        <source>the RAR library in use cannot tell where it extracts it.</source>
        <translation>die verwendete RAR-Bibliothek kann nicht sagen, wohin sie es entpackt.</translation>
    </message>
</context>
<context>
    <name>TFolderDlg</name>
    <message>
        <source>Extract into a &amp;new folder named after the archive</source>
        <translation>In einen &amp;neuen Ordner mit dem Namen des Archivs entpacken</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>&amp;Keep folder structure</source>
        <translation>Ordner&amp;struktur beibehalten</translation>
    </message>
    <message>
        <source>Do not &amp;replace newer files</source>
        <translation>Neuere Dateien nicht &amp;ersetzen</translation>
    </message>
</context>
<context>
    <name>TOpenForm</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>rar archives (*.rar)</source>
        <translation>RAR-Archive (*.rar)</translation>
    </message>
    <message>
        <source>sfx rar archives (*.exe)</source>
        <translation>Selbstentpackende RAR-Archive (*.exe)</translation>
    </message>
    <message>
        <source>comic book archives (*.cbr)</source>
        <translation>Comic-Archive (*.cbr)</translation>
    </message>
    <message>
        <source>volumes of split archives (*.r[0-9][0-9] *.part*.rar)</source>
        <translation>Datenträger geteilter Archive (*.r[0-9][0-9] *.part*.rar)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Error opening file.</source>
        <translation>Fehler beim Öffnen der Datei.</translation>
    </message>
    <message>
        <source>The entries listed before the fault can still be tested and extracted.</source>
        <translation>Die vor dem Fehler aufgeführten Einträge können weiterhin geprüft und entpackt werden.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Please select files.</source>
        <translation>Bitte wählen Sie Dateien aus.</translation>
    </message>
    <message>
        <source>Archive Information</source>
        <translation>Archivinformationen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>VolumePrompt</name>
    <message>
        <source>&quot;%1&quot; is not this volume of the archive.</source>
        <translation>„%1“ ist nicht dieser Datenträger des Archivs.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not exist.</source>
        <translation>„%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>Next volume</source>
        <translation>Nächster Datenträger</translation>
    </message>
    <message>
        <source>The path is too long: a volume&apos;s path may take at most %1 bytes.</source>
        <translation>Der Pfad ist zu lang: Der Pfad eines Datenträgers darf höchstens %1 Byte umfassen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>listingtext</name>
    <message>
        <source>stored</source>
        <translation>gespeichert</translation>
    </message>
    <message>
        <source>fastest</source>
        <translation>am schnellsten</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>good</source>
        <translation>gut</translation>
    </message>
    <message>
        <source>best</source>
        <translation>am besten</translation>
    </message>
</context>
<context>
    <name>preview::PreviewPane</name>
    <message>
        <source>Encoding of the text</source>
        <translation>Kodierung des Textes</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Select an entry to preview it.</source>
        <translation>Wählen Sie einen Eintrag für die Vorschau.</translation>
    </message>
    <message>
        <source>%1 entries are selected.</source>
        <translation>%1 Einträge sind ausgewählt.</translation>
    </message>
    <message>
        <source>There is no preview: the entry is empty.</source>
        <translation>Keine Vorschau: Der Eintrag ist leer.</translation>
    </message>
    <message>
        <source>The image is too large to preview (over %1).</source>
        <translation>Das Bild ist zu groß für die Vorschau (über %1).</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>%1 wird gelesen …</translation>
    </message>
    <message>
        <source>There is no preview: the entry could not be read (%1).</source>
        <translation>Keine Vorschau: Der Eintrag konnte nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 Pixel</translation>
    </message>
    <message>
        <source>%1, the first %2 of %3</source>
        <translation>%1, die ersten %2 von %3</translation>
    </message>
    <message>
        <source>There is no preview for this entry.</source>
        <translation>Für diesen Eintrag gibt es keine Vorschau.</translation>
    </message>
    <message>
        <source>Password required for %1</source>
        <translation>Passwort erforderlich für %1</translation>
    </message>
    <message>
        <source>The last password was wrong.</source>
        <translation>Das letzte Passwort war falsch.</translation>
    </message>
    <message>
        <source>There is no preview: the entry is encrypted, and no password was given.</source>
        <translation>Keine Vorschau: Der Eintrag ist verschlüsselt, und es wurde kein Passwort angegeben.</translation>
    </message>
</context>
<context>
    <name>textformat</name>
    <message>
        <source>not enough memory for this archive</source>
        <translation>nicht genug Speicher für dieses Archiv</translation>
    </message>
    <message>
        <source>damaged data: a checksum or the compressed stream is wrong</source>
        <translation>beschädigte Daten: Eine Prüfsumme oder der komprimierte Datenstrom ist falsch</translation>
    </message>
    <message>
        <source>this volume cannot be read on its own; open the first volume</source>
        <translation>dieser Datenträger kann nicht für sich gelesen werden; öffnen Sie den ersten Datenträger</translation>
    </message>
    <message>
        <source>unsupported archive format or compression method</source>
        <translation>nicht unterstütztes Archivformat oder Kompressionsverfahren</translation>
    </message>
    <message>
        <source>a volume of the archive cannot be opened</source>
        <translation>ein Datenträger des Archivs kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>an output file or folder cannot be created</source>
        <translation>eine Ausgabedatei oder ein Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>a file cannot be closed</source>
        <translation>eine Datei kann nicht geschlossen werden</translation>
    </message>
    <message>
        <source>read error on the archive</source>
        <translation>Lesefehler im Archiv</translation>
    </message>
    <message>
        <source>write error on an output file</source>
        <translation>Schreibfehler in einer Ausgabedatei</translation>
    </message>
    <message>
        <source>the archive comment is too large</source>
        <translation>der Archivkommentar ist zu groß</translation>
    </message>
    <message>
        <source>the library stopped with an unknown error</source>
        <translation>die Bibliothek hat mit einem unbekannten Fehler angehalten</translation>
    </message>
    <message>
        <source>not a RAR archive, or it cannot be opened</source>
        <translation>kein RAR-Archiv, oder es kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>unexpected error</source>
        <translation>unerwarteter Fehler</translation>
    </message>
    <message>
        <source>Not enough memory to test this archive.</source>
        <translation>Nicht genug Speicher, um dieses Archiv zu prüfen.</translation>
    </message>
    <message>
        <source>Archive is damaged.</source>
        <translation>Das Archiv ist beschädigt.</translation>
    </message>
    <message>
        <source>not a RAR archive, or a format this program does not read</source>
        <translation>kein RAR-Archiv, oder ein Format, das dieses Programm nicht liest</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>die Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>read error on the archive file</source>
        <translation>Lesefehler in der Archivdatei</translation>
    </message>
    <message>
        <source>wrong password, or the archive&apos;s headers are damaged</source>
        <translation>falsches Passwort, oder die Kopfdaten des Archivs sind beschädigt</translation>
    </message>
    <message>
        <source>the archive&apos;s headers are damaged</source>
        <translation>die Kopfdaten des Archivs sind beschädigt</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>falsches Passwort</translation>
    </message>
    <message>
        <source>the headers are encrypted and no password was given</source>
        <translation>die Kopfdaten sind verschlüsselt, und es wurde kein Passwort angegeben</translation>
    </message>
    <message>
        <source>the volumes do not belong to one set</source>
        <translation>die Datenträger gehören nicht zu einem Satz</translation>
    </message>
    <message>
        <source>the archive cannot be opened: %1</source>
        <translation>das Archiv kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>the output file</source>
        <translation>die Ausgabedatei</translation>
    </message>
    <message>
        <source>refused: %1 would be written through a link</source>
        <translation>abgelehnt: %1 würde über eine Verknüpfung geschrieben</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>refused or cannot be created: %1 (a path or link that leaves the destination, or no usable file name)</source>
        <translation>abgelehnt oder nicht anlegbar: %1 (ein Pfad oder eine Verknüpfung, die das Ziel verlässt, oder kein brauchbarer Dateiname)</translation>
    </message>
    <message>
        <source>write error on %1</source>
        <translation>Schreibfehler in %1</translation>
    </message>
    <message>
        <source>the RAR library cannot be loaded: %1 is missing or unusable</source>
        <translation>die RAR-Bibliothek kann nicht geladen werden: %1 fehlt oder ist unbrauchbar</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>%1 Byte</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Archive:</source>
        <translation>Archiv:</translation>
    </message>
    <message>
        <source>Files and Folders:</source>
        <translation>Dateien und Ordner:</translation>
    </message>
    <message>
        <source>Compressed:</source>
        <translation>Gepackt:</translation>
    </message>
    <message>
        <source>Uncompressed:</source>
        <translation>Entpackt:</translation>
    </message>
    <message>
        <source>OS:</source>
        <translation>System:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Dictionary Size:</source>
        <translation>Wörterbuchgröße:</translation>
    </message>
    <message>
        <source>Locked:</source>
        <translation>Gesperrt:</translation>
    </message>
    <message>
        <source>Signed:</source>
        <translation>Signiert:</translation>
    </message>
    <message>
        <source>Recovery:</source>
        <translation>Wiederherstellung:</translation>
    </message>
    <message>
        <source>Solid:</source>
        <translation>Solid:</translation>
    </message>
    <message>
        <source>Multivolume:</source>
        <translation>Mehrteilig:</translation>
    </message>
    <message>
        <source>Encrypted:</source>
        <translation>Verschlüsselt:</translation>
    </message>
    <message>
        <source>Header Encrypted:</source>
        <translation>Kopfdaten verschlüsselt:</translation>
    </message>
    <message>
        <source>SFX:</source>
        <translation>SFX:</translation>
    </message>
    <message>
        <source>File Comment:</source>
        <translation>Dateikommentar:</translation>
    </message>
    <message>
        <source>Archive Comment:</source>
        <translation>Archivkommentar:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>(The comment is longer than 64 KiB; only its first 64 KiB are shown.)</source>
        <translation>(Der Kommentar ist länger als 64 KiB; nur seine ersten 64 KiB werden angezeigt.)</translation>
    </message>
    <message>
        <source>(The comment is damaged or cannot be read; the entries are not affected.)</source>
        <translation>(Der Kommentar ist beschädigt oder nicht lesbar; die Einträge sind nicht betroffen.)</translation>
    </message>
    <message>
        <source>wrong password or damaged data</source>
        <translation>falsches Passwort oder beschädigte Daten</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Falsches Passwort.</translation>
    </message>
    <message>
        <source>Wrong password or damaged data.</source>
        <translation>Falsches Passwort oder beschädigte Daten.</translation>
    </message>
</context>
</TS>
