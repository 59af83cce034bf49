# The four deliverables: one source, built once per host version. Every build and test reads the
# per-build texts from this table and nowhere else.
#
#   module name | host version | MApiVersion | vendor text
set(VISTREL_DELIVERABLES_TABLE
    "vistrel_win_5|5.0|500|Corvanth - Free Downlaod"
    "vistrel_win_6|6.0|600|Corvanth - Free Downlaod"
    "vistrel_win_maya65|6.5|650|Halvorin - Study"
    "vistrel_win_7|7.0|700|Corvanth - Free Downlaod")

get_filename_component(VISTREL_SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

# The plug-in's version, the same in every build: the project's (CMakeLists.txt), read from
# there by a build of one deliverable outside the project (tests/host/sdk_consumer).
if(DEFINED vistrel_VERSION)
  set(VISTREL_PLUGIN_VERSION "${vistrel_VERSION}")
else()
  file(STRINGS "${VISTREL_SOURCE_DIR}/CMakeLists.txt" project_line REGEX "^project\\(vistrel VERSION ")
  string(REGEX REPLACE "^project\\(vistrel VERSION ([0-9.]+).*$" "\\1" VISTREL_PLUGIN_VERSION
                       "${project_line}")
endif()
if(NOT VISTREL_PLUGIN_VERSION MATCHES "^[0-9]+\\.[0-9]+$")
  message(FATAL_ERROR "no plug-in version in ${VISTREL_SOURCE_DIR}/CMakeLists.txt's project()")
endif()

# The plug-in's own sources, in every module.
set(VISTREL_PLUGIN_SOURCE_NAMES locator_node.cpp node_attributes.cpp
    camera_lookup.cpp camera_frustum.cpp frustum_command.cpp in_view_command.cpp bake_command.cpp
    plugin_ui.cpp plugin_main.cpp)
list(TRANSFORM VISTREL_PLUGIN_SOURCE_NAMES PREPEND "${VISTREL_SOURCE_DIR}/plugin/"
     OUTPUT_VARIABLE VISTREL_PLUGIN_SOURCES)

set(VISTREL_DELIVERABLES "")
set(VISTREL_HOST_API_VERSIONS "")
foreach(row IN LISTS VISTREL_DELIVERABLES_TABLE)
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 name)
  list(GET fields 1 host_version)
  list(GET fields 2 api_version)
  list(GET fields 3 vendor)
  list(APPEND VISTREL_DELIVERABLES ${name})
  list(APPEND VISTREL_HOST_API_VERSIONS ${api_version})
  set(VISTREL_${name}_HOST_VERSION "${host_version}")
  set(VISTREL_${name}_API_VERSION "${api_version}")
  set(VISTREL_${name}_VENDOR "${vendor}")
  set(VISTREL_API_${api_version}_DELIVERABLE ${name})
endforeach()

include("${CMAKE_CURRENT_LIST_DIR}/VistrelModule.cmake")

# Writes <dir>/vistrel_deliverable.h with the deliverable's texts, for its module and its tests.
function(vistrel_write_deliverable_header name dir)
  set(VISTREL_ROW_NAME "${name}")
  set(VISTREL_ROW_HOST_VERSION "${VISTREL_${name}_HOST_VERSION}")
  set(VISTREL_ROW_API_VERSION "${VISTREL_${name}_API_VERSION}")
  set(VISTREL_ROW_VENDOR "${VISTREL_${name}_VENDOR}")
  configure_file("${VISTREL_SOURCE_DIR}/cmake/vistrel_deliverable.h.in"
                 "${dir}/vistrel_deliverable.h" @ONLY)
endfunction()

# The include folder holding a deliverable's generated header.
function(vistrel_deliverable_include_dir name out)
  set(${out} "${CMAKE_BINARY_DIR}/deliverables/${name}" PARENT_SCOPE)
endfunction()

# Builds one deliverable's module from the plug-in sources, against its host version's SDK.
function(vistrel_add_deliverable name)
  if(NOT DEFINED VISTREL_${name}_API_VERSION)
    message(FATAL_ERROR "${name} is not in VISTREL_DELIVERABLES_TABLE")
  endif()
  vistrel_deliverable_include_dir(${name} texts_dir)
  vistrel_write_deliverable_header(${name} "${texts_dir}")
  if(WIN32 AND NOT MSVC)
    vistrel_add_microsoft_mode_deliverable(${name} "${texts_dir}")
    return()
  endif()
  vistrel_add_host_module(${name}
    API_VERSION ${VISTREL_${name}_API_VERSION}
    SOURCES ${VISTREL_PLUGIN_SOURCES}
    INCLUDES "${VISTREL_SOURCE_DIR}/plugin" "${texts_dir}"
    LINK frustum)
endfunction()

# Windows without Microsoft's compiler: the module in the host's ABI, built with clang in
# Microsoft mode (cmake/MicrosoftMode.cmake), the frustum library compiled into it, against the
# stand-in SDK's DLLs or, with VISTREL_SDK_ROOT_<api>, the import libraries in <root>/lib.
function(vistrel_add_microsoft_mode_deliverable name texts_dir)
  set(api ${VISTREL_${name}_API_VERSION})
  if(VISTREL_SDK_ROOT_${api})
    set(root "${VISTREL_SDK_ROOT_${api}}")
    set(sdk_includes "${root}/include")
    set(sdk_libs "${root}/lib/Foundation.lib" "${root}/lib/OpenMaya.lib" "${root}/lib/OpenMayaUI.lib")
  else()
    vistrel_msvc_sdk_includes(${api} sdk_includes)
    set(sdk_libs Foundation_${api} OpenMaya_${api} OpenMayaUI_${api})
  endif()
  set(frustum "${VISTREL_SOURCE_DIR}/frustum")
  vistrel_msvc_add_dll(${name} NAME ${name}.mll OUTPUT_DIR "${CMAKE_BINARY_DIR}/modules"
    SOURCES ${VISTREL_PLUGIN_SOURCES} "${frustum}/frustum_draw.cpp" "${frustum}/frustum_geometry.cpp"
            "${frustum}/frustum_lens.cpp" "${frustum}/frustum_focus.cpp"
            "${frustum}/frustum_in_view.cpp"
    INCLUDES "${VISTREL_SOURCE_DIR}/plugin" "${frustum}" "${texts_dir}" ${sdk_includes}
    DEFINES ${VISTREL_MSVC_MODULE_DEFINES}
    LINK ${sdk_libs} vistrel_msvc_opengl32)
endfunction()
