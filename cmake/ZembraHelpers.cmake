# Small helpers shared by the project's CMake files.

# The layers see each other's headers only through include folders of their
# own in the build tree, holding one forwarding header per listed header (the
# way Qt's syncqt and KDE's ecm_generate_headers do it). A layer's folder is
# on the include path of the targets that link the layer, and of no other, so
# an include of a layer that a target does not link fails to compile, and so
# does an include of a header that its folder's CMakeLists.txt does not list.
#
# zembra_forward_headers(TARGET PREFIX HEADERS...)
#   writes <build>/include/<TARGET>/<PREFIX>/<name>.h for each header (paths
#   relative to the current source folder) and puts that folder on TARGET's
#   public include path.
function(zembra_forward_headers TARGET PREFIX)
    set(root ${PROJECT_BINARY_DIR}/include/${TARGET})
    file(MAKE_DIRECTORY ${root}/${PREFIX})
    set(written)
    foreach(header IN LISTS ARGN)
        get_filename_component(name ${header} NAME)
        get_filename_component(path ${header} ABSOLUTE)
        set(out ${root}/${PREFIX}/${name})
        # file(CONFIGURE) leaves an unchanged file alone, so a reconfigure
        # rebuilds nothing.
        file(CONFIGURE OUTPUT ${out} CONTENT "#include \"${path}\"\n")
        list(APPEND written ${out})
    endforeach()
    # A header taken off the list (or moved to another layer) stops resolving.
    file(GLOB stale ${root}/${PREFIX}/*.h)
    foreach(file IN LISTS stale)
        if(NOT file IN_LIST written)
            file(REMOVE ${file})
        endif()
    endforeach()
    get_target_property(type ${TARGET} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        set(scope INTERFACE)
    else()
        set(scope PUBLIC)
    endif()
    target_include_directories(${TARGET} ${scope} $<BUILD_INTERFACE:${root}>)
endfunction()

# Declares one layer of the library, zembra_<NAME> (Zembra::<NAME>), from the
# files of its folder: a static, position-independent library, or an
# interface target while the layer has no sources yet. Its headers are
# forwarded (see above) and installed under include/ZembraIM/<NAME>/, and the
# shared library ZembraIM is made of the objects of every layer.
#   zembra_layer(NAME [SOURCES files...])
function(zembra_layer NAME)
    cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
    set(target zembra_${NAME})
    set(compiled ${ARG_SOURCES})
    list(FILTER compiled INCLUDE REGEX "\\.(cpp|qrc)$")
    if(compiled)
        add_library(${target} STATIC ${ARG_SOURCES})
        set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    else()
        add_library(${target} INTERFACE ${ARG_SOURCES})
    endif()
    add_library(Zembra::${NAME} ALIAS ${target})
    set(headers ${ARG_SOURCES})
    list(FILTER headers INCLUDE REGEX "\\.h$")
    zembra_forward_headers(${target} ${NAME} ${headers})
    if(headers)
        install(FILES ${headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ZembraIM/${NAME})
    endif()
    set_property(GLOBAL APPEND PROPERTY ZEMBRA_LAYERS ${target})
endfunction()

# Declares one outside-library stand-in, zembra_<NAME> (Zembra::<NAME>), from
# external/<NAME>/: its sources (paths relative to that folder) and its public
# include/ folder, installed under include/ZembraIM/external/.
#   zembra_external(NAME SOURCES files... [DEPS targets...])
function(zembra_external NAME)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    list(TRANSFORM ARG_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/${NAME}/)
    add_library(zembra_${NAME} SHARED ${ARG_SOURCES})
    set_target_properties(zembra_${NAME} PROPERTIES VERSION 1.0 SOVERSION 1)
    add_library(Zembra::${NAME} ALIAS zembra_${NAME})
    set_target_properties(zembra_${NAME} PROPERTIES EXPORT_NAME ${NAME})
    target_include_directories(zembra_${NAME} PUBLIC
        $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/${NAME}/include>
        $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/ZembraIM/external>)
    target_include_directories(zembra_${NAME} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${NAME})
    target_link_libraries(zembra_${NAME} PUBLIC ${ARG_DEPS})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${NAME}/include)
        install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${NAME}/include/
            DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ZembraIM/external
            FILES_MATCHING PATTERN "*.h")
    endif()
endfunction()
