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
    <message>
        <source>No folder chosen</source>
        <translation>Nenhuma pasta escolhida</translation>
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
</context>
</TS>
