# The Debian package that `cpack -G DEB` makes in the build directory: the program and its
# manual page under /usr, with what a Debian package of a program carries besides (the
# copyright file, the changelog, the manual page gzipped) and the libraries it needs, as
# dpkg-shlibdeps finds them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vellumcraft)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Vellumcraft maintainers <maintainers@vellumcraft.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "clean up the names of a PAF 2 genealogy database")
# The synopsis comes from the summary; this is the extended description under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Vellumcraft shows every name of a PAF 2.x database (surnames, given names,
places, titles) alphabetically, with how often each is used, recased by rules
you choose. In a full-screen, keyboard-driven terminal program you merge,
rename, recase or delete them; then it rewrites the database, translating
every reference, dropping the names nothing uses and rebuilding the name tree.
The previous files are kept, and a rewrite cut short by a crash is finished at
the next start.
.
Tools print every name as a table, check a database, and put the previous one
back.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The staged tree is made into a Debian one before it is packed (DebianTree.cmake).
set(CPACK_VELLUMCRAFT_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_VELLUMCRAFT_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianTree.cmake)
include(CPack)
