<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>AboutPreferencesView</name>
    <message>
        <source>A new desktop picture every day</source>
        <translation>毎日新しいデスクトップの壁紙を</translation>
    </message>
    <message>
        <source>Write an e-mail to the maker</source>
        <translation>作者にメールを書く</translation>
    </message>
    <message>
        <source>Send &amp;E-mail</source>
        <translation>メールを送信(&amp;E)</translation>
    </message>
    <message>
        <source>Open the maker&apos;s website in the browser</source>
        <translation>作者の Web サイトをブラウザーで開く</translation>
    </message>
    <message>
        <source>Visit &amp;Website</source>
        <translation>Web サイトを表示(&amp;W)</translation>
    </message>
</context>
<context>
    <name>AboutPreferencesViewController</name>
    <message>
        <source>About</source>
        <translation>このアプリについて</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
</context>
<context>
    <name>ApplicationActions</name>
    <message>
        <source>Lumivale quit before the action ended</source>
        <translation>操作が終わる前に Lumivale が終了しました</translation>
    </message>
    <message>
        <source>There is no action named &quot;%1&quot;</source>
        <translation>「%1」という操作はありません</translation>
    </message>
    <message>
        <source>The action &quot;show&quot; takes one date (yyyy-MM-dd)</source>
        <translation>操作「show」には日付を 1 つ指定します (yyyy-MM-dd)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date (yyyy-MM-dd)</source>
        <translation>「%1」は日付ではありません (yyyy-MM-dd)</translation>
    </message>
    <message>
        <source>The action &quot;%1&quot; takes no parameter</source>
        <translation>操作「%1」にパラメーターは指定できません</translation>
    </message>
    <message>
        <source>There is no other stored day to show</source>
        <translation>表示できるほかの保存済みの日がありません</translation>
    </message>
    <message>
        <source>Can&apos;t reach the picture archive</source>
        <translation>画像アーカイブに接続できません</translation>
    </message>
    <message>
        <source>Today&apos;s picture is not stored</source>
        <translation>今日の画像は保存されていません</translation>
    </message>
    <message>
        <source>The picture folder is not usable</source>
        <translation>画像フォルダーを使えません</translation>
    </message>
    <message>
        <source>There is no earlier stored day</source>
        <translation>これより前の保存済みの日はありません</translation>
    </message>
    <message>
        <source>There is no later stored day</source>
        <translation>これより後の保存済みの日はありません</translation>
    </message>
    <message>
        <source>%1 is not stored</source>
        <translation>%1 は保存されていません</translation>
    </message>
    <message>
        <source>No day is shown</source>
        <translation>表示中の日がありません</translation>
    </message>
    <message>
        <source>Favourites and hidden days are not available</source>
        <translation>お気に入りと非表示の日は使えません</translation>
    </message>
    <message>
        <source>The gallery is not available</source>
        <translation>ギャラリーは使えません</translation>
    </message>
