# Helpers that keep every folder's CMakeLists.txt to a few lines.

function(hs_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  if(HS_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Test code is compiled without optimisation: it only calls the libraries,
# which keep -O2, and its long test bodies cost most of the optimiser's time.
function(hs_test_code_flags target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-O0>)
endfunction()

# The .cpp files of the calling folder; with RECURSE also those of its
# sub-folders, for a library or suite split by subject into sub-folders. A
# sub-folder with a CMakeLists.txt of its own builds a target of its own
# (platform/win/testing, serial/ui, app/main) and is left out.
function(hs_sources out recurse)
  if(recurse)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
    set(own_targets)
    foreach(list_file IN LISTS lists)
      get_filename_component(folder ${list_file} DIRECTORY)
      list(APPEND own_targets "${folder}/")
    endforeach()
    set(sources)
    foreach(source IN LISTS found)
      set(keep TRUE)
      foreach(folder IN LISTS own_targets)
        string(FIND "${source}" "${folder}" at)
        if(at EQUAL 0)
          set(keep FALSE)
          break()
        endif()
      endforeach()
      if(keep)
        list(APPEND sources ${source})
      endif()
    endforeach()
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# hs_library(<name> [DEPS <targets...>] [QT] [RECURSE])
# Builds every .cpp of the calling folder (RECURSE: and of its sub-folders)
# into a static library whose headers are reached from the source root
# ("data/image/RadioDataImage.h").
function(hs_library name)
  cmake_parse_arguments(ARG "QT;RECURSE" "" "DEPS" ${ARGN})
  hs_sources(sources ${ARG_RECURSE})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
  hs_warnings(${name})
endfunction()

# hs_test(<folder> DEPS <targets...> [QT] [RECURSE] [EACH_CASE] [LOCK <name>])
# One GoogleTest program per tests/<folder>, every .cpp in it (RECURSE: and
# in its sub-folders, whose tests reach the folder's own fixtures by name).
# CTest runs the program once with all its tests: starting a Qt program costs
# more than most of its tests, so a process a test made the suite five times
# slower. EACH_CASE (or HS_TEST_EACH_CASE=ON for every suite) registers each
# test of the program with CTest instead, run in a process of its own.
# LOCK keeps the program from running beside others that take the same lock
# (tests that look at the machine's processes, for one); SERIAL runs it with
# nothing else beside it; LABEL names its group for ctest -L.
function(hs_test name)
  cmake_parse_arguments(ARG "QT;RECURSE;SERIAL;EACH_CASE" "LOCK;LABEL" "DEPS" ${ARGN})
  hs_sources(sources ${ARG_RECURSE})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  if(ARG_RECURSE)
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
  hs_test_code_flags(${name})
  hs_warnings(${name})
  set(properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(ARG_LOCK)
    list(APPEND properties RESOURCE_LOCK ${ARG_LOCK})
  endif()
  if(ARG_SERIAL)
    list(APPEND properties RUN_SERIAL TRUE)
  endif()
  if(ARG_LABEL)
    list(APPEND properties LABELS ${ARG_LABEL})
  endif()
  if(ARG_EACH_CASE OR HS_TEST_EACH_CASE)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
  else()
    # Brief output: a failing program shows its failures, not every pass.
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES ${properties})
  endif()
endfunction()

# hs_bench(<name> DEPS <targets...>): one Google Benchmark program from the
# .cpp files of the calling bench folder.
function(hs_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  hs_warnings(${name})
endfunction()
