# The Windows build's own parts: the simulator's icon and file details, and the
# portable folder `cmake --install` lays out, which make-windows.sh zips and wraps in
# the installer: the two programs, the DLLs they load and no others, the Windows
# platform plugin, Qt's Russian translations, the scheme pictures and README.txt.

configure_file(${CMAKE_CURRENT_LIST_DIR}/brinell.rc.in ${PROJECT_BINARY_DIR}/brinell.rc @ONLY)
target_sources(brinell PRIVATE ${PROJECT_BINARY_DIR}/brinell.rc)
set_target_properties(brinell PROPERTIES WIN32_EXECUTABLE ON)

install(TARGETS brinell brinell-key RUNTIME DESTINATION .)
file(GLOB scheme_pictures ${PROJECT_SOURCE_DIR}/schemes/*.jpg)
install(FILES ${scheme_pictures} ${CMAKE_CURRENT_LIST_DIR}/README.txt
    ${CMAKE_CURRENT_LIST_DIR}/qt.conf DESTINATION .)
# Qt's own texts in Russian: the host's translations, of the same Qt version.
find_file(QTBASE_RUSSIAN qtbase_ru.qm PATHS /usr/share/qt6/translations
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
install(FILES ${QTBASE_RUSSIAN} DESTINATION translations)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)

# The DLLs the programs and the plugin load, found where they were built: Qt's,
# libjpeg's and the compiler's runtime; the system's own are left out.
set(dll_folders)
foreach(dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(dll_folder ${dll_path} DIRECTORY)
    list(APPEND dll_folders ${dll_folder})
endforeach()
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qt_dll_folder ${qt_core_dll} DIRECTORY)
get_filename_component(jpeg_library_folder ${JPEG_LIBRARY_RELEASE} DIRECTORY)
list(APPEND dll_folders ${qt_dll_folder} ${jpeg_library_folder}/../bin)

install(CODE "
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND ${CMAKE_OBJDUMP})
    file(GET_RUNTIME_DEPENDENCIES
        EXECUTABLES $<TARGET_FILE:brinell> $<TARGET_FILE:brinell-key>
        MODULES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>
        DIRECTORIES ${dll_folders}
        RESOLVED_DEPENDENCIES_VAR dlls
        UNRESOLVED_DEPENDENCIES_VAR system_dlls
        PRE_EXCLUDE_REGEXES [[^api-ms-]] [[^ext-ms-]])
    file(INSTALL \${dlls} DESTINATION \${CMAKE_INSTALL_PREFIX})
")
