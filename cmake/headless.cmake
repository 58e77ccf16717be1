# The headless widget backend, on which the native tests and the fuzz
# targets run the program's code.
morvane_layer(toolkit_headless FOLDERS toolkit/headless USES toolkit)

file(GLOB TOOLKIT_HEADLESS CONFIGURE_DEPENDS toolkit/headless/*.cpp)
add_library(morvane_toolkit_headless OBJECT ${TOOLKIT_HEADLESS})
morvane_layer_view(morvane_toolkit_headless toolkit_headless)

# What a program on the headless backend links.
set(MORVANE_HEADLESS morvane_program morvane_toolkit morvane_toolkit_headless)
