# The Debian package, made by `cpack -G DEB` from what `cmake --install` installs. Its
# dependencies are computed from the programs' libraries; its description is the AppStream
# description's. No maintainer scripts: the desktop and MIME databases are brought up to date
# by the triggers of the packages that own them.
file(READ "${PROJECT_SOURCE_DIR}/resources/desktop/org.orbly.Orbly.metainfo.xml" metainfo)
string(REGEX MATCH "<summary>([^<]*)</summary>" _ "${metainfo}")
set(summary "${CMAKE_MATCH_1}")
string(REGEX MATCHALL "<p>[^<]*</p>" paragraphs "${metainfo}")
# The paragraphs, wrapped at 72 columns and separated by empty lines; CPack puts the summary
# before them as the synopsis.
set(description "")
foreach(paragraph IN LISTS paragraphs)
    string(REGEX REPLACE "</?p>" "" paragraph "${paragraph}")
    string(STRIP "${paragraph}" paragraph)
    string(REGEX REPLACE "[ \t\r\n]+" ";" words "${paragraph}")
    if(NOT description STREQUAL "")
        string(APPEND description "\n\n")
    endif()
    set(line "")
    foreach(word IN LISTS words)
        string(LENGTH "${line} ${word}" length)
        if(line STREQUAL "")
            set(line "${word}")
        elseif(length GREATER 72)
            string(APPEND description "${line}\n")
            set(line "${word}")
        else()
            string(APPEND line " ${word}")
        endif()
    endforeach()
    string(APPEND description "${line}")
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orbly)
set(CPACK_PACKAGE_VERSION 1.2)
set(CPACK_PACKAGE_VENDOR "Software Brenwick")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${summary}")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${description}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Orbly developers <packages@orbly.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Opening letters and web pages, the icon theme the toolbars draw from, and the label products
# printing offers.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, adwaita-icon-theme, glabels-data")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
