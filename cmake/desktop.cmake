# Puts the installed game in the desktop's menu: an entry that starts it, under the icon that the asset build draws.

foreach(size IN LISTS MIREFALL_ICON_SIZES)
  install(FILES ${MIREFALL_ASSET_DIR}/icons/${size}.png RENAME mirefall.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# A menu starts the game in a folder and with a PATH of its own, so the entry names the program by its full path.
# That path is known only once installing, since --prefix may move the whole.
set(desktop_entry ${CMAKE_CURRENT_BINARY_DIR}/mirefall.desktop)
install(CODE "
  set(program [[${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:mirefall>]])
  cmake_path(ABSOLUTE_PATH program BASE_DIRECTORY \${CMAKE_INSTALL_PREFIX})
  # A relative prefix is taken from the folder that the install runs in, as it is for the files.
  cmake_path(ABSOLUTE_PATH program NORMALIZE)
  configure_file([[${CMAKE_CURRENT_LIST_DIR}/mirefall.desktop.in]] [[${desktop_entry}]] @ONLY)
")
install(FILES ${desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# A tree that borrows its assets may build only the tests, so the install is tried where the assets are drawn.
if(NOT MIREFALL_BORROWED_ASSETS)
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
  enable_testing()
  add_test(NAME desktop_entry COMMAND sh ${PROJECT_SOURCE_DIR}/tests/assets/desktop_entry.sh ${CMAKE_BINARY_DIR}
                                      ${DESKTOP_FILE_VALIDATE} ${CMAKE_INSTALL_DATADIR} ${MIREFALL_ICON_SIZES})
endif()
