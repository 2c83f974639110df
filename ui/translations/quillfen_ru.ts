<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ActionWindow</name>
    <message>
        <source>Extract Here</source>
        <translation>Извлечь сюда</translation>
    </message>
    <message>
        <source>Extract to Folder</source>
        <translation>Извлечь в папку</translation>
    </message>
    <message>
        <source>Test Archive</source>
        <translation>Проверить архив</translation>
    </message>
    <message>
        <source>Error opening file.</source>
        <translation>Ошибка при открытии файла.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Failed to extract file.</source>
        <translation>Не удалось извлечь файл.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
</context>
<context>
    <name>ApplicationChooser</name>
    <message>
        <source>Open With</source>
        <translation>Открыть с помощью</translation>
    </message>
    <message>
        <source>Open “%1”, a file of type %2, with:</source>
        <translation>Открыть «%1», файл типа %2, с помощью:</translation>
    </message>
</context>
<context>
    <name>ArchiveStatusBar</name>
    <message>
        <source>%1 file</source>
        <translation>%1 файл</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>файлов: %1</translation>
    </message>
    <message>
        <source>%1 folder</source>
        <translation>%1 папка</translation>
    </message>
    <message>
        <source>%1 folders</source>
        <translation>папок: %1</translation>
    </message>
    <message>
        <source>%1 entry selected</source>
        <translation>выбран %1 элемент</translation>
    </message>
    <message>
        <source>%1 entries selected</source>
        <translation>выбрано элементов: %1</translation>
    </message>
    <message>
        <source>Testing %1%: </source>
        <translation>Проверка %1 %: </translation>
    </message>
    <message>
        <source>Reading the archive: %1 entry</source>
        <translation>Чтение архива: записей: %1</translation>
    </message>
    <message>
        <source>Reading the archive: %1 entries</source>
        <translation>Чтение архива: записей: %1</translation>
    </message>
    <message>
        <source>Extracting %1%: </source>
        <translation>Извлечение %1%: </translation>
    </message>
</context>
<context>
    <name>ComicMode</name>
    <message>
        <source>&amp;Read as Comic</source>
        <translation>&amp;Читать как комикс</translation>
    </message>
    <message>
        <source>Fit to &amp;Width</source>
        <translation>По &amp;ширине</translation>
    </message>
    <message>
        <source>Fit to Pa&amp;ge</source>
        <translation>По &amp;странице</translation>
    </message>
    <message>
        <source>Tw&amp;o Pages</source>
        <translation>&amp;Две страницы</translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>Во весь &amp;экран</translation>
    </message>
</context>
<context>
    <name>ComicReader</name>
    <message>
        <source>Loading…</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>%1
This page is larger than %2 MiB and is not shown.</source>
        <translation>%1
Эта страница больше %2 МиБ и не показывается.</translation>
    </message>
    <message>
        <source>This page is encrypted and no password was given.</source>
        <translation>Эта страница зашифрована, а пароль не был введён.</translation>
    </message>
    <message>
        <source>the data does not match its size</source>
        <translation>данные не соответствуют своему размеру</translation>
    </message>
    <message>
        <source>%1
This page could not be read from the archive: %2.</source>
        <translation>%1
Не удалось прочитать эту страницу из архива: %2.</translation>
    </message>
    <message>
        <source>%1
This page is not an image that can be shown (%2).</source>
        <translation>%1
Эта страница не является изображением, которое можно показать (%2).</translation>
    </message>
    <message>
        <source>The last password was wrong.</source>
        <translation>Последний пароль был неверным.</translation>
    </message>
    <message>
        <source>Password required for %1</source>
        <translation>Требуется пароль для %1</translation>
    </message>
