# What `cmake --install` puts where, and the packages CPack builds from it (DEB and TGZ).
include(GNUInstallDirs)

if(UNIX AND NOT APPLE)
    # The game reads gfx/ from its own folder: the program lives in a private folder with gfx/
    # beside it, a relative link to the pictures, which are the same on every architecture. The
    # command is a relative link to the program, and the program's own folder is that of the
    # link's target (Qt reads it from /proc/self/exe). The command lies in games/ under /usr, as
    # Debian ships games, and in bin/ under any other prefix: that is on the PATH of its users
    # (~/.local/bin, /usr/local/bin), where the desktop entry's Exec finds it.
    set(program_dir ${CMAKE_INSTALL_LIBEXECDIR}/pluffern)
    set(data_dir ${CMAKE_INSTALL_DATAROOTDIR}/pluffern)
    # Qt comes from the system's library folders: no run path of our own.
    set_target_properties(pluffern PROPERTIES INSTALL_RPATH "")
    install(TARGETS pluffern RUNTIME DESTINATION ${program_dir})
    # What a distribution's strip also takes out: the compilers' names and versions.
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                                    --remove-section=.note
                                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${program_dir}/pluffern\"
                            COMMAND_ERROR_IS_FATAL ANY)
        endif()")
    install(FILES ${PLUFFERN_GFX} DESTINATION ${data_dir}/gfx)

    set(links ${CMAKE_BINARY_DIR}/packaging)
    file(MAKE_DIRECTORY ${links}/program ${links}/command)
    file(RELATIVE_PATH gfx_target /${program_dir} /${data_dir}/gfx)
    file(CREATE_LINK ${gfx_target} ${links}/program/gfx SYMBOLIC)
    install(FILES ${links}/program/gfx DESTINATION ${program_dir})
    file(RELATIVE_PATH command_target /games /${program_dir}/pluffern)
    file(CREATE_LINK ${command_target} ${links}/command/pluffern SYMBOLIC)
    install(CODE "
        set(command_dir bin)
        if(CMAKE_INSTALL_PREFIX STREQUAL /usr)
            set(command_dir games)
        endif()
        file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/\${command_dir}\" TYPE FILE
             FILES \"${links}/command/pluffern\")")

    # The manual page and the Debian changelog, compressed as Debian's tools do: -n keeps the
    # file's name and time out of the archive, so the package builds the same every time.
    find_program(GZIP gzip REQUIRED)
    foreach(file pluffern.6 changelog.Debian)
        add_custom_command(OUTPUT ${links}/${file}.gz
            COMMAND ${GZIP} -9nc ${CMAKE_SOURCE_DIR}/packaging/${file} > ${links}/${file}.gz
            DEPENDS ${CMAKE_SOURCE_DIR}/packaging/${file})
    endforeach()
    add_custom_target(compressed_docs ALL DEPENDS ${links}/pluffern.6.gz ${links}/changelog.Debian.gz)

    set(share ${CMAKE_INSTALL_DATAROOTDIR})
    install(FILES ${links}/pluffern.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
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
    install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${links}/changelog.Debian.gz
            DESTINATION ${share}/doc/pluffern)
    install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides
            DESTINATION ${share}/lintian/overrides RENAME pluffern)
elseif(WIN32)
    # As Windows programs lie: pluffern.exe, its DLLs and gfx\ in one folder.
    include(${CMAKE_CURRENT_LIST_DIR}/windows/Windows.cmake)
elseif(APPLE)
    # Pluffern.app; gfx/ lies beside the executable in Contents/MacOS, the program's own folder,
    # where the game looks for it everywhere.
    # (app/ copies it there when it builds the bundle.)
    set_target_properties(pluffern PROPERTIES
        OUTPUT_NAME Pluffern
        MACOSX_BUNDLE_INFO_PLIST ${CMAKE_CURRENT_LIST_DIR}/macos/Info.plist.in
        MACOSX_BUNDLE_GUI_IDENTIFIER ${PLUFFERN_APP_ID}
        MACOSX_BUNDLE_BUNDLE_NAME Pluffern
        MACOSX_BUNDLE_BUNDLE_VERSION ${PROJECT_VERSION}
        MACOSX_BUNDLE_SHORT_VERSION_STRING ${PROJECT_VERSION}
        MACOSX_BUNDLE_ICON_FILE pluffern.icns
        MACOSX_BUNDLE_COPYRIGHT "Copyright (c) 2026 Pluffern-Team")
    set(icns ${CMAKE_CURRENT_LIST_DIR}/macos/pluffern.icns)
    set_source_files_properties(${icns} PROPERTIES MACOSX_PACKAGE_LOCATION Resources)
    target_sources(pluffern PRIVATE ${icns})
    install(TARGETS pluffern BUNDLE DESTINATION .)
    install(FILES ${PLUFFERN_GFX} DESTINATION Pluffern.app/Contents/MacOS/gfx)
endif()

set(CPACK_PACKAGE_NAME pluffern)
set(CPACK_PACKAGE_VENDOR Pluffern-Team)
# Until the project has a home of its own, these name its GitHub organisation (see the README).
set(CPACK_PACKAGE_CONTACT "Pluffern-Team <pluffern@users.noreply.github.com>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://github.com/pluffern/pluffern)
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
# The first Debian revision of the release: the changelog is that of a package, not of the game.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# dpkg-shlibdeps adds the libraries the program links (Qt 6, the C++ runtime); the font that
# answers for Verdana is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-arkpandora)
# Qt's Wayland platform: without it the game runs through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
