#!/bin/sh
# links_no_webengine.sh <chat program> <client programs>...
# Fails when a client program loads Qt WebEngine, or when the chat program does not (then
# the look below finds nothing anywhere and proves nothing).
pattern='libQt6WebEngine[A-Za-z]*[.]so'
chat=$1
shift
if ! ldd "$chat" | grep -qE "$pattern"; then
    echo "$chat does not load Qt WebEngine: the check looks for the wrong name"
    exit 1
fi
status=0
for program in "$@"; do
    found=$(ldd "$program" | grep -E "$pattern")
    if [ -n "$found" ]; then
        echo "$program loads:"
        echo "$found"
        status=1
    fi
done
exit $status
