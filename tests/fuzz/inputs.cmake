# The areas whose readers take input from outside. Every fuzz target links them: the
# fuzzers in the fuzz build, and the replay programs of the saved inputs in every build.
if(NOT TARGET ovelin_fuzz_inputs)
    add_library(ovelin_fuzz_inputs INTERFACE)
    target_link_libraries(ovelin_fuzz_inputs INTERFACE ovelin_links ovelin_panel ovelin_proxy
                          ovelin_account ovelin_commerce ovelin_settings ovelin_tickets)
    target_include_directories(ovelin_fuzz_inputs INTERFACE "${CMAKE_SOURCE_DIR}/tests")
endif()
