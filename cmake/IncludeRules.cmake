# The include rules of the build: every folder of sources may include headers only from the
# folders its rule names, a folder on the no-screen list includes no screen/ header, and one
# on the no-host list no curses or POSIX header (those are the platform layer's). Any breach,
# and any folder of sources without a rule, stops the configuration.

# A new source makes the build check again; a script (the rules' own test) globs once.
set(VELLUMCRAFT_GLOB_DEPENDS CONFIGURE_DEPENDS)
if(CMAKE_SCRIPT_MODE_FILE)
  set(VELLUMCRAFT_GLOB_DEPENDS "")
endif()

# The sources of a folder, main.cpp standing for the top of the tree.
function(vellumcraft_folder_sources folder out)
  if(folder STREQUAL "main.cpp")
    set(sources ${PROJECT_SOURCE_DIR}/main.cpp)
  else()
    file(GLOB sources ${VELLUMCRAFT_GLOB_DEPENDS} ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.h
         ${PROJECT_SOURCE_DIR}/${folder}/*.c)
  endif()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# The headers of the host: curses, the POSIX system interfaces and the C library's own.
set(VELLUMCRAFT_HOST_HEADER "^#include <(n?curses[a-z]*|term|unistd|fcntl|dirent|termios|poll|pwd|grp|dlfcn|pty|langinfo|spawn|pthread|malloc|sys/[a-z_/]+)\\.h>")

# Checks the sources of folder against the folders it may see (ARGN). An include "a/b/C.h"
# comes from the folder a/b.
function(vellumcraft_check_includes folder)
  vellumcraft_folder_sources(${folder} sources)
  foreach(source ${sources})
    file(STRINGS ${source} includes REGEX "^#include \"[a-z]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^#include \"(.*)/[^/\"]*\".*" "\\1" included "${line}")
      if(NOT included IN_LIST ARGN)
        string(REPLACE ";" " " seen "${ARGN}")
        message(FATAL_ERROR "${source} includes ${included}/, which ${folder} may not see (it sees ${seen})")
      endif()
      if(included STREQUAL "screen" AND folder IN_LIST VELLUMCRAFT_NO_SCREEN)
        message(FATAL_ERROR "${source} includes ${line}: ${folder} draws nothing and includes no screen header")
      endif()
    endforeach()
    if(folder IN_LIST VELLUMCRAFT_NO_HOST)
      file(STRINGS ${source} host REGEX "${VELLUMCRAFT_HOST_HEADER}")
      if(host)
        message(FATAL_ERROR "${source} includes ${host}: only the platform layer includes curses and POSIX headers")
      endif()
    endif()
  endforeach()
endfunction()

# Every folder of the tree that holds sources, but build trees and hidden folders.
function(vellumcraft_source_folders out)
  set(folders "")
  file(GLOB tops LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/*)
  foreach(top ${tops})
    get_filename_component(name ${top} NAME)
    if(NOT IS_DIRECTORY ${top} OR name MATCHES "^\\." OR top STREQUAL PROJECT_BINARY_DIR OR EXISTS ${top}/CMakeCache.txt
       OR EXISTS ${top}/CMakeFiles)
      continue()
    endif()
    file(GLOB_RECURSE sources ${VELLUMCRAFT_GLOB_DEPENDS} ${top}/*.cpp ${top}/*.h ${top}/*.c)
    foreach(source ${sources})
      get_filename_component(directory ${source} DIRECTORY)
      file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${directory})
      list(APPEND folders ${folder})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(${out} ${folders} PARENT_SCOPE)
endfunction()

# Checks every folder that has a rule (VELLUMCRAFT_SEES_<folder>) and stops at one that has none.
function(vellumcraft_check_every_folder)
  vellumcraft_source_folders(folders)
  foreach(folder main.cpp ${folders})
    if(NOT DEFINED VELLUMCRAFT_SEES_${folder})
      message(FATAL_ERROR "${folder}/ holds sources but no include rule: give it VELLUMCRAFT_SEES_${folder} in CMakeLists.txt")
    endif()
    vellumcraft_check_includes(${folder} ${VELLUMCRAFT_SEES_${folder}})
  endforeach()
endfunction()
