# cmake -DHEADER=FILE -DTRANSCRIPTION=FILE -P check_word_layout.cmake
#
# Holds a Relacy transcription to its header's word layout: every constant
# of the transcription's layout block (the lines after its "---- The word"
# marker, up to the first blank line) must be defined in the header with
# the same value, written the same way. Fails, naming each constant that
# the header lacks or defines otherwise, or when the block is not there.

cmake_minimum_required(VERSION 3.20)

if(NOT HEADER OR NOT TRANSCRIPTION)
  message(FATAL_ERROR "usage: cmake -DHEADER=FILE -DTRANSCRIPTION=FILE -P check_word_layout.cmake")
endif()

file(STRINGS "${HEADER}" header_lines)
file(READ "${TRANSCRIPTION}" text)
string(FIND "${text}" "// ---- The word" start)
if(start LESS 0)
  message(FATAL_ERROR "FAIL: ${TRANSCRIPTION} has no \"// ---- The word\" block")
endif()
string(SUBSTRING "${text}" ${start} -1 text)
string(FIND "${text}" "\n\n" end)
string(SUBSTRING "${text}" 0 ${end} block)
string(REGEX MATCHALL "constexpr Word k[A-Za-z0-9]+ = [^;]+" constants "${block}")

set(failures "")
foreach(constant IN LISTS constants)
  string(REGEX REPLACE "^constexpr Word (k[A-Za-z0-9]+) = .*" "\\1" name "${constant}")
  set(found "")
  foreach(line IN LISTS header_lines)
    if(line MATCHES "constexpr Word ${name} = [^;]+")
      set(found "${CMAKE_MATCH_0}")
      break()
    endif()
  endforeach()
  if(NOT found)
    list(APPEND failures "${name}: not in the header")
  elseif(NOT found STREQUAL constant)
    list(APPEND failures "${name}: the header has \"${found}\", the transcription \"${constant}\"")
  endif()
endforeach()

list(LENGTH constants count)
if(count EQUAL 0)
  list(APPEND failures "the layout block defines no constant")
endif()
if(failures)
  list(JOIN failures "\n  " report)
  message(FATAL_ERROR "FAIL: the word layouts of ${HEADER} and ${TRANSCRIPTION} differ:\n  ${report}")
endif()
message("PASS: the ${count} constants of the transcription's word layout are the header's")
