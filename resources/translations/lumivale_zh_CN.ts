<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AboutPreferencesView</name>
    <message>
        <source>A new desktop picture every day</source>
        <translation>每天一张新的桌面壁纸</translation>
    </message>
    <message>
        <source>Write an e-mail to the maker</source>
        <translation>给作者写电子邮件</translation>
    </message>
    <message>
        <source>Send &amp;E-mail</source>
        <translation>发送电子邮件(&amp;E)</translation>
    </message>
    <message>
        <source>Open the maker&apos;s website in the browser</source>
        <translation>在浏览器中打开作者的网站</translation>
    </message>
    <message>
        <source>Visit &amp;Website</source>
        <translation>访问网站(&amp;W)</translation>
    </message>
</context>
<context>
    <name>AboutPreferencesViewController</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
</context>
<context>
    <name>GeneralPreferencesView</name>
    <message>
        <source>&amp;Launch Lumivale at login</source>
        <translation>登录时启动 Lumivale(&amp;L)</translation>
    </message>
    <message>
        <source>Show Lumivale in the &amp;task bar and window switcher</source>
        <translation>在任务栏和窗口切换器中显示 Lumivale(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Download new pictures automatically</source>
        <translation>自动下载新图片(&amp;D)</translation>
    </message>
    <message>
        <source>Change the desktop &amp;picture automatically</source>
        <translation>自动更换桌面壁纸(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Region:</source>
        <translation>地区(&amp;R)：</translation>
    </message>
    <message>
        <source>The region whose daily pictures are downloaded</source>
        <translation>下载其每日图片的地区</translation>
    </message>
    <message>
        <source>Choose a region</source>
        <translation>选择地区</translation>
    </message>
    <message>
        <source>Storage &amp;folder:</source>
        <translation>存储文件夹(&amp;F)：</translation>
    </message>
    <message>
        <source>Open the folder in the file manager</source>
        <translation>在文件管理器中打开该文件夹</translation>
    </message>
    <message>
        <source>Choose another folder for the pictures</source>
        <translation>为图片选择其他文件夹</translation>
    </message>
    <message>
        <source>C&amp;hange…</source>
        <translation>更改(&amp;H)…</translation>
    </message>
    <message>
        <source>Forget every choice made here</source>
        <translation>清除在此所做的所有选择</translation>
    </message>
    <message>
        <source>R&amp;eset Preferences…</source>
        <translation>重置偏好设置(&amp;E)…</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>地区</translation>
    </message>
    <message>
        <source>Starts Lumivale when you log in</source>
        <translation>登录时启动 Lumivale</translation>
    </message>
    <message>
        <source>Lists Lumivale&apos;s windows in the task bar and the window switcher</source>
        <translation>在任务栏和窗口切换器中列出 Lumivale 的窗口</translation>
    </message>
    <message>
        <source>Fetches the recent days&apos; pictures every hour</source>
        <translation>每小时获取最近几天的图片</translation>
    </message>
    <message>
        <source>Shows today&apos;s picture on the desktop after each download</source>
        <translation>每次下载后在桌面上显示今天的图片</translation>
    </message>
</context>
<context>
    <name>GeneralPreferencesViewController</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Reset Warning</source>
        <translation>重置警告</translation>
    </message>
    <message>
        <source>Are you sure to reset you would like to reset the preferences?</source>
        <translation>确定要重置偏好设置吗？</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>未选择文件夹</translation>
    </message>
</context>
<context>
    <name>NewPictureNotifier</name>
    <message>
        <source>A new picture</source>
        <translation>新图片</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
</context>
<context>
    <name>PicturesPreferencesView</name>
    <message>
        <source>Picture &amp;size:</source>
        <translation>图片尺寸(&amp;S):</translation>
    </message>
    <message>
        <source>How large the downloaded pictures are</source>
        <translation>下载图片的尺寸</translation>
    </message>
    <message>
        <source>&amp;Keep pictures:</source>
        <translation>保留图片(&amp;K):</translation>
    </message>
    <message>
        <source>Older pictures go to the trash</source>
        <translation>更早的图片会移到回收站</translation>
    </message>
    <message>
        <source>Also show it on the &amp;lock screen</source>
        <translation>同时显示在锁屏上(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Tell me when a new picture arrives</source>
        <translation>有新图片时通知我(&amp;T)</translation>
    </message>
    <message>
        <source>Download pictures on &amp;metered connections</source>
        <translation>在按流量计费的连接上也下载图片(&amp;M)</translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>图片尺寸</translation>
    </message>
    <message>
        <source>Keep pictures</source>
        <translation>保留图片</translation>
    </message>
    <message>
        <source>Sets the lock screen picture too, where the desktop keeps one of its own</source>
        <translation>在桌面环境单独设置锁屏图片时，也设置锁屏图片</translation>
    </message>
    <message>
        <source>Shows a notification with the day&apos;s description when a new day&apos;s picture arrives</source>
        <translation>新一天的图片到达时，显示附有当天描述的通知</translation>
    </message>
    <message>
        <source>Downloads even when the connection is marked as metered</source>
        <translation>即使连接被标记为按流量计费也下载</translation>
    </message>
    <message>
        <source>&amp;Change the picture:</source>
        <translation>更换图片(&amp;C):</translation>
    </message>
    <message>
        <source>Shows another stored picture, picked at random, every hour or every day</source>
        <translation>每小时或每天随机显示另一张已保存的图片</translation>
    </message>
    <message>
        <source>Change the picture</source>
        <translation>更换图片</translation>
    </message>
</context>
<context>
    <name>PicturesPreferencesViewController</name>
    <message>
        <source>Pictures</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Standard (as the archive names it)</source>
        <translation>标准(按图库给出的尺寸)</translation>
    </message>
    <message>
        <source>Match my largest screen</source>
        <translation>匹配我最大的屏幕</translation>
    </message>
    <message>
        <source>Largest available</source>
        <translation>最大可用尺寸</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>永久</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 个月</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 个月</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 年</translation>
    </message>
    <message>
        <source>This desktop&apos;s lock screen shows the desktop picture</source>
        <translation>此桌面的锁屏显示桌面壁纸</translation>
    </message>
    <message>
        <source>Lumivale cannot set this desktop&apos;s lock screen</source>
        <translation>Lumivale 无法设置此桌面的锁屏</translation>
    </message>
    <message>
        <source>With each new day</source>
        <translation>每逢新的一天</translation>
    </message>
    <message>
        <source>Every hour, from all pictures</source>
        <translation>每小时，从所有图片中</translation>
    </message>
    <message>
        <source>Every hour, from favourites</source>
        <translation>每小时，从收藏中</translation>
    </message>
    <message>
        <source>Every day, from favourites</source>
        <translation>每天，从收藏中</translation>
    </message>
    <message>
        <source>Change the picture: %1</source>
        <translation>更换图片: %1</translation>
    </message>
</context>
<context>
    <name>PopoverCommands</name>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Earlier day</source>
        <translation>前一天</translation>
    </message>
    <message>
        <source>Later day</source>
        <translation>后一天</translation>
    </message>
    <message>
        <source>Open picture folder</source>
        <translation>打开图片文件夹</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>偏好设置…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>PopoverFeedback</name>
    <message>
        <source>Fetching…</source>
        <translation>正在获取…</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <translation>已于 %1 更新</translation>
    </message>
    <message>
        <source>Can&apos;t reach the picture archive — next try %1</source>
        <translation>无法连接图片存档 — 下次尝试：%1</translation>
    </message>
    <message>
        <source>Automatic download is off</source>
        <translation>自动下载已关闭</translation>
    </message>
    <message>
        <source>No picture yet.
Today ! fetches today&apos;s picture.</source>
        <translation>还没有图片。
点击“今天！”获取今天的图片。</translation>
    </message>
</context>
<context>
    <name>StatusBarPopoverView</name>
    <message>
        <source>Open the picture folder</source>
        <translation>打开图片文件夹</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好设置</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>偏好设置…</translation>
    </message>
    <message>
        <source>Quit Lumivale</source>
        <translation>退出 Lumivale</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>More about this picture</source>
        <translation>关于这张图片的更多信息</translation>
    </message>
    <message>
        <source>Earlier day</source>
        <translation>前一天</translation>
    </message>
    <message>
        <source>Today !</source>
        <translation>今天！</translation>
    </message>
    <message>
        <source>Later day</source>
        <translation>后一天</translation>
    </message>
    <message>
        <source>Open picture folder</source>
        <translation>打开图片文件夹</translation>
    </message>
    <message>
        <source>Shows the stored pictures in the file manager</source>
        <translation>在文件管理器中显示已保存的图片</translation>
    </message>
    <message>
        <source>The day shown</source>
        <translation>显示的日期</translation>
    </message>
    <message>
        <source>Opens the preferences window</source>
        <translation>打开偏好设置窗口</translation>
    </message>
    <message>
        <source>Picture of the day</source>
        <translation>当日图片</translation>
    </message>
    <message>
        <source>The picture of the day shown</source>
        <translation>所显示日期的图片</translation>
    </message>
    <message>
        <source>Opens the picture&apos;s page in the browser</source>
        <translation>在浏览器中打开该图片的页面</translation>
    </message>
    <message>
        <source>Shows the nearest earlier day with a stored picture (Left)</source>
        <translation>显示最近的、已保存图片的前一天（左方向键）</translation>
    </message>
    <message>
        <source>Fetches today&apos;s picture and shows it (Home)</source>
        <translation>获取今天的图片并显示（Home 键）</translation>
    </message>
    <message>
        <source>Shows the nearest later day with a stored picture (Right)</source>
        <translation>显示最近的、已保存图片的后一天（右方向键）</translation>
    </message>
    <message>
        <source>Keep my desktop fresh every day</source>
        <translation>每天让我的桌面焕然一新</translation>
    </message>
    <message>
        <source>Download every day&apos;s picture, show it, and start at login</source>
        <translation>每天下载并显示当天的图片，并在登录时启动</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>以后再说</translation>
    </message>
    <message>
        <source>Leave the daily pictures off for now</source>
        <translation>暂时不开启每日图片</translation>
    </message>
</context>
<context>
    <name>StatusBarViewController</name>
    <message>
        <source>Fetching...</source>
        <translation>正在获取…</translation>
    </message>
    <message>
        <source>Today !</source>
        <translation>今天！</translation>
    </message>
    <message>
        <source>Lumivale Preferences</source>
        <translation>Lumivale 偏好设置</translation>
    </message>
    <message>
        <source>Picture of the day</source>
        <translation>当日图片</translation>
    </message>
</context>
</TS>
