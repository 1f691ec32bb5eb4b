# shellcheck shell=bash
# Sourced by the checks of the README's lines: each prints the lines as the
# README writes them, or stops the check where the README has none.
readmeLines() { # readmeLines PATTERN: the README's indented lines that match
    local lines
    lines=$(sed -n "s#^    \\($1\\)\$#\\1#p" README.md)
    [ -n "$lines" ] || { echo "$(basename "$0"): the README has no line $1" >&2; exit 1; }
    printf '%s\n' "$lines"
}
readmeRunLine() { readmeLines 'cmake --workflow --preset release && .*' | head -n 1; }
readmeTestLine() { readmeLines 'cmake --workflow --preset dev' | head -n 1; }
readmeInstallLines() { readmeLines 'cmake -S \. -B build\|cmake --build build .*\|cmake --install build .*'; }
readmeTarLine() { readmeLines 'mkdir -p ~/.local && tar -xzf .*'; }
readmeDebLine() { readmeLines 'sudo apt install \./.*\.deb'; }

# The README's example session, what its example pipes into the program.
readmeSession() {
    readmeLines "\\$ printf '.*\\\\n' | build/release/table-service" |
        sed "s/^\\$ printf '\\(.*\\)\\\\n' .*/\\1/"
}
# The line every answer to it ends with: the check's, the last line the
# README's example shows.
readmeSessionEnd='Total bill is charged from the table'
# answersReadmeSession COMMAND...: the program the command runs answers the
# README's example session on its standard input, its output ending with the
# check's line.
answersReadmeSession() {
    readmeSession | "$@" | tail -n 1 | grep -qx "$readmeSessionEnd"
}
