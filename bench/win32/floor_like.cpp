// The like-for-like floor of the start-up benchmark: floor.exe's window with
// what Morvane's main window has that a start-up cannot avoid: the three
// themed combo boxes under the same Common Controls 6 manifest, and the
// layered frame that starts at alpha 0 and fades in to 233 at the first
// activation. Nothing of Morvane's own work: its distance to this floor is
// what Morvane's start-up itself costs.

#define FLOOR_COMBO_BOXES 3
#define FLOOR_LAYERED 1
#include "floor.cpp"
