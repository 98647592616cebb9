<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AboutPreferencesView</name>
    <message>
        <source>A new desktop picture every day</source>
        <translation>Um novo papel de parede todos os dias</translation>
    </message>
    <message>
        <source>Write an e-mail to the maker</source>
        <translation>Escrever um e-mail para o criador</translation>
    </message>
    <message>
        <source>Send &amp;E-mail</source>
        <translation>Enviar &amp;e-mail</translation>
    </message>
    <message>
        <source>Open the maker&apos;s website in the browser</source>
        <translation>Abrir o site do criador no navegador</translation>
    </message>
    <message>
        <source>Visit &amp;Website</source>
        <translation>Visitar o &amp;site</translation>
    </message>
</context>
<context>
    <name>AboutPreferencesViewController</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
</context>
<context>
    <name>ApplicationActions</name>
    <message>
        <source>Lumivale quit before the action ended</source>
        <translation>O Lumivale foi encerrado antes de a ação terminar</translation>
    </message>
    <message>
        <source>There is no action named &quot;%1&quot;</source>
        <translation>Não há nenhuma ação chamada “%1”</translation>
    </message>
    <message>
        <source>The action &quot;show&quot; takes one date (yyyy-MM-dd)</source>
        <translation>A ação “show” recebe uma data (yyyy-MM-dd)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date (yyyy-MM-dd)</source>
        <translation>“%1” não é uma data (yyyy-MM-dd)</translation>
    </message>
    <message>
        <source>The action &quot;%1&quot; takes no parameter</source>
        <translation>A ação “%1” não recebe parâmetros</translation>
    </message>
    <message>
        <source>There is no other stored day to show</source>
        <translation>Não há outro dia salvo para mostrar</translation>
    </message>
    <message>
        <source>Can&apos;t reach the picture archive</source>
        <translation>Não foi possível acessar o arquivo de imagens</translation>
    </message>
    <message>
        <source>Today&apos;s picture is not stored</source>
        <translation>A imagem de hoje não está salva</translation>
    </message>
    <message>
        <source>The picture folder is not usable</source>
        <translation>A pasta de imagens não pode ser usada</translation>
    </message>
    <message>
        <source>There is no earlier stored day</source>
        <translation>Não há dia salvo anterior</translation>
    </message>
    <message>
        <source>There is no later stored day</source>
        <translation>Não há dia salvo posterior</translation>
    </message>
    <message>
        <source>%1 is not stored</source>
        <translation>%1 não está salvo</translation>
    </message>
    <message>
        <source>No day is shown</source>
        <translation>Nenhum dia está sendo mostrado</translation>
    </message>
    <message>
        <source>Favourites and hidden days are not available</source>
        <translation>Favoritos e dias ocultos não estão disponíveis</translation>
    </message>
    <message>
        <source>The gallery is not available</source>
        <translation>A galeria não está disponível</translation>
    </message>