</context>
<context>
    <name>CommandReport</name>
    <message>
        <source>Stopped at your request.</source>
        <translation>Остановлено по вашему запросу.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>%1 entry was tested, no error found in them.</source>
        <translation>Проверен %1 элемент, ошибок в нём не найдено.</translation>
    </message>
    <message>
        <source>%1 entries were tested, no error found in them.</source>
        <translation>Проверено элементов: %1, ошибок в них не найдено.</translation>
    </message>
    <message>
        <source>No error found in this archive.</source>
        <translation>В этом архиве ошибок не найдено.</translation>
    </message>
    <message>
        <source>%1 OK, %2 failed.</source>
        <translation>Успешно: %1, с ошибками: %2.</translation>
    </message>
    <message>
        <source>Not every entry could be tested.</source>
        <translation>Не все элементы удалось проверить.</translation>
    </message>
    <message>
        <source>, %1 skipped</source>
        <translation>, пропущено: %1</translation>
    </message>
    <message>
        <source>%1 file was extracted into &quot;%2&quot;</source>
        <translation>%1 файл извлечён в «%2»</translation>
    </message>
    <message>
        <source>%1 files were extracted into &quot;%2&quot;</source>
        <translation>Извлечено файлов: %1, в «%2»</translation>
    </message>
    <message>
        <source>Extract the file has been successfully</source>
        <translation>Файлы успешно извлечены</translation>
    </message>
    <message>
        <source>Failed to extract file.</source>
        <translation>Не удалось извлечь файл.</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, с ошибками: %1</translation>
    </message>
</context>
<context>
    <name>CommandRun</name>
    <message>
        <source>The volume %1 is missing: the entries from there on could not be read.</source>
        <translation>Отсутствует том %1: элементы начиная с этого места прочитать не удалось.</translation>
    </message>
    <message>
        <source>The archive could not be read: %1.</source>
        <translation>Не удалось прочитать архив: %1.</translation>
    </message>
    <message>
        <source>The archive could not be read past %1: %2.</source>
        <translation>Не удалось прочитать архив дальше %1: %2.</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>… и ещё %1.</translation>
    </message>
</context>
<context>
    <name>CommandRunner</name>
    <message>
        <source>Open Folder</source>
        <translation>&amp;Открыть папку</translation>
    </message>
    <message>
        <source>Failed to extract file.</source>
        <translation>Не удалось извлечь файл.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Extract the file has been successfully</source>
        <translation>Файлы успешно извлечены</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>No private temporary folder can be made in &quot;%1&quot;.</source>
        <translation>Не удаётся создать личную временную папку в «%1».</translation>
    </message>
    <message>
        <source>Not handed to the desktop:</source>
        <translation>Не передано рабочему столу:</translation>
    </message>
    <message>
        <source>The files are in &quot;%1&quot;.</source>
        <translation>Файлы находятся в «%1».</translation>
    </message>
    <message>
        <source>Show the Files</source>
        <translation>Показать файлы</translation>
    </message>
</context>
<context>
    <name>CommandSession</name>
    <message>
        <source>&quot;%1&quot; does not exist.</source>
        <translation>«%1» не существует.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not an archive.</source>
        <translation>«%1» — это папка, а не архив.</translation>
    </message>
    <message>
        <source>The last password was wrong.</source>
        <translation>Последний пароль был неверным.</translation>
    </message>
    <message>
        <source>Password required for %1</source>
        <translation>Требуется пароль для %1</translation>
    </message>
</context>
<context>
    <name>DestinationFolder</name>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>«%1» не является папкой.</translation>
    </message>
    <message>
        <source>it is no folder</source>
        <translation>это не папка</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created: %2.</source>
        <translation>Не удалось создать папку «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>EntryFacts</name>
    <message>
        <source>Name: %1</source>
        <translation>Имя: %1</translation>
    </message>
    <message>
        <source>Type: folder</source>
        <translation>Тип: папка</translation>
    </message>
    <message>
        <source>Type: link to %1</source>
        <translation>Тип: ссылка на %1</translation>
    </message>
    <message>
        <source>Size: %1</source>
        <translation>Размер: %1</translation>
    </message>
    <message>
        <source>Packed: %1</source>
        <translation>Сжато: %1</translation>
    </message>
    <message>
        <source>Modified: %1</source>
        <translation>Изменён: %1</translation>
    </message>
    <message>
        <source>Method: %1</source>
        <translation>Метод: %1</translation>
    </message>
    <message>
        <source>Encrypted: %1</source>
        <translation>Зашифрован: %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <source>no</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Attributes: %1</source>
        <translation>Атрибуты: %1</translation>
    </message>
    <message>
        <source>Host: %1</source>
        <translation>Система: %1</translation>
    </message>
