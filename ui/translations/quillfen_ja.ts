<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ActionWindow</name>
    <message>
        <source>Extract Here</source>
        <translation>ここに展開</translation>
    </message>
    <message>
        <source>Extract to Folder</source>
        <translation>フォルダーに展開</translation>
    </message>
    <message>
        <source>Test Archive</source>
        <translation>アーカイブをテスト</translation>
    </message>
    <message>
        <source>Error opening file.</source>
        <translation>ファイルを開く際にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Failed to extract file.</source>
        <translation>ファイルの展開に失敗しました。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
</context>
<context>
    <name>ApplicationChooser</name>
    <message>
        <source>Open With</source>
        <translation>このアプリケーションで開く</translation>
    </message>
    <message>
        <source>Open “%1”, a file of type %2, with:</source>
        <translation>種類が %2 のファイル「%1」を次のアプリケーションで開きます:</translation>
    </message>
</context>
<context>
    <name>ArchiveStatusBar</name>
    <message>
        <source>%1 file</source>
        <translation>%1 個のファイル</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 個のファイル</translation>
    </message>
    <message>
        <source>%1 folder</source>
        <translation>%1 個のフォルダー</translation>
    </message>
    <message>
        <source>%1 folders</source>
        <translation>%1 個のフォルダー</translation>
    </message>
    <message>
        <source>%1 entry selected</source>
        <translation>%1 個の項目を選択</translation>
    </message>
    <message>
        <source>%1 entries selected</source>
        <translation>%1 個の項目を選択</translation>
    </message>
    <message>
        <source>Testing %1%: </source>
        <translation>テスト中 %1%: </translation>
    </message>
    <message>
        <source>Reading the archive: %1 entry</source>
        <translation>アーカイブを読み込み中: %1 項目</translation>
    </message>
    <message>
        <source>Reading the archive: %1 entries</source>
        <translation>アーカイブを読み込み中: %1 項目</translation>
    </message>
    <message>
        <source>Extracting %1%: </source>
        <translation>展開中 %1%: </translation>
    </message>
</context>
<context>
    <name>ComicMode</name>
    <message>
        <source>&amp;Read as Comic</source>
        <translation>コミックとして読む(&amp;R)</translation>
    </message>
    <message>
        <source>Fit to &amp;Width</source>
        <translation>幅に合わせる(&amp;W)</translation>
    </message>
    <message>
        <source>Fit to Pa&amp;ge</source>
        <translation>ページに合わせる(&amp;G)</translation>
    </message>
    <message>
        <source>Tw&amp;o Pages</source>
        <translation>見開き表示(&amp;O)</translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>全画面表示(&amp;U)</translation>
    </message>
</context>
<context>
    <name>ComicReader</name>
    <message>
        <source>Loading…</source>
        <translation>読み込み中…</translation>
    </message>
    <message>
        <source>%1
This page is larger than %2 MiB and is not shown.</source>
        <translation>%1
このページは %2 MiB を超えるため表示されません。</translation>
    </message>
    <message>
        <source>This page is encrypted and no password was given.</source>
        <translation>このページは暗号化されており、パスワードが入力されませんでした。</translation>
    </message>
    <message>
        <source>the data does not match its size</source>
        <translation>データがそのサイズと一致しません</translation>
    </message>
    <message>
        <source>%1
This page could not be read from the archive: %2.</source>
        <translation>%1
このページをアーカイブから読み込めませんでした: %2。</translation>
    </message>
    <message>
        <source>%1
This page is not an image that can be shown (%2).</source>
        <translation>%1
このページは表示できる画像ではありません (%2)。</translation>
    </message>
    <message>
        <source>The last password was wrong.</source>
        <translation>前回のパスワードは間違っていました。</translation>
    </message>
    <message>
        <source>Password required for %1</source>
        <translation>%1 のパスワードが必要です</translation>
    </message>
