<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ActionWindow</name>
    <message>
        <source>Extract Here</source>
        <translation>解压到此处</translation>
    </message>
    <message>
        <source>Extract to Folder</source>
        <translation>解压到文件夹</translation>
    </message>
    <message>
        <source>Test Archive</source>
        <translation>测试压缩包</translation>
    </message>
    <message>
        <source>Error opening file.</source>
        <translation>打开文件时出错。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Failed to extract file.</source>
        <translation>解压文件失败。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
</context>
<context>
    <name>ApplicationChooser</name>
    <message>
        <source>Open With</source>
        <translation>打开方式</translation>
    </message>
    <message>
        <source>Open “%1”, a file of type %2, with:</source>
        <translation>用以下应用程序打开类型为 %2 的文件“%1”:</translation>
    </message>
</context>
<context>
    <name>ArchiveStatusBar</name>
    <message>
        <source>%1 file</source>
        <translation>%1 个文件</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 个文件</translation>
    </message>
    <message>
        <source>%1 folder</source>
        <translation>%1 个文件夹</translation>
    </message>
    <message>
        <source>%1 folders</source>
        <translation>%1 个文件夹</translation>
    </message>
    <message>
        <source>%1 entry selected</source>
        <translation>已选择 %1 项</translation>
    </message>
    <message>
        <source>%1 entries selected</source>
        <translation>已选择 %1 项</translation>
    </message>
    <message>
        <source>Testing %1%: </source>
        <translation>正在测试 %1%: </translation>
    </message>
    <message>
        <source>Reading the archive: %1 entry</source>
        <translation>正在读取压缩包：%1 个条目</translation>
    </message>
    <message>
        <source>Reading the archive: %1 entries</source>
        <translation>正在读取压缩包：%1 个条目</translation>
    </message>
    <message>
        <source>Extracting %1%: </source>
        <translation>正在解压 %1%：</translation>
    </message>
</context>
<context>
    <name>ComicMode</name>
    <message>
        <source>&amp;Read as Comic</source>
        <translation>作为漫画阅读(&amp;R)</translation>
    </message>
    <message>
        <source>Fit to &amp;Width</source>
        <translation>适合宽度(&amp;W)</translation>
    </message>
    <message>
        <source>Fit to Pa&amp;ge</source>
        <translation>适合页面(&amp;G)</translation>
    </message>
    <message>
        <source>Tw&amp;o Pages</source>
        <translation>双页(&amp;O)</translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>全屏(&amp;U)</translation>
    </message>
</context>
<context>
    <name>ComicReader</name>
    <message>
        <source>Loading…</source>
        <translation>正在加载…</translation>
    </message>
    <message>
        <source>%1
This page is larger than %2 MiB and is not shown.</source>
        <translation>%1
此页面大于 %2 MiB,不予显示。</translation>
    </message>
    <message>
        <source>This page is encrypted and no password was given.</source>
        <translation>此页面已加密,且未提供密码。</translation>
    </message>
    <message>
        <source>the data does not match its size</source>
        <translation>数据与其大小不符</translation>
    </message>
    <message>
        <source>%1
This page could not be read from the archive: %2.</source>
        <translation>%1
无法从压缩包中读取此页面:%2。</translation>
    </message>
    <message>
        <source>%1
This page is not an image that can be shown (%2).</source>
        <translation>%1
此页面不是可以显示的图像(%2)。</translation>
    </message>
    <message>
        <source>The last password was wrong.</source>
        <translation>上次输入的密码错误。</translation>
    </message>
    <message>
        <source>Password required for %1</source>
        <translation>%1 需要密码</translation>
    </message>
