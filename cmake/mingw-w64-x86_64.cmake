# Cross-compiles for 64-bit Windows with Debian's MinGW-w64, in its POSIX thread model (std::thread and
# std::mutex need it). Used for Qt's own build and, chained by Qt's qt.toolchain.cmake, for the pet's.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(frund_mingw_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${frund_mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${frund_mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${frund_mingw_triple}-windres)

# Libraries and headers come from the MinGW tree (and the Qt prefix that Qt's toolchain file adds); the
# programs that run during the build are the host's.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${frund_mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
