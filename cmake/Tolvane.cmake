# Helpers shared by every folder of the tree.

# Each target's sources compile in batches of eight, as one unit a batch: the Qt and library
# headers are read and their templates made once a batch instead of once a source, which takes
# the build to about a third of its time. -DTOLVANE_UNITY=OFF compiles every source on its own,
# quicker for a change to one file.
option(TOLVANE_UNITY "Compile the sources of each target in batches" ON)
set(CMAKE_UNITY_BUILD ${TOLVANE_UNITY})
set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)
if(TOLVANE_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # In a batch each source is an included file, and GCC then warns of a class of the source with a
  # member of a type from the source's anonymous namespace as it would for a header's.
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-subobject-linkage>)
endif()

# Adds a source folder once it has its own CMakeLists.txt.
function(tolvane_add_dir dir)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${dir})
  endif()
endfunction()

# The source folders whose texts go through translation, relative to the project root: every top
# folder but the tests, benchmarks, resources and build helpers, and the libraries that never link
# Qt. lupdate reads these for the translation files and for the check that none is left behind.
function(tolvane_translated_dirs out)
  file(GLOB tops LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/*)
  set(not_translated BaseLib sdk sim tests bench resources cmake scripts)
  set(dirs "")
  foreach(top IN LISTS tops)
    if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${top} AND NOT top IN_LIST not_translated
       AND NOT top MATCHES "^(build|\\.)")
      list(APPEND dirs ${top})
    endif()
  endforeach()
  set(${out} ${dirs} PARENT_SCOPE)
endfunction()

# tolvane_test(<name> SOURCES ... [LIBS ...] [TIMEOUT s] [QT])
# One GoogleTest executable per module, registered with ctest under <name>.
# QT runs it headless on the offscreen platform.
function(tolvane_test name)
  cmake_parse_arguments(T "QT" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads)
  add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set(env "")
  if(T_QT)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  endif()
  if(TOLVANE_SANITIZE)
    list(APPEND env "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0" "UBSAN_OPTIONS=print_stacktrace=1")
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT} ENVIRONMENT "${env}")
endfunction()

# tolvane_bench(<name> SOURCES ... [LIBS ...] [QT])
# A Google Benchmark executable. ctest runs it once, briefly, under the label "bench" so it
# keeps building and running; its numbers are read by people, never asserted. A benchmark that
# cannot do its work (SkipWithError) fails the run: a source with its own main runs the
# benchmarks through benchrun::runBenchmarks (bench/benchrun.h); the others get a main that does.
function(tolvane_bench name)
  cmake_parse_arguments(B "QT" "" "SOURCES;LIBS" ${ARGN})
  if(B_QT)
    # Widget benchmarks share one main that makes the QApplication.
    list(APPEND B_SOURCES ${PROJECT_SOURCE_DIR}/bench/qtbenchmain.cpp)
    list(APPEND B_LIBS Qt5::Widgets)
  else()
    set(own_main FALSE)
    foreach(source IN LISTS B_SOURCES)
      get_filename_component(path ${source} ABSOLUTE)
      file(STRINGS ${path} mains REGEX "^(int main\\(|BENCHMARK_MAIN\\()")
      if(mains)
        set(own_main TRUE)
      endif()
    endforeach()
    if(NOT own_main)
      list(APPEND B_SOURCES ${PROJECT_SOURCE_DIR}/bench/benchmain.cpp)
    endif()
  endif()
  add_executable(${name} ${B_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/bench)
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark Threads::Threads)
  add_test(NAME ${name} COMMAND ${name} --benchmark_min_time=0.01)
  set_tests_properties(${name} PROPERTIES LABELS bench TIMEOUT 300 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
