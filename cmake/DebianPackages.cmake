# Debian packages, made by `cpack -G DEB` in a build for the prefix /usr
# (scripts/package configures it, builds, packs and runs lintian). Every
# install rule names its component, and each component is one package:
#   calculator   corvello           the window, its desktop entry, icons and AppStream file
#   terminal     corvello-terminal  the terminal form, with nothing of Qt
#   command      moneda             the command, its manual page and shell completions
#   library      libmoneda1         the shared objects, named after their SONAME
#   development  libmoneda-dev      headers, static archives, CMake and pkg-config files
# A rule with no component would land in none of them; scripts/package checks
# that there is none.
#
# Dependencies are read from the binaries by dpkg-shlibdeps; the only ones
# written here are between these packages. The copyright file, the Debian
# changelog (from the AppStream file's releases) and the compressed manual
# pages are put into each package by DebianFiles.cmake, after CPack has
# installed the components and before it packs them.

if(NOT CPACK_GENERATOR)
    set(CPACK_GENERATOR DEB)
endif()
set(CPACK_PACKAGE_NAME corvello)
set(CPACK_PACKAGE_VENDOR "Software Brezo")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Software Brezo <info@example.com>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://www.example.com/morvane)
set(CPACK_STRIP_FILES ON)
# Whatever the umask of the machine that packs, folders are 0755 as Debian
# wants them.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL calculator terminal command library development)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)

set(CPACK_DEBIAN_CALCULATOR_PACKAGE_NAME corvello)
set(CPACK_DEBIAN_CALCULATOR_PACKAGE_SECTION utils)
# The window reads Qt's Spanish texts from the catalogue's own package, which
# the package build does not compile in (CORVELLO_EMBED_QT_CATALOGUE).
set(CPACK_DEBIAN_CALCULATOR_PACKAGE_DEPENDS qt6-translations-l10n)
# Qt's SVG icon engine, a plugin (so no binary names it), draws the window's
# icon at large sizes; without it the largest bitmap is enlarged.
set(CPACK_DEBIAN_CALCULATOR_PACKAGE_RECOMMENDS libqt6svg6)
set(CPACK_DEBIAN_CALCULATOR_DESCRIPTION "calculator for Spanish invoices: base, IVA, RE and IRPF from a total
Type the total of a Spanish invoice or receipt, taxes included and
withholding deducted, pick the IVA, RE and IRPF rates, and the calculator
shows the taxable base and the three amounts, recomputed on every keystroke.

This package holds the calculator's window (Qt 6), with its desktop entry,
icons and AppStream metadata. The same calculator for a terminal is in
corvello-terminal.")

set(CPACK_DEBIAN_TERMINAL_PACKAGE_NAME corvello-terminal)
set(CPACK_DEBIAN_TERMINAL_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_TERMINAL_DESCRIPTION "calculator for Spanish invoices, in a terminal
Type the total of a Spanish invoice or receipt, taxes included and
withholding deducted, pick the IVA, RE and IRPF rates, and the calculator
shows the taxable base and the three amounts, recomputed on every keystroke.

This package holds the calculator's terminal form, drawn with ncurses from
the same dialog as the window in the corvello package. It needs no window
system, for servers and remote sessions.")

set(CPACK_DEBIAN_COMMAND_PACKAGE_NAME moneda)
set(CPACK_DEBIAN_COMMAND_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_COMMAND_DESCRIPTION "Spanish invoices, amounts in words and identifier checks for scripts
The moneda command puts the invoice calculator's breakdown and the moneda
library's routines on the command line: the base, IVA, RE and IRPF of a
total, numbers, amounts and dates in Spanish words, Spanish notation, euros
and pesetas, and checks of NIF, NIE, CIF, CCC, IBAN and Social Security
numbers. It answers the values on its command line, or every line of its
standard input, as text or JSON Lines.

Completions for bash, zsh and fish come with it.")

set(CPACK_DEBIAN_LIBRARY_PACKAGE_NAME libmoneda${PROJECT_VERSION_MAJOR})
set(CPACK_DEBIAN_LIBRARY_PACKAGE_SECTION libs)
# The shlibs file (only a package with shared objects gets one) and the
# trigger that updates the loader's cache.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_LIBRARY_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_LIST_DIR}/debian/triggers)
set(CPACK_DEBIAN_LIBRARY_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_LIBRARY_DESCRIPTION "Spanish money and text routines (shared library)
moneda reads and writes amounts in Spanish notation, spells numbers,
amounts and dates in Spanish words, converts euros and pesetas and checks
bank account codes (CCC, IBAN), NIF, NIE, CIF and Social Security numbers.

This package holds the shared library.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libmoneda-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS library)
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "Spanish money and text routines (development files)
moneda reads and writes amounts in Spanish notation, spells numbers,
amounts and dates in Spanish words, converts euros and pesetas and checks
bank account codes (CCC, IBAN), NIF, NIE, CIF and Social Security numbers.

This package holds the C++ headers, the static libraries, the CMake package
(find_package(moneda)) and the pkg-config file.")

set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianFiles.cmake)
# For DebianFiles.cmake, which sees only CPack's variables.
set(CPACK_MONEDA_DEBIAN_DIR ${CMAKE_CURRENT_LIST_DIR}/debian)
set(CPACK_MONEDA_RELEASES_FILE ${PROJECT_SOURCE_DIR}/res/com.example.Corvello.metainfo.xml.in)
