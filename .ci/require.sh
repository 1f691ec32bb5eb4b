# shellcheck shell=bash
# Sourced by the checks. `require TOOL...` stops the check at the first tool
# it needs that is missing, with one line naming it and the command that
# installs it. A TOOL is a program looked for on PATH, or NAME=FILE for a
# file that must exist (a library, a header, an installed module).
require() {
    local entry name present
    for entry in "$@"; do
        if [[ $entry == *=* ]]; then
            name=${entry%%=*}
            [ -e "${entry#*=}" ] && present=yes || present=no
        else
            name=$entry
            command -v "$entry" >/dev/null 2>&1 && present=yes || present=no
        fi
        if [ "$present" = no ]; then
            echo "$(basename "$0"): needs $name, which is missing: bash .ci/install-tools installs it" >&2
            exit 1
        fi
    done
}