</context>
<context>
    <name>CommandReport</name>
    <message>
        <source>Stopped at your request.</source>
        <translation>已按您的要求停止。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>%1 entry was tested, no error found in them.</source>
        <translation>已测试 %1 项,未发现错误。</translation>
    </message>
    <message>
        <source>%1 entries were tested, no error found in them.</source>
        <translation>已测试 %1 项,未发现错误。</translation>
    </message>
    <message>
        <source>No error found in this archive.</source>
        <translation>此压缩包中未发现错误。</translation>
    </message>
    <message>
        <source>%1 OK, %2 failed.</source>
        <translation>%1 项正常,%2 项失败。</translation>
    </message>
    <message>
        <source>Not every entry could be tested.</source>
        <translation>并非所有条目都能测试。</translation>
    </message>
    <message>
        <source>, %1 skipped</source>
        <translation>,跳过 %1 项</translation>
    </message>
    <message>
        <source>%1 file was extracted into &quot;%2&quot;</source>
        <translation>已将 %1 个文件解压到“%2”</translation>
    </message>
    <message>
        <source>%1 files were extracted into &quot;%2&quot;</source>
        <translation>已将 %1 个文件解压到“%2”</translation>
    </message>
    <message>
        <source>Extract the file has been successfully</source>
        <translation>文件已成功解压</translation>
    </message>
    <message>
        <source>Failed to extract file.</source>
        <translation>解压文件失败。</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>,%1 项失败</translation>
    </message>
</context>
<context>
    <name>CommandRun</name>
    <message>
        <source>The volume %1 is missing: the entries from there on could not be read.</source>
        <translation>分卷 %1 缺失:从该处起的条目无法读取。</translation>
    </message>
    <message>
        <source>The archive could not be read: %1.</source>
        <translation>无法读取压缩包:%1。</translation>
    </message>
    <message>
        <source>The archive could not be read past %1: %2.</source>
        <translation>无法读取 %1 之后的压缩包内容:%2。</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>……以及另外 %1 项。</translation>
    </message>
</context>
<context>
    <name>CommandRunner</name>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹(&amp;O)</translation>
    </message>
    <message>
        <source>Failed to extract file.</source>
        <translation>解压文件失败。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Extract the file has been successfully</source>
        <translation>文件已成功解压</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>No private temporary folder can be made in &quot;%1&quot;.</source>
        <translation>无法在“%1”中创建私有临时文件夹。</translation>
    </message>
    <message>
        <source>Not handed to the desktop:</source>
        <translation>未交给桌面:</translation>
    </message>
    <message>
        <source>The files are in &quot;%1&quot;.</source>
        <translation>文件位于“%1”。</translation>
    </message>
    <message>
        <source>Show the Files</source>
        <translation>显示文件</translation>
    </message>
</context>
<context>
    <name>CommandSession</name>
    <message>
        <source>&quot;%1&quot; does not exist.</source>
        <translation>“%1”不存在。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not an archive.</source>
        <translation>“%1”是文件夹,不是压缩包。</translation>
    </message>
    <message>
        <source>The last password was wrong.</source>
        <translation>上次输入的密码错误。</translation>
    </message>
    <message>
        <source>Password required for %1</source>
        <translation>%1 需要密码</translation>
    </message>
</context>
<context>
    <name>DestinationFolder</name>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>“%1”不是文件夹。</translation>
    </message>
    <message>
        <source>it is no folder</source>
        <translation>它不是文件夹</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created: %2.</source>
        <translation>无法创建文件夹“%1”:%2。</translation>
    </message>
</context>
<context>
    <name>EntryFacts</name>
    <message>
        <source>Name: %1</source>
        <translation>名称:%1</translation>
    </message>
    <message>
        <source>Type: folder</source>
        <translation>类型:文件夹</translation>
    </message>
    <message>
        <source>Type: link to %1</source>
        <translation>类型:指向 %1 的链接</translation>
    </message>
    <message>
        <source>Size: %1</source>
        <translation>大小:%1</translation>
    </message>
    <message>
        <source>Packed: %1</source>
        <translation>压缩后:%1</translation>
    </message>
    <message>
        <source>Modified: %1</source>
        <translation>修改时间:%1</translation>
    </message>
    <message>
        <source>Method: %1</source>
        <translation>方法:%1</translation>
    </message>
    <message>
        <source>Encrypted: %1</source>
        <translation>已加密:%1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Attributes: %1</source>
        <translation>属性:%1</translation>
    </message>
    <message>
        <source>Host: %1</source>
        <translation>主机:%1</translation>
    </message>
