# cmake -DSTEP=<step> -P check.cmake, with BUILD_DIR (the project's build),
# WORK_DIR (a scratch folder) and SOURCE_DIR (tests/install):
#   install  installs the build into WORK_DIR/prefix
#   host     configures, builds and runs the tiny host against it
#   headers  compiles every installed header alone against it
function(run what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc)
    if(rc)
        message(FATAL_ERROR "${what} failed: ${rc}")
    endif()
endfunction()

set(prefix ${WORK_DIR}/prefix)
if(STEP STREQUAL "install")
    file(REMOVE_RECURSE ${WORK_DIR})
    run("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
elseif(STEP STREQUAL "host" OR STEP STREQUAL "headers")
    if(STEP STREQUAL "host")
        set(project ${SOURCE_DIR}/tinyhost)
    else()
        set(project ${SOURCE_DIR}/headers)
    endif()
    set(build ${WORK_DIR}/${STEP})
    file(REMOVE_RECURSE ${build})
    run("configure of ${STEP}" ${CMAKE_COMMAND} -S ${project} -B ${build} -G Ninja
        -DCMAKE_PREFIX_PATH=${prefix})
    run("build of ${STEP}" ${CMAKE_COMMAND} --build ${build})
    if(STEP STREQUAL "host")
        set(ENV{QT_QPA_PLATFORM} offscreen)
        execute_process(COMMAND ${build}/tinyhost RESULT_VARIABLE rc
            OUTPUT_VARIABLE out ERROR_VARIABLE err)
        if(rc OR NOT out MATCHES "tiny host ok")
            message(FATAL_ERROR "tiny host failed (${rc}): ${out} ${err}")
        endif()
    endif()
else()
    message(FATAL_ERROR "unknown STEP '${STEP}'")
endif()