</context>
<context>
    <name>EntryFilterField</name>
    <message>
        <source>No entries match the filter.</source>
        <translation>Нет элементов, подходящих под фильтр.</translation>
    </message>
    <message>
        <source>Filter by name (Ctrl+F)</source>
        <translation>Фильтр по имени (Ctrl+F)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Filter by name</source>
        <translation>Фильтр по имени</translation>
    </message>
</context>
<context>
    <name>EntryOpenMenu</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>Open &amp;With…</source>
        <translation>Открыть &amp;с помощью…</translation>
    </message>
</context>
<context>
    <name>EntryOpener</name>
    <message>
        <source>“%1” is %2 (%3). The desktop could run it rather than show it, so it is not opened with the default application. Choose an application to open it with?</source>
        <translation>«%1» — это %2 (%3). Рабочий стол может запустить его вместо показа, поэтому он не открывается приложением по умолчанию. Выбрать приложение для открытия?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>No application is set up to open “%1”, a file of type %2. Choose one with Open With…</source>
        <translation>Нет приложения для открытия «%1», файла типа %2. Выберите его через «Открыть с помощью…»</translation>
    </message>
    <message>
        <source>The desktop could not open “%1”.</source>
        <translation>Рабочему столу не удалось открыть «%1».</translation>
    </message>
    <message>
        <source>No application on this desktop can open files.</source>
        <translation>Ни одно приложение этого рабочего стола не может открывать файлы.</translation>
    </message>
    <message>
        <source>Open With</source>
        <translation>Открыть с помощью</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>Не удалось запустить %1.</translation>
    </message>
</context>
<context>
    <name>ExtraMenus</name>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Недавние архивы</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Folders</source>
        <translation>&amp;Папки</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>П&amp;редпросмотр</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Выделить &amp;всё</translation>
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
        <translation> (системный путь библиотек, затем «%1»)</translation>
    </message>
    <message>
        <source>Stopped at your request.</source>
        <translation>Остановлено по вашему запросу.</translation>
    </message>
    <message>
        <source>The volume &quot;%1&quot; is missing.</source>
        <translation>Отсутствует том «%1».</translation>
    </message>
    <message>
        <source>The password prompt was cancelled.</source>
        <translation>Запрос пароля был отменён.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left out: the password prompt was cancelled.</source>
        <translation>«%1» пропущен: запрос пароля был отменён.</translation>
    </message>
    <message>
        <source>The password was wrong.</source>
        <translation>Пароль был неверным.</translation>
    </message>
    <message>
        <source>The password was wrong for &quot;%1&quot;.</source>
        <translation>Пароль для «%1» был неверным.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>«%1» не является папкой.</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Сжатый</translation>
    </message>
    <message>
        <source>Uncompressed</source>
        <translation>Исходный</translation>
    </message>
    <message>
        <source>Attr</source>
        <translation>Атр.</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>ОС</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Сжатие</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Encrypted</source>
        <translation>Зашифрован</translation>
    </message>
    <message>
        <source>CRC</source>
        <translation>CRC</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Расположение</translation>
    </message>
</context>
<context>
    <name>FolderDlg</name>
    <message>
        <source>Select a Destionation and Extract Files</source>
        <translation>Выбор папки назначения и извлечение файлов</translation>
    </message>
    <message>
        <source>&amp;Files will be extracted to this folder:</source>
        <translation>&amp;Файлы будут извлечены в эту папку:</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>&amp;Извлечь</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>О&amp;бзор…</translation>
    </message>
    <message>
        <source>&amp;Show extracted files when complete</source>
        <translation>&amp;Показать извлечённые файлы по завершении</translation>
    </message>
</context>
<context>
    <name>FolderPathBar</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
</context>
<context>
    <name>ForgetPasswordItem</name>
    <message>
        <source>&amp;Forget Password</source>
        <translation>&amp;Забыть пароль</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Руководство</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Сочетания клавиш</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>RAR library interface version %1</source>
        <translation>Библиотека RAR, версия интерфейса %1</translation>
    </message>
    <message>
        <source>The RAR library could not be loaded.</source>
        <translation>Не удалось загрузить библиотеку RAR.</translation>
    </message>
    <message>
        <source>Licensed under the MIT License.</source>
        <translation>Распространяется по лицензии MIT.</translation>
    </message>
    <message>
        <source>Home page: 	</source>
        <translation>Домашняя страница: 	</translation>
    </message>
    <message>
        <source>The manual is not installed with this copy of Quillfen. Once it is installed, &quot;man quillfen&quot; in a terminal shows it.</source>
        <translation>Руководство не установлено с этой копией Quillfen. После установки его покажет команда «man quillfen» в терминале.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Руководство</translation>
    </message>
    <message>
        <source>No program on this desktop shows manual pages. &quot;man quillfen&quot; in a terminal shows the manual.</source>
        <translation>На этом рабочем столе нет программы для просмотра страниц руководства. Команда «man quillfen» в терминале покажет руководство.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
