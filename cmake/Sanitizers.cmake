# AddressSanitizer and UndefinedBehaviorSanitizer for every target of ours, when VISTREL_SANITIZE is
# ON (the sanitize preset). The first report ends the process, so a test cannot pass over one.
if(NOT VISTREL_SANITIZE)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "VISTREL_SANITIZE needs clang (the sanitize preset sets it)")
endif()

# undefined covers vptr, function, bounds, alignment, null, shift and signed overflow; integer adds
# the checks that are not undefined behaviour but are faults in code like ours (unsigned wrap,
# truncating and sign-changing conversions). Non-finite floating-point values are part of the
# design, so the checks that would flag them stay off.
set(VISTREL_SANITIZE_CHECKS "address,undefined,integer,nullability"
    CACHE STRING "Sanitizers for the sanitize build")
set(VISTREL_SANITIZE_OFF "float-divide-by-zero,float-cast-overflow"
    CACHE STRING "Sanitizer checks left off in the sanitize build")

set(VISTREL_SANITIZER_SUPPRESSIONS "${CMAKE_CURRENT_LIST_DIR}/sanitizer-suppressions")

# The integer checks also fire on unsigned hashing in the standard library and GoogleTest
# headers, which wrap on purpose; they are ignored there, never in our sources.
set(_ignorelist "${VISTREL_SANITIZER_SUPPRESSIONS}/ignorelist.txt")

add_compile_options(
  -fsanitize=${VISTREL_SANITIZE_CHECKS}
  -fno-sanitize=${VISTREL_SANITIZE_OFF}
  -fno-sanitize-recover=all
  -fsanitize-ignorelist=${_ignorelist}
  -fno-omit-frame-pointer
  -fno-optimize-sibling-calls)
add_link_options(-fsanitize=${VISTREL_SANITIZE_CHECKS} -fno-sanitize=${VISTREL_SANITIZE_OFF})

# The runtime as a shared library: the modules are linked with --no-undefined, so they must name
# the library that defines the sanitizer entry points rather than leave them to the executable.
# Every program of ours finds it through its run path.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libclang_rt.asan-${CMAKE_SYSTEM_PROCESSOR}.so
                OUTPUT_VARIABLE _asan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT EXISTS "${_asan_runtime}")
  message(FATAL_ERROR "No shared AddressSanitizer runtime (${_asan_runtime}): install libclang-rt-14-dev")
endif()
get_filename_component(_asan_runtime_dir "${_asan_runtime}" DIRECTORY)
add_link_options(-shared-libasan "-Wl,-rpath,${_asan_runtime_dir}")

# Coverage feedback for the fuzz targets, in the code they reach (the frustum library and the
# modules as well as the targets themselves).
if(VISTREL_BUILD_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Options for every test process, ctest --preset sanitize and ctest --test-dir alike: ctest reads
# this file before any test runs and the tests inherit its environment. Leaks are checked at exit;
# only the GL driver's own leaks are suppressed (see lsan.supp). A value already in the
# environment wins, so a developer can change one for a run.
# intercept_tls_get_addr=0: with it on, the leak checker's record of the GL driver's dynamic TLS
# can hold a bogus range ("DTLS 8 at 0x...9ad") and its tracer then crashes at exit in the GL
# tests, depending on nothing but the process's layout.
set(VISTREL_ASAN_OPTIONS
    "detect_leaks=1:halt_on_error=1:abort_on_error=0:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:strict_string_checks=1:detect_invalid_pointer_pairs=1:intercept_tls_get_addr=0")
set(VISTREL_LSAN_OPTIONS "suppressions=${VISTREL_SANITIZER_SUPPRESSIONS}/lsan.supp:print_suppressions=0")
set(VISTREL_UBSAN_OPTIONS "halt_on_error=1:print_stacktrace=1")
file(WRITE "${CMAKE_BINARY_DIR}/sanitizer-environment.cmake"
     "# Written by cmake/Sanitizers.cmake.\n"
     "if(NOT DEFINED ENV{ASAN_OPTIONS})\n  set(ENV{ASAN_OPTIONS} \"${VISTREL_ASAN_OPTIONS}\")\nendif()\n"
     "if(NOT DEFINED ENV{LSAN_OPTIONS})\n  set(ENV{LSAN_OPTIONS} \"${VISTREL_LSAN_OPTIONS}\")\nendif()\n"
     "if(NOT DEFINED ENV{UBSAN_OPTIONS})\n  set(ENV{UBSAN_OPTIONS} \"${VISTREL_UBSAN_OPTIONS}\")\nendif()\n"
     # Once Mesa's on-disk shader cache holds entries (earlier runs fill it), the leak checker's
     # tracer crashes at exit in the GL tests; they run without that cache.
     "if(NOT DEFINED ENV{MESA_SHADER_CACHE_DISABLE})\n  set(ENV{MESA_SHADER_CACHE_DISABLE} true)\nendif()\n")
set_property(DIRECTORY "${CMAKE_SOURCE_DIR}" APPEND PROPERTY TEST_INCLUDE_FILES
                                                      "${CMAKE_BINARY_DIR}/sanitizer-environment.cmake")
