# Installing the game: the program, every delivered file by its destination,
# the desktop's launcher, icon and software-centre entry; and the Debian
# package built from the same rules by CPack (scripts/package).
#
#   prefix/games/zorvanta           where Debian puts games
#   prefix/lib/.../zorvanta/        the sound, print and chart modules
#   prefix/share/zorvanta/          the program's folder (cards, help, sounds, pictures,
#                                   Qt's Hungarian texts, a screenshot)
#   prefix/share/zorvanta/seed/     what a new game folder is seeded with
#   prefix/share/applications/, metainfo/, icons/hicolor/, man/man6/
#   prefix/share/doc/zorvanta/      the licence (copyright) and the changelog
include(GNUInstallDirs)

set(ZORVANTA_APP_ID "hu.zorvanta.Zorvanta" CACHE STRING
    "The name the desktop knows the game by: its desktop entry, icon and software-centre id")
set(ZORVANTA_SCREENSHOT_URL "" CACHE STRING
    "A web address serving docs/board.png, for the software centre; none: no screenshot named")
set(ZORVANTA_INSTALL_GAMESDIR games CACHE STRING "Where the game's executable is installed")
set(ZV_EXECUTABLE zorvanta)
set(ZV_INSTALL_BINDIR ${ZORVANTA_INSTALL_GAMESDIR})
if(IS_ABSOLUTE ${ZV_INSTALL_BINDIR})
  set(ZV_INSTALL_FULL_BINDIR ${ZV_INSTALL_BINDIR})
else()
  set(ZV_INSTALL_FULL_BINDIR ${CMAKE_INSTALL_PREFIX}/${ZV_INSTALL_BINDIR})
endif()
set(ZV_INSTALL_DOC ${CMAKE_INSTALL_DATADIR}/doc/zorvanta)
# Directories as Debian has them, whatever the umask of the build.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(ZV_INSTALL_DATA ${CMAKE_INSTALL_DATADIR}/zorvanta)
set(ZV_INSTALL_SEED ${ZV_INSTALL_DATA}/seed)

