#!/bin/sh
# Runs one of the build's Windows programs under Wine, for CTest. Under heavy
# load Wine now and then fails to start a program at all: it exits non-zero
# before the program has written a byte. Every program the tests run this way
# writes something when it runs (GoogleTest's "Running main()" line first, the
# fuzz target's checks their summary or the property they found broken), so a
# run that fails with no output at all is taken for Wine's own failure, said
# so, and made once more; the second run's outcome stands, whatever it is.
wine=$1
shift
output=$(mktemp) || exit 125
errors=$(mktemp) || exit 125
trap 'rm -f "$output" "$errors"' EXIT
"$wine" "$@" >"$output" 2>"$errors"
status=$?
if [ "$status" -ne 0 ] && [ ! -s "$output" ] && [ ! -s "$errors" ]; then
    echo "wine-run: $1 exited with status $status without writing anything," \
        "as when Wine fails to start a program; running it once more" >&2
    "$wine" "$@"
    exit $?
fi
cat "$output"
cat "$errors" >&2
exit "$status"