</context>
<context>
    <name>CommandClient</name>
    <message>
        <source>no session bus: %1</source>
        <translation>sem barramento de sessão: %1</translation>
    </message>
    <message>
        <source>could not start Lumivale: %1</source>
        <translation>não foi possível iniciar o Lumivale: %1</translation>
    </message>
    <message>
        <source>Lumivale did not answer</source>
        <translation>O Lumivale não respondeu</translation>
    </message>
    <message>
        <source>Lumivale is not running</source>
        <translation>O Lumivale não está em execução</translation>
    </message>
    <message>
        <source>it ended at once (is a display there?)</source>
        <translation>ele terminou na hora (há uma tela?)</translation>
    </message>
    <message>
        <source>it did not appear on the session bus</source>
        <translation>ele não apareceu no barramento de sessão</translation>
    </message>
    <message>
        <source>cannot watch for interruptions: %1</source>
        <translation>não é possível observar interrupções: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show today&apos;s picture, fetched first.</source>
        <translation>Mostrar a imagem de hoje, buscada antes.</translation>
    </message>
    <message>
        <source>Show the nearest earlier stored day.</source>
        <translation>Mostrar o dia salvo anterior mais próximo.</translation>
    </message>
    <message>
        <source>Show the nearest later stored day.</source>
        <translation>Mostrar o dia salvo posterior mais próximo.</translation>
    </message>
    <message>
        <source>Show the stored day of that date.</source>
        <translation>Mostrar o dia salvo dessa data.</translation>
    </message>
    <message>
        <source>Fetch the recent days now, also with automatic download off.</source>
        <translation>Buscar os últimos dias agora, mesmo com o download automático desativado.</translation>
    </message>
    <message>
        <source>Show a stored day picked at random, never a hidden one.</source>
        <translation>Mostrar um dia salvo escolhido ao acaso, nunca um oculto.</translation>
    </message>
    <message>
        <source>Mark the day shown as a favourite, or unmark it.</source>
        <translation>Marcar o dia mostrado como favorito, ou desmarcá-lo.</translation>
    </message>
    <message>
        <source>Hide the day shown, or show it again.</source>
        <translation>Ocultar o dia mostrado, ou mostrá-lo de novo.</translation>
    </message>
    <message>
        <source>Open the popover.</source>
        <translation>Abrir a janela suspensa.</translation>
    </message>
    <message>
        <source>Open the All pictures window.</source>
        <translation>Abrir a janela “Todas as imagens”.</translation>
    </message>
    <message>
        <source>Open the preferences window.</source>
        <translation>Abrir a janela de preferências.</translation>
    </message>
    <message>
        <source>Quit Lumivale.</source>
        <translation>Sair do Lumivale.</translation>
    </message>
    <message>
        <source>Print the day shown and what the daily cycle does.</source>
        <translation>Imprimir o dia mostrado e o que o ciclo diário está fazendo.</translation>
    </message>
    <message>
        <source>With --status: print it as one JSON object.</source>
        <translation>Com --status: imprimir como um objeto JSON.</translation>
    </message>
    <message>
        <source>Print the status as a JSON line now and at every change, until interrupted.</source>
        <translation>Imprimir o estado como uma linha JSON agora e a cada mudança, até ser interrompido.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostrar esta ajuda.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Mostrar a versão.</translation>
    </message>
    <message>
        <source>Keeps the desktop picture in step with the picture of the day. Without options, starts the tray application. With one, asks the running application to do it, starting it first where none runs.</source>
        <translation>Mantém o papel de parede em dia com a imagem do dia. Sem opções, inicia o aplicativo da bandeja. Com uma, pede ao aplicativo em execução que a faça, iniciando-o antes se nenhum estiver em execução.</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 failed, 2 wrong options, 3 not possible now, 4 not running (--status).</source>
        <translation>Código de saída: 0 feito, 1 falhou, 2 opções erradas, 3 não é possível agora, 4 não está em execução (--status).</translation>
    </message>
    <message>
        <source>unknown option %1 (see --help)</source>
        <translation>opção desconhecida %1 (veja --help)</translation>
    </message>
    <message>
        <source>unexpected argument %1 (see --help)</source>
        <translation>argumento inesperado %1 (veja --help)</translation>
    </message>
    <message>
        <source>one command at a time: %1</source>
        <translation>um comando por vez: %1</translation>
    </message>
    <message>
        <source>--json goes with --status</source>
        <translation>--json acompanha --status</translation>
    </message>
    <message>
        <source>no command given (see --help)</source>
        <translation>nenhum comando informado (veja --help)</translation>
    </message>
    <message>
        <source>--show: %1 is not a date (yyyy-MM-dd)</source>
        <translation>--show: %1 não é uma data (yyyy-MM-dd)</translation>
    </message>
</context>
<context>
    <name>DayStatusText</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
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
        <translation>Exibido</translation>
    </message>
</context>
<context>
    <name>GalleryModel</name>
    <message>
        <source>shown</source>
        <translation>exibido</translation>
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
        <translation>Enter mostra este dia; F marca-o como favorito, H oculta-o; Ctrl+O abre-o no visualizador de imagens, Ctrl+L a sua página</translation>
    </message>
</context>
<context>
    <name>GalleryWindow</name>
    <message>
        <source>Every stored day</source>
        <translation>Todos os dias salvos</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Todos</translation>
    </message>
    <message>
        <source>Only your favourite days</source>
        <translation>Somente seus dias favoritos</translation>
    </message>
    <message>
        <source>Fa&amp;vourites</source>
        <translation>&amp;Favoritos</translation>
    </message>
    <message>
        <source>Only the days you hid</source>
        <translation>Somente os dias que você ocultou</translation>
    </message>
    <message>
        <source>Hi&amp;dden</source>
        <translation>&amp;Ocultos</translation>
    </message>
    <message>
        <source>Stored days</source>
        <translation>Dias salvos</translation>
    </message>
    <message>
        <source>Every stored day, newest first</source>
        <translation>Todos os dias salvos, do mais recente ao mais antigo</translation>
    </message>
