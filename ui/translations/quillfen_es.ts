<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ActionWindow</name>
    <message>
        <source>Extract Here</source>
        <translation>Extraer aquí</translation>
    </message>
    <message>
        <source>Extract to Folder</source>
        <translation>Extraer en una carpeta</translation>
    </message>
    <message>
        <source>Test Archive</source>
        <translation>Probar el archivo comprimido</translation>
    </message>
    <message>
        <source>Error opening file.</source>
        <translation>Error al abrir el archivo.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed to extract file.</source>
        <translation>No se pudo extraer el archivo.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>ApplicationChooser</name>
    <message>
        <source>Open With</source>
        <translation>Abrir con</translation>
    </message>
    <message>
        <source>Open “%1”, a file of type %2, with:</source>
        <translation>Abrir «%1», un archivo de tipo %2, con:</translation>
    </message>
</context>
<context>
    <name>ArchiveStatusBar</name>
    <message>
        <source>%1 file</source>
        <translation>%1 archivo</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 archivos</translation>
    </message>
    <message>
        <source>%1 folder</source>
        <translation>%1 carpeta</translation>
    </message>
    <message>
        <source>%1 folders</source>
        <translation>%1 carpetas</translation>
    </message>
    <message>
        <source>%1 entry selected</source>
        <translation>%1 elemento seleccionado</translation>
    </message>
    <message>
        <source>%1 entries selected</source>
        <translation>%1 elementos seleccionados</translation>
    </message>
    <message>
        <source>Testing %1%: </source>
        <translation>Probando %1 %: </translation>
    </message>
    <message>
        <source>Reading the archive: %1 entry</source>
        <translation>Leyendo el archivo comprimido: %1 entrada</translation>
    </message>
    <message>
        <source>Reading the archive: %1 entries</source>
        <translation>Leyendo el archivo comprimido: %1 entradas</translation>
    </message>
    <message>
        <source>Extracting %1%: </source>
        <translation>Extrayendo %1 %: </translation>
    </message>
</context>
<context>
    <name>ComicMode</name>
    <message>
        <source>&amp;Read as Comic</source>
        <translation>&amp;Leer como cómic</translation>
    </message>
    <message>
        <source>Fit to &amp;Width</source>
        <translation>Ajustar al &amp;ancho</translation>
    </message>
    <message>
        <source>Fit to Pa&amp;ge</source>
        <translation>Ajustar a la pá&amp;gina</translation>
    </message>
    <message>
        <source>Tw&amp;o Pages</source>
        <translation>&amp;Dos páginas</translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>Pantalla &amp;completa</translation>
    </message>
</context>
<context>
    <name>ComicReader</name>
    <message>
        <source>Loading…</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>%1
This page is larger than %2 MiB and is not shown.</source>
        <translation>%1
Esta página ocupa más de %2 MiB y no se muestra.</translation>
    </message>
    <message>
        <source>This page is encrypted and no password was given.</source>
        <translation>Esta página está cifrada y no se dio ninguna contraseña.</translation>
    </message>
    <message>
        <source>the data does not match its size</source>
        <translation>los datos no coinciden con su tamaño</translation>
    </message>
    <message>
        <source>%1
This page could not be read from the archive: %2.</source>
        <translation>%1
No se pudo leer esta página del archivo comprimido: %2.</translation>
    </message>
    <message>
        <source>%1
This page is not an image that can be shown (%2).</source>
        <translation>%1
Esta página no es una imagen que se pueda mostrar (%2).</translation>
    </message>
    <message>
        <source>The last password was wrong.</source>
        <translation>La última contraseña era incorrecta.</translation>
    </message>
    <message>
        <source>Password required for %1</source>
        <translation>Se necesita una contraseña para %1</translation>
    </message>
