# Helpers shared by every CMakeLists of the tree.

# ovelin_area_library(<target> <folder> [DEPS <libs>...] [EXCLUDE <files>...])
# A static library with every .cpp/.h below src/<folder> (QML files are collected apart),
# except the EXCLUDE files (paths relative to src/; a folder path leaves out all below it).
function(ovelin_area_library target folder)
    cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
         "${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp" "${CMAKE_SOURCE_DIR}/src/${folder}/*.h")
    foreach(excluded IN LISTS ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/src/${excluded}(/|$)")
    endforeach()
    if(NOT sources)
        set(sources "${CMAKE_SOURCE_DIR}/cmake/empty.cpp")
    endif()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    ovelin_moc_sees_new_files(${target} "${sources}")
endfunction()

# ovelin_moc_sees_new_files(<target> <sources>)
# Ninja re-runs moc only for the files it saw last time: when a glob finds new or removed
# files, drop moc's timestamp so that it looks at the whole target again.
function(ovelin_moc_sees_new_files target sources)
    set(glob_record "${CMAKE_BINARY_DIR}/globs/${target}.txt")
    set(previous "")
    if(EXISTS "${glob_record}")
        file(READ "${glob_record}" previous)
    endif()
    if(NOT previous STREQUAL "${sources}")
        file(WRITE "${glob_record}" "${sources}")
        file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
    endif()
endfunction()

# ovelin_add_test(<name> SOURCES <files>... [LIBS <libs>...] [ENV <VAR=value>...]
#                 [TIMEOUT <s>] [LABELS <labels>...] [CORES])
# A Qt Test executable registered with CTest; it runs offscreen with scaled timings.
# CORES marks a program that starts cores: such programs never run at the same time, since
# the client picks its core ports from fixed starting points and cores compete for the CPU.
function(ovelin_add_test name)
    cmake_parse_arguments(ARG "CORES" "TIMEOUT" "SOURCES;LIBS;ENV;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ovelin_testsupport ${ARG_LIBS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin/tests")
    add_test(NAME ${name} COMMAND ${name})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;OVELIN_BIN_DIR=${CMAKE_BINARY_DIR}/bin;OVELIN_SOURCE_DIR=${CMAKE_SOURCE_DIR};${ARG_ENV}")
    if(ARG_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
    endif()
    if(ARG_CORES)
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK cores)
    endif()
endfunction()
