# Fuzz targets. Every fuzz/fuzz_NAME.cpp defines LLVMFuzzerTestOneInput for
# one reader of outside input (and may define LLVMFuzzerInitialize). Here,
# with the normal compiler, each becomes replay_NAME, which feeds the target
# every file of tests/kit/corpus/NAME once, and a test that runs it, under the
# sanitizers when the build has them. A new target needs only its driver and
# its corpus folder. The libFuzzer build itself is fuzz/CMakeLists.txt, run
# by scripts/fuzz NAME SECONDS.
file(GLOB ZV_FUZZ_DRIVERS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/fuzz_*.cpp)
foreach(driver ${ZV_FUZZ_DRIVERS})
  get_filename_component(driver_name ${driver} NAME_WE)
  string(REGEX REPLACE "^fuzz_" "" fuzz_name ${driver_name})
  # A target that plays through the board answers it with the tests' seam;
  # the game's data sources are read from the project (ZV_SOURCE_DIR).
  add_executable(replay_${fuzz_name} ${driver} ${CMAKE_SOURCE_DIR}/fuzz/replay_main.cpp
                                     ${CMAKE_SOURCE_DIR}/tests/kit/scripted_platform.cpp
                                     ${CMAKE_SOURCE_DIR}/tests/kit/sanitizer_options.cpp)
  target_include_directories(replay_${fuzz_name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/kit)
  target_compile_definitions(replay_${fuzz_name} PRIVATE ZV_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_link_libraries(replay_${fuzz_name} PRIVATE zorvanta_program zorvanta_net)
  add_test(NAME replay_${fuzz_name}
           COMMAND replay_${fuzz_name} ${CMAKE_SOURCE_DIR}/tests/kit/corpus/${fuzz_name})
  set_tests_properties(replay_${fuzz_name} PROPERTIES ENVIRONMENT "${ZV_TEST_ENV}" TIMEOUT 300)
endforeach()
