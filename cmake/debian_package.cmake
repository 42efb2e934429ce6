# The Debian packages of what the install rules put in place, split as
# Debian splits a library (cpack -G DEB in the build folder):
#   libspin-rwlock-dev  the headers, the CMake package and the pkg-config
#                       file (component spin_rwlock_dev), Architecture: all
#   spin-rwlock-tools   the two programs and their manual pages
#                       (component spin_rwlock_tools)
# Each has a doc folder named for it with a copyright file in Debian's
# machine-readable format and the changelog. Those are installed for the
# packages only (EXCLUDE_FROM_ALL); a plain install has
# share/doc/spin_rwlock/LICENSE instead (component spin_rwlock_licence),
# which the packages leave out.
set(SPIN_RWLOCK_DEB_MAINTAINER "spin_rwlock maintainers <maintainers@spin-rwlock.example.org>"
  CACHE STRING "The Debian packages' Maintainer field and the signature of their changelog")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME spin-rwlock)
set(CPACK_PACKAGE_VENDOR spin_rwlock)
set(CPACK_PACKAGE_CONTACT "${SPIN_RWLOCK_DEB_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL spin_rwlock_dev spin_rwlock_tools)
set(CPACK_DEBIAN_PACKAGE_SOURCE spin-rwlock)
set(CPACK_STRIP_FILES ON)
# No CPACK_PACKAGE_DESCRIPTION_SUMMARY: CPack 3.25 puts that one line on top
# of every package's description. Left at its default, it is not used, and
# the first line of each description below is that package's own summary.
set(debian_packages dev tools)
# Up to 0.1 one package, spin-rwlock, held all of it. The two replace it
# whole, so each conflicts with it and replaces it: dpkg then removes it
# when either is installed, instead of refusing to overwrite its files.
foreach(package IN LISTS debian_packages)
  string(TOUPPER ${package} upper)
  set(CPACK_DEBIAN_SPIN_RWLOCK_${upper}_PACKAGE_CONFLICTS spin-rwlock)
  set(CPACK_DEBIAN_SPIN_RWLOCK_${upper}_PACKAGE_REPLACES spin-rwlock)
endforeach()

set(CPACK_DEBIAN_SPIN_RWLOCK_DEV_PACKAGE_NAME libspin-rwlock-dev)
set(CPACK_DEBIAN_SPIN_RWLOCK_DEV_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_SPIN_RWLOCK_DEV_PACKAGE_SECTION libdevel)
string(JOIN "\n" CPACK_DEBIAN_SPIN_RWLOCK_DEV_DESCRIPTION
  "small reader-writer locks for C++17, header only"
  "Three reader-writer locks, each one header needing C++17 and threads:"
  "RWLock, a spin lock in one 32-bit word, with SpinSharedMutex over it for"
  "the standard guards; FairSharedMutex (Linux), a drop-in for"
  "std::shared_mutex in the same four bytes whose waiters sleep and cannot"
  "starve; and ReadMostlySharedMutex (Linux), a reader-biased layer over it"
  "whose reads scale with the cores."
  ""
  "This package holds the headers, in /usr/include/spin_rwlock/, the CMake"
  "package (find_package(spin_rwlock)) and the pkg-config file (spin_rwlock).")

set(CPACK_DEBIAN_SPIN_RWLOCK_TOOLS_PACKAGE_NAME spin-rwlock-tools)
set(CPACK_DEBIAN_SPIN_RWLOCK_TOOLS_PACKAGE_SECTION devel)
string(JOIN "\n" CPACK_DEBIAN_SPIN_RWLOCK_TOOLS_DESCRIPTION
  "demonstration of the spin_rwlock spin lock, and a tool that draws it"
  "spin_rwlock_demo runs five readers and two writers on one counter under"
  "the spin lock RWLock; each prints a line as it enters and holds the lock"
  "for a fixed time. spin_rwlock_timeline runs it on a pseudo-terminal and"
  "draws who held the lock when, in the terminal, as SVG or as JSON, with a"
  "summary of what the run showed.")
# The programs' library dependencies, as dpkg-shlibdeps (dpkg-dev) finds
# them; without it, the C and C++ runtimes they link.
find_program(SPIN_RWLOCK_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(SPIN_RWLOCK_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_SPIN_RWLOCK_TOOLS_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_SPIN_RWLOCK_TOOLS_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1")
endif()

# The copyright file from LICENSE: its holder, and its text as a License
# paragraph (each line indented, each blank line a lone full stop). Debian
# calls this licence Expat, since "MIT" names several.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
if(NOT licence MATCHES "Copyright \\(c\\) ([^\n]+)\n\n(.*[^\n])\n*$")
  message(FATAL_ERROR "LICENSE: no line 'Copyright (c) ...' followed by the licence's text")
endif()
set(copyright_holder "${CMAKE_MATCH_1}")
string(REGEX REPLACE "\n\n" "\n.\n" licence_text "${CMAKE_MATCH_2}")
string(REGEX REPLACE "\n" "\n " licence_text " ${licence_text}")
file(WRITE ${PROJECT_BINARY_DIR}/debian/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${PROJECT_NAME}
Upstream-Contact: ${SPIN_RWLOCK_DEB_MAINTAINER}

Files: *
Copyright: ${copyright_holder}
License: Expat
${licence_text}
")

find_program(SPIN_RWLOCK_GZIP gzip DOC "gzip for the manual pages and the Debian changelog")
# The changelog from CHANGELOG.md, where Debian looks for a native package's
# (the version has no Debian revision): changelog.gz.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_SOURCE_DIR}/cmake/debian_changelog.cmake)
if(SPIN_RWLOCK_GZIP)
  execute_process(COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${PROJECT_SOURCE_DIR}/CHANGELOG.md
      -DOUTPUT=${PROJECT_BINARY_DIR}/debian/changelog.gz -DSOURCE=${CPACK_DEBIAN_PACKAGE_SOURCE}
      -DMAINTAINER=${SPIN_RWLOCK_DEB_MAINTAINER} -DGZIP=${SPIN_RWLOCK_GZIP}
      -P ${PROJECT_SOURCE_DIR}/cmake/debian_changelog.cmake
    RESULT_VARIABLE changelog_result)
  if(NOT changelog_result EQUAL 0)
    message(FATAL_ERROR "the Debian changelog could not be written from CHANGELOG.md")
  endif()
endif()

foreach(package IN LISTS debian_packages)
  string(TOUPPER ${package} upper)
  install(FILES ${PROJECT_BINARY_DIR}/debian/copyright ${PROJECT_BINARY_DIR}/debian/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_DEBIAN_SPIN_RWLOCK_${upper}_PACKAGE_NAME}
    COMPONENT spin_rwlock_${package} EXCLUDE_FROM_ALL)
endforeach()

include(CPack)
