<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AboutPreferencesView</name>
    <message>
        <source>A new desktop picture every day</source>
        <translation>Un nouveau fond d’écran chaque jour</translation>
    </message>
    <message>
        <source>Write an e-mail to the maker</source>
        <translation>Écrire un e-mail au développeur</translation>
    </message>
    <message>
        <source>Send &amp;E-mail</source>
        <translation>Envoyer un &amp;e-mail</translation>
    </message>
    <message>
        <source>Open the maker&apos;s website in the browser</source>
        <translation>Ouvrir le site web du développeur dans le navigateur</translation>
    </message>
    <message>
        <source>Visit &amp;Website</source>
        <translation>Visiter le site &amp;web</translation>
    </message>
</context>
<context>
    <name>AboutPreferencesViewController</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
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
        <translation>Lumivale s’est arrêté avant la fin de l’action</translation>
    </message>
    <message>
        <source>There is no action named &quot;%1&quot;</source>
        <translation>Aucune action ne s’appelle « %1 »</translation>
    </message>
    <message>
        <source>The action &quot;show&quot; takes one date (yyyy-MM-dd)</source>
        <translation>L’action « show » attend une date (yyyy-MM-dd)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date (yyyy-MM-dd)</source>
        <translation>« %1 » n’est pas une date (yyyy-MM-dd)</translation>
    </message>
    <message>
        <source>The action &quot;%1&quot; takes no parameter</source>
        <translation>L’action « %1 » n’attend aucun paramètre</translation>
    </message>
    <message>
        <source>There is no other stored day to show</source>
        <translation>Aucun autre jour enregistré à afficher</translation>
    </message>
    <message>
        <source>Can&apos;t reach the picture archive</source>
        <translation>Archive d’images injoignable</translation>
    </message>
    <message>
        <source>Today&apos;s picture is not stored</source>
        <translation>L’image du jour n’est pas enregistrée</translation>
    </message>
    <message>
        <source>The picture folder is not usable</source>
        <translation>Le dossier des images est inutilisable</translation>
    </message>
    <message>
        <source>There is no earlier stored day</source>
        <translation>Aucun jour enregistré plus ancien</translation>
    </message>
    <message>
        <source>There is no later stored day</source>
        <translation>Aucun jour enregistré plus récent</translation>
    </message>
    <message>
        <source>%1 is not stored</source>
        <translation>%1 n’est pas enregistré</translation>
    </message>
    <message>
        <source>No day is shown</source>
        <translation>Aucun jour n’est affiché</translation>
    </message>
    <message>
        <source>Favourites and hidden days are not available</source>
        <translation>Les favoris et les jours masqués ne sont pas disponibles</translation>
    </message>
    <message>
        <source>The gallery is not available</source>
        <translation>La galerie n’est pas disponible</translation>
    </message>
