# Native build: the portable code on the headless widget backend, with the
# native test tier.
file(GLOB TOOLKIT_HEADLESS CONFIGURE_DEPENDS toolkit/headless/*.cpp)
add_library(toolkit_headless STATIC ${TOOLKIT_HEADLESS})
target_link_libraries(toolkit_headless PUBLIC morvane_core)

find_package(GTest REQUIRED)
file(GLOB NATIVE_TESTS CONFIGURE_DEPENDS tests/native/*.cpp tests/portable/*.cpp tests/contract/*.cpp tests/fakes/*.cpp tests/driver/*.cpp)
add_executable(morvane_tests ${NATIVE_TESTS})
target_include_directories(morvane_tests PRIVATE tests)
target_compile_definitions(morvane_tests PRIVATE MORVANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
# Whole archives: the headless backend defines what the core declares.
target_link_libraries(morvane_tests PRIVATE
  -Wl,--whole-archive toolkit_headless morvane_core -Wl,--no-whole-archive
  JPEG::JPEG GTest::gtest GTest::gtest_main)
include(GoogleTest)
add_test(NAME native COMMAND morvane_tests --gtest_brief=0)

file(GLOB BENCH_NATIVE CONFIGURE_DEPENDS bench/native/*.cpp)
if(BENCH_NATIVE)
  add_executable(morvane_bench_native ${BENCH_NATIVE})
  target_link_libraries(morvane_bench_native PRIVATE
    -Wl,--whole-archive toolkit_headless morvane_core -Wl,--no-whole-archive JPEG::JPEG)
  target_compile_definitions(morvane_bench_native PRIVATE MORVANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
