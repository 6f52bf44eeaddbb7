# SPDX-License-Identifier: GPL-3.0-or-later
# The programs' own library folder, where the modules they load on demand live
# (the tag reader, the preview's player). Installed by architecture where the
# system names one (packaging/CMakeLists.txt), found from the program's folder.
# The build puts the modules where a program one folder down finds them the
# same way (build/programs, build/tests, build/bench): no other place is
# compiled into the programs, where someone else could put a library.
#   TVX_MODULE_INSTALL_DIR  the folder, below the install prefix
#   TVX_MODULE_DIR          the folder, from the programs' folder
#   TVX_MODULE_BUILD_DIR    the folder in the build
include(GNUInstallDirs)
if(CMAKE_LIBRARY_ARCHITECTURE)
  set(TVX_MODULE_INSTALL_DIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/tvx-playlist-editor)
else()
  set(TVX_MODULE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/tvx-playlist-editor)
endif()
file(RELATIVE_PATH TVX_MODULE_DIR ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${TVX_MODULE_INSTALL_DIR})
get_filename_component(TVX_MODULE_BUILD_DIR ${TVX_MODULE_DIR} ABSOLUTE BASE_DIR ${CMAKE_BINARY_DIR}/programs)

# tvx_module(TARGET LOADER PREFIX): TARGET, a MODULE library, goes to the
# programs' library folder; the source LOADER, which loads it, is compiled with
# PREFIX defined, PREFIX_DIR (the folder, from the programs' folder) and
# PREFIX_FILE (the module's file name).
function(tvx_module target loader prefix)
  # A library that does not name the C library is one Debian's rules take for
  # broken, and the linker drops every library the module's own code does not call.
  target_link_options(${target} PRIVATE LINKER:--no-as-needed)
  set_target_properties(${target} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${TVX_MODULE_BUILD_DIR})
  set_source_files_properties(
    ${loader} PROPERTIES COMPILE_DEFINITIONS
                         "${prefix};${prefix}_DIR=\"${TVX_MODULE_DIR}\";${prefix}_FILE=\"$<TARGET_FILE_NAME:${target}>\""
  )
endfunction()
