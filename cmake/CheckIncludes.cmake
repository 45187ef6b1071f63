# Run by pluffern_plain_cxx: fails on an include outside the standard library and the folders
# in ALLOW. Quoted includes are spelled from the source root ("model/Dice.h").
cmake_minimum_required(VERSION 3.25)
set(standard
    algorithm any array atomic bit bitset cassert cctype cerrno cfloat charconv chrono cinttypes
    climits cmath compare concepts cstddef cstdint cstdio cstdlib cstring ctime cwchar deque
    exception expected format forward_list functional initializer_list iomanip ios iosfwd
    iostream istream iterator limits list map memory memory_resource new numbers numeric optional
    ostream queue random ranges ratio regex set source_location span sstream stack stdexcept
    string string_view system_error tuple type_traits typeindex typeinfo unordered_map
    unordered_set utility variant vector version)
string(REPLACE "|" ";" FILES "${FILES}")
string(REPLACE "|" ";" ALLOW "${ALLOW}")
set(faults)
foreach(file IN LISTS FILES)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
        if(line MATCHES "<([^>]+)>")
            if(NOT CMAKE_MATCH_1 IN_LIST standard)
                list(APPEND faults "${file}: ${line}")
            endif()
        elseif(line MATCHES "\"([^\"]+)\"")
            set(header ${CMAKE_MATCH_1})
            set(allowed FALSE)
            foreach(folder IN LISTS ALLOW)
                if(header MATCHES "^${folder}/[^/.][^/]*$")
                    set(allowed TRUE)
                endif()
            endforeach()
            if(NOT allowed)
                list(APPEND faults "${file}: ${line}")
            endif()
        endif()
    endforeach()
endforeach()
if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "Plain C++ includes only the standard library and ${ALLOW}:\n  ${text}")
endif()
file(TOUCH ${STAMP})