</context>
<context>
    <name>KeyringPasswords</name>
    <message>
        <source>Remember in keyring</source>
        <translation>Запомнить в связке ключей</translation>
    </message>
    <message>
        <source>Remember in keyring (no keyring is running)</source>
        <translation>Запомнить в связке ключей (связка ключей не запущена)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>The archive&apos;s identity cannot be read: no password is kept for it.</source>
        <translation>Не удаётся прочитать идентификатор архива: пароль для него не хранится.</translation>
    </message>
    <message>
        <source>The password of this archive was removed from the keyring.</source>
        <translation>Пароль этого архива удалён из связки ключей.</translation>
    </message>
    <message>
        <source>The keyring holds no password for this archive.</source>
        <translation>В связке ключей нет пароля для этого архива.</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Toolbar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Панель &amp;инструментов</translation>
    </message>
</context>
<context>
    <name>MemoryAllowance</name>
    <message>
        <source>Unpacking this archive needs up to %1 MiB of memory, more than the usual limit of %2 MiB.

Only allow it for an archive you trust: a damaged or hostile archive can ask for this much to exhaust the computer&apos;s memory.

Allow %1 MiB for this archive?</source>
        <translation>Для распаковки этого архива нужно до %1 МиБ памяти — больше обычного предела в %2 МиБ.

Разрешайте это только для архива, которому доверяете: повреждённый или вредоносный архив может запросить столько, чтобы исчерпать память компьютера.

Разрешить %1 МиБ для этого архива?</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Память</translation>
    </message>
</context>
<context>
    <name>MissingVolumeNotice</name>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 и ещё %2</translation>
    </message>
    <message>
        <source>The volumes before %1 are missing: entries that start in them are not shown.</source>
        <translation>Отсутствуют тома перед %1: элементы, начинающиеся в них, не показаны.</translation>
    </message>
    <message>
        <source>The volume %1 is missing: entries that start in it are not shown.</source>
        <translation>Отсутствует том %1: элементы, начинающиеся в нём, не показаны.</translation>
    </message>
    <message>
        <source>The volume %1 is missing, so the volumes before it cannot be read either: entries that start in them are not shown.</source>
        <translation>Отсутствует том %1, поэтому тома перед ним тоже нельзя прочитать: элементы, начинающиеся в них, не показаны.</translation>
    </message>
    <message>
        <source>Listed but starting there, so they cannot be tested or extracted: %1.</source>
        <translation>Показаны, но начинаются там, поэтому их нельзя проверить или извлечь: %1.</translation>
    </message>
    <message>
        <source>%1 could not be tested: it needs a volume that is missing.</source>
        <translation>Не удалось проверить %1: нужен отсутствующий том.</translation>
    </message>
    <message>
        <source>%1 could not be tested: it needs the volume %2, which is missing.</source>
        <translation>Не удалось проверить %1: нужен том %2, который отсутствует.</translation>
    </message>
    <message>
        <source>%1 could not be tested: they need a volume that is missing.</source>
        <translation>Не удалось проверить %1: нужен отсутствующий том.</translation>
    </message>
    <message>
        <source>%1 could not be tested: they need the volume %2, which is missing.</source>
        <translation>Не удалось проверить %1: нужен том %2, который отсутствует.</translation>
    </message>
    <message>
        <source>%1 could not be extracted: it needs a volume that is missing.</source>
        <translation>Не удалось извлечь %1: нужен отсутствующий том.</translation>
    </message>
    <message>
        <source>%1 could not be extracted: it needs the volume %2, which is missing.</source>
        <translation>Не удалось извлечь %1: нужен том %2, который отсутствует.</translation>
    </message>
    <message>
        <source>%1 could not be extracted: they need a volume that is missing.</source>
        <translation>Не удалось извлечь %1: нужен отсутствующий том.</translation>
    </message>
    <message>
        <source>%1 could not be extracted: they need the volume %2, which is missing.</source>
        <translation>Не удалось извлечь %1: нужен том %2, который отсутствует.</translation>
    </message>
