# The include rules on small trees: what each folder may see, the no-screen list (a listed
# folder that is missing is no breach), the no-host list, a folder without a rule, and a
# build tree passed over.
# Run as cmake -DSOURCE_DIR=... -DWORK_DIR=... -P IncludeRulesTest.cmake.
cmake_minimum_required(VERSION 3.20)

set(rules "set(VELLUMCRAFT_SEES_main.cpp low screen high)
set(VELLUMCRAFT_SEES_low low)
set(VELLUMCRAFT_SEES_screen screen)
set(VELLUMCRAFT_SEES_high low screen high)
set(VELLUMCRAFT_SEES_tests/support low screen high tests/support)
set(VELLUMCRAFT_SEES_tests/low low tests/support)
set(VELLUMCRAFT_NO_SCREEN high absent)
set(VELLUMCRAFT_NO_HOST high main.cpp)
")

set(failures 0)

# One case: the files of the tree (name, then its text, in turn) and the error expected, or
# "" for a tree that passes.
function(check_case what expected)
  set(root ${WORK_DIR}/${what})
  file(REMOVE_RECURSE ${root})
  file(WRITE ${root}/rules.cmake "${rules}")
  file(WRITE ${root}/main.cpp "#include \"high/H.h\"\n")
  file(WRITE ${root}/low/L.h "#include <vector>\n#include <unistd.h>\n#include <ncursesw/curses.h>\n")
  file(WRITE ${root}/screen/S.h "#include \"screen/T.h\"\n")
  file(WRITE ${root}/high/H.cpp "#include \"low/L.h\"\n#include \"high/H.h\"\n")
  file(WRITE ${root}/tests/support/Rig.h "#include \"high/H.h\"\n")
  file(WRITE ${root}/tests/low/LTest.cpp "#include \"low/L.h\"\n#include \"tests/support/Rig.h\"\n")
  set(files ${ARGN})
  while(files)
    list(POP_FRONT files name text)
    file(WRITE ${root}/${name} "${text}\n")
  endwhile()
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DRULES_MODULE=${SOURCE_DIR}/cmake/IncludeRules.cmake
                          -P ${SOURCE_DIR}/tests/includes/CheckTree.cmake
                  RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
  string(REGEX REPLACE "[ \n]+" " " errors "${errors}")
  if(expected STREQUAL "")
    if(NOT result EQUAL 0)
      message(SEND_ERROR "${what}: refused a tree that keeps the rules: ${errors}")
    endif()
  elseif(result EQUAL 0)
    message(SEND_ERROR "${what}: passed a tree that breaks the rules")
  elseif(NOT errors MATCHES "${expected}")
    message(SEND_ERROR "${what}: said \"${errors}\", not \"${expected}\"")
  endif()
endfunction()

check_case(clean "")
check_case(upward "low/L.h includes high/, which low may not see"
           low/L.h "#include \"high/H.h\"")
check_case(screen_in_a_drawless_folder "high/H.cpp includes #include \"screen/S.h\": high draws nothing"
           high/H.cpp "#include \"screen/S.h\"")
check_case(posix_above_the_platform "high/H.cpp includes #include <sys/stat.h>: only the platform layer"
           high/H.cpp "#include <vector>\n#include <sys/stat.h>")
check_case(curses_in_main "main.cpp includes #include <curses.h>: only the platform layer"
           main.cpp "#include <curses.h>")
check_case(standard_headers_anywhere ""
           high/H.cpp "#include <csignal>\n#include <clocale>\n#include <system_error>\n#include <filesystem>")
check_case(product_code_on_a_test_rig "main.cpp includes tests/support/, which main.cpp may not see"
           main.cpp "#include \"tests/support/Rig.h\"")
check_case(test_above_its_layer "tests/low/LTest.cpp includes high/, which tests/low may not see"
           tests/low/LTest.cpp "#include \"high/H.h\"")
check_case(folder_without_a_rule "tools/ holds sources but no include rule"
           tools/make.cpp "#include \"low/L.h\"")
check_case(nested_folder_without_a_rule "tests/low/shim/ holds sources but no include rule"
           tests/low/shim/Shim.c "#include <stdio.h>")
check_case(build_tree_passed_over ""
           out/CMakeCache.txt "# cache" out/CMakeFiles/Id.cpp "#include \"nowhere/X.h\""
           build2/CMakeCache.txt "# cache" build2/gen/Gen.cpp "#include \"nowhere/X.h\"")
