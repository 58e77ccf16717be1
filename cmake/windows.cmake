# Windows builds (x86_64 and i686): Morvane.exe on the Win32 widget backend,
# the Windows test tier and the test harness's helper programs.
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
add_link_options(-static -static-libgcc -static-libstdc++)
# Optimized for size: the program's code mostly waits on the user, and -O3
# made it nearly twice as large. These variables are read once the whole tree
# is configured, so they reach the libraries defined before this file too.
# (libjpeg is built for size by scripts/setup.)
set(CMAKE_C_FLAGS_RELEASE "-Os -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-Os -DNDEBUG")
# Only Morvane.exe is optimized at its link (below); the linker would
# otherwise do it for every program whose objects carry intermediate code.
add_link_options(-fno-lto)
# Sections start on page boundaries in the file, so the loader can map the
# image straight from it: Wine copies every section of an image with the
# default 512-byte alignment into private memory (about 1 MB for Morvane.exe).
# Release builds carry no symbols or debugging sections, which would be
# mapped too.
add_link_options(-Wl,--file-alignment=4096 $<$<CONFIG:Release,MinSizeRel>:-s>)
# Reproducible: the same commit builds the same bytes wherever it is built.
# No link time in the PE header, and no source or build path in the code (a
# path would only come in through __FILE__ or debugging sections).
add_link_options(-Wl,--no-insert-timestamp)
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=
                    -ffile-prefix-map=${CMAKE_BINARY_DIR}/=)
enable_language(RC)

# The system libraries of every Windows program of the project. Not uxtheme:
# the program finds the theme functions in the system folder at run time
# (scripts/check-imports fails an import of a library that Windows would look
# for in the program's folder first).
set(MORVANE_SYSTEM_LIBS
  comctl32 gdi32 user32 shell32 advapi32 comdlg32 ws2_32 netapi32 winmm psapi msimg32 ole32)

morvane_layer(base_win32 FOLDERS base/win32 USES base)
morvane_layer(platform_win32 FOLDERS platform/win32 USES base_win32 platform)
morvane_layer(toolkit_win32 FOLDERS toolkit/win32 USES toolkit base_win32 platform resources)
morvane_layer(windows_tests FOLDERS USES program platform_win32 toolkit_win32)

