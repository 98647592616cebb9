<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AboutPreferencesView</name>
    <message>
        <source>A new desktop picture every day</source>
        <translation>Jeden Tag ein neues Hintergrundbild</translation>
    </message>
    <message>
        <source>Write an e-mail to the maker</source>
        <translation>Dem Entwickler eine E-Mail schreiben</translation>
    </message>
    <message>
        <source>Send &amp;E-mail</source>
        <translation>&amp;E-Mail senden</translation>
    </message>
    <message>
        <source>Open the maker&apos;s website in the browser</source>
        <translation>Die Website des Entwicklers im Browser öffnen</translation>
    </message>
    <message>
        <source>Visit &amp;Website</source>
        <translation>&amp;Website besuchen</translation>
    </message>
</context>
<context>
    <name>AboutPreferencesViewController</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>ApplicationActions</name>
    <message>
        <source>Lumivale quit before the action ended</source>
        <translation>Lumivale wurde beendet, bevor die Aktion fertig war</translation>
    </message>
    <message>
        <source>There is no action named &quot;%1&quot;</source>
        <translation>Es gibt keine Aktion namens „%1“</translation>
    </message>
    <message>
        <source>The action &quot;show&quot; takes one date (yyyy-MM-dd)</source>
        <translation>Die Aktion „show“ erwartet ein Datum (yyyy-MM-dd)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date (yyyy-MM-dd)</source>
        <translation>„%1“ ist kein Datum (yyyy-MM-dd)</translation>
    </message>
    <message>
        <source>The action &quot;%1&quot; takes no parameter</source>
        <translation>Die Aktion „%1“ erwartet keinen Parameter</translation>
    </message>
    <message>
        <source>There is no other stored day to show</source>
        <translation>Es ist kein anderer gespeicherter Tag zum Anzeigen da</translation>
    </message>
    <message>
        <source>Can&apos;t reach the picture archive</source>
        <translation>Das Bildarchiv ist nicht erreichbar</translation>
    </message>
    <message>
        <source>Today&apos;s picture is not stored</source>
        <translation>Das Bild von heute ist nicht gespeichert</translation>
    </message>
    <message>
        <source>The picture folder is not usable</source>
        <translation>Der Bilderordner ist nicht nutzbar</translation>
    </message>
    <message>
        <source>There is no earlier stored day</source>
        <translation>Es gibt keinen früheren gespeicherten Tag</translation>
    </message>
    <message>
        <source>There is no later stored day</source>
        <translation>Es gibt keinen späteren gespeicherten Tag</translation>
    </message>
    <message>
        <source>%1 is not stored</source>
        <translation>%1 ist nicht gespeichert</translation>
    </message>
    <message>
        <source>No day is shown</source>
        <translation>Es wird kein Tag angezeigt</translation>
    </message>
    <message>
        <source>Favourites and hidden days are not available</source>
        <translation>Favoriten und ausgeblendete Tage sind nicht verfügbar</translation>
    </message>
    <message>
        <source>The gallery is not available</source>
        <translation>Die Galerie ist nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>CommandClient</name>
    <message>
        <source>no session bus: %1</source>
        <translation>kein Sitzungsbus: %1</translation>
    </message>
    <message>
        <source>could not start Lumivale: %1</source>
        <translation>Lumivale konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>Lumivale did not answer</source>
        <translation>Lumivale hat nicht geantwortet</translation>
    </message>
    <message>
        <source>Lumivale is not running</source>
        <translation>Lumivale läuft nicht</translation>
    </message>
    <message>
        <source>it ended at once (is a display there?)</source>
        <translation>es hat sich sofort beendet (ist eine Anzeige vorhanden?)</translation>
    </message>
    <message>
        <source>it did not appear on the session bus</source>
        <translation>es ist nicht auf dem Sitzungsbus erschienen</translation>
    </message>
    <message>
        <source>cannot watch for interruptions: %1</source>
        <translation>Unterbrechungen können nicht überwacht werden: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show today&apos;s picture, fetched first.</source>
        <translation>Das Bild von heute zeigen, zuvor abgerufen.</translation>
    </message>
    <message>
        <source>Show the nearest earlier stored day.</source>
        <translation>Den nächsten früheren gespeicherten Tag zeigen.</translation>
    </message>
    <message>
        <source>Show the nearest later stored day.</source>
        <translation>Den nächsten späteren gespeicherten Tag zeigen.</translation>
    </message>
    <message>
        <source>Show the stored day of that date.</source>
        <translation>Den gespeicherten Tag dieses Datums zeigen.</translation>
    </message>
    <message>
        <source>Fetch the recent days now, also with automatic download off.</source>
        <translation>Die letzten Tage jetzt abrufen, auch wenn automatisches Herunterladen aus ist.</translation>
    </message>
    <message>
        <source>Show a stored day picked at random, never a hidden one.</source>
        <translation>Einen zufällig gewählten gespeicherten Tag zeigen, nie einen ausgeblendeten.</translation>
    </message>
    <message>
        <source>Mark the day shown as a favourite, or unmark it.</source>
        <translation>Den angezeigten Tag als Favoriten markieren oder die Markierung entfernen.</translation>
    </message>
    <message>
        <source>Hide the day shown, or show it again.</source>
        <translation>Den angezeigten Tag ausblenden oder wieder einblenden.</translation>
    </message>
    <message>
        <source>Open the popover.</source>
        <translation>Das Popover öffnen.</translation>
    </message>
    <message>
        <source>Open the All pictures window.</source>
        <translation>Das Fenster „Alle Bilder“ öffnen.</translation>
    </message>
    <message>
        <source>Open the preferences window.</source>
        <translation>Das Einstellungsfenster öffnen.</translation>
    </message>
    <message>
        <source>Quit Lumivale.</source>
        <translation>Lumivale beenden.</translation>
    </message>
    <message>
        <source>Print the day shown and what the daily cycle does.</source>
        <translation>Den angezeigten Tag und den Stand des täglichen Ablaufs ausgeben.</translation>
    </message>
    <message>
        <source>With --status: print it as one JSON object.</source>
        <translation>Mit --status: als ein JSON-Objekt ausgeben.</translation>
    </message>
    <message>
        <source>Print the status as a JSON line now and at every change, until interrupted.</source>
        <translation>Den Stand jetzt und bei jeder Änderung als JSON-Zeile ausgeben, bis zur Unterbrechung.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Diese Hilfe zeigen.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Die Version zeigen.</translation>
    </message>
    <message>
        <source>Keeps the desktop picture in step with the picture of the day. Without options, starts the tray application. With one, asks the running application to do it, starting it first where none runs.</source>
        <translation>Hält das Hintergrundbild im Takt mit dem Bild des Tages. Ohne Optionen startet es die Anwendung im Systembereich. Mit einer bittet es die laufende Anwendung, sie auszuführen, und startet sie zuerst, wenn keine läuft.</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 failed, 2 wrong options, 3 not possible now, 4 not running (--status).</source>
        <translation>Rückgabewert: 0 erledigt, 1 fehlgeschlagen, 2 falsche Optionen, 3 jetzt nicht möglich, 4 läuft nicht (--status).</translation>
    </message>
    <message>
        <source>unknown option %1 (see --help)</source>
        <translation>unbekannte Option %1 (siehe --help)</translation>
    </message>
    <message>
        <source>unexpected argument %1 (see --help)</source>
        <translation>unerwartetes Argument %1 (siehe --help)</translation>
    </message>
    <message>
        <source>one command at a time: %1</source>
        <translation>nur ein Befehl auf einmal: %1</translation>
    </message>
    <message>
        <source>--json goes with --status</source>
        <translation>--json gehört zu --status</translation>
    </message>
    <message>
        <source>no command given (see --help)</source>
        <translation>kein Befehl angegeben (siehe --help)</translation>
    </message>
    <message>
        <source>--show: %1 is not a date (yyyy-MM-dd)</source>
        <translation>--show: %1 ist kein Datum (yyyy-MM-dd)</translation>
    </message>
