# cmake --install: the library, the stand-ins it links, their headers, and a
# package configuration so that a host finds it with find_package(ZembraIM).
include(CMakePackageConfigHelpers)

# The layers' and the stand-ins' headers are installed where they are declared.
install(TARGETS ZembraIM zembra_kinds zembra_log zembra_settings zembra_win32 zembra_kernel
        zembra_common zembra_chatframe zembra_features
    EXPORT ZembraIMTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(ZEMBRA_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/ZembraIM)
install(EXPORT ZembraIMTargets NAMESPACE Zembra:: DESTINATION ${ZEMBRA_CMAKE_DIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/ZembraIMConfig.cmake.in
    ${PROJECT_BINARY_DIR}/ZembraIMConfig.cmake INSTALL_DESTINATION ${ZEMBRA_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ZembraIMConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ZembraIMConfig.cmake
    ${PROJECT_BINARY_DIR}/ZembraIMConfigVersion.cmake DESTINATION ${ZEMBRA_CMAKE_DIR})
