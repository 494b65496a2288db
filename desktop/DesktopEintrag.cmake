# Runs at install time: writes the desktop entry with the absolute path of the
# installed program (or its link), since the prefix is known only now
# (cmake --install --prefix). Expects TAGORA_VORLAGE, TAGORA_ENTWURF,
# TAGORA_DESKTOP_NAME, TAGORA_WM_CLASS, TAGORA_BINDIR and TAGORA_APPSORDNER
# (the last two relative to the prefix).

set(pfad "${CMAKE_INSTALL_PREFIX}/${TAGORA_BINDIR}/tagora")
if(pfad MATCHES "[\n\r]")
    message(FATAL_ERROR "The install prefix must not contain a line break: ${CMAKE_INSTALL_PREFIX}")
endif()

# The Exec key's quoting: a path with a reserved character goes in double
# quotes, inside which \ " ` $ are escaped; a literal % is written twice.
string(REPLACE "%" "%%" exec "${pfad}")
if(exec MATCHES "[ \t\"'\\\\><~|&;$*?#()`]")
    string(REPLACE "\\" "\\\\" exec "${exec}")
    string(REPLACE "\"" "\\\"" exec "${exec}")
    string(REPLACE "`" "\\`" exec "${exec}")
    string(REPLACE "$" "\\$" exec "${exec}")
    set(exec "\"${exec}\"")
endif()
# Then the escaping of every string value of a desktop entry.
string(REPLACE "\\" "\\\\" TAGORA_EXEC "${exec}")

configure_file("${TAGORA_VORLAGE}" "${TAGORA_ENTWURF}" @ONLY NEWLINE_STYLE UNIX)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${TAGORA_APPSORDNER}" TYPE FILE
     FILES "${TAGORA_ENTWURF}"
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