</context>
<context>
    <name>DayStatusText</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favorit</translation>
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
        <source>Status</source>
        <translation>Stand</translation>
    </message>
</context>
<context>
    <name>GalleryDelegate</name>
    <message>
        <source>Shown</source>
        <translation>Gezeigt</translation>
    </message>
</context>
<context>
    <name>GalleryModel</name>
    <message>
        <source>shown</source>
        <translation>gezeigt</translation>
    </message>
    <message>
        <source>favourite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>ausgeblendet</translation>
    </message>
    <message>
        <source>Enter shows this day; F marks it as a favourite, H hides it; Ctrl+O opens it in the image viewer, Ctrl+L its page</source>
        <translation>Eingabe zeigt diesen Tag; F markiert ihn als Favoriten, H blendet ihn aus; Strg+O öffnet ihn in der Bildanzeige, Strg+L seine Seite</translation>
    </message>
</context>
<context>
    <name>GalleryWindow</name>
    <message>
        <source>Every stored day</source>
        <translation>Jeder gespeicherte Tag</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>Only your favourite days</source>
        <translation>Nur Ihre Lieblingstage</translation>
    </message>
    <message>
        <source>Fa&amp;vourites</source>
        <translation>&amp;Favoriten</translation>
    </message>
    <message>
        <source>Only the days you hid</source>
        <translation>Nur die Tage, die Sie ausgeblendet haben</translation>
    </message>
    <message>
        <source>Hi&amp;dden</source>
        <translation>Ausge&amp;blendet</translation>
    </message>
    <message>
        <source>Stored days</source>
        <translation>Gespeicherte Tage</translation>
    </message>
    <message>
        <source>Every stored day, newest first</source>
        <translation>Jeder gespeicherte Tag, der neueste zuerst</translation>
    </message>