</context>
<context>
    <name>EntryFilterField</name>
    <message>
        <source>No entries match the filter.</source>
        <translation>没有条目与筛选条件匹配。</translation>
    </message>
    <message>
        <source>Filter by name (Ctrl+F)</source>
        <translation>按名称筛选 (Ctrl+F)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Filter by name</source>
        <translation>按名称筛选</translation>
    </message>
</context>
<context>
    <name>EntryOpenMenu</name>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>Open &amp;With…</source>
        <translation>打开方式(&amp;W)…</translation>
    </message>
</context>
<context>
    <name>EntryOpener</name>
    <message>
        <source>“%1” is %2 (%3). The desktop could run it rather than show it, so it is not opened with the default application. Choose an application to open it with?</source>
        <translation>“%1”是%2(%3)。桌面可能会运行它而不是显示它,因此不会用默认应用程序打开。要选择一个应用程序来打开它吗?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>No application is set up to open “%1”, a file of type %2. Choose one with Open With…</source>
        <translation>没有设置用于打开类型为 %2 的文件“%1”的应用程序。请通过“打开方式…”选择一个。</translation>
    </message>
    <message>
        <source>The desktop could not open “%1”.</source>
        <translation>桌面无法打开“%1”。</translation>
    </message>
    <message>
        <source>No application on this desktop can open files.</source>
        <translation>此桌面上没有可以打开文件的应用程序。</translation>
    </message>
    <message>
        <source>Open With</source>
        <translation>打开方式</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>无法启动 %1。</translation>
    </message>
