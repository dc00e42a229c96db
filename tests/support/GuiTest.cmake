# Qt's imported targets belong to the folder that finds them; the support libraries link them.
find_package(Qt6 REQUIRED COMPONENTS Test Widgets Charts)

# zolt_gui_test(<name> <source> TIMEOUT <seconds> [NEEDS <target>...])
#
# One Qt Test program of the desktop application, run on the offscreen platform under a German
# locale, whose decimal comma must change nothing. NEEDS names the built programs and modules
# the test starts or loads; TIMEOUT turns a hang into a failure.
function(zolt_gui_test name source)
  cmake_parse_arguments(GUI_TEST "" "TIMEOUT" "NEEDS" ${ARGN})
  add_executable(${name} ${source})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE zolt_gui_test_support)
  target_compile_definitions(${name} PRIVATE ZOLT_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures")
  if(GUI_TEST_NEEDS)
    add_dependencies(${name} ${GUI_TEST_NEEDS})
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=de_DE.UTF-8"
    TIMEOUT ${GUI_TEST_TIMEOUT})
endfunction()
