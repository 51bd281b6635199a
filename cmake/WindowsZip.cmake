# The zip for Windows users, moneda-<version>-win64.zip, made by CPack from a
# cross build (cmake --preset windows; cpack -G ZIP in its build folder):
# moneda.exe, the headers, the static library with its CMake package files and
# moneda.pc, and README.txt, the Windows notes with the examples for
# PowerShell and cmd.
install(FILES ${PROJECT_SOURCE_DIR}/docs/README-Windows.txt DESTINATION . RENAME README.txt)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME moneda)
set(CPACK_PACKAGE_VENDOR "Corvello")
set(CPACK_PACKAGE_FILE_NAME "moneda-${PROJECT_VERSION}-win64")
# The zip's files under one folder of the same name, as users unpack it.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
