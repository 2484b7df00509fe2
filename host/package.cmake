# cmake -DBUILD_DIR=... -DPREFIX=... -P package.cmake
# Installs the project's build into PREFIX, quietly: the demo host is built
# against what it finds there.
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE rc OUTPUT_QUIET)
if(rc)
    message(FATAL_ERROR "installing the package into ${PREFIX} failed: ${rc}")
endif()
