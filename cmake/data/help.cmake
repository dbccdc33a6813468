# The eight help pages help-0.rtf ... help-7.rtf, made in the program's
# folder from their readable sources in data/help/ by tools/make_help; the
# prices and rents they quote come from the property table's source.
add_executable(make_help ${CMAKE_SOURCE_DIR}/tools/make_help.cpp)
target_link_libraries(make_help PRIVATE zorvanta_engine)

foreach(page RANGE 7)
  set(source ${CMAKE_SOURCE_DIR}/data/help/help-${page}.txt)
  set(output ${ZV_PROGRAM_DIR}/help-${page}.rtf)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${ZV_TOOL_ENV} $<TARGET_FILE:make_help> ${CMAKE_SOURCE_DIR}/data/telek.tsv ${source}
            ${output}
    DEPENDS make_help ${source} ${CMAKE_SOURCE_DIR}/data/telek.tsv
    COMMENT "Building the help page help-${page}.rtf")
  list(APPEND ZV_PROGRAM_FILES ${output})
endforeach()