# What the Win32 layers share: text conversion, system error texts, system
# libraries, window classes and windows, resources and SYSTEMTIME.
file(GLOB BASE_WIN32 CONFIGURE_DEPENDS base/win32/*.cpp)
add_library(morvane_base_win32 STATIC ${BASE_WIN32})
morvane_layer_view(morvane_base_win32 base_win32)
target_link_libraries(morvane_base_win32 PUBLIC ${MORVANE_SYSTEM_LIBS})

file(GLOB PLATFORM_WIN32 CONFIGURE_DEPENDS platform/win32/*.cpp)
add_library(morvane_platform_win32 STATIC ${PLATFORM_WIN32})
morvane_layer_view(morvane_platform_win32 platform_win32)
target_link_libraries(morvane_platform_win32 PUBLIC morvane_base_win32 morvane_platform)

file(GLOB TOOLKIT_WIN32 CONFIGURE_DEPENDS toolkit/win32/*.cpp)
add_library(morvane_toolkit_win32 OBJECT ${TOOLKIT_WIN32})
morvane_layer_view(morvane_toolkit_win32 toolkit_win32)
target_link_libraries(morvane_toolkit_win32 PUBLIC morvane_base_win32 morvane_platform)
# The widget layer keeps one source for each kind of control. Compiled apart,
# each object brings its own unwind entries and local copies of string
# helpers into the program (about 4 KB of the i686 file, a 4 KiB page), so
# the Windows builds compile the layer as one unit; the native builds compile
# it file by file, which keeps every file's includes honest.
set_target_properties(morvane_toolkit PROPERTIES UNITY_BUILD ON)

# What a program on the real system links.
set(MORVANE_WIN32 morvane_program morvane_toolkit morvane_toolkit_win32 morvane_platform_win32)

# windres reports no dependencies: the resource script is built again when
# a file it embeds changes.
file(GLOB MORVANE_EMBEDDED CONFIGURE_DEPENDS resources/pictures/* resources/sounds/*)
set_source_files_properties(resources/morvane.rc PROPERTIES OBJECT_DEPENDS
  "${MORVANE_EMBEDDED};${MORVANE_GENERATED}/morvane.manifest;${MORVANE_GENERATED}/version.h")

add_executable(Morvane WIN32 app/main_win32.cpp app/runtime_win32.cpp resources/morvane.rc)
morvane_layer_view(Morvane windows_tests)
target_include_directories(Morvane PRIVATE ${MORVANE_GENERATED})
target_link_libraries(Morvane PRIVATE ${MORVANE_WIN32})
target_link_options(Morvane PRIVATE -municode)
# Link-time optimization of the whole program: templates instantiated once,
# functions no path reaches left out (about 100 KB of the i686 file), and
# with --gc-sections the unused sections of the libraries (4 KB more). The
# program's objects carry the compiler's intermediate code beside their
# machine code (fat objects): Morvane.exe is optimized across them at its
# link, the tests and benchmarks link their machine code as before. In one
# partition: GCC 12 split into several stops with an internal compiler error
# (in binds_to_current_def_p) on the controls' constructors.
#
# The program's code has no run-time type information either: it asks no
# object its type, and the type descriptions of every class with virtual
# functions took about 12 KB of the i686 file. Exceptions keep theirs, which
# the compiler makes wherever one is thrown or caught.
# The program's code runs on its one window thread, so a function's static
# objects need no guard against a second thread that makes them at once
# (about 4 KB of the i686 file).
set(MORVANE_PROGRAM_FLAGS $<$<CONFIG:Release,MinSizeRel>:-flto -ffat-lto-objects> $<$<COMPILE_LANGUAGE:CXX>:-fno-rtti -fno-threadsafe-statics>)
foreach(target morvane_platform morvane_toolkit morvane_core morvane_features morvane_program
               morvane_base_win32 morvane_platform_win32 morvane_toolkit_win32 Morvane)
  target_compile_options(${target} PRIVATE ${MORVANE_PROGRAM_FLAGS})
endforeach()
target_link_options(Morvane PRIVATE $<$<CONFIG:Release,MinSizeRel>:-flto -flto-partition=one -Wl,--gc-sections>)
include(cmake/linker_script.cmake)
# The linker's map beside the program tells what fills it (scripts/size-map).
target_link_options(Morvane PRIVATE -Wl,-T,${MORVANE_LINKER_SCRIPT} -Wl,-Map,${CMAKE_BINARY_DIR}/Morvane.map)
set_target_properties(Morvane PROPERTIES LINK_DEPENDS ${MORVANE_LINKER_SCRIPT})

# The installer package's action at a removal (release/morvane.wxs.in),
# loaded by Windows Installer: exported undecorated, as the package names it
# (the i686 compiler would export _RemoveAutorun@4).
add_library(autorun_actions MODULE release/autorun_actions.cpp)
morvane_layer_view(autorun_actions base_win32)
set_target_properties(autorun_actions PROPERTIES PREFIX "")
target_link_libraries(autorun_actions PRIVATE msi advapi32)
target_link_options(autorun_actions PRIVATE -Wl,--kill-at -Wl,--file-alignment=512)

# A layer includes nothing from a layer above it or beside it.
morvane_layer_probe(base_win32 toolkit/win32/handles.h)
morvane_layer_probe(base_win32 platform/platform.h)
morvane_layer_probe(toolkit_win32 platform/win32/services.h)
morvane_layer_probe(platform_win32 toolkit/application.h)
morvane_layer_probe(program base/win32/text.h)

file(GLOB WIN_TESTS CONFIGURE_DEPENDS tests/win/*.cpp tests/portable/*.cpp tests/contract/*.cpp tests/fakes/*.cpp)
if(WIN_TESTS)
  # GoogleTest from Debian's sources, compiled here without our warnings.
  set(GTEST_SRC /usr/src/googletest/googletest)
  add_library(gtest_win STATIC ${GTEST_SRC}/src/gtest-all.cc)
  target_include_directories(gtest_win SYSTEM PUBLIC ${GTEST_SRC}/include PRIVATE ${GTEST_SRC})
  target_compile_options(gtest_win PRIVATE -w)
  # The win32 threads model has no std::mutex, of which GoogleTest makes one
  # thing: its thread start signal, which comes from this header instead.
  target_compile_options(gtest_win PUBLIC -include ${CMAKE_SOURCE_DIR}/tests/win/gtest_notification.h)
  # With the program's own runtime errors (app/runtime_win32.cpp), which the
  # tests check.
  add_executable(morvane_win_tests ${WIN_TESTS} app/runtime_win32.cpp resources/morvane.rc)
  morvane_layer_view(morvane_win_tests windows_tests)
  target_include_directories(morvane_win_tests PRIVATE tests ${MORVANE_GENERATED})
  target_link_libraries(morvane_win_tests PRIVATE ${MORVANE_WIN32} gtest_win)
  # main() is tests/win/main.cpp; the console subsystem must not ask for wmain.
  target_link_options(morvane_win_tests PRIVATE -mconsole)
  # windows.h and GoogleTest, parsed once instead of in each source: the
  # program's own objects take about 40 % less compiler time. The portable
  # sources get windows.h too; their native build keeps their includes honest.
  target_precompile_headers(morvane_win_tests PRIVATE <windows.h> <gtest/gtest.h>)

  # morvane_windows_test(NAME ARGS...): an entry that runs the test program
  # with ARGS. A test that skips fails its entry: here a test skips only when
  # the condition its entry sets up (a time zone, refused functions, a DPI)
  # is missing, so a skip would hide a broken entry, never a passed test.
  function(morvane_windows_test name)
    add_test(NAME ${name} COMMAND morvane_win_tests ${ARGN})
    set_tests_properties(${name} PROPERTIES FAIL_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
  endfunction()
  # Every test whose condition is not the plain run's runs in its own entry.
  morvane_windows_test(windows --gtest_filter=-*DaylightSaving*:Windows7.*:At144Dpi.*:*LoopbackCounters*:FreshProcess.*)
  # In a zone with daylight saving time, for the alarm's due times.
  morvane_windows_test(windows.daylight-saving --gtest_filter=*DaylightSaving*)
  set_tests_properties(windows.daylight-saving PROPERTIES ENVIRONMENT TZ=Europe/Berlin)
  # Datagrams sent on loopback, counted on its adapter: the sockets (under
  # Wine, the wineserver's) and the adapters (the prefix's services') must be
  # of one network, which a wineserver in a network of its own is not.
  morvane_windows_test(windows.host-network --gtest_filter=*LoopbackCounters*)
  # What a process has loaded before the program first wants a library: in a
  # process that has run nothing else.
  morvane_windows_test(windows.fresh-process --gtest_filter=FreshProcess.*)
  # Without the functions newer than Windows 7, the oldest system claimed,
  # and without the loader's system-folder search flag: what falls back to
  # older calls (the DPI of windows, the clocks, the loading of system
  # libraries) on the fallbacks, which Wine would otherwise never run.
  morvane_windows_test(windows.windows-7 --windows-7
    --gtest_filter=Windows7.*:WidgetContract.*:Win32Toolkit.*:PlatformClock.*)
  # At 144 dpi on those fallbacks, with the DPI from the system's device
  # context: a window's 96-dpi layout times 1.5. --dpi sets the prefix's
  # display scaling for a second process of the program and puts it back
  # afterwards (tests/win/main.cpp); no other entry may start meanwhile.
  morvane_windows_test(windows.windows-7.144-dpi --windows-7 --dpi=144 --gtest_filter=Windows7.*:At144Dpi.*)
  set_tests_properties(windows.windows-7.144-dpi PROPERTIES RUN_SERIAL ON)
endif()

file(GLOB HARNESS_PROGRAMS CONFIGURE_DEPENDS tests/e2e/programs/*.cpp)
foreach(src ${HARNESS_PROGRAMS})
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  morvane_layer_view(${name} base_win32)
  target_link_libraries(${name} PRIVATE ${MORVANE_SYSTEM_LIBS})
endforeach()

file(GLOB BENCH_PROGRAMS CONFIGURE_DEPENDS bench/win32/*.cpp)
foreach(src ${BENCH_PROGRAMS})
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} WIN32 ${src})
  # The floors draw themed buttons with uxtheme imported, as plain programs do.
  target_link_libraries(${name} PRIVATE ${MORVANE_SYSTEM_LIBS} uxtheme)
  # A program's own resources (a manifest) sit beside it as NAME.rc.
  get_filename_component(dir ${src} DIRECTORY)
  if(EXISTS ${dir}/${name}.rc)
    target_sources(${name} PRIVATE ${dir}/${name}.rc)
    target_include_directories(${name} PRIVATE ${MORVANE_GENERATED})
  endif()
endforeach()

# Benchmarks that run the program's own code on the real system.
file(GLOB BENCH_PROGRAM CONFIGURE_DEPENDS bench/program/*.cpp)
foreach(src ${BENCH_PROGRAM})
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  morvane_layer_view(${name} windows_tests)
  target_link_libraries(${name} PRIVATE ${MORVANE_WIN32})
  target_link_options(${name} PRIVATE -municode)
endforeach()
# The soak draws the real pictures.
target_sources(handle_soak PRIVATE resources/morvane.rc)
target_include_directories(handle_soak PRIVATE ${MORVANE_GENERATED})
# The start-up steps are timed in a program made like Morvane.exe: a GUI
# program with its resources and manifest.
target_sources(startup_phases PRIVATE resources/morvane.rc)
target_include_directories(startup_phases PRIVATE ${MORVANE_GENERATED})
set_target_properties(startup_phases PROPERTIES WIN32_EXECUTABLE ON)
