# Installing the game: the program, every delivered file by its destination,
# the desktop's launcher, icon and software-centre entry; and the Debian
# package built from the same rules by CPack (scripts/package).
#
#   prefix/bin/zorvanta
#   prefix/lib/.../zorvanta/        the sound and print modules
#   prefix/share/zorvanta/          the program's folder (cards, help, sounds, pictures)
#   prefix/share/zorvanta/seed/     what a new game folder is seeded with
#   prefix/share/applications/, metainfo/, icons/hicolor/
include(GNUInstallDirs)

set(ZORVANTA_APP_ID "hu.zorvanta.Zorvanta" CACHE STRING
    "The name the desktop knows the game by: its desktop entry, icon and software-centre id")
set(ZORVANTA_SCREENSHOT_URL "https://zorvanta.hu/screenshots/board.png" CACHE STRING
    "Where the software centre finds the screenshot (docs/board.png)")
set(ZV_EXECUTABLE zorvanta)

set(ZV_INSTALL_DATA ${CMAKE_INSTALL_DATADIR}/zorvanta)
set(ZV_INSTALL_SEED ${ZV_INSTALL_DATA}/seed)

# The program finds its folder relative to itself, with no settings: beside
# the executable in a build, in the data folder when installed.
file(RELATIVE_PATH zv_data_from_bin ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${ZV_INSTALL_DATA})
file(RELATIVE_PATH zv_build_seed ${ZV_PROGRAM_DIR} ${ZV_WORK_DIR})
set(ZV_INSTALL_MODULES ${CMAKE_INSTALL_LIBDIR}/zorvanta)
file(RELATIVE_PATH zv_modules_from_bin ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${ZV_INSTALL_MODULES})
file(RELATIVE_PATH zv_icons_from_bin ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/icons)
# The program's start (its library's GameProgram), shared by the game and
# the benchmark's start-up.
target_compile_definitions(zorvanta_program PRIVATE
  ZV_APP_ID="${ZORVANTA_APP_ID}"
  ZV_INSTALLED_DATA="${zv_data_from_bin}"
  ZV_INSTALLED_MODULES="${zv_modules_from_bin}"
  ZV_INSTALLED_ICONS="${zv_icons_from_bin}"
  ZV_INSTALLED_SEED="seed"
  ZV_BUILD_SEED="${zv_build_seed}")

install(TARGETS zorvanta RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS zorvanta_sound zorvanta_print zorvanta_chart LIBRARY DESTINATION ${ZV_INSTALL_MODULES})

# Every delivered file, from the lists, keeping a subfolder it has under its
# destination. `listed` gets the paths as installed, for the tests.
function(zv_install_delivered files from to listed)
  set(paths)
  foreach(file ${files})
    file(RELATIVE_PATH rel ${from} ${file})
    if(rel MATCHES "^\\.\\./")
      get_filename_component(rel ${file} NAME)
    endif()
    get_filename_component(sub ${rel} DIRECTORY)
    install(FILES ${file} DESTINATION ${to}/${sub})
    list(APPEND paths ${rel})
  endforeach()
  set(${listed} ${paths} PARENT_SCOPE)
endfunction()
zv_install_delivered("${ZV_PROGRAM_FILES}" ${ZV_PROGRAM_DIR} ${ZV_INSTALL_DATA} zv_program_listed)
zv_install_delivered("${ZV_WORK_FILES}" ${ZV_WORK_DIR} ${ZV_INSTALL_SEED} zv_seed_listed)

# The desktop entry, the software-centre entry and the icon.
set(ZV_DESKTOP_DIR ${CMAKE_BINARY_DIR}/desktop)
set(ZV_DESKTOP_FILE ${ZV_DESKTOP_DIR}/${ZORVANTA_APP_ID}.desktop)
set(ZV_METAINFO_FILE ${ZV_DESKTOP_DIR}/${ZORVANTA_APP_ID}.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/data/desktop/zorvanta.desktop.in ${ZV_DESKTOP_FILE} @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/data/desktop/zorvanta.metainfo.xml.in ${ZV_METAINFO_FILE}
               @ONLY)
install(FILES ${ZV_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZV_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

add_executable(make_icons tools/make_icons.cpp)
target_link_libraries(make_icons PRIVATE zorvanta_windows)
set(ZV_ICON_SIZES 16 24 32 48 64 128 256)
set(ZV_ICON_DIR ${ZV_DESKTOP_DIR}/icons)
set(ZV_ICONS ${ZV_ICON_DIR}/hicolor/scalable/apps/${ZORVANTA_APP_ID}.svg)
install(FILES ${ZV_ICON_DIR}/hicolor/scalable/apps/${ZORVANTA_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size ${ZV_ICON_SIZES})
  set(png ${ZV_ICON_DIR}/hicolor/${size}x${size}/apps/${ZORVANTA_APP_ID}.png)
  list(APPEND ZV_ICONS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_command(
  OUTPUT ${ZV_ICONS}
  COMMAND ${ZV_TOOL_ENV} $<TARGET_FILE:make_icons> ${ZV_ICON_DIR} ${ZORVANTA_APP_ID}
          ${ZV_ICON_SIZES}
  DEPENDS make_icons
  COMMENT "Drawing the game's icon")
add_custom_target(desktop_files ALL DEPENDS ${ZV_ICONS})
# The window's icon is read from these pictures.
add_dependencies(zorvanta desktop_files)

# The install test installs this build into a temporary prefix: it needs the
# program and the icons built, and knows what should arrive where. The
# tests are added after this file, hence the deferred call.
function(zv_install_test_setup)
  if(NOT TARGET tst_install)
    return()
  endif()
  add_dependencies(tst_install zorvanta desktop_files)
  list(JOIN zv_program_listed "|" program)
  list(JOIN zv_seed_listed "|" seed)
  list(JOIN ZV_ICON_SIZES "|" sizes)
  target_compile_definitions(tst_install PRIVATE
    ZV_CMAKE_COMMAND="${CMAKE_COMMAND}"
    ZV_APP_ID="${ZORVANTA_APP_ID}"
    ZV_INSTALL_BINDIR="${CMAKE_INSTALL_BINDIR}"
    ZV_INSTALL_MODULES="${ZV_INSTALL_MODULES}"
    ZV_INSTALL_DATA="${ZV_INSTALL_DATA}"
    ZV_INSTALL_SEED="${ZV_INSTALL_SEED}"
    ZV_INSTALL_DATAROOT="${CMAKE_INSTALL_DATADIR}"
    ZV_INSTALLED_PROGRAM_FILES="${program}"
    ZV_INSTALLED_SEED_FILES="${seed}"
    ZV_ICON_SIZES="${sizes}")
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL zv_install_test_setup)

# The Debian package: scripts/package runs CPack on a build configured for
# /usr. Library dependencies come from dpkg-shlibdeps; Qt's Hungarian texts
# and the board's font are loaded at run time, so they are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvanta)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zorvanta")
set(CPACK_PACKAGE_CONTACT "Zorvanta developers <zorvanta@localhost>" CACHE STRING
    "The package's maintainer")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "property-trading board game for two to four players")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Zorvanta is a board game for two to four players who share one computer:"
  "roll the dice, walk round a board of forty fields, buy streets, railways"
  "and utilities, build houses and hotels, collect rent, mortgage and trade,"
  "draw Lucky and Surprise cards and stay out of jail. The game speaks"
  "Hungarian and counts money in forints.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
include(CPack)
