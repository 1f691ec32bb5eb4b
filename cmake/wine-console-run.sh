#!/bin/sh
# Runs one of the build's Windows programs under Wine at a console, for
# CTest: on a pseudo-terminal that script(1) makes, where Wine gives the
# program a real console. The program's own output goes to files, shown once
# it ends, so that the console holds only what the program it starts puts
# there. As wine-run.sh does, a run that fails without writing anything is
# taken for Wine failing to start it, said so, and made once more.
wine=$1
shift
scratch=$(mktemp -d) || exit 125
trap 'rm -rf "$scratch"' EXIT
# The command line, each word quoted for the shell that script starts.
command=""
for word in "$wine" "$@"; do
    command="$command '$(printf '%s' "$word" | sed "s/'/'\\\\''/g")'"
done
runOnAConsole() {
    rm -f "$scratch/out" "$scratch/err" "$scratch/status"
    script -qec "$command >'$scratch/out' 2>'$scratch/err'; echo \$? >'$scratch/status'" /dev/null \
        </dev/null >/dev/null 2>&1
    status=$(cat "$scratch/status" 2>/dev/null || echo 125)
}
runOnAConsole
if [ "$status" -ne 0 ] && [ ! -s "$scratch/out" ] && [ ! -s "$scratch/err" ]; then
    echo "wine-console-run: $1 exited with status $status without writing anything," \
        "as when Wine fails to start a program; running it once more" >&2
    runOnAConsole
fi
cat "$scratch/out"
cat "$scratch/err" >&2
exit "$status"
