# Builds and runs a consumer against this project the way another project
# would use it, then checks what it printed. Run with cmake -P and:
#   MODE          find_package (install BUILD_DIR into a prefix first, and
#                 check which versions find_package accepts),
#                 add_subdirectory (add SOURCE_DIR as a subdirectory),
#                 pkg_config (install, then compile with pkg-config's flags) or
#                 deb (build the Debian packages, check and unpack them,
#                 then both of pkg_config's and find_package's consumers
#                 against the headers' package)
#   SOURCE_DIR    this project's source tree
#   BUILD_DIR     this project's configured build tree
#   WORK_DIR      scratch directory, emptied first
#   CXX_COMPILER  compiler for the consumer
#   GENERATOR     CMake generator for the consumer
#   VERSION       the project's version, which pkg-config must report
#   PKG_CONFIG    the pkg-config program (pkg_config mode)
#   CONSUMER_DEFINES  macros for the C++17 consumer, separated by commas
#   CPACK_COMMAND the cpack program (deb mode)
#   LINTIAN       lintian, which must report nothing on the packages (deb
#                 mode; empty: they are not linted)
#   TOOLCHAIN_FILE, CXX_FLAGS, EMULATOR  a cross build's toolchain file, its
#                 CMAKE_CXX_FLAGS (which a consumer's own flags must not
#                 replace) and the command that runs its programs (a list);
#                 empty in a native build
cmake_minimum_required(VERSION 3.20)

function(run_step description)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${description} failed (${result}):\n${output}")
  endif()
  set(step_output "${output}" PARENT_SCOPE)
endfunction()

function(expect_cached name expected)
  load_cache(${WORK_DIR}/build READ_WITH_PREFIX cached_ ${name})
  if(NOT "${cached_${name}}" MATCHES "${expected}")
    message(FATAL_ERROR "consumer cache: ${name} is '${cached_${name}}', expected '${expected}'")
  endif()
endfunction()

function(expect_output expected)
  if(NOT step_output STREQUAL "${expected}")
    message(FATAL_ERROR "consumer printed:\n${step_output}")
  endif()
endfunction()

