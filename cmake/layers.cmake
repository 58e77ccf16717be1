# Layers of the source tree, each with a header view of its own.
#
# Every include in the project names a header from the top of the tree
# ("toolkit/application.h"). A target does not get the top of the tree as its
# include path: it gets a view, a folder in the build tree holding links to
# the headers of its own layer's folders and of the layers below it. An
# include of a header from a layer above, or from a layer beside it, finds
# nothing and fails to compile.

# morvane_layer(NAME FOLDERS folder... [USES layer...]): a layer made of the
# headers directly in the folders, on top of the layers it uses.
function(morvane_layer name)
  cmake_parse_arguments(L "" "" "FOLDERS;USES" ${ARGN})
  set(folders ${L_FOLDERS})
  foreach(used ${L_USES})
    get_property(below GLOBAL PROPERTY MORVANE_LAYER_${used})
    if(NOT below)
      message(FATAL_ERROR "layer ${name} uses ${used}, which is not defined before it")
    endif()
    list(APPEND folders ${below})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set_property(GLOBAL PROPERTY MORVANE_LAYER_${name} ${folders})

  set(view ${CMAKE_BINARY_DIR}/views/${name})
  file(REMOVE_RECURSE ${view})
  foreach(folder ${folders})
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.h)
    file(MAKE_DIRECTORY ${view}/${folder})
    foreach(header ${headers})
      get_filename_component(file ${header} NAME)
      file(CREATE_LINK ${header} ${view}/${folder}/${file} SYMBOLIC)
    endforeach()
  endforeach()
endfunction()

# morvane_layer_view(TARGET LAYER): TARGET compiles against LAYER's view.
function(morvane_layer_view target layer)
  target_include_directories(${target} PRIVATE ${CMAKE_BINARY_DIR}/views/${layer})
endfunction()

# morvane_layer_probe(LAYER HEADER): a test that a source of LAYER cannot
# include HEADER: the compiler must say the header is not there.
function(morvane_layer_probe layer header)
  string(MAKE_C_IDENTIFIER "${layer}_${header}" id)
  add_library(layer_probe_${id} OBJECT EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/tests/layers/probe.cpp)
  morvane_layer_view(layer_probe_${id} ${layer})
  target_compile_definitions(layer_probe_${id} PRIVATE PROBE_HEADER="${header}")
  add_test(NAME layers.${layer}.refuses.${header}
    COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target layer_probe_${id})
  set_tests_properties(layers.${layer}.refuses.${header} PROPERTIES
    PASS_REGULAR_EXPRESSION "${header}: No such file or directory")
endfunction()
