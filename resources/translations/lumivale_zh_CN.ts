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
    <name>ApplicationActions</name>
    <message>
        <source>Lumivale quit before the action ended</source>
        <translation>操作完成之前 Lumivale 已退出</translation>
    </message>
    <message>
        <source>There is no action named &quot;%1&quot;</source>
        <translation>没有名为“%1”的操作</translation>
    </message>
    <message>
        <source>The action &quot;show&quot; takes one date (yyyy-MM-dd)</source>
        <translation>操作“show”需要一个日期 (yyyy-MM-dd)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date (yyyy-MM-dd)</source>
        <translation>“%1”不是日期 (yyyy-MM-dd)</translation>
    </message>
    <message>
        <source>The action &quot;%1&quot; takes no parameter</source>
        <translation>操作“%1”不接受参数</translation>
    </message>
    <message>
        <source>There is no other stored day to show</source>
        <translation>没有其他已保存的日子可以显示</translation>
    </message>
    <message>
        <source>Can&apos;t reach the picture archive</source>
        <translation>无法连接图片存档</translation>
    </message>
    <message>
        <source>Today&apos;s picture is not stored</source>
        <translation>今天的图片尚未保存</translation>
    </message>
    <message>
        <source>The picture folder is not usable</source>
        <translation>图片文件夹不可用</translation>
    </message>
    <message>
        <source>There is no earlier stored day</source>
        <translation>没有更早的已保存日子</translation>
    </message>
    <message>
        <source>There is no later stored day</source>
        <translation>没有更晚的已保存日子</translation>
    </message>
    <message>
        <source>%1 is not stored</source>
        <translation>%1 尚未保存</translation>
    </message>
    <message>
        <source>No day is shown</source>
        <translation>当前没有显示任何日子</translation>
    </message>
    <message>
        <source>Favourites and hidden days are not available</source>
        <translation>收藏和隐藏的日子不可用</translation>
    </message>
    <message>
        <source>The gallery is not available</source>
        <translation>图库不可用</translation>
    </message>
</context>
<context>
    <name>CommandClient</name>
    <message>
        <source>no session bus: %1</source>
        <translation>没有会话总线：%1</translation>
    </message>
    <message>
        <source>could not start Lumivale: %1</source>
        <translation>无法启动 Lumivale：%1</translation>
    </message>
    <message>
        <source>Lumivale did not answer</source>
        <translation>Lumivale 没有响应</translation>
    </message>
    <message>
        <source>Lumivale is not running</source>
        <translation>Lumivale 未在运行</translation>
    </message>
    <message>
        <source>it ended at once (is a display there?)</source>
        <translation>它立即退出了（是否有显示器？）</translation>
    </message>
    <message>
        <source>it did not appear on the session bus</source>
        <translation>它没有出现在会话总线上</translation>
    </message>
    <message>
        <source>cannot watch for interruptions: %1</source>
        <translation>无法监视中断：%1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show today&apos;s picture, fetched first.</source>
        <translation>先获取，再显示今天的图片。</translation>
    </message>
    <message>
        <source>Show the nearest earlier stored day.</source>
        <translation>显示最近的更早已保存日子。</translation>
    </message>
    <message>
        <source>Show the nearest later stored day.</source>
        <translation>显示最近的更晚已保存日子。</translation>
    </message>
    <message>
        <source>Show the stored day of that date.</source>
        <translation>显示该日期的已保存日子。</translation>
    </message>
    <message>
        <source>Fetch the recent days now, also with automatic download off.</source>
        <translation>立即获取最近几天的图片，即使自动下载已关闭。</translation>
    </message>
    <message>
        <source>Show a stored day picked at random, never a hidden one.</source>
        <translation>随机显示一个已保存的日子，不含隐藏的日子。</translation>
    </message>
    <message>
        <source>Mark the day shown as a favourite, or unmark it.</source>
        <translation>将显示的日子加入收藏，或取消收藏。</translation>
    </message>
    <message>
        <source>Hide the day shown, or show it again.</source>
        <translation>隐藏显示的日子，或重新显示它。</translation>
    </message>
    <message>
        <source>Open the popover.</source>
        <translation>打开弹出窗口。</translation>
    </message>
    <message>
        <source>Open the All pictures window.</source>
        <translation>打开“所有图片”窗口。</translation>
    </message>
    <message>
        <source>Open the preferences window.</source>
        <translation>打开偏好设置窗口。</translation>
    </message>
    <message>
        <source>Quit Lumivale.</source>
        <translation>退出 Lumivale。</translation>
    </message>
    <message>
        <source>Print the day shown and what the daily cycle does.</source>
        <translation>输出显示的日子以及每日周期的状态。</translation>
    </message>
    <message>
        <source>With --status: print it as one JSON object.</source>
        <translation>与 --status 一起使用：输出为一个 JSON 对象。</translation>
    </message>
    <message>
        <source>Print the status as a JSON line now and at every change, until interrupted.</source>
        <translation>现在以及每次变化时以一行 JSON 输出状态，直到被中断。</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>显示此帮助。</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>显示版本。</translation>
    </message>
    <message>
        <source>Keeps the desktop picture in step with the picture of the day. Without options, starts the tray application. With one, asks the running application to do it, starting it first where none runs.</source>
        <translation>让桌面壁纸与每日图片保持同步。不带选项时启动托盘应用程序。带一个选项时，请正在运行的应用程序执行它；如果没有正在运行的，则先启动它。</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 failed, 2 wrong options, 3 not possible now, 4 not running (--status).</source>
        <translation>退出状态：0 完成，1 失败，2 选项错误，3 现在无法完成，4 未在运行 (--status)。</translation>
    </message>
    <message>
        <source>unknown option %1 (see --help)</source>
        <translation>未知选项 %1（参见 --help）</translation>
    </message>
    <message>
        <source>unexpected argument %1 (see --help)</source>
        <translation>意外的参数 %1（参见 --help）</translation>
    </message>
    <message>
        <source>one command at a time: %1</source>
        <translation>一次只能使用一个命令：%1</translation>
    </message>
    <message>
        <source>--json goes with --status</source>
        <translation>--json 需与 --status 一起使用</translation>
    </message>
    <message>
        <source>no command given (see --help)</source>
        <translation>未指定命令（参见 --help）</translation>
    </message>
    <message>
        <source>--show: %1 is not a date (yyyy-MM-dd)</source>
        <translation>--show：%1 不是日期 (yyyy-MM-dd)</translation>
    </message>