</context>
<context>
    <name>GalleryWindowController</name>
    <message>
        <source>Lumivale — All Pictures</source>
        <translation>Lumivale — Alle Bilder</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Makes this day the desktop picture and the day the popover shows</source>
        <translation>Macht diesen Tag zum Hintergrundbild und zum gezeigten Tag</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Marks this day as a favourite, or unmarks it</source>
        <translation>Markiert diesen Tag als Favoriten oder hebt die Markierung auf</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Hides this day from the day steps and the automatic change, or shows it again</source>
        <translation>Blendet diesen Tag beim Blättern und beim automatischen Wechsel aus oder zeigt ihn wieder</translation>
    </message>
    <message>
        <source>Open in image viewer</source>
        <translation>In der Bildanzeige öffnen</translation>
    </message>
    <message>
        <source>Opens the picture in the desktop&apos;s image viewer</source>
        <translation>Öffnet das Bild in der Bildanzeige der Arbeitsumgebung</translation>
    </message>
    <message>
        <source>Open its page</source>
        <translation>Seite öffnen</translation>
    </message>
    <message>
        <source>Opens the page about this picture in the browser</source>
        <translation>Öffnet die Seite zu diesem Bild im Browser</translation>
    </message>
    <message>
        <source>No pictures are stored yet. They arrive with the daily downloads.</source>
        <translation>Noch sind keine Bilder gespeichert. Sie kommen mit den täglichen Downloads.</translation>
    </message>
    <message>
        <source>No favourites yet. Choose Favourite on a day to find it here.</source>
        <translation>Noch keine Favoriten. Wählen Sie bei einem Tag „Favorit“, um ihn hier zu finden.</translation>
    </message>
    <message>
        <source>No hidden days.</source>
        <translation>Keine ausgeblendeten Tage.</translation>
    </message>
