# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building for 64-bit Windows with Debian's MinGW-w64 tool-chain (the POSIX thread model,
# which std::thread and Qt need). Used for the cross-built Qt and for the project's own build.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(LGC_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${LGC_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LGC_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${LGC_MINGW_TRIPLET}-windres)
set(CMAKE_AR ${LGC_MINGW_TRIPLET}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${LGC_MINGW_TRIPLET}-gcc-ranlib-posix CACHE FILEPATH "")

# Libraries and headers come from the MinGW sysroot and from the cross-built Qt, whose prefix
# LGC_WINDOWS_QT names; programs (moc, rcc, the packers) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${LGC_MINGW_TRIPLET} ${LGC_WINDOWS_QT})
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LGC_WINDOWS_QT)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
