# Runs the CMake snippets of the README and docs/adopting.md exactly as
# printed, against a clone of the repository's HEAD, as a new user would.
# Run with cmake -P and:
#   KIND          which snippets: fetch_content (FetchContent from the clone,
#                 the URL placeholder replaced by its file:// URL),
#                 find_package (after installing the clone as the README
#                 says) or add_subdirectory (the clone in third_party/)
#   SOURCE_DIR    this project's source tree, a git checkout
#   WORK_DIR      scratch directory, emptied first
#   CXX_COMPILER  compiler for the consumer
#   GENERATOR     CMake generator for the consumer
#   VERSION       the project's version
#   GIT           the git program
# Each snippet goes into a project of its own after add_executable(app),
# with examples/square_cache.cpp as the program, which must then build and
# run. Every ```cmake block of the two files must be of one of the kinds.
cmake_minimum_required(VERSION 3.20)

set(documents README.md docs/adopting.md)
set(placeholder "<this repository's URL>")

function(run_step description)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${description} failed (${result}):\n${output}")
  endif()
  set(step_output "${output}" PARENT_SCOPE)
endfunction()

# The ```cmake blocks of DOCUMENT, each an element of OUT (semicolons kept
# out of the way as <semicolon>).
function(cmake_blocks document out)
  file(READ ${SOURCE_DIR}/${document} text)
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REGEX MATCHALL "```cmake\n[^`]*```" blocks "${text}")
  list(TRANSFORM blocks REPLACE "^```cmake\n" "")
  list(TRANSFORM blocks REPLACE "```$" "")
  set(${out} "${blocks}" PARENT_SCOPE)
endfunction()

function(kind_of snippet document out)
  if(snippet MATCHES "FetchContent_Declare")
    set(kind fetch_content)
  elseif(snippet MATCHES "find_package\\(spin_rwlock ")
    set(kind find_package)
  elseif(snippet MATCHES "add_subdirectory\\(")
    set(kind add_subdirectory)
  else()
    message(FATAL_ERROR "${document}: a cmake snippet of no kind this test runs:\n${snippet}")
  endif()
  if(NOT snippet MATCHES "target_link_libraries\\(app ")
    message(FATAL_ERROR "${document}: the snippet links no target app:\n${snippet}")
  endif()
  set(${out} ${kind} PARENT_SCOPE)
endfunction()

# The distinct snippets of KIND, in the order of the documents.
set(snippets "")
foreach(document IN LISTS documents)
  cmake_blocks(${document} blocks)
  foreach(block IN LISTS blocks)
    kind_of("${block}" ${document} kind)
    if(kind STREQUAL KIND AND NOT block IN_LIST snippets)
      list(APPEND snippets "${block}")
    endif()
  endforeach()
endforeach()
list(LENGTH snippets count)
if(count EQUAL 0)
  message(FATAL_ERROR "no ${KIND} snippet in ${documents}")
endif()

file(REMOVE_RECURSE ${WORK_DIR})
run_step("git rev-parse HEAD" ${GIT} -C ${SOURCE_DIR} rev-parse HEAD)
string(STRIP "${step_output}" head)
# A folder not named for the project: the commands must not depend on it.
set(clone ${WORK_DIR}/checkout)
run_step("git clone" ${GIT} clone --quiet ${SOURCE_DIR} ${clone})
run_step("git fetch HEAD" ${GIT} -C ${clone} fetch --quiet ${SOURCE_DIR} HEAD)
run_step("git checkout HEAD" ${GIT} -C ${clone} checkout --quiet --detach ${head})

# The tag that a FetchContent snippet names must be the repository's, or
# this tree's own version's, or the one the next release creates. A release
# is a tag on the commit that bumps the version; a clone that did not fetch
# the tags (a CI checkout of the branch alone, say) lacks it, so the test's
# clone gets a missing tag on HEAD, and says so.
# A snippet naming any other version is wrong whatever the clone holds.
function(expect_release_tag tag)
  if(NOT tag MATCHES "^v([0-9]+)\\.([0-9]+)\\.([0-9]+)$")
    message(FATAL_ERROR "GIT_TAG ${tag} is not a release's tag vX.Y.Z")
  endif()
  set(tagged ${CMAKE_MATCH_1}.${CMAKE_MATCH_2}.${CMAKE_MATCH_3})
  execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} rev-parse --quiet --verify "refs/tags/${tag}^{commit}"
    RESULT_VARIABLE missing OUTPUT_QUIET ERROR_QUIET)
  if(NOT missing)
    message(STATUS "${tag} is a tag of the repository")
    return()
  endif()
  string(REPLACE "." ";" parts ${VERSION})
  list(GET parts 0 major)
  list(GET parts 1 minor)
  list(GET parts 2 patch)
  math(EXPR next_patch "${patch} + 1")
  math(EXPR next_minor "${minor} + 1")
  math(EXPR next_major "${major} + 1")
  set(next_releases ${major}.${minor}.${next_patch} ${major}.${next_minor}.0 ${next_major}.0.0)
  if(tagged IN_LIST next_releases)
    message(STATUS "${tag} is the tag of a release after ${VERSION}, which the repository lacks as yet")
  elseif(tagged VERSION_EQUAL VERSION)
    message(STATUS "${tag} names this tree's version, and this clone of the repository has no such tag: "
      "tagged on HEAD for the check (the release tags the commit that set ${VERSION})")
  else()
    message(FATAL_ERROR "GIT_TAG ${tag} is neither a tag of the repository nor the tag of version ${VERSION} or of the release after it")
  endif()
  run_step("git tag" ${GIT} -C ${clone} tag ${tag} ${head})
