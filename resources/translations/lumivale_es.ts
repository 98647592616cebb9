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
    <name>ApplicationActions</name>
    <message>
        <source>Lumivale quit before the action ended</source>
        <translation>Lumivale se cerró antes de que terminara la acción</translation>
    </message>
    <message>
        <source>There is no action named &quot;%1&quot;</source>
        <translation>No hay ninguna acción llamada «%1»</translation>
    </message>
    <message>
        <source>The action &quot;show&quot; takes one date (yyyy-MM-dd)</source>
        <translation>La acción «show» necesita una fecha (yyyy-MM-dd)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date (yyyy-MM-dd)</source>
        <translation>«%1» no es una fecha (yyyy-MM-dd)</translation>
    </message>
    <message>
        <source>The action &quot;%1&quot; takes no parameter</source>
        <translation>La acción «%1» no admite parámetros</translation>
    </message>
    <message>
        <source>There is no other stored day to show</source>
        <translation>No hay otro día guardado que mostrar</translation>
    </message>
    <message>
        <source>Can&apos;t reach the picture archive</source>
        <translation>No se puede acceder al archivo de imágenes</translation>
    </message>
    <message>
        <source>Today&apos;s picture is not stored</source>
        <translation>La imagen de hoy no está guardada</translation>
    </message>
    <message>
        <source>The picture folder is not usable</source>
        <translation>La carpeta de imágenes no se puede usar</translation>
    </message>
    <message>
        <source>There is no earlier stored day</source>
        <translation>No hay ningún día guardado anterior</translation>
    </message>
    <message>
        <source>There is no later stored day</source>
        <translation>No hay ningún día guardado posterior</translation>
    </message>
    <message>
        <source>%1 is not stored</source>
        <translation>%1 no está guardado</translation>
    </message>
    <message>
        <source>No day is shown</source>
        <translation>No se muestra ningún día</translation>
    </message>
    <message>
        <source>Favourites and hidden days are not available</source>
        <translation>Los favoritos y los días ocultos no están disponibles</translation>
    </message>
    <message>
        <source>The gallery is not available</source>
        <translation>La galería no está disponible</translation>
    </message>
