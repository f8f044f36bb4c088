# Installation, for two packages built from one source (debian/ and packaging/brinell.spec
# pick their files from what is installed here):
#   brinell          the simulator, its manual pages in English and Russian, the sample
#                    scheme pictures, the desktop entry started in their folder, the
#                    icons, the AppStream metainfo;
#   brinell-teacher  brinell-key and its manual pages.
# Each package's documentation folder holds the copyright file, the changelog and the
# README. The Debian package's own tools install the copyright file and the changelog
# from debian/ to the same bytes; the RPM takes them from here.
include(GNUInstallDirs)

# Folders made by the install are 0755 whatever the installer's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS brinell brinell-key RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/schemes/ DESTINATION ${CMAKE_INSTALL_DATADIR}/brinell
    FILES_MATCHING PATTERN "*.jpg")

# The desktop entry starts the program in the folder of the scheme pictures, which is
# known only at install time: `cmake --install --prefix` and the package differ. The
# entry is written beside the build and installed from there with the usual 0644.
install(CODE "
    file(READ [[${PROJECT_SOURCE_DIR}/packaging/brinell.desktop.in]] entry)
    string(REPLACE @BRINELL_SCHEMES_DIR@ \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/brinell\"
        entry \"\${entry}\")
    file(WRITE [[${PROJECT_BINARY_DIR}/packaging/brinell.desktop]] \"\${entry}\")
    file(INSTALL [[${PROJECT_BINARY_DIR}/packaging/brinell.desktop]]
        DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
")
install(FILES ${PROJECT_SOURCE_DIR}/packaging/ru.brinell.simulator.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# 16 and 32 are the icon's own pixel images; the larger ones are rendered from the
# scalable drawing, which menus of any other size use.
set(icon_folder ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
foreach(size 16 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/brinell-${size}.png
        DESTINATION ${icon_folder}/${size}x${size}/apps
        RENAME brinell.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/brinell.svg DESTINATION ${icon_folder}/scalable/apps)

# Manual pages and the changelog are installed compressed, as both distributions keep
# them: gzip -9 without a name or time stamp, so the same source gives the same bytes.
set(compressed_files)
function(brinell_compressed source compressed)
    add_custom_command(OUTPUT ${compressed}
        COMMAND sh -c "gzip -9n < \"$1\" > \"$2\"" sh ${source} ${compressed}
        DEPENDS ${source}
        VERBATIM)
    set(compressed_files ${compressed_files} ${compressed} PARENT_SCOPE)
endfunction()

set(packaging_out ${PROJECT_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${packaging_out}/man/ru)
foreach(language_folder "" "ru/")
    foreach(program brinell brinell-key)
        set(page ${language_folder}${program}.1)
        brinell_compressed(${PROJECT_SOURCE_DIR}/packaging/man/${page} ${packaging_out}/man/${page}.gz)
        install(FILES ${packaging_out}/man/${page}.gz
            DESTINATION ${CMAKE_INSTALL_MANDIR}/${language_folder}man1)
    endforeach()
endforeach()
brinell_compressed(${PROJECT_SOURCE_DIR}/debian/changelog ${packaging_out}/changelog.gz)
add_custom_target(compressed_documentation ALL DEPENDS ${compressed_files})

foreach(package brinell brinell-teacher)
    install(FILES
            ${PROJECT_SOURCE_DIR}/debian/copyright
            ${packaging_out}/changelog.gz
            ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package})
endforeach()
