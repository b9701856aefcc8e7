# The inputs saved under tests/fuzz/regressions/<target>/ (crashes and sanitizer findings
# once fixed) run through the target's entry function in the ordinary build, as a plain
# test per target; the fuzz build replays them under its sanitizers as well.
# libFuzzer's FuzzedDataProvider.h is a plain header; it is copied alone, as the rest of
# clang's own include folder is not for gcc.
find_file(OVELIN_FUZZED_DATA_PROVIDER fuzzer/FuzzedDataProvider.h
          PATHS /usr/lib/llvm-14/lib/clang/14.0.6/include /usr/lib/llvm-15/lib/clang/15/include)
if(OVELIN_FUZZED_DATA_PROVIDER)
    set(OVELIN_FUZZED_DATA_PROVIDER_DIR "${CMAKE_BINARY_DIR}/fuzz-include")
    configure_file("${OVELIN_FUZZED_DATA_PROVIDER}"
                   "${OVELIN_FUZZED_DATA_PROVIDER_DIR}/fuzzer/FuzzedDataProvider.h" COPYONLY)
endif()
include("${CMAKE_CURRENT_LIST_DIR}/inputs.cmake")
file(GLOB regression_dirs LIST_DIRECTORIES true "${CMAKE_SOURCE_DIR}/tests/fuzz/regressions/*")
foreach(dir IN LISTS regression_dirs)
    if(NOT IS_DIRECTORY "${dir}")
        continue()
    endif()
    get_filename_component(target "${dir}" NAME)
    set(source "${CMAKE_SOURCE_DIR}/tests/fuzz/${target}.cpp")
    if(NOT EXISTS "${source}" OR NOT OVELIN_FUZZED_DATA_PROVIDER_DIR)
        continue()
    endif()
    add_executable(${target}_regressions "${source}"
                   "${CMAKE_SOURCE_DIR}/tests/fuzz/regression_main.cpp")
    target_link_libraries(${target}_regressions PRIVATE ovelin_fuzz_inputs)
    set_target_properties(${target}_regressions PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                                                           "${CMAKE_BINARY_DIR}/bin/tests")
    add_test(NAME ${target}_regressions COMMAND ${target}_regressions "${dir}")
    target_include_directories(${target}_regressions PRIVATE "${OVELIN_FUZZED_DATA_PROVIDER_DIR}")
endforeach()
