# CTest script: installs one stand-in SDK version as an SDK tree, builds its deliverable against
# that tree through VISTREL_SDK_ROOT_<api> in a separate build, and checks the module it made.
#   -DBUILD_DIR=<main build> -DSOURCE_DIR=<tests/host> -DWORK_DIR=<scratch> -DAPI=<api>
#   -DDELIVERABLE=<name> -DGENERATOR=<generator> -DMODULE_SUFFIX=<.so or .mll>
#   -DCHECK=<program|argument|...> run on the module, with @MODULE@ standing for its path
#   [-DTOOLCHAIN=<toolchain file>] [-DDEFINITIONS=<definitions the module must be compiled with>]
#   [-DADD_HEADER=<file>] a header put into the tree's include/maya/ and included by its MTypes.h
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

if(ADD_HEADER)
  get_filename_component(added "${ADD_HEADER}" NAME)
  file(COPY "${ADD_HEADER}" DESTINATION "${root}/include/maya")
  file(APPEND "${root}/include/maya/MTypes.h" "#include <maya/${added}>\n")
endif()

set(toolchain_arg "")
if(TOOLCHAIN)
  set(toolchain_arg "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}")
endif()
run("${CMAKE_COMMAND}" -S "${SOURCE_DIR}/sdk_consumer" -B "${WORK_DIR}/build" -G "${GENERATOR}"
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_EXPORT_COMPILE_COMMANDS=ON ${toolchain_arg}
    -DVISTREL_DELIVERABLE=${DELIVERABLE} "-DVISTREL_SDK_ROOT_${API}=${root}")
run("${CMAKE_COMMAND}" --build "${WORK_DIR}/build")

# The module must have been linked against the installed tree, not the main build's libraries.
file(READ "${WORK_DIR}/build/build.ninja" ninja)
foreach(lib Foundation OpenMaya OpenMayaUI)
  if(NOT ninja MATCHES "${root}/lib/(lib)?${lib}\\.")
    message(FATAL_ERROR "${DELIVERABLE} was not linked against ${root}/lib's ${lib}")
  endif()
endforeach()
string(FIND "${ninja}" "${BUILD_DIR}/host/" main_build)
if(NOT main_build EQUAL -1)
  message(FATAL_ERROR "${DELIVERABLE} uses the main build's stand-in under ${BUILD_DIR}/host/")
endif()

# Compiler commands are in compile_commands.json, Microsoft-mode ones (custom commands) in
# build.ninja.
file(READ "${WORK_DIR}/build/compile_commands.json" commands)
string(APPEND commands "${ninja}")
string(REPLACE "|" ";" definitions "${DEFINITIONS}")
foreach(definition IN LISTS definitions)
  if(NOT commands MATCHES "-D${definition}[ \"]")
    message(FATAL_ERROR "${DELIVERABLE} was not compiled with -D${definition}")
  endif()
endforeach()

string(REPLACE "|" ";" check "${CHECK}")
string(REPLACE "@MODULE@" "${WORK_DIR}/build/modules/${DELIVERABLE}${MODULE_SUFFIX}" check
               "${check}")
run(${check})
