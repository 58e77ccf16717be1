# Native build: the portable code on the headless widget backend, with the
# native test tier, the native benchmarks and the generators of the pictures
# and the sound.
include(cmake/headless.cmake)
# The tests decode bitmap files made as the generators make them.
morvane_layer(native_tests FOLDERS resources/generator USES program toolkit_headless)

find_package(GTest REQUIRED)
# Property tests: Debian's librapidcheck-dev, with its GoogleTest macros.
find_package(rapidcheck REQUIRED)
file(GLOB NATIVE_TESTS CONFIGURE_DEPENDS tests/native/*.cpp tests/portable/*.cpp tests/contract/*.cpp tests/fakes/*.cpp tests/driver/*.cpp)
add_executable(morvane_tests ${NATIVE_TESTS})
morvane_layer_view(morvane_tests native_tests)
target_include_directories(morvane_tests PRIVATE tests)
target_compile_definitions(morvane_tests PRIVATE MORVANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
target_link_libraries(morvane_tests PRIVATE ${MORVANE_HEADLESS} GTest::gtest GTest::gtest_main rapidcheck_gtest)
add_test(NAME native COMMAND morvane_tests --gtest_brief=0)

# A layer includes nothing from a layer above it or beside it.
morvane_layer_probe(platform toolkit/application.h)
morvane_layer_probe(toolkit app/main_window.h)
morvane_layer_probe(toolkit platform/platform.h)
morvane_layer_probe(toolkit toolkit/headless/headless.h)
morvane_layer_probe(toolkit_headless app/main_window.h)
morvane_layer_probe(program toolkit/headless/headless.h)
morvane_layer_probe(core app/main_window.h)
morvane_layer_probe(core alarm/alarm_dialog.h)
morvane_layer_probe(features app/main_window.h)

file(GLOB BENCH_NATIVE CONFIGURE_DEPENDS bench/native/*.cpp)
if(BENCH_NATIVE)
  add_executable(morvane_bench_native ${BENCH_NATIVE})
  morvane_layer_view(morvane_bench_native native_tests)
  target_link_libraries(morvane_bench_native PRIVATE ${MORVANE_HEADLESS})
  target_compile_definitions(morvane_bench_native PRIVATE MORVANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()

# The generators of the committed pictures and sound (scripts/pictures runs
# them).
add_executable(make_pictures resources/generator/make_pictures.cpp)
add_executable(make_skins resources/generator/make_skins.cpp)
target_link_libraries(make_skins PRIVATE JPEG::JPEG)
add_executable(make_sound resources/generator/make_sound.cpp)