# Installs BUILD_DIR into WORK_DIR/prefix and checks that the headers, the
# licence and the package files are there.
function(install_into_prefix)
  set(prefix ${WORK_DIR}/prefix)
  run_step("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
  foreach(file ${installed_headers} share/doc/spin_rwlock/LICENSE
               share/cmake/spin_rwlock/spin_rwlockConfig.cmake share/pkgconfig/spin_rwlock.pc)
    if(NOT EXISTS ${prefix}/${file})
      message(FATAL_ERROR "install: ${prefix}/${file} is missing")
    endif()
  endforeach()
  expect_headers_in_their_folder(${prefix})
  set(prefix ${prefix} PARENT_SCOPE)
endfunction()

# Every header in include/spin_rwlock/, nothing else in the include root,
# where it could meet another library's header of the same name.
set(installed_headers include/spin_rwlock/spin_rwlock.h include/spin_rwlock/fair_shared_mutex.h
  include/spin_rwlock/read_mostly_shared_mutex.h include/spin_rwlock/platform.h
  include/spin_rwlock/linux_futex_platform.h include/spin_rwlock/linux_process_wide.h include/spin_rwlock/wait_table.h
  include/spin_rwlock/waiting.h include/spin_rwlock/thread_sanitizer.h)
function(expect_headers_in_their_folder prefix)
  file(GLOB in_root RELATIVE ${prefix}/include ${prefix}/include/*)
  if(NOT in_root STREQUAL "spin_rwlock")
    message(FATAL_ERROR "the include root holds ${in_root}, not the folder spin_rwlock alone")
  endif()
endfunction()

# The programs of a subproject stay in its own build folder (spin_rwlock/),
# not in the consumer's top folder. CMake's file API names where every
# program of the configured tree goes, without building them.
function(expect_programs_in_subfolder)
  file(GLOB index ${WORK_DIR}/build/.cmake/api/v1/reply/index-*.json)
  file(READ "${index}" json)
  string(JSON codemodel GET "${json}" reply codemodel-v2 jsonFile)
  file(READ ${WORK_DIR}/build/.cmake/api/v1/reply/${codemodel} json)
  string(JSON targets GET "${json}" configurations 0 targets)
  string(JSON last LENGTH "${targets}")
  math(EXPR last "${last} - 1")
  set(programs "")
  foreach(i RANGE ${last})
    string(JSON target_file GET "${targets}" ${i} jsonFile)
    file(READ ${WORK_DIR}/build/.cmake/api/v1/reply/${target_file} target)
    string(JSON type GET "${target}" type)
    string(JSON name GET "${target}" name)
    if(NOT type STREQUAL "EXECUTABLE" OR name STREQUAL "square_cache")
      continue()
    endif()
    string(JSON path GET "${target}" artifacts 0 path)
    if(NOT path MATCHES "^spin_rwlock/")
      message(FATAL_ERROR "${name} goes to ${path} in the consumer's build folder, not under spin_rwlock/")
    endif()
    list(APPEND programs ${name})
  endforeach()
  if(NOT "spin_rwlock_demo" IN_LIST programs)
    message(FATAL_ERROR "the subproject's demonstration is not configured (programs: ${programs})")
  endif()
  set(programs ${programs} PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
# A cross build's consumer takes the same toolchain; the prefix it finds the
# package in joins the toolchain's find roots, which would otherwise
# re-root it under the target's own.
set(toolchain_args "")
if(TOOLCHAIN_FILE)
  set(toolchain_args --toolchain ${TOOLCHAIN_FILE})
endif()
function(find_roots_for prefix)
  if(TOOLCHAIN_FILE)
    set(find_root_args -DCMAKE_FIND_ROOT_PATH=${prefix} PARENT_SCOPE)
  endif()
endfunction()
# A Windows program's name ends in .exe, and it links statically (Wine has
# no MinGW runtime DLLs on its path), as the toolchain file has it.
set(exe "")
set(static_link "")
if(EMULATOR MATCHES "wine")
  set(exe .exe)
  set(static_link -static)
endif()
set(consumer_args
  -S ${SOURCE_DIR}/examples -B ${WORK_DIR}/build -G ${GENERATOR}
  -DCMAKE_CXX_COMPILER=${CXX_COMPILER} ${toolchain_args}
  "-DCMAKE_CXX_FLAGS=${CXX_FLAGS} -Wall -Wextra -Werror")

# Compiles the C++17 consumer with pkg-config's flags for the tree in PREFIX
# and runs it.
function(check_pkg_config_consumer prefix)
  if(NOT PKG_CONFIG)
    message(FATAL_ERROR "pkg-config not found (Debian: apt-get install pkgconf)")
  endif()
  # Only this prefix is searched, so no other installed copy can answer.
  set(pkg_config ${CMAKE_COMMAND} -E env PKG_CONFIG_LIBDIR=${prefix}/share/pkgconfig PKG_CONFIG_PATH=
    ${PKG_CONFIG})
  run_step("pkg-config --modversion" ${pkg_config} --modversion spin_rwlock)
  expect_output("${VERSION}\n")
  run_step("pkg-config --variable=includedir" ${pkg_config} --variable=includedir spin_rwlock)
  string(STRIP "${step_output}" includedir)
  file(REAL_PATH "${includedir}" includedir)
  file(REAL_PATH "${prefix}/include" expected_includedir)
  if(NOT includedir STREQUAL expected_includedir)
    message(FATAL_ERROR "pkg-config: includedir is ${includedir}, expected ${expected_includedir}")
  endif()
  run_step("pkg-config --cflags --libs" ${pkg_config} --cflags --libs spin_rwlock)
  separate_arguments(flags UNIX_COMMAND "${step_output}")
  string(REPLACE "," ";" defines "${CONSUMER_DEFINES}")
  list(TRANSFORM defines PREPEND -D)
  separate_arguments(cross_flags UNIX_COMMAND "${CXX_FLAGS}")
  run_step("compile consumer" ${CXX_COMPILER} ${cross_flags} -std=c++17 -Wall -Wextra -Wpedantic -Werror ${defines}
    ${SOURCE_DIR}/tests/package/cxx17_consumer.cpp -o ${WORK_DIR}/cxx17_consumer${exe} ${static_link} ${flags})
  run_step("run consumer" ${EMULATOR} ${WORK_DIR}/cxx17_consumer${exe})
  expect_output("C++17 consumer: 0 wrong holds\n")
  message(STATUS "${MODE}: ${step_output}")
endfunction()

# find_package(spin_rwlock WANTED) in PREFIX must find the package exactly
# when EXPECTED: a 0.x release accepts its own minor version only.
function(expect_version_accepted prefix wanted expected)
  set(dir ${WORK_DIR}/version_${wanted})
  find_roots_for(${prefix})
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/package/version_probe -B ${dir}
      -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} ${toolchain_args} ${find_root_args} -DWANTED=${wanted}
      -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "version probe for ${wanted} failed (${result}):\n${output}")
  endif()
  if(expected AND NOT output MATCHES "spin_rwlock found: ${VERSION}")
    message(FATAL_ERROR "find_package(spin_rwlock ${wanted}) did not accept ${VERSION}:\n${output}")
  elseif(NOT expected AND NOT output MATCHES "spin_rwlock not found")
    message(FATAL_ERROR "find_package(spin_rwlock ${wanted}) accepted ${VERSION}:\n${output}")
  endif()
endfunction()

# The next versions that a consumer asking for this one must not get, and
# the one it must.
function(check_version_policy prefix)
  string(REPLACE "." ";" parts "${VERSION}")
  list(GET parts 0 major)
  list(GET parts 1 minor)
  math(EXPR next_minor "${minor} + 1")
  math(EXPR next_major "${major} + 1")
  expect_version_accepted(${prefix} ${major}.${minor} ON)
  expect_version_accepted(${prefix} ${major}.${next_minor} OFF)
  expect_version_accepted(${prefix} ${next_major}.0 OFF)
  if(major EQUAL 0 AND minor GREATER 0)
    math(EXPR previous_minor "${minor} - 1")
    expect_version_accepted(${prefix} 0.${previous_minor} OFF)
  endif()
  message(STATUS "${MODE}: find_package accepts ${major}.${minor} only")
endfunction()

# The Debian packages, split as Debian splits a library: each name, its
# architecture, the files it must hold and the folders it may hold files in.
set(dev_package libspin-rwlock-dev)
set(dev_files ${installed_headers} share/cmake/spin_rwlock/spin_rwlockConfig.cmake
  share/cmake/spin_rwlock/spin_rwlockConfigVersion.cmake share/cmake/spin_rwlock/spin_rwlockTargets.cmake
  share/pkgconfig/spin_rwlock.pc share/doc/${dev_package}/copyright share/doc/${dev_package}/changelog.gz)
set(dev_folders include/spin_rwlock share/cmake/spin_rwlock share/pkgconfig share/doc/${dev_package})
set(tools_package spin-rwlock-tools)
set(tools_files bin/spin_rwlock_demo bin/spin_rwlock_timeline share/man/man1/spin_rwlock_demo.1.gz
  share/man/man1/spin_rwlock_timeline.1.gz share/doc/${tools_package}/copyright
  share/doc/${tools_package}/changelog.gz)
set(tools_folders bin share/man/man1 share/doc/${tools_package})

# Checks the package NAME built for ARCH: its fields, the files it must hold
# (FILES_VAR) and that it holds nothing outside its folders (FOLDERS_VAR).
# Unpacks it into WORK_DIR/NAME; the tree is in WORK_DIR/NAME/usr.
function(check_deb name arch files_var folders_var)
  set(deb ${WORK_DIR}/deb/${name}_${VERSION}_${arch}.deb)
  if(NOT EXISTS ${deb})
    message(FATAL_ERROR "cpack made no ${name}_${VERSION}_${arch}.deb (it made: ${debs})")
  endif()
  run_step("dpkg-deb --field" ${dpkg_deb} --field ${deb} Package Version Architecture)
  expect_output("Package: ${name}\nVersion: ${VERSION}\nArchitecture: ${arch}\n")
  run_step("dpkg-deb -x" ${dpkg_deb} -x ${deb} ${WORK_DIR}/${name})
  set(prefix ${WORK_DIR}/${name}/usr)
  foreach(file ${${files_var}})
    if(NOT EXISTS ${prefix}/${file})
      message(FATAL_ERROR "${name} lacks /usr/${file}")
    endif()
  endforeach()
  # The changelog's newest entry is this version (lintian reads the format,
  # not the version).
  find_program(gzip gzip REQUIRED)
  run_step("gzip -dc changelog.gz" ${gzip} -dc ${prefix}/share/doc/${name}/changelog.gz)
  if(NOT step_output MATCHES "^spin-rwlock \\(${VERSION}\\) ")
    message(FATAL_ERROR "${name}: the changelog's newest entry is not ${VERSION}:\n${step_output}")
  endif()
  file(GLOB_RECURSE held RELATIVE ${WORK_DIR}/${name} LIST_DIRECTORIES false ${WORK_DIR}/${name}/*)
  list(TRANSFORM ${folders_var} PREPEND "^usr/" OUTPUT_VARIABLE patterns)
  list(TRANSFORM patterns APPEND "/")
  list(JOIN patterns "|" pattern)
  foreach(file ${held})
    if(NOT file MATCHES "${pattern}")
      message(FATAL_ERROR "${name} holds /${file}, outside its folders (${${folders_var}})")
    endif()
  endforeach()
endfunction()

# lintian on PACKAGES must report no error and no warning.
function(expect_lintian_clean)
  execute_process(COMMAND ${LINTIAN} --fail-on error,warning ${ARGN}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0 OR output MATCHES "(^|\n)[EW]: ")
    message(FATAL_ERROR "lintian (${result}) reports:\n${output}")
  endif()
endfunction()

# The same check must fail on a warning alone: the tools' package repacked
# without the demonstration's manual page (and its line of md5sums) gives
# lintian's warning no-manual-page and no error.
function(expect_lintian_fails_on_a_warning tools_deb)
  set(planted ${WORK_DIR}/planted_without_manual_page)
  run_step("dpkg-deb -R" ${dpkg_deb} -R ${tools_deb} ${planted})
  file(REMOVE ${planted}/usr/share/man/man1/spin_rwlock_demo.1.gz)
  file(READ ${planted}/DEBIAN/md5sums sums)
  string(REGEX REPLACE "[^\n]*spin_rwlock_demo\\.1\\.gz\n" "" sums "${sums}")
  file(WRITE ${planted}/DEBIAN/md5sums "${sums}")
  run_step("dpkg-deb -b" ${dpkg_deb} --root-owner-group -b ${planted} ${planted}.deb)
  execute_process(COMMAND ${LINTIAN} --fail-on error,warning ${planted}.deb
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(result EQUAL 0 OR NOT output MATCHES "(^|\n)W: ${tools_package}: no-manual-page \\[usr/bin/spin_rwlock_demo\\]"
     OR output MATCHES "(^|\n)E: ")
    message(FATAL_ERROR "lintian (${result}) on the tools without the demonstration's manual page, "
      "where the check must fail on that warning alone:\n${output}")
  endif()
  message(STATUS "${MODE}: lintian fails on the tools without the demonstration's manual page")
endfunction()

# dpkg installs both packages into a root of their own over the single
# package spin-rwlock that 0.1 made (a stand-in with some of its paths),
# which they replace: its files become theirs and it is removed.
function(expect_install_over_the_single_package)
  set(old ${WORK_DIR}/single_package)
  file(WRITE ${old}/usr/include/spin_rwlock/spin_rwlock.h "// 0.1\n")
  file(WRITE ${old}/usr/bin/spin_rwlock_demo "0.1\n")
  file(WRITE ${old}/usr/share/doc/spin_rwlock/LICENSE "0.1\n")
  file(WRITE ${old}/DEBIAN/control "Package: spin-rwlock\nVersion: 0.1.0\nArchitecture: ${host_arch}\n"
    "Maintainer: spin_rwlock maintainers <maintainers@spin-rwlock.example.org>\n"
    "Description: the single package of 0.1\n all of it in one\n")
  run_step("dpkg-deb -b" ${dpkg_deb} --root-owner-group -b ${old} ${old}.deb)
  set(root ${WORK_DIR}/installed)
  file(MAKE_DIRECTORY ${root}/var/lib/dpkg/info ${root}/var/lib/dpkg/updates)
  file(TOUCH ${root}/var/lib/dpkg/status)
  # The root has no C library to depend on, and no log but its own.
  set(dpkg_install ${dpkg} --root=${root} --log=${root}/dpkg.log --force-not-root --force-depends -i)
  run_step("dpkg -i spin-rwlock" ${dpkg_install} ${old}.deb)
  run_step("dpkg -i ${dev_package} ${tools_package}" ${dpkg_install} ${debs})
  run_step("dpkg-query -W" ${dpkg}-query --admindir=${root}/var/lib/dpkg -W -f "\${Package} \${db:Status-Status}\\n")
  expect_output("${dev_package} installed\n${tools_package} installed\n")
  foreach(file ${dev_files})
    if(NOT EXISTS ${root}/usr/${file})
      message(FATAL_ERROR "installed over spin-rwlock, ${dev_package} lacks /usr/${file}")
    endif()
  endforeach()
  message(STATUS "${MODE}: both install over the single package of 0.1, which they replace")
endfunction()

# Builds the Debian packages from BUILD_DIR and checks each; the headers'
# package is unpacked into WORK_DIR/libspin-rwlock-dev, its tree is in prefix.
function(build_and_unpack_debs)
  find_program(dpkg_deb dpkg-deb REQUIRED)
  run_step("cpack" ${CPACK_COMMAND} --config ${BUILD_DIR}/CPackConfig.cmake -G DEB -B ${WORK_DIR}/deb)
  file(GLOB debs ${WORK_DIR}/deb/*.deb)
  list(LENGTH debs count)
  if(NOT count EQUAL 2)
    message(FATAL_ERROR "cpack made ${count} packages, not ${dev_package} and ${tools_package}: ${debs}")
  endif()
  find_program(dpkg dpkg REQUIRED)
  run_step("dpkg --print-architecture" ${dpkg} --print-architecture)
  string(STRIP "${step_output}" host_arch)
  check_deb(${dev_package} all dev_files dev_folders)
  check_deb(${tools_package} ${host_arch} tools_files tools_folders)
  expect_headers_in_their_folder(${WORK_DIR}/${dev_package}/usr)
  run_step("the packaged timeline" ${WORK_DIR}/${tools_package}/usr/bin/spin_rwlock_timeline --version)
  expect_output("spin_rwlock_timeline ${VERSION}\n")
  expect_install_over_the_single_package()
  if(LINTIAN)
    expect_lintian_clean(${debs})
    message(STATUS "${MODE}: lintian reports nothing on ${dev_package} and ${tools_package}")
    expect_lintian_fails_on_a_warning(${WORK_DIR}/deb/${tools_package}_${VERSION}_${host_arch}.deb)
  else()
    message(STATUS "${MODE}: lintian not found, the packages are not linted")
  endif()
  set(prefix ${WORK_DIR}/${dev_package}/usr PARENT_SCOPE)
endfunction()

if(MODE STREQUAL "pkg_config")
  install_into_prefix()
  check_pkg_config_consumer(${prefix})
  return()
endif()

if(MODE STREQUAL "find_package" OR MODE STREQUAL "deb")
  if(MODE STREQUAL "deb")
    build_and_unpack_debs()
    check_pkg_config_consumer(${prefix})
  else()
    install_into_prefix()
    check_version_policy(${prefix})
  endif()
  find_roots_for(${prefix})
  run_step("configure consumer" ${CMAKE_COMMAND} ${consumer_args} ${find_root_args}
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF)
  # Found in our prefix, not in some other installed copy.
  expect_cached(spin_rwlock_DIR "^${prefix}/")
elseif(MODE STREQUAL "add_subdirectory")
  run_step("configure consumer" ${CMAKE_COMMAND} ${consumer_args} -DSPIN_RWLOCK_SOURCE_DIR=${SOURCE_DIR})
  # As a subproject it builds only the lock's target, checks nothing and
  # installs nothing.
  foreach(option SPIN_RWLOCK_BUILD_DEMO SPIN_RWLOCK_BUILD_TESTS SPIN_RWLOCK_INSTALL SPIN_RWLOCK_BUILD_MODEL
                 SPIN_RWLOCK_BUILD_BENCH SPIN_RWLOCK_WARNINGS_AS_ERRORS)
    expect_cached(${option} "^OFF$")
  endforeach()
else()
  message(FATAL_ERROR "MODE must be find_package, add_subdirectory, pkg_config or deb, not '${MODE}'")
endif()

run_step("build consumer" ${CMAKE_COMMAND} --build ${WORK_DIR}/build)
run_step("run consumer" ${EMULATOR} ${WORK_DIR}/build/square_cache${exe})
expect_output("100 squares cached, 0 wrong answers\n")
message(STATUS "${MODE}: ${step_output}")

if(MODE STREQUAL "add_subdirectory")
  file(WRITE ${WORK_DIR}/build/.cmake/api/v1/query/codemodel-v2 "")
  run_step("configure consumer with the demonstration" ${CMAKE_COMMAND} ${WORK_DIR}/build -DSPIN_RWLOCK_BUILD_DEMO=ON)
  expect_programs_in_subfolder()
  run_step("build the demonstration" ${CMAKE_COMMAND} --build ${WORK_DIR}/build --target spin_rwlock_demo)
  if(NOT EXISTS ${WORK_DIR}/build/spin_rwlock/spin_rwlock_demo${exe})
    message(FATAL_ERROR "spin_rwlock_demo was not built in ${WORK_DIR}/build/spin_rwlock")
  endif()
  message(STATUS "${MODE}: programs in the subproject's folder: ${programs}")
endif()
