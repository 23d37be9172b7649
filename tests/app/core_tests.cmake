# appcore_tests: the tests of app/core.
file(GLOB core_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/core_*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/core_*.h)
list(FILTER core_test_sources EXCLUDE REGEX "core_crasher\\.cpp$")
tolvane_test(appcore_tests QT
  SOURCES ${core_test_sources}
  LIBS appcore tolvane_resources tolvane_testsupport_qt Qt5::Test)

# The program the crash-report tests run (and let die) in a folder of their own.
add_executable(core_crasher ${CMAKE_CURRENT_SOURCE_DIR}/core_crasher.cpp)
target_link_libraries(core_crasher PRIVATE appcore)
add_dependencies(appcore_tests core_crasher)
target_compile_definitions(appcore_tests PRIVATE CORE_CRASHER_PATH="$<TARGET_FILE:core_crasher>")