</context>
<context>
    <name>GeneralPreferencesView</name>
    <message>
        <source>&amp;Launch Lumivale at login</source>
        <translation>Lumivale bei der Anmeldung &amp;starten</translation>
    </message>
    <message>
        <source>Show Lumivale in the &amp;task bar and window switcher</source>
        <translation>Lumivale in der &amp;Taskleiste und im Fensterwechsler zeigen</translation>
    </message>
    <message>
        <source>&amp;Download new pictures automatically</source>
        <translation>Neue Bilder automatisch &amp;herunterladen</translation>
    </message>
    <message>
        <source>Change the desktop &amp;picture automatically</source>
        <translation>Hintergrund&amp;bild automatisch wechseln</translation>
    </message>
    <message>
        <source>&amp;Region:</source>
        <translation>&amp;Region:</translation>
    </message>
    <message>
        <source>The region whose daily pictures are downloaded</source>
        <translation>Die Region, deren Tagesbilder heruntergeladen werden</translation>
    </message>
    <message>
        <source>Choose a region</source>
        <translation>Region wählen</translation>
    </message>
    <message>
        <source>Storage &amp;folder:</source>
        <translation>Speicher&amp;ordner:</translation>
    </message>
    <message>
        <source>Open the folder in the file manager</source>
        <translation>Ordner in der Dateiverwaltung öffnen</translation>
    </message>
    <message>
        <source>Choose another folder for the pictures</source>
        <translation>Anderen Ordner für die Bilder wählen</translation>
    </message>
    <message>
        <source>C&amp;hange…</source>
        <translation>Ä&amp;ndern…</translation>
    </message>
    <message>
        <source>Forget every choice made here</source>
        <translation>Alle hier getroffenen Einstellungen vergessen</translation>
    </message>
    <message>
        <source>R&amp;eset Preferences…</source>
        <translation>Einstellungen &amp;zurücksetzen…</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Starts Lumivale when you log in</source>
        <translation>Startet Lumivale bei der Anmeldung</translation>
    </message>
    <message>
        <source>Lists Lumivale&apos;s windows in the task bar and the window switcher</source>
        <translation>Zeigt die Fenster von Lumivale in der Taskleiste und im Fensterwechsler</translation>
    </message>
    <message>
        <source>Fetches the recent days&apos; pictures every hour</source>
        <translation>Lädt jede Stunde die Bilder der letzten Tage</translation>
    </message>
    <message>
        <source>Shows today&apos;s picture on the desktop after each download</source>
        <translation>Zeigt nach jedem Download das heutige Bild auf dem Schreibtisch</translation>
    </message>
</context>
<context>
    <name>GeneralPreferencesViewController</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Reset Warning</source>
        <translation>Achtung: Zurücksetzen</translation>
    </message>
    <message>
        <source>Are you sure to reset you would like to reset the preferences?</source>
        <translation>Möchten Sie die Einstellungen wirklich zurücksetzen?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>Kein Ordner gewählt</translation>
    </message>
</context>
<context>
    <name>MainInterface</name>
    <message>
        <source>Favourites and hidden days could not be read; the file was kept as %1</source>
        <translation>Favoriten und ausgeblendete Tage ließen sich nicht lesen; die Datei wurde als %1 aufbewahrt</translation>
    </message>
    <message>
        <source>Favourites and hidden days could not be saved</source>
        <translation>Favoriten und ausgeblendete Tage ließen sich nicht speichern</translation>
    </message>
</context>
<context>
    <name>NewPictureNotifier</name>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>New picture for %1</source>
        <translation>Neues Bild vom %1</translation>
    </message>
