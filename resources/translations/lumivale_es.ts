<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AboutPreferencesView</name>
    <message>
        <source>A new desktop picture every day</source>
        <translation>Un fondo de escritorio nuevo cada día</translation>
    </message>
    <message>
        <source>Write an e-mail to the maker</source>
        <translation>Escribir un correo electrónico al creador</translation>
    </message>
    <message>
        <source>Send &amp;E-mail</source>
        <translation>Enviar &amp;correo</translation>
    </message>
    <message>
        <source>Open the maker&apos;s website in the browser</source>
        <translation>Abrir el sitio web del creador en el navegador</translation>
    </message>
    <message>
        <source>Visit &amp;Website</source>
        <translation>Visitar el sitio &amp;web</translation>
    </message>
</context>
<context>
    <name>AboutPreferencesViewController</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
</context>
<context>
    <name>GeneralPreferencesView</name>
    <message>
        <source>&amp;Launch Lumivale at login</source>
        <translation>&amp;Abrir Lumivale al iniciar sesión</translation>
    </message>
    <message>
        <source>Show Lumivale in the &amp;task bar and window switcher</source>
        <translation>Mostrar Lumivale en la barra de &amp;tareas y el selector de ventanas</translation>
    </message>
    <message>
        <source>&amp;Download new pictures automatically</source>
        <translation>&amp;Descargar imágenes nuevas automáticamente</translation>
    </message>
    <message>
        <source>Change the desktop &amp;picture automatically</source>
        <translation>Cambiar el &amp;fondo de escritorio automáticamente</translation>
    </message>
    <message>
        <source>&amp;Region:</source>
        <translation>&amp;Región:</translation>
    </message>
    <message>
        <source>The region whose daily pictures are downloaded</source>
        <translation>La región cuyas imágenes diarias se descargan</translation>
    </message>
    <message>
        <source>Choose a region</source>
        <translation>Elegir una región</translation>
    </message>
    <message>
        <source>Storage &amp;folder:</source>
        <translation>&amp;Carpeta de almacenamiento:</translation>
    </message>
    <message>
        <source>Open the folder in the file manager</source>
        <translation>Abrir la carpeta en el gestor de archivos</translation>
    </message>
    <message>
        <source>Choose another folder for the pictures</source>
        <translation>Elegir otra carpeta para las imágenes</translation>
    </message>
    <message>
        <source>C&amp;hange…</source>
        <translation>Ca&amp;mbiar…</translation>
    </message>
    <message>
        <source>Forget every choice made here</source>
        <translation>Olvidar todas las opciones elegidas aquí</translation>
    </message>
    <message>
        <source>R&amp;eset Preferences…</source>
        <translation>R&amp;establecer preferencias…</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Región</translation>
    </message>
    <message>
        <source>Starts Lumivale when you log in</source>
        <translation>Inicia Lumivale al iniciar sesión</translation>
    </message>
    <message>
        <source>Lists Lumivale&apos;s windows in the task bar and the window switcher</source>
        <translation>Muestra las ventanas de Lumivale en la barra de tareas y en el selector de ventanas</translation>
    </message>
    <message>
        <source>Fetches the recent days&apos; pictures every hour</source>
        <translation>Descarga cada hora las imágenes de los últimos días</translation>
    </message>
    <message>
        <source>Shows today&apos;s picture on the desktop after each download</source>
        <translation>Muestra la imagen de hoy en el escritorio después de cada descarga</translation>
    </message>
</context>
<context>
    <name>GeneralPreferencesViewController</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Reset Warning</source>
        <translation>Aviso de restablecimiento</translation>
    </message>
    <message>
        <source>Are you sure to reset you would like to reset the preferences?</source>
        <translation>¿Seguro que quieres restablecer las preferencias?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>Ninguna carpeta elegida</translation>
    </message>
</context>
<context>
    <name>NewPictureNotifier</name>
    <message>
        <source>A new picture</source>
        <translation>Una imagen nueva</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