</context>
<context>
    <name>CommandReport</name>
    <message>
        <source>Stopped at your request.</source>
        <translation>Detenido a petición suya.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>%1 entry was tested, no error found in them.</source>
        <translation>Se probó %1 elemento y no se encontró ningún error en él.</translation>
    </message>
    <message>
        <source>%1 entries were tested, no error found in them.</source>
        <translation>Se probaron %1 elementos y no se encontró ningún error en ellos.</translation>
    </message>
    <message>
        <source>No error found in this archive.</source>
        <translation>No se encontró ningún error en este archivo comprimido.</translation>
    </message>
    <message>
        <source>%1 OK, %2 failed.</source>
        <translation>%1 correctos, %2 con fallos.</translation>
    </message>
    <message>
        <source>Not every entry could be tested.</source>
        <translation>No se pudieron probar todos los elementos.</translation>
    </message>
    <message>
        <source>, %1 skipped</source>
        <translation>, %1 omitidos</translation>
    </message>
    <message>
        <source>%1 file was extracted into &quot;%2&quot;</source>
        <translation>Se extrajo %1 archivo en «%2»</translation>
    </message>
    <message>
        <source>%1 files were extracted into &quot;%2&quot;</source>
        <translation>Se extrajeron %1 archivos en «%2»</translation>
    </message>
    <message>
        <source>Extract the file has been successfully</source>
        <translation>Los archivos se extrajeron correctamente</translation>
    </message>
    <message>
        <source>Failed to extract file.</source>
        <translation>No se pudo extraer el archivo.</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, %1 con fallos</translation>
    </message>
</context>
<context>
    <name>CommandRun</name>
    <message>
        <source>The volume %1 is missing: the entries from there on could not be read.</source>
        <translation>Falta el volumen %1: no se pudieron leer los elementos a partir de ahí.</translation>
    </message>
    <message>
        <source>The archive could not be read: %1.</source>
        <translation>No se pudo leer el archivo comprimido: %1.</translation>
    </message>
    <message>
        <source>The archive could not be read past %1: %2.</source>
        <translation>No se pudo leer el archivo comprimido más allá de %1: %2.</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>… y %1 más.</translation>
    </message>
</context>
<context>
    <name>CommandRunner</name>
    <message>
        <source>Open Folder</source>
        <translation>Abrir la &amp;carpeta</translation>
    </message>
    <message>
        <source>Failed to extract file.</source>
        <translation>No se pudo extraer el archivo.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Extract the file has been successfully</source>
        <translation>Los archivos se extrajeron correctamente</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>No private temporary folder can be made in &quot;%1&quot;.</source>
        <translation>No se puede crear una carpeta temporal privada en «%1».</translation>
    </message>
    <message>
        <source>Not handed to the desktop:</source>
        <translation>No se entregó al escritorio:</translation>
    </message>
    <message>
        <source>The files are in &quot;%1&quot;.</source>
        <translation>Los archivos están en «%1».</translation>
    </message>
    <message>
        <source>Show the Files</source>
        <translation>Mostrar los archivos</translation>
    </message>
</context>
<context>
    <name>CommandSession</name>
    <message>
        <source>&quot;%1&quot; does not exist.</source>
        <translation>«%1» no existe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not an archive.</source>
        <translation>«%1» es una carpeta, no un archivo comprimido.</translation>
    </message>
    <message>
        <source>The last password was wrong.</source>
        <translation>La última contraseña era incorrecta.</translation>
    </message>
    <message>
        <source>Password required for %1</source>
        <translation>Se necesita una contraseña para %1</translation>
    </message>
</context>
<context>
    <name>DestinationFolder</name>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>«%1» no es una carpeta.</translation>
    </message>
    <message>
        <source>it is no folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created: %2.</source>
        <translation>No se pudo crear la carpeta «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>EntryFacts</name>
    <message>
        <source>Name: %1</source>
        <translation>Nombre: %1</translation>
    </message>
    <message>
        <source>Type: folder</source>
        <translation>Tipo: carpeta</translation>
    </message>
    <message>
        <source>Type: link to %1</source>
        <translation>Tipo: enlace a %1</translation>
    </message>
    <message>
        <source>Size: %1</source>
        <translation>Tamaño: %1</translation>
    </message>
    <message>
        <source>Packed: %1</source>
        <translation>Comprimido: %1</translation>
    </message>
    <message>
        <source>Modified: %1</source>
        <translation>Modificado: %1</translation>
    </message>
    <message>
        <source>Method: %1</source>
        <translation>Método: %1</translation>
    </message>
    <message>
        <source>Encrypted: %1</source>
        <translation>Cifrado: %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Attributes: %1</source>
        <translation>Atributos: %1</translation>
    </message>
    <message>
        <source>Host: %1</source>
        <translation>Sistema: %1</translation>
    </message>
