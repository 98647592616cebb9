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
        <source>Fetching…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <translation>Atualizado às %1</translation>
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
</TS>