</context>
<context>
    <name>NameEncodingMenu</name>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Автоматически</translation>
    </message>
    <message>
        <source>Western European (DOS, CP437)</source>
        <translation>Западноевропейская (DOS, CP437)</translation>
    </message>
    <message>
        <source>Western European (DOS, CP850)</source>
        <translation>Западноевропейская (DOS, CP850)</translation>
    </message>
    <message>
        <source>Central European (DOS, CP852)</source>
        <translation>Центральноевропейская (DOS, CP852)</translation>
    </message>
    <message>
        <source>Cyrillic (DOS, CP866)</source>
        <translation>Кириллица (DOS, CP866)</translation>
    </message>
    <message>
        <source>Greek (DOS, CP737)</source>
        <translation>Греческая (DOS, CP737)</translation>
    </message>
    <message>
        <source>Turkish (DOS, CP857)</source>
        <translation>Турецкая (DOS, CP857)</translation>
    </message>
    <message>
        <source>Hebrew (DOS, CP862)</source>
        <translation>Иврит (DOS, CP862)</translation>
    </message>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation>Западноевропейская (Windows-1252)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Центральноевропейская (Windows-1250)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Кириллица (Windows-1251)</translation>
    </message>
    <message>
        <source>Japanese (Shift-JIS, CP932)</source>
        <translation>Японская (Shift-JIS, CP932)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GBK, CP936)</source>
        <translation>Китайская упрощённая (GBK, CP936)</translation>
    </message>
    <message>
        <source>Korean (CP949)</source>
        <translation>Корейская (CP949)</translation>
    </message>
    <message>
        <source>Chinese Traditional (Big5, CP950)</source>
        <translation>Китайская традиционная (Big5, CP950)</translation>
    </message>
    <message>
        <source>Unicode (UTF-8)</source>
        <translation>Юникод (UTF-8)</translation>
    </message>
    <message>
        <source>Name &amp;Encoding</source>
        <translation>&amp;Кодировка имён</translation>
    </message>
</context>
<context>
    <name>NewArchiveFolder</name>
    <message>
        <source>Cannot create a folder in &quot;%1&quot;: %2.</source>
        <translation>Не удаётся создать папку в «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>OpenForm</name>
    <message>
        <source>Archive:</source>
        <translation>Архив:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Прервать</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть…</translation>
    </message>
    <message>
        <source>Extract &amp;Selected</source>
        <translation>Извлечь &amp;выделенное</translation>
    </message>
    <message>
        <source>&amp;Extract All</source>
        <translation>&amp;Извлечь всё</translation>
    </message>
    <message>
        <source>&amp;Test Archive</source>
        <translation>&amp;Проверить архив</translation>
    </message>
    <message>
        <source>Archive &amp;Information</source>
        <translation>&amp;Сведения об архиве</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Home &amp;Page</source>
        <translation>&amp;Домашняя страница</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
</context>
<context>
    <name>ProgressDisplay</name>
    <message>
        <source>Archive: %1 of %2</source>
        <translation>Архив: %1 из %2</translation>
    </message>
    <message>
        <source>File: %1 of %2</source>
        <translation>Файл: %1 из %2</translation>
    </message>
</context>
<context>
    <name>ProgressFacts</name>
    <message>
        <source>about %1 s left</source>
        <translation>осталось около %1 с</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>осталось около %1 мин</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <translation>осталось около %1 ч %2 мин</translation>
    </message>
    <message>
        <source>%1 of %2 file</source>
        <translation>файлов: %1 из %2</translation>
    </message>
    <message>
        <source>%1 of %2 files</source>
        <translation>файлов: %1 из %2</translation>
    </message>
</context>
<context>
    <name>RecentArchives</name>
    <message>
        <source>&amp;Clear</source>
        <translation>О&amp;чистить</translation>
    </message>
</context>
<context>
    <name>ReplaceConfirmation</name>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 байт)</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>1 existing file was skipped.</source>
        <translation>Пропущен 1 существующий файл.</translation>
    </message>
    <message>
        <source>%1 existing files were skipped.</source>
        <translation>Пропущено существующих файлов: %1.</translation>
    </message>
