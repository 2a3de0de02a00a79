# The edit controls and the virtual grid: widgets tested offscreen.
find_package(Qt6 REQUIRED COMPONENTS Test)

add_executable(merovat_tests_controls test_KelEditors.cpp test_KelVirtualGrid.cpp)
target_link_libraries(merovat_tests_controls PRIVATE merovat_controls Qt6::Test GTest::gtest)
gtest_discover_tests(merovat_tests_controls DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