</context>
<context>
    <name>EntryFilterField</name>
    <message>
        <source>No entries match the filter.</source>
        <translation>Ningún elemento coincide con el filtro.</translation>
    </message>
    <message>
        <source>Filter by name (Ctrl+F)</source>
        <translation>Filtrar por nombre (Ctrl+F)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Filter by name</source>
        <translation>Filtrar por nombre</translation>
    </message>
</context>
<context>
    <name>EntryOpenMenu</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open &amp;With…</source>
        <translation>Abrir &amp;con…</translation>
    </message>
</context>
<context>
    <name>EntryOpener</name>
    <message>
        <source>“%1” is %2 (%3). The desktop could run it rather than show it, so it is not opened with the default application. Choose an application to open it with?</source>
        <translation>«%1» es %2 (%3). El escritorio podría ejecutarlo en lugar de mostrarlo, así que no se abre con la aplicación predeterminada. ¿Elegir una aplicación para abrirlo?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>No application is set up to open “%1”, a file of type %2. Choose one with Open With…</source>
        <translation>No hay ninguna aplicación configurada para abrir «%1», un archivo de tipo %2. Elija una con Abrir con…</translation>
    </message>
    <message>
        <source>The desktop could not open “%1”.</source>
        <translation>El escritorio no pudo abrir «%1».</translation>
    </message>
    <message>
        <source>No application on this desktop can open files.</source>
        <translation>Ninguna aplicación de este escritorio puede abrir archivos.</translation>
    </message>
    <message>
        <source>Open With</source>
        <translation>Abrir con</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>No se pudo iniciar %1.</translation>
    </message>
</context>
<context>
    <name>ExtraMenus</name>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Folders</source>
        <translation>&amp;Carpetas</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
</context>
<context>
    <name>FailureCause</name>
    <message>
        <source>&quot;%1&quot;: %2.</source>
        <translation>«%1»: %2.</translation>
    </message>
    <message>
        <source> (the system&apos;s library path, then &quot;%1&quot;)</source>
        <translation> (la ruta de bibliotecas del sistema y después «%1»)</translation>
    </message>
    <message>
        <source>Stopped at your request.</source>
        <translation>Detenido a petición suya.</translation>
    </message>
    <message>
        <source>The volume &quot;%1&quot; is missing.</source>
        <translation>Falta el volumen «%1».</translation>
    </message>
    <message>
        <source>The password prompt was cancelled.</source>
        <translation>Se canceló la petición de contraseña.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left out: the password prompt was cancelled.</source>
        <translation>Se omitió «%1»: se canceló la petición de contraseña.</translation>
    </message>
    <message>
        <source>The password was wrong.</source>
        <translation>La contraseña era incorrecta.</translation>
    </message>
    <message>
        <source>The password was wrong for &quot;%1&quot;.</source>
        <translation>La contraseña era incorrecta para «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>«%1» no es una carpeta.</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>File Name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Comprimido</translation>
    </message>
    <message>
        <source>Uncompressed</source>
        <translation>Sin comprimir</translation>
    </message>
    <message>
        <source>Attr</source>
        <translation>Atrib.</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compresión</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Encrypted</source>
        <translation>Cifrado</translation>
    </message>
    <message>
        <source>CRC</source>
        <translation>CRC</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
</context>
<context>
    <name>FolderDlg</name>
    <message>
        <source>Select a Destionation and Extract Files</source>
        <translation>Elegir un destino y extraer los archivos</translation>
    </message>
    <message>
        <source>&amp;Files will be extracted to this folder:</source>
        <translation>Los &amp;archivos se extraerán en esta carpeta:</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>&amp;Extraer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>E&amp;xaminar…</translation>
    </message>
    <message>
        <source>&amp;Show extracted files when complete</source>
        <translation>&amp;Mostrar los archivos extraídos al terminar</translation>
    </message>
</context>
<context>
    <name>FolderPathBar</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
</context>
<context>
    <name>ForgetPasswordItem</name>
    <message>
        <source>&amp;Forget Password</source>
        <translation>&amp;Olvidar la contraseña</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>Atajos de &amp;teclado</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>RAR library interface version %1</source>
        <translation>Biblioteca RAR, versión de la interfaz %1</translation>
    </message>
    <message>
        <source>The RAR library could not be loaded.</source>
        <translation>No se pudo cargar la biblioteca RAR.</translation>
    </message>
    <message>
        <source>Licensed under the MIT License.</source>
        <translation>Distribuido bajo la licencia MIT.</translation>
    </message>
    <message>
        <source>Home page: 	</source>
        <translation>Página principal: 	</translation>
    </message>
    <message>
        <source>The manual is not installed with this copy of Quillfen. Once it is installed, &quot;man quillfen&quot; in a terminal shows it.</source>
        <translation>El manual no está instalado con esta copia de Quillfen. Cuando lo esté, «man quillfen» en una terminal lo mostrará.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>No program on this desktop shows manual pages. &quot;man quillfen&quot; in a terminal shows the manual.</source>
        <translation>Ningún programa de este escritorio muestra páginas de manual. «man quillfen» en una terminal muestra el manual.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