</context>
<context>
    <name>ReplaceDialog</name>
    <message>
        <source>Confirm File Replace</source>
        <translation>Подтверждение замены файла</translation>
    </message>
    <message>
        <source>This file already exists:</source>
        <translation>Этот файл уже существует:</translation>
    </message>
    <message>
        <source>Existing file:</source>
        <translation>Существующий файл:</translation>
    </message>
    <message>
        <source>From the archive:</source>
        <translation>Из архива:</translation>
    </message>
    <message>
        <source>%1, modified %2</source>
        <translation>%1, изменён %2</translation>
    </message>
    <message>
        <source>Replace the existing file with the one from the archive?</source>
        <translation>Заменить существующий файл файлом из архива?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Заменить</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Пропустить</translation>
    </message>
    <message>
        <source>Replace &amp;all</source>
        <translation>Заменить &amp;все</translation>
    </message>
    <message>
        <source>S&amp;kip all</source>
        <translation>Пропустить в&amp;се</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
</context>
<context>
    <name>RunnableFile</name>
    <message>
        <source>a desktop launcher</source>
        <translation>ярлык рабочего стола</translation>
    </message>
    <message>
        <source>a script</source>
        <translation>сценарий</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>программа</translation>
    </message>
</context>
<context>
    <name>ScaledImageReader</name>
    <message>
        <source>not enough memory for the image</source>
        <translation>недостаточно памяти для изображения</translation>
    </message>
</context>
<context>
    <name>StagedEntry</name>
    <message>
        <source>its stored name leaves no file name to extract to.</source>
        <translation>его сохранённое имя не даёт имени файла для извлечения.</translation>
    </message>
    <message>
        <source>it was not extracted.</source>
        <translation>он не был извлечён.</translation>
    </message>
    <message>
        <source>it is a link that leads outside the archive&apos;s own files.</source>
        <translation>это ссылка, ведущая за пределы собственных файлов архива.</translation>
    </message>
    <message>
        <source>it is neither a file nor a folder.</source>
        <translation>это не файл и не папка.</translation>
    </message>
    <message>
        <source>its stored name is not text that can be given to the desktop as a file name. Extract it instead.</source>
        <translation>его сохранённое имя не является текстом, который можно передать рабочему столу как имя файла. Извлеките его.</translation>
    </message>
    <message>
        <source>the RAR library in use cannot tell where it extracts it.</source>
        <translation>используемая библиотека RAR не может сообщить, куда она его извлекает.</translation>
    </message>
</context>
<context>
    <name>TFolderDlg</name>
    <message>
        <source>Extract into a &amp;new folder named after the archive</source>
        <translation>Извлечь в &amp;новую папку с именем архива</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>&amp;Keep folder structure</source>
        <translation>&amp;Сохранять структуру папок</translation>
    </message>
    <message>
        <source>Do not &amp;replace newer files</source>
        <translation>Не &amp;заменять более новые файлы</translation>
    </message>
</context>
<context>
    <name>TOpenForm</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>rar archives (*.rar)</source>
        <translation>Архивы RAR (*.rar)</translation>
    </message>
    <message>
        <source>sfx rar archives (*.exe)</source>
        <translation>Самораспаковывающиеся архивы RAR (*.exe)</translation>
    </message>
    <message>
        <source>comic book archives (*.cbr)</source>
        <translation>Архивы комиксов (*.cbr)</translation>
    </message>
    <message>
        <source>volumes of split archives (*.r[0-9][0-9] *.part*.rar)</source>
        <translation>Тома многотомных архивов (*.r[0-9][0-9] *.part*.rar)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Error opening file.</source>
        <translation>Ошибка при открытии файла.</translation>
    </message>
    <message>
        <source>The entries listed before the fault can still be tested and extracted.</source>
        <translation>Элементы, показанные до сбоя, по-прежнему можно проверить и извлечь.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Please select files.</source>
        <translation>Выберите файлы.</translation>
    </message>
    <message>
        <source>Archive Information</source>
        <translation>Сведения об архиве</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
