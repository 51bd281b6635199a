# A cross build (Windows with mingw-w64) finds no CLI11 or GoogleTest built
# for its target. When it does not, it takes them from the sources Debian
# installs for any target: CLI11's headers (libcli11-dev, /usr/include/CLI)
# and GoogleTest's sources (googletest, /usr/src/googletest). Nothing is
# downloaded. The usual find_package(CLI11) and find_package(GTest) then find
# these, through CMake's package redirects.
if(NOT CMAKE_CROSSCOMPILING)
    return()
endif()

set(MONEDA_CLI11_SOURCE /usr/include/CLI CACHE PATH "CLI11's headers, for a cross build")
set(MONEDA_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources, for a cross build")

find_package(CLI11 QUIET)
if(NOT CLI11_FOUND AND (BUILD_CLI OR MONEDA_BUILD_TESTING) AND EXISTS ${MONEDA_CLI11_SOURCE}/CLI.hpp)
    # Copied beside the build, so that the host's /usr/include never reaches
    # the cross compiler's search path.
    file(COPY ${MONEDA_CLI11_SOURCE} DESTINATION ${PROJECT_BINARY_DIR}/debian-sources/include)
    add_library(moneda_cli11 INTERFACE)
    target_include_directories(moneda_cli11 SYSTEM INTERFACE
        ${PROJECT_BINARY_DIR}/debian-sources/include)
    add_library(CLI11::CLI11 ALIAS moneda_cli11)
    file(WRITE ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/cli11-config.cmake
        "# CLI11 from Debian's headers: the target CLI11::CLI11 is made by the project.\n")
    message(STATUS "CLI11: Debian's headers from ${MONEDA_CLI11_SOURCE}")
endif()

find_package(GTest QUIET)
if(NOT GTest_FOUND AND MONEDA_BUILD_TESTING AND EXISTS ${MONEDA_GTEST_SOURCE}/CMakeLists.txt)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    add_subdirectory(${MONEDA_GTEST_SOURCE} ${PROJECT_BINARY_DIR}/debian-sources/googletest
                     EXCLUDE_FROM_ALL SYSTEM)
    if(NOT TARGET GTest::gtest_main)  # GoogleTest 1.11 and newer make them themselves
        add_library(GTest::gtest ALIAS gtest)
        add_library(GTest::gtest_main ALIAS gtest_main)
    endif()
    file(WRITE ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/gtest-config.cmake
        "# GoogleTest from Debian's sources: the targets GTest::gtest and\n"
        "# GTest::gtest_main are built by the project.\n")
    message(STATUS "GoogleTest: built from Debian's sources in ${MONEDA_GTEST_SOURCE}")
endif()