endfunction()

# find_package asks for the project's own minor version, the only one a 0.x
# release accepts.
function(expect_own_minor_version snippet)
  string(REGEX MATCH "find_package\\(spin_rwlock ([0-9.]+) " found "${snippet}")
  set(wanted "${CMAKE_MATCH_1}")
  string(REGEX MATCH "^[0-9]+\\.[0-9]+" own ${VERSION})
  if(NOT wanted STREQUAL own)
    message(FATAL_ERROR "the snippet asks for spin_rwlock ${wanted}, the project is ${VERSION}:\n${snippet}")
  endif()
endfunction()

set(consumer_args -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} "-DCMAKE_CXX_FLAGS=-Wall -Wextra -Werror")
if(KIND STREQUAL "find_package")
  # As the README says: inside the clone, configure and install.
  set(prefix ${WORK_DIR}/prefix)
  execute_process(COMMAND ${CMAKE_COMMAND} -S . -B build -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
    WORKING_DIRECTORY ${clone} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "configure the clone failed (${result}):\n${output}")
  endif()
  run_step("install the clone" ${CMAKE_COMMAND} --install ${clone}/build --prefix ${prefix})
  list(APPEND consumer_args -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF)
endif()

set(number 0)
foreach(snippet IN LISTS snippets)
  string(REPLACE "<semicolon>" ";" snippet "${snippet}")
  math(EXPR number "${number} + 1")
  set(consumer ${WORK_DIR}/consumer_${number})
  if(KIND STREQUAL "fetch_content")
    string(FIND "${snippet}" "${placeholder}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the snippet has no ${placeholder}:\n${snippet}")
    endif()
    string(REPLACE "${placeholder}" "file://${clone}" snippet "${snippet}")
    if(NOT snippet MATCHES "GIT_TAG ([^ )\n]+)")
      message(FATAL_ERROR "the snippet names no GIT_TAG:\n${snippet}")
    endif()
    set(tag ${CMAKE_MATCH_1})
    expect_release_tag(${tag})
  elseif(KIND STREQUAL "find_package")
    expect_own_minor_version("${snippet}")
  elseif(KIND STREQUAL "add_subdirectory")
    if(NOT snippet MATCHES "add_subdirectory\\(([^ )]+)\\)")
      message(FATAL_ERROR "the snippet adds no folder:\n${snippet}")
    endif()
    run_step("git clone into ${CMAKE_MATCH_1}" ${GIT} clone --quiet ${clone} ${consumer}/${CMAKE_MATCH_1})
  endif()
  file(WRITE ${consumer}/CMakeLists.txt
    "cmake_minimum_required(VERSION 3.20)\n"
    "project(snippet_consumer LANGUAGES CXX)\n"
    "add_executable(app square_cache.cpp)\n"
    "${snippet}")
  file(COPY ${SOURCE_DIR}/examples/square_cache.cpp DESTINATION ${consumer})
  run_step("configure the consumer of\n${snippet}\n" ${CMAKE_COMMAND} -S ${consumer} -B ${consumer}/build ${consumer_args})
  if(KIND STREQUAL "find_package")
    load_cache(${consumer}/build READ_WITH_PREFIX cached_ spin_rwlock_DIR)
    if(NOT cached_spin_rwlock_DIR MATCHES "^${prefix}/")
      message(FATAL_ERROR "find_package found ${cached_spin_rwlock_DIR}, not the clone installed in ${prefix}")
    endif()
  endif()
  run_step("build the consumer of\n${snippet}\n" ${CMAKE_COMMAND} --build ${consumer}/build)
  if(KIND STREQUAL "fetch_content")
    # What FetchContent checked out is the commit of the tag.
    run_step("git rev-parse ${tag}" ${GIT} -C ${clone} rev-parse "${tag}^{commit}")
    set(tagged_commit "${step_output}")
    run_step("git rev-parse the fetched HEAD" ${GIT} -C ${consumer}/build/_deps/spin_rwlock-src rev-parse HEAD)
    if(NOT step_output STREQUAL tagged_commit)
      message(FATAL_ERROR "FetchContent checked out ${step_output}, not ${tag} (${tagged_commit})")
    endif()
  endif()
  run_step("run the consumer of\n${snippet}\n" ${consumer}/build/app)
  if(NOT step_output STREQUAL "100 squares cached, 0 wrong answers\n")
    message(FATAL_ERROR "the consumer of\n${snippet}\nprinted:\n${step_output}")
  endif()
  message(STATUS "${KIND} snippet ${number}: ${step_output}")
endforeach()