</context>
<context>
    <name>VolumePrompt</name>
    <message>
        <source>&quot;%1&quot; is not this volume of the archive.</source>
        <translation>«%1» — не этот том архива.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not exist.</source>
        <translation>«%1» не существует.</translation>
    </message>
    <message>
        <source>Next volume</source>
        <translation>Следующий том</translation>
    </message>
    <message>
        <source>The path is too long: a volume&apos;s path may take at most %1 bytes.</source>
        <translation>Путь слишком длинный: путь тома может занимать не более %1 байт.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>listingtext</name>
    <message>
        <source>stored</source>
        <translation>без сжатия</translation>
    </message>
    <message>
        <source>fastest</source>
        <translation>скоростной</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>быстрый</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>обычный</translation>
    </message>
    <message>
        <source>good</source>
        <translation>хороший</translation>
    </message>
    <message>
        <source>best</source>
        <translation>максимальный</translation>
    </message>
</context>
<context>
    <name>preview::PreviewPane</name>
    <message>
        <source>Encoding of the text</source>
        <translation>Кодировка текста</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Select an entry to preview it.</source>
        <translation>Выберите элемент для предпросмотра.</translation>
    </message>
    <message>
        <source>%1 entries are selected.</source>
        <translation>Выбрано элементов: %1.</translation>
    </message>
    <message>
        <source>There is no preview: the entry is empty.</source>
        <translation>Предпросмотра нет: элемент пуст.</translation>
    </message>
    <message>
        <source>The image is too large to preview (over %1).</source>
        <translation>Изображение слишком велико для предпросмотра (больше %1).</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Чтение %1…</translation>
    </message>
    <message>
        <source>There is no preview: the entry could not be read (%1).</source>
        <translation>Предпросмотра нет: не удалось прочитать элемент (%1).</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 пикселей</translation>
    </message>
    <message>
        <source>%1, the first %2 of %3</source>
        <translation>%1, первые %2 из %3</translation>
    </message>
    <message>
        <source>There is no preview for this entry.</source>
        <translation>Для этого элемента предпросмотра нет.</translation>
    </message>
    <message>
        <source>Password required for %1</source>
        <translation>Требуется пароль для %1</translation>
    </message>
    <message>
        <source>The last password was wrong.</source>
        <translation>Последний пароль был неверным.</translation>
    </message>
    <message>
        <source>There is no preview: the entry is encrypted, and no password was given.</source>
        <translation>Предпросмотра нет: элемент зашифрован, а пароль не был введён.</translation>
    </message>
