# Installation and the Debian package: both programs with their manual pages in English
# and Russian, the sample scheme pictures, the desktop entry started in the scheme
# pictures' folder, the icons, the AppStream metainfo, the copyright file, the changelog
# and the README. The RPM (packaging/brinell.spec) installs by these same rules, so both
# packages hold the same files.
include(GNUInstallDirs)

install(TARGETS brinell brinell-key RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/schemes/ DESTINATION ${CMAKE_INSTALL_DATADIR}/brinell
    FILES_MATCHING PATTERN "*.jpg")

# The desktop entry starts the program in the folder of the scheme pictures, which is
# known only at install time: `cmake --install --prefix` and the package differ.
install(CODE "
    file(READ [[${PROJECT_SOURCE_DIR}/packaging/brinell.desktop.in]] entry)
    string(REPLACE @BRINELL_SCHEMES_DIR@ \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/brinell\"
        entry \"\${entry}\")
    set(folder \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
    message(STATUS \"Installing: \${folder}/brinell.desktop\")
    file(WRITE \"\${folder}/brinell.desktop\" \"\${entry}\")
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
brinell_compressed(${PROJECT_SOURCE_DIR}/packaging/changelog ${packaging_out}/changelog.gz)
add_custom_target(compressed_documentation ALL DEPENDS ${compressed_files})

install(FILES
        ${PROJECT_SOURCE_DIR}/packaging/copyright
        ${packaging_out}/changelog.gz
        ${PROJECT_SOURCE_DIR}/README.md
    DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brinell)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Brinell simulator developers <brinell@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Teaching simulator of the Brinell hardness test")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${PROJECT_SOURCE_DIR}/packaging/description)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The platform plugins, without which no window opens, are only recommended by Qt's
# libraries; the translations give the toolkit's own texts (buttons of message boxes,
# context menus of edit fields) in Russian.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
