# The seven sound effects Kocka.wav, Step.wav, Lucky.wav, borton.wav,
# Vonat.wav, Viz.wav and Ado.wav, synthesised into the program's folder by
# tools/make_sounds from fixed seeds, so every build makes the same files.
add_executable(make_sounds ${CMAKE_SOURCE_DIR}/tools/make_sounds.cpp)
target_link_libraries(make_sounds PRIVATE Qt6::Core)

set(ZV_SOUNDS)
foreach(sound Kocka Step Lucky borton Vonat Viz Ado)
  list(APPEND ZV_SOUNDS ${ZV_PROGRAM_DIR}/${sound}.wav)
endforeach()
add_custom_command(
  OUTPUT ${ZV_SOUNDS}
  COMMAND ${ZV_TOOL_ENV} $<TARGET_FILE:make_sounds> ${ZV_PROGRAM_DIR}
  DEPENDS make_sounds
  COMMENT "Synthesising the sound effects")
list(APPEND ZV_PROGRAM_FILES ${ZV_SOUNDS})
