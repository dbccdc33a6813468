# The eight help pages help-0.rtf ... help-7.rtf, made in the program's
# folder from their readable sources in data/help/ by tools/make_help; the
# prices and rents they quote come from the property table's source.
add_executable(make_help ${CMAKE_SOURCE_DIR}/tools/make_help.cpp)
target_link_libraries(make_help PRIVATE zorvanta_engine)

# The pages in another language are named for it, help-0_en.txt giving
# help-0_en.rtf; the help window shows them when the game speaks it.
foreach(language hu en)
  set(suffix "")
  if(NOT language STREQUAL "hu")
    set(suffix "_${language}")
  endif()
  foreach(page RANGE 7)
    set(source ${CMAKE_SOURCE_DIR}/data/help/help-${page}${suffix}.txt)
    set(output ${ZV_PROGRAM_DIR}/help-${page}${suffix}.rtf)
    add_custom_command(
      OUTPUT ${output}
      COMMAND ${ZV_TOOL_ENV} $<TARGET_FILE:make_help> ${CMAKE_SOURCE_DIR}/data/telek.tsv ${source}
              ${output} ${language}
      DEPENDS make_help ${source} ${CMAKE_SOURCE_DIR}/data/telek.tsv
      COMMENT "Building the help page help-${page}${suffix}.rtf")
    list(APPEND ZV_PROGRAM_FILES ${output})
  endforeach()
endforeach()
