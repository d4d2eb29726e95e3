include(GenerateExportHeader)

# A target's headers are found only by the targets that link it, so an include that points the wrong way does not
# compile.

function(viewarea_hide_symbols target)
    set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# viewarea_add_module(<name> SOURCES ... [USES ...] [FOLDERS ...])
# A static library of the current folder. FOLDERS names the sub-folders whose headers belong to it as well.
function(viewarea_add_module name)
    cmake_parse_arguments(ARG "" "" "SOURCES;USES;FOLDERS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    foreach(folder IN ITEMS . ${ARG_FOLDERS})
        get_filename_component(path ${folder} ABSOLUTE)
        target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${path}>)
    endforeach()
    target_link_libraries(${name} PUBLIC ${ARG_USES})
    viewarea_hide_symbols(${name})
endfunction()

# Installs a module of the current folder, for applications that have no counterpart of their own yet.
function(viewarea_install_module name)
    set(includeDir ${CMAKE_INSTALL_INCLUDEDIR}/ViewArea/${name})
    target_include_directories(${name} PUBLIC $<INSTALL_INTERFACE:${includeDir}>)
    file(GLOB headers CONFIGURE_DEPENDS *.h)
    install(TARGETS ${name} EXPORT ViewAreaTargets)
    install(FILES ${headers} DESTINATION ${includeDir})
endfunction()

# viewarea_add_shared_library(<name> SOURCES ... [USES ...] [HEADERS ...])
# An installed shared library with the export macro <NAME>_EXPORT in <name>Export.h. Its public headers are HEADERS,
# or every header of the current folder.
function(viewarea_add_shared_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;USES;HEADERS" ${ARGN})
    if(NOT ARG_HEADERS)
        file(GLOB ARG_HEADERS CONFIGURE_DEPENDS *.h)
    endif()
    add_library(${name} SHARED ${ARG_SOURCES})
    viewarea_hide_symbols(${name})
    set_target_properties(${name} PROPERTIES
        VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR} INSTALL_RPATH "$ORIGIN")

    # Users see only the public headers, through a folder of forwarding headers.
    set(publicDir ${CMAKE_CURRENT_BINARY_DIR}/include)
    generate_export_header(${name} EXPORT_FILE_NAME ${publicDir}/${name}Export.h)
    file(MAKE_DIRECTORY ${publicDir})
    foreach(header IN LISTS ARG_HEADERS)
        get_filename_component(path ${header} ABSOLUTE)
        get_filename_component(fileName ${header} NAME)
        file(CONFIGURE OUTPUT ${publicDir}/${fileName} CONTENT "#include \"${path}\"\n")
    endforeach()
    target_include_directories(${name} PUBLIC
        $<BUILD_INTERFACE:${publicDir}> $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/ViewArea>)
    target_link_libraries(${name} PUBLIC ${ARG_USES})
    target_compile_features(${name} PUBLIC cxx_std_17)

    install(TARGETS ${name} EXPORT ViewAreaTargets)
    install(FILES ${ARG_HEADERS} ${publicDir}/${name}Export.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ViewArea)
endfunction()
