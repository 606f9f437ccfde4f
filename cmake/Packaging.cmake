# The Debian package, built by CPack: rodadiva_<version>_<arch>.deb (scripts/package.sh).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rodadiva)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Rodadiva developers")
set(CPACK_PACKAGE_CONTACT "${RODADIVA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "browser for the contents catalogues of game magazine discs")
set(CPACK_PACKAGE_DESCRIPTION
  "Rodadiva reads the contents catalogues of a game magazine's cover discs, one
file per disc, and a database of game cheat codes, and shows them in one
window: each disc's contents tree with the entries' articles, all discs in one
tree, a search through the titles and articles of every disc, and the games
with their codes. The interface is in Russian.
.
The package comes with a few sample discs; open a folder of your own
catalogues from the window (Ctrl+O, or drop the folder on the window), which
is remembered, or start the program as: rodadiva FOLDER")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/rodadiva/rodadiva)
# The libraries the program links come from dpkg-shlibdeps; the skin's metrics are those of the
# Liberation fonts; Qt's own translations put the edit boxes' menus in Russian, and Qt's Wayland platform
# lets the window run on a Wayland desktop without XWayland.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