</context>
<context>
    <name>PicturesPreferencesView</name>
    <message>
        <source>Picture &amp;size:</source>
        <translation>Bild&amp;größe:</translation>
    </message>
    <message>
        <source>How large the downloaded pictures are</source>
        <translation>Wie groß die geladenen Bilder sind</translation>
    </message>
    <message>
        <source>&amp;Keep pictures:</source>
        <translation>Bilder be&amp;halten:</translation>
    </message>
    <message>
        <source>Older pictures go to the trash</source>
        <translation>Ältere Bilder kommen in den Papierkorb</translation>
    </message>
    <message>
        <source>Also show it on the &amp;lock screen</source>
        <translation>Auch auf dem &amp;Sperrbildschirm zeigen</translation>
    </message>
    <message>
        <source>&amp;Tell me when a new picture arrives</source>
        <translation>&amp;Benachrichtigen, wenn ein neues Bild da ist</translation>
    </message>
    <message>
        <source>Download pictures on &amp;metered connections</source>
        <translation>Bilder auch über &amp;getaktete Verbindungen laden</translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>Keep pictures</source>
        <translation>Bilder behalten</translation>
    </message>
    <message>
        <source>Sets the lock screen picture too, where the desktop keeps one of its own</source>
        <translation>Setzt auch das Bild des Sperrbildschirms, wo die Arbeitsumgebung ein eigenes hat</translation>
    </message>
    <message>
        <source>Shows a notification with the day&apos;s description when a new day&apos;s picture arrives</source>
        <translation>Zeigt eine Benachrichtigung mit der Beschreibung des Tages, wenn das Bild eines neuen Tages ankommt</translation>
    </message>
    <message>
        <source>Downloads even when the connection is marked as metered</source>
        <translation>Lädt auch, wenn die Verbindung als getaktet markiert ist</translation>
    </message>
    <message>
        <source>&amp;Change the picture:</source>
        <translation>Bild &amp;wechseln:</translation>
    </message>
    <message>
        <source>Shows another stored picture, picked at random, every hour or every day</source>
        <translation>Zeigt stündlich oder täglich ein anderes gespeichertes Bild, zufällig gewählt</translation>
    </message>
    <message>
        <source>Change the picture</source>
        <translation>Bild wechseln</translation>
    </message>
</context>
<context>
    <name>PicturesPreferencesViewController</name>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Standard (as the archive names it)</source>
        <translation>Standard (wie das Archiv es angibt)</translation>
    </message>
    <message>
        <source>Match my largest screen</source>
        <translation>Passend zu meinem größten Bildschirm</translation>
    </message>
    <message>
        <source>Largest available</source>
        <translation>Größte verfügbare</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Für immer</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 Monat</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 Monate</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <source>This desktop&apos;s lock screen shows the desktop picture</source>
        <translation>Der Sperrbildschirm dieser Arbeitsumgebung zeigt das Hintergrundbild</translation>
    </message>
    <message>
        <source>Lumivale cannot set this desktop&apos;s lock screen</source>
        <translation>Lumivale kann den Sperrbildschirm dieser Arbeitsumgebung nicht festlegen</translation>
    </message>
    <message>
        <source>With each new day</source>
        <translation>Mit jedem neuen Tag</translation>
    </message>
    <message>
        <source>Every hour, from all pictures</source>
        <translation>Stündlich, aus allen Bildern</translation>
    </message>
    <message>
        <source>Every hour, from favourites</source>
        <translation>Stündlich, aus den Favoriten</translation>
    </message>
    <message>
        <source>Every day, from favourites</source>
        <translation>Täglich, aus den Favoriten</translation>
    </message>
    <message>
        <source>Change the picture: %1</source>
        <translation>Bild wechseln: %1</translation>
    </message>
</context>
<context>
    <name>PopoverCommands</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Earlier day</source>
        <translation>Vorheriger Tag</translation>
    </message>
    <message>
        <source>Later day</source>
        <translation>Nächster Tag</translation>
    </message>
    <message>
        <source>Open picture folder</source>
        <translation>Bilderordner öffnen</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Hide this day</source>
        <translation>Diesen Tag ausblenden</translation>
    </message>
    <message>
        <source>All pictures…</source>
        <translation>Alle Bilder…</translation>
    </message>
</context>
<context>
    <name>PopoverFeedback</name>
    <message>
        <source>Fetching…</source>
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <translation>Aktualisiert um %1</translation>
    </message>
    <message>
        <source>Can&apos;t reach the picture archive</source>
        <translation>Das Bildarchiv ist nicht erreichbar</translation>
    </message>
    <message>
        <source>Can&apos;t reach the picture archive — next try %1</source>
        <translation>Das Bildarchiv ist nicht erreichbar – nächster Versuch um %1</translation>
    </message>
    <message>
        <source>Automatic download is off</source>
        <translation>Automatisches Herunterladen ist aus</translation>
    </message>
    <message>
        <source>No picture yet.
