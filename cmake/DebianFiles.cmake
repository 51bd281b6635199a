# Run by CPack (CPACK_PRE_BUILD_SCRIPTS) over each package's staged files,
# before it packs them: what Debian wants in every package and a plain
# install does not need.
#   - usr/share/doc/PACKAGE/copyright, the machine-readable copyright file;
#   - usr/share/doc/PACKAGE/changelog.Debian.gz, one entry per release of the
#     AppStream file, newest first, with its date;
#   - manual pages compressed with gzip -9n (no name, no time stamp), so the
#     packages come out the same from the same sources.

# Another generator's packages get none of this.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()

find_program(GZIP gzip REQUIRED)
find_program(DATE date REQUIRED)

# The releases: "<release version="V" date="YYYY-MM-DD">" and the first
# paragraph of its description, in the order the file gives them (newest first).
file(READ "${CPACK_MONEDA_RELEASES_FILE}" metainfo)
string(REGEX MATCHALL "<release version=\"[^\"]+\" date=\"[^\"]+\"" heads "${metainfo}")
if(NOT heads)
    message(FATAL_ERROR "${CPACK_MONEDA_RELEASES_FILE} has no releases")
endif()

function(write_changelog package destination)
    set(text "")
    set(rest "${metainfo}")
    foreach(head IN LISTS heads)
        string(REGEX REPLACE ".*version=\"([^\"]+)\".*" "\\1" version "${head}")
        string(REGEX REPLACE ".*date=\"([^\"]+)\".*" "\\1" day "${head}")
        # The release's own text: from its head to its end.
        string(FIND "${rest}" "${head}" at)
        string(SUBSTRING "${rest}" ${at} -1 rest)
        string(FIND "${rest}" "</release>" end)
        string(SUBSTRING "${rest}" 0 ${end} body)
        set(note "New upstream release.")
        if(body MATCHES "<p>([^<]*)</p>")
            string(REGEX REPLACE "[ \t\n]+" " " note "${CMAKE_MATCH_1}")
            string(STRIP "${note}" note)
        endif()
        # Wrapped to Debian's 80 columns: "  * " and then lines of "    ".
        string(REPLACE " " ";" words "${note}")
        set(note "")
        set(line "")
        foreach(word IN LISTS words)
            string(LENGTH "${line} ${word}" width)
            if(line AND width GREATER 74)
                string(APPEND note "${line}\n    ")
                set(line "${word}")
            elseif(line)
                string(APPEND line " ${word}")
            else()
                set(line "${word}")
            endif()
        endforeach()
        string(APPEND note "${line}")
        execute_process(COMMAND ${DATE} -u -R -d "${day} 12:00" OUTPUT_VARIABLE stamp
                        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        string(APPEND text "${package} (${version}-${CPACK_DEBIAN_PACKAGE_RELEASE}) unstable; urgency=medium\n\n"
               "  * ${note}\n\n -- ${CPACK_DEBIAN_PACKAGE_MAINTAINER}  ${stamp}\n\n")
    endforeach()
    string(REGEX REPLACE "\n\n$" "\n" text "${text}")
    file(WRITE "${destination}/changelog.Debian" "${text}")
    execute_process(COMMAND ${GZIP} -9nf "${destination}/changelog.Debian" COMMAND_ERROR_IS_FATAL ANY)
endfunction()

foreach(component IN LISTS CPACK_COMPONENTS_ALL)
    string(TOUPPER "${component}" upper)
    set(package "${CPACK_DEBIAN_${upper}_PACKAGE_NAME}")
    set(root "${CPACK_TEMPORARY_DIRECTORY}/${component}")
    if(NOT IS_DIRECTORY "${root}")
        message(FATAL_ERROR "DebianFiles: no staged files for ${component} in ${root}")
    endif()
    set(doc "${root}/usr/share/doc/${package}")
    file(MAKE_DIRECTORY "${doc}")
    file(COPY_FILE "${CPACK_MONEDA_DEBIAN_DIR}/copyright" "${doc}/copyright")
    file(CHMOD "${doc}/copyright" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    write_changelog("${package}" "${doc}")

    file(GLOB_RECURSE pages "${root}/usr/share/man/*")
    foreach(page IN LISTS pages)
        if(NOT page MATCHES "\\.gz$")
            execute_process(COMMAND ${GZIP} -9nf "${page}" COMMAND_ERROR_IS_FATAL ANY)
        endif()
    endforeach()
endforeach()
