# A Windows build made on Linux: its programs run under Wine, and the DLLs they need at run time lie in
# Qt's bin folder and in the MinGW-w64 compiler's and thread library's folders.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/windows/wine.sh)
endif()

set(FRUND_WINDOWS_DLL_DIRS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
foreach(dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    cmake_path(GET dll_path PARENT_PATH dll_dir)
    list(APPEND FRUND_WINDOWS_DLL_DIRS ${dll_dir})
endforeach()
list(REMOVE_DUPLICATES FRUND_WINDOWS_DLL_DIRS)

# What a program run by the tests finds: those DLLs on Wine's search path, and a Wine prefix of the build's
# own (the registry the autostart writes lies there).
set(wine_path)
foreach(dir ${FRUND_WINDOWS_DLL_DIRS})
    string(REPLACE "/" "\\" dir "Z:${dir}")
    list(APPEND wine_path "${dir}")
endforeach()
string(JOIN "\\;" wine_path ${wine_path})
set(FRUND_WINE_ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wine" "WINEPATH=${wine_path}")

# The installer's and the zip's name, without the suffix.
set(FRUND_WINDOWS_PACKAGE frund-${PROJECT_VERSION}-windows-x64)
# Where the tests unpack the zip, and its folder there.
set(FRUND_WINDOWS_UNPACKED ${CMAKE_BINARY_DIR}/e2e-zip/${FRUND_WINDOWS_PACKAGE})
