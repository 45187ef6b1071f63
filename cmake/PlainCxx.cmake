# pluffern_plain_cxx(<target> ALLOW <folder>...): the target is plain C++. Qt's code generators
# stay off, and the build stops when one of its files includes anything but the standard
# library or a header under the allowed folders.
function(pluffern_plain_cxx target)
    cmake_parse_arguments(PARSE_ARGV 1 plain "" "" "ALLOW")
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    file(GLOB files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_includes.stamp)
    # Lists travel to the script joined by "|": a ";" would split the command.
    string(REPLACE ";" "|" file_list "${files}")
    string(REPLACE ";" "|" allow_list "${plain_ALLOW}")
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} "-DFILES=${file_list}" "-DALLOW=${allow_list}" -DSTAMP=${stamp}
                -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
        DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
        COMMENT "Checking that ${target} includes only plain C++"
        VERBATIM)
    add_custom_target(${target}_includes DEPENDS ${stamp})
    add_dependencies(${target} ${target}_includes)
endfunction()
