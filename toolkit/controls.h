#pragma once
// The widget layer: every kind of control, one header each, with the menus
// and timers the forms hold.

#include "toolkit/button.h"
#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/control.h"
#include "toolkit/date_time_picker.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/group_box.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/list_box.h"
#include "toolkit/page_control.h"
#include "toolkit/popup_menu.h"
#include "toolkit/radio_button.h"
#include "toolkit/tab_sheet.h"
#include "toolkit/timer.h"
#include "toolkit/track_bar.h"
#include "toolkit/tray_icon.h"
