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
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION . RENAME README.txt)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME TvxPlayListEditor)
set(CPACK_PACKAGE_VENDOR "TvxPlayListEditor")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Playlist editor for the MP3 player scripts of Tribes 2")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME tvx-playlist-editor-${PROJECT_VERSION}-windows-x64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY TvxPlayListEditor)
set(CPACK_PACKAGE_EXECUTABLES tvx-playlist-editor TvxPlayListEditor)
# The zip unpacks into a folder of its own.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_NSIS_PACKAGE_NAME TvxPlayListEditor)
set(CPACK_NSIS_DISPLAY_NAME "TvxPlayListEditor ${PROJECT_VERSION}")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# A 64-bit installer for the 64-bit programs (and one that a 64-bit-only Wine runs).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_MUI_ICON ${CMAKE_CURRENT_LIST_DIR}/tvx-playlist-editor.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_CURRENT_LIST_DIR}/tvx-playlist-editor.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME tvx-playlist-editor.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "!include '${CMAKE_CURRENT_LIST_DIR}/associate.nsh'")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "!include '${CMAKE_CURRENT_LIST_DIR}/unassociate.nsh'")
include(CPack)