</context>
<context>
    <name>KeyringPasswords</name>
    <message>
        <source>Remember in keyring</source>
        <translation>Recordar en el llavero</translation>
    </message>
    <message>
        <source>Remember in keyring (no keyring is running)</source>
        <translation>Recordar en el llavero (no hay ningún llavero activo)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>The archive&apos;s identity cannot be read: no password is kept for it.</source>
        <translation>No se puede leer la identidad del archivo comprimido: no se guarda ninguna contraseña para él.</translation>
    </message>
    <message>
        <source>The password of this archive was removed from the keyring.</source>
        <translation>La contraseña de este archivo comprimido se ha quitado del llavero.</translation>
    </message>
    <message>
        <source>The keyring holds no password for this archive.</source>
        <translation>El llavero no guarda ninguna contraseña para este archivo comprimido.</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra de herramientas</translation>
    </message>
</context>
<context>
    <name>MemoryAllowance</name>
    <message>
        <source>Unpacking this archive needs up to %1 MiB of memory, more than the usual limit of %2 MiB.

Only allow it for an archive you trust: a damaged or hostile archive can ask for this much to exhaust the computer&apos;s memory.

Allow %1 MiB for this archive?</source>
        <translation>Descomprimir este archivo necesita hasta %1 MiB de memoria, más que el límite habitual de %2 MiB.

Permítalo solo para un archivo de confianza: un archivo dañado o malicioso puede pedir tanto para agotar la memoria del equipo.

¿Permitir %1 MiB para este archivo?</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
</context>
<context>
    <name>MissingVolumeNotice</name>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 y %2 más</translation>
    </message>
    <message>
        <source>The volumes before %1 are missing: entries that start in them are not shown.</source>
        <translation>Faltan los volúmenes anteriores a %1: no se muestran los elementos que empiezan en ellos.</translation>
    </message>
    <message>
        <source>The volume %1 is missing: entries that start in it are not shown.</source>
        <translation>Falta el volumen %1: no se muestran los elementos que empiezan en él.</translation>
    </message>
    <message>
        <source>The volume %1 is missing, so the volumes before it cannot be read either: entries that start in them are not shown.</source>
        <translation>Falta el volumen %1, por lo que tampoco se pueden leer los volúmenes anteriores: no se muestran los elementos que empiezan en ellos.</translation>
    </message>
    <message>
        <source>Listed but starting there, so they cannot be tested or extracted: %1.</source>
        <translation>Listados, pero empiezan allí, así que no se pueden probar ni extraer: %1.</translation>
    </message>
    <message>
        <source>%1 could not be tested: it needs a volume that is missing.</source>
        <translation>No se pudo probar %1: necesita un volumen que falta.</translation>
    </message>
    <message>
        <source>%1 could not be tested: it needs the volume %2, which is missing.</source>
        <translation>No se pudo probar %1: necesita el volumen %2, que falta.</translation>
    </message>
    <message>
        <source>%1 could not be tested: they need a volume that is missing.</source>
        <translation>No se pudieron probar %1: necesitan un volumen que falta.</translation>
    </message>
    <message>
        <source>%1 could not be tested: they need the volume %2, which is missing.</source>
        <translation>No se pudieron probar %1: necesitan el volumen %2, que falta.</translation>
    </message>
    <message>
        <source>%1 could not be extracted: it needs a volume that is missing.</source>
        <translation>No se pudo extraer %1: necesita un volumen que falta.</translation>
    </message>
    <message>
        <source>%1 could not be extracted: it needs the volume %2, which is missing.</source>
        <translation>No se pudo extraer %1: necesita el volumen %2, que falta.</translation>
    </message>
    <message>
        <source>%1 could not be extracted: they need a volume that is missing.</source>
        <translation>No se pudieron extraer %1: necesitan un volumen que falta.</translation>
    </message>
    <message>
        <source>%1 could not be extracted: they need the volume %2, which is missing.</source>
        <translation>No se pudieron extraer %1: necesitan el volumen %2, que falta.</translation>
    </message>