</context>
<context>
    <name>textformat</name>
    <message>
        <source>not enough memory for this archive</source>
        <translation>недостаточно памяти для этого архива</translation>
    </message>
    <message>
        <source>damaged data: a checksum or the compressed stream is wrong</source>
        <translation>повреждённые данные: неверна контрольная сумма или сжатый поток</translation>
    </message>
    <message>
        <source>this volume cannot be read on its own; open the first volume</source>
        <translation>этот том нельзя прочитать отдельно; откройте первый том</translation>
    </message>
    <message>
        <source>unsupported archive format or compression method</source>
        <translation>неподдерживаемый формат архива или метод сжатия</translation>
    </message>
    <message>
        <source>a volume of the archive cannot be opened</source>
        <translation>не удаётся открыть том архива</translation>
    </message>
    <message>
        <source>an output file or folder cannot be created</source>
        <translation>не удаётся создать выходной файл или папку</translation>
    </message>
    <message>
        <source>a file cannot be closed</source>
        <translation>не удаётся закрыть файл</translation>
    </message>
    <message>
        <source>read error on the archive</source>
        <translation>ошибка чтения архива</translation>
    </message>
    <message>
        <source>write error on an output file</source>
        <translation>ошибка записи выходного файла</translation>
    </message>
    <message>
        <source>the archive comment is too large</source>
        <translation>комментарий архива слишком велик</translation>
    </message>
    <message>
        <source>the library stopped with an unknown error</source>
        <translation>библиотека остановилась с неизвестной ошибкой</translation>
    </message>
    <message>
        <source>not a RAR archive, or it cannot be opened</source>
        <translation>это не архив RAR, или его не удаётся открыть</translation>
    </message>
    <message>
        <source>unexpected error</source>
        <translation>непредвиденная ошибка</translation>
    </message>
    <message>
        <source>Not enough memory to test this archive.</source>
        <translation>Недостаточно памяти для проверки этого архива.</translation>
    </message>
    <message>
        <source>Archive is damaged.</source>
        <translation>Архив повреждён.</translation>
    </message>
    <message>
        <source>not a RAR archive, or a format this program does not read</source>
        <translation>это не архив RAR, или формат, который эта программа не читает</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>не удаётся открыть файл</translation>
    </message>
    <message>
        <source>read error on the archive file</source>
        <translation>ошибка чтения файла архива</translation>
    </message>
    <message>
        <source>wrong password, or the archive&apos;s headers are damaged</source>
        <translation>неверный пароль, или заголовки архива повреждены</translation>
    </message>
    <message>
        <source>the archive&apos;s headers are damaged</source>
        <translation>заголовки архива повреждены</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>неверный пароль</translation>
    </message>
    <message>
        <source>the headers are encrypted and no password was given</source>
        <translation>заголовки зашифрованы, а пароль не был введён</translation>
    </message>
    <message>
        <source>the volumes do not belong to one set</source>
        <translation>тома не принадлежат одному набору</translation>
    </message>
    <message>
        <source>the archive cannot be opened: %1</source>
        <translation>не удаётся открыть архив: %1</translation>
    </message>
    <message>
        <source>the output file</source>
        <translation>выходной файл</translation>
    </message>
    <message>
        <source>refused: %1 would be written through a link</source>
        <translation>отказано: %1 был бы записан через ссылку</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>refused or cannot be created: %1 (a path or link that leaves the destination, or no usable file name)</source>
        <translation>отказано или не удаётся создать: %1 (путь или ссылка, выходящие за пределы папки назначения, или нет пригодного имени файла)</translation>
    </message>
    <message>
        <source>write error on %1</source>
        <translation>ошибка записи в %1</translation>
    </message>
    <message>
        <source>the RAR library cannot be loaded: %1 is missing or unusable</source>
        <translation>не удаётся загрузить библиотеку RAR: %1 отсутствует или непригодна</translation>
    </message>
    <message>
        <source>error</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>%1 Byte</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 ГБ</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Archive:</source>
        <translation>Архив:</translation>
    </message>
    <message>
        <source>Files and Folders:</source>
        <translation>Файлы и папки:</translation>
    </message>
    <message>
        <source>Compressed:</source>
        <translation>Сжато:</translation>
    </message>
    <message>
        <source>Uncompressed:</source>
        <translation>Исходный размер:</translation>
    </message>
    <message>
        <source>OS:</source>
        <translation>ОС:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>Dictionary Size:</source>
        <translation>Размер словаря:</translation>
    </message>
    <message>
        <source>Locked:</source>
        <translation>Заблокирован:</translation>
    </message>
    <message>
        <source>Signed:</source>
        <translation>Подписан:</translation>
    </message>
    <message>
        <source>Recovery:</source>
        <translation>Данные для восстановления:</translation>
    </message>
    <message>
        <source>Solid:</source>
        <translation>Непрерывный:</translation>
    </message>
    <message>
        <source>Multivolume:</source>
        <translation>Многотомный:</translation>
    </message>
    <message>
        <source>Encrypted:</source>
        <translation>Зашифрован:</translation>
    </message>
    <message>
        <source>Header Encrypted:</source>
        <translation>Заголовки зашифрованы:</translation>
    </message>
    <message>
        <source>SFX:</source>
        <translation>SFX:</translation>
    </message>
    <message>
        <source>File Comment:</source>
        <translation>Комментарий файла:</translation>
    </message>
    <message>
        <source>Archive Comment:</source>
        <translation>Комментарий архива:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Комментарий:</translation>
    </message>
    <message>
        <source>(The comment is longer than 64 KiB; only its first 64 KiB are shown.)</source>
        <translation>(Комментарий длиннее 64 КиБ; показаны только первые 64 КиБ.)</translation>
    </message>
    <message>
        <source>(The comment is damaged or cannot be read; the entries are not affected.)</source>
        <translation>(Комментарий повреждён или не читается; элементы это не затрагивает.)</translation>
    </message>
    <message>
        <source>wrong password or damaged data</source>
        <translation>неверный пароль или повреждённые данные</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Неверный пароль.</translation>
    </message>
    <message>
        <source>Wrong password or damaged data.</source>
        <translation>Неверный пароль или повреждённые данные.</translation>
    </message>
</context>
</TS>
