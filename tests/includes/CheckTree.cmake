# Runs the build's include rules over the tree ROOT with the rules of ROOT/rules.cmake, as the
# configuration does: a breach ends this script with an error.
cmake_minimum_required(VERSION 3.20)
set(PROJECT_SOURCE_DIR ${ROOT})
set(PROJECT_BINARY_DIR ${ROOT}/out)
include(${RULES_MODULE})
include(${ROOT}/rules.cmake)
vellumcraft_check_every_folder()