</context>
<context>
    <name>CommandClient</name>
    <message>
        <source>no session bus: %1</source>
        <translation>no hay bus de sesión: %1</translation>
    </message>
    <message>
        <source>could not start Lumivale: %1</source>
        <translation>no se pudo iniciar Lumivale: %1</translation>
    </message>
    <message>
        <source>Lumivale did not answer</source>
        <translation>Lumivale no respondió</translation>
    </message>
    <message>
        <source>Lumivale is not running</source>
        <translation>Lumivale no se está ejecutando</translation>
    </message>
    <message>
        <source>it ended at once (is a display there?)</source>
        <translation>terminó de inmediato (¿hay una pantalla?)</translation>
    </message>
    <message>
        <source>it did not appear on the session bus</source>
        <translation>no apareció en el bus de sesión</translation>
    </message>
    <message>
        <source>cannot watch for interruptions: %1</source>
        <translation>no se pueden vigilar las interrupciones: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show today&apos;s picture, fetched first.</source>
        <translation>Mostrar la imagen de hoy, obtenida primero.</translation>
    </message>
    <message>
        <source>Show the nearest earlier stored day.</source>
        <translation>Mostrar el día guardado anterior más cercano.</translation>
    </message>
    <message>
        <source>Show the nearest later stored day.</source>
        <translation>Mostrar el día guardado posterior más cercano.</translation>
    </message>
    <message>
        <source>Show the stored day of that date.</source>
        <translation>Mostrar el día guardado de esa fecha.</translation>
    </message>
    <message>
        <source>Fetch the recent days now, also with automatic download off.</source>
        <translation>Obtener ahora los últimos días, también con la descarga automática desactivada.</translation>
    </message>
    <message>
        <source>Show a stored day picked at random, never a hidden one.</source>
        <translation>Mostrar un día guardado elegido al azar, nunca uno oculto.</translation>
    </message>
    <message>
        <source>Mark the day shown as a favourite, or unmark it.</source>
        <translation>Marcar el día mostrado como favorito, o quitar la marca.</translation>
    </message>
    <message>
        <source>Hide the day shown, or show it again.</source>
        <translation>Ocultar el día mostrado, o volver a mostrarlo.</translation>
    </message>
    <message>
        <source>Open the popover.</source>
        <translation>Abrir la ventana emergente.</translation>
    </message>
    <message>
        <source>Open the All pictures window.</source>
        <translation>Abrir la ventana «Todas las imágenes».</translation>
    </message>
    <message>
        <source>Open the preferences window.</source>
        <translation>Abrir la ventana de preferencias.</translation>
    </message>
    <message>
        <source>Quit Lumivale.</source>
        <translation>Salir de Lumivale.</translation>
    </message>
    <message>
        <source>Print the day shown and what the daily cycle does.</source>
        <translation>Imprimir el día mostrado y lo que hace el ciclo diario.</translation>
    </message>
    <message>
        <source>With --status: print it as one JSON object.</source>
        <translation>Con --status: imprimirlo como un objeto JSON.</translation>
    </message>
    <message>
        <source>Print the status as a JSON line now and at every change, until interrupted.</source>
        <translation>Imprimir el estado como una línea JSON ahora y en cada cambio, hasta que se interrumpa.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostrar esta ayuda.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Mostrar la versión.</translation>
    </message>
    <message>
        <source>Keeps the desktop picture in step with the picture of the day. Without options, starts the tray application. With one, asks the running application to do it, starting it first where none runs.</source>
        <translation>Mantiene el fondo de escritorio al día con la imagen del día. Sin opciones, inicia la aplicación de la bandeja. Con una, pide a la aplicación en marcha que la ejecute, y la inicia primero si no hay ninguna.</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 failed, 2 wrong options, 3 not possible now, 4 not running (--status).</source>
        <translation>Código de salida: 0 hecho, 1 error, 2 opciones incorrectas, 3 no es posible ahora, 4 no se está ejecutando (--status).</translation>
    </message>
    <message>
        <source>unknown option %1 (see --help)</source>
        <translation>opción desconocida %1 (véase --help)</translation>
    </message>
    <message>
        <source>unexpected argument %1 (see --help)</source>
        <translation>argumento inesperado %1 (véase --help)</translation>
    </message>
    <message>
        <source>one command at a time: %1</source>
        <translation>un solo comando a la vez: %1</translation>
    </message>
    <message>
        <source>--json goes with --status</source>
        <translation>--json va con --status</translation>
    </message>
    <message>
        <source>no command given (see --help)</source>
        <translation>no se indicó ningún comando (véase --help)</translation>
    </message>
    <message>
        <source>--show: %1 is not a date (yyyy-MM-dd)</source>
        <translation>--show: %1 no es una fecha (yyyy-MM-dd)</translation>
    </message>
</context>
<context>
    <name>DayStatusText</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>GalleryDelegate</name>
    <message>
        <source>Shown</source>
        <translation>Mostrado</translation>
    </message>
</context>
<context>
    <name>GalleryModel</name>
    <message>
        <source>shown</source>
        <translation>mostrado</translation>
    </message>
    <message>
        <source>favourite</source>
        <translation>favorito</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>oculto</translation>
    </message>
    <message>
        <source>Enter shows this day; F marks it as a favourite, H hides it; Ctrl+O opens it in the image viewer, Ctrl+L its page</source>
        <translation>Intro muestra este día; F lo marca como favorito, H lo oculta; Ctrl+O lo abre en el visor de imágenes, Ctrl+L su página</translation>
    </message>
