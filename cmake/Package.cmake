include(CMakePackageConfigHelpers)

set(packageDir ${CMAKE_INSTALL_LIBDIR}/cmake/ViewArea)
write_basic_package_version_file(ViewAreaConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(EXPORT ViewAreaTargets NAMESPACE ViewArea:: DESTINATION ${packageDir})
install(FILES cmake/ViewAreaConfig.cmake ${PROJECT_BINARY_DIR}/ViewAreaConfigVersion.cmake DESTINATION ${packageDir})
