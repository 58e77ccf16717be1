// A second floor of the start-up benchmark: floor.exe's window plus the three
// themed combo boxes Morvane's main window shows, under the same Common
// Controls 6 manifest. Nothing more: it tells how much of Morvane's distance
// to the plain floor the system charges for themed common controls alone
// (loading comctl32 version 6 and its start-up work), which no program that
// shows them can avoid.

#define FLOOR_COMBO_BOXES 3
#include "floor.cpp"
