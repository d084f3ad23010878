# Fails on an include that points up or sideways: the rules include only their own headers and the standard
# library, the platform layer only its own (and the system's), the windows their own and the two layers
# below, and none of the system's headers that the platform layer stands for. The build refuses most such
# includes by itself; a path that climbs out of its folder ("../") it cannot see.
#   cmake -DSOURCE_DIR=<the sources' root> -P CheckIncludes.cmake

# The system as Qt gives it (screens, the cursor, sound, the registry, timers and clocks, message boxes):
# the windows have it from the platform layer's services.
set(system_headers "QScreen|QCursor|QTimer|QBasicTimer|QElapsedTimer|QDateTime|QMessageBox|QSettings|QSoundEffect")
file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(faults 0)
foreach(file IN LISTS files)
    string(REGEX MATCH "^[^/]+/" layer ${file})
    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"][^>\"]*[>\"]).*" "\\1" include "${line}")
        string(REGEX REPLACE "^.(.*).$" "\\1" name "${include}")
        set(allowed TRUE)
        if(name MATCHES "\\.\\.")
            set(allowed FALSE)
        elseif(include MATCHES "^\"")
            if(layer STREQUAL "rules/" AND NOT name MATCHES "^rules/")
                set(allowed FALSE)
            elseif(layer STREQUAL "platform/" AND NOT name MATCHES "^platform/")
                set(allowed FALSE)
            elseif(layer STREQUAL "windows/" AND name MATCHES "/" AND NOT name MATCHES "^(platform|rules)/")
                set(allowed FALSE)
            endif()
        elseif(layer STREQUAL "rules/" AND NOT name MATCHES "^[a-z_]+$")
            set(allowed FALSE)
        elseif(layer STREQUAL "windows/" AND name MATCHES "^(QtGui/|QtCore/)?(${system_headers})$")
            set(allowed FALSE)
        endif()
        if(NOT allowed)
            message("${file}: ${include} is not a header its layer may use")
            math(EXPR faults "${faults} + 1")
        endif()
    endforeach()
endforeach()
if(faults GREATER 0)
    message(FATAL_ERROR "${faults} include(s) out of their layer")
endif()
