# The game's own translations (translations/zorvanta_CODE.ts, Qt Linguist's
# files, kept in the sources) made into the .qm files the game loads, beside
# the program. `cmake --build BUILD --target zv_lupdate` gathers the texts of
# the code into them again after a change (see the README); it reads the
# headers as the build does (-I), so a window's tr() has the context its
# class's full name gives it at run time ("zv::NaploPanel"). The tools are
# Qt's own (qt6-l10n-tools), found in Qt's folder of programs.
set(zv_qt_bins /usr/lib/qt6/bin)
set(zv_qt_translations /usr/share/qt6/translations)
if(TARGET Qt6::qtpaths)
  get_target_property(zv_qtpaths Qt6::qtpaths LOCATION)
  execute_process(COMMAND ${zv_qtpaths} --query QT_HOST_BINS
                  OUTPUT_VARIABLE zv_qt_bins OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND ${zv_qtpaths} --query QT_INSTALL_TRANSLATIONS
                  OUTPUT_VARIABLE zv_qt_translations OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
find_program(ZV_LRELEASE lrelease HINTS ${zv_qt_bins} REQUIRED)
find_program(ZV_LUPDATE lupdate HINTS ${zv_qt_bins} REQUIRED)
file(GLOB ZV_TS_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/translations/zorvanta_*.ts)
foreach(ts ${ZV_TS_FILES})
  get_filename_component(name ${ts} NAME_WE)
  set(qm ${ZV_PROGRAM_DIR}/translations/${name}.qm)
  add_custom_command(
    OUTPUT ${qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZV_PROGRAM_DIR}/translations
    COMMAND ${ZV_LRELEASE} -silent ${ts} -qm ${qm}
    DEPENDS ${ts}
    COMMENT "Making ${name}.qm")
  list(APPEND ZV_PROGRAM_FILES ${qm})
endforeach()
set(zv_text_folders engine players net platform windows program)
add_custom_target(zv_lupdate
  COMMAND ${ZV_LUPDATE} -silent -no-obsolete -locations relative -source-language hu
          -I ${CMAKE_SOURCE_DIR} -extensions cpp,h ${zv_text_folders} -ts ${ZV_TS_FILES}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Gathering the texts to translate"
  VERBATIM)

# Qt's own Hungarian texts (the buttons of its message boxes and dialogs):
# the one file of Qt's translations the game loads, copied from the build
# machine's Qt into the program's folder, so a player's machine needs none
# of Qt's other translations (scripts/deps installs them for the build).
set(ZV_QT_TRANSLATION ${zv_qt_translations}/qtbase_hu.qm)
if(EXISTS ${ZV_QT_TRANSLATION})
  set(ZV_TRANSLATIONS ${ZV_PROGRAM_DIR}/translations/qtbase_hu.qm)
  add_custom_command(
    OUTPUT ${ZV_TRANSLATIONS}
    COMMAND ${CMAKE_COMMAND} -E copy ${ZV_QT_TRANSLATION} ${ZV_TRANSLATIONS}
    DEPENDS ${ZV_QT_TRANSLATION}
    COMMENT "Copying Qt's Hungarian texts")
  list(APPEND ZV_PROGRAM_FILES ${ZV_TRANSLATIONS})
else()
  message(WARNING "Qt's Hungarian texts (${ZV_QT_TRANSLATION}) are missing: Qt's buttons "
                  "will speak English (qt6-translations-l10n has them)")
endif()
