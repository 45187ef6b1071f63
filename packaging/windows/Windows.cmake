# The game on Windows: pluffern.exe with gfx\, the Qt DLLs, the platform and style plugins and
# the compiler's runtime in one folder. The build puts them beside the executables in bin\ too,
# where the game and the tests start from.
set(PLUFFERN_QT_DLLS Qt6::Core Qt6::Gui Qt6::Widgets)
set(PLUFFERN_QT_PLUGINS platforms Qt6::QWindowsIntegrationPlugin styles Qt6::QWindowsVistaStylePlugin)
set(PLUFFERN_RUNTIME_DLLS)
if(MINGW)
    foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
        # Debian's cross compiler keeps them with its libraries, MSYS2's beside the compiler.
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
            OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        if(NOT IS_ABSOLUTE "${path}")
            get_filename_component(compiler_dir ${CMAKE_CXX_COMPILER} DIRECTORY)
            set(path ${compiler_dir}/${dll})
        endif()
        if(NOT EXISTS "${path}")
            message(FATAL_ERROR "the compiler's runtime ${dll} is not found")
        endif()
        list(APPEND PLUFFERN_RUNTIME_DLLS ${path})
    endforeach()
else()
    # MSVC: its runtime, as the compiler installs it.
    set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION .)
    include(InstallRequiredSystemLibraries)
endif()

set(bin ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
set(copies COMMAND ${CMAKE_COMMAND} -E make_directory ${bin}/platforms ${bin}/styles
    ${bin}/imageformats)
foreach(dll ${PLUFFERN_QT_DLLS} Qt6::Test)
    list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${dll}> ${bin})
endforeach()
foreach(dll ${PLUFFERN_RUNTIME_DLLS})
    list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy_if_different ${dll} ${bin})
endforeach()
# The tests run on the offscreen platform, and compare the game's decoders with Qt's readers.
foreach(plugin ${PLUFFERN_QT_PLUGINS} platforms Qt6::QOffscreenIntegrationPlugin
        imageformats Qt6::QGifPlugin Qt6::QJpegPlugin)
    if(NOT plugin MATCHES "::")
        set(folder ${plugin})
        continue()
    endif()
    list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${plugin}>
         ${bin}/${folder})
endforeach()
add_custom_target(windows_dlls ALL ${copies} VERBATIM)

install(TARGETS pluffern RUNTIME DESTINATION .)
install(FILES ${PLUFFERN_GFX} DESTINATION gfx)
foreach(dll ${PLUFFERN_QT_DLLS})
    install(IMPORTED_RUNTIME_ARTIFACTS ${dll} DESTINATION .)
endforeach()
install(FILES ${PLUFFERN_RUNTIME_DLLS} DESTINATION .)
foreach(plugin ${PLUFFERN_QT_PLUGINS})
    if(NOT plugin MATCHES "::")
        set(folder ${plugin})
        continue()
    endif()
    install(FILES $<TARGET_FILE:${plugin}> DESTINATION ${folder})
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
