# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows release: a folder that runs as it is (the programs, the DLLs of Qt
# and TagLib, the Qt plugins the editor loads, the compiler's runtime), packed as
# a portable zip and as an NSIS installer with a Start-menu entry, an uninstaller
# and the playlist files opening in the editor.

install(TARGETS tvx-playlist RUNTIME DESTINATION .)
if(TVX_BUILD_UI)
  install(TARGETS tvx-playlist-editor RUNTIME DESTINATION .)
  set(tvx_qt_libraries Core Gui Widgets)
  if(TARGET Qt6::Svg)
    list(APPEND tvx_qt_libraries Svg)
  endif()
  # The preview plays through Qt Multimedia (which needs Qt Network) and its
  # Windows Media Foundation plugin.
  if(TARGET Qt6::Multimedia)
    list(APPEND tvx_qt_libraries Multimedia Network)
    install(FILES $<TARGET_FILE:Qt6::QWindowsMediaPlugin> DESTINATION multimedia)
  endif()
  foreach(library IN LISTS tvx_qt_libraries)
    install(FILES $<TARGET_FILE:Qt6::${library}> DESTINATION .)
  endforeach()
  install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
  install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
  foreach(plugin QSvgPlugin QSvgIconPlugin)
    if(TARGET Qt6::${plugin})
      get_target_property(tvx_plugin_type Qt6::${plugin} QT_PLUGIN_TYPE)
      install(FILES $<TARGET_FILE:Qt6::${plugin}> DESTINATION ${tvx_plugin_type})
    endif()
  endforeach()
else()
  install(FILES $<TARGET_FILE:Qt6::Core> DESTINATION .)
endif()

# Qt's own catalogs for the languages the programs speak, so that its dialogs
# follow them. The cross-built Qt has none (its translations are a package of
# their own); the host's Qt of the same version has them, and a catalog is the
# same file on every system. The programs look for them in translations/.
foreach(ts IN LISTS TVX_TS_FILES)
  get_filename_component(tvx_language "${ts}" NAME_WE)
  string(REPLACE "tvx_" "" tvx_language "${tvx_language}")
  set(tvx_qt_catalog "${QT_HOST_PATH}/share/qt6/translations/qtbase_${tvx_language}.qm")
  if(EXISTS "${tvx_qt_catalog}")
    install(FILES "${tvx_qt_catalog}" DESTINATION translations)
  else()
    message(WARNING "Qt's catalog ${tvx_qt_catalog} is missing (qt6-translations-l10n): "
                    "Qt's dialogs stay English in that language")
  endif()
endforeach()

# TagLib as pkg-config found it.
find_package(PkgConfig REQUIRED)
pkg_get_variable(tvx_taglib_prefix taglib prefix)
file(GLOB tvx_taglib_dlls "${tvx_taglib_prefix}/bin/*tag*.dll")
if(NOT tvx_taglib_dlls)
  # (pkg-config found the host's TagLib: configure through build.sh.)
  message(FATAL_ERROR "no TagLib DLL in ${tvx_taglib_prefix}/bin")
endif()
install(FILES ${tvx_taglib_dlls} DESTINATION .)

