# The Debian package: `cpack -G DEB` in the build folder makes
# tanvorel_<version>_<arch>.deb, laid out as Debian's games are: the program
# in /usr/games, its side files in /usr/share/games/tanvorel (found from
# there, see table/side_files.h), and beside them what a desktop and a
# software centre look for: the menu entry, the icons, the AppStream
# metadata, the manual page. Included from screens/CMakeLists.txt, which
# holds the install rules shared with `cmake --install`.
#
# Install components:
#   game     the program in bin/ and its side files in share/tanvorel (cmake --install)
#   shared   menu entry, icons, metadata, manual page (cmake --install and the package)
#   debian   the program in games/, its side files in share/games/tanvorel, the
#            screenshot, copyright and changelog (the package only)

# Who answers for the package, and the desktop metadata's identity. The
# defaults are placeholders under the reserved .example domain until the
# game has a home on the web; set them when it does.
set(TANVOREL_PACKAGE_MAINTAINER "Tanvorel Games <packages@tanvorel.example>" CACHE STRING
    "Maintainer of the Debian package, as 'Name <address>'")
set(TANVOREL_APPSTREAM_ID "example.tanvorel.cardcricket" CACHE STRING
    "AppStream component id (reverse domain name)")
set(TANVOREL_SCREENSHOT_URL "https://tanvorel.example/screenshots/table.png" CACHE STRING
    "Where the software centre fetches the screenshot (the package ships the same picture)")
set(TANVOREL_RELEASE_DATE 2026-12-12)
set(TANVOREL_RELEASE_DATE_RFC2822 "Sat, 12 Dec 2026 12:00:00 +0000")

set(package_source ${CMAKE_CURRENT_SOURCE_DIR}/package)
set(package_build ${CMAKE_BINARY_DIR}/package)
file(MAKE_DIRECTORY ${package_build}/man ${package_build}/doc)

set(TANVOREL_METAINFO ${package_build}/${TANVOREL_APPSTREAM_ID}.metainfo.xml)
configure_file(${package_source}/tanvorel.metainfo.xml.in ${TANVOREL_METAINFO} @ONLY)
set(VERSION ${PROJECT_VERSION})
configure_file(${package_source}/tanvorel.6 ${package_build}/tanvorel.6 @ONLY)
configure_file(${package_source}/changelog.in ${package_build}/changelog @ONLY)

# Manual page and changelog compressed as Debian wants them: best
# compression, no name or time stamp inside, so the same sources give the
# same bytes.
add_custom_command(
  OUTPUT ${package_build}/man/tanvorel.6.gz ${package_build}/doc/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${package_build}/tanvorel.6 ${package_build}/man/tanvorel.6
  COMMAND gzip -9nf ${package_build}/man/tanvorel.6
  COMMAND ${CMAKE_COMMAND} -E copy ${package_build}/changelog ${package_build}/doc/changelog
  COMMAND gzip -9nf ${package_build}/doc/changelog
  DEPENDS ${package_build}/tanvorel.6 ${package_build}/changelog
  COMMENT "Compressing the manual page and the changelog"
  VERBATIM)

# The screenshot: the table a few overs into a demo match, drawn by the art
# tool on the real table window. A drawing tool, not the program: its leak
# report under the sanitizers would only stop the build.
set(TANVOREL_SCREENSHOT ${package_build}/table.png)
add_custom_command(
  OUTPUT ${TANVOREL_SCREENSHOT}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:tanvorel-art> --screenshot ${TANVOREL_SCREENSHOT}
          --catalogue ${CMAKE_SOURCE_DIR}/Details/CardDetails.ini
  DEPENDS tanvorel-art ${CMAKE_SOURCE_DIR}/Details/CardDetails.ini
  COMMENT "Taking the screenshot of the table"
  VERBATIM)
add_custom_target(package_files ALL
  DEPENDS ${package_build}/man/tanvorel.6.gz ${package_build}/doc/changelog.gz ${TANVOREL_SCREENSHOT})

# Shared by both layouts.
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/tanvorel.desktop DESTINATION share/applications COMPONENT shared)
install(DIRECTORY ${TANVOREL_ICON_THEME}/ DESTINATION share/icons/hicolor COMPONENT shared)
install(FILES ${TANVOREL_METAINFO} DESTINATION share/metainfo COMPONENT shared)
install(FILES ${package_build}/man/tanvorel.6.gz DESTINATION share/man/man6 COMPONENT shared)

# The package's own layout.
install(TARGETS tanvorel RUNTIME DESTINATION games COMPONENT debian EXCLUDE_FROM_ALL)
install(TARGETS tanvorel-splash RUNTIME DESTINATION libexec/tanvorel COMPONENT debian EXCLUDE_FROM_ALL)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/Details/ DESTINATION share/games/tanvorel/Details
        COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${TANVOREL_SCREENSHOT} DESTINATION share/games/tanvorel/screenshots COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${package_source}/copyright ${package_build}/doc/changelog.gz DESTINATION share/doc/tanvorel
        COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_PACKAGE_NAME tanvorel)
set(CPACK_PACKAGE_VENDOR "Tanvorel Games")
set(CPACK_PACKAGE_CONTACT "${TANVOREL_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "card game of cricket against the computer")
set(CPACK_PACKAGE_DESCRIPTION
"Tanvorel Card Cricket is a card game of cricket for one person and three
computer players. You and your partner Venna bat first against Uncle Marlo
and Dad; then the sides swap. Every ball is played with cards: the bowler
plays a bowling card, the batter answers with a batting card, and after a
scoring shot the fielder plays a fielding card.

An opening splash teaches the rules, a notepad on the table explains every
step, and the score book fills in ball by ball. Demo mode plays the whole
match by itself.")
set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL shared debian)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_DEBIAN_PACKAGE_NAME tanvorel)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TANVOREL_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The libraries it links come from dpkg-shlibdeps; what it needs at run time
# that no library pulls in is named here: GStreamer's plug-ins for the
# splash's videos (MPEG-4 in AVI) and music (WAV), and the fonts the card art
# and windows are drawn in (Comic Neue for "Comic Sans MS", Liberation Sans
# for "Arial").
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-libav, fonts-comic-neue, fonts-liberation2 | fonts-liberation")
include(CPack)
