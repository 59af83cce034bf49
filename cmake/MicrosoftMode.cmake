# Building DLLs in Microsoft's C++ ABI (the host's) with clang, lld-link and llvm-dlltool, from
# any preset: the commands are custom commands, so the preset's own compiler plays no part.
#
#   vistrel_msvc_add_dll(<target> NAME <file> [OUTPUT_DIR <dir>] SOURCES <src>...
#                        [INCLUDES <dir>...] [DEFINES <macro>...] [LINK <lib or target>...]
#                        [EXPORTS_DEF <file>] [NO_RUNTIME] [SSE2] [LINK_FLAGS <flag>...])
#     <dir>/<file> (default dir: the current binary dir) and its import library <dir>/<stem>.lib.
#     The code is compiled for the host's oldest CPUs (x87, no SSE) unless SSE2, which is for
#     test infrastructure only (the stand-in host's DLLs); LINK_FLAGS go after the common ones.
#     LINK takes import libraries (paths) and other vistrel_msvc_add_dll or
#     vistrel_msvc_import_library targets. Every DLL links the module runtime and msvcrt.dll's
#     import library unless NO_RUNTIME; opengl32.dll's is the target vistrel_msvc_opengl32.
#   vistrel_msvc_import_library(<target> DEF <file> [STDCALL] [OUTPUT_DIR <dir>])
#     <dir>/<target>.lib (default dir: msvc/ in the current binary dir) from a .def file; STDCALL:
#     names written name@N bind to the DLL's undecorated name.
#   vistrel_msvc_sdk_includes(<api> <out-var>)
#     the stand-in SDK's include folders for one API version, for INCLUDES; with
#     DEFINES ${VISTREL_MSVC_MODULE_DEFINES} for a module.
#   vistrel_msvc_add_program(<target> NAME <file> [OUTPUT_DIR <dir>] SOURCES <src>... ENTRY <name>
#                            [INCLUDES <dir>...] [DEFINES <macro>...] [LINK <lib or target>...]
#                            [SSE2])
#     a console program; ENTRY is its extern "C" __cdecl entry function, which ends the process
#     itself (msvcrt's exit). No static constructors run: keep its data constant.
#   vistrel_msvc_link_import(<target> <dll target>...)
#     links a target of the preset's own compiler (mingw) against Microsoft-mode DLLs.
#
# The targets carry VISTREL_MSVC_DLL and VISTREL_MSVC_IMPLIB (a program: VISTREL_MSVC_PROGRAM),
# paths for tests and for $<TARGET_PROPERTY:...>.
include_guard(GLOBAL)

