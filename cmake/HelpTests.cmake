# Every program in the tree answers --help at once, with its usage, instead of doing its work.
# Included last, so every target that this build makes is known.
if(NOT CHECKPOINT_BUILD_TESTS)
  return()
endif()

# Programs built here, with a piece of text their usage shows.
set(help_programs
  "checkpoint|Usage: checkpoint"
  "checkpoint_window_bench|Usage: checkpoint_window_bench"
  "checkpoint_bare_sdl|Usage: checkpoint_bare_sdl"
  "checkpoint_bench|--benchmark_filter"
  "checkpoint_tests|Google Test"
  "checkpoint_gl_tests|Google Test"
  "checkpoint_reliability|Google Test")
foreach(entry IN LISTS help_programs)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 program)
  list(GET parts 1 shows)
  if(TARGET ${program})
    add_test(NAME help/${program} COMMAND ${program} --help)
    set_tests_properties(help/${program} PROPERTIES PASS_REGULAR_EXPRESSION "${shows}" TIMEOUT 30 LABELS help)
  endif()
endforeach()

# The scripts print the comment block at their top and exit 0.
foreach(script dev .ci/run bench/run fuzz/run tests/reliability/soak web/deps web/test/run)
  add_test(NAME help/${script} COMMAND ${PROJECT_SOURCE_DIR}/${script} --help)
  set_tests_properties(help/${script} PROPERTIES TIMEOUT 30 LABELS help)
endforeach()
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  add_test(NAME help/soak_check.py COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/reliability/soak_check.py --help)
  set_tests_properties(help/soak_check.py PROPERTIES PASS_REGULAR_EXPRESSION "Usage: soak_check.py" TIMEOUT 30 LABELS help)
endif()