# mingw-w64's C++ runtime, which every DLL above links.
if(MINGW)
  foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll} OUTPUT_VARIABLE tvx_dll
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${tvx_dll}" OR NOT EXISTS "${tvx_dll}")
      message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
    endif()
    install(FILES ${tvx_dll} DESTINATION .)
  endforeach()
  # The release carries no symbols: about half the size of the folder.
  install(CODE "
    file(GLOB_RECURSE binaries \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.exe\")
    foreach(binary IN LISTS binaries)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${binary}\" RESULT_VARIABLE failed)
      if(failed)
        message(FATAL_ERROR \"cannot strip \${binary}\")
      endif()
    endforeach()")
endif()

# Text files for Windows: CR LF line ends, made at configure time in the build
# folder.
function(tvx_windows_text source destination)
  file(READ "${source}" text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE "${destination}" "${text}")
endfunction()

# The licence, and what the libraries shipped beside the programs are under:
# the copyright files of the Debian packages they were built from, and the
# licence texts those name.
set(tvx_text ${CMAKE_CURRENT_BINARY_DIR}/text)
tvx_windows_text(${PROJECT_SOURCE_DIR}/LICENSE ${tvx_text}/LICENSE.txt)
install(FILES ${tvx_text}/LICENSE.txt DESTINATION .)
function(tvx_debian_version package variable)
  execute_process(COMMAND dpkg-query -W -f=\${Version} ${package} OUTPUT_VARIABLE version
                  RESULT_VARIABLE failed ERROR_QUIET)
  if(failed)
    set(version "(unknown)")
  endif()
  set(${variable} "${version}" PARENT_SCOPE)
endfunction()
tvx_debian_version(qt6-base-dev TVX_QT_DEBIAN)
tvx_debian_version(libtag1-dev TVX_TAGLIB_DEBIAN)
tvx_debian_version(qt6-multimedia-dev TVX_MULTIMEDIA_DEBIAN)
tvx_debian_version(qt6-shadertools-dev TVX_SHADERTOOLS_DEBIAN)
tvx_debian_version(gcc-mingw-w64-x86-64-posix-runtime TVX_GCC_DEBIAN)
tvx_debian_version(mingw-w64-x86-64-dev TVX_MINGW_DEBIAN)
set(TVX_QT_VERSION ${Qt6_VERSION})
pkg_get_variable(TVX_TAGLIB_VERSION taglib version)
# The address the About box credits for the source code.
set(TVX_SOURCE_SITE https://example.org/tvx/source)
configure_file(${CMAKE_CURRENT_LIST_DIR}/THIRD-PARTY-NOTICES.txt.in ${tvx_text}/notices.txt @ONLY)
tvx_windows_text(${tvx_text}/notices.txt ${tvx_text}/THIRD-PARTY-NOTICES.txt)
install(FILES ${tvx_text}/THIRD-PARTY-NOTICES.txt DESTINATION .)
set(tvx_notices
  Qt.copyright.txt=/usr/share/doc/libqt6core6/copyright
  QtMultimedia.copyright.txt=/usr/share/doc/libqt6multimedia6/copyright
  TagLib.copyright.txt=/usr/share/doc/libtag1v5/copyright
  GCC-runtime.copyright.txt=/usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright
  mingw-w64.copyright.txt=/usr/share/doc/mingw-w64-x86-64-dev/copyright
  LGPL-3.0.txt=/usr/share/common-licenses/LGPL-3
  LGPL-2.1.txt=/usr/share/common-licenses/LGPL-2.1
  MPL-1.1.txt=/usr/share/common-licenses/MPL-1.1)
foreach(notice IN LISTS tvx_notices)
  string(REGEX MATCH "^([^=]*)=(.*)$" _ "${notice}")
  if(NOT EXISTS "${CMAKE_MATCH_2}")
    # Only a Debian host has them; elsewhere the packager adds them.
    message(WARNING "${CMAKE_MATCH_2} is not there: the release lacks licenses/${CMAKE_MATCH_1}")
    continue()
  endif()
  tvx_windows_text("${CMAKE_MATCH_2}" "${tvx_text}/licenses/${CMAKE_MATCH_1}")
  install(FILES "${tvx_text}/licenses/${CMAKE_MATCH_1}" DESTINATION licenses)
endforeach()

# The README as a text to read in Notepad: without the screenshots (not shipped)
# and with CR LF.
file(READ ${PROJECT_SOURCE_DIR}/README.md tvx_readme)
string(REGEX REPLACE "\n!\\[[^\n]*\n" "\n" tvx_readme "${tvx_readme}")
string(REGEX REPLACE "\n[^\n]*\\]\\(docs/[^\n]*\.png\\)[^\n]*\n" "\n" tvx_readme "${tvx_readme}")
string(REGEX REPLACE "\n\n\n+" "\n\n" tvx_readme "${tvx_readme}")
file(WRITE ${tvx_text}/readme.md "${tvx_readme}")
tvx_windows_text(${tvx_text}/readme.md ${tvx_text}/README.txt)
install(FILES ${tvx_text}/README.txt DESTINATION .)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/README.md
             ${PROJECT_SOURCE_DIR}/LICENSE ${CMAKE_CURRENT_LIST_DIR}/THIRD-PARTY-NOTICES.txt.in)

# Every file of the release gets the same time, the last commit's (or
# SOURCE_DATE_EPOCH's): the zip and the installer store the files' times, and
# two builds of one commit give the same bytes.
install(CODE "
  set(epoch \"\$ENV{SOURCE_DATE_EPOCH}\")
  if(epoch STREQUAL \"\")
    execute_process(COMMAND git -C \"${PROJECT_SOURCE_DIR}\" log -1 --format=%ct
                    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  if(epoch STREQUAL \"\")
    file(TIMESTAMP \"${PROJECT_SOURCE_DIR}/CMakeLists.txt\" epoch %s UTC)
  endif()
  execute_process(COMMAND find \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\" -exec touch -h -d @\${epoch} {} +
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR \"cannot set the times of the release's files\")
  endif()")

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME TvxPlayListEditor)
set(CPACK_PACKAGE_VENDOR "TvxPlayListEditor")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Playlist editor for the MP3 player scripts of Tribes 2")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME tvx-playlist-editor-${PROJECT_VERSION}-windows-x64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY TvxPlayListEditor)
set(CPACK_RESOURCE_FILE_LICENSE ${tvx_text}/LICENSE.txt)
# The programs are at the top of the installed folder, not in bin\.
set(CPACK_PACKAGE_EXECUTABLES tvx-playlist-editor TvxPlayListEditor)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_MUI_FINISHPAGE_RUN tvx-playlist-editor.exe)
# The zip unpacks into a folder of its own.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_NSIS_PACKAGE_NAME TvxPlayListEditor)
set(CPACK_NSIS_DISPLAY_NAME "TvxPlayListEditor ${PROJECT_VERSION}")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# A 64-bit installer for the 64-bit programs (and one that a 64-bit-only Wine
# runs); it refuses a Windows older than 10, which Qt 6 does not run on. The GPL
# asks for no agreement to use the program: its page only shows it.
file(TO_CMAKE_PATH "${CMAKE_CURRENT_LIST_DIR}/installer.nsh" tvx_installer_nsh)
set(CPACK_NSIS_DEFINES "Target amd64-unicode\n!include '${tvx_installer_nsh}'")
set(CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS "Call TvxRequireWindows10")
set(CPACK_NSIS_MUI_ICON ${CMAKE_CURRENT_LIST_DIR}/tvx-playlist-editor.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_CURRENT_LIST_DIR}/tvx-playlist-editor.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME tvx-playlist-editor.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "!include '${CMAKE_CURRENT_LIST_DIR}/associate.nsh'")
# The installer keeps its folder under Software\TvxPlayListEditor\TvxPlayListEditor
# (vendor, then this key), which unassociate.nsh takes away with the vendor's.
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY TvxPlayListEditor)
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "!include '${CMAKE_CURRENT_LIST_DIR}/unassociate.nsh'")
include(CPack)
