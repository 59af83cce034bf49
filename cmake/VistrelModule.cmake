# One CMake function turns sources into a host plug-in module: no prefix, the host's suffix
# (.mll on Windows, .so here), only initializePlugin, uninitializePlugin and MApiVersion
# exported, linked against one host version's Foundation, OpenMaya and OpenMayaUI and the system
# GL. Output goes to <build>/modules/.
#
# The SDK for API version <v> (500, 600, 650, 700) is the stand-in built in host/ unless
# VISTREL_SDK_ROOT_<v> names the root of an SDK tree (<root>/include/maya/*.h, <root>/lib/).
foreach(api 500 600 650 700)
  set(VISTREL_SDK_ROOT_${api} "" CACHE PATH
      "Root of the host SDK for API version ${api} (include/, lib/); empty: the stand-in")
endforeach()

set(VISTREL_MODULE_EXPORTS_MAP "${CMAKE_CURRENT_LIST_DIR}/vistrel_module.map")
# Off Windows the SDK's PLUGIN_EXPORT is empty; a module here gives its exports default
# visibility, as the export map expects.
set(VISTREL_MODULE_DEFINITIONS _BOOL REQUIRE_IOSTREAM)
if(NOT WIN32)
  list(APPEND VISTREL_MODULE_DEFINITIONS "PLUGIN_EXPORT=__attribute__((visibility(\"default\")))")
endif()

# An interface target for the SDK of one API version: the stand-in's, or one found under its root.
function(vistrel_host_sdk_target api out)
  if(VISTREL_SDK_ROOT_${api})
    set(target vistrel_external_sdk_${api})
    if(NOT TARGET ${target})
      set(root "${VISTREL_SDK_ROOT_${api}}")
      if(NOT EXISTS "${root}/include/maya/MPxLocatorNode.h")
        message(FATAL_ERROR "VISTREL_SDK_ROOT_${api}=${root} has no include/maya/MPxLocatorNode.h")
      endif()
      add_library(${target} INTERFACE IMPORTED)
      # The host's headers are not ours: system headers, whose warnings do not stop a build.
      target_include_directories(${target} SYSTEM INTERFACE "${root}/include")
      foreach(lib Foundation OpenMaya OpenMayaUI)
        # The root is a host path even when cross-compiling.
        find_library(VISTREL_SDK_${api}_${lib} NAMES ${lib} PATHS "${root}/lib" NO_DEFAULT_PATH
                     NO_CACHE CMAKE_FIND_ROOT_PATH_BOTH)
        if(NOT VISTREL_SDK_${api}_${lib})
          message(FATAL_ERROR "VISTREL_SDK_ROOT_${api}=${root} has no ${lib} library in lib/")
        endif()
        target_link_libraries(${target} INTERFACE "${VISTREL_SDK_${api}_${lib}}")
      endforeach()
    endif()
  elseif(TARGET vistrel_sdk_${api})
    set(target vistrel_sdk_${api})
  else()
    message(FATAL_ERROR "No host SDK for API version ${api}: set VISTREL_SDK_ROOT_${api}")
  endif()
  set(${out} ${target} PARENT_SCOPE)
endfunction()

function(vistrel_add_host_module target)
  cmake_parse_arguments(ARG "" "API_VERSION" "SOURCES;INCLUDES;LINK" ${ARGN})
  vistrel_host_sdk_target(${ARG_API_VERSION} sdk)
  find_package(OpenGL REQUIRED)

  add_library(${target} MODULE ${ARG_SOURCES})
  target_include_directories(${target} PRIVATE ${ARG_INCLUDES})
  target_link_libraries(${target} PRIVATE ${ARG_LINK} ${sdk} OpenGL::GL)
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/modules"
    RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/modules"
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  if(NOT MSVC)
    # The plug-in throws and catches nothing. Without exception tables the module links none of
    # the compiler's exception runtime, which, linked statically into a DLL, keeps a heap block
    # of its own (about 37 KiB) for every time the module is loaded.
    target_compile_options(${target} PRIVATE -fno-exceptions)
  endif()
  # What the host SDKs' plug-ins are compiled with: _BOOL says the compiler has bool,
  # REQUIRE_IOSTREAM picks the standard streams over the old ones.
  target_compile_definitions(${target} PRIVATE ${VISTREL_MODULE_DEFINITIONS})
  if(WIN32)
    # Microsoft's compiler with the host's SDK (the Windows build here uses Microsoft mode,
    # cmake/Deliverables.cmake). NT_PLUGIN: the Windows declarations, and the DLL entry point
    # the SDK header defines.
    target_compile_definitions(${target} PRIVATE NT_PLUGIN)
    set_target_properties(${target} PROPERTIES SUFFIX ".mll")
  else()
    set_target_properties(${target} PROPERTIES SUFFIX ".so")
    target_link_options(${target} PRIVATE "-Wl,--version-script=${VISTREL_MODULE_EXPORTS_MAP}"
                        -Wl,--no-undefined)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${VISTREL_MODULE_EXPORTS_MAP}")
  endif()
  if(COMMAND vistrel_warnings)
    vistrel_warnings(${target})
  endif()
endfunction()