</context>
<context>
    <name>CommandClient</name>
    <message>
        <source>no session bus: %1</source>
        <translation>pas de bus de session : %1</translation>
    </message>
    <message>
        <source>could not start Lumivale: %1</source>
        <translation>impossible de démarrer Lumivale : %1</translation>
    </message>
    <message>
        <source>Lumivale did not answer</source>
        <translation>Lumivale n’a pas répondu</translation>
    </message>
    <message>
        <source>Lumivale is not running</source>
        <translation>Lumivale n’est pas lancé</translation>
    </message>
    <message>
        <source>it ended at once (is a display there?)</source>
        <translation>il s’est arrêté aussitôt (y a-t-il un affichage ?)</translation>
    </message>
    <message>
        <source>it did not appear on the session bus</source>
        <translation>il n’est pas apparu sur le bus de session</translation>
    </message>
    <message>
        <source>cannot watch for interruptions: %1</source>
        <translation>impossible de surveiller les interruptions : %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show today&apos;s picture, fetched first.</source>
        <translation>Afficher l’image du jour, récupérée d’abord.</translation>
    </message>
    <message>
        <source>Show the nearest earlier stored day.</source>
        <translation>Afficher le jour enregistré précédent le plus proche.</translation>
    </message>
    <message>
        <source>Show the nearest later stored day.</source>
        <translation>Afficher le jour enregistré suivant le plus proche.</translation>
    </message>
    <message>
        <source>Show the stored day of that date.</source>
        <translation>Afficher le jour enregistré à cette date.</translation>
    </message>
    <message>
        <source>Fetch the recent days now, also with automatic download off.</source>
        <translation>Récupérer les derniers jours maintenant, même si le téléchargement automatique est désactivé.</translation>
    </message>
    <message>
        <source>Show a stored day picked at random, never a hidden one.</source>
        <translation>Afficher un jour enregistré choisi au hasard, jamais un jour masqué.</translation>
    </message>
    <message>
        <source>Mark the day shown as a favourite, or unmark it.</source>
        <translation>Marquer le jour affiché comme favori, ou retirer la marque.</translation>
    </message>
    <message>
        <source>Hide the day shown, or show it again.</source>
        <translation>Masquer le jour affiché, ou l’afficher de nouveau.</translation>
    </message>
    <message>
        <source>Open the popover.</source>
        <translation>Ouvrir la fenêtre contextuelle.</translation>
    </message>
    <message>
        <source>Open the All pictures window.</source>
        <translation>Ouvrir la fenêtre « Toutes les images ».</translation>
    </message>
    <message>
        <source>Open the preferences window.</source>
        <translation>Ouvrir la fenêtre des préférences.</translation>
    </message>
    <message>
        <source>Quit Lumivale.</source>
        <translation>Quitter Lumivale.</translation>
    </message>
    <message>
        <source>Print the day shown and what the daily cycle does.</source>
        <translation>Afficher le jour affiché et ce que fait le cycle quotidien.</translation>
    </message>
    <message>
        <source>With --status: print it as one JSON object.</source>
        <translation>Avec --status : l’afficher en un seul objet JSON.</translation>
    </message>
    <message>
        <source>Print the status as a JSON line now and at every change, until interrupted.</source>
        <translation>Afficher l’état en une ligne JSON maintenant et à chaque changement, jusqu’à interruption.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Afficher cette aide.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Afficher la version.</translation>
    </message>
    <message>
        <source>Keeps the desktop picture in step with the picture of the day. Without options, starts the tray application. With one, asks the running application to do it, starting it first where none runs.</source>
        <translation>Garde le fond d’écran à jour avec l’image du jour. Sans option, démarre l’application de la zone de notification. Avec une option, demande à l’application lancée de l’exécuter, en la démarrant d’abord si aucune ne tourne.</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 failed, 2 wrong options, 3 not possible now, 4 not running (--status).</source>
        <translation>Code de sortie : 0 fait, 1 échec, 2 options erronées, 3 impossible pour l’instant, 4 non lancé (--status).</translation>
    </message>
    <message>
        <source>unknown option %1 (see --help)</source>
        <translation>option inconnue %1 (voir --help)</translation>
    </message>
    <message>
        <source>unexpected argument %1 (see --help)</source>
        <translation>argument inattendu %1 (voir --help)</translation>
    </message>
    <message>
        <source>one command at a time: %1</source>
        <translation>une seule commande à la fois : %1</translation>
    </message>
    <message>
        <source>--json goes with --status</source>
        <translation>--json va avec --status</translation>
    </message>
    <message>
        <source>no command given (see --help)</source>
        <translation>aucune commande indiquée (voir --help)</translation>
    </message>
    <message>
        <source>--show: %1 is not a date (yyyy-MM-dd)</source>
        <translation>--show : %1 n’est pas une date (yyyy-MM-dd)</translation>
    </message>
</context>
<context>
    <name>DayStatusText</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>GalleryDelegate</name>
    <message>
        <source>Shown</source>
        <translation>Affiché</translation>
    </message>