</context>
<context>
    <name>ExtraMenus</name>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近打开(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Folders</source>
        <translation>文件夹(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>预览(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全选(&amp;A)</translation>
    </message>
</context>
<context>
    <name>FailureCause</name>
    <message>
        <source>&quot;%1&quot;: %2.</source>
        <translation>“%1”:%2。</translation>
    </message>
    <message>
        <source> (the system&apos;s library path, then &quot;%1&quot;)</source>
        <translation>(系统库路径,然后是“%1”)</translation>
    </message>
    <message>
        <source>Stopped at your request.</source>
        <translation>已按您的要求停止。</translation>
    </message>
    <message>
        <source>The volume &quot;%1&quot; is missing.</source>
        <translation>分卷“%1”缺失。</translation>
    </message>
    <message>
        <source>The password prompt was cancelled.</source>
        <translation>密码输入已取消。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left out: the password prompt was cancelled.</source>
        <translation>已跳过“%1”:密码输入已取消。</translation>
    </message>
    <message>
        <source>The password was wrong.</source>
        <translation>密码错误。</translation>
    </message>
    <message>
        <source>The password was wrong for &quot;%1&quot;.</source>
        <translation>“%1”的密码错误。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>“%1”不是文件夹。</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>压缩后</translation>
    </message>
    <message>
        <source>Uncompressed</source>
        <translation>原始大小</translation>
    </message>
    <message>
        <source>Attr</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>压缩方式</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Encrypted</source>
        <translation>已加密</translation>
    </message>
    <message>
        <source>CRC</source>
        <translation>CRC</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
</context>
<context>
    <name>FolderDlg</name>
    <message>
        <source>Select a Destionation and Extract Files</source>
        <translation>选择目标位置并解压文件</translation>
    </message>
    <message>
        <source>&amp;Files will be extracted to this folder:</source>
        <translation>文件将解压到此文件夹(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>解压(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>浏览(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Show extracted files when complete</source>
        <translation>完成后显示解压的文件(&amp;S)</translation>
    </message>
</context>
<context>
    <name>FolderPathBar</name>
    <message>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>向上</translation>
    </message>
</context>
<context>
    <name>ForgetPasswordItem</name>
    <message>
        <source>&amp;Forget Password</source>
        <translation>忘记密码(&amp;F)</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Manual</source>
        <translation>手册(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>键盘快捷键(&amp;K)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>RAR library interface version %1</source>
        <translation>RAR 库接口版本 %1</translation>
    </message>
    <message>
        <source>The RAR library could not be loaded.</source>
        <translation>无法加载 RAR 库。</translation>
    </message>
    <message>
        <source>Licensed under the MIT License.</source>
        <translation>依据 MIT 许可证授权。</translation>
    </message>
    <message>
        <source>Home page: 	</source>
        <translation>主页: 	</translation>
    </message>
    <message>
        <source>The manual is not installed with this copy of Quillfen. Once it is installed, &quot;man quillfen&quot; in a terminal shows it.</source>
        <translation>此 Quillfen 副本未安装手册。安装后,在终端中运行“man quillfen”即可查看。</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手册</translation>
    </message>
    <message>
        <source>No program on this desktop shows manual pages. &quot;man quillfen&quot; in a terminal shows the manual.</source>
        <translation>此桌面上没有显示手册页的程序。在终端中运行“man quillfen”即可查看手册。</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
</context>
<context>
    <name>KeyringPasswords</name>
    <message>
        <source>Remember in keyring</source>
        <translation>记住到密钥环</translation>
    </message>
    <message>
        <source>Remember in keyring (no keyring is running)</source>
        <translation>记住到密钥环（没有正在运行的密钥环）</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>The archive&apos;s identity cannot be read: no password is kept for it.</source>
        <translation>无法读取压缩包的标识：没有为其保存密码。</translation>
    </message>
    <message>
        <source>The password of this archive was removed from the keyring.</source>
        <translation>已从密钥环中删除此压缩包的密码。</translation>
    </message>
    <message>
        <source>The keyring holds no password for this archive.</source>
        <translation>密钥环中没有此压缩包的密码。</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Toolbar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>工具栏(&amp;T)</translation>
    </message>
</context>
<context>
    <name>MemoryAllowance</name>
    <message>
        <source>Unpacking this archive needs up to %1 MiB of memory, more than the usual limit of %2 MiB.

Only allow it for an archive you trust: a damaged or hostile archive can ask for this much to exhaust the computer&apos;s memory.

Allow %1 MiB for this archive?</source>
        <translation>解压此压缩包最多需要 %1 MiB 内存,超过通常的 %2 MiB 上限。

仅对您信任的压缩包允许此操作:损坏或恶意的压缩包可能请求如此多的内存以耗尽计算机的内存。

允许此压缩包使用 %1 MiB 吗?</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>内存</translation>
    </message>
</context>
<context>
    <name>MissingVolumeNotice</name>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 以及另外 %2 项</translation>
    </message>
    <message>
        <source>The volumes before %1 are missing: entries that start in them are not shown.</source>
        <translation>%1 之前的分卷缺失:从中开始的条目不予显示。</translation>
    </message>
    <message>
        <source>The volume %1 is missing: entries that start in it are not shown.</source>
        <translation>分卷 %1 缺失:从中开始的条目不予显示。</translation>
    </message>
    <message>
        <source>The volume %1 is missing, so the volumes before it cannot be read either: entries that start in them are not shown.</source>
        <translation>分卷 %1 缺失,因此之前的分卷也无法读取:从中开始的条目不予显示。</translation>
    </message>
    <message>
        <source>Listed but starting there, so they cannot be tested or extracted: %1.</source>
        <translation>已列出但从该处开始,因此无法测试或解压:%1。</translation>
    </message>
    <message>
        <source>%1 could not be tested: it needs a volume that is missing.</source>
        <translation>无法测试 %1:它需要一个缺失的分卷。</translation>
    </message>
    <message>
        <source>%1 could not be tested: it needs the volume %2, which is missing.</source>
        <translation>无法测试 %1:它需要缺失的分卷 %2。</translation>
    </message>
    <message>
        <source>%1 could not be tested: they need a volume that is missing.</source>
        <translation>无法测试 %1:它们需要一个缺失的分卷。</translation>
    </message>
    <message>
        <source>%1 could not be tested: they need the volume %2, which is missing.</source>
        <translation>无法测试 %1:它们需要缺失的分卷 %2。</translation>
    </message>
    <message>
        <source>%1 could not be extracted: it needs a volume that is missing.</source>
        <translation>无法解压 %1:它需要一个缺失的分卷。</translation>
    </message>
    <message>
        <source>%1 could not be extracted: it needs the volume %2, which is missing.</source>
        <translation>无法解压 %1:它需要缺失的分卷 %2。</translation>
    </message>
    <message>
        <source>%1 could not be extracted: they need a volume that is missing.</source>
        <translation>无法解压 %1:它们需要一个缺失的分卷。</translation>
    </message>
    <message>
        <source>%1 could not be extracted: they need the volume %2, which is missing.</source>
        <translation>无法解压 %1:它们需要缺失的分卷 %2。</translation>
    </message>
</context>
<context>
    <name>NameEncodingMenu</name>
    <message>
        <source>&amp;Automatic</source>
        <translation>自动(&amp;A)</translation>
    </message>
    <message>
        <source>Western European (DOS, CP437)</source>
        <translation>西欧 (DOS, CP437)</translation>
    </message>
    <message>
        <source>Western European (DOS, CP850)</source>
        <translation>西欧 (DOS, CP850)</translation>
    </message>
    <message>
        <source>Central European (DOS, CP852)</source>
        <translation>中欧 (DOS, CP852)</translation>
    </message>
    <message>
        <source>Cyrillic (DOS, CP866)</source>
        <translation>西里尔文 (DOS, CP866)</translation>
    </message>
    <message>
        <source>Greek (DOS, CP737)</source>
        <translation>希腊文 (DOS, CP737)</translation>
    </message>
    <message>
        <source>Turkish (DOS, CP857)</source>
        <translation>土耳其文 (DOS, CP857)</translation>
    </message>
    <message>
        <source>Hebrew (DOS, CP862)</source>
        <translation>希伯来文 (DOS, CP862)</translation>
    </message>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation>西欧 (Windows-1252)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>中欧 (Windows-1250)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>西里尔文 (Windows-1251)</translation>
    </message>
    <message>
        <source>Japanese (Shift-JIS, CP932)</source>
        <translation>日文 (Shift-JIS, CP932)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GBK, CP936)</source>
        <translation>简体中文 (GBK, CP936)</translation>
    </message>
    <message>
        <source>Korean (CP949)</source>
        <translation>韩文 (CP949)</translation>
    </message>
    <message>
        <source>Chinese Traditional (Big5, CP950)</source>
        <translation>繁体中文 (Big5, CP950)</translation>
    </message>
    <message>
        <source>Unicode (UTF-8)</source>
        <translation>Unicode (UTF-8)</translation>
    </message>
    <message>
        <source>Name &amp;Encoding</source>
        <translation>名称编码(&amp;E)</translation>
    </message>
</context>
<context>
    <name>NewArchiveFolder</name>
    <message>
        <source>Cannot create a folder in &quot;%1&quot;: %2.</source>
        <translation>无法在“%1”中创建文件夹:%2。</translation>
    </message>
</context>
<context>
    <name>OpenForm</name>
    <message>
        <source>Archive:</source>
        <translation>压缩包:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>文件:</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>中止(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>Extract &amp;Selected</source>
        <translation>解压所选项(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Extract All</source>
        <translation>全部解压(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Test Archive</source>
        <translation>测试压缩包(&amp;T)</translation>
    </message>
    <message>
        <source>Archive &amp;Information</source>
        <translation>压缩包信息(&amp;I)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Home &amp;Page</source>
        <translation>主页(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
</context>
<context>
    <name>ProgressDisplay</name>
    <message>
        <source>Archive: %1 of %2</source>
        <translation>压缩包:%1 / %2</translation>
    </message>
    <message>
        <source>File: %1 of %2</source>
        <translation>文件:%1 / %2</translation>
    </message>
</context>
<context>
    <name>ProgressFacts</name>
    <message>
        <source>about %1 s left</source>
        <translation>约剩 %1 秒</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>约剩 %1 分钟</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <translation>约剩 %1 小时 %2 分钟</translation>
    </message>
    <message>
        <source>%1 of %2 file</source>
        <translation>%1 / %2 个文件</translation>
    </message>
    <message>
        <source>%1 of %2 files</source>
        <translation>%1 / %2 个文件</translation>
    </message>
</context>
<context>
    <name>RecentArchives</name>
    <message>
        <source>&amp;Clear</source>
        <translation>清除(&amp;C)</translation>
    </message>
</context>
<context>
    <name>ReplaceConfirmation</name>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1(%2 字节)</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>1 existing file was skipped.</source>
        <translation>已跳过 1 个现有文件。</translation>
    </message>
    <message>
        <source>%1 existing files were skipped.</source>
        <translation>已跳过 %1 个现有文件。</translation>
    </message>
</context>
<context>
    <name>ReplaceDialog</name>
    <message>
        <source>Confirm File Replace</source>
        <translation>确认替换文件</translation>
    </message>
    <message>
        <source>This file already exists:</source>
        <translation>此文件已存在:</translation>
    </message>
    <message>
        <source>Existing file:</source>
        <translation>现有文件:</translation>
    </message>
    <message>
        <source>From the archive:</source>
        <translation>来自压缩包:</translation>
    </message>
    <message>
        <source>%1, modified %2</source>
        <translation>%1,修改于 %2</translation>
    </message>
    <message>
        <source>Replace the existing file with the one from the archive?</source>
        <translation>用压缩包中的文件替换现有文件吗?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>替换(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>跳过(&amp;S)</translation>
    </message>
    <message>
        <source>Replace &amp;all</source>
        <translation>全部替换(&amp;A)</translation>
    </message>
    <message>
        <source>S&amp;kip all</source>
        <translation>全部跳过(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>RunnableFile</name>
    <message>
        <source>a desktop launcher</source>
        <translation>桌面启动器</translation>
    </message>
    <message>
        <source>a script</source>
        <translation>脚本</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>程序</translation>
    </message>
</context>
<context>
    <name>ScaledImageReader</name>
    <message>
        <source>not enough memory for the image</source>
        <translation>内存不足,无法处理该图像</translation>
    </message>
</context>
<context>
    <name>StagedEntry</name>
    <message>
        <source>its stored name leaves no file name to extract to.</source>
        <translation>其存储的名称无法得出可解压到的文件名。</translation>
    </message>
    <message>
        <source>it was not extracted.</source>
        <translation>它未被解压。</translation>
    </message>
    <message>
        <source>it is a link that leads outside the archive&apos;s own files.</source>
        <translation>它是指向压缩包自身文件之外的链接。</translation>
    </message>
    <message>
        <source>it is neither a file nor a folder.</source>
        <translation>它既不是文件也不是文件夹。</translation>
    </message>
    <message>
        <source>its stored name is not text that can be given to the desktop as a file name. Extract it instead.</source>
        <translation>其存储的名称不是可以作为文件名交给桌面的文本。请改为解压它。</translation>
    </message>
    <message>
        <source>the RAR library in use cannot tell where it extracts it.</source>
        <translation>正在使用的 RAR 库无法告知它解压到何处。</translation>
    </message>
</context>
<context>
    <name>TFolderDlg</name>
    <message>
        <source>Extract into a &amp;new folder named after the archive</source>
        <translation>解压到以压缩包命名的新文件夹(&amp;N)</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>&amp;Keep folder structure</source>
        <translation>保留文件夹结构(&amp;K)</translation>
    </message>
    <message>
        <source>Do not &amp;replace newer files</source>
        <translation>不替换较新的文件(&amp;R)</translation>
    </message>
</context>
<context>
    <name>TOpenForm</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>rar archives (*.rar)</source>
        <translation>RAR 压缩包 (*.rar)</translation>
    </message>
    <message>
        <source>sfx rar archives (*.exe)</source>
        <translation>自解压 RAR 压缩包 (*.exe)</translation>
    </message>
    <message>
        <source>comic book archives (*.cbr)</source>
        <translation>漫画压缩包 (*.cbr)</translation>
    </message>
    <message>
        <source>volumes of split archives (*.r[0-9][0-9] *.part*.rar)</source>
        <translation>分卷压缩包的分卷 (*.r[0-9][0-9] *.part*.rar)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Error opening file.</source>
        <translation>打开文件时出错。</translation>
    </message>
    <message>
        <source>The entries listed before the fault can still be tested and extracted.</source>
        <translation>故障之前列出的条目仍可测试和解压。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Please select files.</source>
        <translation>请选择文件。</translation>
    </message>
    <message>
        <source>Archive Information</source>
        <translation>压缩包信息</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>VolumePrompt</name>
    <message>
        <source>&quot;%1&quot; is not this volume of the archive.</source>
        <translation>“%1”不是压缩包的这一分卷。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not exist.</source>
        <translation>“%1”不存在。</translation>
    </message>
    <message>
        <source>Next volume</source>
        <translation>下一分卷</translation>
    </message>
    <message>
        <source>The path is too long: a volume&apos;s path may take at most %1 bytes.</source>
        <translation>路径过长:分卷的路径最多只能有 %1 个字节。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>listingtext</name>
    <message>
        <source>stored</source>
        <translation>存储</translation>
    </message>
    <message>
        <source>fastest</source>
        <translation>最快</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>较快</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>good</source>
        <translation>较好</translation>
    </message>
    <message>
        <source>best</source>
        <translation>最好</translation>
    </message>
</context>
<context>
    <name>preview::PreviewPane</name>
    <message>
        <source>Encoding of the text</source>
        <translation>文本编码</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Select an entry to preview it.</source>
        <translation>选择一个条目以预览。</translation>
    </message>
    <message>
        <source>%1 entries are selected.</source>
        <translation>已选择 %1 项。</translation>
    </message>
    <message>
        <source>There is no preview: the entry is empty.</source>
        <translation>无预览:该条目为空。</translation>
    </message>
    <message>
        <source>The image is too large to preview (over %1).</source>
        <translation>图像过大,无法预览(超过 %1)。</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>正在读取 %1…</translation>
    </message>
    <message>
        <source>There is no preview: the entry could not be read (%1).</source>
        <translation>无预览:无法读取该条目(%1)。</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 像素</translation>
    </message>
    <message>
        <source>%1, the first %2 of %3</source>
        <translation>%1,%3 中的前 %2</translation>
    </message>
    <message>
        <source>There is no preview for this entry.</source>
        <translation>此条目没有预览。</translation>
    </message>
    <message>
        <source>Password required for %1</source>
        <translation>%1 需要密码</translation>
    </message>
    <message>
        <source>The last password was wrong.</source>
        <translation>上次输入的密码错误。</translation>
    </message>
    <message>
        <source>There is no preview: the entry is encrypted, and no password was given.</source>
        <translation>无预览:该条目已加密,且未提供密码。</translation>
    </message>
</context>
<context>
    <name>textformat</name>
    <message>
        <source>not enough memory for this archive</source>
        <translation>内存不足,无法处理此压缩包</translation>
    </message>
    <message>
        <source>damaged data: a checksum or the compressed stream is wrong</source>
        <translation>数据已损坏:校验和或压缩数据流有误</translation>
    </message>
    <message>
        <source>this volume cannot be read on its own; open the first volume</source>
        <translation>此分卷无法单独读取;请打开第一个分卷</translation>
    </message>
    <message>
        <source>unsupported archive format or compression method</source>
        <translation>不支持的压缩包格式或压缩方式</translation>
    </message>
    <message>
        <source>a volume of the archive cannot be opened</source>
        <translation>无法打开压缩包的某个分卷</translation>
    </message>
    <message>
        <source>an output file or folder cannot be created</source>
        <translation>无法创建输出文件或文件夹</translation>
    </message>
    <message>
        <source>a file cannot be closed</source>
        <translation>无法关闭文件</translation>
    </message>
    <message>
        <source>read error on the archive</source>
        <translation>读取压缩包时出错</translation>
    </message>
    <message>
        <source>write error on an output file</source>
        <translation>写入输出文件时出错</translation>
    </message>
    <message>
        <source>the archive comment is too large</source>
        <translation>压缩包注释过大</translation>
    </message>
    <message>
        <source>the library stopped with an unknown error</source>
        <translation>库因未知错误而停止</translation>
    </message>
    <message>
        <source>not a RAR archive, or it cannot be opened</source>
        <translation>不是 RAR 压缩包,或无法打开</translation>
    </message>
    <message>
        <source>unexpected error</source>
        <translation>意外错误</translation>
    </message>
    <message>
        <source>Not enough memory to test this archive.</source>
        <translation>内存不足,无法测试此压缩包。</translation>
    </message>
    <message>
        <source>Archive is damaged.</source>
        <translation>压缩包已损坏。</translation>
    </message>
    <message>
        <source>not a RAR archive, or a format this program does not read</source>
        <translation>不是 RAR 压缩包,或是本程序无法读取的格式</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>无法打开文件</translation>
    </message>
    <message>
        <source>read error on the archive file</source>
        <translation>读取压缩包文件时出错</translation>
    </message>
    <message>
        <source>wrong password, or the archive&apos;s headers are damaged</source>
        <translation>密码错误,或压缩包的头部已损坏</translation>
    </message>
    <message>
        <source>the archive&apos;s headers are damaged</source>
        <translation>压缩包的头部已损坏</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>密码错误</translation>
    </message>
    <message>
        <source>the headers are encrypted and no password was given</source>
        <translation>头部已加密,且未提供密码</translation>
    </message>
    <message>
        <source>the volumes do not belong to one set</source>
        <translation>这些分卷不属于同一组</translation>
    </message>
    <message>
        <source>the archive cannot be opened: %1</source>
        <translation>无法打开压缩包:%1</translation>
    </message>
    <message>
        <source>the output file</source>
        <translation>输出文件</translation>
    </message>
    <message>
        <source>refused: %1 would be written through a link</source>
        <translation>已拒绝:%1 将通过链接写入</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1:%2</translation>
    </message>
    <message>
        <source>refused or cannot be created: %1 (a path or link that leaves the destination, or no usable file name)</source>
        <translation>已拒绝或无法创建:%1(路径或链接超出目标位置,或没有可用的文件名)</translation>
    </message>
    <message>
        <source>write error on %1</source>
        <translation>写入 %1 时出错</translation>
    </message>
    <message>
        <source>the RAR library cannot be loaded: %1 is missing or unusable</source>
        <translation>无法加载 RAR 库:%1 缺失或不可用</translation>
    </message>
    <message>
        <source>error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>%1 Byte</source>
        <translation>%1 字节</translation>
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
        <translation>是</translation>
    </message>
    <message>
        <source>False</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Archive:</source>
        <translation>压缩包:</translation>
    </message>
    <message>
        <source>Files and Folders:</source>
        <translation>文件和文件夹:</translation>
    </message>
    <message>
        <source>Compressed:</source>
        <translation>压缩后:</translation>
    </message>
    <message>
        <source>Uncompressed:</source>
        <translation>原始大小:</translation>
    </message>
    <message>
        <source>OS:</source>
        <translation>系统:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本:</translation>
    </message>
    <message>
        <source>Dictionary Size:</source>
        <translation>字典大小:</translation>
    </message>
    <message>
        <source>Locked:</source>
        <translation>已锁定:</translation>
    </message>
    <message>
        <source>Signed:</source>
        <translation>已签名:</translation>
    </message>
    <message>
        <source>Recovery:</source>
        <translation>恢复记录:</translation>
    </message>
    <message>
        <source>Solid:</source>
        <translation>固实:</translation>
    </message>
    <message>
        <source>Multivolume:</source>
        <translation>分卷:</translation>
    </message>
    <message>
        <source>Encrypted:</source>
        <translation>已加密:</translation>
    </message>
    <message>
        <source>Header Encrypted:</source>
        <translation>头部已加密:</translation>
    </message>
    <message>
        <source>SFX:</source>
        <translation>自解压:</translation>
    </message>
    <message>
        <source>File Comment:</source>
        <translation>文件注释:</translation>
    </message>
    <message>
        <source>Archive Comment:</source>
        <translation>压缩包注释:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>注释:</translation>
    </message>
    <message>
        <source>(The comment is longer than 64 KiB; only its first 64 KiB are shown.)</source>
        <translation>(注释超过 64 KiB;仅显示前 64 KiB。)</translation>
    </message>
    <message>
        <source>(The comment is damaged or cannot be read; the entries are not affected.)</source>
        <translation>(注释已损坏或无法读取;条目不受影响。)</translation>
    </message>
    <message>
        <source>wrong password or damaged data</source>
        <translation>密码错误或数据已损坏</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>密码错误。</translation>
    </message>
    <message>
        <source>Wrong password or damaged data.</source>
        <translation>密码错误或数据已损坏。</translation>
    </message>
</context>
</TS>
