# appcore_tests: the tests of app/core.
file(GLOB core_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/core_*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/core_*.h)
list(FILTER core_test_sources EXCLUDE REGEX "core_crasher\\.cpp$")
tolvane_test(appcore_tests QT
  SOURCES ${core_test_sources}
  LIBS appcore tolvane_resources Qt5::Test)
