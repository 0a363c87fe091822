# Tests, and the libraries they share, may include anything by its path from the
# repository's root.
add_library(dorq_test_includes INTERFACE)
target_include_directories(dorq_test_includes INTERFACE ${CMAKE_SOURCE_DIR})

# The interpreter of the tests' Python scripts: the system's own, for which the
# Debian packages python3-ezdxf and python3-matplotlib install.
find_program(DORQ_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT DORQ_SYSTEM_PYTHON)
  find_program(DORQ_SYSTEM_PYTHON python3)
endif()

# dorq_own_wine(VAR NAME): in VAR, the start of a test command that runs the rest
# in a Wine prefix of the test's own, build/bin/tests/NAME.wineprefix, on a hidden
# X server of its own (scripts/own-wine.sh), so that no two tests running at once
# share a prefix or a display. Every test that starts a Windows program uses it.
function(dorq_own_wine var name)
  set(${var} ${CMAKE_SOURCE_DIR}/scripts/own-wine.sh ${DORQ_BIN}/tests/${name}.wineprefix
      ${CMAKE_CROSSCOMPILING_EMULATOR} PARENT_SCOPE)
endfunction()

# dorq_add_test(NAME SOURCES ... [LIBS ...] [TIMEOUT s] [LABELS ...] [NO_GTEST_MAIN]
#               [LAUNCHER cmd ...])
# The label "proof" marks the long runs (soaks, load cycles, randomized sessions):
# `ctest -LE proof` leaves them out, `ctest -L proof` runs only them.
# Each test program gets a folder of its own with the host runtime (with the host's
# linetype file), the framework DLL and the module, as hard links to the build's
# files (scripts/place-files.sh), so that a preset file beside one program never
# meets another test, and programs run in parallel, each in its own Wine prefix on
# its own display (dorq_own_wine). A LAUNCHER command runs the program itself: it
# gets the Wine wrapper and the program as its last arguments.
function(dorq_add_test name)
  cmake_parse_arguments(T "NO_GTEST_MAIN" "TIMEOUT" "SOURCES;LIBS;DEFINES;LABELS;LAUNCHER" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  add_executable(${name} ${T_SOURCES})
  set(main gtest_main)
  if(T_NO_GTEST_MAIN)
    set(main "")
  endif()
  target_link_libraries(${name} PRIVATE gtest ${main} dorq_test_support dorq_test_includes
                        host_inspection mfclayer ${T_LIBS})
  target_compile_definitions(${name} PRIVATE ${T_DEFINES})
  set(dir ${DORQ_BIN}/tests/${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${dir})
  # Placed at every build, not only when the test program links: a change to the
  # module alone must reach the test's folder too.
  add_custom_target(${name}_runtime ALL
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/place-files.sh ${dir} $<TARGET_FILE:hostcore>
            $<TARGET_FILE:mfclayer> $<TARGET_FILE:Dorqmorvane> ${DORQ_LINETYPE_FILE}
    VERBATIM)
  add_dependencies(${name}_runtime Dorqmorvane hostcore mfclayer)
  add_dependencies(${name} ${name}_runtime hostshell dorq_help)
  dorq_own_wine(own_wine ${name})
  add_test(NAME ${name} COMMAND ${own_wine} ${T_LAUNCHER} ${CMAKE_CROSSCOMPILING_EMULATOR}
           $<TARGET_FILE:${name}> WORKING_DIRECTORY ${dir})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "DORQ_BIN=${DORQ_BIN};DORQ_SOURCE=${CMAKE_SOURCE_DIR}")
  if(T_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()
