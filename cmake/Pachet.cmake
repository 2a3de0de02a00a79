# The Debian package merovat_<version>_amd64.deb (made by scripts/package.sh):
# the program folder in /opt/merovat, /usr/bin/merovat pointing at its
# executable, the menu entry, the icons and the package's documents; the
# program folder holds the user's guide.

set(pachet_surse ${PROJECT_SOURCE_DIR}/resources/pachet)
set(pachet_build ${CMAKE_BINARY_DIR}/pachet)

install(TARGETS merovat RUNTIME DESTINATION opt/merovat)
install(FILES ${MEROVAT_PROGRAM_DIR}/BLANK.FDB DESTINATION opt/merovat)
# The user's guide, its pictures made by the build (targets ghid and poze_ghid).
install(DIRECTORY ${MEROVAT_GHID_DIR} DESTINATION opt/merovat)

# The program finds its folder from the executable's real path, so a link is enough.
file(MAKE_DIRECTORY ${pachet_build})
file(CREATE_LINK /opt/merovat/merovat ${pachet_build}/merovat SYMBOLIC)
install(FILES ${pachet_build}/merovat DESTINATION usr/bin)

install(FILES ${pachet_surse}/merovat.desktop DESTINATION usr/share/applications)
install(FILES ${pachet_surse}/icoane/merovat.svg DESTINATION usr/share/icons/hicolor/scalable/apps)
foreach(marime 16 22 24 32 48 64 128 256)
  install(FILES ${pachet_surse}/icoane/merovat-${marime}.png
          DESTINATION usr/share/icons/hicolor/${marime}x${marime}/apps RENAME merovat.png)
endforeach()

configure_file(${pachet_surse}/changelog ${pachet_build}/changelog @ONLY)
add_custom_command(OUTPUT ${pachet_build}/changelog.gz
  COMMAND gzip -9nf -k ${pachet_build}/changelog
  DEPENDS ${pachet_build}/changelog
  COMMENT "Compressing the package's changelog")
add_custom_target(pachet_documente ALL DEPENDS ${pachet_build}/changelog.gz)
install(FILES ${pachet_surse}/copyright ${pachet_build}/changelog.gz DESTINATION usr/share/doc/merovat)
install(FILES ${pachet_surse}/lintian-overrides DESTINATION usr/share/lintian/overrides RENAME merovat)

# Packaging needs only the program, not the tests and benchmarks of "all".
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME merovat)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "Merovat <merovat@kelmar.ro>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "graduates and their completion certificates for a vocational school")
set(CPACK_PACKAGE_DESCRIPTION "The secretariat keeps the school's graduates in an embedded Firebird
database, imports them from class-list workbooks and prints their
completion certificates onto the pre-printed forms.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries it links, found by dpkg-shlibdeps, and what it loads or uses
# without linking: the embedded Firebird engine and the metric twin of Arial.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "firebird3.0-server-core, fonts-liberation")
include(CPack)