</context>
<context>
    <name>CommandReport</name>
    <message>
        <source>Stopped at your request.</source>
        <translation>ユーザーの指示により中止しました。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>%1 entry was tested, no error found in them.</source>
        <translation>%1 個の項目をテストしました。エラーは見つかりませんでした。</translation>
    </message>
    <message>
        <source>%1 entries were tested, no error found in them.</source>
        <translation>%1 個の項目をテストしました。エラーは見つかりませんでした。</translation>
    </message>
    <message>
        <source>No error found in this archive.</source>
        <translation>このアーカイブにエラーは見つかりませんでした。</translation>
    </message>
    <message>
        <source>%1 OK, %2 failed.</source>
        <translation>%1 個は正常、%2 個は失敗しました。</translation>
    </message>
    <message>
        <source>Not every entry could be tested.</source>
        <translation>一部の項目をテストできませんでした。</translation>
    </message>
    <message>
        <source>, %1 skipped</source>
        <translation>、%1 個をスキップ</translation>
    </message>
    <message>
        <source>%1 file was extracted into &quot;%2&quot;</source>
        <translation>%1 個のファイルを「%2」に展開しました</translation>
    </message>
    <message>
        <source>%1 files were extracted into &quot;%2&quot;</source>
        <translation>%1 個のファイルを「%2」に展開しました</translation>
    </message>
    <message>
        <source>Extract the file has been successfully</source>
        <translation>ファイルの展開に成功しました</translation>
    </message>
    <message>
        <source>Failed to extract file.</source>
        <translation>ファイルの展開に失敗しました。</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>、%1 個が失敗</translation>
    </message>
</context>
<context>
    <name>CommandRun</name>
    <message>
        <source>The volume %1 is missing: the entries from there on could not be read.</source>
        <translation>ボリューム %1 が見つかりません: そこから先の項目を読み込めませんでした。</translation>
    </message>
    <message>
        <source>The archive could not be read: %1.</source>
        <translation>アーカイブを読み込めませんでした: %1。</translation>
    </message>
    <message>
        <source>The archive could not be read past %1: %2.</source>
        <translation>%1 より先のアーカイブを読み込めませんでした: %2。</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>…ほか %1 件。</translation>
    </message>
</context>
<context>
    <name>CommandRunner</name>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く(&amp;O)</translation>
    </message>
    <message>
        <source>Failed to extract file.</source>
        <translation>ファイルの展開に失敗しました。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Extract the file has been successfully</source>
        <translation>ファイルの展開に成功しました</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>No private temporary folder can be made in &quot;%1&quot;.</source>
        <translation>「%1」に専用の一時フォルダーを作成できません。</translation>
    </message>
    <message>
        <source>Not handed to the desktop:</source>
        <translation>デスクトップに渡さなかった項目:</translation>
    </message>
    <message>
        <source>The files are in &quot;%1&quot;.</source>
        <translation>ファイルは「%1」にあります。</translation>
    </message>
    <message>
        <source>Show the Files</source>
        <translation>ファイルを表示</translation>
    </message>
</context>
<context>
    <name>CommandSession</name>
    <message>
        <source>&quot;%1&quot; does not exist.</source>
        <translation>「%1」は存在しません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not an archive.</source>
        <translation>「%1」はフォルダーであり、アーカイブではありません。</translation>
    </message>
    <message>
        <source>The last password was wrong.</source>
        <translation>前回のパスワードは間違っていました。</translation>
    </message>
    <message>
        <source>Password required for %1</source>
        <translation>%1 のパスワードが必要です</translation>
    </message>
</context>
<context>
    <name>DestinationFolder</name>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>「%1」はフォルダーではありません。</translation>
    </message>
    <message>
        <source>it is no folder</source>
        <translation>フォルダーではありません</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created: %2.</source>
        <translation>フォルダー「%1」を作成できませんでした: %2。</translation>
    </message>
</context>
<context>
    <name>EntryFacts</name>
    <message>
        <source>Name: %1</source>
        <translation>名前: %1</translation>
    </message>
    <message>
        <source>Type: folder</source>
        <translation>種類: フォルダー</translation>
    </message>
    <message>
        <source>Type: link to %1</source>
        <translation>種類: %1 へのリンク</translation>
    </message>
    <message>
        <source>Size: %1</source>
        <translation>サイズ: %1</translation>
    </message>
    <message>
        <source>Packed: %1</source>
        <translation>圧縮後: %1</translation>
    </message>
    <message>
        <source>Modified: %1</source>
        <translation>更新日時: %1</translation>
    </message>
    <message>
        <source>Method: %1</source>
        <translation>方式: %1</translation>
    </message>
    <message>
        <source>Encrypted: %1</source>
        <translation>暗号化: %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>no</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Attributes: %1</source>
        <translation>属性: %1</translation>
    </message>
    <message>
        <source>Host: %1</source>
        <translation>ホスト: %1</translation>
    </message>
</context>
<context>
    <name>EntryFilterField</name>
    <message>
        <source>No entries match the filter.</source>
        <translation>フィルターに一致する項目はありません。</translation>
    </message>
    <message>
        <source>Filter by name (Ctrl+F)</source>
        <translation>名前でフィルター (Ctrl+F)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Filter by name</source>
        <translation>名前でフィルター</translation>
    </message>
