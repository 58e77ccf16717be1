# The Options window: "?" opens it on its About page, the status menu's
# "Options" item on its General page; the main window takes no input while
# it is open and takes input again when its close box closes it.

OPTIONS=Options
ABOUT_PAGE=2
GENERAL_PAGE=0

open_by_question_mark() {
  click_at "$E2E_MAIN" 140 9   # "?": 132, 1, 17 x 17
  wait_window "$OPTIONS" 10
}

# Right click on the status button, then the menu's last item ("Options").
open_by_status_menu() {
  right_click_at "$E2E_MAIN" 17 9   # status button: 4, 1, 27 x 17
  sleep 0.5
  key Up Return
  wait_window "$OPTIONS" 10
}

options_about() {
  start_main || return
  require "\"?\" opens Options" open_by_question_mark || return
  check "on its About page" test "$(helper page "$OPTIONS")" = $ABOUT_PAGE
  check "the main window is disabled meanwhile" wait_state "$E2E_MAIN" enabled 0 5
  sleep 0.5
  screenshot options "$OPTIONS"
  close_box "$OPTIONS"
  check "its close box closes it" wait_window_gone "$OPTIONS" 10
  check "the main window is enabled again" wait_state "$E2E_MAIN" enabled 1 5
  check "\"?\" opens Options again" open_by_question_mark
}
e2e_case options_about "\"?\" opens Options on About; its close box enables the main window"

options_general() {
  start_main || return
  # About first, so the General page has to be chosen by the menu item.
  require "\"?\" opens Options" open_by_question_mark || return
  close_box "$OPTIONS"
  require "its close box closes it" wait_window_gone "$OPTIONS" 10 || return
  wait_state "$E2E_MAIN" enabled 1 5
  require "the status menu's \"Options\" opens Options" open_by_status_menu || return
  check "on its General page" test "$(helper page "$OPTIONS")" = $GENERAL_PAGE
  check "the main window is disabled meanwhile" wait_state "$E2E_MAIN" enabled 0 5
  sleep 0.5
  screenshot options-general "$OPTIONS"
}
e2e_case options_general "the status menu's Options item opens Options on General"
