# SPDX-License-Identifier: MIT
# find_package(ArithmeumConsole): the imported target Arithmeum::console.
include(${CMAKE_CURRENT_LIST_DIR}/ArithmeumConsoleTargets.cmake)