</context>
<context>
    <name>GalleryWindow</name>
    <message>
        <source>Every stored day</source>
        <translation>Todos los días guardados</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Todos</translation>
    </message>
    <message>
        <source>Only your favourite days</source>
        <translation>Solo tus días favoritos</translation>
    </message>
    <message>
        <source>Fa&amp;vourites</source>
        <translation>&amp;Favoritos</translation>
    </message>
    <message>
        <source>Only the days you hid</source>
        <translation>Solo los días que ocultaste</translation>
    </message>
    <message>
        <source>Hi&amp;dden</source>
        <translation>&amp;Ocultos</translation>
    </message>
    <message>
        <source>Stored days</source>
        <translation>Días guardados</translation>
    </message>
    <message>
        <source>Every stored day, newest first</source>
        <translation>Todos los días guardados, del más reciente al más antiguo</translation>
    </message>
</context>
<context>
    <name>GalleryWindowController</name>
    <message>
        <source>Lumivale — All Pictures</source>
        <translation>Lumivale — Todas las imágenes</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Makes this day the desktop picture and the day the popover shows</source>
        <translation>Convierte este día en el fondo de escritorio y en el día mostrado</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>Marks this day as a favourite, or unmarks it</source>
        <translation>Marca este día como favorito, o quita la marca</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Hides this day from the day steps and the automatic change, or shows it again</source>
        <translation>Oculta este día al pasar de un día a otro y en el cambio automático, o lo vuelve a mostrar</translation>
    </message>
    <message>
        <source>Open in image viewer</source>
        <translation>Abrir en el visor de imágenes</translation>
    </message>
    <message>
        <source>Opens the picture in the desktop&apos;s image viewer</source>
        <translation>Abre la imagen en el visor de imágenes del escritorio</translation>
    </message>
    <message>
        <source>Open its page</source>
        <translation>Abrir su página</translation>
    </message>
    <message>
        <source>Opens the page about this picture in the browser</source>
        <translation>Abre la página de esta imagen en el navegador</translation>
    </message>
    <message>
        <source>No pictures are stored yet. They arrive with the daily downloads.</source>
        <translation>Todavía no hay imágenes guardadas. Llegan con las descargas diarias.</translation>
    </message>
    <message>
        <source>No favourites yet. Choose Favourite on a day to find it here.</source>
        <translation>Todavía no hay favoritos. Elige «Favorito» en un día para encontrarlo aquí.</translation>
    </message>
    <message>
        <source>No hidden days.</source>
        <translation>No hay días ocultos.</translation>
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
    <name>MainInterface</name>
    <message>
        <source>Favourites and hidden days could not be read; the file was kept as %1</source>
        <translation>No se pudieron leer los favoritos ni los días ocultos; el archivo se guardó como %1</translation>
    </message>
    <message>
        <source>Favourites and hidden days could not be saved</source>
        <translation>No se pudieron guardar los favoritos ni los días ocultos</translation>
    </message>
</context>
<context>
    <name>NewPictureNotifier</name>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>New picture for %1</source>
        <translation>Imagen nueva del %1</translation>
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
    <message>
        <source>Favourite</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>Hide this day</source>
        <translation>Ocultar este día</translation>
    </message>
    <message>
        <source>All pictures…</source>
        <translation>Todas las imágenes…</translation>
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
        <source>Can&apos;t reach the picture archive</source>
        <translation>No se puede acceder al archivo de imágenes</translation>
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
    <message>
        <source>Favourite</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>Marks the day shown as a favourite, which is never moved to the trash</source>
        <translation>Marca el día mostrado como favorito, que nunca se envía a la papelera</translation>
    </message>
    <message>
        <source>Hide this day</source>
        <translation>Ocultar este día</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Hides the day shown: the steps and the daily change pass over it</source>
        <translation>Oculta el día mostrado: la navegación y el cambio diario lo saltan</translation>
    </message>
    <message>
        <source>The title of the day&apos;s picture</source>
        <translation>El título de la imagen del día</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Todas las imágenes</translation>
    </message>
    <message>
        <source>Opens every stored day as a gallery of pictures</source>
        <translation>Abre todos los días guardados como una galería de imágenes</translation>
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
