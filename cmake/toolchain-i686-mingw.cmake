# Cross-builds 32-bit Windows binaries with Debian's mingw-w64 (i686) and runs them under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

# The win32 thread model: the posix one would make every binary depend on libwinpthread-1.dll.
set(_vistrel_mingw i686-w64-mingw32)
find_program(CMAKE_C_COMPILER NAMES ${_vistrel_mingw}-gcc-win32 ${_vistrel_mingw}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${_vistrel_mingw}-g++-win32 ${_vistrel_mingw}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${_vistrel_mingw}-windres)
find_program(VISTREL_MINGW_OBJDUMP NAMES ${_vistrel_mingw}-objdump REQUIRED)

set(CMAKE_FIND_ROOT_PATH /usr/${_vistrel_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# What this toolchain builds is test infrastructure (the host core, the test programs), not the
# modules, which are built in Microsoft mode for x87 (MicrosoftMode.cmake): SSE2 arithmetic, as
# on x86-64, so the stand-in host computes the Linux build's bits.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")

# The compiler's own runtime goes into each binary, so none of the cross compiler's DLLs
# (libgcc_s_dw2-1.dll, libstdc++-6.dll) has to travel with a module.
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")

# Test programs run under Wine, headless, in a prefix of this build folder's own.
get_filename_component(_vistrel_wine_run "${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh" ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR "${_vistrel_wine_run};${CMAKE_BINARY_DIR}/wineprefix")
