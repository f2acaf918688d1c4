enable_testing()
include(GoogleTest)

add_library(testing INTERFACE)
target_include_directories(testing INTERFACE tests)
target_link_libraries(testing INTERFACE GTest::gmock_main)

add_program(tests FROM tests WITH ${WHOLE_GAME} driver testing)
add_dependencies(tests pantry-bloom playtest)
# The level editor's tests read the level files themselves.
target_compile_definitions(tests PRIVATE SOURCE_FOLDER="${PROJECT_SOURCE_DIR}")

# The engine's tests alone, which are quick to build a second time under the sanitizers.
add_program(engine-tests FROM tests/engine WITH engine testing)
set_target_properties(engine-tests PROPERTIES EXCLUDE_FROM_ALL ON)

set(discovery DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
if(CMAKE_CXX_FLAGS_DEBUG MATCHES "-fsanitize")
    gtest_discover_tests(engine-tests TEST_PREFIX sanitize. ${discovery})
else()
    gtest_discover_tests(tests ${discovery})
    add_test(NAME Campaign.KeysOnly COMMAND playtest campaign)
    add_test(NAME Campaign.EveryShiftOnATablet COMMAND playtest campaign --every-shift --seed 2 --window 1024x768)
endif()
