# The one way a test is registered: tarnwick_test(), used by tests/ and packaging/.
#
# Every test carries exactly one label, its tier:
#   quick    headless unit and integration tests, a few seconds each at most
#   slow     long headless runs: the soak, the planner against its reference, the golden record
#   e2e      the real program in a virtual X server
#   install  the installed tree (packaging/)
# `ctest -L quick` is the quick verdict after a change; the test command runs every tier.
#
#   tarnwick_test(NAME LABEL tier MAIN core|gui|widgets [SOURCES more...] [LIBS lib...] [NO_PCH]
#                 [ALSO_SANITIZED])
#     A GoogleTest program NAME built from NAME.cpp (and the sources given, such as a fixture from
#     support/), on the test environment's own main (tests/support/): `core` for what needs no GUI,
#     `gui` for fonts, pictures and timers, `widgets` for the game's own application object. Every
#     test in it is listed when ctest runs and carries the tier. NO_PCH: a program whose flags cannot
#     take the precompiled headers. ALSO_SANITIZED: the same program once more as NAME_asan, built
#     with AddressSanitizer and UndefinedBehaviorSanitizer in every build, its tests named NAME.asan.
#   tarnwick_test(NAME LABEL tier COMMAND command... [WORKING_DIRECTORY dir])
#     A test that is a command.
#
# Anything else (no tier, a tier not in the list, a program with no main of ours) stops the
# configure step.
set(TARNWICK_TEST_TIERS quick slow e2e install)
function(tarnwick_test name)
  # PARSE_ARGV keeps an argument that holds a list (-DFOLDERS=a;b) one argument.
  cmake_parse_arguments(PARSE_ARGV 1 T "NO_PCH;ALSO_SANITIZED" "LABEL;MAIN;WORKING_DIRECTORY" "SOURCES;LIBS;COMMAND")
  if(T_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "tarnwick_test(${name}): unknown arguments ${T_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT T_LABEL IN_LIST TARNWICK_TEST_TIERS)
    message(FATAL_ERROR "tarnwick_test(${name}): LABEL must be one of ${TARNWICK_TEST_TIERS}, not \"${T_LABEL}\"")
  endif()
  if(NOT T_WORKING_DIRECTORY)
    set(T_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  if(T_COMMAND)
    if(T_MAIN OR T_SOURCES OR T_LIBS)
      message(FATAL_ERROR "tarnwick_test(${name}): a COMMAND test builds no program")
    endif()
    set(command)
    foreach(argument IN LISTS T_COMMAND)
      string(REPLACE ";" "\\;" argument "${argument}")
      list(APPEND command "${argument}")
    endforeach()
    add_test(NAME ${name} COMMAND ${command} WORKING_DIRECTORY ${T_WORKING_DIRECTORY})
    set_tests_properties(${name} PROPERTIES LABELS ${T_LABEL})
    return()
  endif()
  set(mains core gui widgets)
  if(NOT T_MAIN IN_LIST mains)
    message(FATAL_ERROR "tarnwick_test(${name}): MAIN must be one of ${mains}, not \"${T_MAIN}\"")
  endif()
  if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp)
    message(FATAL_ERROR "tarnwick_test(${name}): a test program is named after its file, ${name}.cpp")
  endif()
  add_executable(${name} ${name}.cpp ${T_SOURCES})
  target_link_libraries(${name} PRIVATE test_main_${T_MAIN} ${T_LIBS})
  if(T_NO_PCH)
    set_target_properties(${name} PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
  elseif(NOT T_MAIN STREQUAL core)
    target_precompile_headers(${name} REUSE_FROM test_headers_pch)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${T_WORKING_DIRECTORY}
                       PROPERTIES LABELS ${T_LABEL})
  if(T_ALSO_SANITIZED)
    set(sanitizers -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
    add_executable(${name}_asan ${name}.cpp ${T_SOURCES})
    target_link_libraries(${name}_asan PRIVATE test_main_${T_MAIN} ${T_LIBS})
    target_compile_options(${name}_asan PRIVATE ${sanitizers})
    target_link_options(${name}_asan PRIVATE ${sanitizers})
    set_target_properties(${name}_asan PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
    gtest_discover_tests(${name}_asan DISCOVERY_MODE PRE_TEST TEST_SUFFIX .asan
                         WORKING_DIRECTORY ${T_WORKING_DIRECTORY} PROPERTIES LABELS ${T_LABEL})
  endif()
endfunction()