</context>
<context>
    <name>GalleryWindowController</name>
    <message>
        <source>Lumivale — All Pictures</source>
        <translation>Lumivale — Todas as imagens</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Makes this day the desktop picture and the day the popover shows</source>
        <translation>Torna este dia o papel de parede e o dia exibido</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>Marks this day as a favourite, or unmarks it</source>
        <translation>Marca este dia como favorito, ou desmarca</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Hides this day from the day steps and the automatic change, or shows it again</source>
        <translation>Oculta este dia ao passar de um dia para outro e na troca automática, ou o mostra de novo</translation>
    </message>
    <message>
        <source>Open in image viewer</source>
        <translation>Abrir no visualizador de imagens</translation>
    </message>
    <message>
        <source>Opens the picture in the desktop&apos;s image viewer</source>
        <translation>Abre a imagem no visualizador de imagens da área de trabalho</translation>
    </message>
    <message>
        <source>Open its page</source>
        <translation>Abrir a página</translation>
    </message>
    <message>
        <source>Opens the page about this picture in the browser</source>
        <translation>Abre a página desta imagem no navegador</translation>
    </message>
    <message>
        <source>No pictures are stored yet. They arrive with the daily downloads.</source>
        <translation>Ainda não há imagens salvas. Elas chegam com os downloads diários.</translation>
    </message>
    <message>
        <source>No favourites yet. Choose Favourite on a day to find it here.</source>
        <translation>Ainda não há favoritos. Escolha “Favorito” em um dia para encontrá-lo aqui.</translation>
    </message>
    <message>
        <source>No hidden days.</source>
        <translation>Nenhum dia oculto.</translation>
    </message>
</context>
<context>
    <name>GeneralPreferencesView</name>
    <message>
        <source>&amp;Launch Lumivale at login</source>
        <translation>&amp;Iniciar o Lumivale ao entrar na sessão</translation>
    </message>
    <message>
        <source>Show Lumivale in the &amp;task bar and window switcher</source>
        <translation>Mostrar o Lumivale na barra de &amp;tarefas e no alternador de janelas</translation>
    </message>
    <message>
        <source>&amp;Download new pictures automatically</source>
        <translation>&amp;Baixar novas imagens automaticamente</translation>
    </message>
    <message>
        <source>Change the desktop &amp;picture automatically</source>
        <translation>Trocar o &amp;papel de parede automaticamente</translation>
    </message>
    <message>
        <source>&amp;Region:</source>
        <translation>&amp;Região:</translation>
    </message>
    <message>
        <source>The region whose daily pictures are downloaded</source>
        <translation>A região cujas imagens diárias são baixadas</translation>
    </message>
    <message>
        <source>Choose a region</source>
        <translation>Escolher uma região</translation>
    </message>
    <message>
        <source>Storage &amp;folder:</source>
        <translation>Pasta de &amp;armazenamento:</translation>
    </message>
    <message>
        <source>Open the folder in the file manager</source>
        <translation>Abrir a pasta no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Choose another folder for the pictures</source>
        <translation>Escolher outra pasta para as imagens</translation>
    </message>
    <message>
        <source>C&amp;hange…</source>
        <translation>&amp;Mudar…</translation>
    </message>
    <message>
        <source>Forget every choice made here</source>
        <translation>Esquecer todas as escolhas feitas aqui</translation>
    </message>
    <message>
        <source>R&amp;eset Preferences…</source>
        <translation>R&amp;edefinir preferências…</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Região</translation>
    </message>
    <message>
        <source>Starts Lumivale when you log in</source>
        <translation>Inicia o Lumivale quando você entra na sessão</translation>
    </message>
    <message>
        <source>Lists Lumivale&apos;s windows in the task bar and the window switcher</source>
        <translation>Mostra as janelas do Lumivale na barra de tarefas e no alternador de janelas</translation>
    </message>
    <message>
        <source>Fetches the recent days&apos; pictures every hour</source>
        <translation>Baixa as imagens dos últimos dias a cada hora</translation>
    </message>
    <message>
        <source>Shows today&apos;s picture on the desktop after each download</source>
        <translation>Mostra a imagem de hoje na área de trabalho após cada download</translation>
    </message>
</context>
<context>
    <name>GeneralPreferencesViewController</name>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Reset Warning</source>
        <translation>Aviso de redefinição</translation>
    </message>
    <message>
        <source>Are you sure to reset you would like to reset the preferences?</source>
        <translation>Tem certeza de que deseja redefinir as preferências?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>Nenhuma pasta escolhida</translation>
    </message>
