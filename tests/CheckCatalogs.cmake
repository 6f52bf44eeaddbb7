# SPDX-License-Identifier: GPL-3.0-or-later
# Runs lupdate over a copy of each catalog and fails on any text that is not
# translated (new in the sources, or left unfinished) or no longer in them.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(GLOB sources
  "${SOURCE_DIR}/platform/*.cpp" "${SOURCE_DIR}/platform/*.h"
  "${SOURCE_DIR}/tracks/*.cpp" "${SOURCE_DIR}/tracks/*.h"
  "${SOURCE_DIR}/playlists/*.cpp" "${SOURCE_DIR}/playlists/*.h"
  "${SOURCE_DIR}/app/*.cpp" "${SOURCE_DIR}/app/*.h"
  "${SOURCE_DIR}/document/*.cpp" "${SOURCE_DIR}/document/*.h"
  "${SOURCE_DIR}/ui/*.cpp" "${SOURCE_DIR}/ui/*.h"
  "${SOURCE_DIR}/programs/*.cpp")
set(failed "")
# A text handed to translate() as a variable is invisible to lupdate unless its
# literal is marked where it is written (QT_TRANSLATE_NOOP, QT_TR_N_NOOP...).
foreach(source IN LISTS sources)
  file(READ "${source}" content)
  if(content MATCHES "(translate\\(\"[^\"]*\", *|[^A-Za-z_]tr\\()[a-z][A-Za-z_.]*[,)]"
     AND NOT content MATCHES "QT_TR(ANSLATE)?(_N)?_NOOP")
    string(APPEND failed "\n  ${source}: a text passed to translate() that lupdate cannot see")
  endif()
endforeach()
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name "${ts}" NAME)
  set(copy "${WORK_DIR}/${name}")
  file(COPY_FILE "${ts}" "${copy}")
  execute_process(COMMAND "${LUPDATE}" -locations none -silent -I "${SOURCE_DIR}" ${sources} -ts "${copy}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}: ${err}")
  endif()
  file(STRINGS "${copy}" lines)
  set(source "")
  foreach(line IN LISTS lines)
    if(line MATCHES "<source>(.*)</source>")
      set(source "${CMAKE_MATCH_1}")
    elseif(line MATCHES "<source>(.*)")
      set(source "${CMAKE_MATCH_1}...")
    endif()
    if(line MATCHES "type=\"(unfinished|vanished|obsolete)\"")
      string(APPEND failed "\n  ${name}: ${CMAKE_MATCH_1}: ${source}")
    endif()
  endforeach()
endforeach()
if(failed)
  message(FATAL_ERROR "Catalogs to bring up to date (make translations, then translate):${failed}")
endif()
message(STATUS "Every text of the sources is translated in ${TS_FILES}")