</context>
<context>
    <name>CommandClient</name>
    <message>
        <source>no session bus: %1</source>
        <translation>セッションバスがありません: %1</translation>
    </message>
    <message>
        <source>could not start Lumivale: %1</source>
        <translation>Lumivale を起動できませんでした: %1</translation>
    </message>
    <message>
        <source>Lumivale did not answer</source>
        <translation>Lumivale から応答がありません</translation>
    </message>
    <message>
        <source>Lumivale is not running</source>
        <translation>Lumivale は起動していません</translation>
    </message>
    <message>
        <source>it ended at once (is a display there?)</source>
        <translation>すぐに終了しました (ディスプレイはありますか?)</translation>
    </message>
    <message>
        <source>it did not appear on the session bus</source>
        <translation>セッションバスに現れませんでした</translation>
    </message>
    <message>
        <source>cannot watch for interruptions: %1</source>
        <translation>中断を監視できません: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show today&apos;s picture, fetched first.</source>
        <translation>今日の画像を取得してから表示します。</translation>
    </message>
    <message>
        <source>Show the nearest earlier stored day.</source>
        <translation>いちばん近い前の保存済みの日を表示します。</translation>
    </message>
    <message>
        <source>Show the nearest later stored day.</source>
        <translation>いちばん近い後の保存済みの日を表示します。</translation>
    </message>
    <message>
        <source>Show the stored day of that date.</source>
        <translation>その日付の保存済みの日を表示します。</translation>
    </message>
    <message>
        <source>Fetch the recent days now, also with automatic download off.</source>
        <translation>自動ダウンロードがオフでも、最近の日を今すぐ取得します。</translation>
    </message>
    <message>
        <source>Show a stored day picked at random, never a hidden one.</source>
        <translation>ランダムに選んだ保存済みの日を表示します (非表示の日は除きます)。</translation>
    </message>
    <message>
        <source>Mark the day shown as a favourite, or unmark it.</source>
        <translation>表示中の日をお気に入りにする、または外します。</translation>
    </message>
    <message>
        <source>Hide the day shown, or show it again.</source>
        <translation>表示中の日を非表示にする、または再び表示します。</translation>
    </message>
    <message>
        <source>Open the popover.</source>
        <translation>ポップオーバーを開きます。</translation>
    </message>
    <message>
        <source>Open the All pictures window.</source>
        <translation>「すべての画像」ウィンドウを開きます。</translation>
    </message>
    <message>
        <source>Open the preferences window.</source>
        <translation>設定ウィンドウを開きます。</translation>
    </message>
    <message>
        <source>Quit Lumivale.</source>
        <translation>Lumivale を終了します。</translation>
    </message>
    <message>
        <source>Print the day shown and what the daily cycle does.</source>
        <translation>表示中の日と毎日の処理の状態を出力します。</translation>
    </message>
    <message>
        <source>With --status: print it as one JSON object.</source>
        <translation>--status と一緒に: 1 つの JSON オブジェクトとして出力します。</translation>
    </message>
    <message>
        <source>Print the status as a JSON line now and at every change, until interrupted.</source>
        <translation>状態を今と変化のたびに JSON の 1 行で出力します (中断されるまで)。</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>このヘルプを表示します。</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>バージョンを表示します。</translation>
    </message>
    <message>
        <source>Keeps the desktop picture in step with the picture of the day. Without options, starts the tray application. With one, asks the running application to do it, starting it first where none runs.</source>
        <translation>デスクトップの壁紙をその日の画像に合わせます。オプションなしではトレイアプリケーションを起動します。オプションを 1 つ付けると、実行中のアプリケーションにそれを頼みます (実行中のものがなければ先に起動します)。</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 failed, 2 wrong options, 3 not possible now, 4 not running (--status).</source>
        <translation>終了ステータス: 0 完了、1 失敗、2 オプションの誤り、3 今はできない、4 起動していない (--status)。</translation>
    </message>
    <message>
        <source>unknown option %1 (see --help)</source>
        <translation>不明なオプション %1 (--help を参照)</translation>
    </message>
    <message>
        <source>unexpected argument %1 (see --help)</source>
        <translation>予期しない引数 %1 (--help を参照)</translation>
    </message>
    <message>
        <source>one command at a time: %1</source>
        <translation>コマンドは一度に 1 つだけです: %1</translation>
    </message>
    <message>
        <source>--json goes with --status</source>
        <translation>--json は --status と一緒に使います</translation>
    </message>
    <message>
        <source>no command given (see --help)</source>
        <translation>コマンドが指定されていません (--help を参照)</translation>
    </message>
    <message>
        <source>--show: %1 is not a date (yyyy-MM-dd)</source>
        <translation>--show: %1 は日付ではありません (yyyy-MM-dd)</translation>
    </message>
</context>
<context>
    <name>DayStatusText</name>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>お気に入り</translation>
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
        <source>Status</source>
        <translation>状態</translation>
    </message>
</context>
<context>
    <name>GalleryDelegate</name>
    <message>
        <source>Shown</source>
        <translation>表示中</translation>
    </message>
</context>
<context>
    <name>GalleryModel</name>
    <message>
        <source>shown</source>
        <translation>表示中</translation>
    </message>
    <message>
        <source>favourite</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Enter shows this day; F marks it as a favourite, H hides it; Ctrl+O opens it in the image viewer, Ctrl+L its page</source>
        <translation>Enter でこの日を表示、F でお気に入り、H で非表示、Ctrl+O で画像ビューアーで開き、Ctrl+L でページを開きます</translation>
    </message>
</context>
<context>
    <name>GalleryWindow</name>
    <message>
        <source>Every stored day</source>
        <translation>保存されたすべての日</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>すべて(&amp;A)</translation>
    </message>
    <message>
        <source>Only your favourite days</source>
        <translation>お気に入りの日だけ</translation>
    </message>
    <message>
        <source>Fa&amp;vourites</source>
        <translation>お気に入り(&amp;V)</translation>
    </message>
    <message>
        <source>Only the days you hid</source>
        <translation>非表示にした日だけ</translation>
    </message>
    <message>
        <source>Hi&amp;dden</source>
        <translation>非表示(&amp;D)</translation>
    </message>
    <message>
        <source>Stored days</source>
        <translation>保存された日</translation>
    </message>
    <message>
        <source>Every stored day, newest first</source>
        <translation>保存されたすべての日（新しい順）</translation>
    </message>
