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
  vistrel_add_host_module(${name}
    API_VERSION ${VISTREL_${name}_API_VERSION}
    SOURCES "${VISTREL_SOURCE_DIR}/plugin/locator_node.cpp"
            "${VISTREL_SOURCE_DIR}/plugin/plugin_main.cpp"
    INCLUDES "${VISTREL_SOURCE_DIR}/plugin" "${texts_dir}"
    LINK frustum)
endfunction()