</context>
<context>
    <name>DayStatusText</name>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>收藏</translation>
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
        <source>Status</source>
        <translation>状态</translation>
    </message>
</context>
<context>
    <name>GalleryDelegate</name>
    <message>
        <source>Shown</source>
        <translation>当前</translation>
    </message>
</context>
<context>
    <name>GalleryModel</name>
    <message>
        <source>shown</source>
        <translation>当前显示</translation>
    </message>
    <message>
        <source>favourite</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>已隐藏</translation>
    </message>
    <message>
        <source>Enter shows this day; F marks it as a favourite, H hides it; Ctrl+O opens it in the image viewer, Ctrl+L its page</source>
        <translation>Enter 显示这一天；F 将其标为收藏，H 隐藏它；Ctrl+O 在图片查看器中打开，Ctrl+L 打开其页面</translation>
    </message>
</context>
<context>
    <name>GalleryWindow</name>
    <message>
        <source>Every stored day</source>
        <translation>所有已保存的日子</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>全部(&amp;A)</translation>
    </message>
    <message>
        <source>Only your favourite days</source>
        <translation>只显示收藏的日子</translation>
    </message>
    <message>
        <source>Fa&amp;vourites</source>
        <translation>收藏(&amp;V)</translation>
    </message>
    <message>
        <source>Only the days you hid</source>
        <translation>只显示你隐藏的日子</translation>
    </message>
    <message>
        <source>Hi&amp;dden</source>
        <translation>已隐藏(&amp;D)</translation>
    </message>
    <message>
        <source>Stored days</source>
        <translation>已保存的日子</translation>
    </message>
    <message>
        <source>Every stored day, newest first</source>
        <translation>所有已保存的日子，最新的在前</translation>
    </message>
</context>
<context>
    <name>GalleryWindowController</name>
    <message>
        <source>Lumivale — All Pictures</source>
        <translation>Lumivale — 所有图片</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Makes this day the desktop picture and the day the popover shows</source>
        <translation>将这一天设为桌面壁纸和当前显示的日子</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Marks this day as a favourite, or unmarks it</source>
        <translation>将这一天加入收藏，或取消收藏</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Hides this day from the day steps and the automatic change, or shows it again</source>
        <translation>在逐日切换和自动更换时跳过这一天，或重新显示它</translation>
    </message>
    <message>
        <source>Open in image viewer</source>
        <translation>在图片查看器中打开</translation>
    </message>
    <message>
        <source>Opens the picture in the desktop&apos;s image viewer</source>
        <translation>在桌面的图片查看器中打开该图片</translation>
    </message>
    <message>
        <source>Open its page</source>
        <translation>打开其页面</translation>
    </message>
    <message>
        <source>Opens the page about this picture in the browser</source>
        <translation>在浏览器中打开关于这张图片的页面</translation>
    </message>
    <message>
        <source>No pictures are stored yet. They arrive with the daily downloads.</source>
        <translation>尚未保存任何图片。图片会随每日下载到来。</translation>
    </message>
    <message>
        <source>No favourites yet. Choose Favourite on a day to find it here.</source>
        <translation>还没有收藏。在某一天上选择“收藏”，即可在此找到它。</translation>
    </message>
    <message>
        <source>No hidden days.</source>
        <translation>没有隐藏的日子。</translation>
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
    <name>MainInterface</name>
    <message>
        <source>Favourites and hidden days could not be read; the file was kept as %1</source>
        <translation>无法读取收藏和隐藏的日子；该文件已保存为 %1</translation>
    </message>
    <message>
        <source>Favourites and hidden days could not be saved</source>
        <translation>无法保存收藏和隐藏的日子</translation>
    </message>
</context>
<context>
    <name>NewPictureNotifier</name>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>New picture for %1</source>
        <translation>%1 的新图片</translation>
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
    <message>
        <source>Favourite</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Hide this day</source>
        <translation>隐藏这一天</translation>
    </message>
    <message>
        <source>All pictures…</source>
        <translation>所有图片…</translation>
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
        <source>Can&apos;t reach the picture archive</source>
        <translation>无法连接图片存档</translation>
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
    <message>
        <source>Favourite</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Marks the day shown as a favourite, which is never moved to the trash</source>
        <translation>将显示的这一天标为收藏，收藏永远不会被移到回收站</translation>
    </message>
    <message>
        <source>Hide this day</source>
        <translation>隐藏这一天</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Hides the day shown: the steps and the daily change pass over it</source>
        <translation>隐藏显示的这一天：前后切换和每日更换都会跳过它</translation>
    </message>
    <message>
        <source>The title of the day&apos;s picture</source>
        <translation>当天图片的标题</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>所有图片</translation>
    </message>
    <message>
        <source>Opens every stored day as a gallery of pictures</source>
        <translation>以图库打开所有已保存的日子</translation>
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
