# The Debian package that scripts/package builds with CPack's DEB generator, over the same
# install as `cmake --install` with the prefix /usr, and the two documents Debian asks of
# every package. Its dependencies are read from the shared libraries the programs link, with the
# toolkit's translations besides.

set(qbox_docdir ${CMAKE_INSTALL_DATAROOTDIR}/doc/quillbox) # the package's name, in any case
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${qbox_docdir})
# The changelog, dated the day of the release and compressed as Debian keeps it (no name or
# time in the gzip header).
execute_process(COMMAND date -u -R -d ${QBOX_RELEASE_DATE} OUTPUT_VARIABLE QBOX_RELEASE_DATE_RFC2822
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(qbox_changelog ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${qbox_changelog} @ONLY)
add_custom_command(OUTPUT ${qbox_changelog}.gz
                   COMMAND ${QBOX_GZIP} -9nc ${qbox_changelog} > ${qbox_changelog}.gz
                   DEPENDS ${qbox_changelog} VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${qbox_changelog}.gz)
install(FILES ${qbox_changelog}.gz DESTINATION ${qbox_docdir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillbox)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "The Quillbox developers <developers@quillbox.io>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "card file manager for the desktop")
# The summary is the synopsis; this the extended description below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quillbox keeps a card file: cards of a 64-character title and a 600-character
text, held in title order. The main window lists the titles beside the card on
show. It adds, retitles, deletes and searches cards, imports card files of the
older index-card format, exports all cards to text, prints them, and dials a
telephone number found on a card through a modem.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://git.quillbox.io/quillbox/quillbox)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The toolkit's own translations (its file dialog, its buttons), beside the libraries.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-translations-l10n)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
