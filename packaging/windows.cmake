# Beside frund.exe lies what it loads and nothing more: the Qt libraries it links, Qt's Windows platform
# plugin in platforms/, its style plugin that draws the controls in the system's theme in styles/, and the
# MinGW runtime DLLs that these import, found through their import tables. The system's own DLLs stay the
# system's.
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::Core Qt6::Gui Qt6::Widgets
    RUNTIME_DEPENDENCY_SET frund_dlls RUNTIME DESTINATION ${FRUND_INSTALL_APPDIR})
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsIntegrationPlugin RUNTIME_DEPENDENCY_SET frund_dlls
    LIBRARY DESTINATION ${FRUND_INSTALL_APPDIR}/platforms)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsVistaStylePlugin RUNTIME_DEPENDENCY_SET frund_dlls
    LIBRARY DESTINATION ${FRUND_INSTALL_APPDIR}/styles)
# CMake looks the imported names up in lower case, which finds the runtime's DLLs on Linux but not Qt's.
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND ${CMAKE_OBJDUMP})
install(RUNTIME_DEPENDENCY_SET frund_dlls
    PRE_INCLUDE_REGEXES "^libstdc" "^libgcc" "^libwinpthread"
    PRE_EXCLUDE_REGEXES ".*"
    DIRECTORIES ${FRUND_WINDOWS_DLL_DIRS}
    RUNTIME DESTINATION ${FRUND_INSTALL_APPDIR})
# CPack strips what the project builds; the DLLs beside it too, or they bring their debugging symbols (the
# C++ runtime's alone are some 20 MB).
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        file(GLOB_RECURSE frund_dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \${frund_dlls} COMMAND_ERROR_IS_FATAL ANY)
    endif()")

# The licence goes with the program, and the installer shows it.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${FRUND_INSTALL_APPDIR} RENAME LICENSE.txt)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

# An installer into Program Files, in Russian, with a Start-menu entry that shows the program's icon and an
# uninstaller that takes away every file it put there (the project's own script, nsis/NSIS.template.in);
# and the same files in a zip, to run from any folder.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_SOURCE_DIR}/nsis)
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_FILE_NAME ${FRUND_WINDOWS_PACKAGE})
set(CPACK_PACKAGE_INSTALL_DIRECTORY Frund)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME "Фрундик")
set(CPACK_NSIS_DISPLAY_NAME "Фрундик")
set(CPACK_PACKAGE_EXECUTABLES frund "Фрундик")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME frund.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/assets/icon.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/assets/icon.ico)
set(CPACK_NSIS_EXECUTABLE ${CMAKE_CURRENT_SOURCE_DIR}/makensis-amd64.sh)
include(CPack)
