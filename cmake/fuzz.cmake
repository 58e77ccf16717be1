# Fuzz build (clang): one libFuzzer program per parser of outside text, each
# tests/fuzz/NAME.cpp built as NAME, on the program's portable code and the
# headless backend under AddressSanitizer and UndefinedBehaviorSanitizer.
# scripts/fuzz runs them on their seed corpora (tests/fuzz/corpus/NAME/).
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "the fuzz targets need clang (libFuzzer): configure with the fuzz preset")
endif()

include(cmake/headless.cmake)
morvane_layer(fuzz_targets FOLDERS USES program)

# The fake platform gives the settings file an in-memory profile.
add_library(morvane_fuzz_fake STATIC tests/fakes/fake_platform.cpp)
morvane_layer_view(morvane_fuzz_fake platform)
target_include_directories(morvane_fuzz_fake PUBLIC tests)

file(GLOB FUZZ_TARGETS CONFIGURE_DEPENDS tests/fuzz/*.cpp)
foreach(source ${FUZZ_TARGETS})
  get_filename_component(name ${source} NAME_WE)
  add_executable(${name} ${source})
  morvane_layer_view(${name} fuzz_targets)
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE morvane_fuzz_fake ${MORVANE_HEADLESS})
endforeach()