</context>
<context>
    <name>MainInterface</name>
    <message>
        <source>Favourites and hidden days could not be read; the file was kept as %1</source>
        <translation>Não foi possível ler os favoritos e os dias ocultos; o arquivo foi guardado como %1</translation>
    </message>
    <message>
        <source>Favourites and hidden days could not be saved</source>
        <translation>Não foi possível salvar os favoritos e os dias ocultos</translation>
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
        <translation>Nova imagem de %1</translation>
    </message>
</context>
<context>
    <name>PicturesPreferencesView</name>
    <message>
        <source>Picture &amp;size:</source>
        <translation>&amp;Tamanho das imagens:</translation>
    </message>
    <message>
        <source>How large the downloaded pictures are</source>
        <translation>O tamanho das imagens baixadas</translation>
    </message>
    <message>
        <source>&amp;Keep pictures:</source>
        <translation>&amp;Manter as imagens:</translation>
    </message>
    <message>
        <source>Older pictures go to the trash</source>
        <translation>As imagens mais antigas vão para a lixeira</translation>
    </message>
    <message>
        <source>Also show it on the &amp;lock screen</source>
        <translation>Mostrar também na tela de &amp;bloqueio</translation>
    </message>
    <message>
        <source>&amp;Tell me when a new picture arrives</source>
        <translation>&amp;Avisar quando chegar uma imagem nova</translation>
    </message>
    <message>
        <source>Download pictures on &amp;metered connections</source>
        <translation>Baixar imagens em conexões &amp;limitadas</translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>Tamanho das imagens</translation>
    </message>
    <message>
        <source>Keep pictures</source>
        <translation>Manter as imagens</translation>
    </message>
    <message>
        <source>Sets the lock screen picture too, where the desktop keeps one of its own</source>
        <translation>Também define a imagem da tela de bloqueio, onde a área de trabalho tem uma própria</translation>
    </message>
    <message>
        <source>Shows a notification with the day&apos;s description when a new day&apos;s picture arrives</source>
        <translation>Mostra uma notificação com a descrição do dia quando chega a imagem de um novo dia</translation>
    </message>
    <message>
        <source>Downloads even when the connection is marked as metered</source>
        <translation>Baixa mesmo quando a conexão está marcada como limitada</translation>
    </message>
    <message>
        <source>&amp;Change the picture:</source>
        <translation>Trocar a &amp;imagem:</translation>
    </message>
    <message>
        <source>Shows another stored picture, picked at random, every hour or every day</source>
        <translation>Mostra outra imagem guardada, escolhida ao acaso, a cada hora ou a cada dia</translation>
    </message>
    <message>
        <source>Change the picture</source>
        <translation>Trocar a imagem</translation>
    </message>
</context>
<context>
    <name>PicturesPreferencesViewController</name>
    <message>
        <source>Pictures</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Standard (as the archive names it)</source>
        <translation>Padrão (como o arquivo indica)</translation>
    </message>
    <message>
        <source>Match my largest screen</source>
        <translation>De acordo com minha maior tela</translation>
    </message>
    <message>
        <source>Largest available</source>
        <translation>A maior disponível</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Para sempre</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mês</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 meses</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 ano</translation>
    </message>
    <message>
        <source>This desktop&apos;s lock screen shows the desktop picture</source>
        <translation>A tela de bloqueio desta área de trabalho mostra o papel de parede</translation>
    </message>
    <message>
        <source>Lumivale cannot set this desktop&apos;s lock screen</source>
        <translation>O Lumivale não pode definir a tela de bloqueio desta área de trabalho</translation>
    </message>
    <message>
        <source>With each new day</source>
        <translation>A cada novo dia</translation>
    </message>
    <message>
        <source>Every hour, from all pictures</source>
        <translation>A cada hora, de todas as imagens</translation>
    </message>
    <message>
        <source>Every hour, from favourites</source>
        <translation>A cada hora, dos favoritos</translation>
    </message>
    <message>
        <source>Every day, from favourites</source>
        <translation>A cada dia, dos favoritos</translation>
    </message>
    <message>
        <source>Change the picture: %1</source>
        <translation>Trocar a imagem: %1</translation>
    </message>
</context>
<context>
    <name>PopoverCommands</name>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Earlier day</source>
        <translation>Dia anterior</translation>
    </message>
    <message>
        <source>Later day</source>
        <translation>Próximo dia</translation>
    </message>
    <message>
        <source>Open picture folder</source>
        <translation>Abrir a pasta de imagens</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferências…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>Hide this day</source>
        <translation>Ocultar este dia</translation>
    </message>
    <message>
        <source>All pictures…</source>
        <translation>Todas as imagens…</translation>
    </message>
