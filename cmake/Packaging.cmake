# The downloads, one per host version: `cmake --build --preset windows --target package` (CPack)
# makes packages/vistrel-<version>-maya<host>-win32.zip for each deliverable, holding a folder of
# that name with the .mll and a README.txt for the host's users, with Windows line endings (the
# era's Notepad shows a file of bare line feeds as one line). The version is the project's.
include(Deliverables)

set(VISTREL_PACKAGES "")
foreach(name IN LISTS VISTREL_DELIVERABLES)
  set(VISTREL_VERSION "${PROJECT_VERSION}")
  set(VISTREL_MODULE "${name}")
  set(VISTREL_HOST_VERSION "${VISTREL_${name}_HOST_VERSION}")
  set(VISTREL_API_VERSION "${VISTREL_${name}_API_VERSION}")
  # The title's underline, as long as the title the README.txt opens with.
  string(LENGTH "vistrel ${VISTREL_VERSION} for Maya ${VISTREL_HOST_VERSION} on Windows" title)
  string(REPEAT "=" ${title} VISTREL_TITLE_UNDERLINE)
  set(package "vistrel-${PROJECT_VERSION}-maya${VISTREL_HOST_VERSION}-win32")
  set(readme "${CMAKE_BINARY_DIR}/packaging/${name}/README.txt")
  configure_file("${VISTREL_SOURCE_DIR}/packaging/README.txt.in" "${readme}" @ONLY
                 NEWLINE_STYLE CRLF)
  install(FILES "${CMAKE_BINARY_DIR}/modules/${name}.mll" "${readme}" DESTINATION "${package}"
          COMPONENT ${name} EXCLUDE_FROM_ALL)
  string(TOUPPER "${name}" upper)
  set(CPACK_ARCHIVE_${upper}_FILE_NAME "${package}")
  list(APPEND VISTREL_PACKAGES "${name}|${VISTREL_HOST_VERSION}|${package}")
endforeach()

set(CPACK_PACKAGE_NAME vistrel)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_GENERATOR ZIP)
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${VISTREL_DELIVERABLES})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}/packages")
set(CPACK_OUTPUT_CONFIG_FILE "${CMAKE_BINARY_DIR}/CPackConfig.cmake")
include(CPack)
