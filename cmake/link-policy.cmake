# SPDX-License-Identifier: MIT
# How a program is linked: static or against the C library, by
# ARITHMEUM_STATIC, as hardening.cmake has made the flags.
# Static (the default): the fastest start-up, nothing to load; position
# independent too when hardened. Dynamic (the Debian package): against the
# C library only, whose security updates then reach the programs; the C++
# runtime the programs use is linked in, unless ARITHMEUM_SHARED_CXX_RUNTIME
# asks for the distribution's shared one. Elsewhere (the web) the
# platform's own linking.
function(arithmeum_link_program target)
  if(ARITHMEUM_STATIC AND ARITHMEUM_HARDENED)
    set_target_properties(${target} PROPERTIES ARITHMEUM_STATIC_PIE ON)
    target_link_options(${target} PRIVATE -static-pie)
  elseif(ARITHMEUM_STATIC)
    target_link_options(${target} PRIVATE -static)
  elseif(CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF" AND NOT ARITHMEUM_SHARED_CXX_RUNTIME)
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
endfunction()
