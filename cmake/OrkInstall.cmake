# Installation and the Debian package. The installed tree is relocatable: programs in bin/ find
# the libraries in ../lib through their RPATH and the resources in ../share/torvex through the
# host library's own location, so nothing installed holds a path of the source or build tree.
include(GNUInstallDirs)
set(ORK_INSTALL_LIBDIR lib)
# The same folder name as ORKResourcePath::InstalledFolder.
set(ORK_INSTALL_RESOURCEDIR share/torvex)

# In what is installed, assert's file names are relative to the source tree, so the binaries hold
# no absolute path (the tests keep theirs: some find their data beside __FILE__).
foreach(target ork_host torvex_registration torvex_holevalue torvex_holemanagement torvex_thickness
               TorvexUI stdedit_base stdedit_file stdedit_disk stdedit_document stdedit_data
               stdedit_session stdedit_script stdedit_cli stdedit stdedit_gui stdedit-gui)
  if(TARGET ${target})
    target_compile_options(${target} PRIVATE "-fmacro-prefix-map=${CMAKE_SOURCE_DIR}/=")
  endif()
endforeach()

# The build tree follows the installed layout: bin/../share/torvex is the source resources/.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/share)
file(CREATE_LINK ${ORK_RESOURCE_DIR} ${CMAKE_BINARY_DIR}/share/torvex SYMBOLIC)

set(ORK_INSTALLED_PROGRAMS stdedit)
if(TARGET stdedit-gui)
  list(APPEND ORK_INSTALLED_PROGRAMS stdedit-gui)
endif()
set_target_properties(${ORK_INSTALLED_PROGRAMS} PROPERTIES INSTALL_RPATH "$ORIGIN/../${ORK_INSTALL_LIBDIR}")
set_target_properties(TorvexUI ork_host PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS ${ORK_INSTALLED_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS TorvexUI ork_host LIBRARY DESTINATION ${ORK_INSTALL_LIBDIR} NAMELINK_SKIP)
install(DIRECTORY ${ORK_RESOURCE_DIR}/catalogs ${ORK_RESOURCE_DIR}/panels ${ORK_RESOURCE_DIR}/icons
                  ${ORK_RESOURCE_DIR}/standards ${ORK_RESOURCE_DIR}/holes
        DESTINATION ${ORK_INSTALL_RESOURCEDIR})

# The man page is made from the program's own --help texts (help2man), so new commands, verbs and
# units appear in it without editing; packaging/stdedit.h2m adds what --help does not say.
find_program(HELP2MAN help2man)
if(HELP2MAN)
  set(ORK_MAN_PAGE ${CMAKE_BINARY_DIR}/share/man/man1/stdedit.1)
  add_custom_command(
    OUTPUT ${ORK_MAN_PAGE}
    COMMAND ${CMAKE_COMMAND} -DHELP2MAN=${HELP2MAN} -DPROGRAM=$<TARGET_FILE:stdedit>
            -DINCLUDE=${CMAKE_SOURCE_DIR}/packaging/stdedit.h2m -DVERSION=${PROJECT_VERSION}
            -DWORK=${CMAKE_BINARY_DIR}/man -DOUTPUT=${ORK_MAN_PAGE}
            -P ${CMAKE_SOURCE_DIR}/cmake/StdeditManPage.cmake
    DEPENDS stdedit ${CMAKE_SOURCE_DIR}/packaging/stdedit.h2m
            ${CMAKE_SOURCE_DIR}/cmake/StdeditManPage.cmake
    COMMENT "Making the man page stdedit(1) from stdedit --help")
  # The same page in German, from the German help (man finds it under LANG=de_DE).
  set(ORK_MAN_PAGE_DE ${CMAKE_BINARY_DIR}/share/man/de/man1/stdedit.1)
  add_custom_command(
    OUTPUT ${ORK_MAN_PAGE_DE}
    COMMAND ${CMAKE_COMMAND} -DHELP2MAN=${HELP2MAN} -DPROGRAM=$<TARGET_FILE:stdedit>
            -DINCLUDE=${CMAKE_SOURCE_DIR}/packaging/stdedit.de.h2m -DVERSION=${PROJECT_VERSION}
            -DWORK=${CMAKE_BINARY_DIR}/man/de -DOUTPUT=${ORK_MAN_PAGE_DE} -DLANGUAGE=de
            "-DSUMMARY=zeigt und ändert Bohrungs-, Schalen- und Aufdickungsnormen"
            -P ${CMAKE_SOURCE_DIR}/cmake/StdeditManPage.cmake
    DEPENDS stdedit ${CMAKE_SOURCE_DIR}/packaging/stdedit.de.h2m
            ${CMAKE_SOURCE_DIR}/cmake/StdeditManPage.cmake
            ${CMAKE_SOURCE_DIR}/resources/catalogs/de/StdEdit.msg
    COMMENT "Making the German man page stdedit(1) from stdedit --language de --help")
  add_custom_target(stdedit-man ALL DEPENDS ${ORK_MAN_PAGE} ${ORK_MAN_PAGE_DE})
  install(FILES ${ORK_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${ORK_MAN_PAGE_DE} DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1)
else()
  message(STATUS "help2man not found: no man page (the package help2man brings it)")
endif()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/stdedit.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME stdedit)

# cpack -G DEB in the build folder makes the package; dpkg-shlibdeps finds the libraries it needs.
set(CPACK_PACKAGE_NAME torvex-stdedit)
set(CPACK_PACKAGE_VENDOR "Torvex")
set(CPACK_PACKAGE_CONTACT "Torvex standards editors <stdedit@torvex.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "hole, shell and thickness standards editor (stdedit)")
set(CPACK_PACKAGE_DESCRIPTION
    "stdedit looks at and changes hole, shell and thickness standards with the TorvexUI editor module; stdedit gui opens them in a window.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY torvex)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/bin)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "bash-completion")
include(CPack)
