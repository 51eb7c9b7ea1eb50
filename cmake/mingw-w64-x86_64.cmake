# Cross-building for 64-bit Windows with the MinGW-w64 compilers in their POSIX-thread variant (std::thread
# and std::mutex need it). Programs built here run on Linux through Wine, which is how their tests run.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TAMVESIO_MINGW_TRIPLET x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${TAMVESIO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TAMVESIO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TAMVESIO_MINGW_TRIPLET}-windres)

list(APPEND CMAKE_FIND_ROOT_PATH /usr/${TAMVESIO_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(TAMVESIO_WINE wine)
if(TAMVESIO_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${TAMVESIO_WINE})
endif()