</context>
<context>
    <name>GalleryModel</name>
    <message>
        <source>shown</source>
        <translation>affiché</translation>
    </message>
    <message>
        <source>favourite</source>
        <translation>favori</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>masqué</translation>
    </message>
    <message>
        <source>Enter shows this day; F marks it as a favourite, H hides it; Ctrl+O opens it in the image viewer, Ctrl+L its page</source>
        <translation>Entrée affiche ce jour ; F le marque comme favori, H le masque ; Ctrl+O l&apos;ouvre dans la visionneuse d&apos;images, Ctrl+L sa page</translation>
    </message>
</context>
<context>
    <name>GalleryWindow</name>
    <message>
        <source>Every stored day</source>
        <translation>Tous les jours enregistrés</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Tous</translation>
    </message>
    <message>
        <source>Only your favourite days</source>
        <translation>Seulement vos jours favoris</translation>
    </message>
    <message>
        <source>Fa&amp;vourites</source>
        <translation>&amp;Favoris</translation>
    </message>
    <message>
        <source>Only the days you hid</source>
        <translation>Seulement les jours que vous avez masqués</translation>
    </message>
    <message>
        <source>Hi&amp;dden</source>
        <translation>&amp;Masqués</translation>
    </message>
    <message>
        <source>Stored days</source>
        <translation>Jours enregistrés</translation>
    </message>
    <message>
        <source>Every stored day, newest first</source>
        <translation>Tous les jours enregistrés, du plus récent au plus ancien</translation>
    </message>
</context>
<context>
    <name>GalleryWindowController</name>
    <message>
        <source>Lumivale — All Pictures</source>
        <translation>Lumivale — Toutes les images</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Makes this day the desktop picture and the day the popover shows</source>
        <translation>Fait de ce jour le fond d’écran et le jour affiché</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Marks this day as a favourite, or unmarks it</source>
        <translation>Marque ce jour comme favori, ou retire la marque</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Hides this day from the day steps and the automatic change, or shows it again</source>
        <translation>Masque ce jour lors du passage d’un jour à l’autre et du changement automatique, ou l’affiche à nouveau</translation>
    </message>
    <message>
        <source>Open in image viewer</source>
        <translation>Ouvrir dans la visionneuse d’images</translation>
    </message>
    <message>
        <source>Opens the picture in the desktop&apos;s image viewer</source>
        <translation>Ouvre l’image dans la visionneuse d’images du bureau</translation>
    </message>
    <message>
        <source>Open its page</source>
        <translation>Ouvrir sa page</translation>
    </message>
    <message>
        <source>Opens the page about this picture in the browser</source>
        <translation>Ouvre la page de cette image dans le navigateur</translation>
    </message>
    <message>
        <source>No pictures are stored yet. They arrive with the daily downloads.</source>
        <translation>Aucune image n’est encore enregistrée. Elles arrivent avec les téléchargements quotidiens.</translation>
    </message>
    <message>
        <source>No favourites yet. Choose Favourite on a day to find it here.</source>
        <translation>Pas encore de favoris. Choisissez « Favori » sur un jour pour le retrouver ici.</translation>
    </message>
    <message>
        <source>No hidden days.</source>
        <translation>Aucun jour masqué.</translation>
    </message>
