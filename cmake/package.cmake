# The Debian package: `cpack -G DEB` in the build folder makes druvan_<version>_<arch>.deb from
# the install rules, installed under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME druvan)
set(CPACK_PACKAGE_VENDOR druvan)
set(CPACK_PACKAGE_CONTACT "druvan maintainers <maintainers@druvan.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "process chart editor and viewer")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "druvan6 draws and analyses process charts: the steps of a work procedure as\n"
  "symbols on a grid, joined by lines, with texts and notes; it prints them to\n"
  "scale and reports on them. druvan6view opens the same charts read-only.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# The dependencies are the packages of the shared libraries the programs link, found by
# dpkg-shlibdeps (dpkg-dev, which build-essential brings).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