</context>
<context>
    <name>GalleryWindowController</name>
    <message>
        <source>Lumivale — All Pictures</source>
        <translation>Lumivale — すべての画像</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Makes this day the desktop picture and the day the popover shows</source>
        <translation>この日をデスクトップの壁紙にし、表示する日にします</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Marks this day as a favourite, or unmarks it</source>
        <translation>この日をお気に入りにするか、お気に入りから外します</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Hides this day from the day steps and the automatic change, or shows it again</source>
        <translation>日の移動と自動変更でこの日を飛ばすか、再び表示します</translation>
    </message>
    <message>
        <source>Open in image viewer</source>
        <translation>画像ビューアーで開く</translation>
    </message>
    <message>
        <source>Opens the picture in the desktop&apos;s image viewer</source>
        <translation>画像をデスクトップの画像ビューアーで開きます</translation>
    </message>
    <message>
        <source>Open its page</source>
        <translation>ページを開く</translation>
    </message>
    <message>
        <source>Opens the page about this picture in the browser</source>
        <translation>この画像のページをブラウザーで開きます</translation>
    </message>
    <message>
        <source>No pictures are stored yet. They arrive with the daily downloads.</source>
        <translation>まだ画像は保存されていません。毎日のダウンロードで届きます。</translation>
    </message>
    <message>
        <source>No favourites yet. Choose Favourite on a day to find it here.</source>
        <translation>お気に入りはまだありません。日の「お気に入り」を選ぶと、ここに表示されます。</translation>
    </message>
    <message>
        <source>No hidden days.</source>
        <translation>非表示の日はありません。</translation>
    </message>
