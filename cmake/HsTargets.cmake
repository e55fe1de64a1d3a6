# Helpers that keep every folder's CMakeLists.txt to a few lines.

# A result marked [[nodiscard]] (what a read of the radio came to) that a
# call drops is an error in every build, not only in the warning-free one.
function(hs_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter -Werror=unused-result)
  if(HS_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Test code is compiled without optimisation: it only calls the libraries,
# which keep -O2, and its long test bodies cost most of the optimiser's time.
function(hs_test_code_flags target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-O0>)
endfunction()

# hs_walk_sources(<files...>): the exception, the walks over every window of
# the program, which read every control and cell after each of thousands of
# steps and so do much of their tests' work themselves: they keep -O2 (a
# walk then takes a fifth to a quarter less time) and are compiled each on
# its own. Called in the folder of the target, before the target is made.
function(hs_walk_sources)
  set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS $<$<CONFIG:Release>:-O2>
                                                 SKIP_UNITY_BUILD_INCLUSION ON)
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
  hs_unity_batches(${name})
endfunction()

# Every test has a time limit, so a wait that never ends fails its test
# instead of hanging the suite. The limits stand well above the slowest
# passing runs, which a loaded two-core machine makes several times longer:
# on eight cores every test program but two ends within 30 s and every
# display walk within 25 s, test_app takes 90 s and test_program_screens,
# which opens every screen of the program, 220 s.
set(HS_TEST_TIME_LIMIT 600)
# Programs that need longer, by name.
set(HS_TEST_TIME_LIMIT_test_program_screens 1800)
# CTest starts the tests of the highest cost first. The longest program
# starts at once, so that the short ones fill the other cores beside it
# instead of one core running it alone at the end.
set(HS_TEST_COST_test_program_screens 1000)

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
  hs_unity_batches(${name})
  set(limit ${HS_TEST_TIME_LIMIT})
  if(DEFINED HS_TEST_TIME_LIMIT_${name})
    set(limit ${HS_TEST_TIME_LIMIT_${name}})
  endif()
  set(properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${limit})
  if(DEFINED HS_TEST_COST_${name})
    list(APPEND properties COST ${HS_TEST_COST_${name}})
  endif()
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
  hs_unity_batches(${name})
endfunction()

# hs_unity_batches(<target>): with HS_UNITY, compiles the target's .cpp files
# in batches of up to HS_UNITY_BATCH files. Two files that define the same
# name at file scope (an anonymous-namespace helper, the kBindings table each
# dialog has) never share a batch, so neither a redefinition nor another
# file's overload can change what a call means; nor do files whose `using
# namespace` lines differ, so no such line reaches a file written without it.
# Not seen here: a file-local function named like a free function of a header
# that another file of the batch calls would take those calls; such a helper
# needs a name of its own. A file marked SKIP_UNITY_BUILD_INCLUSION (set
# before the target is made) is compiled on its own.
function(hs_unity_batches target)
  if(NOT HS_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  set(count 0)
  foreach(source IN LISTS sources)
    get_source_file_property(skip ${source} SKIP_UNITY_BUILD_INCLUSION)
    if(NOT source MATCHES "\\.cpp$" OR skip)
      continue()
    endif()
    hs_file_scope_names(${source} names usings)
    set(chosen "")
    foreach(batch RANGE ${count})
      if(batch EQUAL count OR NOT "${usings}" STREQUAL "${usings_${batch}}"
         OR size_${batch} GREATER_EQUAL HS_UNITY_BATCH)
        continue()
      endif()
      set(clash FALSE)
      foreach(name IN LISTS names)
        if(DEFINED name_${batch}_${name})
          set(clash TRUE)
          break()
        endif()
      endforeach()
      if(NOT clash)
        set(chosen ${batch})
        break()
      endif()
    endforeach()
    if(chosen STREQUAL "")
      set(chosen ${count})
      math(EXPR count "${count} + 1")
      set(usings_${chosen} "${usings}")
      set(size_${chosen} 0)
    endif()
    math(EXPR size_${chosen} "${size_${chosen}} + 1")
    foreach(name IN LISTS names)
      set(name_${chosen}_${name} TRUE)
    endforeach()
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP "batch_${chosen}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # In a batch every file is an included one, and GCC's warning about a type
  # that derives from a file-local one (a TEST_F after the anonymous
  # namespace of its fixture) is meant for headers.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

# The names a .cpp file defines at file scope (in column 0: functions,
# constants, types, aliases; not members, tests or macro calls) and its
# `using namespace` lines.
function(hs_file_scope_names source names_out usings_out)
  # Column-0 lines, and the continuation lines of a constant list
  # ("constexpr int kA = 1,\n    kB = 2;").
  file(STRINGS ${source} lines REGEX "^([A-Za-z_]| +k[A-Z][A-Za-z0-9_]* = )")
  set(names)
  set(usings)
  foreach(line IN LISTS lines)
    if(line MATCHES "^ " OR line MATCHES "^(static |inline )*(constexpr|const) ")
      string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]* = " declared "${line}")
      string(REPLACE " = " "" declared "${declared}")
      list(APPEND names ${declared})
      if(line MATCHES "^ ")
        continue()
      endif()
    endif()
    if(line MATCHES "^template *<[^>]*> *(.+)$")
      set(line "${CMAKE_MATCH_1}")
    endif()
    if(line MATCHES "^using namespace ([A-Za-z0-9_:]+)")
      list(APPEND usings ${CMAKE_MATCH_1})
    elseif(line MATCHES "^using ([A-Za-z_][A-Za-z0-9_]*) *=")
      list(APPEND names ${CMAKE_MATCH_1})
    elseif(line MATCHES "^enum +([A-Za-z_][A-Za-z0-9_]*)[^{]*{([^};]*)")
      # A plain enum on one line: its enumerators are file-scope names too.
      list(APPEND names ${CMAKE_MATCH_1})
      string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*" enumerators "${CMAKE_MATCH_2}")
      list(APPEND names ${enumerators})
    elseif(line MATCHES "^(struct|class|union|enum|enum class|enum struct) +([A-Za-z_][A-Za-z0-9_]*)[^;]*$")
      list(APPEND names ${CMAKE_MATCH_2})
    elseif(line MATCHES "^(namespace|template|static_assert|extern|TEST|TYPED_TEST|INSTANTIATE|MATCHER|ACTION)")
      continue()
    elseif(line MATCHES "^[^=(\\[{;]*[^A-Za-z0-9_:]([A-Za-z_][A-Za-z0-9_]*) *[=(\\[{;]")
      # Skip macro calls: upper-case names of two or more characters.
      set(name ${CMAKE_MATCH_1})
      if(NOT name MATCHES "^[A-Z][A-Z0-9_]+$")
        list(APPEND names ${name})
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES names)
  # Types caught as names, as in "std::array<int (*)(int), 2> kTable = ...".
  list(REMOVE_ITEM names auto bool char double float int long short signed unsigned void decltype operator)
  list(SORT usings)
  set(${names_out} ${names} PARENT_SCOPE)
  set(${usings_out} "${usings}" PARENT_SCOPE)
endfunction()
