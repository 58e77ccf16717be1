# Windows builds (x86_64 and i686): Morvane.exe on the Win32 widget backend,
# the Windows test tier and the test harness's helper programs.
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
add_link_options(-static -static-libgcc -static-libstdc++)
# Sections start on page boundaries in the file, so the loader can map the
# image straight from it: Wine copies every section of an image with the
# default 512-byte alignment into private memory (about 1 MB for Morvane.exe).
# Release builds carry no symbols or debugging sections, which would be
# mapped too.
add_link_options(-Wl,--file-alignment=4096 $<$<CONFIG:Release,MinSizeRel>:-s>)
enable_language(RC)

file(GLOB BASE_WIN32 CONFIGURE_DEPENDS base/win32/*.cpp)
file(GLOB TOOLKIT_WIN32 CONFIGURE_DEPENDS toolkit/win32/*.cpp)
file(GLOB PLATFORM_WIN32 CONFIGURE_DEPENDS platform/win32/*.cpp)
add_library(morvane_win32 STATIC ${BASE_WIN32} ${TOOLKIT_WIN32} ${PLATFORM_WIN32})
target_link_libraries(morvane_win32 PUBLIC morvane_core
  comctl32 uxtheme gdi32 user32 shell32 advapi32 comdlg32 ws2_32 netapi32 winmm psapi msimg32 ole32)

set(MORVANE_LIBS -Wl,--whole-archive morvane_win32 morvane_core -Wl,--no-whole-archive
  comctl32 uxtheme gdi32 user32 shell32 advapi32 comdlg32 ws2_32 netapi32 winmm psapi msimg32 ole32)

add_executable(Morvane WIN32 app/main_win32.cpp resources/morvane.rc)
target_link_libraries(Morvane PRIVATE ${MORVANE_LIBS})
target_link_options(Morvane PRIVATE -municode)

file(GLOB WIN_TESTS CONFIGURE_DEPENDS tests/win/*.cpp tests/portable/*.cpp tests/contract/*.cpp tests/fakes/*.cpp)
if(WIN_TESTS)
  set(GTEST_SRC /usr/src/googletest/googletest)
  add_library(gtest_win STATIC ${GTEST_SRC}/src/gtest-all.cc ${GTEST_SRC}/src/gtest_main.cc)
  target_include_directories(gtest_win PUBLIC ${GTEST_SRC}/include PRIVATE ${GTEST_SRC})
  add_executable(morvane_win_tests ${WIN_TESTS} resources/morvane.rc)
  target_include_directories(morvane_win_tests PRIVATE tests)
  target_link_libraries(morvane_win_tests PRIVATE ${MORVANE_LIBS} gtest_win)
  # gtest_main provides main(); the console subsystem must not ask for wmain.
  target_link_options(morvane_win_tests PRIVATE -mconsole)
  add_test(NAME windows COMMAND morvane_win_tests)
endif()

file(GLOB HARNESS_PROGRAMS CONFIGURE_DEPENDS tests/e2e/programs/*.cpp)
foreach(src ${HARNESS_PROGRAMS})
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  target_link_libraries(${name} PRIVATE user32 gdi32)
endforeach()

file(GLOB BENCH_PROGRAMS CONFIGURE_DEPENDS bench/win32/*.cpp)
foreach(src ${BENCH_PROGRAMS})
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} WIN32 ${src})
  target_link_libraries(${name} PRIVATE user32 gdi32 psapi)
  # A program's own resources (a manifest) sit beside it as NAME.rc.
  get_filename_component(dir ${src} DIRECTORY)
  if(EXISTS ${dir}/${name}.rc)
    target_sources(${name} PRIVATE ${dir}/${name}.rc)
  endif()
endforeach()

# Benchmarks that run the program's own code on the real system.
file(GLOB BENCH_PROGRAM CONFIGURE_DEPENDS bench/program/*.cpp)
foreach(src ${BENCH_PROGRAM})
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  target_link_libraries(${name} PRIVATE ${MORVANE_LIBS})
  target_link_options(${name} PRIVATE -municode)
endforeach()
