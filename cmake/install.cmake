# Install layout: in bin/ a small entry point per command, which picks the
# folder the command works in and starts the real program kept in
# lib/qelvor/ beside its companions; the shipped files in share/qelvor/.
set(QELVOR_PROGRAM_DIR lib/qelvor)
set(QELVOR_DATA_DIR share/qelvor)
set(QELVOR_DOC_DIR share/doc/qelvor)
set(QELVOR_MAN_DIR share/man/man1)

set(QELVOR_TERMINAL_COMMANDS qelvor mostra10 qelsetup)
set(QELVOR_COMMANDS)
foreach(command qelvor mostra10 qelsetup qelvor-export qelvor-print qelvor-data)
  if(TARGET ${command})
    list(APPEND QELVOR_COMMANDS ${command})
  endif()
endforeach()

foreach(command ${QELVOR_COMMANDS})
  set(entry qelvor_entry_${command})
  add_executable(${entry} ${PROJECT_SOURCE_DIR}/src/apps/installed_entry_main.cpp)
  qelvor_target_options(${entry})
  if(command IN_LIST QELVOR_TERMINAL_COMMANDS)
    set(terminal 1)
  else()
    set(terminal 0)
  endif()
  # The printer tool reads only the stream it is given, never the database.
  if(command STREQUAL qelvor-print)
    set(database 0)
  else()
    set(database 1)
  endif()
  target_compile_definitions(${entry} PRIVATE
    QELVOR_COMMAND="${command}" QELVOR_TERMINAL_PROGRAM=${terminal} QELVOR_USES_DATABASE=${database}
    QELVOR_PROGRAM_DIR="${QELVOR_PROGRAM_DIR}" QELVOR_DATA_DIR="${QELVOR_DATA_DIR}")
  target_link_libraries(${entry} PRIVATE qelvor_core)
  # Under the command's own name, apart from the real program of the same name.
  set_target_properties(${entry} PROPERTIES OUTPUT_NAME ${command}
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/entry)
  install(TARGETS ${entry} RUNTIME DESTINATION bin)
  install(TARGETS ${command} RUNTIME DESTINATION ${QELVOR_PROGRAM_DIR})
endforeach()
# The navigation log's companion: no command of its own, qelvor-export
# starts it from the folder they share.
if(TARGET qelvor-navlog)
  install(TARGETS qelvor-navlog RUNTIME DESTINATION ${QELVOR_PROGRAM_DIR})
endif()

install(FILES ${PROJECT_SOURCE_DIR}/data/QELVOR.PRO ${PROJECT_SOURCE_DIR}/data/QELVOR.HLP
        DESTINATION ${QELVOR_DATA_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/waypoints/ DESTINATION ${QELVOR_DATA_DIR}/waypoints
        FILES_MATCHING PATTERN "*.FIL" PATTERN "FACTS.TXT" PATTERN "SHIPPED.SUM")
install(FILES ${PROJECT_SOURCE_DIR}/data/boundaries/STATES.POL DESTINATION ${QELVOR_DATA_DIR}/boundaries)
if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/data/map)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/map/ DESTINATION ${QELVOR_DATA_DIR}/map)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/data/waypoints/README DESTINATION ${QELVOR_DOC_DIR}
        RENAME README.waypoints)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${QELVOR_DOC_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
        DESTINATION share/lintian/overrides RENAME qelvor)

# Man pages and the changelog are installed compressed, as Debian keeps
# them; -n leaves the time out, so the same sources give the same bytes.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(QELVOR_COMPRESSED)
foreach(command ${QELVOR_COMMANDS})
  set(page ${PROJECT_SOURCE_DIR}/man/${command}.1)
  set(compressed ${CMAKE_BINARY_DIR}/man/${command}.1.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND ${GZIP_PROGRAM} -9n -c ${page} > ${compressed}
    DEPENDS ${page} VERBATIM)
  list(APPEND QELVOR_COMPRESSED ${compressed})
  install(FILES ${compressed} DESTINATION ${QELVOR_MAN_DIR})
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
set(changelog ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND ${GZIP_PROGRAM} -9n -c ${CMAKE_BINARY_DIR}/packaging/changelog > ${changelog}
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog VERBATIM)
list(APPEND QELVOR_COMPRESSED ${changelog})
install(FILES ${changelog} DESTINATION ${QELVOR_DOC_DIR})
add_custom_target(qelvor_compressed_docs ALL DEPENDS ${QELVOR_COMPRESSED})

# The Debian package: `cpack -G DEB` in the build folder (scripts/package.sh
# makes a release build and runs it).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qelvor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "Qelvor developers <qelvor@example.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Every command has a manual page, which needs a reader.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS man-db)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pre-flight planning suite for private pilots")
set(CPACK_PACKAGE_DESCRIPTION
  "Three programs for an 80 x 25 terminal and command-line tools.
qelvor plans a route of up to ten waypoints from a database of the
airports and VORs of the United States: leg distances, true and magnetic
courses, time and fuel, wind corrections, weather calculations, a flight
plan form and the cost of the flight. mostra10 computes weight and balance,
qelsetup sets colours, windows and drives. qelvor-export writes a saved
flight log as GPX, as a flight-plan file for panel GPS units, as the ICAO
flight-plan message for Flight Service, or as a kneeboard navigation log
(PDF) with headings and ground speeds in the forecast wind, the fuel
reserve, the airspace along the route and a map. qelvor-print turns the
printed reports into PDF pages.
.
Each pilot's files live in ~/.local/share/qelvor, made on first use.
The database is of the FAA's NASR cycle 2026-09-03 (VORs 2026-04-16);
qelvor-data brings in a newer NASR download. Check every frequency,
position and course against current publications before flight.")
include(CPack)

# Making and checking the package takes longer than a screen test.
if(TEST e2e.package_e2e)
  set_tests_properties(e2e.package_e2e PROPERTIES TIMEOUT 300)
endif()