</context>
<context>
    <name>EntryOpenMenu</name>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>Open &amp;With…</source>
        <translation>アプリケーションで開く(&amp;W)…</translation>
    </message>
</context>
<context>
    <name>EntryOpener</name>
    <message>
        <source>“%1” is %2 (%3). The desktop could run it rather than show it, so it is not opened with the default application. Choose an application to open it with?</source>
        <translation>「%1」は%2 (%3) です。デスクトップが表示ではなく実行してしまう可能性があるため、既定のアプリケーションでは開きません。開くアプリケーションを選びますか?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>No application is set up to open “%1”, a file of type %2. Choose one with Open With…</source>
        <translation>種類が %2 のファイル「%1」を開くアプリケーションが設定されていません。「アプリケーションで開く…」で選んでください。</translation>
    </message>
    <message>
        <source>The desktop could not open “%1”.</source>
        <translation>デスクトップが「%1」を開けませんでした。</translation>
    </message>
    <message>
        <source>No application on this desktop can open files.</source>
        <translation>このデスクトップにはファイルを開けるアプリケーションがありません。</translation>
    </message>
    <message>
        <source>Open With</source>
        <translation>このアプリケーションで開く</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1 を起動できませんでした。</translation>
    </message>
</context>
<context>
    <name>ExtraMenus</name>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近使ったファイル(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Folders</source>
        <translation>フォルダー(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>プレビュー(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>すべて選択(&amp;A)</translation>
    </message>
</context>
<context>
    <name>FailureCause</name>
    <message>
        <source>&quot;%1&quot;: %2.</source>
        <translation>「%1」: %2。</translation>
    </message>
    <message>
        <source> (the system&apos;s library path, then &quot;%1&quot;)</source>
        <translation> (システムのライブラリパス、次に「%1」)</translation>
    </message>
    <message>
        <source>Stopped at your request.</source>
        <translation>ユーザーの指示により中止しました。</translation>
    </message>
    <message>
        <source>The volume &quot;%1&quot; is missing.</source>
        <translation>ボリューム「%1」が見つかりません。</translation>
    </message>
    <message>
        <source>The password prompt was cancelled.</source>
        <translation>パスワードの入力がキャンセルされました。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left out: the password prompt was cancelled.</source>
        <translation>「%1」は除外されました: パスワードの入力がキャンセルされました。</translation>
    </message>
    <message>
        <source>The password was wrong.</source>
        <translation>パスワードが間違っています。</translation>
    </message>
    <message>
        <source>The password was wrong for &quot;%1&quot;.</source>
        <translation>「%1」のパスワードが間違っています。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>「%1」はフォルダーではありません。</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>圧縮後</translation>
    </message>
    <message>
        <source>Uncompressed</source>
        <translation>元のサイズ</translation>
    </message>
    <message>
        <source>Attr</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>OS</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>圧縮方式</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Encrypted</source>
        <translation>暗号化</translation>
    </message>
    <message>
        <source>CRC</source>
        <translation>CRC</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
</context>
<context>
    <name>FolderDlg</name>
    <message>
        <source>Select a Destionation and Extract Files</source>
        <translation>展開先を選択してファイルを展開</translation>
    </message>
    <message>
        <source>&amp;Files will be extracted to this folder:</source>
        <translation>このフォルダーに展開します(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>展開(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>参照(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Show extracted files when complete</source>
        <translation>完了後に展開したファイルを表示する(&amp;S)</translation>
    </message>
</context>
<context>
    <name>FolderPathBar</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
</context>
<context>
    <name>ForgetPasswordItem</name>
    <message>
        <source>&amp;Forget Password</source>
        <translation>パスワードを忘れる(&amp;F)</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Manual</source>
        <translation>マニュアル(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>キーボードショートカット(&amp;K)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>RAR library interface version %1</source>
        <translation>RAR ライブラリ インターフェース バージョン %1</translation>
    </message>
    <message>
        <source>The RAR library could not be loaded.</source>
        <translation>RAR ライブラリを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Licensed under the MIT License.</source>
        <translation>MIT ライセンスの下で提供されています。</translation>
    </message>
    <message>
        <source>Home page: 	</source>
        <translation>ホームページ: 	</translation>
    </message>
    <message>
        <source>The manual is not installed with this copy of Quillfen. Once it is installed, &quot;man quillfen&quot; in a terminal shows it.</source>
        <translation>このコピーの Quillfen にはマニュアルがインストールされていません。インストール後は、端末で「man quillfen」を実行すると表示されます。</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>マニュアル</translation>
    </message>
    <message>
        <source>No program on this desktop shows manual pages. &quot;man quillfen&quot; in a terminal shows the manual.</source>
        <translation>このデスクトップにはマニュアルページを表示するプログラムがありません。端末で「man quillfen」を実行するとマニュアルが表示されます。</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>キー</translation>
    </message>
</context>
<context>
    <name>KeyringPasswords</name>
    <message>
        <source>Remember in keyring</source>
        <translation>キーリングに記憶する</translation>
    </message>
    <message>
        <source>Remember in keyring (no keyring is running)</source>
        <translation>キーリングに記憶する (キーリングが動作していません)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>The archive&apos;s identity cannot be read: no password is kept for it.</source>
        <translation>アーカイブの識別情報を読み取れません: パスワードは保存されていません。</translation>
    </message>
    <message>
        <source>The password of this archive was removed from the keyring.</source>
        <translation>このアーカイブのパスワードをキーリングから削除しました。</translation>
    </message>
    <message>
        <source>The keyring holds no password for this archive.</source>
        <translation>キーリングにはこのアーカイブのパスワードがありません。</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Toolbar</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>ツールバー(&amp;T)</translation>
    </message>
</context>
<context>
    <name>MemoryAllowance</name>
    <message>
        <source>Unpacking this archive needs up to %1 MiB of memory, more than the usual limit of %2 MiB.

Only allow it for an archive you trust: a damaged or hostile archive can ask for this much to exhaust the computer&apos;s memory.

Allow %1 MiB for this archive?</source>
        <translation>このアーカイブの展開には最大 %1 MiB のメモリが必要で、通常の上限 %2 MiB を超えています。

信頼できるアーカイブにのみ許可してください: 破損したアーカイブや悪意のあるアーカイブは、コンピューターのメモリを使い果たすためにこれだけの量を要求することがあります。

このアーカイブに %1 MiB を許可しますか?</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>メモリ</translation>
    </message>
</context>
<context>
    <name>MissingVolumeNotice</name>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 ほか %2 件</translation>
    </message>
    <message>
        <source>The volumes before %1 are missing: entries that start in them are not shown.</source>
        <translation>%1 より前のボリュームが見つかりません: そこから始まる項目は表示されません。</translation>
    </message>
    <message>
        <source>The volume %1 is missing: entries that start in it are not shown.</source>
        <translation>ボリューム %1 が見つかりません: そこから始まる項目は表示されません。</translation>
    </message>
    <message>
        <source>The volume %1 is missing, so the volumes before it cannot be read either: entries that start in them are not shown.</source>
        <translation>ボリューム %1 が見つからないため、それより前のボリュームも読み込めません: そこから始まる項目は表示されません。</translation>
    </message>
    <message>
        <source>Listed but starting there, so they cannot be tested or extracted: %1.</source>
        <translation>一覧にはありますがそこから始まるため、テストも展開もできない項目: %1。</translation>
    </message>
    <message>
        <source>%1 could not be tested: it needs a volume that is missing.</source>
        <translation>%1 をテストできませんでした: 見つからないボリュームが必要です。</translation>
    </message>
    <message>
        <source>%1 could not be tested: it needs the volume %2, which is missing.</source>
        <translation>%1 をテストできませんでした: 見つからないボリューム %2 が必要です。</translation>
    </message>
    <message>
        <source>%1 could not be tested: they need a volume that is missing.</source>
        <translation>%1 をテストできませんでした: 見つからないボリュームが必要です。</translation>
    </message>
    <message>
        <source>%1 could not be tested: they need the volume %2, which is missing.</source>
        <translation>%1 をテストできませんでした: 見つからないボリューム %2 が必要です。</translation>
    </message>
    <message>
        <source>%1 could not be extracted: it needs a volume that is missing.</source>
        <translation>%1 を展開できませんでした: 見つからないボリュームが必要です。</translation>
    </message>
    <message>
        <source>%1 could not be extracted: it needs the volume %2, which is missing.</source>
        <translation>%1 を展開できませんでした: 見つからないボリューム %2 が必要です。</translation>
    </message>
    <message>
        <source>%1 could not be extracted: they need a volume that is missing.</source>
        <translation>%1 を展開できませんでした: 見つからないボリュームが必要です。</translation>
    </message>
    <message>
        <source>%1 could not be extracted: they need the volume %2, which is missing.</source>
        <translation>%1 を展開できませんでした: 見つからないボリューム %2 が必要です。</translation>
    </message>
</context>
<context>
    <name>NameEncodingMenu</name>
    <message>
        <source>&amp;Automatic</source>
        <translation>自動(&amp;A)</translation>
    </message>
    <message>
        <source>Western European (DOS, CP437)</source>
        <translation>西ヨーロッパ言語 (DOS, CP437)</translation>
    </message>
    <message>
        <source>Western European (DOS, CP850)</source>
        <translation>西ヨーロッパ言語 (DOS, CP850)</translation>
    </message>
    <message>
        <source>Central European (DOS, CP852)</source>
        <translation>中央ヨーロッパ言語 (DOS, CP852)</translation>
    </message>
    <message>
        <source>Cyrillic (DOS, CP866)</source>
        <translation>キリル言語 (DOS, CP866)</translation>
    </message>
    <message>
        <source>Greek (DOS, CP737)</source>
        <translation>ギリシャ語 (DOS, CP737)</translation>
    </message>
    <message>
        <source>Turkish (DOS, CP857)</source>
        <translation>トルコ語 (DOS, CP857)</translation>
    </message>
    <message>
        <source>Hebrew (DOS, CP862)</source>
        <translation>ヘブライ語 (DOS, CP862)</translation>
    </message>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation>西ヨーロッパ言語 (Windows-1252)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>中央ヨーロッパ言語 (Windows-1250)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>キリル言語 (Windows-1251)</translation>
    </message>
    <message>
        <source>Japanese (Shift-JIS, CP932)</source>
        <translation>日本語 (Shift-JIS, CP932)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GBK, CP936)</source>
        <translation>簡体字中国語 (GBK, CP936)</translation>
    </message>
    <message>
        <source>Korean (CP949)</source>
        <translation>韓国語 (CP949)</translation>
    </message>
    <message>
        <source>Chinese Traditional (Big5, CP950)</source>
        <translation>繁体字中国語 (Big5, CP950)</translation>
    </message>
    <message>
        <source>Unicode (UTF-8)</source>
        <translation>Unicode (UTF-8)</translation>
    </message>
    <message>
        <source>Name &amp;Encoding</source>
        <translation>名前のエンコーディング(&amp;E)</translation>
    </message>
</context>
<context>
    <name>NewArchiveFolder</name>
    <message>
        <source>Cannot create a folder in &quot;%1&quot;: %2.</source>
        <translation>「%1」にフォルダーを作成できません: %2。</translation>
    </message>
</context>
<context>
    <name>OpenForm</name>
    <message>
        <source>Archive:</source>
        <translation>アーカイブ:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>ファイル:</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>中止(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <source>Extract &amp;Selected</source>
        <translation>選択項目を展開(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Extract All</source>
        <translation>すべて展開(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Test Archive</source>
        <translation>アーカイブをテスト(&amp;T)</translation>
    </message>
    <message>
        <source>Archive &amp;Information</source>
        <translation>アーカイブの情報(&amp;I)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Home &amp;Page</source>
        <translation>ホームページ(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Quillfen について(&amp;A)</translation>
    </message>
</context>
<context>
    <name>ProgressDisplay</name>
    <message>
        <source>Archive: %1 of %2</source>
        <translation>アーカイブ: %1 / %2</translation>
    </message>
    <message>
        <source>File: %1 of %2</source>
        <translation>ファイル: %1 / %2</translation>
    </message>
</context>
<context>
    <name>ProgressFacts</name>
    <message>
        <source>about %1 s left</source>
        <translation>残り約 %1 秒</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>残り約 %1 分</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <translation>残り約 %1 時間 %2 分</translation>
    </message>
    <message>
        <source>%1 of %2 file</source>
        <translation>%1 / %2 ファイル</translation>
    </message>
    <message>
        <source>%1 of %2 files</source>
        <translation>%1 / %2 ファイル</translation>
    </message>
</context>
<context>
    <name>RecentArchives</name>
    <message>
        <source>&amp;Clear</source>
        <translation>履歴を消去(&amp;C)</translation>
    </message>
</context>
<context>
    <name>ReplaceConfirmation</name>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 バイト)</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>1 existing file was skipped.</source>
        <translation>既存のファイル 1 個をスキップしました。</translation>
    </message>
    <message>
        <source>%1 existing files were skipped.</source>
        <translation>既存のファイル %1 個をスキップしました。</translation>
    </message>
</context>
<context>
    <name>ReplaceDialog</name>
    <message>
        <source>Confirm File Replace</source>
        <translation>ファイルの置き換えの確認</translation>
    </message>
    <message>
        <source>This file already exists:</source>
        <translation>このファイルはすでに存在します:</translation>
    </message>
    <message>
        <source>Existing file:</source>
        <translation>既存のファイル:</translation>
    </message>
    <message>
        <source>From the archive:</source>
        <translation>アーカイブ内のファイル:</translation>
    </message>
    <message>
        <source>%1, modified %2</source>
        <translation>%1、更新日時 %2</translation>
    </message>
    <message>
        <source>Replace the existing file with the one from the archive?</source>
        <translation>既存のファイルをアーカイブ内のファイルで置き換えますか?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>置き換える(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>スキップ(&amp;S)</translation>
    </message>
    <message>
        <source>Replace &amp;all</source>
        <translation>すべて置き換える(&amp;A)</translation>
    </message>
    <message>
        <source>S&amp;kip all</source>
        <translation>すべてスキップ(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
</context>
<context>
    <name>RunnableFile</name>
    <message>
        <source>a desktop launcher</source>
        <translation>デスクトップのランチャー</translation>
    </message>
    <message>
        <source>a script</source>
        <translation>スクリプト</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>プログラム</translation>
    </message>
</context>
<context>
    <name>ScaledImageReader</name>
    <message>
        <source>not enough memory for the image</source>
        <translation>画像に必要なメモリが足りません</translation>
    </message>
</context>
<context>
    <name>StagedEntry</name>
    <message>
        <source>its stored name leaves no file name to extract to.</source>
        <translation>保存されている名前から展開先のファイル名が得られません。</translation>
    </message>
    <message>
        <source>it was not extracted.</source>
        <translation>展開されませんでした。</translation>
    </message>
    <message>
        <source>it is a link that leads outside the archive&apos;s own files.</source>
        <translation>アーカイブ自身のファイルの外を指すリンクです。</translation>
    </message>
    <message>
        <source>it is neither a file nor a folder.</source>
        <translation>ファイルでもフォルダーでもありません。</translation>
    </message>
    <message>
        <source>its stored name is not text that can be given to the desktop as a file name. Extract it instead.</source>
        <translation>保存されている名前は、ファイル名としてデスクトップに渡せるテキストではありません。代わりに展開してください。</translation>
    </message>
    <message>
        <source>the RAR library in use cannot tell where it extracts it.</source>
        <translation>使用中の RAR ライブラリは展開先を知らせることができません。</translation>
    </message>
</context>
<context>
    <name>TFolderDlg</name>
    <message>
        <source>Extract into a &amp;new folder named after the archive</source>
        <translation>アーカイブ名の新しいフォルダーに展開する(&amp;N)</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <translation>フォルダーの選択</translation>
    </message>
    <message>
        <source>&amp;Keep folder structure</source>
        <translation>フォルダー構造を保持する(&amp;K)</translation>
    </message>
    <message>
        <source>Do not &amp;replace newer files</source>
        <translation>新しいファイルを置き換えない(&amp;R)</translation>
    </message>
</context>
<context>
    <name>TOpenForm</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>rar archives (*.rar)</source>
        <translation>RAR アーカイブ (*.rar)</translation>
    </message>
    <message>
        <source>sfx rar archives (*.exe)</source>
        <translation>自己解凍 RAR アーカイブ (*.exe)</translation>
    </message>
    <message>
        <source>comic book archives (*.cbr)</source>
        <translation>コミックブック アーカイブ (*.cbr)</translation>
    </message>
    <message>
        <source>volumes of split archives (*.r[0-9][0-9] *.part*.rar)</source>
        <translation>分割アーカイブのボリューム (*.r[0-9][0-9] *.part*.rar)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Error opening file.</source>
        <translation>ファイルを開く際にエラーが発生しました。</translation>
    </message>
    <message>
        <source>The entries listed before the fault can still be tested and extracted.</source>
        <translation>障害の前に一覧に表示された項目は、引き続きテストと展開ができます。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Please select files.</source>
        <translation>ファイルを選択してください。</translation>
    </message>
    <message>
        <source>Archive Information</source>
        <translation>アーカイブの情報</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Quillfen について</translation>
    </message>
</context>
<context>
    <name>VolumePrompt</name>
    <message>
        <source>&quot;%1&quot; is not this volume of the archive.</source>
        <translation>「%1」はこのアーカイブのこのボリュームではありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not exist.</source>
        <translation>「%1」は存在しません。</translation>
    </message>
    <message>
        <source>Next volume</source>
        <translation>次のボリューム</translation>
    </message>
    <message>
        <source>The path is too long: a volume&apos;s path may take at most %1 bytes.</source>
        <translation>パスが長すぎます: ボリュームのパスは最大 %1 バイトまでです。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
</context>
<context>
    <name>listingtext</name>
    <message>
        <source>stored</source>
        <translation>無圧縮</translation>
    </message>
    <message>
        <source>fastest</source>
        <translation>最速</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>good</source>
        <translation>高圧縮</translation>
    </message>
    <message>
        <source>best</source>
        <translation>最高圧縮</translation>
    </message>
</context>
<context>
    <name>preview::PreviewPane</name>
    <message>
        <source>Encoding of the text</source>
        <translation>テキストのエンコーディング</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Select an entry to preview it.</source>
        <translation>プレビューする項目を選択してください。</translation>
    </message>
    <message>
        <source>%1 entries are selected.</source>
        <translation>%1 個の項目が選択されています。</translation>
    </message>
    <message>
        <source>There is no preview: the entry is empty.</source>
        <translation>プレビューはありません: 項目が空です。</translation>
    </message>
    <message>
        <source>The image is too large to preview (over %1).</source>
        <translation>画像が大きすぎるためプレビューできません (%1 超)。</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>%1 を読み込み中…</translation>
    </message>
    <message>
        <source>There is no preview: the entry could not be read (%1).</source>
        <translation>プレビューはありません: 項目を読み込めませんでした (%1)。</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 ピクセル</translation>
    </message>
    <message>
        <source>%1, the first %2 of %3</source>
        <translation>%1、%3 のうち先頭 %2</translation>
    </message>
    <message>
        <source>There is no preview for this entry.</source>
        <translation>この項目のプレビューはありません。</translation>
    </message>
    <message>
        <source>Password required for %1</source>
        <translation>%1 のパスワードが必要です</translation>
    </message>
    <message>
        <source>The last password was wrong.</source>
        <translation>前回のパスワードは間違っていました。</translation>
    </message>
    <message>
        <source>There is no preview: the entry is encrypted, and no password was given.</source>
        <translation>プレビューはありません: 項目は暗号化されており、パスワードが入力されませんでした。</translation>
    </message>
</context>
<context>
    <name>textformat</name>
    <message>
        <source>not enough memory for this archive</source>
        <translation>このアーカイブに必要なメモリが足りません</translation>
    </message>
    <message>
        <source>damaged data: a checksum or the compressed stream is wrong</source>
        <translation>データが破損しています: チェックサムまたは圧縮データが正しくありません</translation>
    </message>
    <message>
        <source>this volume cannot be read on its own; open the first volume</source>
        <translation>このボリュームは単独では読み込めません。最初のボリュームを開いてください</translation>
    </message>
    <message>
        <source>unsupported archive format or compression method</source>
        <translation>サポートされていないアーカイブ形式または圧縮方式です</translation>
    </message>
    <message>
        <source>a volume of the archive cannot be opened</source>
        <translation>アーカイブのボリュームを開けません</translation>
    </message>
    <message>
        <source>an output file or folder cannot be created</source>
        <translation>出力ファイルまたはフォルダーを作成できません</translation>
    </message>
    <message>
        <source>a file cannot be closed</source>
        <translation>ファイルを閉じられません</translation>
    </message>
    <message>
        <source>read error on the archive</source>
        <translation>アーカイブの読み込みエラー</translation>
    </message>
    <message>
        <source>write error on an output file</source>
        <translation>出力ファイルの書き込みエラー</translation>
    </message>
    <message>
        <source>the archive comment is too large</source>
        <translation>アーカイブのコメントが大きすぎます</translation>
    </message>
    <message>
        <source>the library stopped with an unknown error</source>
        <translation>ライブラリが不明なエラーで停止しました</translation>
    </message>
    <message>
        <source>not a RAR archive, or it cannot be opened</source>
        <translation>RAR アーカイブではないか、開くことができません</translation>
    </message>
    <message>
        <source>unexpected error</source>
        <translation>予期しないエラー</translation>
    </message>
    <message>
        <source>Not enough memory to test this archive.</source>
        <translation>このアーカイブをテストするためのメモリが足りません。</translation>
    </message>
    <message>
        <source>Archive is damaged.</source>
        <translation>アーカイブが破損しています。</translation>
    </message>
    <message>
        <source>not a RAR archive, or a format this program does not read</source>
        <translation>RAR アーカイブではないか、このプログラムが読めない形式です</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>ファイルを開けません</translation>
    </message>
    <message>
        <source>read error on the archive file</source>
        <translation>アーカイブファイルの読み込みエラー</translation>
    </message>
    <message>
        <source>wrong password, or the archive&apos;s headers are damaged</source>
        <translation>パスワードが間違っているか、アーカイブのヘッダーが破損しています</translation>
    </message>
    <message>
        <source>the archive&apos;s headers are damaged</source>
        <translation>アーカイブのヘッダーが破損しています</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>パスワードが間違っています</translation>
    </message>
    <message>
        <source>the headers are encrypted and no password was given</source>
        <translation>ヘッダーが暗号化されており、パスワードが入力されませんでした</translation>
    </message>
    <message>
        <source>the volumes do not belong to one set</source>
        <translation>ボリュームが同じセットに属していません</translation>
    </message>
    <message>
        <source>the archive cannot be opened: %1</source>
        <translation>アーカイブを開けません: %1</translation>
    </message>
    <message>
        <source>the output file</source>
        <translation>出力ファイル</translation>
    </message>
    <message>
        <source>refused: %1 would be written through a link</source>
        <translation>拒否しました: %1 はリンク経由で書き込まれることになります</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>refused or cannot be created: %1 (a path or link that leaves the destination, or no usable file name)</source>
        <translation>拒否されたか作成できません: %1 (展開先の外に出るパスやリンク、または使用できるファイル名がありません)</translation>
    </message>
    <message>
        <source>write error on %1</source>
        <translation>%1 の書き込みエラー</translation>
    </message>
    <message>
        <source>the RAR library cannot be loaded: %1 is missing or unusable</source>
        <translation>RAR ライブラリを読み込めません: %1 が見つからないか使用できません</translation>
    </message>
    <message>
        <source>error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>%1 Byte</source>
        <translation>%1 バイト</translation>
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
        <translation>はい</translation>
    </message>
    <message>
        <source>False</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Archive:</source>
        <translation>アーカイブ:</translation>
    </message>
    <message>
        <source>Files and Folders:</source>
        <translation>ファイルとフォルダー:</translation>
    </message>
    <message>
        <source>Compressed:</source>
        <translation>圧縮後:</translation>
    </message>
    <message>
        <source>Uncompressed:</source>
        <translation>元のサイズ:</translation>
    </message>
    <message>
        <source>OS:</source>
        <translation>OS:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>バージョン:</translation>
    </message>
    <message>
        <source>Dictionary Size:</source>
        <translation>辞書サイズ:</translation>
    </message>
    <message>
        <source>Locked:</source>
        <translation>ロック:</translation>
    </message>
    <message>
        <source>Signed:</source>
        <translation>署名:</translation>
    </message>
    <message>
        <source>Recovery:</source>
        <translation>リカバリ:</translation>
    </message>
    <message>
        <source>Solid:</source>
        <translation>ソリッド:</translation>
    </message>
    <message>
        <source>Multivolume:</source>
        <translation>マルチボリューム:</translation>
    </message>
    <message>
        <source>Encrypted:</source>
        <translation>暗号化:</translation>
    </message>
    <message>
        <source>Header Encrypted:</source>
        <translation>ヘッダーの暗号化:</translation>
    </message>
    <message>
        <source>SFX:</source>
        <translation>SFX:</translation>
    </message>
    <message>
        <source>File Comment:</source>
        <translation>ファイルのコメント:</translation>
    </message>
    <message>
        <source>Archive Comment:</source>
        <translation>アーカイブのコメント:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>コメント:</translation>
    </message>
    <message>
        <source>(The comment is longer than 64 KiB; only its first 64 KiB are shown.)</source>
        <translation>(コメントが 64 KiB を超えているため、先頭の 64 KiB のみ表示しています。)</translation>
    </message>
    <message>
        <source>(The comment is damaged or cannot be read; the entries are not affected.)</source>
        <translation>(コメントが破損しているか読み込めません。項目には影響ありません。)</translation>
    </message>
    <message>
        <source>wrong password or damaged data</source>
        <translation>パスワードが違うか、データが破損しています</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>パスワードが違います。</translation>
    </message>
    <message>
        <source>Wrong password or damaged data.</source>
        <translation>パスワードが違うか、データが破損しています。</translation>
    </message>
</context>
</TS>
