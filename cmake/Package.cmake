include(CMakePackageConfigHelpers)

set(packageDir ${CMAKE_INSTALL_LIBDIR}/cmake/ViewArea)
configure_package_config_file(cmake/ViewAreaConfig.cmake.in ViewAreaConfig.cmake INSTALL_DESTINATION ${packageDir})
write_basic_package_version_file(ViewAreaConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(EXPORT ViewAreaTargets NAMESPACE ViewArea:: DESTINATION ${packageDir})
install(FILES ${PROJECT_BINARY_DIR}/ViewAreaConfig.cmake ${PROJECT_BINARY_DIR}/ViewAreaConfigVersion.cmake
    DESTINATION ${packageDir})
