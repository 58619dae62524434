# GoogleTest from Debian's source package, built with the MinGW compiler;
# every test program runs under wine64 through the emulator wrapper.
set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
target_compile_options(gtest PRIVATE -w)
target_compile_options(gtest_main PRIVATE -w)

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/scripts/wine-run)
include(GoogleTest)

# vdk_add_test(name SOURCES ... [LIBS ...] [DLL_OVERRIDES "d3d8=n,b"] [LOCALE ja_JP.UTF-8]):
# one GoogleTest program, its cases registered with CTest. DLL_OVERRIDES replaces Wine's DLL
# overrides for the cases (CTest cannot carry a semicolon inside an environment value, so
# one entry); LOCALE is the locale Wine gives the programs (and so their ANSI code page).
function(vdk_add_test name)
  cmake_parse_arguments(T "" "DLL_OVERRIDES;LOCALE" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE gtest gtest_main ${T_LIBS})
  set(environment "")
  if(T_DLL_OVERRIDES)
    list(APPEND environment "WINEDLLOVERRIDES=${T_DLL_OVERRIDES}")
  endif()
  if(T_LOCALE)
    list(APPEND environment "LC_ALL=${T_LOCALE}")
  endif()
  set(properties TIMEOUT 120)
  if(environment)
    list(APPEND properties ENVIRONMENT "${environment}")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ${properties})
endfunction()