get_filename_component(VISTREL_MSVC_ROOT "${CMAKE_CURRENT_LIST_DIR}/../msvc" ABSOLUTE)
get_filename_component(VISTREL_MSVC_SOURCE_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

# The host programs, also when the preset cross-compiles.
foreach(tool clang lld-link llvm-dlltool llvm-lib llvm-readobj llvm-objdump)
  string(TOUPPER "${tool}" var)
  string(REPLACE "-" "_" var "VISTREL_MSVC_${var}")
  find_program(${var} NAMES ${tool}-14 ${tool} NO_CMAKE_FIND_ROOT_PATH)
  if(NOT ${var})
    message(FATAL_ERROR "Microsoft-mode builds need ${tool} (Debian packages clang, lld, llvm)")
  endif()
endforeach()

# What every Microsoft-mode translation unit is compiled with:
# - the host's ABI: 32-bit x86, Microsoft's C++ ABI, layout and mangling;
# - freestanding: only msvc/include and clang's own headers, never /usr/include;
# - no contraction and no fast-math, so the results are the bits of the Linux build;
# - no exceptions, no RTTI, no security cookie and no thread-safe local statics, which would all
#   need the Microsoft runtime (__CxxFrameHandler, type_info, __security_cookie, _Init_thread_*).
# - a section per function and object, so /opt:ref drops what a DLL does not use (and its imports).
set(VISTREL_MSVC_COMPILE_FLAGS
    --target=i686-pc-windows-msvc -std=c++17 -O2 -ffunction-sections -fdata-sections
    -ffp-contract=off -fno-fast-math
    -fno-exceptions -fno-rtti -fno-stack-protector -fno-threadsafe-statics
    -nostdlibinc -isystem "${VISTREL_MSVC_ROOT}/include")
# The arithmetic. The host's machines include CPUs without SSE2 or SSE (Pentium II and III,
# Athlon, Athlon XP, Duron), where one such instruction is an illegal-instruction fault inside the
# host: the modules and the module runtime use the i686 baseline with x87 arithmetic. The same
# bits as SSE2 then come from frustum/stored_double.h and the precision the draw sets. The
# stand-in host's own DLLs are test infrastructure and keep SSE2.
set(VISTREL_MSVC_X87_FLAGS -march=pentiumpro -mno-mmx -mno-sse -mfpmath=387)
set(VISTREL_MSVC_SSE2_FLAGS -msse2 -mfpmath=sse)
set(VISTREL_MSVC_WARNING_FLAGS -Wall -Wextra -Werror)
# What the host SDKs' Windows plug-ins are compiled with (NT_PLUGIN: the plug-in entry code in
# MFnPlugin.h; _BOOL: the compiler has bool; REQUIRE_IOSTREAM: the standard stream headers).
# _BOOL is empty, as 5.0's MTypes.h defines it unconditionally: the same text is no redefinition.
set(VISTREL_MSVC_MODULE_DEFINES NT_PLUGIN REQUIRE_IOSTREAM _BOOL=)
# /Brepro: no time stamps, so the same inputs give the same bytes. Subsystem and OS version 4.00,
# as the linkers of the host's era wrote: the loaders of Windows NT 4, 2000 and XP refuse an image
# that asks for a later subsystem (lld-link's default is 6.00, Vista), and Wine does not check.
set(VISTREL_MSVC_LINK_FLAGS /nologo /machine:x86 /nodefaultlib /opt:ref /Brepro /osversion:4.00)
set(VISTREL_MSVC_SUBSYSTEM_VERSION 4.00)

# Whether a folder is an installed SDK's include/ (VISTREL_SDK_ROOT_<api>): the host's headers are
# not ours, so they are system headers, whose warnings do not stop a build.
function(vistrel_sdk_root_include out dir)
  set(found FALSE)
  foreach(api 500 600 650 700)
    if(VISTREL_SDK_ROOT_${api} AND dir STREQUAL "${VISTREL_SDK_ROOT_${api}}/include")
      set(found TRUE)
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Compiles SOURCES into objects under OBJECT_DIR; the object paths go to <out-var>; an SDK
# root's include/ is a system folder.
function(vistrel_msvc_compile out)
  cmake_parse_arguments(ARG "" "OBJECT_DIR" "SOURCES;INCLUDES;DEFINES;FLAGS" ${ARGN})
  set(objects "")
  set(flags ${VISTREL_MSVC_COMPILE_FLAGS} ${ARG_FLAGS})
  foreach(dir IN LISTS ARG_INCLUDES)
    vistrel_sdk_root_include(is_sdk "${dir}")
    if(is_sdk)
      list(APPEND flags -isystem "${dir}")
    else()
      list(APPEND flags "-I${dir}")
    endif()
  endforeach()
  foreach(def IN LISTS ARG_DEFINES)
    list(APPEND flags "-D${def}")
  endforeach()
  foreach(source IN LISTS ARG_SOURCES)
    get_filename_component(source "${source}" ABSOLUTE)
    get_filename_component(stem "${source}" NAME_WE)
    set(object "${ARG_OBJECT_DIR}/${stem}.obj")
    if(object IN_LIST objects)
      message(FATAL_ERROR "vistrel_msvc_compile: two sources named ${stem} in one target")
    endif()
    file(RELATIVE_PATH shown "${CMAKE_BINARY_DIR}" "${object}")
    add_custom_command(
      OUTPUT "${object}"
      COMMAND "${VISTREL_MSVC_CLANG}" ${flags} -MD -MF "${object}.d" -c "${source}" -o "${object}"
      DEPENDS "${source}"
      DEPFILE "${object}.d"
      COMMENT "Building ${shown} (Microsoft mode)"
      VERBATIM COMMAND_EXPAND_LISTS)
    list(APPEND objects "${object}")
  endforeach()
  set(${out} "${objects}" PARENT_SCOPE)
endfunction()

function(vistrel_msvc_import_library target)
  cmake_parse_arguments(ARG "STDCALL" "DEF;OUTPUT_DIR" "" ${ARGN})
  if(NOT ARG_DEF)
    message(FATAL_ERROR "vistrel_msvc_import_library(${target}): DEF is required")
  endif()
  if(NOT ARG_OUTPUT_DIR)
    set(ARG_OUTPUT_DIR "${CMAKE_CURRENT_BINARY_DIR}/msvc")
  endif()
  get_filename_component(def "${ARG_DEF}" ABSOLUTE)
  set(lib "${ARG_OUTPUT_DIR}/${target}.lib")
  set(kill_at "")
  if(ARG_STDCALL)
    set(kill_at -k)
  endif()
  add_custom_command(
    OUTPUT "${lib}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${ARG_OUTPUT_DIR}"
    COMMAND "${VISTREL_MSVC_LLVM_DLLTOOL}" -m i386 ${kill_at} -d "${def}" -l "${lib}"
    DEPENDS "${def}"
    COMMENT "Import library ${target}.lib (Microsoft mode)"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS "${lib}")
  set_target_properties(${target} PROPERTIES VISTREL_MSVC_IMPLIB "${lib}")
endfunction()

# The module runtime and the C runtime's and OpenGL's import libraries, made once per build.
function(_vistrel_msvc_runtime)
  if(TARGET vistrel_msvc_runtime)
    return()
  endif()
  set(dir "${CMAKE_BINARY_DIR}/msvc/runtime")
  vistrel_msvc_compile(objects OBJECT_DIR "${dir}"
    SOURCES "${VISTREL_MSVC_ROOT}/runtime/module_runtime.cpp"
            "${VISTREL_MSVC_ROOT}/runtime/compiler_helpers.cpp"
    FLAGS ${VISTREL_MSVC_X87_FLAGS} ${VISTREL_MSVC_WARNING_FLAGS})
  # An archive, so a DLL takes only the helpers it calls.
  set(lib "${dir}/vistrel_msvc_runtime.lib")
  add_custom_command(
    OUTPUT "${lib}"
    COMMAND "${CMAKE_COMMAND}" -E rm -f "${lib}"
    COMMAND "${VISTREL_MSVC_LLVM_LIB}" /nologo "/out:${lib}" ${objects}
    DEPENDS ${objects}
    COMMENT "Module runtime (Microsoft mode)"
    VERBATIM)
  add_custom_target(vistrel_msvc_runtime ALL DEPENDS "${lib}")
  set_target_properties(vistrel_msvc_runtime PROPERTIES VISTREL_MSVC_IMPLIB "${lib}")
  vistrel_msvc_import_library(vistrel_msvc_msvcrt DEF "${VISTREL_MSVC_ROOT}/runtime/msvcrt.def"
                              OUTPUT_DIR "${dir}")
  vistrel_msvc_import_library(vistrel_msvc_opengl32 DEF "${VISTREL_MSVC_ROOT}/runtime/opengl32.def"
                              STDCALL OUTPUT_DIR "${dir}")
endfunction()

function(vistrel_msvc_add_dll target)
  _vistrel_msvc_add_image(${target} DLL ${ARGN})
endfunction()

function(vistrel_msvc_add_program target)
  _vistrel_msvc_add_image(${target} PROGRAM ${ARGN})
endfunction()

function(_vistrel_msvc_add_image target kind)
  cmake_parse_arguments(ARG "NO_RUNTIME;SSE2" "OUTPUT_DIR;NAME;EXPORTS_DEF;ENTRY"
                        "SOURCES;INCLUDES;DEFINES;LINK;LINK_FLAGS" ${ARGN})
  if(kind STREQUAL "DLL")
    set(caller vistrel_msvc_add_dll)
    set(bad_arguments ${ARG_ENTRY})
  else()
    set(caller vistrel_msvc_add_program)
    set(bad_arguments ${ARG_EXPORTS_DEF})
    if(ARG_NO_RUNTIME)
      list(APPEND bad_arguments NO_RUNTIME)
    endif()
    if(NOT ARG_ENTRY)
      message(FATAL_ERROR "${caller}(${target}): ENTRY is required")
    endif()
  endif()
  if(ARG_UNPARSED_ARGUMENTS OR bad_arguments)
    message(FATAL_ERROR "${caller}(${target}): unknown arguments ${ARG_UNPARSED_ARGUMENTS} ${bad_arguments}")
  endif()
  if(NOT ARG_NAME OR NOT ARG_SOURCES)
    message(FATAL_ERROR "${caller}(${target}): NAME and SOURCES are required")
  endif()
  if(NOT ARG_OUTPUT_DIR)
    set(ARG_OUTPUT_DIR "${CMAKE_CURRENT_BINARY_DIR}")
  endif()
  _vistrel_msvc_runtime()

  if(ARG_SSE2)
    set(arithmetic ${VISTREL_MSVC_SSE2_FLAGS})
  else()
    set(arithmetic ${VISTREL_MSVC_X87_FLAGS})
  endif()
  vistrel_msvc_compile(objects OBJECT_DIR "${CMAKE_CURRENT_BINARY_DIR}/msvc/${target}"
    SOURCES ${ARG_SOURCES} INCLUDES ${ARG_INCLUDES} DEFINES ${ARG_DEFINES}
    FLAGS ${arithmetic} ${VISTREL_MSVC_WARNING_FLAGS})

  set(libs "")
  set(lib_targets "")
  set(link_items ${ARG_LINK})
  if(NOT ARG_NO_RUNTIME)
    list(APPEND link_items vistrel_msvc_runtime vistrel_msvc_msvcrt)
  endif()
  foreach(item IN LISTS link_items)
    # A bare name is a target of ours (possibly defined later); anything else is a file.
    if(item MATCHES "[/.]")
      get_filename_component(item "${item}" ABSOLUTE)
      list(APPEND libs "${item}")
    else()
      list(APPEND libs "$<TARGET_PROPERTY:${item},VISTREL_MSVC_IMPLIB>")
      list(APPEND lib_targets ${item})
    endif()
  endforeach()

  get_filename_component(stem "${ARG_NAME}" NAME_WE)
  set(image "${ARG_OUTPUT_DIR}/${ARG_NAME}")
  set(implib "${ARG_OUTPUT_DIR}/${stem}.lib")
  set(outputs "${image}")
  # The linker's map beside the image names the functions for tests/windows/check_pe.py.
  set(map "${ARG_OUTPUT_DIR}/${stem}.map")
  set(kind_flags "")
  set(def_depend "")
  if(kind STREQUAL "DLL")
    list(APPEND outputs "${implib}")
    set(kind_flags /dll /subsystem:windows,${VISTREL_MSVC_SUBSYSTEM_VERSION} "/implib:${implib}")
    if(ARG_EXPORTS_DEF)
      get_filename_component(def_depend "${ARG_EXPORTS_DEF}" ABSOLUTE)
      list(APPEND kind_flags "/def:${def_depend}")
    endif()
  else()
    set(kind_flags /subsystem:console,${VISTREL_MSVC_SUBSYSTEM_VERSION} "/entry:${ARG_ENTRY}")
  endif()
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${ARG_OUTPUT_DIR}"
    COMMAND "${VISTREL_MSVC_LLD_LINK}" ${VISTREL_MSVC_LINK_FLAGS} ${kind_flags} ${ARG_LINK_FLAGS}
            "/out:${image}" "/map:${map}" ${objects} ${libs}
    BYPRODUCTS "${map}"
    DEPENDS ${objects} ${libs} ${def_depend}
    COMMENT "Linking ${ARG_NAME} (Microsoft mode)"
    VERBATIM COMMAND_EXPAND_LISTS)
  add_custom_target(${target} ALL DEPENDS ${outputs})
  if(lib_targets)
    add_dependencies(${target} ${lib_targets})
  endif()
  if(kind STREQUAL "DLL")
    set_target_properties(${target} PROPERTIES VISTREL_MSVC_DLL "${image}"
                                               VISTREL_MSVC_IMPLIB "${implib}")
  else()
    set_target_properties(${target} PROPERTIES VISTREL_MSVC_PROGRAM "${image}")
  endif()
endfunction()

function(vistrel_msvc_sdk_includes api out)
  set(${out} "${CMAKE_BINARY_DIR}/host/sdk-${api}/include" "${VISTREL_MSVC_SOURCE_ROOT}/host/include"
      PARENT_SCOPE)
endfunction()

# GNU ld reads lld-link's import libraries. They go in by path: a -L to a folder holding an
# msvcrt.lib of a few names would make mingw's own `-lmsvcrt` find that one instead of its own.
function(vistrel_msvc_link_import target)
  foreach(dll IN LISTS ARGN)
    target_link_libraries(${target} PRIVATE "$<TARGET_PROPERTY:${dll},VISTREL_MSVC_IMPLIB>")
    add_dependencies(${target} ${dll})
  endforeach()
endfunction()