</context>
<context>
    <name>NameEncodingMenu</name>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automática</translation>
    </message>
    <message>
        <source>Western European (DOS, CP437)</source>
        <translation>Europa occidental (DOS, CP437)</translation>
    </message>
    <message>
        <source>Western European (DOS, CP850)</source>
        <translation>Europa occidental (DOS, CP850)</translation>
    </message>
    <message>
        <source>Central European (DOS, CP852)</source>
        <translation>Europa central (DOS, CP852)</translation>
    </message>
    <message>
        <source>Cyrillic (DOS, CP866)</source>
        <translation>Cirílico (DOS, CP866)</translation>
    </message>
    <message>
        <source>Greek (DOS, CP737)</source>
        <translation>Griego (DOS, CP737)</translation>
    </message>
    <message>
        <source>Turkish (DOS, CP857)</source>
        <translation>Turco (DOS, CP857)</translation>
    </message>
    <message>
        <source>Hebrew (DOS, CP862)</source>
        <translation>Hebreo (DOS, CP862)</translation>
    </message>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation>Europa occidental (Windows-1252)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Europa central (Windows-1250)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Cirílico (Windows-1251)</translation>
    </message>
    <message>
        <source>Japanese (Shift-JIS, CP932)</source>
        <translation>Japonés (Shift-JIS, CP932)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GBK, CP936)</source>
        <translation>Chino simplificado (GBK, CP936)</translation>
    </message>
    <message>
        <source>Korean (CP949)</source>
        <translation>Coreano (CP949)</translation>
    </message>
    <message>
        <source>Chinese Traditional (Big5, CP950)</source>
        <translation>Chino tradicional (Big5, CP950)</translation>
    </message>
    <message>
        <source>Unicode (UTF-8)</source>
        <translation>Unicode (UTF-8)</translation>
    </message>
    <message>
        <source>Name &amp;Encoding</source>
        <translation>Codificación de los &amp;nombres</translation>
    </message>
</context>
<context>
    <name>NewArchiveFolder</name>
    <message>
        <source>Cannot create a folder in &quot;%1&quot;: %2.</source>
        <translation>No se puede crear una carpeta en «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>OpenForm</name>
    <message>
        <source>Archive:</source>
        <translation>Archivo comprimido:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Interrumpir</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Extract &amp;Selected</source>
        <translation>Extraer la &amp;selección</translation>
    </message>
    <message>
        <source>&amp;Extract All</source>
        <translation>&amp;Extraer todo</translation>
    </message>
    <message>
        <source>&amp;Test Archive</source>
        <translation>&amp;Probar el archivo comprimido</translation>
    </message>
    <message>
        <source>Archive &amp;Information</source>
        <translation>&amp;Información del archivo comprimido</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Home &amp;Page</source>
        <translation>Página &amp;principal</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
</context>
<context>
    <name>ProgressDisplay</name>
    <message>
        <source>Archive: %1 of %2</source>
        <translation>Archivo comprimido: %1 de %2</translation>
    </message>
    <message>
        <source>File: %1 of %2</source>
        <translation>Archivo: %1 de %2</translation>
    </message>
</context>
<context>
    <name>ProgressFacts</name>
    <message>
        <source>about %1 s left</source>
        <translation>quedan unos %1 s</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>quedan unos %1 min</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <translation>quedan unas %1 h %2 min</translation>
    </message>
    <message>
        <source>%1 of %2 file</source>
        <translation>%1 de %2 archivo</translation>
    </message>
    <message>
        <source>%1 of %2 files</source>
        <translation>%1 de %2 archivos</translation>
    </message>
</context>
<context>
    <name>RecentArchives</name>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Vaciar</translation>
    </message>
</context>
<context>
    <name>ReplaceConfirmation</name>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 bytes)</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocida</translation>
    </message>
    <message>
        <source>1 existing file was skipped.</source>
        <translation>Se omitió 1 archivo existente.</translation>
    </message>
    <message>
        <source>%1 existing files were skipped.</source>
        <translation>Se omitieron %1 archivos existentes.</translation>
    </message>
