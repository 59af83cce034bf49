# Settings shared by every target of ours.

# The same inputs must give the same bits in every build and on every compiler: no contraction of
# multiply-adds and no fast-math. g++ 12's SLP vectorizer drops double -> float -> double round trips
# of packed values (the frustum's single-precision half extents), so it is turned off for GNU.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-ffp-contract=off -fno-fast-math -fno-tree-slp-vectorize)
elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_compile_options(-ffp-contract=off -fno-fast-math)
elseif(MSVC)
  add_compile_options(/fp:precise)
endif()

# Warnings as errors for our own code; third-party code is not built with this.
function(vistrel_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /WX)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  endif()
endfunction()

# The code that goes into the modules must also compile as C++98, as the host SDKs of that era
# did. This builds the given sources once more, as an object library that nothing links.
function(vistrel_cxx98_check name)
  cmake_parse_arguments(ARG "" "" "SOURCES;INCLUDES;DEFINITIONS" ${ARGN})
  if(MSVC)
    return()
  endif()
  add_library(${name} OBJECT ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES CXX_STANDARD 98 CXX_STANDARD_REQUIRED ON
                                           CXX_EXTENSIONS OFF)
  foreach(dir IN LISTS ARG_INCLUDES)
    # An installed SDK's headers are not ours (cmake/MicrosoftMode.cmake).
    set(system "")
    if(COMMAND vistrel_sdk_root_include)
      vistrel_sdk_root_include(is_sdk "${dir}")
      if(is_sdk)
        set(system SYSTEM)
      endif()
    endif()
    target_include_directories(${name} ${system} PRIVATE "${dir}")
  endforeach()
  target_compile_definitions(${name} PRIVATE ${ARG_DEFINITIONS})
  target_compile_options(${name} PRIVATE -pedantic -Wall -Wextra -Werror)
endfunction()
