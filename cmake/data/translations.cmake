# Qt's own Hungarian texts (the buttons of its message boxes and dialogs):
# the one file of Qt's translations the game loads, copied from the build
# machine's Qt into the program's folder, so a player's machine needs none
# of Qt's other translations (scripts/deps installs them for the build).
set(zv_qt_translations /usr/share/qt6/translations)
if(TARGET Qt6::qtpaths)
  get_target_property(zv_qtpaths Qt6::qtpaths LOCATION)
  execute_process(COMMAND ${zv_qtpaths} --query QT_INSTALL_TRANSLATIONS
                  OUTPUT_VARIABLE zv_qt_translations OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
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
