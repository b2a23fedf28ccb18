# The Debian package (cpack -G DEB) of everything the install rules install,
# below /usr. Its dependencies come from the libraries the program links.

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pelmora
        RENAME copyright)

set(PELMORA_PACKAGE_MAINTAINER "The Pelmora developers <pelmora@users.noreply.github.com>"
    CACHE STRING "The maintainer the Debian package names")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pelmora)
set(CPACK_PACKAGE_VENDOR "The Pelmora developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "shopping list on ruled notepaper")
set(CPACK_PACKAGE_DESCRIPTION
    "Pelmora shows one current shopping list as ruled notepaper under a binder
strip, with the quantity, aisle, description, coupon and price of each item,
and adds up the cart and the whole list with tax. Checkout removes what was
bought and remembers it in a catalogue that completes names and fills in
prices. In English and in French.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PELMORA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts in French, the Tahoma face of the list page, and the browser
# that shows the help pages; the program runs without them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-wine, xdg-utils")
include(CPack)
