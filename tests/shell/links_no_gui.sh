#!/bin/sh
# Fails when one of the given programs loads Qt GUI, Qt Quick or Qt Widgets: the programs
# built on the libraries without a window must stay free of them.
status=0
for program in "$@"; do
    found=$(ldd "$program" | grep -E 'libQt6(Gui|Quick|QuickControls2|Widgets|Svg|OpenGL)[.]so')
    if [ -n "$found" ]; then
        echo "$program loads:"
        echo "$found"
        status=1
    fi
done
exit $status