</context>
<context>
    <name>GeneralPreferencesView</name>
    <message>
        <source>&amp;Launch Lumivale at login</source>
        <translation>&amp;Lancer Lumivale à l’ouverture de session</translation>
    </message>
    <message>
        <source>Show Lumivale in the &amp;task bar and window switcher</source>
        <translation>Afficher Lumivale dans la barre des &amp;tâches et le sélecteur de fenêtres</translation>
    </message>
    <message>
        <source>&amp;Download new pictures automatically</source>
        <translation>Télécharger automatiquement les &amp;nouvelles images</translation>
    </message>
    <message>
        <source>Change the desktop &amp;picture automatically</source>
        <translation>Changer automatiquement le &amp;fond d’écran</translation>
    </message>
    <message>
        <source>&amp;Region:</source>
        <translation>&amp;Région&#xa0;:</translation>
    </message>
    <message>
        <source>The region whose daily pictures are downloaded</source>
        <translation>La région dont les images du jour sont téléchargées</translation>
    </message>
    <message>
        <source>Choose a region</source>
        <translation>Choisir une région</translation>
    </message>
    <message>
        <source>Storage &amp;folder:</source>
        <translation>&amp;Dossier de stockage&#xa0;:</translation>
    </message>
    <message>
        <source>Open the folder in the file manager</source>
        <translation>Ouvrir le dossier dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Choose another folder for the pictures</source>
        <translation>Choisir un autre dossier pour les images</translation>
    </message>
    <message>
        <source>C&amp;hange…</source>
        <translation>&amp;Modifier…</translation>
    </message>
    <message>
        <source>Forget every choice made here</source>
        <translation>Oublier tous les choix faits ici</translation>
    </message>
    <message>
        <source>R&amp;eset Preferences…</source>
        <translation>Ré&amp;initialiser les préférences…</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>Starts Lumivale when you log in</source>
        <translation>Démarre Lumivale à l’ouverture de session</translation>
    </message>
    <message>
        <source>Lists Lumivale&apos;s windows in the task bar and the window switcher</source>
        <translation>Affiche les fenêtres de Lumivale dans la barre des tâches et le sélecteur de fenêtres</translation>
    </message>
    <message>
        <source>Fetches the recent days&apos; pictures every hour</source>
        <translation>Récupère les images des derniers jours toutes les heures</translation>
    </message>
    <message>
        <source>Shows today&apos;s picture on the desktop after each download</source>
        <translation>Affiche l’image du jour sur le bureau après chaque téléchargement</translation>
    </message>
</context>
<context>
    <name>GeneralPreferencesViewController</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Reset Warning</source>
        <translation>Attention&#xa0;: réinitialisation</translation>
    </message>
    <message>
        <source>Are you sure to reset you would like to reset the preferences?</source>
        <translation>Voulez-vous vraiment réinitialiser les préférences&#xa0;?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>Aucun dossier choisi</translation>
    </message>
</context>
<context>
    <name>MainInterface</name>
    <message>
        <source>Favourites and hidden days could not be read; the file was kept as %1</source>
        <translation>Impossible de lire les favoris et les jours masqués ; le fichier a été conservé sous %1</translation>
    </message>
    <message>
        <source>Favourites and hidden days could not be saved</source>
        <translation>Impossible d&apos;enregistrer les favoris et les jours masqués</translation>
    </message>
</context>
<context>
    <name>NewPictureNotifier</name>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>New picture for %1</source>
        <translation>Nouvelle image du %1</translation>
    </message>