Today ! fetches today&apos;s picture.</source>
        <translation>Noch kein Bild.
Heute! holt das Bild von heute.</translation>
    </message>
</context>
<context>
    <name>StatusBarPopoverView</name>
    <message>
        <source>Open the picture folder</source>
        <translation>Bilderordner öffnen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Quit Lumivale</source>
        <translation>Lumivale beenden</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>More about this picture</source>
        <translation>Mehr über dieses Bild</translation>
    </message>
    <message>
        <source>Earlier day</source>
        <translation>Vorheriger Tag</translation>
    </message>
    <message>
        <source>Today !</source>
        <translation>Heute!</translation>
    </message>
    <message>
        <source>Later day</source>
        <translation>Nächster Tag</translation>
    </message>
    <message>
        <source>Open picture folder</source>
        <translation>Bilderordner öffnen</translation>
    </message>
    <message>
        <source>Shows the stored pictures in the file manager</source>
        <translation>Zeigt die gespeicherten Bilder in der Dateiverwaltung</translation>
    </message>
    <message>
        <source>The day shown</source>
        <translation>Der angezeigte Tag</translation>
    </message>
    <message>
        <source>Opens the preferences window</source>
        <translation>Öffnet das Einstellungsfenster</translation>
    </message>
    <message>
        <source>Picture of the day</source>
        <translation>Bild des Tages</translation>
    </message>
    <message>
        <source>The picture of the day shown</source>
        <translation>Das Bild des angezeigten Tages</translation>
    </message>
    <message>
        <source>Opens the picture&apos;s page in the browser</source>
        <translation>Öffnet die Seite des Bildes im Browser</translation>
    </message>
    <message>
        <source>Shows the nearest earlier day with a stored picture (Left)</source>
        <translation>Zeigt den nächsten früheren Tag mit gespeichertem Bild (Pfeil nach links)</translation>
    </message>
    <message>
        <source>Fetches today&apos;s picture and shows it (Home)</source>
        <translation>Lädt das heutige Bild und zeigt es (Pos1)</translation>
    </message>
    <message>
        <source>Shows the nearest later day with a stored picture (Right)</source>
        <translation>Zeigt den nächsten späteren Tag mit gespeichertem Bild (Pfeil nach rechts)</translation>
    </message>
    <message>
        <source>Keep my desktop fresh every day</source>
        <translation>Mein Hintergrundbild jeden Tag erneuern</translation>
    </message>
    <message>
        <source>Download every day&apos;s picture, show it, and start at login</source>
        <translation>Jeden Tag das Bild laden, es zeigen und bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Leave the daily pictures off for now</source>
        <translation>Die täglichen Bilder vorerst auslassen</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Marks the day shown as a favourite, which is never moved to the trash</source>
        <translation>Markiert den gezeigten Tag als Favoriten; er kommt nie in den Papierkorb</translation>
    </message>
    <message>
        <source>Hide this day</source>
        <translation>Diesen Tag ausblenden</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Hides the day shown: the steps and the daily change pass over it</source>
        <translation>Blendet den gezeigten Tag aus: Die Schritte und der tägliche Wechsel überspringen ihn</translation>
    </message>
    <message>
        <source>The title of the day&apos;s picture</source>
        <translation>Der Titel des Bildes des Tages</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Alle Bilder</translation>
    </message>
    <message>
        <source>Opens every stored day as a gallery of pictures</source>
        <translation>Öffnet alle gespeicherten Tage als Bildergalerie</translation>
    </message>
</context>
<context>
    <name>StatusBarViewController</name>
    <message>
        <source>Fetching...</source>
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <source>Today !</source>
        <translation>Heute!</translation>
    </message>
    <message>
        <source>Lumivale Preferences</source>
        <translation>Lumivale-Einstellungen</translation>
    </message>
    <message>
        <source>Picture of the day</source>
        <translation>Bild des Tages</translation>
    </message>
</context>
</TS>
