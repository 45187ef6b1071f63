# What `cmake --install` puts where, and the packages CPack builds from it (DEB and TGZ).
include(GNUInstallDirs)

set(PLUFFERN_APP_ID org.example.Pluffern)

if(UNIX AND NOT APPLE)
    # The game reads gfx/ from its own folder, so both live in a private folder; the command on
    # the PATH is a relative link to it, and the program's own folder is that of the link's
    # target (Qt reads it from /proc/self/exe).
    set(program_dir lib/pluffern)
    # Qt comes from the system's library folders: no run path of our own.
    set_target_properties(pluffern PROPERTIES INSTALL_RPATH "")
    install(TARGETS pluffern RUNTIME DESTINATION ${program_dir})
    install(FILES ${PLUFFERN_GFX} DESTINATION ${program_dir}/gfx)

    file(RELATIVE_PATH link_target /${CMAKE_INSTALL_BINDIR} /${program_dir}/pluffern)
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/packaging)
    file(CREATE_LINK ${link_target} ${CMAKE_BINARY_DIR}/packaging/pluffern SYMBOLIC)
    install(FILES ${CMAKE_BINARY_DIR}/packaging/pluffern DESTINATION ${CMAKE_INSTALL_BINDIR})

    set(share ${CMAKE_INSTALL_DATAROOTDIR})
    install(FILES ${CMAKE_SOURCE_DIR}/packaging/${PLUFFERN_APP_ID}.desktop
            DESTINATION ${share}/applications)
    install(FILES ${CMAKE_SOURCE_DIR}/packaging/${PLUFFERN_APP_ID}.metainfo.xml
            DESTINATION ${share}/metainfo)
    foreach(size 16 32 48 64 128 256)
        install(FILES ${CMAKE_SOURCE_DIR}/images/icon_${size}.png
                DESTINATION ${share}/icons/hicolor/${size}x${size}/apps
                RENAME ${PLUFFERN_APP_ID}.png)
    endforeach()
    install(FILES ${CMAKE_SOURCE_DIR}/art/icon.svg DESTINATION ${share}/icons/hicolor/scalable/apps
            RENAME ${PLUFFERN_APP_ID}.svg)
    install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${share}/doc/pluffern RENAME copyright)
else()
    # Windows and macOS: the program with gfx/ beside it.
    install(TARGETS pluffern RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${PLUFFERN_GFX} DESTINATION ${CMAKE_INSTALL_BINDIR}/gfx)
endif()

set(CPACK_PACKAGE_NAME pluffern)
set(CPACK_PACKAGE_VENDOR Pluffern-Team)
set(CPACK_PACKAGE_CONTACT "Pluffern-Team <pluffern@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://www.pluffern.example/)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "German bluffing dice game against three computer opponents")
set(CPACK_PACKAGE_DESCRIPTION
    "Pluffern is the German bluffing dice game for one player against three
computer opponents at a pub table: throw two dice under the cup, announce a
value that beats the last one, believe or uncover, and whoever is caught takes
a drink until their gauge is full. The game speaks German.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# dpkg-shlibdeps adds the libraries the program links (Qt 6, the C++ runtime); the font that
# answers for Verdana is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-arkpandora)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
