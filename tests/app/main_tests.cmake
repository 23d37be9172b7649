# appmain_tests: the tests of app/main (application object, models, Controller, start-up).
file(GLOB main_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/main_*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/main_*.h)
tolvane_test(appmain_tests QT TIMEOUT 600
  SOURCES ${main_test_sources}
  LIBS appmain controller_sim tolvane_resources tolvane_testsupport_qt Qt5::Test)
# The start-up tests run the real program in folders of their own; the screenshot lands in the
# build folder, in both languages, for a person to look at.
add_dependencies(appmain_tests Tolvane tolvane_translations)
target_compile_definitions(appmain_tests PRIVATE
  TOLVANE_EXE="$<TARGET_FILE:Tolvane>"
  TOLVANE_PROGRAM_DIR="${CMAKE_BINARY_DIR}/bin"
  TOLVANE_SCREENSHOT="${CMAKE_BINARY_DIR}/pendant-startup.png"
  TOLVANE_SCREENSHOT_EN="${CMAKE_BINARY_DIR}/pendant-startup-en.png")

# The script that makes README's pictures, run from this build into the gallery: it keeps working
# as the program's options change.
add_test(NAME grab_pictures
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/grab-pictures.sh ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/gallery/readme)
set_tests_properties(grab_pictures PROPERTIES TIMEOUT 300)