# The program finds its folder relative to itself, with no settings: beside
# the executable in a build, in the data folder when installed.
file(RELATIVE_PATH zv_data_from_bin ${ZV_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${ZV_INSTALL_DATA})
file(RELATIVE_PATH zv_build_seed ${ZV_PROGRAM_DIR} ${ZV_WORK_DIR})
set(ZV_INSTALL_MODULES ${CMAKE_INSTALL_LIBDIR}/zorvanta)
file(RELATIVE_PATH zv_modules_from_bin ${ZV_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${ZV_INSTALL_MODULES})
file(RELATIVE_PATH zv_icons_from_bin ${ZV_INSTALL_FULL_BINDIR}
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

install(TARGETS zorvanta RUNTIME DESTINATION ${ZV_INSTALL_BINDIR})
install(TARGETS zorvanta_sound zorvanta_print zorvanta_chart LIBRARY DESTINATION ${ZV_INSTALL_MODULES})
# Stripped for a package (CPack, `cmake --install --strip`) as Debian strips
# its own: without the compiler's name and notes either.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(file ${ZV_INSTALL_BINDIR}/$<TARGET_FILE_NAME:zorvanta>
                 ${ZV_INSTALL_MODULES}/$<TARGET_FILE_NAME:zorvanta_sound>
                 ${ZV_INSTALL_MODULES}/$<TARGET_FILE_NAME:zorvanta_print>
                 ${ZV_INSTALL_MODULES}/$<TARGET_FILE_NAME:zorvanta_chart>)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${file}\")
    endforeach()
  endif()")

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
# The launcher starts the program where it is installed: a desktop's own
# search path need not have the games folder in it.
set(ZV_EXECUTABLE_PATH ${ZV_INSTALL_FULL_BINDIR}/${ZV_EXECUTABLE})
configure_file(${CMAKE_SOURCE_DIR}/data/desktop/zorvanta.desktop.in ${ZV_DESKTOP_FILE} @ONLY)
# The software centre takes screenshots from the web only: the one the
# package carries is named there once an address serves it.
set(ZV_METAINFO_SCREENSHOTS "")
if(ZORVANTA_SCREENSHOT_URL)
  string(CONCAT ZV_METAINFO_SCREENSHOTS
    "  <screenshots>\n"
    "    <screenshot type=\"default\">\n"
    "      <caption>A game for three players under way</caption>\n"
    "      <caption xml:lang=\"hu\">Háromszemélyes játék közben</caption>\n"
    "      <image>${ZORVANTA_SCREENSHOT_URL}</image>\n"
    "    </screenshot>\n"
    "  </screenshots>\n")
endif()
configure_file(${CMAKE_SOURCE_DIR}/data/desktop/zorvanta.metainfo.xml.in ${ZV_METAINFO_FILE}
               @ONLY)
install(FILES ${ZV_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZV_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/docs/board.png DESTINATION ${ZV_INSTALL_DATA}/screenshots)

# The manual page and the changelog, compressed as Debian keeps them (with
# no name or time in the header, so a build gives the same bytes again);
# the licence as Debian reads it, and what lintian is told about the
# package's data.
# The page in English, and in Hungarian as the game speaks.
set(ZV_MAN_PAGE ${ZV_DESKTOP_DIR}/zorvanta.6)
set(ZV_MAN_PAGE_HU ${ZV_DESKTOP_DIR}/hu/zorvanta.6)
configure_file(${CMAKE_SOURCE_DIR}/data/man/zorvanta.6.in ${ZV_MAN_PAGE} @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/data/man/zorvanta.hu.6.in ${ZV_MAN_PAGE_HU} @ONLY)
set(ZV_PACKAGE_DOCS ${ZV_MAN_PAGE}.gz ${ZV_MAN_PAGE_HU}.gz ${ZV_DESKTOP_DIR}/changelog.gz)
add_custom_command(
  OUTPUT ${ZV_PACKAGE_DOCS}
  COMMAND gzip -9nc ${ZV_MAN_PAGE} > ${ZV_MAN_PAGE}.gz
  COMMAND gzip -9nc ${ZV_MAN_PAGE_HU} > ${ZV_MAN_PAGE_HU}.gz
  COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/data/debian/changelog > ${ZV_DESKTOP_DIR}/changelog.gz
  DEPENDS ${ZV_MAN_PAGE} ${ZV_MAN_PAGE_HU} ${CMAKE_SOURCE_DIR}/data/debian/changelog
  COMMENT "Compressing the manual page and the changelog")
add_custom_target(package_docs ALL DEPENDS ${ZV_PACKAGE_DOCS})
install(FILES ${ZV_MAN_PAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${ZV_MAN_PAGE_HU}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/hu/man6)
install(FILES ${ZV_DESKTOP_DIR}/changelog.gz ${CMAKE_SOURCE_DIR}/data/debian/copyright
        DESTINATION ${ZV_INSTALL_DOC})
install(FILES ${CMAKE_SOURCE_DIR}/data/debian/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME zorvanta)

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
  add_dependencies(tst_install zorvanta desktop_files package_docs)
  list(JOIN zv_program_listed "|" program)
  list(JOIN zv_seed_listed "|" seed)
  list(JOIN ZV_ICON_SIZES "|" sizes)
  target_compile_definitions(tst_install PRIVATE
    ZV_CMAKE_COMMAND="${CMAKE_COMMAND}"
    ZV_APP_ID="${ZORVANTA_APP_ID}"
    ZV_INSTALL_BINDIR="${ZV_INSTALL_BINDIR}"
    ZV_EXECUTABLE_PATH="${ZV_EXECUTABLE_PATH}"
    ZV_INSTALL_DOC="${ZV_INSTALL_DOC}"
    ZV_INSTALL_MANDIR="${CMAKE_INSTALL_MANDIR}"
    ZV_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    ZV_PROJECT_VERSION="${PROJECT_VERSION}"
    ZV_LICENSE="${ZORVANTA_LICENSE}"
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
# /usr with Debian's hardening flags. Library dependencies come from
# dpkg-shlibdeps; the board's font is loaded at run time, so it is named
# here. Qt's Hungarian texts come in the package (one file of Qt's
# translations, see app_setup.h); Wayland's plugin is recommended: without
# it Qt falls back to X11 through XWayland.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvanta)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zorvanta")
set(CPACK_PACKAGE_CONTACT "Zorvanta developers <developers@zorvanta.hu>" CACHE STRING
    "The package's maintainer")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "property-trading board game for two to four players")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Zorvanta is a board game for two to four players who share one computer,"
  "play against the computer or join each other over the network: roll the"
  "dice, walk round a board of forty fields, buy streets, railways and"
  "utilities, build houses and hotels, collect rent, mortgage and trade,"
  "draw Lucky and Surprise cards and stay out of jail."
  "."
  "The computer plays any seat at three strengths; a game lasts until one"
  "player is left or for a set number of rounds; five save slots keep games"
  "with their log. The game speaks Hungarian and counts money in forints.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_STRIP_FILES ON)
include(CPack)
