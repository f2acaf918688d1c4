# The game looks for its files in ../share/pantry-bloom, so a prefix can be moved as a whole.

install(TARGETS pantry-bloom DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/resources ${PROJECT_BINARY_DIR}/packages DESTINATION share/pantry-bloom)
install(FILES ${PROJECT_BINARY_DIR}/resources/textures/app-0.png
        DESTINATION share/icons/hicolor/256x256/apps RENAME pantry-bloom.png)

# The entry names the program by its full path, which is known only once `cmake --install --prefix` runs.
set(desktop_entry ${PROJECT_BINARY_DIR}/pantry-bloom.desktop)
install(CODE "
    get_filename_component(CMAKE_INSTALL_PREFIX \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    configure_file(\"${CMAKE_CURRENT_LIST_DIR}/pantry-bloom.desktop.in\" \"${desktop_entry}\" @ONLY)")
install(FILES ${desktop_entry} DESTINATION share/applications)