</context>
<context>
    <name>PicturesPreferencesView</name>
    <message>
        <source>Picture &amp;size:</source>
        <translation>&amp;Taille des images :</translation>
    </message>
    <message>
        <source>How large the downloaded pictures are</source>
        <translation>La taille des images téléchargées</translation>
    </message>
    <message>
        <source>&amp;Keep pictures:</source>
        <translation>&amp;Conserver les images :</translation>
    </message>
    <message>
        <source>Older pictures go to the trash</source>
        <translation>Les images plus anciennes vont à la corbeille</translation>
    </message>
    <message>
        <source>Also show it on the &amp;lock screen</source>
        <translation>L’afficher aussi sur l’écran de &amp;verrouillage</translation>
    </message>
    <message>
        <source>&amp;Tell me when a new picture arrives</source>
        <translation>&amp;Me prévenir à l’arrivée d’une nouvelle image</translation>
    </message>
    <message>
        <source>Download pictures on &amp;metered connections</source>
        <translation>Télécharger les images sur les connexions &amp;limitées</translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>Taille des images</translation>
    </message>
    <message>
        <source>Keep pictures</source>
        <translation>Conserver les images</translation>
    </message>
    <message>
        <source>Sets the lock screen picture too, where the desktop keeps one of its own</source>
        <translation>Définit aussi l’image de l’écran de verrouillage, là où le bureau en a une à part</translation>
    </message>
    <message>
        <source>Shows a notification with the day&apos;s description when a new day&apos;s picture arrives</source>
        <translation>Affiche une notification avec la description du jour quand l’image d’un nouveau jour arrive</translation>
    </message>
    <message>
        <source>Downloads even when the connection is marked as metered</source>
        <translation>Télécharge même quand la connexion est indiquée comme limitée</translation>
    </message>
    <message>
        <source>&amp;Change the picture:</source>
        <translation>Changer l’&amp;image :</translation>
    </message>
    <message>
        <source>Shows another stored picture, picked at random, every hour or every day</source>
        <translation>Affiche une autre image enregistrée, choisie au hasard, toutes les heures ou chaque jour</translation>
    </message>
    <message>
        <source>Change the picture</source>
        <translation>Changer l’image</translation>
    </message>
</context>
<context>
    <name>PicturesPreferencesViewController</name>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Standard (as the archive names it)</source>
        <translation>Standard (telle que l’archive l’indique)</translation>
    </message>
    <message>
        <source>Match my largest screen</source>
        <translation>Adaptée à mon plus grand écran</translation>
    </message>
    <message>
        <source>Largest available</source>
        <translation>La plus grande disponible</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Pour toujours</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mois</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 mois</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 an</translation>
    </message>
    <message>
        <source>This desktop&apos;s lock screen shows the desktop picture</source>
        <translation>L’écran de verrouillage de ce bureau affiche le fond d’écran</translation>
    </message>
    <message>
        <source>Lumivale cannot set this desktop&apos;s lock screen</source>
        <translation>Lumivale ne peut pas définir l’écran de verrouillage de ce bureau</translation>
    </message>
    <message>
        <source>With each new day</source>
        <translation>À chaque nouveau jour</translation>
    </message>
    <message>
        <source>Every hour, from all pictures</source>
        <translation>Toutes les heures, parmi toutes les images</translation>
    </message>
    <message>
        <source>Every hour, from favourites</source>
        <translation>Toutes les heures, parmi les favoris</translation>
    </message>
    <message>
        <source>Every day, from favourites</source>
        <translation>Chaque jour, parmi les favoris</translation>
    </message>
    <message>
        <source>Change the picture: %1</source>
        <translation>Changer l’image : %1</translation>
    </message>
</context>
<context>
    <name>PopoverCommands</name>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Earlier day</source>
        <translation>Jour précédent</translation>
    </message>
    <message>
        <source>Later day</source>
        <translation>Jour suivant</translation>
    </message>
    <message>
        <source>Open picture folder</source>
        <translation>Ouvrir le dossier des images</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Préférences…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Hide this day</source>
        <translation>Masquer ce jour</translation>
    </message>
    <message>
        <source>All pictures…</source>
        <translation>Toutes les images…</translation>
    </message>
</context>
<context>
    <name>PopoverFeedback</name>
    <message>
        <source>Fetching…</source>
        <translation>Récupération…</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <translation>Mis à jour à %1</translation>
    </message>
    <message>
        <source>Can&apos;t reach the picture archive</source>
        <translation>Archive d’images injoignable</translation>
    </message>
    <message>
        <source>Can&apos;t reach the picture archive — next try %1</source>
        <translation>Archive d’images injoignable — prochain essai à %1</translation>
    </message>
    <message>
        <source>Automatic download is off</source>
        <translation>Le téléchargement automatique est désactivé</translation>
    </message>
    <message>
        <source>No picture yet.
Today ! fetches today&apos;s picture.</source>
        <translation>Pas encore d’image.
