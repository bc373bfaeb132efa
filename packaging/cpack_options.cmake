# Read by cpack for each package it builds. The game looks for its data in the share/tarnwick of
# the prefix it was built for: a Debian package, which installs under /usr, must be built for /usr.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_PACKAGING_INSTALL_PREFIX STREQUAL "/usr")
  message(FATAL_ERROR "A Debian package installs under /usr, but this build is for "
                      "${CPACK_PACKAGING_INSTALL_PREFIX}: configure it with -DCMAKE_INSTALL_PREFIX=/usr "
                      "(tools/package.sh does)")
endif()
