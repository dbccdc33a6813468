# Fails when a file includes a header of a layer above its own: the game's
# layers, lowest first, and what each may include (its own folder too).
#   cmake -DROOT=<source folder> -P cmake/check_layers.cmake
set(allowed_engine engine)
set(allowed_players engine players)
set(allowed_net engine net)
set(allowed_platform engine platform)
set(allowed_windows engine players net platform windows)
set(allowed_program engine players net platform windows program)

set(faults "")
foreach(layer engine players net platform windows program)
  file(GLOB_RECURSE sources "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.cpp")
  foreach(source ${sources})
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
      # A header named by its folder belongs to that folder's layer; one
      # named without a folder, or climbing out of it, is not allowed.
      if(header MATCHES "^([a-z_]+)/")
        set(folder "${CMAKE_MATCH_1}")
        list(FIND allowed_${layer} "${folder}" found)
        if(found EQUAL -1)
          file(RELATIVE_PATH where "${ROOT}" "${source}")
          list(APPEND faults "${where} includes \"${header}\", above its layer")
        endif()
      else()
        file(RELATIVE_PATH where "${ROOT}" "${source}")
        list(APPEND faults "${where} includes \"${header}\" without its layer's folder")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes that run back up a layer:\n  ${text}")
endif()
message(STATUS "Every include stays within its layer or below")
