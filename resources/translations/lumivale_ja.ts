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
    <name>NewPictureNotifier</name>
    <message>
        <source>A new picture</source>
        <translation>新しい画像</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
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