</context>
<context>
    <name>ReplaceDialog</name>
    <message>
        <source>Confirm File Replace</source>
        <translation>Confirmar el reemplazo del archivo</translation>
    </message>
    <message>
        <source>This file already exists:</source>
        <translation>Este archivo ya existe:</translation>
    </message>
    <message>
        <source>Existing file:</source>
        <translation>Archivo existente:</translation>
    </message>
    <message>
        <source>From the archive:</source>
        <translation>Del archivo comprimido:</translation>
    </message>
    <message>
        <source>%1, modified %2</source>
        <translation>%1, modificado el %2</translation>
    </message>
    <message>
        <source>Replace the existing file with the one from the archive?</source>
        <translation>¿Reemplazar el archivo existente por el del archivo comprimido?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Omitir</translation>
    </message>
    <message>
        <source>Replace &amp;all</source>
        <translation>Reemplazar &amp;todos</translation>
    </message>
    <message>
        <source>S&amp;kip all</source>
        <translation>Omitir to&amp;dos</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>RunnableFile</name>
    <message>
        <source>a desktop launcher</source>
        <translation>un lanzador del escritorio</translation>
    </message>
    <message>
        <source>a script</source>
        <translation>un script</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>un programa</translation>
    </message>
</context>
<context>
    <name>ScaledImageReader</name>
    <message>
        <source>not enough memory for the image</source>
        <translation>no hay memoria suficiente para la imagen</translation>
    </message>
</context>
<context>
    <name>StagedEntry</name>
    <message>
        <source>its stored name leaves no file name to extract to.</source>
        <translation>su nombre guardado no deja ningún nombre de archivo en el que extraerlo.</translation>
    </message>
    <message>
        <source>it was not extracted.</source>
        <translation>no se extrajo.</translation>
    </message>
    <message>
        <source>it is a link that leads outside the archive&apos;s own files.</source>
        <translation>es un enlace que lleva fuera de los propios archivos del archivo comprimido.</translation>
    </message>
    <message>
        <source>it is neither a file nor a folder.</source>
        <translation>no es ni un archivo ni una carpeta.</translation>
    </message>
    <message>
        <source>its stored name is not text that can be given to the desktop as a file name. Extract it instead.</source>
        <translation>su nombre guardado no es un texto que se pueda dar al escritorio como nombre de archivo. Extráigalo en su lugar.</translation>
    </message>
    <message>
        <source>the RAR library in use cannot tell where it extracts it.</source>
        <translation>la biblioteca RAR en uso no puede decir dónde lo extrae.</translation>
    </message>
</context>
<context>
    <name>TFolderDlg</name>
    <message>
        <source>Extract into a &amp;new folder named after the archive</source>
        <translation>Extraer en una carpeta &amp;nueva con el nombre del archivo comprimido</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <translation>Seleccionar una carpeta</translation>
    </message>
    <message>
        <source>&amp;Keep folder structure</source>
        <translation>&amp;Mantener la estructura de carpetas</translation>
    </message>
    <message>
        <source>Do not &amp;replace newer files</source>
        <translation>No &amp;reemplazar archivos más recientes</translation>
    </message>
</context>
<context>
    <name>TOpenForm</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>rar archives (*.rar)</source>
        <translation>Archivos RAR (*.rar)</translation>
    </message>
    <message>
        <source>sfx rar archives (*.exe)</source>
        <translation>Archivos RAR autoextraíbles (*.exe)</translation>
    </message>
    <message>
        <source>comic book archives (*.cbr)</source>
        <translation>Archivos de cómic (*.cbr)</translation>
    </message>
    <message>
        <source>volumes of split archives (*.r[0-9][0-9] *.part*.rar)</source>
        <translation>Volúmenes de archivos divididos (*.r[0-9][0-9] *.part*.rar)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Error opening file.</source>
        <translation>Error al abrir el archivo.</translation>
    </message>
    <message>
        <source>The entries listed before the fault can still be tested and extracted.</source>
        <translation>Los elementos listados antes del fallo todavía se pueden probar y extraer.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Please select files.</source>
        <translation>Seleccione archivos.</translation>
    </message>
    <message>
        <source>Archive Information</source>
        <translation>Información del archivo comprimido</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>VolumePrompt</name>
    <message>
        <source>&quot;%1&quot; is not this volume of the archive.</source>
        <translation>«%1» no es este volumen del archivo comprimido.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not exist.</source>
        <translation>«%1» no existe.</translation>
    </message>
    <message>
        <source>Next volume</source>
        <translation>Volumen siguiente</translation>
    </message>
    <message>
        <source>The path is too long: a volume&apos;s path may take at most %1 bytes.</source>
        <translation>La ruta es demasiado larga: la ruta de un volumen puede ocupar como máximo %1 bytes.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>listingtext</name>
    <message>
        <source>stored</source>
        <translation>almacenado</translation>
    </message>
    <message>
        <source>fastest</source>
        <translation>la más rápida</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>rápida</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>good</source>
        <translation>buena</translation>
    </message>
    <message>
        <source>best</source>
        <translation>la mejor</translation>
    </message>
