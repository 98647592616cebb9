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
        <source>Fetching…</source>
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <translation>Aktualisiert um %1</translation>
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
</TS>
