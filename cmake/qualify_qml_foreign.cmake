# cmake -DHEADER=<file> -DNAMESPACE=<ns> -P qualify_qml_foreign.cmake
# Puts NAMESPACE:: before the class named in each QML_FOREIGN(...) of HEADER.
file(READ "${HEADER}" text)
string(REGEX REPLACE "QML_FOREIGN\\(([A-Za-z_][A-Za-z0-9_]*)\\)" "QML_FOREIGN(${NAMESPACE}::\\1)"
       text "${text}")
file(WRITE "${HEADER}" "${text}")