</context>
<context>
    <name>preview::PreviewPane</name>
    <message>
        <source>Encoding of the text</source>
        <translation>Codificación del texto</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>Select an entry to preview it.</source>
        <translation>Seleccione un elemento para verlo.</translation>
    </message>
    <message>
        <source>%1 entries are selected.</source>
        <translation>Hay %1 elementos seleccionados.</translation>
    </message>
    <message>
        <source>There is no preview: the entry is empty.</source>
        <translation>No hay vista previa: el elemento está vacío.</translation>
    </message>
    <message>
        <source>The image is too large to preview (over %1).</source>
        <translation>La imagen es demasiado grande para la vista previa (más de %1).</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Leyendo %1…</translation>
    </message>
    <message>
        <source>There is no preview: the entry could not be read (%1).</source>
        <translation>No hay vista previa: no se pudo leer el elemento (%1).</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 píxeles</translation>
    </message>
    <message>
        <source>%1, the first %2 of %3</source>
        <translation>%1, los primeros %2 de %3</translation>
    </message>
    <message>
        <source>There is no preview for this entry.</source>
        <translation>No hay vista previa para este elemento.</translation>
    </message>
    <message>
        <source>Password required for %1</source>
        <translation>Se necesita una contraseña para %1</translation>
    </message>
    <message>
        <source>The last password was wrong.</source>
        <translation>La última contraseña era incorrecta.</translation>
    </message>
    <message>
        <source>There is no preview: the entry is encrypted, and no password was given.</source>
        <translation>No hay vista previa: el elemento está cifrado y no se dio ninguna contraseña.</translation>
    </message>