</context>
<context>
    <name>PicturesPreferencesView</name>
    <message>
        <source>Picture &amp;size:</source>
        <translation>&amp;Tamaño de las imágenes:</translation>
    </message>
    <message>
        <source>How large the downloaded pictures are</source>
        <translation>El tamaño de las imágenes descargadas</translation>
    </message>
    <message>
        <source>&amp;Keep pictures:</source>
        <translation>&amp;Conservar las imágenes:</translation>
    </message>
    <message>
        <source>Older pictures go to the trash</source>
        <translation>Las imágenes más antiguas van a la papelera</translation>
    </message>
    <message>
        <source>Also show it on the &amp;lock screen</source>
        <translation>Mostrarla también en la pantalla de &amp;bloqueo</translation>
    </message>
    <message>
        <source>&amp;Tell me when a new picture arrives</source>
        <translation>&amp;Avisarme cuando llegue una imagen nueva</translation>
    </message>
    <message>
        <source>Download pictures on &amp;metered connections</source>
        <translation>Descargar imágenes en conexiones de datos &amp;medidos</translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>Tamaño de las imágenes</translation>
    </message>
    <message>
        <source>Keep pictures</source>
        <translation>Conservar las imágenes</translation>
    </message>
    <message>
        <source>Sets the lock screen picture too, where the desktop keeps one of its own</source>
        <translation>También cambia la imagen de la pantalla de bloqueo, donde el escritorio tiene una propia</translation>
    </message>
    <message>
        <source>Shows a notification with the day&apos;s description when a new day&apos;s picture arrives</source>
        <translation>Muestra una notificación con la descripción del día cuando llega la imagen de un día nuevo</translation>
    </message>
    <message>
        <source>Downloads even when the connection is marked as metered</source>
        <translation>Descarga incluso cuando la conexión está marcada como de uso medido</translation>
    </message>
    <message>
        <source>&amp;Change the picture:</source>
        <translation>Cambiar la &amp;imagen:</translation>
    </message>
    <message>
        <source>Shows another stored picture, picked at random, every hour or every day</source>
        <translation>Muestra otra imagen guardada, elegida al azar, cada hora o cada día</translation>
    </message>
    <message>
        <source>Change the picture</source>
        <translation>Cambiar la imagen</translation>
    </message>
</context>
<context>
    <name>PicturesPreferencesViewController</name>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Standard (as the archive names it)</source>
        <translation>Estándar (como la indica el archivo)</translation>
    </message>
    <message>
        <source>Match my largest screen</source>
        <translation>Según mi pantalla más grande</translation>
    </message>
    <message>
        <source>Largest available</source>
        <translation>La más grande disponible</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Para siempre</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mes</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 meses</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 año</translation>
    </message>
    <message>
        <source>This desktop&apos;s lock screen shows the desktop picture</source>
        <translation>La pantalla de bloqueo de este escritorio muestra el fondo de escritorio</translation>
    </message>
    <message>
        <source>Lumivale cannot set this desktop&apos;s lock screen</source>
        <translation>Lumivale no puede establecer la pantalla de bloqueo de este escritorio</translation>
    </message>
    <message>
        <source>With each new day</source>
        <translation>Con cada día nuevo</translation>
    </message>
    <message>
        <source>Every hour, from all pictures</source>
        <translation>Cada hora, de todas las imágenes</translation>
    </message>
    <message>
        <source>Every hour, from favourites</source>
        <translation>Cada hora, de los favoritos</translation>
    </message>
    <message>
        <source>Every day, from favourites</source>
        <translation>Cada día, de los favoritos</translation>
    </message>
    <message>
        <source>Change the picture: %1</source>
        <translation>Cambiar la imagen: %1</translation>
    </message>