</context>
<context>
    <name>GeneralPreferencesView</name>
    <message>
        <source>&amp;Launch Lumivale at login</source>
        <translation>ログイン時に Lumivale を起動(&amp;L)</translation>
    </message>
    <message>
        <source>Show Lumivale in the &amp;task bar and window switcher</source>
        <translation>Lumivale をタスクバーとウィンドウ切り替えに表示(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Download new pictures automatically</source>
        <translation>新しい画像を自動的にダウンロード(&amp;D)</translation>
    </message>
    <message>
        <source>Change the desktop &amp;picture automatically</source>
        <translation>デスクトップの壁紙を自動的に変更(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Region:</source>
        <translation>地域(&amp;R):</translation>
    </message>
    <message>
        <source>The region whose daily pictures are downloaded</source>
        <translation>毎日の画像をダウンロードする地域</translation>
    </message>
    <message>
        <source>Choose a region</source>
        <translation>地域を選択</translation>
    </message>
    <message>
        <source>Storage &amp;folder:</source>
        <translation>保存先フォルダー(&amp;F):</translation>
    </message>
    <message>
        <source>Open the folder in the file manager</source>
        <translation>ファイルマネージャーでフォルダーを開く</translation>
    </message>
    <message>
        <source>Choose another folder for the pictures</source>
        <translation>画像の保存先に別のフォルダーを選ぶ</translation>
    </message>
    <message>
        <source>C&amp;hange…</source>
        <translation>変更(&amp;H)…</translation>
    </message>
    <message>
        <source>Forget every choice made here</source>
        <translation>ここで選んだ設定をすべて消去</translation>
    </message>
    <message>
        <source>R&amp;eset Preferences…</source>
        <translation>設定をリセット(&amp;E)…</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>地域</translation>
    </message>
    <message>
        <source>Starts Lumivale when you log in</source>
        <translation>ログイン時に Lumivale を起動します</translation>
    </message>
    <message>
        <source>Lists Lumivale&apos;s windows in the task bar and the window switcher</source>
        <translation>Lumivale のウィンドウをタスクバーとウィンドウ切り替えに表示します</translation>
    </message>
    <message>
        <source>Fetches the recent days&apos; pictures every hour</source>
        <translation>最近の日の画像を 1 時間ごとに取得します</translation>
    </message>
    <message>
        <source>Shows today&apos;s picture on the desktop after each download</source>
        <translation>ダウンロードのたびに今日の画像をデスクトップに表示します</translation>
    </message>
</context>
<context>
    <name>GeneralPreferencesViewController</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Reset Warning</source>
        <translation>リセットの確認</translation>
    </message>
    <message>
        <source>Are you sure to reset you would like to reset the preferences?</source>
        <translation>設定をリセットしてもよろしいですか？</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>フォルダが選択されていません</translation>
    </message>
</context>
<context>
    <name>MainInterface</name>
    <message>
        <source>Favourites and hidden days could not be read; the file was kept as %1</source>
        <translation>お気に入りと非表示の日を読み込めませんでした。ファイルは %1 として保存されています</translation>
    </message>
    <message>
        <source>Favourites and hidden days could not be saved</source>
        <translation>お気に入りと非表示の日を保存できませんでした</translation>
    </message>
</context>
<context>
    <name>NewPictureNotifier</name>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>New picture for %1</source>
        <translation>%1 の新しい画像</translation>
    </message>
</context>
<context>
    <name>PicturesPreferencesView</name>
    <message>
        <source>Picture &amp;size:</source>
        <translation>画像のサイズ(&amp;S):</translation>
    </message>
    <message>
        <source>How large the downloaded pictures are</source>
        <translation>ダウンロードする画像の大きさ</translation>
    </message>
    <message>
        <source>&amp;Keep pictures:</source>
        <translation>画像の保存期間(&amp;K):</translation>
    </message>
    <message>
        <source>Older pictures go to the trash</source>
        <translation>それより古い画像はゴミ箱へ移動します</translation>
    </message>
    <message>
        <source>Also show it on the &amp;lock screen</source>
        <translation>ロック画面にも表示する(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Tell me when a new picture arrives</source>
        <translation>新しい画像が届いたら知らせる(&amp;T)</translation>
    </message>
    <message>
        <source>Download pictures on &amp;metered connections</source>
        <translation>従量制の接続でも画像をダウンロードする(&amp;M)</translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>画像のサイズ</translation>
    </message>
    <message>
        <source>Keep pictures</source>
        <translation>画像の保存期間</translation>
    </message>
    <message>
        <source>Sets the lock screen picture too, where the desktop keeps one of its own</source>
        <translation>デスクトップがロック画面に別の画像を持つ場合、その画像も設定します</translation>
    </message>
    <message>
        <source>Shows a notification with the day&apos;s description when a new day&apos;s picture arrives</source>
        <translation>新しい日の画像が届いたら、その日の説明を通知で表示します</translation>
    </message>
    <message>
        <source>Downloads even when the connection is marked as metered</source>
        <translation>従量制として設定された接続でもダウンロードします</translation>
    </message>
    <message>
        <source>&amp;Change the picture:</source>
        <translation>画像の切り替え(&amp;C):</translation>
    </message>
    <message>
        <source>Shows another stored picture, picked at random, every hour or every day</source>
        <translation>保存済みの別の画像を、1時間ごとまたは1日ごとにランダムに表示します</translation>
    </message>
    <message>
        <source>Change the picture</source>
        <translation>画像の切り替え</translation>
    </message>
</context>
<context>
    <name>PicturesPreferencesViewController</name>
    <message>
        <source>Pictures</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Standard (as the archive names it)</source>
        <translation>標準(アーカイブが示すサイズ)</translation>
    </message>
    <message>
        <source>Match my largest screen</source>
        <translation>最も大きい画面に合わせる</translation>
    </message>
    <message>
        <source>Largest available</source>
        <translation>利用できる最大サイズ</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>無期限</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 か月</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 か月</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 年</translation>
    </message>
    <message>
        <source>This desktop&apos;s lock screen shows the desktop picture</source>
        <translation>このデスクトップのロック画面にはデスクトップの壁紙が表示されます</translation>
    </message>
    <message>
        <source>Lumivale cannot set this desktop&apos;s lock screen</source>
        <translation>Lumivale はこのデスクトップのロック画面を設定できません</translation>
    </message>
    <message>
        <source>With each new day</source>
        <translation>新しい日ごと</translation>
    </message>
    <message>
        <source>Every hour, from all pictures</source>
        <translation>1時間ごと、すべての画像から</translation>
    </message>
    <message>
        <source>Every hour, from favourites</source>
        <translation>1時間ごと、お気に入りから</translation>
    </message>
    <message>
        <source>Every day, from favourites</source>
        <translation>1日ごと、お気に入りから</translation>
    </message>
    <message>
        <source>Change the picture: %1</source>
        <translation>画像の切り替え: %1</translation>
    </message>
</context>
<context>
    <name>PopoverCommands</name>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Earlier day</source>
        <translation>前の日</translation>
    </message>
    <message>
        <source>Later day</source>
        <translation>次の日</translation>
    </message>
    <message>
        <source>Open picture folder</source>
        <translation>画像フォルダーを開く</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Hide this day</source>
        <translation>この日を非表示</translation>
    </message>
    <message>
        <source>All pictures…</source>
        <translation>すべての写真…</translation>
    </message>
</context>
<context>
    <name>PopoverFeedback</name>
    <message>
        <source>Fetching…</source>
        <translation>取得中…</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <translation>%1 に更新</translation>
    </message>
    <message>
        <source>Can&apos;t reach the picture archive</source>
        <translation>画像アーカイブに接続できません</translation>
    </message>
    <message>
        <source>Can&apos;t reach the picture archive — next try %1</source>
        <translation>画像アーカイブに接続できません — 次の試行は %1</translation>
    </message>
    <message>
        <source>Automatic download is off</source>
        <translation>自動ダウンロードはオフです</translation>
    </message>
    <message>
        <source>No picture yet.
Today ! fetches today&apos;s picture.</source>
        <translation>まだ画像がありません。
「今日！」で今日の画像を取得します。</translation>
    </message>
</context>
<context>
    <name>StatusBarPopoverView</name>
    <message>
        <source>Open the picture folder</source>
        <translation>画像フォルダーを開く</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Quit Lumivale</source>
        <translation>Lumivale を終了</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>More about this picture</source>
        <translation>この画像について詳しく</translation>
    </message>
    <message>
        <source>Earlier day</source>
        <translation>前の日</translation>
    </message>
    <message>
        <source>Today !</source>
        <translation>今日！</translation>
    </message>
    <message>
        <source>Later day</source>
        <translation>次の日</translation>
    </message>
    <message>
        <source>Open picture folder</source>
        <translation>画像フォルダーを開く</translation>
    </message>
    <message>
        <source>Shows the stored pictures in the file manager</source>
        <translation>保存された画像をファイルマネージャーで表示します</translation>
    </message>
    <message>
        <source>The day shown</source>
        <translation>表示中の日</translation>
    </message>
    <message>
        <source>Opens the preferences window</source>
        <translation>設定ウィンドウを開きます</translation>
    </message>
    <message>
        <source>Picture of the day</source>
        <translation>その日の画像</translation>
    </message>
    <message>
        <source>The picture of the day shown</source>
        <translation>表示中の日の画像</translation>
    </message>
    <message>
        <source>Opens the picture&apos;s page in the browser</source>
        <translation>画像のページをブラウザーで開きます</translation>
    </message>
    <message>
        <source>Shows the nearest earlier day with a stored picture (Left)</source>
        <translation>画像が保存されている直前の日を表示します（左矢印キー）</translation>
    </message>
    <message>
        <source>Fetches today&apos;s picture and shows it (Home)</source>
        <translation>今日の画像を取得して表示します（Home キー）</translation>
    </message>
    <message>
        <source>Shows the nearest later day with a stored picture (Right)</source>
        <translation>画像が保存されている直後の日を表示します（右矢印キー）</translation>
    </message>
    <message>
        <source>Keep my desktop fresh every day</source>
        <translation>デスクトップを毎日新しくする</translation>
    </message>
    <message>
        <source>Download every day&apos;s picture, show it, and start at login</source>
        <translation>毎日の画像をダウンロードして表示し、ログイン時に起動する</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>オンにする</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>今はしない</translation>
    </message>
    <message>
        <source>Leave the daily pictures off for now</source>
        <translation>毎日の画像を今はオフのままにする</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Marks the day shown as a favourite, which is never moved to the trash</source>
        <translation>表示中の日をお気に入りにします。お気に入りはごみ箱に移されません</translation>
    </message>
    <message>
        <source>Hide this day</source>
        <translation>この日を非表示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Hides the day shown: the steps and the daily change pass over it</source>
        <translation>表示中の日を非表示にします。移動と毎日の切り替えでは飛ばされます</translation>
    </message>
    <message>
        <source>The title of the day&apos;s picture</source>
        <translation>この日の写真のタイトル</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>すべての写真</translation>
    </message>
    <message>
        <source>Opens every stored day as a gallery of pictures</source>
        <translation>保存済みのすべての日を写真のギャラリーで開きます</translation>
    </message>
</context>
<context>
    <name>StatusBarViewController</name>
    <message>
        <source>Fetching...</source>
        <translation>取得中…</translation>
    </message>
    <message>
        <source>Today !</source>
        <translation>今日！</translation>
    </message>
    <message>
        <source>Lumivale Preferences</source>
        <translation>Lumivale の設定</translation>
    </message>
    <message>
        <source>Picture of the day</source>
        <translation>その日の画像</translation>
    </message>
</context>
</TS>