</context>
<context>
    <name>textformat</name>
    <message>
        <source>not enough memory for this archive</source>
        <translation>no hay memoria suficiente para este archivo</translation>
    </message>
    <message>
        <source>damaged data: a checksum or the compressed stream is wrong</source>
        <translation>datos dañados: una suma de comprobación o el flujo comprimido es incorrecto</translation>
    </message>
    <message>
        <source>this volume cannot be read on its own; open the first volume</source>
        <translation>este volumen no se puede leer por sí solo; abra el primer volumen</translation>
    </message>
    <message>
        <source>unsupported archive format or compression method</source>
        <translation>formato de archivo o método de compresión no admitido</translation>
    </message>
    <message>
        <source>a volume of the archive cannot be opened</source>
        <translation>no se puede abrir un volumen del archivo comprimido</translation>
    </message>
    <message>
        <source>an output file or folder cannot be created</source>
        <translation>no se puede crear un archivo o carpeta de salida</translation>
    </message>
    <message>
        <source>a file cannot be closed</source>
        <translation>no se puede cerrar un archivo</translation>
    </message>
    <message>
        <source>read error on the archive</source>
        <translation>error de lectura en el archivo comprimido</translation>
    </message>
    <message>
        <source>write error on an output file</source>
        <translation>error de escritura en un archivo de salida</translation>
    </message>
    <message>
        <source>the archive comment is too large</source>
        <translation>el comentario del archivo comprimido es demasiado grande</translation>
    </message>
    <message>
        <source>the library stopped with an unknown error</source>
        <translation>la biblioteca se detuvo con un error desconocido</translation>
    </message>
    <message>
        <source>not a RAR archive, or it cannot be opened</source>
        <translation>no es un archivo RAR o no se puede abrir</translation>
    </message>
    <message>
        <source>unexpected error</source>
        <translation>error inesperado</translation>
    </message>
    <message>
        <source>Not enough memory to test this archive.</source>
        <translation>No hay memoria suficiente para probar este archivo comprimido.</translation>
    </message>
    <message>
        <source>Archive is damaged.</source>
        <translation>El archivo comprimido está dañado.</translation>
    </message>
    <message>
        <source>not a RAR archive, or a format this program does not read</source>
        <translation>no es un archivo RAR o es un formato que este programa no lee</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>no se puede abrir el archivo</translation>
    </message>
    <message>
        <source>read error on the archive file</source>
        <translation>error de lectura en el archivo comprimido</translation>
    </message>
    <message>
        <source>wrong password, or the archive&apos;s headers are damaged</source>
        <translation>contraseña incorrecta, o las cabeceras del archivo están dañadas</translation>
    </message>
    <message>
        <source>the archive&apos;s headers are damaged</source>
        <translation>las cabeceras del archivo están dañadas</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>contraseña incorrecta</translation>
    </message>
    <message>
        <source>the headers are encrypted and no password was given</source>
        <translation>las cabeceras están cifradas y no se dio ninguna contraseña</translation>
    </message>
    <message>
        <source>the volumes do not belong to one set</source>
        <translation>los volúmenes no pertenecen a un mismo conjunto</translation>
    </message>
    <message>
        <source>the archive cannot be opened: %1</source>
        <translation>no se puede abrir el archivo comprimido: %1</translation>
    </message>
    <message>
        <source>the output file</source>
        <translation>el archivo de salida</translation>
    </message>
    <message>
        <source>refused: %1 would be written through a link</source>
        <translation>rechazado: %1 se escribiría a través de un enlace</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>refused or cannot be created: %1 (a path or link that leaves the destination, or no usable file name)</source>
        <translation>rechazado o no se puede crear: %1 (una ruta o enlace que sale del destino, o ningún nombre de archivo utilizable)</translation>
    </message>
    <message>
        <source>write error on %1</source>
        <translation>error de escritura en %1</translation>
    </message>
    <message>
        <source>the RAR library cannot be loaded: %1 is missing or unusable</source>
        <translation>no se puede cargar la biblioteca RAR: %1 falta o no se puede usar</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>%1 Byte</source>
        <translation>%1 bytes</translation>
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
        <translation>Sí</translation>
    </message>
    <message>
        <source>False</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Archive:</source>
        <translation>Archivo comprimido:</translation>
    </message>
    <message>
        <source>Files and Folders:</source>
        <translation>Archivos y carpetas:</translation>
    </message>
    <message>
        <source>Compressed:</source>
        <translation>Comprimido:</translation>
    </message>
    <message>
        <source>Uncompressed:</source>
        <translation>Sin comprimir:</translation>
    </message>
    <message>
        <source>OS:</source>
        <translation>Sistema:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Dictionary Size:</source>
        <translation>Tamaño del diccionario:</translation>
    </message>
    <message>
        <source>Locked:</source>
        <translation>Bloqueado:</translation>
    </message>
    <message>
        <source>Signed:</source>
        <translation>Firmado:</translation>
    </message>
    <message>
        <source>Recovery:</source>
        <translation>Recuperación:</translation>
    </message>
    <message>
        <source>Solid:</source>
        <translation>Sólido:</translation>
    </message>
    <message>
        <source>Multivolume:</source>
        <translation>Multivolumen:</translation>
    </message>
    <message>
        <source>Encrypted:</source>
        <translation>Cifrado:</translation>
    </message>
    <message>
        <source>Header Encrypted:</source>
        <translation>Cabeceras cifradas:</translation>
    </message>
    <message>
        <source>SFX:</source>
        <translation>SFX:</translation>
    </message>
    <message>
        <source>File Comment:</source>
        <translation>Comentario de archivo:</translation>
    </message>
    <message>
        <source>Archive Comment:</source>
        <translation>Comentario del archivo comprimido:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>(The comment is longer than 64 KiB; only its first 64 KiB are shown.)</source>
        <translation>(El comentario ocupa más de 64 KiB; solo se muestran sus primeros 64 KiB.)</translation>
    </message>
    <message>
        <source>(The comment is damaged or cannot be read; the entries are not affected.)</source>
        <translation>(El comentario está dañado o no se puede leer; los elementos no se ven afectados.)</translation>
    </message>
    <message>
        <source>wrong password or damaged data</source>
        <translation>contraseña incorrecta o datos dañados</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Contraseña incorrecta.</translation>
    </message>
    <message>
        <source>Wrong password or damaged data.</source>
        <translation>Contraseña incorrecta o datos dañados.</translation>
    </message>
</context>
</TS>
