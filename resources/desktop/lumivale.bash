# bash completion for lumivale: its options, and for --show the days stored in the picture
# folder that the preferences name.

_lumivale_stored_days()
{
    local config=${XDG_CONFIG_HOME:-$HOME/.config}/Lumivale/Lumivale.conf folder
    folder=$(sed -n 's/^DownloadedImagesStoragePath=//p' "$config" 2>/dev/null | head -n 1)
    # A value with a comma in it is quoted.
    folder=${folder#\"}
    folder=${folder%\"}
    [[ -n $folder ]] || folder=$(xdg-user-dir PICTURES 2>/dev/null || echo "$HOME/Pictures")/Lumivale
    [[ -d $folder ]] || return 0
    local file name
    for file in "$folder"/????-??-??*.jpg; do
        name=${file##*/}
        name=${name:0:10}
        [[ $name =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}$ ]] && printf '%s\n' "$name"
    done | sort -ru
}

_lumivale()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    if [[ $prev == --show ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$(_lumivale_stored_days)" -- "$cur")
        return 0
    fi
    local options="--help --version --today --earlier --later --show --refresh --random
        --favourite --hide --popover --gallery --preferences --quit --status --json --watch"
    mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
}

complete -F _lumivale lumivale