</context>
<context>
    <name>PopoverCommands</name>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Earlier day</source>
        <translation>Día anterior</translation>
    </message>
    <message>
        <source>Later day</source>
        <translation>Día siguiente</translation>
    </message>
    <message>
        <source>Open picture folder</source>
        <translation>Abrir la carpeta de imágenes</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferencias…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>PopoverFeedback</name>
    <message>
        <source>Fetching…</source>
        <translation>Obteniendo…</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <translation>Actualizado a las %1</translation>
    </message>
    <message>
        <source>Can&apos;t reach the picture archive — next try %1</source>
        <translation>No se puede acceder al archivo de imágenes: próximo intento a las %1</translation>
    </message>
    <message>
        <source>Automatic download is off</source>
        <translation>La descarga automática está desactivada</translation>
    </message>
    <message>
        <source>No picture yet.
Today ! fetches today&apos;s picture.</source>
        <translation>Todavía no hay imagen.
¡Hoy! obtiene la imagen de hoy.</translation>
    </message>
</context>
<context>
    <name>StatusBarPopoverView</name>
    <message>
        <source>Open the picture folder</source>
        <translation>Abrir la carpeta de imágenes</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferencias…</translation>
    </message>
    <message>
        <source>Quit Lumivale</source>
        <translation>Salir de Lumivale</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>More about this picture</source>
        <translation>Más sobre esta imagen</translation>
    </message>
    <message>
        <source>Earlier day</source>
        <translation>Día anterior</translation>
    </message>
    <message>
        <source>Today !</source>
        <translation>¡Hoy!</translation>
    </message>
    <message>
        <source>Later day</source>
        <translation>Día siguiente</translation>
    </message>
    <message>
        <source>Open picture folder</source>
        <translation>Abrir la carpeta de imágenes</translation>
    </message>
    <message>
        <source>Shows the stored pictures in the file manager</source>
        <translation>Muestra las imágenes guardadas en el gestor de archivos</translation>
    </message>
    <message>
        <source>The day shown</source>
        <translation>El día que se muestra</translation>
    </message>
    <message>
        <source>Opens the preferences window</source>
        <translation>Abre la ventana de preferencias</translation>
    </message>
    <message>
        <source>Picture of the day</source>
        <translation>Imagen del día</translation>
    </message>
    <message>
        <source>The picture of the day shown</source>
        <translation>La imagen del día que se muestra</translation>
    </message>
    <message>
        <source>Opens the picture&apos;s page in the browser</source>
        <translation>Abre la página de la imagen en el navegador</translation>
    </message>
    <message>
        <source>Shows the nearest earlier day with a stored picture (Left)</source>
        <translation>Muestra el día anterior más cercano con una imagen guardada (flecha izquierda)</translation>
    </message>
    <message>
        <source>Fetches today&apos;s picture and shows it (Home)</source>
        <translation>Descarga la imagen de hoy y la muestra (Inicio)</translation>
    </message>
    <message>
        <source>Shows the nearest later day with a stored picture (Right)</source>
        <translation>Muestra el día siguiente más cercano con una imagen guardada (flecha derecha)</translation>
    </message>
    <message>
        <source>Keep my desktop fresh every day</source>
        <translation>Renovar mi escritorio cada día</translation>
    </message>
    <message>
        <source>Download every day&apos;s picture, show it, and start at login</source>
        <translation>Descargar la imagen de cada día, mostrarla e iniciar al acceder</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Leave the daily pictures off for now</source>
        <translation>Dejar desactivadas las imágenes diarias por ahora</translation>
    </message>
</context>
<context>
    <name>StatusBarViewController</name>
    <message>
        <source>Fetching...</source>
        <translation>Obteniendo…</translation>
    </message>
    <message>
        <source>Today !</source>
        <translation>¡Hoy!</translation>
    </message>
    <message>
        <source>Lumivale Preferences</source>
        <translation>Preferencias de Lumivale</translation>
    </message>
    <message>
        <source>Picture of the day</source>
        <translation>Imagen del día</translation>
    </message>
</context>
</TS>
