# libFuzzer targets: the content loader (engine and game), the saved-record parsers and a whole start on any stored
# values, under address and undefined sanitizers.
# Built by the fuzz preset only (clang; the libraries carry -fsanitize=fuzzer-no-link); fuzz/run runs them.
function(checkpoint_fuzzer name source)
  add_executable(${name} ${CMAKE_SOURCE_DIR}/fuzz/${source} ${CMAKE_SOURCE_DIR}/fuzz/FuzzHelp.cpp)
  target_link_libraries(${name} PRIVATE checkpoint_game checkpoint_warnings)
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()

checkpoint_fuzzer(fuzz_content ContentFuzzer.cpp)
checkpoint_fuzzer(fuzz_game_content GameContentFuzzer.cpp)
checkpoint_fuzzer(fuzz_records RecordFuzzer.cpp)
checkpoint_fuzzer(fuzz_start StartFuzzer.cpp)

# Each answers --help at once (FuzzHelp.cpp) instead of fuzzing.
if(CHECKPOINT_BUILD_TESTS)
  foreach(target fuzz_content fuzz_game_content fuzz_records fuzz_start)
    add_test(NAME help/${target} COMMAND ${target} --help)
    set_tests_properties(help/${target} PROPERTIES PASS_REGULAR_EXPRESSION "Usage: " TIMEOUT 30 LABELS help)
  endforeach()
endif()