</context>
<context>
    <name>PopoverFeedback</name>
    <message>
        <source>Fetching…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <translation>Atualizado às %1</translation>
    </message>
    <message>
        <source>Can&apos;t reach the picture archive</source>
        <translation>Não foi possível acessar o arquivo de imagens</translation>
    </message>
    <message>
        <source>Can&apos;t reach the picture archive — next try %1</source>
        <translation>Não foi possível acessar o arquivo de imagens — próxima tentativa às %1</translation>
    </message>
    <message>
        <source>Automatic download is off</source>
        <translation>O download automático está desativado</translation>
    </message>
    <message>
        <source>No picture yet.
Today ! fetches today&apos;s picture.</source>
        <translation>Ainda sem imagem.
Hoje! busca a imagem de hoje.</translation>
    </message>
</context>
<context>
    <name>StatusBarPopoverView</name>
    <message>
        <source>Open the picture folder</source>
        <translation>Abrir a pasta de imagens</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferências…</translation>
    </message>
    <message>
        <source>Quit Lumivale</source>
        <translation>Sair do Lumivale</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>More about this picture</source>
        <translation>Mais sobre esta imagem</translation>
    </message>
    <message>
        <source>Earlier day</source>
        <translation>Dia anterior</translation>
    </message>
    <message>
        <source>Today !</source>
        <translation>Hoje!</translation>
    </message>
    <message>
        <source>Later day</source>
        <translation>Próximo dia</translation>
    </message>
    <message>
        <source>Open picture folder</source>
        <translation>Abrir a pasta de imagens</translation>
    </message>
    <message>
        <source>Shows the stored pictures in the file manager</source>
        <translation>Mostra as imagens salvas no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>The day shown</source>
        <translation>O dia mostrado</translation>
    </message>
    <message>
        <source>Opens the preferences window</source>
        <translation>Abre a janela de preferências</translation>
    </message>
    <message>
        <source>Picture of the day</source>
        <translation>Imagem do dia</translation>
    </message>
    <message>
        <source>The picture of the day shown</source>
        <translation>A imagem do dia mostrado</translation>
    </message>
    <message>
        <source>Opens the picture&apos;s page in the browser</source>
        <translation>Abre a página da imagem no navegador</translation>
    </message>
    <message>
        <source>Shows the nearest earlier day with a stored picture (Left)</source>
        <translation>Mostra o dia anterior mais próximo com uma imagem salva (seta para a esquerda)</translation>
    </message>
    <message>
        <source>Fetches today&apos;s picture and shows it (Home)</source>
        <translation>Baixa a imagem de hoje e a mostra (Home)</translation>
    </message>
    <message>
        <source>Shows the nearest later day with a stored picture (Right)</source>
        <translation>Mostra o próximo dia mais próximo com uma imagem salva (seta para a direita)</translation>
    </message>
    <message>
        <source>Keep my desktop fresh every day</source>
        <translation>Renovar minha área de trabalho todo dia</translation>
    </message>
    <message>
        <source>Download every day&apos;s picture, show it, and start at login</source>
        <translation>Baixar a imagem de cada dia, mostrá-la e iniciar ao entrar</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Leave the daily pictures off for now</source>
        <translation>Deixar as imagens diárias desligadas por enquanto</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>Marks the day shown as a favourite, which is never moved to the trash</source>
        <translation>Marca o dia mostrado como favorito, que nunca vai para a lixeira</translation>
    </message>
    <message>
        <source>Hide this day</source>
        <translation>Ocultar este dia</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Hides the day shown: the steps and the daily change pass over it</source>
        <translation>Oculta o dia mostrado: a navegação e a troca diária passam por cima dele</translation>
    </message>
    <message>
        <source>The title of the day&apos;s picture</source>
        <translation>O título da imagem do dia</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Todas as imagens</translation>
    </message>
    <message>
        <source>Opens every stored day as a gallery of pictures</source>
        <translation>Abre todos os dias guardados como uma galeria de imagens</translation>
    </message>
</context>
<context>
    <name>StatusBarViewController</name>
    <message>
        <source>Fetching...</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>Today !</source>
        <translation>Hoje!</translation>
    </message>
    <message>
        <source>Lumivale Preferences</source>
        <translation>Preferências do Lumivale</translation>
    </message>
    <message>
        <source>Picture of the day</source>
        <translation>Imagem do dia</translation>
    </message>
</context>
</TS>
