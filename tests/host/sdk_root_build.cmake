# CTest script: installs one stand-in SDK version as an SDK tree, builds its deliverable against
# that tree through VISTREL_SDK_ROOT_<api> in a separate build, and loads the module it made.
#   -DBUILD_DIR=<main build> -DSOURCE_DIR=<tests/host> -DWORK_DIR=<scratch> -DAPI=<api>
#   -DDELIVERABLE=<name> -DGENERATOR=<generator> -DLOAD_CHECK=<host_load_check program>
file(REMOVE_RECURSE "${WORK_DIR}")

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "failed (${result}): ${ARGN}\n${out}\n${err}")
  endif()
  message(STATUS "${out}")
endfunction()

run("${CMAKE_COMMAND}" --install "${BUILD_DIR}" --component vistrel_sdk_${API}
    --prefix "${WORK_DIR}/install")
set(root "${WORK_DIR}/install/sdk-${API}")
foreach(file include/maya/MTypes.h include/maya/MPxLocatorNode.h)
  if(NOT EXISTS "${root}/${file}")
    message(FATAL_ERROR "the installed SDK tree lacks ${file}")
  endif()
endforeach()

run("${CMAKE_COMMAND}" -S "${SOURCE_DIR}/sdk_consumer" -B "${WORK_DIR}/build" -G "${GENERATOR}"
    -DCMAKE_BUILD_TYPE=Release -DVISTREL_DELIVERABLE=${DELIVERABLE}
    "-DVISTREL_SDK_ROOT_${API}=${root}")
run("${CMAKE_COMMAND}" --build "${WORK_DIR}/build")

set(module "${WORK_DIR}/build/modules/${DELIVERABLE}.so")
# The module must have been linked against the installed tree, not the main build's libraries.
if(EXISTS "${WORK_DIR}/build/build.ninja")
  file(READ "${WORK_DIR}/build/build.ninja" ninja)
  string(FIND "${ninja}" "${root}/lib/libOpenMaya.so" linked)
  if(linked EQUAL -1)
    message(FATAL_ERROR "${DELIVERABLE} was not linked against ${root}/lib")
  endif()
endif()
run("${LOAD_CHECK}" "${module}")
