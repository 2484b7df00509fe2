# Small helpers shared by the project's CMake files.

# Collects the C++ sources and headers below the given folders (relative to
# the current source folder) into OUT.
function(zembra_collect_sources OUT)
    set(files)
    foreach(dir IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS
            ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h
            ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.qrc)
        list(APPEND files ${found})
    endforeach()
    set(${OUT} ${files} PARENT_SCOPE)
endfunction()

# Declares one outside-library stand-in: external/<name>/src and include/.
# zembra_external(NAME kind [STATIC] [DEPS targets...])
function(zembra_external NAME)
    cmake_parse_arguments(ARG "STATIC" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/${NAME}/*.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/${NAME}/*.h
        ${CMAKE_CURRENT_SOURCE_DIR}/${NAME}/*.qrc)
    if(ARG_STATIC)
        add_library(zembra_${NAME} STATIC ${srcs})
    else()
        add_library(zembra_${NAME} SHARED ${srcs})
        set_target_properties(zembra_${NAME} PROPERTIES VERSION 1.0 SOVERSION 1)
    endif()
    add_library(Zembra::${NAME} ALIAS zembra_${NAME})
    set_target_properties(zembra_${NAME} PROPERTIES EXPORT_NAME ${NAME})
    target_include_directories(zembra_${NAME} PUBLIC
        $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/${NAME}/include>
        $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/ZembraIM/external>)
    target_include_directories(zembra_${NAME} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${NAME})
    target_link_libraries(zembra_${NAME} PUBLIC ${ARG_DEPS})
endfunction()
