# The Debian package of the program: after building, `cpack -G DEB` in the build folder writes
# contour-trenching_<version>_<arch>.deb. Its Depends line comes from a scan of the programs'
# shared libraries (dpkg-shlibdeps, Debian: dpkg-dev). The fonts and the manuals are built into the
# program, so nothing else is needed at run time.

set(TRENCH_APP_ID org.example.ContourTrenching)
# The programs find their libraries where the system keeps them: no search path of their own.
set_target_properties(contour-trenching trench-batch trench-map PROPERTIES INSTALL_RPATH "")
set(TRENCH_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

install(FILES ${TRENCH_PACKAGING_DIR}/${TRENCH_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The design files' type (*.trench), which the desktop entry names in MimeType.
install(FILES ${TRENCH_PACKAGING_DIR}/${TRENCH_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${TRENCH_APP_ID}.xml)
install(FILES ${TRENCH_PACKAGING_DIR}/${TRENCH_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
configure_file(${TRENCH_PACKAGING_DIR}/${TRENCH_APP_ID}.metainfo.xml
               ${PROJECT_BINARY_DIR}/packaging/${TRENCH_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${TRENCH_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TRENCH_PACKAGING_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/contour-trenching)

# The manual pages of the programs (docs/man), with the version filled in, gzip'd as Debian keeps
# them: -n leaves out the name and the time, so the same page always makes the same file.
find_program(GZIP gzip REQUIRED)
set(TRENCH_MAN_PAGES "")
foreach(program contour-trenching trench-batch trench-map)
    configure_file(${PROJECT_SOURCE_DIR}/docs/man/${program}.1.in ${PROJECT_BINARY_DIR}/man/${program}.1 @ONLY)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/man/${program}.1.gz
                       COMMAND ${GZIP} -9nkf ${program}.1
                       DEPENDS ${PROJECT_BINARY_DIR}/man/${program}.1
                       WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/man
                       COMMENT "Compressing the manual page of ${program}"
                       VERBATIM)
    list(APPEND TRENCH_MAN_PAGES ${PROJECT_BINARY_DIR}/man/${program}.1.gz)
endforeach()
add_custom_target(man_pages ALL DEPENDS ${TRENCH_MAN_PAGES})
install(FILES ${TRENCH_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME contour-trenching)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Contour Trenching developers")
set(CPACK_PACKAGE_CONTACT "Contour Trenching developers <contour-trenching@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://contour-trenching.example.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "design of contour trenches for plantation land
Contour Trenching estimates the direct runoff of a plot's design storm by the
curve-number method and sizes continuous or staggered contour trenches,
rectangular or trapezoidal, to trap a chosen share of it. It reports the
trench spacing, number and length, the earthwork and its cost and the water
harvested, advises and redesigns, fits the spacing to the plantation rows and
draws and prints the layout. A second window estimates planting pits; the
technical and operational manuals are built in.
.
trench-batch designs a whole CSV list of plots as the design window would;
trench-map designs every plot of a GIS polygon layer on an elevation model
and lays its trenches out along the contours, into a GeoPackage.")
include(CPack)