Aujourd’hui&#xa0;! récupère l’image du jour.</translation>
    </message>
</context>
<context>
    <name>StatusBarPopoverView</name>
    <message>
        <source>Open the picture folder</source>
        <translation>Ouvrir le dossier des images</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Préférences…</translation>
    </message>
    <message>
        <source>Quit Lumivale</source>
        <translation>Quitter Lumivale</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>More about this picture</source>
        <translation>En savoir plus sur cette image</translation>
    </message>
    <message>
        <source>Earlier day</source>
        <translation>Jour précédent</translation>
    </message>
    <message>
        <source>Today !</source>
        <translation>Aujourd’hui&#xa0;!</translation>
    </message>
    <message>
        <source>Later day</source>
        <translation>Jour suivant</translation>
    </message>
    <message>
        <source>Open picture folder</source>
        <translation>Ouvrir le dossier des images</translation>
    </message>
    <message>
        <source>Shows the stored pictures in the file manager</source>
        <translation>Affiche les images enregistrées dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>The day shown</source>
        <translation>Le jour affiché</translation>
    </message>
    <message>
        <source>Opens the preferences window</source>
        <translation>Ouvre la fenêtre des préférences</translation>
    </message>
    <message>
        <source>Picture of the day</source>
        <translation>Image du jour</translation>
    </message>
    <message>
        <source>The picture of the day shown</source>
        <translation>L’image du jour affiché</translation>
    </message>
    <message>
        <source>Opens the picture&apos;s page in the browser</source>
        <translation>Ouvre la page de l’image dans le navigateur</translation>
    </message>
    <message>
        <source>Shows the nearest earlier day with a stored picture (Left)</source>
        <translation>Affiche le jour précédent le plus proche ayant une image enregistrée (flèche gauche)</translation>
    </message>
    <message>
        <source>Fetches today&apos;s picture and shows it (Home)</source>
        <translation>Récupère l’image du jour et l’affiche (Début)</translation>
    </message>
    <message>
        <source>Shows the nearest later day with a stored picture (Right)</source>
        <translation>Affiche le jour suivant le plus proche ayant une image enregistrée (flèche droite)</translation>
    </message>
    <message>
        <source>Keep my desktop fresh every day</source>
        <translation>Renouveler mon fond d’écran chaque jour</translation>
    </message>
    <message>
        <source>Download every day&apos;s picture, show it, and start at login</source>
        <translation>Télécharger l’image de chaque jour, l’afficher et démarrer à la connexion</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Leave the daily pictures off for now</source>
        <translation>Laisser les images du jour désactivées pour l’instant</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Marks the day shown as a favourite, which is never moved to the trash</source>
        <translation>Marque le jour affiché comme favori ; il n&apos;est jamais mis à la corbeille</translation>
    </message>
    <message>
        <source>Hide this day</source>
        <translation>Masquer ce jour</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Hides the day shown: the steps and the daily change pass over it</source>
        <translation>Masque le jour affiché : la navigation et le changement quotidien le sautent</translation>
    </message>
    <message>
        <source>The title of the day&apos;s picture</source>
        <translation>Le titre de l&apos;image du jour</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Toutes les images</translation>
    </message>
    <message>
        <source>Opens every stored day as a gallery of pictures</source>
        <translation>Ouvre tous les jours enregistrés dans une galerie d&apos;images</translation>
    </message>
</context>
<context>
    <name>StatusBarViewController</name>
    <message>
        <source>Fetching...</source>
        <translation>Récupération…</translation>
    </message>
    <message>
        <source>Today !</source>
        <translation>Aujourd’hui&#xa0;!</translation>
    </message>
    <message>
        <source>Lumivale Preferences</source>
        <translation>Préférences de Lumivale</translation>
    </message>
    <message>
        <source>Picture of the day</source>
        <translation>Image du jour</translation>
    </message>
</context>
</TS>
